// What the brine-cooler window says and keeps when it refuses, as a user
// meets it: a refused calculation leaves no row to print while a print
// carries the inputs its rows were computed with; a refusal names the box at
// fault and throws no value away; a fluid at its freezing point or outside
// the engine's range is refused before any rating; a selection without rows
// says why; rows above the maximum pressure drop typed carry their mark.
#include "BrineFixture.h"

#include "app/selection/water/WaterGrid.h"
#include "platform/ui/NumberText.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"
#include "support/WaterUserFixture.h"

using namespace testsupport;
using brinetest::choose;

namespace {

class BrineRefusals : public WaterUserFixture<FrmSelBrine> {
protected:
    std::map<std::string, std::string> sheet(const std::vector<const char *> &keys) const
    {
        return WaterUserFixture::sheet("PrtBrine", keys);
    }
};

} // namespace

TEST_F(BrineRefusals, RefusedCalculationLeavesNoRowAndPrintsCarryTheirOwnInputs)
{
    ASSERT_TRUE(choose(w->Cmb[3], "Brine cooler cubici"));
    duty("20", "7", "12", "20");
    calc();
    ASSERT_GT(w->arr.rowCount(), 0) << lastError();

    // Other inputs typed but not calculated: the sheet names those of its rows.
    duty("30", "6", "11", "25");
    const auto p = sheet({"H002", "H012", "H022", "H142"});
    EXPECT_EQ(p.at("H002").substr(0, szFmtUm(20, UM_TEMP).size()), szFmtUm(20, UM_TEMP));
    EXPECT_EQ(p.at("H012"), szFmtUm(7, UM_TEMP));
    EXPECT_EQ(p.at("H022"), szFmtUm(12, UM_TEMP));
    EXPECT_EQ(p.at("H142"), szFmtUm(20, UM_POWER_KW));

    // A calculation refused by a check: no row is left to sort, print, put
    // into the cart or write to a file.
    keyIn(5, "0");
    calc();
    EXPECT_EQ(lastError(), "0 < Max perdita di carico <= " + szFmtUm(150, UM_PRESS_KPA));
    EXPECT_EQ(w->arr.rowCount(), 0);
    EXPECT_EQ(w->shown.sel.flCapReq, 0);
    w->TG_HeadClick(3);
    EXPECT_EQ(w->arr.rowCount(), 0);
    w->Cmd[1]->click(); // nothing to preview: no window opens
    EXPECT_FALSE(bWindowOpen("PrtBrine"));
}

TEST_F(BrineRefusals, RefusalNamesTheBoxAtFaultAndKeepsTheOtherValues)
{
    ASSERT_TRUE(choose(w->Cmb[3], "Brine cooler cubici"));
    expectBoxRefusals("20", {
        {"7", "12", "", 3, "Temperatura aria: Campo obbligatorio"},
        {"", "12", "20", 1, "Temperatura ingresso fluido: Campo obbligatorio"},
        {"7", "", "20", 2, "Temperatura uscita fluido: Campo obbligatorio"},
        // A mistyped outlet: the outlet is blamed, the inlet stays.
        {"7", "20", "20", 2, "Temperatura uscita fluido < Temperatura aria"},
        {"20", "25", "20", 1, "Temperatura ingresso fluido < Temperatura aria"},
    });
}

TEST_F(BrineRefusals, TemperatureThatIsNoNumberOrAtAbsoluteZeroIsRefusedInItsBox)
{
    ASSERT_TRUE(choose(w->Cmb[3], "Brine cooler cubici"));
    // A fluid of the user's own has no freezing point to stop it.
    {
        ModalHelper def("FrmDefRef", [](QWidget *d) {
            const char *values[] = {"Olio", "900", "2000", "0.15", "10"};
            for (int i = 0; i < 5; ++i)
                testsupport::keyIn(childAs<QLineEdit>(d, QStringLiteral("Txt(%1)").arg(i).toUtf8().constData()),
                                   values[i]);
            clickButton(d, "Cmd(101)");
        });
        ASSERT_TRUE(choose(w->Cmb[1], "Fluido dell´utente"));
        ASSERT_TRUE(def.appeared());
    }
    const std::string nan = ": Il testo non e\u00b4 un numero. Simbolo decimale: \".\"";
    const int64_t before = lH2ORatings();
    const struct {
        const char *tIn, *tOut, *tAir;
        int box;
        std::string msg;
    } cases[] = {
        {"-", "12", "20", 1, "Temperatura ingresso fluido" + nan},
        {"7", "5-", "20", 2, "Temperatura uscita fluido" + nan},
        {"7", "12", "--5", 3, "Temperatura aria" + nan},
        {"-280", "-10", "20", 1, "Temperatura ingresso fluido > -273.2 \u00b0C"},
        {"-5", "0", "-274", 3, "Temperatura aria > -273.2 \u00b0C"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.msg);
        duty("30", c.tIn, c.tOut, c.tAir);
        calc();
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_EQ(lastError(), c.msg);
        EXPECT_EQ(w->focusWidget(), w->Txt[c.box]);
        // Every box keeps what was typed (a number maybe written back in
        // its format).
        for (const auto &[box, typed] : {std::pair{1, c.tIn}, std::pair{2, c.tOut}, std::pair{3, c.tAir}}) {
            const QString t = w->Txt[box]->text();
            if (const auto v = ui::readNumber(QString::fromLatin1(typed), "."))
                EXPECT_EQ(t.toDouble(), *v) << box;
            else
                EXPECT_EQ(t.toStdString(), typed) << box;
        }
        EXPECT_EQ(w->arr.rowCount(), 0);
    }
    EXPECT_EQ(lH2ORatings(), before);
}

TEST_F(BrineRefusals, FluidAtItsFreezingPointOrOutsideTheEnginesRangeIsRefused)
{
    glycol(*w);
    ASSERT_TRUE(choose(w->Cmb[3], "Brine cooler industriali"));
    const auto [tMin, tMax] = fluidRange("13");
    const std::string mix = "Glicole etilenico 30%";
    const std::string freezing = mix + " - Punto di congelamento: " + szFmtUm(-14, UM_TEMP) + " " +
                                 vb::Trim(stUm[UM_TEMP].szUm) + "\r\n";
    const int64_t before = lH2ORatings();
    struct Case {
        const char *tIn, *tOut;
        std::string msg;
    } cases[] = {
        {"-15", "-10", freezing + "-14 < Temperatura ingresso fluido"},
        {"-14", "-10", freezing + "-14 < Temperatura ingresso fluido"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tIn);
        duty("30", c.tIn, c.tOut, "0");
        calc();
        EXPECT_EQ(lastError(), c.msg);
        EXPECT_EQ(w->focusWidget(), w->Txt[1]);
        EXPECT_EQ(w->arr.rowCount(), 0);
    }
    // Between the freezing point and the engine's lower end: the engine's
    // range, as long as the engine does not rate the mixture down to its
    // freezing point.
    if (tMin > -14 + 0.2) {
        const double t = (tMin - 14) / 2.0;
        duty("30", vb::CStr(t), vb::CStr(t + 4), "0");
        calc();
        EXPECT_EQ(lastError(), "Le temperature del fluido sono fuori dal campo di validit\xC3\xA0 del fluido\r\n" + mix +
                                   ": " + szLmtMsg(tMin, tMax, "Temperatura ingresso fluido", UM_TEMP, false));
        EXPECT_EQ(w->focusWidget(), w->Txt[1]);
    }
    EXPECT_EQ(lH2ORatings(), before);

    // Water at 0 °C is at its freezing point.
    ASSERT_TRUE(choose(w->Cmb[1], "Acqua"));
    duty("30", "0", "5", "10");
    calc();
    EXPECT_EQ(lastError(), "Acqua - Punto di congelamento: " + szFmtUm(0, UM_TEMP) + " " +
                               vb::Trim(stUm[UM_TEMP].szUm) + "\r\n0 < Temperatura ingresso fluido");
    EXPECT_EQ(lH2ORatings(), before);
}

TEST_F(BrineRefusals, SelectionWithoutRowsSaysWhy)
{
    ASSERT_TRUE(choose(w->Cmb[3], "Brine cooler cubici"));
    // The ratings succeed and no model meets the duty.
    duty("5000", "7", "12", "20");
    calc();
    EXPECT_EQ(lastError(), "Nessun prodotto rispondente");
    EXPECT_EQ(w->arr.rowCount(), 0);
    // No family: the selection's type is not allowed.
    ASSERT_TRUE(choose(w->Cmb[3], "Tutti"));
    duty("20", "7", "12", "20");
    calc();
    EXPECT_EQ(lastError(), "Tipo di selezione non permesso\r\n\r\nSelection not allowed");
}

TEST_F(BrineRefusals, RowsAboveTheMaximumPressureDropTypedAreMarked)
{
    ASSERT_TRUE(choose(w->Cmb[3], "Brine cooler industriali"));
    duty("30", "7", "12", "20");
    calc();
    ASSERT_GT(w->arr.rowCount(), 0) << lastError();
    // A maximum below the rows' pressure drops, within the scan's band.
    double top = 0;
    for (int r = 0; r < w->arr.rowCount(); ++r)
        top = std::max(top, std::stod(w->arr.Value(r, 5)));
    const double maxDP = std::ceil(top / 1.05);
    keyIn(5, vb::CStr(maxDP));
    calc();
    ASSERT_GT(w->arr.rowCount(), 0) << lastError();
    int above = 0;
    for (int r = 0; r < w->arr.rowCount(); ++r) {
        const double dp = std::stod(w->arr.Value(r, 5));
        const std::string units = w->arr.Value(r, 0);
        SCOPED_TRACE(units + " " + w->arr.Value(r, 1));
        EXPECT_LE(dp, 1.1 * maxDP + 0.05); // the band stays
        if (dp > maxDP) {
            ++above;
            EXPECT_EQ(units.substr(0, 2), "* ");
            // The note names the limit passed.
            const std::string note = w->arr.Value(r, kBrineColNote);
            EXPECT_TRUE(note == "Perdita di carico oltre il massimo" || note.rfind("DP > max; ", 0) == 0) << note;
        }
    }
    ASSERT_GT(above, 0);
    // The sheet of such a row carries the note.
    for (int r = 0; r < w->arr.rowCount(); ++r)
        if (std::stod(w->arr.Value(r, 5)) > maxDP) {
            w->TG->setRow(r);
            break;
        }
    const auto p = sheet({"F155"});
    EXPECT_NE(p.at("F155").find("Perdita di carico oltre il massimo"), std::string::npos) << p.at("F155");
}
