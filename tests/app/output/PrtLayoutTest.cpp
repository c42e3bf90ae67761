#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/core/State.h"
#include "app/output/PrtFile.h"
#include "app/output/PrtLayout.h"
#include "app/output/PrtRecord.h"
#include "platform/print/LayoutPage.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"
#include "support/ModalHelper.h"
#include "support/ProgramFolder.h"
#include "support/RecorderScope.h"

namespace {

// A small layout of the usual form: heading keys, a header row, a result
// cell, the footer key F155 and a rule.
class SmallPrt : public PrtLayout {
public:
    SmallPrt()
    {
        addLabel("PRT", 3000, 300, 5000, 375, 12, true);
        addLabel("Ute", 300, 1500, 1500, 255);
        addLabel("Usr", 1900, 1500, 4000, 255);
        addLabel("Dat", 8000, 1500, 1500, 255);
        addLabel("Ver", 9600, 1500, 1200, 255, 6.75, false, true);
        addLabel("H000", 300, 2100, 4000, 255);
        addLabel("H001", 4400, 2100, 800, 255);
        addLabel("H002", 5300, 2100, 1200, 255, 8.25, true, false, Qt::AlignRight);
        addLabel("B000", 300, 3000, 800, 255);
        addLabel("F155", 300, 15000, 9000, 255);
        addLine(300, 1900, 10800, 1900);
    }
};

struct PrtLayoutTest : ::testing::Test {
    testsupport::ProgramFolder folder;
    vb::ScopedRegional regional{",", ".", "dd/MM/yyyy"};
    vb::ScopedClock clock{vb::DateTimeSerial(2026, 3, 9, 9, 0, 0)};
    ui::ScopedRecordingMsgService msg;
    void SetUp() override
    {
        vResetState();
        vInitTab();
        sys::setProgramFolder(folder.path().toStdString());
        stApp.szVersion = "V3R14M2";
        stUsrCfg.szSocieta = "Frigo Nord Srl";
        stUsrCfg.szReportDir = folder.file("Report").toStdString();
        stUsrCfg.szPrnPref = "PDF";
        prt::setPrinterListProvider([] { return std::vector<std::string>{"Ufficio", "PDF"}; });
        gbLogoPrt = false;
    }
    void TearDown() override
    {
        prt::printer().killDoc();
        prt::setPrinterListProvider({});
        sys::setProgramFolder("");
        gbLogoPrt = false;
        vResetState();
    }
    // Fills the layout through the print record, as a print procedure does.
    static void fill(SmallPrt &lay)
    {
        ST_PRT prt;
        vInitStPrt(prt, 8, -1);
        prt[iPrtKeyField("H000")] = "Temperatura aria";
        prt[iPrtKeyField("H001")] = "°C";
        prt[iPrtKeyField("H002")] = "-18,0";
        prt[iPrtKeyField("B000")] = "1";
        prt[435] = "Prezzi IVA esclusa";
        vPrtClear(&lay);
        vPrtSetLabels(&lay, prt);
    }
};

} // namespace

TEST_F(PrtLayoutTest, ClearEmptiesTheDesignCaptions)
{
    SmallPrt lay;
    lay.load();
    EXPECT_EQ(lay.lbl("H000")->text(), "H000");
    vPrtClear(&lay);
    EXPECT_EQ(lay.lbl("H000")->text(), "");
    EXPECT_EQ(lay.Cmd[0]->text(), "&Uscita");
    EXPECT_EQ(lay.Cmd[1]->text(), "&Stampa");

    testsupport::RecorderScope scope;
    const prt::Recorder &rec = scope.recorder();
    lay.Cmd[1]->click();
    EXPECT_TRUE(rec.texts().empty()); // nothing filled, nothing printed
}

TEST_F(PrtLayoutTest, ScrollMovesTheFrameInSteps)
{
    SmallPrt lay;
    lay.load();
    EXPECT_EQ(lay.VScroll1->maximum(), 8520);
    EXPECT_EQ(lay.VScroll1->singleStep(), 150);
    EXPECT_EQ(ui::topTwips(lay.fraTop), 360);
    lay.VScroll1->setValue(150);
    EXPECT_EQ(ui::topTwips(lay.fraTop), 210);
    EXPECT_EQ(lay.iScrollVal, 150);
    lay.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(ui::topTwips(lay.fraTop), 60);
    lay.VScroll1->setValue(8520);
    EXPECT_EQ(ui::topTwips(lay.fraTop), 360 - 8520);
    lay.VScroll1->setValue(0);
    EXPECT_EQ(ui::topTwips(lay.fraTop), 360);
}

TEST_F(PrtLayoutTest, PrintRecordsKeysAtTheirTwipsCentredOnThePage)
{
    SmallPrt lay;
    lay.load();
    fill(lay);
    EXPECT_EQ(lay.lbl("F155")->text(), "Prezzi IVA esclusa");
    EXPECT_EQ(lay.lbl("PRT")->text(), "Selezione Brine cooler");

    testsupport::RecorderScope scope;
    const prt::Recorder &rec = scope.recorder();
    lay.VScroll1->setValue(1500); // printed as at the top all the same
    lay.Cmd[1]->click();
    ASSERT_EQ(rec.documents.size(), 1u);
    EXPECT_TRUE(rec.last().ended);
    EXPECT_EQ(rec.last().device, "PDF");
    EXPECT_EQ(lay.VScroll1->value(), 0);

    const double offset = (11906.0 - ui::widthTwips(&lay)) / 2;
    struct Case {
        const char *text;
        double x, y;
    };
    const Case cases[] = {
        {"Prezzi IVA esclusa", 300, 15000}, {"Temperatura aria", 300, 2100}, {"-18,0", 5300, 2100},
        {"Selezione Brine cooler", 3000, 300}, {"09/03/2026", 8000, 1500}, {"V3R14M2", 9600, 1500},
    };
    for (const Case &c : cases) {
        const auto *t = rec.findText(c.text);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_DOUBLE_EQ(t->x, offset + c.x) << c.text;
        EXPECT_DOUBLE_EQ(t->y, 360 + c.y) << c.text;
    }
    EXPECT_EQ(rec.findText("-18,0")->font, (prt::TextFont{false, true, 8.25}));
    EXPECT_EQ(rec.findText("V3R14M2")->font, (prt::TextFont{true, false, 6.75}));
    ASSERT_EQ(rec.lines().size(), 1u);
    EXPECT_DOUBLE_EQ(rec.lines()[0].y, 360 + 1900);
    EXPECT_TRUE(rec.pictures().empty()); // gbLogoPrt is off
}

TEST_F(PrtLayoutTest, PreferredPrinterNotInstalledKeepsTheCurrentOne)
{
    SmallPrt lay;
    lay.load();
    fill(lay);
    testsupport::RecorderScope scope;
    const prt::Recorder &rec = scope.recorder();
    prt::printer().setDeviceName("Ufficio");
    stUsrCfg.szPrnPref = "ufficio"; // differs in letter case only
    lay.Cmd[1]->click();
    EXPECT_EQ(rec.last().device, "Ufficio");
    stUsrCfg.szPrnPref = "PDF";
    lay.Cmd[1]->click();
    EXPECT_EQ(rec.last().device, "PDF");
}

TEST_F(PrtLayoutTest, LogosPrintAtTheirPlacesWhenAsked)
{
    SmallPrt lay;
    lay.load();
    fill(lay);
    testsupport::RecorderScope scope;
    const prt::Recorder &rec = scope.recorder();
    gbLogoPrt = true;
    lay.Cmd[1]->click();
    const auto pics = rec.pictures();
    ASSERT_EQ(pics.size(), 2u);
    const double offset = (11906.0 - ui::widthTwips(&lay)) / 2;
    EXPECT_DOUBLE_EQ(pics[0].x, offset + 300);
    EXPECT_DOUBLE_EQ(pics[0].y, 350);
    EXPECT_DOUBLE_EQ(pics[0].x2 - pics[0].x, 2250);
    EXPECT_DOUBLE_EQ(pics[0].y2 - pics[0].y, 850);
    EXPECT_DOUBLE_EQ(pics[1].x, offset + 8435);
    EXPECT_DOUBLE_EQ(pics[1].y2 - pics[1].y, 855);
}

TEST_F(PrtLayoutTest, PrintToPdfWritesTheTextsIntoTheReportFolder)
{
    SmallPrt lay;
    lay.load();
    fill(lay);
    lay.Cmd[1]->click();
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.last().icon, ui::MsgIcon::Information);
    const std::string text = msg.last().text;
    const auto nl = text.find('\n');
    ASSERT_NE(nl, std::string::npos);
    const QString path = QString::fromStdString(text.substr(nl + 1));
    EXPECT_TRUE(path.startsWith(folder.file("Report"))) << text;

    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString pdf = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char *t : {"Temperatura aria", "-18,0", "Prezzi IVA esclusa", "Selezione Brine cooler", "Frigo Nord Srl"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
}

TEST_F(PrtLayoutTest, PreviewIsModalPrintsAndCloses)
{
    testsupport::RecorderScope scope;
    const prt::Recorder &rec = scope.recorder();
    SmallPrt lay;
    lay.load();
    fill(lay);
    testsupport::ModalHelper helper(QStringLiteral("PrtLayout"), [](QWidget *w) {
        testsupport::clickButton(w, QStringLiteral("Cmd(1)"));
        testsupport::clickButton(w, QStringLiteral("Cmd(0)"));
    });
    lay.showModal();
    EXPECT_TRUE(helper.appeared());
    EXPECT_FALSE(lay.isVisible());
    ASSERT_EQ(rec.documents.size(), 1u);
    EXPECT_NE(rec.findText("Temperatura aria"), nullptr);
}

TEST_F(PrtLayoutTest, PdfThatCannotBeWrittenIsReported)
{
    SmallPrt lay;
    lay.load();
    fill(lay);
    // A file where the report folder should be: the folder cannot be made.
    QFile blocker(folder.file("Report"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    lay.Cmd[1]->click();
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.last().icon, ui::MsgIcon::Critical);
    EXPECT_EQ(msg.last().text, "Stampa non riuscita: Impossibile creare la cartella dei report " +
                                   folder.file("Report").toStdString() + " (PDF)");
}

namespace {

// A layout whose drawing overlaps a result row and an empty dimension cell,
// as the product sheets place them.
class DrawingPrt : public PrtLayout {
public:
    DrawingPrt()
    {
        addLabel("B006", 120, 1200, 3195, 255);
        addTechImg(360, 1000, 4000, 2000);
        addLabel("Q000", 600, 1500, 840, 255);
        addLabel("H000", 300, 4000, 4000, 255);
        addLine(0, 1100, 10455, 1100);
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::gray);
        TechImg->setPixmap(QPixmap::fromImage(img));
    }
};

} // namespace

TEST_F(PrtLayoutTest, DrawingLiesUnderTheLabelsOnPaperAndInThePreview)
{
    DrawingPrt lay;
    lay.load();
    vPrtClear(&lay);
    lay.setLbl("B006", "Temperatura evaporazione");
    lay.setLbl("H000", "Temperatura aria");
    gbLogoPrt = true;
    testsupport::RecorderScope scope;
    lay.Cmd[1]->click();

    // Paper: the pictures first, then every text and line over them.
    const auto &items = scope.recorder().last().items;
    size_t lastPicture = 0, firstOther = items.size();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == prt::Recorder::Kind::Picture)
            lastPicture = i;
        else
            firstOther = std::min(firstOther, i);
    }
    ASSERT_EQ(scope.recorder().pictures().size(), 3u); // two logos and the drawing
    EXPECT_LT(lastPicture, firstOther);
    EXPECT_NE(scope.recorder().findText("Temperatura evaporazione"), nullptr);

    // Preview: the drawing is the lowest control of its frame; a label on it
    // has no background (no white bar, filled or empty), one beside it has.
    const QObjectList kids = lay.fraTop->children();
    for (const char *key : {"B006", "Q000", "H000"})
        EXPECT_LT(kids.indexOf(lay.TechImg), kids.indexOf(lay.lbl(key))) << key;
    EXPECT_FALSE(lay.lbl("B006")->autoFillBackground());
    EXPECT_FALSE(lay.lbl("Q000")->autoFillBackground());
    EXPECT_TRUE(lay.lbl("H000")->autoFillBackground());
}
