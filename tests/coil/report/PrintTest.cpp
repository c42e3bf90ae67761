// "&Stampa" of the result sheet: one A4 page with the visible texts, lines,
// the logo and the user's picture, each at its place on the sheet.
#include "SheetFixture.h"

#include "coil/report/SheetOutput.h"
#include "platform/print/Printer.h"
#include "platform/vb/Numbers.h"
#include "platform/ui/Twips.h"
#include "support/DiskFull.h"
#include "support/RecorderScope.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <optional>

using namespace sheettest;
using OndrixCoil::flRoundMag;

namespace {

QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST_F(SheetTest, PrintsToAPdfFileInTheCoilListFolder)
{
    const Tweak toPdf = [](Calcoli &e) {
        e.CalcComuni()->setPrtName("PDF");
        e.setCustomer("Cliente di prova");
    };
    int scrollAfter = -1, topAfter = 0;
    ASSERT_EQ(rateOnSheet(waterHeating(), toPdf, [&](MyForm &f) {
                  testsupport::clickButton(&f, "Command1(0)");
                  scrollAfter = f.VScroll1->value();
                  topAfter = ui::topTwips(f.fraStampa);
              }),
              0);
    // The sheet is printed from its top, and stays there.
    EXPECT_EQ(scrollAfter, 0);
    EXPECT_EQ(topAfter, MyForm::kSheetTop);

    const QStringList pdfs = QDir(engineFile("CoilList")).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    const QString path = engineFile("CoilList/" + pdfs[0]);
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].text, "Stampa salvata nel file\n" + path.toStdString());

    const QString text = pdfText(path);
    const QString resa = QString::fromStdString(vb::CStr(flRoundMag(engine->resa())));
    const QString outlet = QString::fromStdString(vb::CStr(flRoundMag(engine->tariausc())));
    EXPECT_TRUE(text.contains(QRegularExpression("Resa totale \\[kW\\]\\s+" + QRegularExpression::escape(resa))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Temp. uscita \\[°C\\]\\s+" + QRegularExpression::escape(outlet))));
    EXPECT_TRUE(text.contains(QString::fromStdString(engine->siglaal())));
    EXPECT_TRUE(text.contains("Cliente di prova"));
    EXPECT_TRUE(text.contains(QRegularExpression("LATO -\\s+Acqua")));
    EXPECT_FALSE(text.contains("Stampa &Prezzo")); // buttons do not print
}

TEST_F(SheetTest, APrintThatFailsIsReported)
{
    QFile blocker(engineFile("CoilList")); // the PDF's folder cannot be made
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Tweak toPdf = [](Calcoli &e) { e.CalcComuni()->setPrtName("PDF"); };
    EXPECT_EQ(rateOnSheet(waterHeating(), toPdf, [](MyForm &f) {
                  testsupport::clickButton(&f, "Command1(0)");
                  EXPECT_TRUE(f.isVisible());
              }),
              0);
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].text, "Stampa non riuscita: Impossibile creare la cartella dei report " +
                                       engineFile("CoilList").toStdString() + " (PDF)");
    EXPECT_EQ(sink->boxes[0].title, "Error");
}

TEST_F(SheetTest, APrintOnAFullDiskIsReportedWithItsFileAndLeavesNoPdf)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("CoilList"));
    QFile earlier(engineFile("CoilList/Varnel_20240101_120000.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("%PDF-1.4 earlier print");
    earlier.close();
    const Tweak toPdf = [](Calcoli &e) { e.CalcComuni()->setPrtName("PDF"); };
    EXPECT_EQ(rateOnSheet(waterHeating(), toPdf, [](MyForm &f) {
                  {
                      testsupport::DiskFull full(4000); // a page of the sheet is larger
                      testsupport::clickButton(&f, "Command1(0)");
                  }
                  EXPECT_TRUE(f.isVisible());
              }),
              0);
    ASSERT_EQ(sink->boxes.size(), 1u);
    const QString text = QString::fromStdString(sink->boxes[0].text);
    const QRegularExpression failed("^Stampa non riuscita: Impossibile scrivere il file " +
                                    QRegularExpression::escape(engineFile("CoilList/")) + "Varnel_\\d{8}_\\d{6}(_\\d+)?\\.pdf \\(PDF\\)$");
    EXPECT_TRUE(failed.match(text).hasMatch()) << text.toStdString();
    EXPECT_EQ(sink->boxes[0].title, "Error");
    // The earlier print is all the folder holds, as it was.
    EXPECT_EQ(QDir(engineFile("CoilList")).entryList(QDir::Files), QStringList{"Varnel_20240101_120000.pdf"});
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("%PDF-1.4 earlier print"));
}

// What the page gets, read from the printer's test recorder.
class SheetPrintTest : public SheetTest {
protected:
    void TearDown() override
    {
        scope_.reset();
        SheetTest::TearDown();
    }
    // Prints the sheet of the fixed coil after `prepare`.
    void print(const std::function<void(MyForm &)> &prepare)
    {
        setFixedCoil(*engine);
        if (!scope_)
            scope_.emplace(OndrixCoil::sheetPrinter());
        showSheet([&](MyForm &f) {
            if (prepare)
                prepare(f);
            OndrixCoil::vPrintSheet(f);
            shown.read(f);
        });
        ASSERT_EQ(scope_->recorder().documents.size(), 1u);
        ASSERT_TRUE(scope_->recorder().last().ended);
        shift = (scope_->recorder().pageWidth - MyForm::kDesignWidth) / 2;
    }
    const prt::Recorder::Item *text(const std::string &t) const
    {
        for (const auto &it : scope_->recorder().last().items)
            if (it.kind == prt::Recorder::Kind::Text && it.text == t)
                return &it;
        return nullptr;
    }
    std::vector<prt::Recorder::Item> items(prt::Recorder::Kind kind) const
    {
        std::vector<prt::Recorder::Item> out;
        for (const auto &it : scope_->recorder().last().items)
            if (it.kind == kind)
                out.push_back(it);
        return out;
    }

    // A picture drawn at a place of the sheet (twips).
    void expectPlace(const prt::Recorder::Item &picture, double x, double y, double w, double h) const
    {
        EXPECT_DOUBLE_EQ(picture.x, shift + x);
        EXPECT_DOUBLE_EQ(picture.y, y);
        EXPECT_DOUBLE_EQ(picture.x2 - picture.x, w);
        EXPECT_DOUBLE_EQ(picture.y2 - picture.y, h);
    }

    std::optional<testsupport::RecorderScope> scope_;
    double shift = 0; // the sheet is centred across the page
};

TEST_F(SheetPrintTest, TextsPrintFromTheLeftOfTheirControlsOneContainerDeep)
{
    print(nullptr);
    EXPECT_EQ(scope_->recorder().last().pages, 1);
    // On the sheet: the sheet's place in the window is added.
    const auto *customer = text("Cliente");
    ASSERT_NE(customer, nullptr);
    EXPECT_DOUBLE_EQ(customer->x, shift + 60 + 180);
    EXPECT_DOUBLE_EQ(customer->y, 360 + 180);
    // In a frame: the frame's place on the sheet, not the sheet's.
    const auto *capacity = text("25.5");
    ASSERT_NE(capacity, nullptr);
    EXPECT_DOUBLE_EQ(capacity->x, shift + 0 + 8565); // right-aligned on screen, from the left on paper
    EXPECT_DOUBLE_EQ(capacity->y, shown.top("fraBase") + 6900);
    EXPECT_TRUE(capacity->font.bold);
    // A hidden frame's labels do not print, visible as they are.
    EXPECT_EQ(text("Densità alla temp. media [kg/m3]"), nullptr);
    // The logo prints at its fixed place.
    const auto pictures = items(prt::Recorder::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    expectPlace(pictures[0], 7500, 510, 2850, 405);
    // The rules of the coil block.
    EXPECT_FALSE(items(prt::Recorder::Kind::Line).empty());
}

TEST_F(SheetPrintTest, TheNotePrintsItsLinesCentredAndThePictureAtItsPlace)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString longLine(100, QLatin1Char('i'));
    print([&](MyForm &f) {
        ui::place(f.txtNote, 2000, 600, 6000, 900);
        f.txtNote->setPlainText("ab\nba\n" + longLine);
        f.txtNote->show();
        f.MyImage->setPixmap(QPixmap::fromImage(image));
        ui::place(f.MyImage, 300, 1200, 1500, 900);
        f.MyImage->show();
    });
    const auto *one = text("ab");
    const auto *two = text("ba");
    const auto *three = text(std::string(79, 'i'));
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    ASSERT_NE(three, nullptr) << "a note line prints its first 79 characters";
    // One under the other from the note's top...
    EXPECT_DOUBLE_EQ(one->y, 360 + 600);
    EXPECT_GT(two->y, one->y);
    EXPECT_GT(three->y, two->y);
    // ... each centred on one x: lines of one width start together, a
    // longer one further left.
    EXPECT_DOUBLE_EQ(one->x, two->x);
    EXPECT_LT(three->x, one->x - 1000);
    const auto pictures = items(prt::Recorder::Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    expectPlace(pictures[1], 300, 1200, 1500, 900);
}

} // namespace
