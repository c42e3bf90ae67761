#pragma once
// Handles a window that a click opens modally: waits for it, acts on it, and
// fails the test (closing the window) when it does not appear or does not
// close, so that no test can hang.
//
//   ModalHelper setup("FrmSetup", [](QWidget *w) { ...; clickButton(w, "Cmd(101)"); });
//   clickButton(main, "Cmd(5)");          // runs the modal loop
//   EXPECT_TRUE(setup.appeared());
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testsupport {

class ModalHelper : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(QWidget *)>;

    // Waits (from now on) for a visible top-level window whose objectName is
    // `name`; runs `act` on it once. When the window does not appear within
    // `timeoutMs`, or is still open `timeoutMs` after `act`, the test fails
    // and every open modal window is closed.
    ModalHelper(QString name, Action act, int timeoutMs = 10000);
    ~ModalHelper() override;

    bool appeared() const { return appeared_; }
    bool done() const { return acted_; }

private:
    void poll();

    QString name_;
    Action act_;
    int timeoutMs_;
    int elapsed_ = 0;
    int afterAct_ = 0;
    bool appeared_ = false;
    bool acted_ = false;
    bool failed_ = false;
    QPointer<QWidget> window_;
    QTimer timer_;
};

// Closes every visible modal window. (A modal window that stays on top for
// 20 s with nobody closing it fails the test and is closed as well.)
void closeModalWindows();

// Finds a child of `w` by objectName; fails the test when it is missing.
QWidget *child(QWidget *w, const QString &name);
template <class T>
T *childAs(QWidget *w, const QString &name)
{
    return qobject_cast<T *>(child(w, name));
}
// Clicks the button named `name` of `w`.
void clickButton(QWidget *w, const QString &name);
// Clicks it as the mouse does: the press and the release are delivered as
// events, through the application's notify() and so through its error net.
void mouseClickButton(QWidget *w, const QString &name);

} // namespace testsupport
