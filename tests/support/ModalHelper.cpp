#include "support/ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QDialog>
#include <gtest/gtest.h>

namespace testsupport {

namespace {
constexpr int kTick = 10;
constexpr int kStuckMs = 20000;

void closeWindow(QWidget *w)
{
    if (auto *d = qobject_cast<QDialog *>(w)) {
        // Bypass windows that refuse to close: end their modal run outright.
        d->QDialog::done(QDialog::Rejected);
        if (d->isVisible())
            d->hide();
    } else {
        w->hide();
    }
}

// Watches the topmost modal window for the rest of the run: one that stays
// on top for kStuckMs with nobody closing it (no helper for it, a message
// box nobody answers) fails the test and is closed, so no test can hang.
class Janitor : public QObject {
public:
    Janitor()
    {
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, &Janitor::tick);
        timer_.start();
    }

private:
    void tick()
    {
        QWidget *top = QApplication::activeModalWidget();
        if (top != current_) {
            current_ = top;
            elapsed_ = 0;
            return;
        }
        if (!top || !top->isVisible())
            return;
        elapsed_ += timer_.interval();
        if (elapsed_ < kStuckMs)
            return;
        ADD_FAILURE() << "modal window " << top->objectName().toStdString() << " ("
                      << top->metaObject()->className() << ") stayed open " << kStuckMs / 1000
                      << " s with nobody closing it";
        elapsed_ = 0;
        closeWindow(top);
    }

    QTimer timer_;
    QPointer<QWidget> current_;
    int elapsed_ = 0;
};

void startJanitor()
{
    static Janitor *janitor = new Janitor;
    (void)janitor;
}
} // namespace

ModalHelper::ModalHelper(QString name, Action act, int timeoutMs)
    : name_(std::move(name)), act_(std::move(act)), timeoutMs_(timeoutMs)
{
    startJanitor();
    timer_.setInterval(kTick);
    connect(&timer_, &QTimer::timeout, this, &ModalHelper::poll);
    timer_.start();
}

ModalHelper::~ModalHelper()
{
    timer_.stop();
    if (!appeared_ && !failed_)
        ADD_FAILURE() << "window " << name_.toStdString() << " never appeared";
}

void ModalHelper::poll()
{
    elapsed_ += kTick;
    if (!acted_) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == name_ && w->isVisible()) {
                appeared_ = true;
                acted_ = true;
                window_ = w;
                timer_.stop();
                if (act_)
                    act_(w);
                timer_.start();
                return;
            }
        }
        if (elapsed_ >= timeoutMs_) {
            timer_.stop();
            failed_ = true;
            ADD_FAILURE() << "window " << name_.toStdString() << " did not appear within " << timeoutMs_ << " ms";
            closeModalWindows();
        }
        return;
    }
    // After the action: the window must go away in time.
    afterAct_ += kTick;
    if (!window_ || !window_->isVisible()) {
        timer_.stop();
        return;
    }
    if (afterAct_ >= timeoutMs_) {
        timer_.stop();
        failed_ = true;
        ADD_FAILURE() << "window " << name_.toStdString() << " still open " << timeoutMs_ << " ms after the action";
        closeModalWindows();
    }
}

void closeModalWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && (w->isModal() || qobject_cast<QDialog *>(w)))
            closeWindow(w);
    }
    // The main window run by the program's start, if a helper was waiting in it.
    if (QWidget *top = QApplication::activeModalWidget())
        closeWindow(top);
}

QWidget *child(QWidget *w, const QString &name)
{
    QWidget *c = w ? w->findChild<QWidget *>(name) : nullptr;
    if (!c)
        ADD_FAILURE() << "no control " << name.toStdString();
    return c;
}

void clickButton(QWidget *w, const QString &name)
{
    auto *b = qobject_cast<QAbstractButton *>(child(w, name));
    if (b)
        b->click();
}

void mouseClickButton(QWidget *w, const QString &name)
{
    auto *b = qobject_cast<QAbstractButton *>(child(w, name));
    if (!b)
        return;
    const QPointF at = QRectF(b->rect()).center();
    const QPointF global = b->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &release);
}

} // namespace testsupport
