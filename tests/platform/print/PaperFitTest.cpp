// The paper check itself: a small page printed to PDF beside the recorder,
// with one fault of each kind it must name, and a clean page it must pass.
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/print/LayoutPage.h"
#include "platform/print/Printer.h"
#include "support/PaperFit.h"
#include "support/RecorderScope.h"

namespace {

QLabel *label(QWidget *parent, const char *name, const QString &text, int l, int t, int w)
{
    auto *lb = new QLabel(text, parent);
    lb->setObjectName(QString::fromLatin1(name));
    ui::place(lb, l, t, w, 255);
    QFont f = lb->font();
    f.setPointSizeF(9.75);
    lb->setFont(f);
    return lb;
}

struct Page {
    QWidget form;
    QFrame *fra;
    Page()
    {
        ui::place(&form, 0, 0, 11000, 8415);
        fra = new QFrame(&form);
        ui::place(fra, 0, 360, 11000, 16000);
    }
    // Prints the page to PDF beside a recorder; `over` draws after the
    // texts, `under` before them.
    QStringList faults(const std::function<void(prt::Printer &)> &over = {},
                       const std::function<void(prt::Printer &)> &under = {})
    {
        QTemporaryDir tmp;
        prt::Printer p;
        p.setDeviceName("PDF");
        p.setPdfFolder(tmp.path().toStdString());
        testsupport::RecorderScope scope(p, true);
        prt::printLayout(&form, p, [&] {
            if (under)
                under(p);
        });
        if (over)
            over(p);
        const prt::EndDocResult r = p.endDoc();
        EXPECT_TRUE(r.ok) << r.error;
        return testsupport::paperFaults(scope.recorder().last(), QString::fromStdString(r.pdfPath),
                                        testsupport::shownCaptions(&form));
    }
};

// Whether a fault names `what` (one of its "|"-separated wordings).
bool names(const QStringList &faults, const QString &what)
{
    for (const QString &f : faults)
        for (const QString &w : what.split(QLatin1Char('|')))
            if (f.contains(w))
                return true;
    return false;
}

TEST(PaperFit, CleanPagePasses)
{
    Page page;
    label(page.fra, "H000", "Temperatura aria", 300, 1200, 3000);
    label(page.fra, "H002", "12.5", 3400, 1200, 800);
    new prt::LayoutLine(page.fra, 0, 1560, 10455, 1560);
    const QStringList f = page.faults();
    EXPECT_TRUE(f.isEmpty()) << f.join('\n').toStdString();
}

// A drawing under the texts: a frame of lines with a letter inside, white
// elsewhere. A text on its white paper passes; a text across its line or
// its letter fails.
QImage drawing()
{
    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(20, 20, 160, 100));
    QFont f;
    f.setPixelSize(40);
    p.setFont(f);
    p.drawText(QRectF(250, 100, 60, 60), Qt::AlignCenter, QStringLiteral("A"));
    return img;
}

TEST(PaperFit, TextsOverADrawingLieOnItsEmptyPaper)
{
    // The picture spans (0, 1000)-(8000, 5000) on the page, 20 twips to
    // a pixel: the frame (400, 1400)-(3600, 3400), the letter near (5600, 3600).
    const QImage pic = drawing();
    auto under = [pic](prt::Printer &p) { p.paintPicture(pic, 0, 1000, 8000, 4000); };
    {
        Page page;
        label(page.fra, "H050", "Applicazione", 4200, 500, 3000); // right of the frame, above the letter
        label(page.fra, "B006", "Temperatura", 800, 1800, 2500);  // inside the frame, clear of its lines
        const QStringList f = page.faults({}, under);
        EXPECT_TRUE(f.isEmpty()) << f.join('\n').toStdString();
    }
    {
        Page page;
        label(page.fra, "B006", "Temperatura evaporazione", 200, 2900, 3000); // across the frame's base line
        const QStringList f = page.faults({}, under);
        EXPECT_TRUE(names(f, QStringLiteral("\"Temperatura evaporazione\" crosses the drawing"))) << f.join('\n').toStdString();
    }
    {
        Page page;
        label(page.fra, "B018", "85.10", 5300, 3200, 1000); // on the letter
        const QStringList f = page.faults({}, under);
        EXPECT_TRUE(names(f, QStringLiteral("\"85.10\" crosses the drawing"))) << f.join('\n').toStdString();
    }
}

TEST(PaperFit, TextsOfThePreviewLieOnTheDrawingsEmptyPaper)
{
    // The drawing shown 400 x 200 pixels at (0, 0): its frame (20, 20)-(180, 120).
    Page page;
    auto *img = new QLabel(page.fra);
    img->setObjectName(QStringLiteral("TechImg"));
    img->setScaledContents(true);
    img->setProperty("prtImage", true);
    img->setPixmap(QPixmap::fromImage(drawing()));
    img->setGeometry(0, 0, 400, 200);
    auto *clear = label(page.fra, "H050", "Applicazione", 0, 0, 1500);
    clear->move(220, 30);
    EXPECT_TRUE(testsupport::previewFaults(&page.form).isEmpty());
    auto *across = label(page.fra, "B006", "Temperatura evaporazione", 0, 0, 3000);
    across->move(10, 112); // on the frame's base line
    EXPECT_EQ(testsupport::previewFaults(&page.form),
              QStringList{"\"Temperatura evaporazione\" crosses the drawing in the preview"});
}

TEST(PaperFit, WordsOfALinePrintedOverEachOtherAreNamedFromThePdfAlone)
{
    // Word boxes as pdftotext gives them, twips: a caption running under
    // the value of the next cell, and words of two lines that only touch.
    const auto word = [](double l, double t, double r, const char *text) {
        return testsupport::PdfWord{0, QRectF(QPointF(l, t), QPointF(r, t + 180)), QString::fromUtf8(text)};
    };
    const std::vector<testsupport::PdfWord> clean = {
        word(100, 1000, 900, "Outlet"), word(960, 1000, 1900, "connection"), word(1960, 1000, 2300, "2"),
        word(100, 1190, 900, "Inlet"),  word(100, 1285, 900, "row"), word(895, 1285, 1500, "below")};
    EXPECT_TRUE(testsupport::overlappingWords(clean).isEmpty());
    std::vector<testsupport::PdfWord> over = clean;
    over.push_back(word(1700, 1010, 2200, "side"));
    over.push_back(testsupport::PdfWord{1, QRectF(1700, 1000, 500, 180), "page2"}); // another page
    EXPECT_EQ(testsupport::overlappingWords(over),
              QStringList({"the words \"connection\" and \"side\" are printed over each other (200 tw): "
                           "(960, 1000)-(1900, 1180) tw and (1700, 1010)-(2200, 1190) tw",
                           "the words \"2\" and \"side\" are printed over each other (240 tw): "
                           "(1960, 1000)-(2300, 1180) tw and (1700, 1010)-(2200, 1190) tw"}));
}

TEST(PaperFit, TextsShownOverEachOtherInThePreviewAreNamed)
{
    Page page;
    label(page.fra, "H090", QStringLiteral("Fluido - Calore specifico"), 120, 1200, 3195);
    // A unit centred in a cell that reaches under the value: its text
    // stands clear of the value when it is narrow, over it when it is wide.
    auto *unit = label(page.fra, "H091", "kJ/kgK", 3360, 1200, 1200);
    unit->setAlignment(Qt::AlignHCenter);
    auto *value = label(page.fra, "H092", "0,850", 4200, 1200, 975);
    value->setAlignment(Qt::AlignRight);
    EXPECT_TRUE(testsupport::previewFaults(&page.form).isEmpty());
    unit->setText(QStringLiteral("Btu/(lb*°F) x 1000"));
    value->setText(QStringLiteral("0,850 0,850 0,850"));
    const QStringList f = testsupport::previewFaults(&page.form);
    EXPECT_TRUE(names(f, QStringLiteral("\"Btu/(lb*°F) x 1000\" and \"0,850 0,850 0,850\" are shown over each "
                                        "other in the preview")))
        << f.join('\n').toStdString();
}

TEST(PaperFit, EachFaultIsNamed)
{
    struct Case {
        const char *fault;
        std::function<void(Page &)> make;
        std::function<void(prt::Printer &)> over;
    };
    QImage pic(20, 20, QImage::Format_RGB32);
    pic.fill(Qt::gray);
    const Case cases[] = {
        {"runs into the next text",
         [](Page &p) {
             label(p.fra, "Cli", "Riferimento Cliente", 120, 1200, 1400);
             label(p.fra, "Cus", "Cliente", 120 + 1890, 1200, 3000); // no gap after the caption
         },
         {}},
        {"wide, its box",
         [](Page &p) { label(p.fra, "T002", "107.000 kg di peso", 300, 1200, 600); }, {}},
        {"leaves the printable area",
         [](Page &p) { label(p.fra, "NO2", QString(60, QLatin1Char('W')), 120, 1200, 20000); }, {}},
        {"strikes through",
         [](Page &p) {
             label(p.fra, "T030", "Capacita' circuito", 300, 1200, 3000);
             new prt::LayoutLine(p.fra, 0, 1320, 10455, 1320);
         },
         {}},
        {"lies under a picture",
         [](Page &p) { label(p.fra, "B006", "Temperatura evaporazione", 300, 1200, 3000); },
         [pic](prt::Printer &pr) { pr.paintPicture(pic, 0, 1000, 6000, 2000); }},
        {"overlaps",
         [](Page &p) {
             label(p.fra, "A", "Shaft power per ventola", 300, 1200, 3000);
             label(p.fra, "B", "kW", 1000, 1200, 800);
         },
         {}},
        // A unit wider than its cell, printed from the cell's left edge
        // over the value beside it.
        {"the words \"Btu/(ft*h*°F)\" and \"0,300\" are printed over each other",
         [](Page &p) {
             label(p.fra, "H091", QStringLiteral("Btu/(ft*h*°F)"), 3360, 1200, 795);
             label(p.fra, "H092", "0,300", 4200, 1200, 975);
         },
         {}},
    };
    for (const Case &c : cases) {
        Page page;
        c.make(page);
        const QStringList f = page.faults(c.over);
        EXPECT_TRUE(names(f, QString::fromUtf8(c.fault))) << c.fault << "\n" << f.join('\n').toStdString();
    }
}

} // namespace
