#pragma once
// Placement in twips as the windows are designed: 15 twips make one pixel at
// 96 dpi. Also the two control properties the windows keep beside Qt's own:
// the tag text (an input mask) and the maximum length where 0 means no limit.
#include <QString>

class QWidget;
class QLineEdit;

namespace ui {

constexpr int kTwipsPerPixel = 15;

inline int twipsToPx(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPerPixel; }
inline int pxToTwips(int px) { return px * kTwipsPerPixel; }

// Places a control at left, top with the given size, all in twips (the one
// placement of windows and print layouts). The twips given are kept beside
// the pixels, so that reading them back (and printing a layout) gives the
// exact value while the control has not been moved by other means.
void place(QWidget *w, int left, int top, int width, int height);
// Moves a control horizontally / vertically by twips, changes its width.
void setLeftTwips(QWidget *w, int left);
void setWidthTwips(QWidget *w, int width);
void moveTopTwips(QWidget *w, int deltaTwips);
// Place of a control inside its container, in twips.
int leftTwips(const QWidget *w);
int topTwips(const QWidget *w);
int widthTwips(const QWidget *w);
int heightTwips(const QWidget *w);
// Size of a window's client area in twips.
void setClientSizeTwips(QWidget *w, int width, int height);

// The control's tag text (empty when never set).
QString tag(const QWidget *w);
void setTag(QWidget *w, const QString &text);

// Maximum input length as the windows count it: 0 means no limit.
int maxLength(const QLineEdit *t);
void setMaxLength(QLineEdit *t, int length);

// Font of a control: the program's font (Controls.h) at the given size.
void setSansFont(QWidget *w, double pointSize, bool bold = false);

} // namespace ui
