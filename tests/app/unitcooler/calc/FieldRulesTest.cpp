// The rules the unit-cooler windows apply to what the user typed, as plain
// functions: the limits of the selection's fields, the refrigerant a family
// puts in the list, the capacity tables' fields and fixed working points, and
// the labels the print writes after its table.
#include "AerCalcFixture.h"

#include "app/catalog/CatRecords.h"
#include "app/catalog/CatalogSupport.h"
#include "app/core/State.h"
#include "app/unitcooler/calc/AerCalc.h"
#include "app/unitcooler/calc/AerPrint.h"
#include "app/unitcooler/calc/Rating.h"
#include "app/unitcooler/calc/ReseCalc.h"

#include <limits>
#include <string>
#include <vector>

using namespace unitcooler;

namespace {

const std::string kTem = "Temperatura cella";
const std::string kDt = "Delta T";
const std::string kEva = "Temperatura evaporazione";
const double kNaN = std::numeric_limits<double>::quiet_NaN();

class AerFieldRules : public AerCalcFixture {
protected:
    void SetUp() override
    {
        AerCalcFixture::SetUp();
        Start();
    }
};

} // namespace

// The checks take a value by reference (one on a bound but for the noise of
// a unit conversion becomes the bound); these take a copy.
static std::string temCel(double t, bool calcOk, int applica) { return szTemCelMsg(t, calcOk, applica, kTem); }
static std::string deltaT(double dt, double dtMax) { return szDeltaTMsg(dt, dtMax, kDt); }
static std::string temEva(double t) { return szTemEvaMsg(t, kEva); }

TEST_F(AerFieldRules, RoomTemperatureByTheRoomsApplication)
{
    const struct {
        double t;
        bool calcOk;
        int applica;
        std::string msg;
    } cases[] = {
        // No valid room: -35 to 18 °C, both ends accepted.
        {-35, false, 0, ""},
        {18, false, 0, ""},
        {18.01, false, 0, "-35 <= " + kTem + " <= 18 °C"},
        {-35.5, false, 3, "-35 <= " + kTem + " <= 18 °C"},
        // A valid room: its application's span first, then the general one.
        {10, true, 0, ""},
        {25, true, 0, "-35 <= " + kTem + " <= 18 °C"},
        {-3, true, 0, "-2 <= " + kTem + " <= 30 °C"},
        {-20, true, 2, "-35 <= " + kTem + " <= -25 °C"},
        {-0.05, true, 3, "-35 <= " + kTem + " <= -0.1 °C"},
        // An application outside the table has no span: the general one holds.
        {-30, true, 99, ""},
        {20, true, -1, "-35 <= " + kTem + " <= 18 °C"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(temCel(c.t, c.calcOk, c.applica), c.msg) << c.t << " " << c.calcOk << " " << c.applica;
}

TEST_F(AerFieldRules, DeltaTEvaporatingTemperatureCapacityAndUnits)
{
    EXPECT_EQ(deltaT(kDtMin, 10.1), "");
    EXPECT_EQ(deltaT(10.1, 10.1), "");
    EXPECT_EQ(deltaT(3.18, 10.1), "3.2 <= Delta T <= 10.1 °C");
    EXPECT_EQ(deltaT(12, 10.1), "3.2 <= Delta T <= 10.1 °C");
    EXPECT_EQ(deltaT(12, 22), "");
    EXPECT_EQ(deltaT(22.5, 22), "3.2 <= Delta T <= 22 °C");

    EXPECT_EQ(temEva(-45.1), "");
    EXPECT_EQ(temEva(14.81), "");
    EXPECT_EQ(temEva(-45.2), "-45.1 <= " + kEva + " <= 14.8 °C");
    EXPECT_EQ(temEva(15), "-45.1 <= " + kEva + " <= 14.8 °C");

    // Nothing that is not a capacity above 0 passes.
    for (double kw : {0.0, -1.0, kNaN})
        EXPECT_EQ(szCapReqMsg(kw, "Capacita'"), "0 < Capacita'") << kw;
    EXPECT_EQ(szCapReqMsg(0.001, "Capacita'"), "");

    // The selection searches only counts below the largest.
    const std::string units = "Minimo numero di unita' in cella";
    EXPECT_EQ(szMinUniMsg(1, 15, units), "");
    EXPECT_EQ(szMinUniMsg(14, 15, units), "");
    EXPECT_EQ(szMinUniMsg(0, 15, units), "1 <= " + units + " <= 14");
    EXPECT_EQ(szMinUniMsg(15, 15, units), "1 <= " + units + " <= 14");
    EXPECT_EQ(szMinUniMsg(3, 4, units), "");
    EXPECT_EQ(szMinUniMsg(4, 4, units), "1 <= " + units + " <= 3");
    EXPECT_EQ(szMinUniMsg(1, 1, units), "1 <= " + units + " <= 0");
}

TEST_F(AerFieldRules, FamilyPutsItsOwnRefrigerantInTheList)
{
    std::vector<std::string> list;
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, szFreCboSql(false), rs));
    for (; !rs.Eof(); rs.MoveNext())
        list.push_back(rs["szDes"].toText());
    for (int16_t fam : {int16_t(1), int16_t(5), int16_t(6), int16_t(7), int16_t(58)}) {
        const size_t idx = static_cast<size_t>(iFreIdxOfFam(fam));
        ASSERT_LT(idx, list.size()) << fam;
        // The refrigerant put in the list is one the family's rule accepts.
        EXPECT_TRUE(vFreFamMsgs(list[idx], fam, fam).empty()) << fam << " " << list[idx];
    }
    EXPECT_EQ(iFreIdxOfFam(0), 0);
    EXPECT_EQ(iFreIdxOfFam(2), 0);
}

TEST_F(AerFieldRules, CapacityTableFields)
{
    // Which field counts for which table kind.
    const bool used[3][6] = {
        {true, false, false, true, false, false},
        {true, false, false, true, true, true},
        {true, true, true, true, false, false},
    };
    for (int16_t mode = 0; mode < 3; ++mode) {
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(bReseFieldUsed(mode, i), used[mode][i]) << mode << " " << i;
        EXPECT_FALSE(bReseFieldUsed(mode, 6));
        EXPECT_FALSE(bReseFieldUsed(mode, -1));
    }

    const std::string spanT = "-35 <= " + kTem + " <= 18 °C", spanD = "3.2 <= Delta T <= 10.1 °C";
    ST_RESE ok;
    ok.flTCel0 = 0;
    ok.flTCel1 = 10;
    ok.flTCelStp = 1;
    ok.flDt0 = 4;
    ok.flDt1 = 8;
    ok.flDtStp = 0.5;
    const struct {
        int16_t mode;
        int index;
        void (*change)(ST_RESE &);
        std::string raw, msg;
    } cases[] = {
        {2, 0, [](ST_RESE &) {}, "", ""},
        {2, 0, [](ST_RESE &s) { s.flTCel0 = 18.5; }, spanT, ""},
        {2, 1, [](ST_RESE &s) { s.flTCel1 = -1; }, spanT, ""}, // "a" below "da"
        {2, 1, [](ST_RESE &s) { s.flTCel1 = 19; }, spanT, ""},
        {2, 2, [](ST_RESE &s) { s.flTCelStp = 0; }, "", "Step non corretto"},
        {2, 2, [](ST_RESE &s) { s.flTCelStp = kNaN; }, "", "Step non corretto"},
        {2, 2, [](ST_RESE &s) { s.flTCelStp = 0.001; }, "", "Step non corretto"}, // too many points
        {2, 2, [](ST_RESE &s) { s.flTCelStp = 0.01; }, "", ""},
        {1, 3, [](ST_RESE &) {}, "", ""},
        {0, 3, [](ST_RESE &s) { s.flDt0 = 3; }, spanD, ""},
        {1, 4, [](ST_RESE &s) { s.flDt1 = 3.5; }, spanD, ""}, // "a" below "da"
        {1, 4, [](ST_RESE &s) { s.flDt1 = 10.1; }, "", ""},
        {1, 5, [](ST_RESE &s) { s.flDtStp = -1; }, "", "Step non corretto"},
        {1, 5, [](ST_RESE &s) { s.flDtStp = 0.0001; }, "", "Step non corretto"},
        {1, 5, [](ST_RESE &s) { s.flDtStp = 0.01; }, "", ""},
        // A field the kind does not use is never refused.
        {0, 1, [](ST_RESE &s) { s.flTCel1 = 99; }, "", ""},
        {2, 5, [](ST_RESE &s) { s.flDtStp = 0; }, "", ""},
    };
    for (const auto &c : cases) {
        ST_RESE st = ok;
        st.iMode = c.mode;
        c.change(st);
        const ReseFieldMsg m = stChkReseField(st, c.index, kTem, kDt);
        EXPECT_EQ(m.szRaw, c.raw) << c.mode << " " << c.index;
        EXPECT_EQ(m.szMsg, c.msg) << c.mode << " " << c.index;
        EXPECT_EQ(m.bRefused(), !c.raw.empty() || !c.msg.empty()) << c.mode << " " << c.index;
    }
}

TEST_F(AerFieldRules, CapacityTablePointsOfFamilyFive)
{
    EXPECT_EQ(szFam5MsgRese(5, 1, 0, 7, kTem, kDt), "");
    EXPECT_EQ(szFam5MsgRese(5, 1, 1, 7, kTem, kDt), "0=" + kTem);
    EXPECT_EQ(szFam5MsgRese(5, 1, 0, 6, kTem, kDt), "7=" + kDt);
    // The room temperature is named first when both differ.
    EXPECT_EQ(szFam5MsgRese(5, 2, 0, 7, kTem, kDt), "-32=" + kTem);
    EXPECT_EQ(szFam5MsgRese(5, 2, -32, 6, kTem, kDt), "");
    EXPECT_EQ(szFam5MsgRese(5, 2, -32, 6.5, kTem, kDt), "6=" + kDt);
    EXPECT_EQ(szFam5MsgRese(5, 3, 10, 4, kTem, kDt), "");
    EXPECT_EQ(szFam5MsgRese(1, 1, 10, 4, kTem, kDt), "");

    EXPECT_TRUE(bReseUnderDev(6, 1));
    EXPECT_FALSE(bReseUnderDev(6, 2));
    EXPECT_FALSE(bReseUnderDev(5, 1));
}

TEST_F(AerFieldRules, LabelsWrittenAfterThePrintTable)
{
    ST_PRT prt;
    prt[138] = "Port. aria tot.";
    prt[315] = "* 2 x";
    prt[435] = "*  Provvedere un sistema e un nr. sbrinamenti adeguato";
    const std::vector<AerPrtExtra> both = vAerPrtExtras(prt, 5, "120");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].szKey, "B007");
    EXPECT_EQ(both[0].szText, "Port. aria tot. @ 120 Pa");
    EXPECT_EQ(both[1].szKey, "F155");
    EXPECT_EQ(both[1].szText, prt[435]);

    prt[315] = "  2 x";
    EXPECT_TRUE(vAerPrtExtras(prt, 1, "120").empty());
    const std::vector<AerPrtExtra> fam5 = vAerPrtExtras(prt, 5, "");
    ASSERT_EQ(fam5.size(), 1u);
    EXPECT_EQ(fam5[0].szText, "Port. aria tot. @  Pa");
}

TEST(AerState, ResetPutsTheUnitCeilingBack)
{
    // The ceiling of the minimum-units field is the program's shared state:
    // 15 at launch, and again after a reset whatever a window set.
    giMaxUnitEva = 3;
    vResetState();
    EXPECT_EQ(giMaxUnitEva, 15);
    EXPECT_EQ(szMinUniMsg(14, giMaxUnitEva, "n"), "");
}
