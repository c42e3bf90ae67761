#include "platform/ui/Form.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace ui {

Form::Form(QWidget *parent) : QDialog(parent)
{
    setModal(true);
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
    return exec();
}

bool Form::unload()
{
    if (!isVisible()) {
        done(QDialog::Rejected);
        return unloaded_;
    }
    return close();
}

void Form::done(int r)
{
    if (!Form_QueryUnload())
        return;
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    QDialog::done(r);
}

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
