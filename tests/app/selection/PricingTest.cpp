// Pricing of the candidates in ItmAppo: list price, options, surcharges,
// family extras, EC fan motors from TbPreMot and the electrical data written
// back.
#include "app/selection/Pricing.h"
#include "app/selection/WorkTables.h"
#include "app/core/Helpers.h"
#include "support/CatalogFixture.h"

namespace {

class Pricing : public CatalogFixture {
protected:
    void SetUp() override
    {
        CatalogFixture::SetUp();
        vClrItmAppo();
        vSetFlgOpzMoto(0, 0);
    }
    // A candidate row with the fields the pricing reads.
    static ST_ITEM item(const std::string &cod, int16_t fami, int16_t gamm, double nh, double ev, double ww)
    {
        ST_ITEM st;
        st.szCod = cod;
        st.szDes = "Modello " + cod;
        st.iFami = fami;
        st.iGamm = gamm;
        st.flPrisNH = nh;
        st.flPrisEV = ev;
        st.flPrisWW = ww;
        st.iNumUnit = 1;
        st.iNumMoto = 1;
        st.flDiaVen = 450;
        st.iDelStar = 2;
        st.flAssAmp = 0.7;
        st.flAsWatt = 130;
        st.flGirMin = 1350;
        st.szQuotaX = "1.1";
        st.szQuotaY = "190";
        st.szQuotaZ = "230V/1/50Hz";
        return st;
    }
    void add(const ST_ITEM &st) { ASSERT_TRUE(vInsItmAppo(st, "ItmAppo", 0, 0)); }
    // One column of the first row of a model.
    static vb::Variant col(const std::string &cod, const std::string &name)
    {
        db::Recordset rs;
        EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo WHERE szCod=? ORDER BY lCnt", rs, {cod}));
        return rs.Eof() ? vb::Variant() : rs[name];
    }
    static double num(const std::string &cod, const std::string &name) { return flVar2Dbl(col(cod, name)); }
    static std::string txt(const std::string &cod, const std::string &name) { return szVar2Str(col(cod, name)); }
    static ST_OPZ opz(int16_t bit, float coP = 0, int16_t noPz = 0)
    {
        ST_OPZ o;
        o.iBitP = bit;
        o.flCoP = coP;
        o.iNoPz = noPz;
        return o;
    }
    ST_OPZ none;
};

TEST_F(Pricing, ListPriceOfEachKindAndDefrost)
{
    struct Case {
        const char *cod;
        int16_t kind, sel, sbr, fami;
        double nh, ev, ww, want;
    };
    const Case cases[] = {
        {"UC-EV", 1, 0, 1, 1, 500, 400, 450, 400},   // defrost 1: the EV list
        {"UC-WW", 1, 0, 2, 1, 500, 400, 450, 450},   // defrost 2: the WW list
        {"UC-WW0", 1, 0, 2, 1, 500, 400, 0, 400},    // ... or EV when WW is 0
        {"UC-NH", 1, 0, 0, 1, 500, 400, 450, 500},   // any other code: NH
        {"UC-NH0", 8, 0, 0, 1, 0, 400, 450, 400},    // NH 0: EV
        {"UC-F7", 1, 0, 3, 7, 500, 400, 450, 400},   // family 7 with defrost 3: EV
        {"CO-EV", 2, 1, 0, 10, 500, 400, 450, 400},  // condensers: selector 1 EV
        {"CO-NH", 2, 0, 0, 10, 500, 400, 450, 500},  // ... else NH
        {"DC-NH0", 4, 0, 0, 10, 0, 400, 450, 0},     // no fall-back for kinds 2 and 4
        {"XX", 16, 1, 1, 1, 500, 400, 450, 0},       // another kind: no price
    };
    for (const Case &c : cases) {
        vClrItmAppo();
        add(item(c.cod, c.fami, 9, c.nh, c.ev, c.ww));
        EXPECT_TRUE(vCalcPrzItmAppo(c.kind, c.sel, none, none, none, none, opz(c.sbr)));
        EXPECT_DOUBLE_EQ(num(c.cod, "flPzoLis"), c.want) << c.cod;
        EXPECT_DOUBLE_EQ(num(c.cod, "flPzoTot"), c.want) << c.cod;
    }
}

TEST_F(Pricing, FamilyExtrasAndDefrostSurcharge)
{
    struct Case {
        int16_t kind, fami, gamm;
        double dia, pasAle;
        double wantE, wantS;
    };
    const Case cases[] = {
        {8, 3, 2, 500, 6, 0, 150},    // brine "32" with a 500 mm fan: no extra
        {8, 3, 2, 630, 6, 250, 150},  // "32" otherwise 250
        {8, 3, 2, 630, 8.5, 250, 100},// "32" with 8.5 mm fins: 10 % defrost
        {8, 1, 1, 630, 6, 150, 150},  // "11": 150
        {8, 4, 1, 630, 6, 150, 150},  // "41": 150
        {8, 31, 2, 630, 6, 250, 150}, // "312": 250
        {8, 5, 5, 630, 6, 0, 150},    // "55": none
        {8, 7, 1, 630, 6, 0, 0},      // "71": no defrost surcharge
        {1, 1, 1, 630, 6, 0, 150},    // unit coolers: no extra
        {4, 21, 0, 630, 6, -50, 0},   // dry cooler "210": 5 % off, no defrost
        {4, 2, 4, 630, 6, -50, 0},    // "24"
        {4, 2, 5, 630, 6, 0, 0},      // "25": none
        {2, 1, 1, 630, 6, 0, 0},      // condensers: neither
    };
    vSetFlgOpzMoto(3, 0);
    for (const Case &c : cases) {
        vClrItmAppo();
        ST_ITEM st = item("M", c.fami, c.gamm, 1000, 1000, 1000);
        st.flDiaVen = c.dia;
        st.flPasAle = c.pasAle;
        st.iNumUnit = 2;
        add(st);
        EXPECT_TRUE(vCalcPrzItmAppo(c.kind, 0, none, none, none, none, opz(3)));
        const std::string at = std::to_string(c.kind) + " " + std::to_string(c.fami) + std::to_string(c.gamm);
        EXPECT_DOUBLE_EQ(num("M", "flPzoWat"), c.wantE) << at;
        EXPECT_DOUBLE_EQ(num("M", "flPzoSbr"), c.wantS) << at;
        EXPECT_DOUBLE_EQ(num("M", "flPzoOpz"), c.wantE + c.wantS) << at;
        EXPECT_DOUBLE_EQ(num("M", "flPzoApp"), (1000 + c.wantE + c.wantS) * 2) << at;
    }
}

TEST_F(Pricing, OptionPricesAndNoPriceFlag)
{
    ST_ITEM st = item("OPT", 1, 1, 1000, 1000, 1000);
    st.iNumUnit = 3;
    add(st);
    EXPECT_TRUE(vCalcPrzItmAppo(1, 0, opz(1, 0.08f), opz(1, 0.18f), opz(1, 0.02f), opz(0, 0.5f), opz(0)));
    EXPECT_NEAR(num("OPT", "flPzoSca"), 80, 1e-4);
    EXPECT_NEAR(num("OPT", "flPzoCar"), 180, 1e-4);
    EXPECT_NEAR(num("OPT", "flPzoAli"), 20, 1e-4);
    EXPECT_NEAR(num("OPT", "flPzoVen"), 500, 1e-4);
    EXPECT_NEAR(num("OPT", "flPzoOpz"), 780, 1e-4);
    EXPECT_NEAR(num("OPT", "flPzoApp"), 1780 * 3, 1e-3);
    EXPECT_NEAR(num("OPT", "flPzoTot"), 1780 * 3, 1e-3);
    // Any option without price: nothing shown, the order amount kept.
    EXPECT_TRUE(vCalcPrzItmAppo(1, 0, opz(1, 0.08f), none, none, none, opz(0, 0, 1)));
    EXPECT_EQ(num("OPT", "flPzoTot"), 0);
    EXPECT_NEAR(num("OPT", "flPzoApp"), 1080 * 3, 1e-3);
}

TEST_F(Pricing, MotorSurchargeByCodeKindAndDiameter)
{
    struct Case {
        int16_t mot, kind;
        double dia;
        double perMotor;
    };
    const Case cases[] = {
        {1, 1, 630, 86},  {1, 2, 630, 86},  {8, 8, 450, 109}, {8, 4, 450, 109}, {9, 1, 630, 164},
        {9, 2, 630, 164}, {9, 8, 560, 164}, {9, 1, 560, 164}, {9, 2, 560, 186}, {9, 4, 560, 186},
        {9, 4, 910, 164}, {9, 8, 910, 186}, {0, 1, 630, 0},
    };
    for (const Case &c : cases) {
        vClrItmAppo();
        ST_ITEM st = item("MOT", 5, 5, 1000, 1000, 1000);
        st.flDiaVen = c.dia;
        st.iNumMoto = 3;
        add(st);
        vSetFlgOpzMoto(0, c.mot);
        EXPECT_TRUE(vCalcPrzItmAppo(c.kind, 0, none, none, none, opz(c.mot), none));
        EXPECT_DOUBLE_EQ(num("MOT", "flPzoVen"), c.perMotor * 3) << c.mot << " " << c.kind << " " << c.dia;
    }
}

TEST_F(Pricing, ElectronicallyCommutatedMotorsFromTheMotorTable)
{
    // A seeded unit cooler with two 300 mm fans, two units: EC motor Z of
    // family 1, range 1 costs 95 and takes 0.28 A, 42 W, 0.45 A and 75 W at most.
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ColdItem WHERE szCod='CB45-203'", rs));
    ST_ITEM st;
    vLoadStItm(st, rs, 1);
    st.iNumUnit = 2;
    add(st);
    st.szCod = "CB45-203 230";
    st.iFlgAlim = 2048; // an EC-only supply keeps its own data and takes no fan price
    add(st);
    vSetFlgOpzMoto(0, 10);
    EXPECT_TRUE(gbMotoEC);
    EXPECT_TRUE(vCalcPrzItmAppo(1, 0, none, none, none, opz(10), opz(1)));
    const double L = st.flPrisEV;
    EXPECT_DOUBLE_EQ(num("CB45-203", "flPzoApp"), L * 2 + 95 * 2 * 2);
    EXPECT_DOUBLE_EQ(num("CB45-203", "flPzoVen"), 95 * 2 * 2);
    EXPECT_DOUBLE_EQ(num("CB45-203", "flAssAmp"), 0.56);
    EXPECT_DOUBLE_EQ(num("CB45-203", "flAsWatt"), 84);
    EXPECT_DOUBLE_EQ(num("CB45-203", "flGirMin"), 1450);
    EXPECT_EQ(txt("CB45-203", "szQuotaX"), ".9");
    EXPECT_EQ(txt("CB45-203", "szQuotaY"), "150");
    EXPECT_EQ(txt("CB45-203", "szQuotaZ"), "230V/1/50-60Hz");
    EXPECT_DOUBLE_EQ(num("CB45-203 230", "flPzoApp"), L * 2);
    EXPECT_DOUBLE_EQ(num("CB45-203 230", "flAssAmp"), st.flAssAmp);
    EXPECT_EQ(txt("CB45-203 230", "szQuotaX"), ".9"); // "0.90" of the catalogue, rewritten
    // After the pricing the globals hold the last row priced.
    EXPECT_DOUBLE_EQ(gflMaxWattEC, 165);
    EXPECT_TRUE(gbMotoEC);
    // The print reads the rewritten data back.
    double a, w, am, wm, r;
    std::string s;
    vGetEleItm(a, w, am, wm, r, "CB45-203", s);
    EXPECT_EQ(am, 0.9);
    EXPECT_EQ(wm, 150);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Pricing, MotorTableKeysLetterAndRounding)
{
    exec(kDbVarnel, {"INSERT INTO TbPreMot VALUES (2, 4, 630, 'K', 1, 300, 0.0625, 10.005, 900.125, 'M''s', 0.1875, 1)"});
    vSetFlgOpzMoto(0, 10);
    // Condenser family 58 is looked up as family 2; range 4 takes the letter
    // at position 6 of the description, or the one after it when that is a digit.
    ST_ITEM a = item("CR-L", 58, 4, 1000, 1000, 1000);
    a.szDes = "Serie4K";
    a.flDiaVen = 630;
    a.iDelStar = 1;
    a.iNumMoto = 2;
    add(a);
    ST_ITEM b = item("CR-N", 58, 1, 1000, 1000, 1000);
    b.flDiaVen = 630;
    b.iDelStar = 1;
    add(b);
    ST_ITEM c = item("CR-X", 10, 9, 1000, 1000, 1000); // no row for its key: 0 and ""
    add(c);
    EXPECT_TRUE(vCalcPrzItmAppo(2, 1, none, none, none, opz(10), none));
    EXPECT_DOUBLE_EQ(num("CR-L", "flPzoVen"), 600);
    EXPECT_DOUBLE_EQ(num("CR-L", "flAssAmp"), 0.12);  // 0.125 to even
    EXPECT_DOUBLE_EQ(num("CR-L", "flAsWatt"), 20.01);
    EXPECT_DOUBLE_EQ(num("CR-L", "flGirMin"), 900.12);
    EXPECT_EQ(txt("CR-L", "szQuotaX"), ".38"); // 0.375 to even
    EXPECT_EQ(txt("CR-L", "szQuotaZ"), "M's");
    EXPECT_DOUBLE_EQ(num("CR-N", "flPzoVen"), 265); // the seeded 630 mm EC motor of family 58
    EXPECT_DOUBLE_EQ(num("CR-X", "flPzoVen"), 0);
    EXPECT_DOUBLE_EQ(num("CR-X", "flAssAmp"), 0);
    EXPECT_EQ(txt("CR-X", "szQuotaX"), ".");
    EXPECT_EQ(txt("CR-X", "szQuotaZ"), "");

    std::string let;
    const struct {
        int16_t kind, fami, gamm;
        const char *des, *cod, *want;
    } letters[] = {
        {2, 10, 6, "ABCDEF", "x", "F"},  {4, 10, 6, "ABCDEFG", "x", "G"}, {2, 8, 1, "ABCDE9Q", "x", "Q"},
        {2, 10, 1, "", "x", ""},         {1, 1, 1, "", "CB45bv", "Y"},    {8, 1, 1, "", "CB45BV", "Z"},
    };
    for (const auto &l : letters) {
        EXPECT_TRUE(bGetLetVen(l.kind, l.fami, l.gamm, l.des, l.cod, let)) << l.des;
        EXPECT_EQ(let, l.want) << l.des;
    }
    for (const char *shortDes : {"", "ABCDE", "ABCDE9"})
        EXPECT_FALSE(bGetLetVen(2, 10, 6, shortDes, "x", let)) << shortDes;
}

TEST_F(Pricing, ShortDescriptionGetsNoPriceAndOneMessage)
{
    vSetFlgOpzMoto(0, 10);
    for (const char *cod : {"S1", "S2"}) {
        ST_ITEM st = item(cod, 10, 6, 1000, 1000, 1000);
        st.szDes = "CA6";
        add(st);
    }
    add(item("OK", 10, 1, 1000, 1000, 1000));
    EXPECT_FALSE(vCalcPrzItmAppo(2, 1, none, none, none, opz(10), none));
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_NE(msgs.last().text.find("S1"), std::string::npos);
    EXPECT_EQ(num("S1", "flPzoTot"), 0);
    EXPECT_DOUBLE_EQ(num("S1", "flPzoApp"), 1000); // the list price, no fan
    EXPECT_DOUBLE_EQ(num("OK", "flPzoTot"), 1000);
}

TEST_F(Pricing, FailedUpdateLeavesEveryRowUnpriced)
{
    add(item("A", 1, 1, 1000, 1000, 1000));
    add(item("B'x", 1, 1, 1000, 1000, 1000));
    exec(kDbVarnel, {"CREATE TEMP TRIGGER refuse BEFORE UPDATE ON ItmAppo WHEN NEW.szCod='B''x' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
    EXPECT_FALSE(vCalcPrzItmAppo(1, 0, none, none, none, none, none));
    EXPECT_EQ(msgs.boxes.size(), 1u);
    EXPECT_TRUE(col("A", "flPzoApp").isNull());
    exec(kDbVarnel, {"DROP TRIGGER refuse"});
    // An apostrophe in a code changes no statement.
    msgs.clear();
    EXPECT_TRUE(vCalcPrzItmAppo(1, 0, none, none, none, none, none));
    EXPECT_DOUBLE_EQ(num("B'x", "flPzoApp"), 1000);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Pricing, MaximumCurrentAndPowerTexts)
{
    EXPECT_EQ(szQuotaXText(0), ".");
    EXPECT_EQ(szQuotaXText(0.5), ".5");
    EXPECT_EQ(szQuotaXText(12.345), "12.35");
    EXPECT_EQ(szQuotaYText(0.5), ".5");
    EXPECT_EQ(szQuotaYText(-0.25), "-.25");
    EXPECT_EQ(szQuotaYText(1300), "1300");
    vb::ScopedRegional comma{",", "."};
    EXPECT_EQ(szQuotaXText(0), ",");
    EXPECT_EQ(szQuotaXText(1.5), "1,5");
    EXPECT_EQ(szQuotaYText(350.5), "350.5");
    // Read back whatever symbol they were written with.
    for (const char *t : {"1,5", "1.5"})
        EXPECT_EQ(flQuotaNum(t), 1.5) << t;
    EXPECT_EQ(flQuotaNum(","), 0);
    EXPECT_EQ(flQuotaNum(",45"), 0.45);
}

} // namespace
