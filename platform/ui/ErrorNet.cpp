#include "platform/ui/ErrorNet.h"

#include "platform/ui/Form.h"
#include "platform/ui/QtMsgService.h"
#include "platform/vb/RuntimeError.h"

#include <QtGlobal>
#include <new>

namespace ui {

namespace {

// VB's number for an error of the program's own making.
constexpr int kErrInternal = 51;

std::string gszTitle;
// An error box of the net is open: an error escaping meanwhile (e.g. from
// the painting of the window behind it) gets no second box.
bool gbShowing = false;

// The window the failed event was for: the nearest window among the
// receiver's parents, else the innermost modal window.
Form *formOf(QObject *receiver)
{
    for (QObject *o = receiver; o; o = o->parent())
        if (auto *f = qobject_cast<Form *>(o))
            return f;
    return qobject_cast<Form *>(QApplication::activeModalWidget());
}

void vDropHalfBuilt(QObject *receiver)
{
    Form *form = formOf(receiver);
    if (!form)
        return;
    try {
        form->Form_ActionFailed();
    } catch (...) {
        // What the window could not drop stays; the box still tells.
    }
}

} // namespace

Application::Application(int &argc, char **argv, std::string szTitle) : QApplication(argc, argv)
{
    gszTitle = std::move(szTitle);
    // The program's boxes are Qt's from here on (a test or a tool may still
    // install a service of its own over them).
    setDefaultMsgService(&qtMsgService());
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        // A wait cursor that the failed action set is not left behind.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        vDropHalfBuilt(receiver);
        vShowEscaped(e);
        return false;
    }
}

void Application::vShowEscaped(std::exception_ptr e)
{
    const std::string text = szEscapedError(e);
    if (gbShowing) {
        qWarning("%s", text.c_str());
        return;
    }
    gbShowing = true;
    try {
        msgService().show(gszTitle, text, MsgIcon::Critical, MsgButtons::Ok);
    } catch (...) {
        qWarning("%s", text.c_str());
    }
    gbShowing = false;
}

std::string szEscapedError(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const vb::RuntimeError &err) {
        return err.message();
    } catch (const std::bad_alloc &) {
        return vb::RuntimeError(vb::errOutOfMemory).message();
    } catch (const std::exception &err) {
        return vb::RuntimeError(kErrInternal, std::string("Internal error: ") + err.what()).message();
    } catch (...) {
        return vb::RuntimeError(kErrInternal, "Internal error").message();
    }
}

} // namespace ui
