#pragma once
// Small pieces shared by the cold-room windows: captioned rows of boxes,
// the product frame, box texts as UTF-8, and the main window's caption. The
// controls themselves are built with platform/ui/Controls.h.
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

namespace coldroom {

// The text of a box as UTF-8.
std::string txt(const QLineEdit *t);
void setTxt(QLineEdit *t, const std::string &s);
using ui::refuseBox;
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
// Width of a frame of captioned rows (caption, box wide enough for seven
// digits and three decimals, unit), and the left of the second column.
inline constexpr int kRowFrameW = 5640;
inline constexpr int kRightColumn = 5880;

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
