// "&Stampa" of the result sheet: the sheet as the screen shows it, note and
// picture included, on one A4 portrait page. The page is not an image of the
// window: the printer gets, control by control, the texts of the visible
// labels and text boxes, the visible lines, the logo and the user's picture,
// each at its place on the sheet.
#include "coil/report/MyForm.h"
#include "coil/report/ReportSupport.h"
#include "coil/report/SheetOutput.h"
#include "OndrixCoil/clCalcComuni.h"
#include "platform/print/LayoutPage.h"
#include "platform/print/Printer.h"
#include "platform/ui/Twips.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextLayout>

namespace OndrixCoil {

namespace {

// Where the logo prints, whatever its place on the sheet (twips).
constexpr int kLogoLeft = 7500, kLogoTop = 510, kLogoWidth = 2850, kLogoHeight = 405;
// The longest line of the note that prints, characters.
constexpr int kNoteLineMax = 79;

void useFontOf(const QWidget *w, prt::Printer &p)
{
    const QFont f = w->font();
    p.font.italic = f.italic();
    p.font.bold = f.bold();
    p.font.size = f.pointSizeF() > 0 ? f.pointSizeF() : 8.25;
}

// The font a text prints with, sized so that one unit is a twip.
QFont printFont(const prt::TextFont &font)
{
    QFont f(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20))));
    f.setItalic(font.italic);
    f.setBold(font.bold);
    return f;
}

// The lines of a multi-line box as it shows them (wrapped lines apart).
QStringList shownLines(const QPlainTextEdit *box)
{
    QStringList lines;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        if (layout == nullptr || layout->lineCount() == 0) {
            lines << b.text();
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine l = layout->lineAt(i);
            lines << b.text().mid(l.textStart(), l.textLength());
        }
    }
    return lines;
}

// The note: each shown line centred on the middle of the box, scaled from
// the window's width to the page's, one under the other.
void printNote(const QPlainTextEdit *box, const QPoint &origin, int windowWidth, prt::Printer &p)
{
    useFontOf(box, p);
    const QFontMetricsF metrics(printFont(p.font));
    const double x = origin.x() + (ui::leftTwips(box) + ui::widthTwips(box) / 2.0) * (p.pageWidth() / windowWidth);
    double y = origin.y() + ui::topTwips(box);
    for (QString line : shownLines(box)) {
        line.truncate(kNoteLineMax);
        p.printText(x - metrics.horizontalAdvance(line) / 2, y, line.toStdString());
        y += metrics.height();
    }
}

} // namespace

void printSheetPage(MyForm &f, prt::Printer &p)
{
    f.VScroll1->setValue(0);
    const int windowWidth = ui::widthTwips(&f);
    prt::setUpLayoutPage(p, windowWidth);
    // The pictures first, so that no text lies under one.
    p.paintPicture(f.imgLogo->pixmap().toImage(), kLogoLeft, kLogoTop, kLogoWidth, kLogoHeight);
    if (!f.MyImage->isHidden() && !f.MyImage->pixmap().isNull())
        p.paintPicture(f.MyImage->pixmap().toImage(), ui::leftTwips(f.MyImage), ui::topTwips(f.MyImage),
                       ui::widthTwips(f.MyImage), ui::heightTwips(f.MyImage));

    for (QWidget *w : f.findChildren<QWidget *>()) {
        if (w->objectName().startsWith(QLatin1String("mnu")))
            continue;
        // Places add one level of container: a frame's place on the sheet,
        // or the sheet's place in the window for what lies on the sheet.
        const QWidget *container = w->parentWidget();
        if (container == nullptr || container == &f || container->isHidden() || w->isHidden())
            continue;
        const QPoint origin(ui::leftTwips(container), ui::topTwips(container));
        if (auto *box = qobject_cast<QLineEdit *>(w)) {
            useFontOf(box, p);
            p.printText(origin.x() + ui::leftTwips(box), origin.y() + ui::topTwips(box), box->text().toStdString(),
                        ui::widthTwips(box), ui::heightTwips(box));
        } else if (auto *note = qobject_cast<QPlainTextEdit *>(w)) {
            printNote(note, origin, windowWidth, p);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            if (!l->pixmap().isNull() || l->text().isEmpty())
                continue;
            useFontOf(l, p);
            p.printText(origin.x() + ui::leftTwips(l), origin.y() + ui::topTwips(l), l->text().toStdString(),
                        ui::widthTwips(l), ui::heightTwips(l));
        } else if (auto *line = qobject_cast<prt::LayoutLine *>(w)) {
            p.line(origin.x() + line->x1(), origin.y() + line->y1(), origin.x() + line->x2(),
                   origin.y() + line->y2());
        }
    }
}

prt::Printer &sheetPrinter()
{
    return prt::printer();
}

void vPrintSheet(MyForm &f)
{
    const auto engine = f.engine();
    if (!engine)
        return;
    Calcoli::Scope scope(*engine);
    prt::Printer &p = sheetPrinter();
    const std::string &wanted = engine->CalcComuni()->PrtName();
    for (const std::string &name : prt::installedPrinters()) {
        if (name == wanted) {
            p.setDeviceName(name);
            break;
        }
    }
    p.setPdfFolder(coilListFolder());
    printSheetPage(f, p);
    const prt::EndDocResult r = p.endDoc();
    f.ownDialog([&] {
        if (!r.ok)
            engine->messages().MsgBox(tr("Stampa non riuscita") + ": " + tr(r.error) +
                                          (r.detail.empty() ? std::string() : " " + r.detail) + " (" +
                                          p.deviceName() + ")",
                                      vbCritical, "Error");
        else if (!r.pdfPath.empty())
            engine->messages().MsgBox(tr("Stampa salvata nel file") + "\n" + r.pdfPath, vbInformation,
                                      tr("Ouput Video"));
        return 0;
    });
}

} // namespace OndrixCoil
