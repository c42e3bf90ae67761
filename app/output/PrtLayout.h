#pragma once
// The layout windows (Prt...): the preview on screen and the template of the
// printed page. Everything printed sits in the frame fraTop; the scroll bar
// VScroll1 moves it; Cmd(0) "&Uscita" closes, Cmd(1) "&Stampa" prints.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cstdint>
#include <string>

#include "app/core/State.h"
#include "platform/print/Printer.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

// The logo flag gbLogoPrt and the printed model's capacity gflResaPrt are
// the program's shared state (app/core/State.h).

class PrtLayout : public ui::Form {
    Q_OBJECT
public:
    // A layout `widthTw` twips wide, with its frame fraTop `frameHeightTw` high.
    explicit PrtLayout(int widthTw = 11100, int frameHeightTw = 16500, QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    QFrame *fraTop = nullptr;
    QScrollBar *VScroll1 = nullptr;
    // The two logo pictures ("Logo(0)", "Logo(1)"), images in fraTop.
    QLabel *Logo0 = nullptr;
    QLabel *Logo1 = nullptr;
    // The technical picture of the product layouts (nullptr elsewhere).
    QLabel *TechImg = nullptr;
    // The note printed in place of a model's missing drawing (nullptr
    // where the layout has no drawing).
    QLabel *TechNote = nullptr;
    // Last value of the scroll bar (0 after Load).
    int16_t iScrollVal = 0;

    // Building blocks of a layout, in twips inside fraTop.
    QLabel *addLabel(const char *name, int left, int top, int width, int height, double size = 8.25,
                     bool bold = false, bool italic = false, Qt::Alignment align = Qt::AlignLeft);
    void addLine(int x1, int y1, int x2, int y2);
    QLabel *addTechImg(int left, int top, int width, int height);
    // The note of a missing drawing: one italic line at `top`, centred on
    // `centre` when it is written (vPrtTechNote).
    QLabel *addTechNote(int centre, int top);
    // The label with this key, or nullptr.
    QLabel *lbl(const std::string &key) const;
    // Writes a label's caption when the label exists.
    void setLbl(const std::string &key, const std::string &text) const;

    // The "&Stampa" step: the page (vPrtForm: the pictures, then the labels
    // and lines over them) and the end of the document. Layouts with their
    // own print step override it.
    virtual void vPrintPage();
    // The pictures of the page, drawn before the labels: the logos (when
    // gbLogoPrt) and the technical picture at its place. Layouts that print
    // their pictures elsewhere on paper override it.
    virtual void vPrintPictures();

protected:
    void Form_Load() override;
    void vCmdClick(int index);
};

// The key of a label: a block letter, a two-digit row and a column digit
// ("H012", "T143").
std::string szPrtKey(char block, int row, int col);

// Button captions translated, every caption label emptied.
void vPrtClear(PrtLayout *layout);
// No border and a white background for every label of the form.
void vPrtWhiteLabels(QWidget *form);
// Every caption label of the form fits its box (prt::makeFitting): a text
// wider than its label takes a smaller size, down to `flMinSize` points, or
// more lines where the label is tall enough, on screen and on paper alike,
// rather than running into the text beside it. The note of a missing
// drawing, sized to its text, stays as it is. Called once the layout's
// labels are all placed.
void vPrtFitLabels(PrtLayout *layout, double flMinSize);
// The preview as the paper shows it: every picture under the labels and
// lines of its frame, and no background on a label that lies on a picture.
void vPrtLabelsOverPictures(QWidget *form);
// Writes the note of a missing drawing (TechNote), centred on its place
// as it will print; "" empties it.
void vPrtTechNote(PrtLayout *layout, const std::string &text);
// Load-time set-up of the preview: height, frame, labels, scroll bar.
void vPrtFormInit(PrtLayout *layout);
// Moves the form's frames by the scroll bar's change; returns the new value.
int16_t iPrtScroll(QWidget *form, QScrollBar *scroll, int16_t iPrev);
// Prints the layout's pictures (vPrintPictures) and then its visible labels
// and lines over them, on the preferred printer (or the current one when the
// preferred is not installed); the caller ends the document.
void vPrtForm(PrtLayout *layout);
// The two logos, when gbLogoPrt is set.
void vPrtLogos(const QLabel *logo0, const QLabel *logo1);
// Ends the document; tells where a PDF was written, or that the print failed.
// True when the document went out.
bool vPrtEndDoc();

// A picture of the program folder's "Img" folder (sub-folder `szSub`, e.g.
// "Logo"), found by name without regard to letter case and only inside that
// folder; a null image when it is missing or unreadable.
QImage imgProgramPicture(const std::string &szSub, const std::string &szName);
