#pragma once
// A window of the program and the one way it checks its fields and closes.
//
// A window is loaded when shown (Form_Load, once), shown modally with
// showModal(), and closed only through closeWith(code): the code is the
// index of the button that closed it ("&Ok" 101, "&Uscita" 100, ...). That
// code is what showModal() returns and what the program's "last button"
// (giRetCmd) holds once the window has closed, so a value left by an inner
// dialog never decides what follows a window.
//
// A close by the frame (close box, Esc, Alt+F4) runs no button handler and
// counts as "&Uscita", unless the window gives it an effect of its own by
// overriding Form_FrameClose (it may also refuse the close there).
//
// "&Ok" is vOk(): the field checks iOn_Check() in the window's order (a
// refused field has shown its message and holds the focus), then Form_Ok()
// (store, add, save, calculate); the window closes with 101 only when both
// pass. Form_QueryUnload is asked before any close and may refuse it.
//
//   class FrmDefXyz : public ui::Form {
//   public:
//       FrmDefXyz(QWidget *parent = nullptr) : ui::Form(parent)
//       {
//           setObjectName("FrmDefXyz");
//           ui::setClientSizeTwips(this, 6360, 1800);
//           ui::addLabel(Lbl, 0, this, "Descrizione", 120, 180, 1800);
//           ui::addText(Txt, 0, this, 1980, 165, 4260, 285, {.align = Qt::AlignLeft, .maxLength = 50});
//           ui::addButton(Cmd, ui::kCmdUscita, this, "&Uscita", 120, 1260, 1500);
//           ui::addButton(Cmd, ui::kCmdOk, this, "&Ok", 4740, 1260, 1500);
//           Cmd.onClick([this](int i) { vCmdClose(i); }); // 101 vOk(), 100 closes
//       }
//       ui::ControlArray<QLineEdit> Txt{"Txt"};
//       ui::ControlArray<QLabel> Lbl{"Lbl"};
//       ui::ControlArray<QPushButton> Cmd{"Cmd"};
//   protected:
//       void Form_Load() override { vTranslateFrm(this); }
//       bool iOn_Check() override;   // false: message shown, focus on the field
//       bool Form_Ok() override;     // what Ok does once the fields are good
//   };
//
//   FrmDefXyz f(this);
//   if (f.showModal() == ui::kCmdOk) ...
#include <QDialog>
#include <functional>

namespace ui {

// Codes of the two buttons that end most windows.
inline constexpr int kCmdUscita = 100; // "&Uscita"
inline constexpr int kCmdOk = 101;     // "&Ok"
// Returned by Form_FrameClose to keep the window open.
inline constexpr int kStayOpen = -1;

// Where the code of every window that closes is published (the program's
// giRetCmd); nothing when unset.
void setRetCmdSink(std::function<void(int)> sink);

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Runs Form_Load (once) and shows the window modally; returns the code it
    // closed with.
    int showModal();
    // Runs Form_Load now if it has not run yet (tests call it to inspect a
    // window without showing it).
    void load();
    bool isLoaded() const { return loaded_; }
    // The code the window closed with (kCmdUscita until it closes).
    int retCmd() const { return retCmd_; }

    // Closes the window with the code of the button that closes it; false
    // when Form_QueryUnload refused.
    bool closeWith(int cmd);
    // "&Ok": iOn_Check, then Form_Ok, then closes with kCmdOk; false when a
    // check or Form_Ok kept the window open.
    bool vOk();
    // The usual handler of the closing buttons: kCmdOk runs vOk, kCmdUscita
    // closes with kCmdUscita; other indexes do nothing.
    void vCmdClose(int index);
    // Closes as the frame's close box does.
    bool unload();

    void done(int r) override;
    void accept() override;
    void reject() override;

    // Called by the program's error net (ui::Application) when an error
    // escaped one of the window's handlers: the window drops what the failed
    // action may have half built (its result grid, as a refused calculation
    // does). Nothing by default.
    virtual void Form_ActionFailed() {}

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // The window's field checks, in its own order: true when every field
    // passes; a refused field has shown its message and holds the focus.
    virtual bool iOn_Check() { return true; }
    // What "&Ok" does once the fields passed; false keeps the window open.
    virtual bool Form_Ok() { return true; }
    // A close by the frame (close box, Esc): the code it counts as, or
    // kStayOpen to refuse it. Runs no button handler.
    virtual int Form_FrameClose() { return kCmdUscita; }
    // Asked before every close; false refuses it.
    virtual bool Form_QueryUnload() { return true; }
    virtual void Form_Unload() {}

    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    bool loaded_ = false;
    bool unloaded_ = false;
    int retCmd_ = kCmdUscita;
};

// Runs a top-level widget modally: shows it and returns when it is hidden
// (used for the main window, which is not a dialog).
void execWindow(QWidget *w);

} // namespace ui
