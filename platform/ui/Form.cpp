#include "platform/ui/Form.h"

#include "platform/ui/Controls.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace ui {

namespace {
std::function<void(int)> &retCmdSink()
{
    static std::function<void(int)> sink;
    return sink;
}
} // namespace

void setRetCmdSink(std::function<void(int)> sink) { retCmdSink() = std::move(sink); }

Form::Form(QWidget *parent) : QDialog(parent)
{
    setModal(true);
    setFont(programFont());
}

void Form::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

int Form::showModal()
{
    load();
    retCmd_ = kCmdUscita;
    unloaded_ = false;
    exec();
    return retCmd_;
}

bool Form::closeWith(int cmd)
{
    if (!Form_QueryUnload())
        return false;
    retCmd_ = cmd;
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    if (retCmdSink())
        retCmdSink()(cmd);
    QDialog::done(cmd == kCmdOk ? QDialog::Accepted : QDialog::Rejected);
    return true;
}

bool Form::vOk()
{
    // The pressed button is known at once (a refused Ok leaves it so); the
    // close publishes the code again, after any inner dialog.
    if (retCmdSink())
        retCmdSink()(kCmdOk);
    if (!iOn_Check())
        return false;
    if (!Form_Ok())
        return false;
    return closeWith(kCmdOk);
}

void Form::vCmdClose(int index)
{
    if (index == kCmdOk)
        vOk();
    else if (index == kCmdUscita)
        closeWith(kCmdUscita);
}

bool Form::unload()
{
    const int cmd = Form_FrameClose();
    if (cmd == kStayOpen)
        return false;
    return closeWith(cmd);
}

// Every way Qt ends a dialog (Esc, the close box, accept, reject, done) is a
// close by the frame: no button handler has run.
void Form::done(int) { unload(); }
void Form::accept() { unload(); }
void Form::reject() { unload(); }

void Form::showEvent(QShowEvent *e)
{
    load();
    QDialog::showEvent(e);
    Form_Activate();
}

void Form::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void execWindow(QWidget *w)
{
    QPointer<QWidget> guard(w);
    QEventLoop loop;
    struct HideWatcher : QObject {
        QEventLoop *loop;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Hide)
                QMetaObject::invokeMethod(loop, "quit", Qt::QueuedConnection);
            return false;
        }
    } watcher;
    watcher.loop = &loop;
    w->installEventFilter(&watcher);
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Modal like the dialogs it opens, so it is the program's modal window.
    if (w->windowModality() == Qt::NonModal)
        w->setWindowModality(Qt::ApplicationModal);
    w->show();
    if (guard && w->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (guard)
        w->removeEventFilter(&watcher);
}

} // namespace ui
