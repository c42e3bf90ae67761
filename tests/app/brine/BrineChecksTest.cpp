// The checks of the thermal data: what each field reads into the record,
// writes back, refuses and says; the default humidity; the checks of the
// calculation road before any rating.
#include "BrineFixture.h"

#include "platform/ui/NumberText.h"

using brinetest::textOf;
using brinetest::typeIn;

namespace {

class BrineChecks : public BrineFixture {
protected:
    void SetUp() override
    {
        BrineFixture::SetUp();
        w = std::make_unique<FrmSelBrine>();
        w->load();
        w->calc.stSel.flFluMod = 2.0;
    }
    void TearDown() override
    {
        w.reset();
        BrineFixture::TearDown();
    }
    // Checks one field with the text typed; returns the result.
    int16_t check(int i, const char *text)
    {
        msgs.clear();
        typeIn(w.get(), QStringLiteral("Txt(%1)").arg(i), QString::fromUtf8(text));
        return w->iCheckInput(i);
    }
    std::string lastText() const { return msgs.boxes.empty() ? std::string() : msgs.last().text; }

    std::unique_ptr<FrmSelBrine> w;
};

TEST_F(BrineChecks, RefusedFieldsSayTheirLimitAndAreEmptied)
{
    ST_SEL_BRI &s = w->calc.stSel;
    const std::string dp = "0 < Max perdita di carico <= " + szFmtUm(150, UM_PRESS_KPA);
    struct Case {
        int field;
        const char *text;
        int16_t result;
        std::string message;
    } cases[] = {
        {0, "", -1, "0 < Capacita' richiesta"},
        // Not a number: refused as such, never read as 0; the text stays.
        {0, "12abc", -1, "Capacita' richiesta: Il testo non e\u00b4 un numero. Simbolo decimale: \".\""},
        {0, "0.1", 0, ""},
        {5, "150", 0, ""},
        {5, "150.1", -1, dp},
        {5, "0", -1, dp},
        {4, "100", 0, ""},
        {4, "0", -1, "0 < Umidita' relativa <= 100"},
        {4, "100.5", -1, "0 < Umidita' relativa <= 100"},
    };
    w->vShowRHField(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " '" + c.text + "'");
        EXPECT_EQ(check(c.field, c.text), c.result);
        if (c.result == 0) {
            EXPECT_TRUE(msgs.boxes.empty());
            EXPECT_FALSE(textOf(w.get(), QStringLiteral("Txt(%1)").arg(c.field)).empty());
        } else {
            ASSERT_EQ(msgs.boxes.size(), 1u);
            EXPECT_EQ(lastText(), c.message);
            EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
            const bool number = c.text[0] == '\0' || ui::readNumber(QString::fromLatin1(c.text), ".");
            EXPECT_EQ(textOf(w.get(), QStringLiteral("Txt(%1)").arg(c.field)), number ? "" : c.text);
        }
    }
    // A passed value is written back in its display format.
    EXPECT_EQ(check(0, "12.5"), 0);
    EXPECT_EQ(textOf(w.get(), "Txt(0)"), szFmtUm(12.5, UM_POWER_KW));
    EXPECT_EQ(s.flCapReq, 12.5);
    // An index that names no field touches nothing.
    EXPECT_EQ(w->iCheckInput(7), 0);
    EXPECT_EQ(w->iCheckInput(-1), 0);
}

TEST_F(BrineChecks, FluidMustEnterAndLeaveColderThanTheAir)
{
    ST_SEL_BRI &s = w->calc.stSel;
    check(3, "20");
    check(2, "12");
    EXPECT_EQ(check(1, "20"), -1);
    EXPECT_EQ(lastText(), "Temperatura ingresso fluido < Temperatura aria");
    // Either value may be the one to mend: both stay, the focus in the inlet.
    EXPECT_EQ(textOf(w.get(), "Txt(1)"), "20.0");
    EXPECT_EQ(w->focusWidget(), w->Txt[1]);
    EXPECT_EQ(check(1, "19"), 0);

    // Outlet given: it must stay below the air too; the outlet box takes the
    // blame and the inlet keeps its value.
    check(2, "20");
    EXPECT_EQ(check(1, "7"), -1);
    EXPECT_EQ(lastText(), "Temperatura uscita fluido < Temperatura aria");
    EXPECT_EQ(textOf(w.get(), "Txt(1)"), "7.0");
    EXPECT_EQ(w->focusWidget(), w->Txt[2]);
    // With the flow given the outlet is not compared; the flow must be above 0.
    ASSERT_TRUE(brinetest::choose(w->Cmb[0], "Portata fluido"));
    EXPECT_EQ(textOf(w.get(), "Txt(2)"), "");
    s.flFluMod = 1.0;
    EXPECT_EQ(check(1, "7"), 0);
    EXPECT_EQ(check(2, "0"), -1);
    EXPECT_EQ(lastText(), "0 < Portata fluido");
    EXPECT_EQ(check(2, "2500"), 0);
    EXPECT_EQ(s.flFluPor, 2500);
}

TEST_F(BrineChecks, ReserveOutsideItsRangeOnlyWarns)
{
    for (const char *ok : {"0", "20", "12.5"}) {
        EXPECT_EQ(check(6, ok), 0) << ok;
        EXPECT_TRUE(msgs.boxes.empty()) << ok;
    }
    EXPECT_EQ(check(6, "25"), 0);
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Exclamation);
    EXPECT_NE(lastText().find("0 <= Riserva di resa in % <= 20"), std::string::npos);
    EXPECT_NE(lastText().find("prosegue"), std::string::npos);
    EXPECT_EQ(w->calc.stSel.flRiserva, 25);
    EXPECT_EQ(textOf(w.get(), "Txt(6)"), szFmtUm(25, UM_PCT_2));
}

TEST_F(BrineChecks, HiddenFieldsCountAsNoneAndTheHumidityTakesItsDefault)
{
    ST_SEL_BRI &s = w->calc.stSel;
    // Humidity hidden: the default of air 20, fluid 7 to 12.
    s.flTemAri = 20;
    s.flTemIng = 7;
    s.flTemUsc = 12;
    ASSERT_TRUE(w->Txt[4]->isHidden());
    EXPECT_EQ(w->iCheckInput(4), 0);
    EXPECT_EQ(s.flUmiRel, 68);
    EXPECT_TRUE(gbRHDefault);
    EXPECT_EQ(textOf(w.get(), "Txt(4)"), szFmtUm(68, UM_PCT));
    // Shown and typed: read, and no longer the default.
    w->vShowRHField(true);
    EXPECT_EQ(check(4, "55"), 0);
    EXPECT_FALSE(gbRHDefault);
    EXPECT_EQ(s.flUmiRel, 55);

    // "Verifica" hides the largest pressure drop and the reserve.
    w->Opt[1]->click();
    typeIn(w.get(), "Txt(5)", "999");
    typeIn(w.get(), "Txt(6)", "999");
    EXPECT_EQ(w->iCheckInput(5), 0);
    EXPECT_EQ(w->iCheckInput(6), 0);
    EXPECT_EQ(s.flMaxDP, 0);
    EXPECT_EQ(s.flRiserva, 0);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(BrineChecks, RoadRefusesFrozenWaterAndAnOutletBelowTheInletBeforeRating)
{
    ASSERT_TRUE(brinetest::choose(w->Cmb[3], "Brine cooler cubici"));
    struct Case {
        const char *tIn, *tOut, *tAir;
        const char *message;
    } cases[] = {{"-2", "3", "10", "0 <= Temperatura ingresso fluido"},
                 {"8", "6", "20", "Temperatura ingresso fluido < Temperatura uscita fluido"},
                 {"8", "8", "20", "Temperatura ingresso fluido < Temperatura uscita fluido"}};
    const int64_t before = lH2ORatings();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        msgs.clear();
        duty(*w, "10", c.tIn, c.tOut, c.tAir);
        w->Cmd[101]->click();
        ASSERT_EQ(msgs.boxes.size(), 1u);
        EXPECT_EQ(msgs.last().text, c.message);
    }
    EXPECT_EQ(lH2ORatings(), before);

    // The frozen-water check is water's only; glycol below 0 is rated.
    glycol(*w);
    msgs.clear();
    duty(*w, "10", "-2", "2", "10");
    w->Cmd[101]->click();
    EXPECT_GT(lH2ORatings(), before);
}

TEST_F(BrineChecks, ImperialLimitsAreCheckedInSiAndStatedInTheUsersUnits)
{
    stUsrCfg.iImperial = -1;
    vInitUm();
    // 21.7 psi is within 150 kPa, 21.8 is not.
    EXPECT_EQ(check(5, "21.7"), 0);
    EXPECT_EQ(check(5, "21.8"), -1);
    EXPECT_EQ(lastText(), "0 < Max perdita di carico <= " + szFmtUm(150, UM_PRESS_KPA));
    EXPECT_NE(szFmtUm(150, UM_PRESS_KPA), "150.0");
    stUsrCfg.iImperial = 0;
    vInitUm();
}

} // namespace
