#pragma once
// Builders of a window's controls, placed in twips and named as the windows
// name them ("Txt(3)" for index 3 of the array Txt, or a name of its own),
// and what every text box of the program does.
//
// Every window places its controls with these builders:
//
//   ui::ControlArray<QLabel> Lbl{"Lbl"};
//   ui::ControlArray<QLineEdit> Txt{"Txt"};
//   ui::ControlArray<QPushButton> Cmd{"Cmd"};
//   QGroupBox *frm = ui::addFrame(this, "Frm", "Cella", 120, 60, 5100, 1500);
//   ui::addLabel(Lbl, 0, frm, "Temperatura cella", 120, 300, 2880);
//   ui::addText(Txt, 0, frm, 3060, 285, 1200);              // right-aligned, 20 characters
//   ui::addText(Txt, 1, frm, 120, 600, 4000, 285, {.align = Qt::AlignLeft, .maxLength = 50, .mask = "X"});
//   ui::addButton(Cmd, ui::kCmdOk, this, "&Ok", 8940, 6240, 1500);
//
// A text box made by addText (or given setUpTextBox):
// - every route by which the user puts text into it (keys, Ctrl+V and
//   Shift+Ins, the context menu, the middle-button paste of the selection,
//   drag and drop, an input method) goes through the key filter of its
//   mask (KeyFilter.h);
// - its maximum length limits what the user types, never the text the
//   program sets;
// - text the program sets shows from its start;
// - setBoxValue shows a value and keeps it: while the box still shows that
//   text, boxValue gives back the exact value instead of the rounded text.
#include "platform/ui/ControlArray.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace ui {

// The font of the program's windows, which stands for the 8-point
// "MS Sans Serif" of the design: Liberation Sans (the Arial metrics) at
// 8.25 points, or the system's sans-serif where it is missing.
QFont programFont(double pointSize = 8.25, bool bold = false);

// A frame whose caption is bold while its controls keep the program's
// normal font.
void vBoldCaption(QGroupBox *frm);

// The wait cursor for as long as it lives: a calculation's scope.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// How addText sets up a box.
struct TextOpts {
    Qt::Alignment align = Qt::AlignRight;
    int maxLength = 20;          // typed characters; 0 no limit
    QString mask = QStringLiteral("x"); // the tag: "x" free, "X" capitals, "#0.00" a number
    bool selectOnEntry = true;   // entering the box selects its whole text
};

// Controls of an array, placed in twips (left, top, width, height).
QLabel *addLabel(ControlArray<QLabel> &arr, int index, QWidget *parent, const char *caption, int left, int top,
                 int width, int height = 255);
QLineEdit *addText(ControlArray<QLineEdit> &arr, int index, QWidget *parent, int left, int top, int width,
                   int height = 285, const TextOpts &opts = {});
QPushButton *addButton(ControlArray<QPushButton> &arr, int index, QWidget *parent, const char *caption, int left,
                       int top, int width, int height = 375);
QRadioButton *addOption(ControlArray<QRadioButton> &arr, int index, QWidget *parent, const char *caption, int left,
                        int top, int width, int height = 255);
QCheckBox *addCheck(ControlArray<QCheckBox> &arr, int index, QWidget *parent, const char *caption, int left, int top,
                    int width, int height = 255);
QGroupBox *addFrame(ControlArray<QGroupBox> &arr, int index, QWidget *parent, const char *caption, int left, int top,
                    int width, int height);
QComboBox *addCombo(ControlArray<QComboBox> &arr, int index, QWidget *parent, int left, int top, int width,
                    int height = 315);

// Controls with a name of their own ("Frm", "Cmb", "TG", "Img").
QLabel *addLabel(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
                 int height = 255);
QLineEdit *addText(QWidget *parent, const char *name, int left, int top, int width, int height = 285,
                   const TextOpts &opts = {});
QGroupBox *addFrame(QWidget *parent, const char *name, const char *caption, int left, int top, int width, int height);
QComboBox *addCombo(QWidget *parent, const char *name, int left, int top, int width, int height = 315);
// Any other widget: created as a child of `parent`, named and placed.
template <class T>
T *addControl(QWidget *parent, const char *name, int left, int top, int width, int height);

// Gives a box made elsewhere what addText gives (mask, typing limit, filter
// of every input route, start of the program's text shown).
void setUpTextBox(QLineEdit *box, const TextOpts &opts = {});

// The program's text of a box, shown from its start.
void setBoxText(QLineEdit *box, const QString &text);
// Shows `text` for `value` and keeps the value with it.
void setBoxValue(QLineEdit *box, const QString &text, double value);
// The value kept by setBoxValue while the box still shows its text.
std::optional<double> boxValue(const QLineEdit *box);

// A refused field: its text emptied and the focus on it.
void refuseBox(QLineEdit *box);

// A background colour for a label or a box (e.g. the pale cyan of read-only
// values, RGB 180, 255, 255).
void setBackColor(QWidget *w, const QColor &colour);

// ---- implementation -----------------------------------------------------------
void placeNamed(QWidget *w, const char *name, int left, int top, int width, int height);

template <class T>
T *addControl(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    T *c = new T(parent);
    placeNamed(c, name, left, top, width, height);
    return c;
}

} // namespace ui
