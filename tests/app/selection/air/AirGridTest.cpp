// The result grid shared by the unit-cooler and condenser windows: its copy
// into TbSort and the sorting by a column, the number read from a grid
// text, and the capacity cell in both unit systems.
#include "app/catalog/CatalogSupport.h"
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/selection/air/AirGrid.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Grid.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Regional.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets a fresh program folder, a loaded configuration and an open VARNEL connection.
// TearDown closes the connection and restores SI units with a "." separator, so no test inherits
// another test's unit state.
class AirGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::make_unique<testsupport::ProgramFolder>();
        sys::setProgramFolder(folder->path().toStdString());
        sys::setProgramBaseName("Varnel32");
        ASSERT_TRUE(CConfig::instance().LoadCFG("Varnel32"));
        ASSERT_TRUE(CDatabase::instance().OpenConnection("VARNEL", true));
    }
    void TearDown() override
    {
        CDatabase::instance().CloseConnection("VARNEL");
        sys::setProgramFolder("");
        sys::setProgramBaseName("");
        stUsrCfg.iImperial = 0;
        gszDecSep = ".";
        vInitUm();
    }

    // An array of rows of (units text, model, number text).
    static ui::XArray array(const std::vector<std::vector<std::string>> &rows)
    {
        // XArray is given its last row and last column indices. Three columns therefore means 2,
        // and an empty list gives -1 rows.
        ui::XArray a(static_cast<int>(rows.size()) - 1, 2);
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 3; ++c)
                a.setValue(static_cast<int>(r), c, rows[r][static_cast<size_t>(c)]);
        return a;
    }
    static std::vector<std::string> column(const ui::XArray &a, int c)
    {
        std::vector<std::string> v;
        for (int r = 0; r < a.rowCount(); ++r)
            v.push_back(a.Value(r, c));
        return v;
    }

    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
};

} // namespace

// The number is read after any leading blanks, using the current decimal symbol, and reading stops
// at the first character that does not fit. A text starting with "*" gives 0. Under "," the text
// "12.5" gives 12 and "1,2,3" gives 1.2, and "  7." gives 7.
TEST_F(AirGrid, NumberAtTheStartOfAText)
{
    const struct {
        const char *sep, *text;
        double value;
    } cases[] = {
        {".", "  2 x", 2},     {".", "* 2 x", 0},  {".", "12.345", 12.345}, {".", "-3.5", -3.5},
        {".", "45 (10m)", 45}, {".", "", 0},       {".", "abc", 0},         {",", "9,75", 9.75},
        {",", "-0,5", -0.5},   {",", "12.5", 12}, {",", "1,2,3", 1.2},     {".", "  7.", 7},
    };
    for (const auto &c : cases) {
        // The grouping symbol is set to the other symbol, so the two never coincide.
        vb::ScopedRegional reg(c.sep, std::string(c.sep) == "," ? "." : ",");
        EXPECT_DOUBLE_EQ(air::flGridNum(c.text), c.value) << c.sep << " '" << c.text << "'";
    }
}

TEST_F(AirGrid, SortsNumbersAsNumbersUnderACommaSeparator)
{
    vb::ScopedRegional reg(",", ".");
    const ui::XArray rows = array({{"  2 x", "B-200", "9,75"},
                                   {"  10 x", "A-100", "10,25"},
                                   {"* 3 x", "C-300", "9,5"},
                                   {"  2 x", "D-400", "-1,5"}});
    // The rows are copied into TbSort with three columns, and each sort reads them back from
    // there.
    ASSERT_TRUE(air::bFillTbSort(rows, 3));
    ui::XArray a;
    // By the number: the whole part alone would keep 9,75 before 9,5.
    ASSERT_EQ(air::eSortTbSort(a, 2, 3, {0, 1}), air::SortResult::Sorted);
    // Sorted by the whole parsed value, the order is -1.5, 9.5, 9.75, 10.25.
    EXPECT_EQ(column(a, 2), (std::vector<std::string>{"-1,5", "9,5", "9,75", "10,25"}));
    EXPECT_EQ(column(a, 1), (std::vector<std::string>{"D-400", "C-300", "B-200", "A-100"}));
    // By text: the units text sorts "10" before "2", ties keep their order.
    ASSERT_EQ(air::eSortTbSort(a, 0, 3, {0, 1}), air::SortResult::Sorted);
    // The units texts are stored trimmed. "* 3 x" sorts before "10 x" because "*" precedes the
    // digits, and the two "2 x" rows keep B before D.
    EXPECT_EQ(column(a, 1), (std::vector<std::string>{"C-300", "A-100", "B-200", "D-400"}));
    // A second sort starts from the same rows.
    ASSERT_EQ(air::eSortTbSort(a, 1, 3, {0, 1}), air::SortResult::Sorted);
    // This sort by model works on the rows as they were copied, not on the previous result.
    EXPECT_EQ(column(a, 1), (std::vector<std::string>{"A-100", "B-200", "C-300", "D-400"}));
    EXPECT_EQ(a.colCount(), 3);
}

TEST_F(AirGrid, CopyKeepsTextsAsTheyAreAndAnEmptyCopyEmptiesTheTable)
{
    const ui::XArray rows = array({{"  1 x", "O'Brien 1", " 3 "}});
    ASSERT_TRUE(air::bFillTbSort(rows, 3));
    ui::XArray a;
    ASSERT_EQ(air::eSortTbSort(a, 2, 3, {0, 1}), air::SortResult::Sorted);
    EXPECT_EQ(a.Value(0, 1), "O'Brien 1");
    // The apostrophe in the model survives the copy, and " 3 " comes back trimmed to "3".
    EXPECT_EQ(a.Value(0, 2), "3");
    // Copying an empty array empties TbSort. The next sort then reports Empty and leaves the
    // target with no rows.
    ASSERT_TRUE(air::bFillTbSort(ui::XArray(-1, 2), 3));
    EXPECT_EQ(air::eSortTbSort(a, 2, 3, {0, 1}), air::SortResult::Empty);
    EXPECT_EQ(a.rowCount(), 0);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(AirGrid, GridRowsBeyondSixteenBits)
{
    // 40000 rows is more than a 16-bit row index (at most 32767) can hold. Row 39999 must
    // therefore come back whole, and clearing must empty both the grid and the array.
    ui::XArray a(40000 - 1, 0);
    for (int r = 0; r < 40000; ++r)
        a.setValue(r, 0, std::to_string(40000 - r));
    ui::Grid g;
    air::vShowGrid(&g, a, true);
    EXPECT_EQ(g.model()->rowCount(), 40000);
    g.setRow(39999);
    EXPECT_EQ(air::iGridRow(&g), 39999);
    air::vClearGrid(&g, a);
    EXPECT_EQ(g.model()->rowCount(), 0);
    EXPECT_EQ(air::iGridRow(&g), 0);
    EXPECT_FALSE(air::bXArrNotEmpty(a));
}

TEST_F(AirGrid, CapacityCellInBothUnitSystems)
{
    gszDecSep = ".";
    stUsrCfg.iImperial = 0;
    vInitUm();
    // In SI, 15702 W is shown as kilowatts with three decimals, "15.702".
    EXPECT_EQ(air::szFmtCapW(5234 * 3), szFmtUm(15.702, UM_POWER_KW));
    EXPECT_EQ(air::szFmtCapW(5234 * 3), "15.702");
    stUsrCfg.iImperial = 1;
    vInitUm();
    // In imperial mode, the watts go to szFmtUm as UM_POWER_W, which turns 15702 into "53577".
    EXPECT_EQ(air::szFmtCapW(15702), szFmtUm(15702, UM_POWER_W));
    EXPECT_EQ(air::szFmtCapW(15702), "53577");
}
