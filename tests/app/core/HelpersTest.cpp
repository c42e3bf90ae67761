/*
 * Checks the free helpers: reading field values as text, numbers and dates under a given regional
 * setting, preparing texts and numbers for SQL, message boxes with a replaceable translator,
 * required-field checks, logarithms and product kind names, system queries, and filling a combo
 * box from a query. Regional separators are set through ScopedRegional objects held by each test,
 * and message boxes are recorded rather than shown. The combo test uses the configuration and
 * database singletons, so it loads the folder's configuration first and clears the program folder
 * at the end.
 */
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"
#include "platform/vb/RuntimeError.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <cmath>

namespace {

TEST(Helpers, FieldReadersUnderAnItalianLocale)
{
    // Comma is the decimal separator and point the thousands separator.
    vb::ScopedRegional it(",", ".");
    struct Case {
        vb::Variant v;
        std::string str;
        double dbl;
        int16_t i;
    };
    // Empty, Null and "" read as empty text and zero, and text that is not wholly a number, such
    // as "12abc", reads as 0; the integer readers round halves to the even neighbour: 2.5 gives 2,
    // 3.5 gives 4, 0.5 gives 0 and 1234.5 gives 1234; true reads as -1.
    const Case cases[] = {
        {vb::Variant(), "", 0, 0},
        {vb::Null{}, "", 0, 0},
        {"", "", 0, 0},
        {"  abc  ", "abc", 0, 0},
        {"12abc", "12abc", 0, 0},
        {2.5, "2,5", 2.5, 2},
        {3.5, "3,5", 3.5, 4},
        {"0,5", "0,5", 0.5, 0},
        {" 1.234,5 ", "1.234,5", 1234.5, 1234},
        {int64_t{-7}, "-7", -7, -7},
        {true, "True", -1, -1},
        {false, "False", 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(szVar2Str(c.v), c.str) << c.str;
        EXPECT_DOUBLE_EQ(flVar2Dbl(c.v), c.dbl) << c.str;
        EXPECT_EQ(iVar2Int(c.v), c.i) << c.str;
        EXPECT_EQ(lVar2Lng(c.v), c.i) << c.str;
    }
    // A point is no decimal separator here: "2.5" reads as 25 with thousands grouping.
    EXPECT_DOUBLE_EQ(flVar2Dbl("2.5"), 25.0);
    // lVar2Lng keeps values beyond the 16-bit range, whereas iVar2Int throws on 40000, which is
    // above 32767.
    EXPECT_EQ(lVar2Lng(100000.4), 100000);
    EXPECT_THROW(iVar2Int(40000), vb::RuntimeError);
}

TEST(Helpers, DateReader)
{
    vb::ScopedRegional it(",", ".", "dd/MM/yyyy");
    // An empty or Null value reads as the fixed text "0.00.00" instead of a date.
    EXPECT_EQ(szVar2Date(vb::Null{}), "0.00.00");
    EXPECT_EQ(szVar2Date(vb::Variant()), "0.00.00");
    EXPECT_EQ(szVar2Date(""), "0.00.00");
    // A time of midnight is left out, and any other time is added after the date.
    EXPECT_EQ(szVar2Date("2026-12-31 00:00:00"), "31/12/2026");
    EXPECT_EQ(szVar2Date("2026-12-31 08:05:00"), "31/12/2026 08:05:00");
    EXPECT_EQ(szVar2Date(vb::DateSerial(2027, 1, 2)), "02/01/2027");
}

TEST(Helpers, SqlTexts)
{
    EXPECT_EQ(szSqlTxt("dell'aria"), "dell\xC2\xB4"
                                     "aria");
    EXPECT_EQ(szSqlTxt("'''"), "\xC2\xB4\xC2\xB4\xC2\xB4");
    // An embedded NUL is replaced by a space.
    EXPECT_EQ(szSqlTxt(std::string("a\0b", 3)), "a b");
    {
        vb::ScopedRegional it(",", ".");
        // szDbl2Sql always writes a point, whatever the regional decimal separator.
        EXPECT_EQ(szDbl2Sql(1234.5), "1234.5");
        EXPECT_EQ(szDbl2Sql(-0.25), "-0.25");
    }
    EXPECT_EQ(szDbl2Sql(1234.5), "1234.5");
    // NaN has no SQL form and throws.
    EXPECT_THROW(szDbl2Sql(std::nan("")), vb::RuntimeError);
    // szCutNull returns the text before the first NUL, trimmed, and an empty string when there is
    // no NUL at all or the NUL comes first.
    EXPECT_EQ(szCutNull("abc"), "");
    EXPECT_EQ(szCutNull(std::string("abc\0xyz", 7)), "abc");
    EXPECT_EQ(szCutNull(std::string(" ab \0", 5)), "ab");
    EXPECT_EQ(szCutNull(std::string("\0abc", 4)), "");
}

TEST(Helpers, MessageBoxesTranslateExceptTheRawOne)
{
    ui::ScopedRecordingMsgService msgs;
    // The translator wraps its text in angle brackets, so a translated message can be told from a
    // raw one.
    vSetTranslator([](const std::string &s) { return "<" + s + ">"; });
    msgs.answers = {ui::kNo};
    // The recorded answer is No, which iMsgQuestion returns as 7.
    EXPECT_EQ(iMsgQuestion("Salvare?"), 7);
    vMsgErr("Errore");
    vMsgErrRaw("13 Type mismatch");
    vMsgInfo("Fatto");
    // An empty text is shown as it is, without being translated.
    vMsgInfo("");
    // With no translator set, texts are shown as given.
    vSetTranslator({});
    vMsgInfo("Fatto");
    ASSERT_EQ(msgs.boxes.size(), 6u);
    const struct {
        std::string text;
        ui::MsgIcon icon;
        ui::MsgButtons buttons;
    } want[] = {
        {"<Salvare?>", ui::MsgIcon::Question, ui::MsgButtons::YesNo},
        {"<Errore>", ui::MsgIcon::Critical, ui::MsgButtons::Ok},
        {"13 Type mismatch", ui::MsgIcon::Critical, ui::MsgButtons::Ok},
        {"<Fatto>", ui::MsgIcon::Information, ui::MsgButtons::Ok},
        {"", ui::MsgIcon::Information, ui::MsgButtons::Ok},
        {"Fatto", ui::MsgIcon::Information, ui::MsgButtons::Ok},
    };
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(msgs.boxes[i].title, "Varnel");
        EXPECT_EQ(msgs.boxes[i].text, want[i].text);
        EXPECT_EQ(msgs.boxes[i].icon, want[i].icon);
        EXPECT_EQ(msgs.boxes[i].buttons, want[i].buttons);
    }
}

TEST(Helpers, MissingField)
{
    vb::ScopedRegional it(",", ".");
    ui::ScopedRecordingMsgService msgs;
    for (const char *bad : {"", "0", "-1", "abc", "12abc"}) {
        msgs.clear();
        // Empty, zero, negative and non-numeric values each count as missing; the box names the
        // caption with its trailing space cut.
        EXPECT_TRUE(bMissingFld(bad, "Conduttivita' ")) << bad;
        ASSERT_EQ(msgs.boxes.size(), 1u);
        EXPECT_EQ(msgs.last().text, "Conduttivita': Campo obbligatorio"); // which field
        EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
    }
    msgs.clear();
    // "0,5" is a positive number under the comma separator, so the field is present and no box
    // appears.
    EXPECT_FALSE(bMissingFld("0,5", "Conduttivita'"));
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST(Helpers, LogarithmsAndProductKinds)
{
    // iLog2 rounds to the nearest integer: 3 gives 2 (log2 is 1.58) and 6 gives 3 (log2 is 2.58).
    const std::pair<int16_t, int16_t> logs[] = {{1, 0}, {2, 1}, {4, 2}, {8, 3}, {16, 4}, {3, 2}, {6, 3}};
    for (const auto &[n, l] : logs)
        EXPECT_EQ(iLog2(n), l) << n;
    EXPECT_THROW(iLog2(0), vb::RuntimeError);
    EXPECT_DOUBLE_EQ(flLog10(1000.0), 3.0);
    EXPECT_THROW(flLog10(-1.0), vb::RuntimeError);

    // Resets the shared globals before and after, so the kind names do not leak into other tests.
    vResetState();
    for (int i = 0; i < 5; ++i)
        gszDesType[static_cast<size_t>(i)] = "kind" + std::to_string(i);
    // The kind value is a power of two, and its name sits at index log2 of the value: 1 maps to 0,
    // 4 to 2 and 16 to 4.
    EXPECT_EQ(szGetDesType(1), "kind0");
    EXPECT_EQ(szGetDesType(4), "kind2"); // the dry cooler sits at entry 2
    EXPECT_EQ(szGetDesType(16), "kind4");
    vResetState();
}

TEST(Helpers, SystemQueries)
{
    {
        vb::ScopedRegional it(",", ".");
        // These international keys are answered from the regional setting in force; an unknown
        // value or key gives "".
        EXPECT_EQ(szRegGetVal("Control Panel\\International", "sDecimal", HKEY_CURRENT_USER), ",");
        EXPECT_EQ(szRegGetVal("Control Panel\\International", "sThousand", HKEY_CURRENT_USER), ".");
        EXPECT_EQ(szRegGetVal("Control Panel\\International", "sNone", HKEY_CURRENT_USER), "");
        EXPECT_EQ(szRegGetVal("Software\\Other", "sDecimal", HKEY_CURRENT_USER), "");
    }
    EXPECT_FALSE(szGetWinVer().empty());

    testsupport::ProgramFolder folder;
    EXPECT_TRUE(bFileExist(folder.file("Varnel32.CFG").toStdString()));
    EXPECT_FALSE(bFileExist(folder.file("None.CFG").toStdString()));
    // bFileExist is true only for an existing file: a folder or an empty path gives false.
    EXPECT_FALSE(bFileExist(folder.path().toStdString())); // a folder is no file
    EXPECT_FALSE(bFileExist(""));
    // A file nobody may read is still there.
    QFile locked(folder.file("locked.txt"));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.close();
    // Removes every permission; the file still counts as existing.
    locked.setPermissions(QFileDevice::Permissions());
    EXPECT_TRUE(bFileExist(locked.fileName().toStdString()));

    QLineEdit txt;
    txt.setText("12,5");
    // vSelTxt selects the whole text from position 0.
    vSelTxt(&txt);
    EXPECT_EQ(txt.selectedText(), QStringLiteral("12,5"));
    EXPECT_EQ(txt.selectionStart(), 0);
}

TEST(Helpers, ComboFilledFromAQuery)
{
    testsupport::ProgramFolder folder;
    // The singletons read the configuration from this folder, so the folder must be set before
    // LoadCFG.
    sys::setProgramFolder(folder.path().toStdString());
    ui::ScopedRecordingMsgService msgs;
    ASSERT_TRUE(CConfig::instance().LoadCFG("Varnel32"));
    CDatabase &db = CDatabase::instance();
    ASSERT_TRUE(db.OpenConnection("RZTLCL", false));
    ASSERT_TRUE(db.Execute("RZTLCL", "CREATE TABLE TbL (i INTEGER, szL TEXT COLLATE NOCASE)"));
    // The rows are inserted out of order, with padding and a NULL, to check ordering, trimming and
    // the handling of nulls.
    ASSERT_TRUE(db.Execute("RZTLCL", "INSERT INTO TbL VALUES (2, ' English '), (1, 'Italiano'), (3, NULL)"));

    QComboBox cmb;
    cmb.addItem("old");
    int changes = 0;
    QObject::connect(&cmb, &QComboBox::currentIndexChanged, [&](int) { ++changes; });
    // The old item is removed; the combo is then filled in query order with trimmed texts, and a
    // NULL becomes an empty item.
    vLoadCmbSql("RZTLCL", &cmb, "SELECT szL FROM TbL ORDER BY i");
    ASSERT_EQ(cmb.count(), 3);
    EXPECT_EQ(cmb.itemText(0), QStringLiteral("Italiano"));
    EXPECT_EQ(cmb.itemText(1), QStringLiteral("English"));
    EXPECT_EQ(cmb.itemText(2), QString());
    EXPECT_EQ(cmb.currentIndex(), 0);
    // Selecting the first item emits the index-change signal at least once.
    EXPECT_GT(changes, 0);

    vLoadCmbSql("RZTLCL", &cmb, "SELECT szL FROM TbNone");
    // A failed query leaves the combo empty, and the only box is the one RSOpen shows.
    EXPECT_EQ(cmb.count(), 0);
    EXPECT_EQ(msgs.boxes.size(), 1u); // RSOpen's own message

    // The singleton connection and the program folder outlive this test, so they are reset here by
    // hand.
    db.CloseConnection("RZTLCL");
    sys::setProgramFolder("");
}

} // namespace
