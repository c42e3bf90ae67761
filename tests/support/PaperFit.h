#pragma once
// Whether a printed page reads as it should, judged from what the printer
// produced: the word boxes of the PDF file (pdftotext -bbox-layout) and the
// printer's recorder beside the device (texts with the box they were laid
// out for, lines and pictures, in drawing order). One line per fault:
//
//   - a text that did not reach the page whole (cut at the page edge, or
//     glued to the next text with no gap);
//   - a text wider or taller than its box;
//   - a text that overlaps another text, or that a rule strikes through;
//   - two words of a line printed over each other, whatever texts they
//     belong to (read from the PDF's word boxes alone);
//   - a text under a picture drawn after it, or across a line or a letter
//     of a picture drawn before it (a text over a picture lies on its
//     empty paper);
//   - a text outside the printable area.
//
// A test prints the layout once with a RecorderScope that also sends the
// document to "PDF", then:
//
//   EXPECT_TRUE(paperFaults(scope.recorder().last(), pdf, shownCaptions(&layout)).empty());
#include <QRectF>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/print/Printer.h"

namespace ui {
class Grid;
}

class QComboBox;
class QWidget;

namespace testsupport {

// One word of a PDF page, its box in twips from the page's top-left corner.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};

// The words of a PDF file, page by page; `pageSize` receives the first
// page's size in twips. Empty when the file cannot be read.
std::vector<PdfWord> pdfWords(const QString &path, QSizeF *pageSize = nullptr);

// The pairs of words of a page that lie on one line and overlap: a text
// printed over another. One line per pair, naming both words and where.
QStringList overlappingWords(const std::vector<PdfWord> &words);

// The margin of the printable area of a sheet on any printer: a quarter of
// an inch each side, in twips.
inline constexpr double kPrintableMargin = 360;

// The faults of the document's pages (see above). `captions` are the texts
// the layout shows (every shown label's full caption): each must have been
// printed whole.
QStringList paperFaults(const prt::Recorder::Document &doc, const QString &pdfPath, const QStringList &captions);

// The texts of a layout window's preview that are cut by their label, that
// overlap another text shown beside them, or that cross a line or a letter
// of a technical drawing shown under them (TechImg...; the preview as the
// screen shows it: each text where its label's alignment puts it).
QStringList previewFaults(const QWidget *form);

// The captions of the shown, non-empty caption labels of a layout window, as
// the preview shows them.
QStringList shownCaptions(const QWidget *form);

// Prints a layout window with its print button (`button`, "&Stampa") to
// "PDF" beside a recorder on `printer`, and returns its faults and those of
// its preview (previewFaults), each led by
// `what`; the texts that must reach the page are `captions`, or the window's
// shown captions when none are given. With VARNEL_PAPER_DIR set, the PDF is
// kept there as `what`.pdf.
QStringList printedFaults(QWidget *layout, const QString &what, prt::Printer &printer = prt::printer(),
                          const QString &button = QStringLiteral("Cmd(1)"), const QStringList *captions = nullptr);

// One row of a paper test's table: the language of the settings ("LINGUA":
// "0" Italian, "1" English) and the unit system.
struct PaperCase {
    const char *lingua;
    bool imperial;
};
inline constexpr PaperCase kPaperCases[] = {{"0", false}, {"0", true}, {"1", false}, {"1", true}};
// "Italian_SI", "English_imperial", ...
inline std::string paperCaseName(const PaperCase &c)
{
    return std::string(c.lingua[0] == '0' ? "Italian" : "English") + (c.imperial ? "_imperial" : "_SI");
}

// The longest customer reference the customer dialogs take (100
// characters), in the capitals a company name is often written in, and the
// longest note (100 characters).
inline constexpr const char *kLongCustomer =
    "REFRIGERAZIONE INDUSTRIALE PADANA S.R.L. - STABILIMENTO DI CREMONA, REPARTO SURGELATI, MAGAZZINO 140";
inline constexpr const char *kLongNote =
    "Consegna franco destino entro la fine del mese di settembre, imballo in gabbia di legno e pallet 120";
// A second note as long, for the sheets that print both.
inline constexpr const char *kLongSecondNote =
    "Seconda nota della commessa: montaggio a cura del cliente, collaudo in fabbrica con verbale firmato.";

// Whether the document printed `text` whole: as one text, or as lines one
// under the other from the same left edge (a caption fitted on several
// lines), the lines' words spelling the text.
bool printedWhole(const prt::Recorder::Document &doc, const std::string &text);

// Chooses the item of a list with the longest text (the first of equals).
void chooseLongest(QComboBox *list);

// The grid row whose model designation (column 1) is the longest (the first
// of equals).
int longestModelRow(ui::Grid &g);

} // namespace testsupport
