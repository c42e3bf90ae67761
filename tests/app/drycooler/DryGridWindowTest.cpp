// The dry-cooler grid in its window: header clicks sort the rows, and a
// customer dialog left without "&Ok" puts nothing in the cart.
#include "DryFixture.h"

#include "app/catalog/CatalogSupport.h"
#include "app/selection/water/WaterGrid.h"

namespace {

using DryGrid = DryFixture;

TEST_F(DryGrid, HeaderClicksSortAllButTheUnitsAndTheClassesAsText)
{
    FrmSelDryCo w;
    w.load();
    const std::vector<std::vector<std::string>> rows = {
        {"  1 x", "B", "10", "", "", "", "", "", "", "", "", "", "", "B", "  900"},
        {"  1 x", "A", "9", "", "", "", "", "", "", "", "", "", "", "A++", "  1000"},
        {"  1 x", "C", "100", "", "", "", "", "", "", "", "", "", "", "A+", "  800"}};
    // ReDim takes upper bounds, so 2 gives the three rows the loop fills; only the first 15
    // columns get text, and the rest stay as ReDim left them.
    w.arr.ReDim(2, kDryCols - 1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 15; ++c)
            w.arr.setValue(r, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    vH2OBindGrid(w.TG, w.arr);
    w.vFillTbSort();
    auto column = [&](int c) {
        std::vector<std::string> v;
        for (int r = 0; r < w.arr.rowCount(); ++r)
            v.push_back(vb::Trim(w.arr.Value(r, c)));
        return v;
    };
    // Every row's units cell is "  1 x", so a click on column 0 leaves the filled order B, A, C as
    // it was.
    w.TG_HeadClick(0);
    EXPECT_EQ(column(1), (std::vector<std::string>{"B", "A", "C"}));
    w.TG_HeadClick(2);
    // A text sort would give "10", "100", "9"; the numeric order shows column 2 is compared as
    // numbers.
    EXPECT_EQ(column(2), (std::vector<std::string>{"9", "10", "100"}));
    w.TG_HeadClick(13);
    // The energy classes compare character by character, so "A+" comes before "A++", and both come
    // before "B".
    EXPECT_EQ(column(13), (std::vector<std::string>{"A+", "A++", "B"}));
    w.TG_HeadClick(14);
    // The prices are padded with spaces; as text "  1000" would come before "  900", so this order
    // shows they are trimmed and compared as numbers.
    EXPECT_EQ(column(14), (std::vector<std::string>{"800", "900", "1000"}));
}

TEST_F(DryGrid, CancelInTheCustomerDialogPutsNothingInTheCart)
{
    FrmSelDryCo w;
    w.load();
    // Upper bound 0 gives one row; every cell is "1" except the units cell, which gets the grid's
    // own form.
    w.arr.ReDim(0, kDryCols - 1);
    for (int c = 0; c < kDryCols; ++c)
        w.arr.setValue(0, c, "1");
    w.arr.setValue(0, 0, "  1 x");
    vH2OBindGrid(w.TG, w.arr);
    // The dialog closed by its frame, without "&Ok".
    testsupport::ModalHelper cus("FrmDefCus", [](QWidget *d) { d->close(); });
    // Cmd[2] brings up FrmDefCus, which the helper closes at once; the cart table must still hold
    // no record.
    w.Cmd[2]->click();
    EXPECT_TRUE(cus.appeared());
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM TbCart", rs));
    EXPECT_EQ(rs.RecordCount(), 0);
}

} // namespace
