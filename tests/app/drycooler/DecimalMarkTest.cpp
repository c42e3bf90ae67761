// Decimal marks as a user types and pastes them into the dry-cooler
// window, under either decimal symbol: in a box with decimals the other mark
// is the decimal mark and shows as the symbol in effect, and a box that holds
// both marks reads as a pasted text; in a box without decimals a typed mark
// refuses the whole text with a message; a pasted text is read whole (one
// kind of mark: the decimal mark; both: the last one is) or refused whole
// with a message naming the decimal symbol, also when it reads two ways.
#include "app/drycooler/FrmSelDryCo.h"
#include "platform/ui/KeyFilter.h"
#include "support/StartedProgram.h"
#include "support/UserTyping.h"

#include "app/core/Startup.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

enum class How { Typed, Pasted };

struct MarkCase {
    How how;
    const char *sep;    // decimal symbol in effect
    bool decimals;      // the capacity box (kW, 3 decimals) or the distance box (m, none)
    const char *input;
    const char *shown;  // what the box holds afterwards
    int beeps;
    const char *msgEnd; // the end of the refusal message, "" for none
};

const std::vector<MarkCase> kCases = {
    // typed, "." in effect
    {How::Typed, ".", true, "20,5", "20.5", 0, ""},
    {How::Typed, ".", true, "20.5", "20.5", 0, ""},
    {How::Typed, ".", true, "2,0.5", "2.05", 1, ""}, // "2,0." groups one digit: the second mark is refused
    {How::Typed, ".", true, "1.234,5", "1234.5", 0, ""}, // both marks: the last is the decimal mark
    {How::Typed, ".", false, "15,", "", 0, "0 (\".\")"}, // a decimal: the whole text refused
    {How::Typed, ".", false, "15.", "", 0, "0 (\".\")"},
    // typed, "," in effect
    {How::Typed, ",", true, "35.5", "35,5", 0, ""},
    {How::Typed, ",", true, "35,5", "35,5", 0, ""},
    {How::Typed, ",", true, "1.234,5", "1234,5", 0, ""},
    {How::Typed, ",", false, "35.", "", 0, "0 (\",\")"},
    {How::Typed, ",", false, "35,", "", 0, "0 (\",\")"},
    // pasted, "." in effect
    {How::Pasted, ".", true, "20,5", "20.5", 0, ""},
    {How::Pasted, ".", true, "1,234.5", "1234.5", 0, ""},
    {How::Pasted, ".", true, "1.234,5", "1234.5", 0, ""},
    {How::Pasted, ".", true, "1,234", "", 0, "Simbolo decimale: \".\""}, // thousands or decimals
    {How::Pasted, ".", true, " 7\r\n", "7", 0, ""},
    {How::Pasted, ".", true, "1,2,3", "", 0, "Simbolo decimale: \".\""},
    {How::Pasted, ".", true, "12a", "", 0, "Simbolo decimale: \".\""},
    {How::Pasted, ".", true, "1.23,5", "", 0, "Simbolo decimale: \".\""},
    {How::Pasted, ".", true, "2.12345", "", 0, "3 (\".\")"},
    {How::Pasted, ".", false, "15", "15", 0, ""},
    {How::Pasted, ".", false, "1,5", "", 0, "0 (\".\")"},
    {How::Pasted, ".", false, "1.5", "", 0, "0 (\".\")"},
    // pasted, "," in effect
    {How::Pasted, ",", true, "20.5", "20,5", 0, ""},
    {How::Pasted, ",", true, "1,234.5", "1234,5", 0, ""},
    {How::Pasted, ",", true, "1.234,5", "1234,5", 0, ""},
    {How::Pasted, ",", true, "1.2.3", "", 0, "Simbolo decimale: \",\""},
    {How::Pasted, ",", true, "1.234", "", 0, "Simbolo decimale: \",\""},
    {How::Pasted, ",", false, "15", "15", 0, ""},
    {How::Pasted, ",", false, "1,5", "", 0, "0 (\",\")"},
    {How::Pasted, ",", false, "1.5", "", 0, "0 (\",\")"},
};

class DecimalMarks : public ::testing::Test {
protected:
    void start(const std::string &sep)
    {
        stop();
        regional = std::make_unique<vb::ScopedRegional>(sep, sep == "." ? "," : ".");
        folder = std::make_unique<testsupport::ProgramFolder>();
        folder->setCfg("SEPARATORE DECIMALE", QString::fromStdString(sep));
        testsupport::vEnterProgramFolder(*folder);
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
        w = std::make_unique<FrmSelDryCo>();
        w->load();
    }
    void stop()
    {
        if (!folder)
            return;
        w.reset();
        testsupport::vStopProgram();
        folder.reset();
        regional.reset();
    }
    void TearDown() override
    {
        stop();
        ui::setBeep({});
    }

    vb::ScopedClock clock{vb::DateSerial(2024, 3, 15)};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<vb::ScopedRegional> regional;
    std::unique_ptr<testsupport::ProgramFolder> folder;
    std::unique_ptr<FrmSelDryCo> w;
};

} // namespace

TEST_F(DecimalMarks, TypedAndPastedUnderEitherSymbolInBoxesWithAndWithoutDecimals)
{
    int beeps = 0;
    ui::setBeep([&beeps] { ++beeps; });
    std::string running;
    for (const MarkCase &c : kCases) {
        if (running != c.sep) {
            start(c.sep);
            running = c.sep;
        }
        SCOPED_TRACE(std::string(c.how == How::Typed ? "typed " : "pasted ") + "\"" + c.input + "\" with \"" + c.sep +
                     "\" into the box " + (c.decimals ? "with" : "without") + " decimals");
        QLineEdit *box = w->Txt[c.decimals ? 0 : 6];
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        beeps = 0;
        msgs.clear();
        if (c.how == How::Typed) {
            QTest::keyClicks(box, QString::fromLatin1(c.input));
        } else {
            QApplication::clipboard()->setText(QString::fromLatin1(c.input));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(box->text().toStdString(), c.shown);
        EXPECT_EQ(beeps, c.beeps);
        if (*c.msgEnd == '\0') {
            EXPECT_TRUE(msgs.boxes.empty()) << msgs.last().text;
        } else {
            ASSERT_EQ(msgs.boxes.size(), 1u);
            const std::string &text = msgs.last().text;
            const std::string end = c.msgEnd;
            EXPECT_TRUE(text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0)
                << text;
        }
    }
}

TEST_F(DecimalMarks, BoxesWithoutANumericMaskAreUntouched)
{
    int beeps = 0;
    ui::setBeep([&beeps] { ++beeps; });
    start(".");
    QLineEdit *model = w->Txt[12]; // the model box: capitals
    testsupport::keyIn(model, "ab,1.2");
    EXPECT_EQ(model->text(), "AB,1.2");
    QApplication::clipboard()->setText("x,y.z");
    model->selectAll();
    QTest::keyClick(model, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(model->text(), "X,Y.Z");
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(msgs.boxes.empty());
}
