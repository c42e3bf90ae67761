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

} // namespace coldroom
