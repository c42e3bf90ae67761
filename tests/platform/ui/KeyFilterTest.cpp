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
        TypeCase{"design mask with another separator", "###.##", 6, ",", "", -1, "1,2.34567", "123456"},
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
