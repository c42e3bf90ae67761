#pragma once
// A window of the program: loaded when shown, unloaded when closed, shown
// modally with exec(). Subclasses fill Form_Load, Form_Activate,
// Form_QueryUnload and Form_Unload as the windows describe them.
#include <QDialog>

namespace ui {

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Runs Form_Load (once) and shows the window modally; returns when it
    // has been unloaded.
    int showModal();
    // Runs Form_Load now if it has not run yet (tests call it to inspect a
    // window without showing it).
    void load();
    bool isLoaded() const { return loaded_; }
    // Closes the window through Form_QueryUnload, as the close box does;
    // false when the window refused.
    bool unload();

    void done(int r) override;

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // false refuses the closing.
    virtual bool Form_QueryUnload() { return true; }
    virtual void Form_Unload() {}

    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    bool loaded_ = false;
    bool unloaded_ = false;
};

// Runs a top-level widget modally: shows it and returns when it is hidden
// (used for the main window, which is not a dialog).
void execWindow(QWidget *w);

} // namespace ui
