// The calculation road of the window after a selection: a verification the
// fluid's range refuses leaves no row of the selection in the grid.
#include "BrineFixture.h"

namespace {

class BrineScan : public BrineFixture {};

TEST_F(BrineScan, RefusedVerificationEmptiesTheGridAndNamesTheCode)
{
    FrmSelBrine w;
    w.load();
    ASSERT_TRUE(brinetest::choose(w.Cmb[3], "Brine cooler cubici"));
    duty(w, "20", "7", "12", "20");
    w.Cmd[101]->click();
    ASSERT_GT(w.arr.rowCount(), 0);

    // Glycol below its freezing point: refused before the engine is asked,
    // naming the fluid; no row of the selection stays.
    w.Opt[1]->click();
    glycol(w);
    duty(w, "", "-16", "-12", "0");
    msgs.clear();
    w.Cmd[101]->click();
    EXPECT_EQ(w.arr.rowCount(), 0);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Glicole etilenico 30%"), std::string::npos) << errors()[0];
}

} // namespace
