// The print dialog and the three layouts of the RZT sheet: their place on
// screen and on paper, printed to the recorder and to a PDF file read back.
#include "SideFixture.h"

#include "app/output/PrtLayout.h"
#include "app/rzt/side/FrmRztPrt.h"
#include "app/rzt/side/PrtRzn.h"
#include "app/rzt/side/RztSide.h"
#include "platform/ui/Twips.h"
#include "support/RecorderScope.h"

#include <QDir>
#include <QProcess>

using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

// Fixture for the print tests: it starts the side windows and fixes the printer list that the
// dialog and layouts offer.
class RztPrint : public SideFixture {
protected:
    void SetUp() override
    {
        SideFixture::SetUp();
        Start();
        // Index 0 is "Ufficio" and the last entry is "PDF". The dialog tests depend on both
        // positions.
        prt::setPrinterListProvider([] { return std::vector<std::string>{"Ufficio", "PDF"}; });
    }
    // A solid 60 by 40 picture of one colour, set on drawing labels so that the print has
    // something to place and count.
    static QImage picture(QColor c)
    {
        QImage img(60, 40, QImage::Format_RGB32);
        img.fill(c);
        return img;
    }
    // The text pdftotext reads from a file, and the number of its images.
    static QString pdfText(const std::string &path)
    {
        QProcess p;
        p.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
        // Waits up to 30 seconds. A timeout fails the check but still returns whatever output was
        // read.
        EXPECT_TRUE(p.waitForFinished(30000));
        // The fonts' ligatures back to their letters.
        return QString::fromUtf8(p.readAllStandardOutput())
            .replace(QString::fromUtf8("\xEF\xAC\x81"), QStringLiteral("fi"))
            .replace(QString::fromUtf8("\xEF\xAC\x82"), QStringLiteral("fl"));
    }
    // The number of images listed in a PDF.
    static int pdfImages(const std::string &path)
    {
        QProcess p;
        p.start("pdfimages", {"-list", QString::fromStdString(path)});
        EXPECT_TRUE(p.waitForFinished(30000));
        // `pdfimages -list` prints two header lines before one line per image, so the count is the
        // non-empty lines minus 2.
        return static_cast<int>(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size()) - 2;
    }
    // The PDF written by the last print.
    std::string lastPdf() const
    {
        // Walks the message boxes newest first. The first text holding a newline gives the file
        // path after that newline. With no such box, the result is empty, which the PDF test
        // rejects.
        for (auto it = msgs.boxes.rbegin(); it != msgs.boxes.rend(); ++it) {
            const auto nl = it->text.find('\n');
            if (nl != std::string::npos)
                return it->text.substr(nl + 1);
        }
        return {};
    }
};

} // namespace

// Runs once per button. In each run the dialog reports that button's index as `giRetCmd` and
// stores its boxes trimmed.
TEST_F(RztPrint, DialogHandsBackTextsPrinterAndPage)
{
    struct Case {
        const char *button;
        int code;
    } cases[] = {{"Cmd(0)", 0}, {"Cmd(1)", 1}};
    for (const Case &c : cases) {
        gszCus = "Rossi";
        gszNo0 = "prima";
        gszNo1 = "seconda";
        stUsrCfg.szPrnPref = "PDF";
        ModalHelper h("FrmRztPrt", [&c](QWidget *w) {
            auto *f = static_cast<FrmRztPrt *>(w);
            EXPECT_EQ(f->Txt[1]->text().toStdString(), "prima");
            EXPECT_FALSE(f->Txt[2]->isHidden());
            EXPECT_EQ(f->Cmb->currentText().toStdString(), "PDF");
            // Three spaces trim to an empty customer, which is what replaces "Rossi".
            typeIn(w, "Txt(0)", "   ");
            typeIn(w, "Txt(1)", "  nota uno ");
            // Picks "Ufficio", which becomes the stored preferred printer.
            f->Cmb->setCurrentIndex(0);
            clickButton(w, c.button);
        });
        vRztAskPrt();
        EXPECT_TRUE(h.appeared());
        EXPECT_EQ(giRetCmd, c.code);
        EXPECT_EQ(gszCus, "");
        EXPECT_EQ(gszNo0, "nota uno");
        EXPECT_EQ(gszNo1, "seconda");
        EXPECT_EQ(stUsrCfg.szPrnPref, "Ufficio");
    }
    EXPECT_TRUE(errors().empty());
}

// A preferred printer that is missing from the list raises the error on load. Closing through the
// frame returns `kCmdUscita` and writes nothing back: the typed customer and the printer setting
// keep their old values.
TEST_F(RztPrint, DialogClosedByItsFrameStoresNothing)
{
    gszCus = "Rossi";
    stUsrCfg.szPrnPref = "Stampante sparita";
    FrmRztPrt f;
    f.load();
    EXPECT_EQ(errors(), std::vector<std::string>{"Definire la stampante preferita"});
    EXPECT_EQ(f.Cmb->currentText().toStdString(), "PDF"); // the last printer stays selected
    f.Txt[0]->setText("Bianchi");
    f.unload();
    EXPECT_EQ(f.retCmd(), ui::kCmdUscita);
    EXPECT_EQ(gszCus, "Rossi");
    EXPECT_EQ(stUsrCfg.szPrnPref, "Stampante sparita");
}

// Screen and paper bands. The expected figures put the centre at 16/3 of a side. The left margin
// is a fifth of a side on screen and a tenth on paper.
TEST(RztDrawBand, ScreenAndPaperGeometry)
{
    // For the 10515-twip screen: 2 × 271.9 + 2 × 1359.7 + 7251.7 ≈ 10515, so both margins equal
    // `left`.
    const RztDrawBand s = rztScreenBand(10515);
    EXPECT_NEAR(s.side, 1359.7, 0.05);
    EXPECT_NEAR(s.centre, 7251.7, 0.05);
    EXPECT_NEAR(s.left, 271.9, 0.05);
    // The right drawing starts exactly where the centre ends, with no gap.
    EXPECT_DOUBLE_EQ(s.leftDx(), s.leftCe() + s.centre);

    const RztDrawBand p = rztPaperBand(11906.4);
    EXPECT_NEAR(p.side, 1407.9, 0.05);
    EXPECT_NEAR(p.centre, 7508.7, 0.05);
    EXPECT_NEAR(p.left, 140.8, 0.05);
    // end = 140.8 + 2 × 1407.9 + 7508.7 ≈ 10465.2, which leaves about 1441 twips of the paper
    // width unused.
    EXPECT_NEAR(p.end(), 10465.2, 0.05);
    EXPECT_DOUBLE_EQ(p.top, 11300);
}

// Layouts exist for pages 1, 2 and 4 only. Each is checked by the cell keys it must have, or must
// lack.
TEST_F(RztPrint, LayoutsHaveTheirKeysAndPage2PlacesItsDrawings)
{
    auto one = rztLayout(1);
    auto two = rztLayout(2);
    auto four = rztLayout(4);
    ASSERT_TRUE(one && two && four);
    EXPECT_EQ(rztLayout(3), nullptr);
    for (const char *k : {"Ver", "Cus", "A000", "A022", "A043", "B060", "C011", "C012", "C033", "D003", "D03D",
                          "D153", "E011", "E042", "NO2"})
        EXPECT_NE(one->lbl(k), nullptr) << k;
    EXPECT_EQ(one->lbl("B063"), nullptr); // page 1's outside conditions have no HT cell
    for (const char *k : {"A011", "A062", "B001", "B110", "C012", "D052", "E00", "E010", "E11", "F11"})
        EXPECT_NE(two->lbl(k), nullptr) << k;
    EXPECT_EQ(two->lbl("A013"), nullptr); // page 2 has no HT column
    for (const char *k : {"D010", "D052", "F00"})
        EXPECT_NE(four->lbl(k), nullptr) << k;
    EXPECT_EQ(four->lbl("A010"), nullptr);
    EXPECT_EQ(ui::widthTwips(one->fraTop), 10500);
    EXPECT_EQ(ui::widthTwips(two->fraTop), 10515);

    // The cast relies on layout 2 being a `PrtRZN2`.
    auto *p2 = static_cast<PrtRZN2 *>(two.get());
    p2->load();
    // Showing the layout is what sizes and places the three drawings, so the checks must come
    // after it.
    p2->show(); // activation lays the drawings out
    const RztDrawBand &b = p2->screenBand();
    EXPECT_NEAR(b.side, 1359.7, 0.05);
    // The widget twips are the band rounded: 271.9 becomes 272 and 1359.7 becomes 1360.
    EXPECT_EQ(ui::leftTwips(p2->TechImgSx), 272);
    EXPECT_EQ(ui::widthTwips(p2->TechImgSx), 1360);
    EXPECT_EQ(ui::heightTwips(p2->TechImgCe), 1360);
    EXPECT_EQ(ui::widthTwips(p2->TechImgCe), 7252);
    // 271.9 + 1359.7 + 7251.7 = 8883.3, which rounds to 8883, the right drawing's left edge.
    EXPECT_EQ(ui::leftTwips(p2->TechImgDx), 8883);
    EXPECT_EQ(ui::topTwips(p2->TechImgDx), 11385);
    EXPECT_FALSE(p2->Logo2->isHidden());
    p2->hide();
}

// Prints page 2 with and without logos. It checks that the drawings land in the paper band.
TEST_F(RztPrint, Page2PrintsItsDrawingsInTheirBandAndTwoLogos)
{
    for (bool logos : {false, true}) {
        gbLogoPrt = logos;
        PrtRZN2 lay;
        lay.load();
        vPrtClear(&lay);
        lay.TechImgSx->setPixmap(QPixmap::fromImage(picture(Qt::red)));
        lay.TechImgCe->setPixmap(QPixmap::fromImage(picture(Qt::green)));
        lay.TechImgDx->setPixmap(QPixmap::fromImage(picture(Qt::blue)));
        lay.setLbl("D010", "Lunghezza fuori tutto");
        // The scope captures the print, so `Cmd[1]` records one document instead of printing.
        testsupport::RecorderScope scope;
        const prt::Recorder &rec = scope.recorder();
        lay.Cmd[1]->click();
        ASSERT_EQ(rec.documents.size(), 1u);
        EXPECT_TRUE(rec.last().ended);
        const auto pics = rec.pictures();
        const bool haveLogos = !lay.Logo0->pixmap().isNull() && !lay.Logo1->pixmap().isNull();
        // The logos add two pictures only when logo printing is on and both logo labels hold a
        // pixmap.
        ASSERT_EQ(pics.size(), 3u + (logos && haveLogos ? 2u : 0u));
        // Recorded x values are relative to the printer's scale origin. Adding `scaleLeft` back
        // gives the position on paper.
        const double origin = prt::printer().scaleLeft;
        const RztDrawBand b = rztPaperBand(rec.pageWidth);
        // The drawings are the last three pictures, after any logos, in left, centre, right order.
        const auto &sx = pics[pics.size() - 3], &ce = pics[pics.size() - 2], &dx = pics.back();
        EXPECT_NEAR(sx.x + origin, 140.8, 0.05);
        EXPECT_NEAR(sx.y, 11300 - prt::printer().scaleTop, 0.05);
        EXPECT_NEAR(sx.x2 - sx.x, 1407.9, 0.05);
        EXPECT_NEAR(sx.y2 - sx.y, 1407.9, 0.05);
        EXPECT_NEAR(ce.x + origin, b.leftCe(), 1e-9);
        EXPECT_NEAR(ce.x2 - ce.x, 7508.7, 0.05);
        EXPECT_NEAR(dx.x2 + origin, 10465.2, 0.05);
        EXPECT_NE(rec.findText("Lunghezza fuori tutto"), nullptr);
    }
}

// Prints pages 1, 2 and 4 to the "PDF" printer. Each file is read back for its texts and its image
// count.
TEST_F(RztPrint, PagesPrintToPdfAndReadBack)
{
    stUsrCfg.szPrnPref = "PDF";
    gbLogoPrt = true;
    struct Page {
        int page;
        std::vector<std::pair<const char *, const char *>> cells;
        int images;
    } pages[] = {
        {1, {{"PRT", "Selezione Configurazione Rzt"}, {"A030", "Capacità"}, {"A031", "kW"}, {"A032", "412.5"},
             {"A033", "98.0"}, {"D110", "Lunghezza scambiatore"}, {"D112", "11190"}, {"NO0", "Nota di prova"}},
         0},
        {2, {{"A020", "Numero Ventilatori per Modello"}, {"A022", "6"}, {"D050", "Peso"}, {"D052", "1875"}}, 3},
        {4, {{"D010", "Lunghezza fuori tutto"}, {"D012", "12000"}, {"D052", "1875"}}, 0},
    };
    for (const Page &pg : pages) {
        SCOPED_TRACE(pg.page);
        auto lay = rztLayout(pg.page);
        lay->load();
        vPrtClear(lay.get());
        for (const auto &[k, v] : pg.cells)
            lay->setLbl(k, v);
        // Only page 2 has drawings, which explains its three expected images.
        if (auto *p2 = dynamic_cast<PrtRZN2 *>(lay.get()))
            for (QLabel *img : {p2->TechImgSx, p2->TechImgCe, p2->TechImgDx})
                img->setPixmap(QPixmap::fromImage(picture(Qt::darkCyan)));
        // Cleared so that `lastPdf` can only find the path reported by this print.
        msgs.clear();
        lay->Cmd[1]->click();
        const std::string pdf = lastPdf();
        ASSERT_FALSE(pdf.empty());
        const QString text = pdfText(pdf);
        for (const auto &[k, v] : pg.cells)
            EXPECT_TRUE(text.contains(QString::fromUtf8(v))) << v << "\n" << text.toStdString();
        // Two logos are expected in the file when `Logo0` holds a pixmap, and none otherwise.
        const int logos = lay->Logo0->pixmap().isNull() ? 0 : 2;
        EXPECT_EQ(pdfImages(pdf), pg.images + logos);
    }
}
