#pragma once
// Small pieces shared by the cold-room windows: building captioned text
// boxes, reading and refusing a box, and the main window's caption.
#include "platform/ui/ControlArray.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

namespace coldroom {

// A label of an array placed in twips.
QLabel *addLabel(ui::ControlArray<QLabel> &arr, int index, QWidget *parent, const char *caption, int left, int top,
                 int width, int height = 255);
// A text box of an array placed in twips, right-aligned, 20 characters, with
// the key filter installed and the whole text selected on entry.
QLineEdit *addText(ui::ControlArray<QLineEdit> &arr, int index, QWidget *parent, int left, int top, int width,
                   int height = 285);
QPushButton *addButton(ui::ControlArray<QPushButton> &arr, int index, QWidget *parent, const char *caption, int left,
                       int top, int width, int height = 375);
QRadioButton *addOption(ui::ControlArray<QRadioButton> &arr, int index, QWidget *parent, const char *caption,
                        int left, int top, int width, int height = 255);
QGroupBox *addFrame(ui::ControlArray<QGroupBox> &arr, int index, QWidget *parent, const char *caption, int left,
                    int top, int width, int height);

// The text of a box as UTF-8.
std::string txt(const QLineEdit *t);
void setTxt(QLineEdit *t, const std::string &s);
// A refused box: the focus on it and its text emptied.
void refuseBox(QLineEdit *t);
// The caption of a label as UTF-8.
std::string cap(const QLabel *l);
void setCap(QLabel *l, const std::string &s);

// Appends " " and a text to the main window's caption (while the calling
// window is open; the main window restores its caption when reactivated).
void appendMainCaption(const std::string &text);

// Lets pending window events run.
void doEvents();

// Pale cyan background of the read-only value boxes (RGB 180, 255, 255).
void setPaleCyan(QWidget *w);

// Height of a row of captioned boxes, in twips.
inline constexpr int kRowH = 315;

// The "Prodotto: " frame Frm(0) of the storage and freezing windows: the six
// values of the product, each with its caption Lbl(20+k), its read-only value
// Lbl(100+k) and its unit Lbl(80+k).
QGroupBox *addProductFrame(ui::ControlArray<QGroupBox> &frm, ui::ControlArray<QLabel> &lbl, QWidget *parent);
// Sets the unit captions Lbl(80+k) of the product frame.
void vSetProductUnits(ui::ControlArray<QLabel> &lbl);

// One input row of a frame: caption Lbl(index), box Txt(index) and unit
// Lbl(60+index), at the height y (twips).
void addFieldRow(ui::ControlArray<QLabel> &lbl, ui::ControlArray<QLineEdit> &txt, QWidget *frame, int index,
                 const char *caption, int y);

} // namespace coldroom
