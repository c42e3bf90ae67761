// The key filter driven through real text boxes: typed keys and pasted text.
#include "platform/ui/KeyFilter.h"
#include "platform/msg/MsgService.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct SepGuard {
    explicit SepGuard(const QString &sep) { ui::setDecimalSeparatorProvider([sep] { return sep; }); }
    ~SepGuard() { ui::setDecimalSeparatorProvider({}); }
};

// Types a text key by key (characters beyond ASCII as key events with text).
void typeText(QWidget *w, const QString &text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

struct TypeCase {
    const char *name;
    QString mask;
    int maxLen;
    QString sep;
    QString start;   // text already in the box
    int caret;       // -1: at the end; -2: whole text selected
    QString typed;
    QString expected;
};

class KeyFilterTyping : public ::testing::TestWithParam<TypeCase> {};

TEST_P(KeyFilterTyping, TypingGivesTheExpectedText)
{
    const TypeCase &c = GetParam();
    SepGuard sep(c.sep);
    ui::ScopedRecordingMsgService msgs;
    QLineEdit box;
    ui::setTag(&box, c.mask);
    ui::setMaxLength(&box, c.maxLen);
    ui::installKeyFilter(&box);
    box.setText(c.start);
    if (c.caret == -2)
        box.selectAll();
    else
        box.setCursorPosition(c.caret < 0 ? static_cast<int>(c.start.size()) : c.caret);
    typeText(&box, c.typed);
    EXPECT_EQ(box.text(), c.expected) << c.name;
}

const QString kAcute = QString(QChar(0x00B4));

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyFilterTyping,
    ::testing::Values(
        TypeCase{"four integers, two decimals, one separator", "###0.##", 7, ".", "", -1, "12345.6.78", "1234.67"},
        TypeCase{"caret before the separator of a full integer part", "###0.##", 7, ".", "1234.5", 4, "9", "1234.5"},
        TypeCase{"minus at the start of an empty field", "##0.#", 5, ".", "", -1, "-12.5", "-12.5"},
        TypeCase{"minus after two digits is discarded", "##0.#", 5, ".", "12", -1, "-", "12"},
        TypeCase{"minus after a single digit is accepted", "##0.#", 5, ".", "1", -1, "-", "1-"},
        TypeCase{"minus with a mask that holds no sign", "##0", 3, ".", "", -1, "-7", "-7"},
        TypeCase{"design mask with another separator: six integers", "###.##", 6, ",", "", -1, "1234567", "123456"},
        TypeCase{"design mask with another separator: a mark refuses the text", "###.##", 6, ",", "", -1, "12.",
                 ""},
        TypeCase{"no separator in the mask and no length", "###", 0, ".", "", -1, "123", ""},
        TypeCase{"whole text selected: the digit replaces it", "###0.##", 7, ".", "1234.56", -2, "7", "7"},
        TypeCase{"regional comma as separator", "##0,#", 5, ",", "", -1, "12,5.3", "12,5"},
        TypeCase{"letters in a numeric field", "##0", 3, ".", "", -1, "a1b2", "12"},
        TypeCase{"upper-case field", "X", 10, ".", "", -1, QString::fromUtf8("ab5è"), QString::fromUtf8("AB5è")},
        TypeCase{"free text keeps everything", "x", 20, ".", "", -1, "Ab 1;", "Ab 1;"},
        TypeCase{"apostrophe becomes an acute accent", "x", 20, ".", "", -1, "dell'aria", "dell" + kAcute + "aria"},
        TypeCase{"apostrophe accepted in a numeric field", "##0", 3, ".", "", -1, "1'", "1" + kAcute},
        TypeCase{"empty tag lets every key through", "", 0, ".", "", -1, "a-b'", "a-b" + kAcute}));

TEST(KeyFilter, BackspaceStillDeletes)
{
    SepGuard sep(".");
    QLineEdit box;
    ui::setTag(&box, "##0.#");
    ui::setMaxLength(&box, 5);
    ui::installKeyFilter(&box);
    QTest::keyClicks(&box, "12");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "1");
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "");
}

TEST(KeyFilter, EnterMovesToTheNextFieldAndInsertsNothing)
{
    QWidget w;
    auto *lay = new QVBoxLayout(&w);
    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    lay->addWidget(a);
    lay->addWidget(b);
    ui::setTag(a, "x");
    ui::installKeyFilter(a);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    a->setFocus();
    QTest::keyClicks(a, "ab");
    QTest::keyClick(a, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(a->text(), "ab");
    EXPECT_TRUE(b->hasFocus());
}

TEST(KeyFilter, PastedNumberIsReadWholeOrRefusedWhole)
{
    SepGuard sep(".");
    ui::ScopedRecordingMsgService msgs;
    QLineEdit box;
    ui::setTag(&box, "###0.##");
    ui::setMaxLength(&box, 7);
    ui::installKeyFilter(&box);
    QApplication::clipboard()->setText("1,234.5\r\n");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "1234.5");
    EXPECT_TRUE(msgs.boxes.empty());

    // A letter, or more decimals than the box takes: nothing of it is kept.
    box.clear();
    for (const char *text : {"12a3.4", "123.456"}) {
        msgs.clear();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), "") << text;
        EXPECT_EQ(msgs.boxes.size(), 1u) << text;
    }

    QLineEdit upper;
    ui::setTag(&upper, "X");
    ui::installKeyFilter(&upper);
    QApplication::clipboard()->setText("l'aria");
    QTest::keyClick(&upper, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(upper.text(), "L" + kAcute + "ARIA");
}

// A box of kW with three decimals, the filter installed as the windows do.
struct NumericBox {
    QLineEdit box;
    explicit NumericBox(const QString &mask, int maxLen)
    {
        ui::setTag(&box, mask);
        ui::setMaxLength(&box, maxLen);
        ui::installKeyFilter(&box);
    }
};

TEST(KeyFilter, ATypedBoxHoldingBothMarksReadsAsAPastedText)
{
    int beeps = 0;
    ui::setBeep([&beeps] { ++beeps; });
    const struct {
        const char *sep, *typed, *shown;
        int beeps;
    } cases[] = {
        {".", "1.234,5", "1234.5", 0},
        {",", "1.234,5", "1234,5", 0},
        {".", "1,234.5", "1234.5", 0},
        {",", "1,234.5", "1234,5", 0},
        {".", "1,234", "1.234", 0},   // one mark typed: the decimal mark
        {",", "12.5,", "12,5", 1},    // "12.5," groups one digit: the mark is refused
        {".", "12.5.", "12.5", 0},    // the same mark again: nothing
    };
    for (const auto &c : cases) {
        SepGuard sep(c.sep);
        NumericBox b(QStringLiteral("#####0") + c.sep + "###", 10);
        beeps = 0;
        QTest::keyClicks(&b.box, c.typed);
        EXPECT_EQ(b.box.text().toStdString(), c.shown) << c.typed << " under " << c.sep;
        EXPECT_EQ(beeps, c.beeps) << c.typed << " under " << c.sep;
    }
    ui::setBeep({});
}

TEST(KeyFilter, TheMarkTypedBeforeIsForgottenWhenTheProgramWritesTheBox)
{
    SepGuard sep(",");
    NumericBox b(QStringLiteral("#####0,###"), 10);
    QTest::keyClicks(&b.box, "1.5");
    EXPECT_EQ(b.box.text(), "1,5");
    // The program's own text: its mark is the symbol itself.
    b.box.setText("1,234");
    b.box.setCursorPosition(5);
    ui::setBeep([] {});
    QTest::keyClick(&b.box, ',');
    ui::setBeep({});
    EXPECT_EQ(b.box.text(), "1,234");
    QTest::keyClick(&b.box, '.');
    EXPECT_EQ(b.box.text(), "1234,");
}

TEST(KeyFilter, AMarkTypedIntoAWholeNumberBoxRefusesTheWholeText)
{
    SepGuard sep(".");
    ui::ScopedRecordingMsgService msgs;
    NumericBox b(QStringLiteral("###0"), 4);
    QTest::keyClicks(&b.box, "520,");
    EXPECT_EQ(b.box.text(), "");
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_NE(msgs.last().text.find("4, 0 (\".\")"), std::string::npos) << msgs.last().text;
    QTest::keyClicks(&b.box, "520");
    EXPECT_EQ(b.box.text(), "520");
}

TEST(KeyFilter, APastedNumberThatReadsTwoWaysIsRefusedNamingTheSymbol)
{
    ui::ScopedRecordingMsgService msgs;
    for (const char *s : {".", ","}) {
        SepGuard sep(s);
        NumericBox b(QStringLiteral("#####0") + s + "###", 10);
        msgs.clear();
        QApplication::clipboard()->setText(*s == '.' ? "1,234" : "1.234");
        QTest::keyClick(&b.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.box.text(), "") << s;
        ASSERT_EQ(msgs.boxes.size(), 1u) << s;
        const std::string end = std::string("Simbolo decimale: \"") + s + "\"";
        EXPECT_NE(msgs.last().text.find("ambiguo"), std::string::npos) << msgs.last().text;
        EXPECT_EQ(msgs.last().text.substr(msgs.last().text.size() - end.size()), end);
    }
}

TEST(KeyFilter, ComposedTextIsFilteredToo)
{
    SepGuard sep(".");
    QLineEdit box;
    ui::setTag(&box, "##0");
    ui::setMaxLength(&box, 3);
    ui::installKeyFilter(&box);
    QInputMethodEvent ime;
    ime.setCommitString(QString::fromUtf8("1è2"));
    QApplication::sendEvent(&box, &ime);
    EXPECT_EQ(box.text(), "12");
}

TEST(KeyFilter, ControlKeysAreDiscardedInNumericFieldsOnly)
{
    ui::KeyBoxState s;
    s.mask = "##0";
    s.maxLength = 3;
    EXPECT_EQ(ui::filterKey(3, s, "."), 0);      // Ctrl+C
    s.mask = "x";
    EXPECT_EQ(ui::filterKey(3, s, "."), 3);
    EXPECT_EQ(ui::filterKey(ui::kKeyEnter, s, "."), 0);
}

} // namespace
