#pragma once
// A layout window printed as a page: its visible labels and lines are copied
// onto the printer in twips, centred on the page. Captions print as one
// left-aligned text at the label's left edge (a fitted caption of several
// lines, one line under another); alignment, width, word wrap, borders and
// colours exist only on screen.
#include <QLabel>
#include <QWidget>
#include <functional>

#include "platform/print/Printer.h"
#include "platform/ui/Twips.h"

namespace prt {

// A line control: a segment between (x1, y1) and (x2, y2), in twips relative
// to its container, drawn in black on screen and on paper.
class LayoutLine : public QWidget {
    Q_OBJECT
public:
    LayoutLine(QWidget *container, int x1, int y1, int x2, int y2);
    void setEnds(int x1, int y1, int x2, int y2);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int x1_, y1_, x2_, y2_;
};

// A label whose caption must reach the paper whole however long it is: a
// caption written with setCaption that is wider than the label takes a
// smaller size (down to `minSize` points) or more lines, as many as the
// label's height holds (prt::fitText).
void makeFitting(QLabel *label, double minSize);
// Writes a label's caption; a fitting label (makeFitting) takes the size
// and the lines ("\n" between them) that fit its box, from its design size.
void setCaption(QLabel *label, const QString &text);
// The size (points) a label's caption is written at when it fits: a fitting
// label's design size, else its font's size.
double designSize(const QLabel *label);

// Controls are placed with ui::place (Twips.h), which keeps the exact twips
// beside the pixels, so that a place that is not a whole pixel prints exactly.

// Page set-up for a layout: twips, portrait, A4, and the horizontal origin so
// that a form `formWidthTw` wide is centred on the page.
void setUpLayoutPage(Printer &p, int formWidthTw);

// Prints the visible labels and lines of the form, in its control order, at
// container place + control place, each caption with its label's box (a
// caption of several lines one line under the other, each from the left
// edge); the caller ends the document. Sets up the page first, then draws `underlay`
// (the pictures), so that the texts and lines lie over the pictures.
void printLayout(QWidget *form, Printer &p, const std::function<void()> &underlay = {});

// Prints a picture control's picture stretched into its place (container
// place + control place); nothing for a control without a picture.
void printPictureControl(const QWidget *image, Printer &p);
// Same, for a picture and a place in twips.
void printPicture(const QImage &image, Printer &p, int x, int y, int w, int h);

} // namespace prt
