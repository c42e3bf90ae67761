#include "support/ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace testsupport {

namespace {
constexpr int kTick = 10;
}

ModalHelper::ModalHelper(QString name, Action act, int timeoutMs)
    : name_(std::move(name)), act_(std::move(act)), timeoutMs_(timeoutMs)
{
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
        if (!w->isVisible())
            continue;
        if (auto *d = qobject_cast<QDialog *>(w)) {
            // Bypass windows that refuse to close: hide them outright.
            d->QDialog::done(QDialog::Rejected);
            if (d->isVisible())
                d->hide();
        } else {
            w->hide();
        }
    }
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

} // namespace testsupport
