// What the dry-cooler window says and keeps when it refuses, as a user
// meets it: a refused calculation leaves no row to print while a print
// carries the inputs its rows were computed with; a refusal names the box at
// fault and throws no value away; a fluid at its freezing point or outside
// the engine's range is refused before any rating; a selection or a
// verification without rows says why; rows above the maximum pressure drop
// typed carry their mark.
#include "DryFixture.h"

#include "app/selection/water/WaterGrid.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"
#include "support/WaterUserFixture.h"

using namespace testsupport;
using drytest::choose;

namespace {

// The engine's text of a code as the program's engine says it (Italian).
const std::string kFluidRange = "Le temperature del fluido sono fuori dal campo di validit\xC3\xA0 del fluido";

class DryRefusals : public WaterUserFixture<FrmSelDryCo> {
protected:
    void SetUp() override
    {
        WaterUserFixture::SetUp();
        glycol(*w);
        w->Opt[2]->click(); // no sound requirement
    }
    std::map<std::string, std::string> sheet(const std::vector<const char *> &keys) const
    {
        return WaterUserFixture::sheet("PrtDryCo", keys);
    }
};

} // namespace

TEST_F(DryRefusals, RefusedCalculationLeavesNoRowAndPrintsCarryTheirOwnInputs)
{
    ASSERT_TRUE(choose(w->Cmb[3], "Serie DV"));
    duty("100", "40", "35", "25");
    calc();
    ASSERT_GT(w->arr.rowCount(), 0) << lastError();

    // Other inputs typed but not calculated: the sheet names those of its rows.
    duty("150", "45", "38", "28");
    const auto p = sheet({"H002", "H012", "H022", "H162"});
    EXPECT_EQ(p.at("H002"), szFmtUm(25, UM_TEMP));
    EXPECT_EQ(p.at("H012"), szFmtUm(40, UM_TEMP));
    EXPECT_EQ(p.at("H022"), szFmtUm(35, UM_TEMP));
    EXPECT_EQ(p.at("H162"), szFmtUm(100, UM_POWER_KW));

    // A calculation refused by a check: no row is left to sort or print.
    keyIn(8, "30");
    calc();
    EXPECT_EQ(lastError(), "-10 <= Riserva di resa in % <= 20");
    EXPECT_EQ(w->arr.rowCount(), 0);
    EXPECT_EQ(w->shown.sel.flCapReq, 0);
    w->TG_HeadClick(2);
    EXPECT_EQ(w->arr.rowCount(), 0);
    w->Cmd[1]->click(); // nothing to preview: no window opens
    EXPECT_FALSE(bWindowOpen("PrtDryCo"));
}

TEST_F(DryRefusals, RefusalNamesTheBoxAtFaultAndKeepsTheOtherValues)
{
    ASSERT_TRUE(choose(w->Cmb[3], "Serie DV"));
    expectBoxRefusals("100", {
        {"40", "35", "", 3, "Temperatura aria: Campo obbligatorio"},
        {"", "35", "25", 1, "Temperatura ingresso fluido: Campo obbligatorio"},
        {"40", "", "25", 2, "Temperatura uscita fluido: Campo obbligatorio"},
        // A mistyped outlet: the outlet is blamed, the inlet stays.
        {"40", "45", "25", 2, "Temperatura ingresso fluido < Temperatura uscita fluido"},
        {"40", "35", "41", 1, "Temperatura aria > Temperatura ingresso fluido"},
        {"40", "25", "25", 3, "Temperatura aria >= Temperatura uscita fluido"},
    });
}

TEST_F(DryRefusals, FluidAtItsFreezingPointOrOutsideTheEnginesRangeIsRefused)
{
    ASSERT_TRUE(choose(w->Cmb[3], "Serie DV"));
    const auto [tMin, tMax] = fluidRange("13");
    const std::string mix = "Glicole etilenico 30%";
    const std::string freezing =
        mix + " - Punto di congelamento: " + szFmtUm(-14, UM_TEMP) + " " + vb::Trim(stUm[UM_TEMP].szUm) + "\r\n";
    auto range = [&, tMin = tMin, tMax = tMax](const char *szCaption) {
        return kFluidRange + "\r\n" + mix + ": " + szLmtMsg(tMin, tMax, szCaption, UM_TEMP, false);
    };
    struct Case {
        std::string tIn, tOut, tAir;
        int box;
        std::string msg;
    };
    std::vector<Case> cases = {
        // The outlet, colder than the inlet, freezes first.
        {"-5", "-14", "-20", 2, freezing + "-14 < Temperatura uscita fluido"},
        {"-10", "-16", "-20", 2, freezing + "-14 < Temperatura uscita fluido"},
        // Above the engine's upper end.
        {vb::CStr(tMax + 5.0), vb::CStr(tMax - 5.0), "30", 1, range("Temperatura ingresso fluido")},
    };
    // Between the freezing point and the engine's lower end, as long as the
    // engine does not rate the mixture down to its freezing point.
    if (tMin > -14 + 0.2) {
        const double t = (tMin - 14) / 2.0;
        cases.push_back({vb::CStr(tMin + 3.0), vb::CStr(t), vb::CStr(t - 10), 2, range("Temperatura uscita fluido")});
    }
    const int64_t before = lH2ORatings();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tIn + " " + c.tOut);
        duty("100", c.tIn, c.tOut, c.tAir);
        calc();
        EXPECT_EQ(lastError(), c.msg);
        EXPECT_EQ(w->focusWidget(), w->Txt[c.box]);
        EXPECT_EQ(w->arr.rowCount(), 0);
    }
    EXPECT_EQ(lH2ORatings(), before);
}

TEST_F(DryRefusals, SelectionOrVerificationWithoutRowsSaysWhy)
{
    const auto [tMin, tMax] = fluidRange("13");
    const std::string range = kFluidRange + "\r\nGlicole etilenico 30%: " +
                              szLmtMsg(tMin, tMax, "Temperatura fluido", UM_TEMP, false);
    ASSERT_TRUE(choose(w->Cmb[3], "Serie DV"));
    // The ratings succeed and no model meets the duty.
    duty("50000", "40", "35", "25");
    calc();
    EXPECT_EQ(lastError(), "Nessun prodotto rispondente");

    // A small flow cooled by much colder air leaves below the fluid's range:
    // the engine refuses every candidate, and says why.
    ASSERT_TRUE(choose(w->Cmb[0], "Portata fluido"));
    duty("20", vb::CStr(tMin + 2.0), "100", "-40");
    calc();
    EXPECT_EQ(w->arr.rowCount(), 0);
    EXPECT_EQ(lastError(), range);
    // The same for one model.
    w->Opt[1]->click();
    ASSERT_GT(w->Cmb[3]->count(), 0);
    duty("", vb::CStr(tMin + 2.0), "100", "-40");
    calc();
    EXPECT_EQ(w->arr.rowCount(), 0);
    EXPECT_EQ(lastError(), kFluidRange + " (1028)\r\nGlicole etilenico 30%: " +
                               szLmtMsg(tMin, tMax, "Temperatura fluido", UM_TEMP, false));
}

TEST_F(DryRefusals, RowsAboveTheMaximumPressureDropTypedAreMarked)
{
    ASSERT_TRUE(choose(w->Cmb[3], "Serie DV"));
    duty("100", "40", "35", "25");
    calc();
    ASSERT_GT(w->arr.rowCount(), 0) << lastError();
    // A maximum below the rows' pressure drops, within the scan's band.
    double top = 0;
    for (int r = 0; r < w->arr.rowCount(); ++r)
        top = std::max(top, std::stod(w->arr.Value(r, 4)));
    const double maxDP = std::ceil(top / 1.1);
    keyIn(5, vb::CStr(maxDP));
    calc();
    ASSERT_GT(w->arr.rowCount(), 0) << lastError();
    int above = 0, marked = -1;
    for (int r = 0; r < w->arr.rowCount(); ++r) {
        const double dp = std::stod(w->arr.Value(r, 4));
        const std::string units = w->arr.Value(r, 0);
        SCOPED_TRACE(units + " " + w->arr.Value(r, 1));
        EXPECT_LE(dp, 1.2 * maxDP + 0.05); // the band stays
        if (dp > maxDP) {
            ++above;
            marked = r;
            EXPECT_EQ(units.substr(0, 2), "* ");
            // The note names the limit passed.
            const std::string note = w->arr.Value(r, kDryColNote);
            EXPECT_TRUE(note == "Perdita di carico oltre il massimo" || note.rfind("DP > max; ", 0) == 0) << note;
        }
    }
    ASSERT_GT(above, 0);
    // The sheet of such a row carries the note.
    w->TG->setRow(marked);
    const auto p = sheet({"F155"});
    EXPECT_NE(p.at("F155").find("Perdita di carico oltre il massimo"), std::string::npos) << p.at("F155");
}
