/*
 * Tests how layouts and documents reach the printer. printLayout walks a form's visible labels and
 * lines and hands them to a printer, shifted so the form sits centred on the page width. A
 * RecorderScope notes every text, line and picture with its place, and the assertions read those
 * notes. The fitting tests shrink or wrap a caption into its box. The PDF device tests write real
 * files and read them back through the external pdftotext program, so that tool must be on the
 * path. The last tests check that failed or killed documents leave no file behind.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/print/LayoutPage.h"
#include "platform/print/Printer.h"
#include "support/DiskFull.h"
#include "support/RecorderScope.h"

using prt::Recorder;

namespace {

// Twips to the pixels a control is placed at.
int px(int tw) { return tw / ui::kTwipsPerPixel; }

// The default box of 1500 x 255 twips is what the recorder test later expects as a text's cell
// width and height.
QLabel *label(QWidget *parent, const char *name, const QString &text, int l, int t, int w = 1500, int h = 255)
{
    auto *lb = new QLabel(text, parent);
    lb->setObjectName(QString::fromLatin1(name));
    ui::place(lb, l, t, w, h);
    return lb;
}

// A small layout: a frame at (0, 360) holding labels and a rule, 11000 twips wide.
struct SmallLayout {
    // fra holds what must print; hiddenFra is hidden after it is filled, so nothing inside it may
    // print.
    QWidget form;
    QFrame *fra;
    QFrame *hiddenFra;
    // Of everything placed here, only "Temperatura", "12.5" and the rule at 1800 should reach
    // paper; the empty H001, the hidden H010, the hidden rule at 2000 and all of hiddenFra are
    // there to be skipped.
    SmallLayout()
    {
        ui::place(&form, 0, 0, 11000, 8415);
        fra = new QFrame(&form);
        fra->setObjectName("fraTop");
        ui::place(fra, 0, 360, 11000, 16000);
        label(fra, "H000", "Temperatura", 300, 1200);
        auto *r = label(fra, "H002", "12.5", 6000, 1200);
        r->setAlignment(Qt::AlignRight);
        QFont f = r->font();
        f.setBold(true);
        f.setItalic(true);
        f.setPointSizeF(12);
        r->setFont(f);
        label(fra, "H001", "", 4000, 1200); // unfilled: prints nothing
        label(fra, "H010", "nascosta", 300, 1500)->hide();
        new prt::LayoutLine(fra, 300, 1800, 10500, 1800);
        auto *hl = new prt::LayoutLine(fra, 300, 2000, 10500, 2000);
        hl->hide();
        hiddenFra = new QFrame(&form);
        // hiddenFra is set in pixels through px rather than ui::place; its place matters little
        // because it is hidden.
        hiddenFra->setGeometry(px(0), px(9000), px(11000), px(2000));
        label(hiddenFra, "B000", "in cornice nascosta", 300, 100);
        new prt::LayoutLine(hiddenFra, 0, 50, 100, 50);
        hiddenFra->hide();
    }
};

using testsupport::RecorderScope;

} // namespace

TEST(LayoutPage, VisibleLabelsAndLinesAtTheirPlacesCentredOnA4)
{
    RecorderScope scope;
    SmallLayout lay;
    prt::printLayout(&lay.form, prt::printer());
    prt::printer().endDoc();

    const Recorder &rec = scope.recorder();
    ASSERT_EQ(rec.documents.size(), 1u);
    EXPECT_TRUE(rec.last().ended);
    // (11906 - 11000) / 2 = 453 twips from the printer's origin.
    const auto *t = rec.findText("Temperatura");
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->x, 453 + 300);
    EXPECT_DOUBLE_EQ(t->y, 360 + 1200);
    // The size is taken from the text itself, so only plain weight and slant are checked for a
    // label with the default font.
    EXPECT_EQ(t->font, (prt::TextFont{false, false, t->font.size}));

    // Right-aligned on screen, printed from its left edge with its own font.
    const auto *r = rec.findText("12.5");
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->x, 453 + 6000);
    EXPECT_EQ(r->font, (prt::TextFont{true, true, 12.0}));

    // Unfilled, hidden, and inside a hidden frame: nothing.
    EXPECT_EQ(rec.texts().size(), 2u);
    EXPECT_EQ(rec.findText("nascosta"), nullptr);
    EXPECT_EQ(rec.findText("in cornice nascosta"), nullptr);

    const auto lines = rec.lines();
    // Only the visible rule prints; its y adds the frame's top of 360 to the line's own 1800.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].x, 453 + 300);
    EXPECT_DOUBLE_EQ(lines[0].y, 360 + 1800);
    EXPECT_DOUBLE_EQ(lines[0].x2, 453 + 10500);
    EXPECT_DOUBLE_EQ(lines[0].y2, 360 + 1800);
}

TEST(LayoutPage, AFittingLabelTakesASmallerSizeOrMoreLinesAndPrintsThemOneUnderTheOther)
{
    const prt::TextFont bold{false, true, 9.75};
    const std::string word = "REFRIGERAZIONE ";
    std::string longText;
    for (int i = 0; i < 6; ++i)
        longText += word;
    longText.pop_back(); // 89 characters
    const double one = prt::textWidth(longText, bold);
    const double line = prt::lineHeight(bold);
    // Each case gives a box as a fraction of the one-line width and as a multiple of one line's
    // height, then the expected line count and whether the font falls below 9.75.
    struct Case {
        double width, height;
        size_t lines;
        bool smaller;
    } cases[] = {
        {one + 30, line, 1, false},         // it fits as it is
        {one * 0.8, line, 1, true},         // a smaller size on one line
        {one * 0.45, line * 1.8, 2, true},  // two smaller lines, as the height allows
        {one * 0.6, line * 2.2, 2, false},  // two lines at the size itself
    };
    for (const Case &c : cases) {
        const prt::FittedText fit = prt::fitText(longText, bold, c.width, c.height, 6);
        ASSERT_EQ(fit.lines.size(), c.lines) << c.width;
        EXPECT_EQ(fit.size < bold.size, c.smaller) << c.width;
        std::string joined;
        for (const std::string &l : fit.lines) {
            prt::TextFont f = bold;
            f.size = fit.size;
            // Each fitted line, measured at the chosen size, must fit the box width.
            EXPECT_LE(prt::textWidth(l, f), c.width) << l;
            joined += (joined.empty() ? "" : " ") + l;
        }
        // Rejoining with single spaces must give back the text, so wrapping breaks only at spaces
        // and drops no word.
        EXPECT_EQ(joined, longText);
    }
    // A word wider than the box is cut where the line ends.
    const prt::FittedText cut = prt::fitText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", bold, 800, 2000, 9.75);
    ASSERT_GT(cut.lines.size(), 1u);
    std::string joined;
    for (const std::string &l : cut.lines)
        joined += l;
    EXPECT_EQ(joined, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");

    // On paper a fitted label prints its lines one under the other, each
    // from the label's left edge.
    RecorderScope scope;
    SmallLayout lay;
    // A box 0.55 of the one-line width and 345 twips high leaves room for two lines at a reduced
    // size.
    QLabel *cus = label(lay.fra, "Cus", "", 2160, 1200, static_cast<int>(one * 0.55), 345);
    QFont f = cus->font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    cus->setFont(f);
    prt::makeFitting(cus, 6);
    prt::setCaption(cus, QString::fromStdString(longText));
    // setCaption stores the fitted lines in the label's text, joined by one newline.
    ASSERT_EQ(cus->text().count(QLatin1Char('\n')), 1);
    prt::printLayout(&lay.form, prt::printer());
    prt::printer().endDoc();
    const QStringList lines = cus->text().split(QLatin1Char('\n'));
    const auto *first = scope.recorder().findText(lines[0].toStdString());
    const auto *second = scope.recorder().findText(lines[1].toStdString());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both lines start at the label's left, 2160, plus the 453-twip centring offset.
    EXPECT_DOUBLE_EQ(first->x, 453 + 2160);
    EXPECT_DOUBLE_EQ(second->x, first->x);
    EXPECT_DOUBLE_EQ(first->y, 360 + 1200);
    EXPECT_NEAR(second->y - first->y, prt::lineHeight(first->font), 0.01);
    // The second line's cell must end within the label's 345-twip height below the first line's
    // top.
    EXPECT_LE(second->cell.bottom(), first->y + 345 + 0.01);
    EXPECT_LT(first->font.size, 9.75);
}

// The form is 11906 twips wide, so the centring offset is (11906 - 11906) / 2 = 0, and the picture
// lands at its own x of 600.
TEST(LayoutPage, PictureControlPrintsStretchedIntoItsPlace)
{
    RecorderScope scope;
    QWidget form;
    ui::place(&form, 0, 0, 11906, 8000);
    auto *fra = new QFrame(&form);
    fra->setGeometry(0, px(360), px(11906), px(8000));
    auto *img = new QLabel(fra);
    QImage pic(40, 20, QImage::Format_RGB32);
    pic.fill(Qt::red);
    img->setPixmap(QPixmap::fromImage(pic));
    img->setScaledContents(true);
    ui::place(img, 600, 3000, 4500, 3000);

    // A picture label yields no text from printLayout; it is printed only through
    // printPictureControl.
    prt::printLayout(&form, prt::printer()); // an image is not a caption
    EXPECT_TRUE(scope.recorder().texts().empty());
    prt::printPictureControl(img, prt::printer());
    prt::printer().endDoc();
    const auto pics = scope.recorder().pictures();
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_DOUBLE_EQ(pics[0].x, 600);
    EXPECT_DOUBLE_EQ(pics[0].y, 360 + 3000);
    EXPECT_DOUBLE_EQ(pics[0].x2 - pics[0].x, 4500);
    // The recorder keeps the source size of 40 x 20 pixels, while the printed box is 4500 twips
    // wide.
    EXPECT_EQ(pics[0].pictureSize, QSize(40, 20));
}

TEST(Printer, ListShowsPdfAndFollowsTheProvider)
{
    const auto sys = prt::installedPrinters();
    ASSERT_FALSE(sys.empty());
    EXPECT_EQ(sys.back(), "PDF");

    prt::setPrinterListProvider([] { return std::vector<std::string>{"Ufficio", "PDF"}; });
    EXPECT_EQ(prt::installedPrinters(), (std::vector<std::string>{"Ufficio", "PDF"}));
    EXPECT_EQ(prt::defaultPrinterName(), "Ufficio");
    // Setting an empty provider undoes the one installed above before the test ends.
    prt::setPrinterListProvider({});
}

TEST(Printer, PdfDeviceWritesAFileInTheReportFolderWithTheTexts)
{
    QTemporaryDir tmp;
    const std::string folder = tmp.filePath("Report/Sub").toStdString(); // created when missing
    prt::Printer p;
    p.setDeviceName("PDF");
    p.setPdfFolder(folder);
    SmallLayout lay;
    prt::printLayout(&lay.form, p);
    QImage logo(30, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    p.paintPicture(logo, 300, 350, 2250, 850);
    const prt::EndDocResult r = p.endDoc();
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.printed);
    const QString path = QString::fromStdString(r.pdfPath);
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(QString::fromStdString(folder)).absolutePath());
    ASSERT_TRUE(QFileInfo::exists(path));

    QProcess pdftotext;
    // The check depends on pdftotext being installed; a wait of 30 seconds lets a slow start
    // finish.
    pdftotext.start("pdftotext", {path, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Temperatura")) << text.toStdString();
    EXPECT_TRUE(text.contains("12.5"));
    // Hidden labels must be absent from the PDF as well as from the recorder.
    EXPECT_FALSE(text.contains("nascosta"));

    // A second document gets a name of its own.
    p.printText(0, 0, "x");
    const auto r2 = p.endDoc();
    ASSERT_TRUE(r2.ok);
    EXPECT_NE(r2.pdfPath, r.pdfPath);
}

TEST(Printer, RecorderBesideTheDeviceNotesThePdfsTextsWithTheirBoxes)
{
    QTemporaryDir tmp;
    prt::Printer p;
    p.setDeviceName("PDF");
    p.setPdfFolder(tmp.path().toStdString());
    // The second argument keeps the PDF device writing while the recorder takes notes beside it.
    RecorderScope scope(p, true);
    SmallLayout lay;
    QImage logo(30, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    // The callback passed to printLayout draws before the texts, so the picture is the first
    // recorded item.
    prt::printLayout(&lay.form, p, [&] { p.paintPicture(logo, 300, 350, 2250, 850); });
    const prt::EndDocResult r = p.endDoc();
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(r.pdfPath)));

    const Recorder &rec = scope.recorder();
    ASSERT_EQ(rec.documents.size(), 1u);
    EXPECT_TRUE(rec.last().ended);
    // The underlay comes first, the texts carry their label's box.
    ASSERT_FALSE(rec.last().items.empty());
    EXPECT_EQ(rec.last().items.front().kind, Recorder::Kind::Picture);
    const auto *t = rec.findText("12.5");
    ASSERT_NE(t, nullptr);
    // (11906 - 11000) / 2 = 453, the same centring offset the layout tests use.
    const double left = (11906.0 - 11000) / 2;
    EXPECT_NEAR(t->cell.left(), left + 6000, 1);
    EXPECT_NEAR(t->cell.top(), 360 + 1200, 1);
    EXPECT_NEAR(t->cell.width(), 1500, 1);
    EXPECT_NEAR(t->cell.height(), 255, 1);

    QProcess pdftotext;
    pdftotext.start("pdftotext", {QString::fromStdString(r.pdfPath), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput()).contains("Temperatura"));
}

TEST(Printer, PdfIntoAFolderThatCannotBeMadeFails)
{
    QTemporaryDir tmp;
    // A plain file named "file" blocks creating "file/sub" as a folder.
    QFile blocker(tmp.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    prt::Printer p;
    p.setDeviceName("PDF");
    p.setPdfFolder(tmp.filePath("file/sub").toStdString());
    p.printText(0, 0, "x");
    const auto r = p.endDoc();
    EXPECT_FALSE(r.ok);
    // A failed document reports no path.
    EXPECT_TRUE(r.pdfPath.empty());
}

namespace {

// Returns "<missing>" when the file cannot be opened, so a deleted file fails the byte comparison
// instead of reading as empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(Printer, PdfOnAFullDiskFailsNamingTheFileAndLeavesTheFolderAsItWas)
{
    QTemporaryDir tmp;
    const QString folder = tmp.filePath("Report");
    ASSERT_TRUE(QDir().mkpath(folder));
    // An earlier print in the same folder must survive the failed write unchanged.
    QFile earlier(folder + "/Varnel_20240101_120000.pdf");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("%PDF-1.4 earlier print");
    earlier.close();

    prt::Printer p;
    p.setDeviceName("PDF");
    p.setPdfFolder(folder.toStdString());
    // A picture that does not compress: the page is some hundred kilobytes.
    QImage logo(200, 200, QImage::Format_RGB32);
    // Each pixel gets its own mix of colours so the image does not compress, keeping the PDF
    // larger than the space left.
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            logo.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x * 5 + y * 101) % 256));
    prt::EndDocResult r;
    {
        // The whole print and endDoc run inside this block, while the DiskFull object exists.
        testsupport::DiskFull full(20000);
        SmallLayout lay;
        prt::printLayout(&lay.form, p);
        p.paintPicture(logo, 300, 350, 2250, 850);
        r = p.endDoc();
    }
    EXPECT_FALSE(r.ok);
    // The page was printed but not saved: ok is false while printed is true, and detail names the
    // file that could not be written.
    EXPECT_TRUE(r.printed);
    EXPECT_EQ(r.error, "Impossibile scrivere il file");
    EXPECT_EQ(QFileInfo(QString::fromStdString(r.detail)).absolutePath(), QDir(folder).absolutePath());
    EXPECT_TRUE(QString::fromStdString(r.detail).endsWith(".pdf")) << r.detail;
    EXPECT_TRUE(r.pdfPath.empty());
    // Neither a cut PDF nor a scrap of one stays; the earlier print is untouched.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Varnel_20240101_120000.pdf"});
    EXPECT_EQ(fileBytes(earlier.fileName()), QByteArray("%PDF-1.4 earlier print"));

    // With room on the disk again the same print is written whole.
    SmallLayout lay;
    prt::printLayout(&lay.form, p);
    p.paintPicture(logo, 300, 350, 2250, 850);
    const auto ok = p.endDoc();
    ASSERT_TRUE(ok.ok) << ok.error;
    QProcess pdftotext;
    pdftotext.start("pdftotext", {QString::fromStdString(ok.pdfPath), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // An exit code of 0 shows pdftotext could read the whole file.
    EXPECT_EQ(pdftotext.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput()).contains("Temperatura"));
}

TEST(Printer, AKilledPdfDocumentLeavesNoFile)
{
    QTemporaryDir tmp;
    prt::Printer p;
    p.setDeviceName("PDF");
    p.setPdfFolder(tmp.path().toStdString());
    p.printText(0, 0, "x");
    // killDoc drops the open document, so no file may appear in the folder, complete or partial.
    p.killDoc();
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
}
