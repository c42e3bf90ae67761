// The catalogue scan of a dry-cooler selection on the seed catalogue and the
// real engine: results limit, rows that meet the duty, the range with its
// own order, the filters, the models sold only with EC motors, out of
// catalogue, and the verification.
#include "app/catalog/CatalogSupport.h"
#include "app/drycooler/calc/DryCalc.h"
#include "app/selection/Limits.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/Sound.h"
#include "app/selection/WorkTables.h"
#include "app/selection/water/WaterScan.h"
#include "support/WaterCatalogueFixture.h"

#include <map>
#include <utility>
#include <set>

namespace {

struct Row {
    std::string szCod;
    int16_t iSelMain, iSel_Ndx, iNumUnit, iNumMoto, iDelStar, iFlgAlim, iCollNdx;
    double flResaUn, flDtReal, flMargin, flLivSon, flSonTot;
};

std::vector<Row> table(const std::string &t)
{
    std::vector<Row> out;
    db::Recordset rs;
    EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM " + t, rs));
    auto i = [&](const char *c) { return static_cast<int16_t>(rs[c].toInteger()); };
    auto d = [&](const char *c) { return rs[c].toNumber(); };
    for (; rs.isOpen() && !rs.Eof(); rs.MoveNext())
        out.push_back({rs["szCod"].toText(), i("iSelMain"), i("iSel_Ndx"), i("iNumUnit"), i("iNumMoto"), i("iDelStar"),
                       i("iFlgAlim"), i("iCollNdx"), d("flResaUn"), d("flDtReal"), d("flMargin"), d("flLivSon"),
                       d("flSonTot")});
    return out;
}

// A scan's range and duty: one band each, the fallbacks and the filters
// among them.
struct ScanCase {
    const char *what;
    int16_t fam, gam, orient;
    double kW;
    int16_t catMode = 1;
    double maxDP = 70;   // kPa
    int16_t units = 0;   // the units asked
    double sonPower = 0; // the sound power level asked, dB(A)
};

// The catalogue row of a row shown, with the units it was shown at.
bool bCatalogueItemOf(const ST_ITEM &shown, ST_ITEM &st)
{
    st.iFami = shown.iFami;
    st.iGamm = shown.iGamm;
    st.szCod = shown.szCod;
    if (!bFindStItm(st, 4))
        return false;
    st.iNumUnit = shown.iNumUnit;
    return true;
}

class DryScan : public WaterCatalogueFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WaterCatalogueFixture::SetUp());
        // The settings of the configuration template.
        stUsrCfg.flLmtNumH2ODry = 20;
        stUsrCfg.flLmtInfH2ODry = 8;
        stUsrCfg.flLmtSupH2ODry = 16;
        stLmtDim.gbLmtDim = 0;
        gbMotoEC = false;
        // Ethylene glycol 30 % from 40 to 35 degC, air at 25 degC.
        ST_SEL_DRY &s = c.stSel;
        s.flCapReq = 100;
        s.flTemIng = 40;
        s.flTemUsc = 35;
        s.iFluMod = 2;
        s.flTemAri = 25;
        s.flMaxDP = 70;
        s.iCodFlu = 2;
        s.flMixF0 = 13;
        s.iFluAri = 1;
        c.stOpzScam.flCo0 = 1;
        c.stOpzScam.flCo1 = 1;
        range(30, 11);
    }
    void range(int16_t fam, int16_t gam)
    {
        c.stSel.iFami = fam;
        c.stSel.iGamm = gam;
    }
    void duty(const ScanCase &k)
    {
        range(k.fam, k.gam);
        ST_SEL_DRY &s = c.stSel;
        s.iFluAri = k.orient;
        s.flCapReq = k.kW;
        s.flMaxDP = k.maxDP;
        s.iNumUni = k.units;
        s.iSonType = k.sonPower > 0 ? 1 : 0;
        s.flSonReq = s.flSonPot = k.sonPower;
    }
    // Every row meets the duty: the capacity of its units in the band, its
    // pressure drop from 0.2 to 1.2 times the largest, fewer than ten units.
    void expectDutyMet(const std::vector<Row> &rows)
    {
        vSetLmtDelta(4);
        const ST_SEL_DRY &s = c.stSel;
        const H2OBand band = stH2OBand(s.flCapReq, s.flRiserva, gflLmtInf, gflLmtSup, s.flMaxDP, 1.2);
        for (const Row &r : rows) {
            SCOPED_TRACE(r.szCod + " x" + std::to_string(r.iNumUnit));
            EXPECT_GE(r.iNumUnit, 1);
            EXPECT_LT(r.iNumUnit, 10);
            EXPECT_TRUE(band.bCapOk(r.flResaUn, r.iNumUnit)) << r.flResaUn;
            EXPECT_GE(r.flDtReal, 0.2 * s.flMaxDP);
            EXPECT_LE(r.flDtReal, 1.2 * s.flMaxDP);
            EXPECT_NEAR(r.flMargin, (r.iNumUnit * r.flResaUn / s.flCapReq - 1) * 100, 1e-6);
        }
    }

    CDryCalc c;
};

TEST(DryResultsLimit, FollowsTheDutyTheSettingAndTheRange)
{
    struct Case {
        double setting, kW;
        int16_t gamm, limit;
    } cases[] = {
        {20, 100, 11, 20}, {20, 50, 11, 12}, {20, 10, 11, 6}, {5, 50, 11, 19},
        {20, 150, 11, 20}, {20.5, 150, 12, 20}, {20, 50, 13, 6}, {20, 500, 13, 6},
    };
    for (const Case &k : cases)
        EXPECT_EQ(iDryResultsLimit(k.setting, k.kW, k.gamm), k.limit) << k.setting << " " << k.kW << " " << k.gamm;
}

TEST(DryResultsLimit, TheWindowsSettingIsRoundedHalvesToEvenWithinTheIntegerRange)
{
    const std::pair<double, int16_t> cases[] = {{20, 20}, {20.5, 20}, {21.5, 22}, {0.4, 0}, {-3.5, -4},
                                                {1e9, 32767}, {-1e9, -32768}};
    for (const auto &[setting, limit] : cases)
        EXPECT_EQ(iDryResultsSetting(setting), limit) << setting;
}

TEST(DrySoundLimit, APowerLevelStandsAndAPressureLevelLosesTheAttenuationOfItsDistance)
{
    ST_SEL_DRY asked;
    asked.flSonReq = 60;
    asked.flSonDst = 10;
    ST_SEL_DRY power = asked;
    vDrySoundLimit(power, 1, 11);
    EXPECT_EQ(power.iSonType, 1);
    EXPECT_EQ(power.flSonPot, 60);
    EXPECT_EQ(power.flSonDst, 10);
    // The same pressure level asked further away allows a louder unit.
    ST_SEL_DRY near = asked, far = asked;
    near.flSonDst = 5;
    far.flSonDst = 50;
    vDrySoundLimit(near, 2, 11);
    vDrySoundLimit(far, 2, 11);
    EXPECT_EQ(near.iSonType, 2);
    EXPECT_GT(far.flSonPot, near.flSonPot);
    // A distance below the curve's least is raised in the record.
    ST_SEL_DRY close = asked;
    close.flSonDst = 0.5;
    vDrySoundLimit(close, 2, 11);
    EXPECT_EQ(close.flSonDst, 1);
    // No sound kind: nothing changes.
    ST_SEL_DRY none = asked;
    vDrySoundLimit(none, 0, 11);
    EXPECT_EQ(none.iSonType, asked.iSonType);
    EXPECT_EQ(none.flSonPot, asked.flSonPot);
}

TEST_F(DryScan, EveryRowMeetsTheDutyAndEachGroupGivesOneRowPerUnitCount)
{
    for (int16_t orient : {1, 2}) {
        SCOPED_TRACE(orient);
        c.stSel.iFluAri = orient;
        if (orient == 2)
            range(30, 12);
        ASSERT_TRUE(c.bSelezione(1));
        const auto rows = table("ItmAppo");
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.size(), table("H2OAppo").size());
        EXPECT_LE(static_cast<int>(rows.size()), giMaxResDry + 9);
        expectDutyMet(rows);
        // One model per group and unit count (the model that reaches the
        // results limit adds the rows of its further header variants).
        std::map<std::pair<int16_t, int16_t>, std::set<std::string>> perGroupAndUnits;
        for (const Row &r : rows)
            perGroupAndUnits[{r.iSelMain, r.iNumUnit}].insert(r.szCod);
        for (const auto &[k, codes] : perGroupAndUnits)
            EXPECT_EQ(codes.size(), 1u) << k.first << " x" << k.second;
        // ItmAppo holds them in group and index order.
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_LE(std::make_pair(rows[i - 1].iSelMain, rows[i - 1].iSel_Ndx),
                      std::make_pair(rows[i].iSelMain, rows[i].iSel_Ndx));
    }
}

TEST_F(DryScan, TheFirstRowRatesTheSameOnAFreshEngine)
{
    ASSERT_TRUE(c.bSelezione(1));
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo", rs));
    ASSERT_FALSE(rs.Eof());
    ST_ITEM shown;
    vLoadStItm(shown, rs, 256);
    shown.flTArUsc = rs["flTArUsc"].toNumber();
    rs.Close();
    ST_ITEM st;
    ASSERT_TRUE(bCatalogueItemOf(shown, st));
    COndrix fresh;
    H2OHeaders hdr;
    ASSERT_TRUE(hdr.bLoad());
    ASSERT_EQ(iCalcCoilH2O(fresh.engine(), st, shown.iCollNdx, 1, c.stDuty(), hdr), 0);
    EXPECT_NEAR(st.flResaUn, shown.flResaUn, 1e-4);
    EXPECT_NEAR(st.flDtReal, shown.flDtReal, 1e-4);
    EXPECT_NEAR(st.flTArUsc, shown.flTArUsc, 1e-4);
    EXPECT_NEAR(st.flPorFlu, shown.flPorFlu, 1e-3);
    EXPECT_GT(st.flTArUsc, c.stSel.flTemAri);
}

// The duties of the scans below.
const ScanCase kScanCases[] = {
    {"vertical, 100 kW", 30, 11, 1, 100},
    {"horizontal, 200 kW", 30, 12, 2, 200},
    {"range 13, 400 kW", 30, 13, 1, 400},
    {"a small largest drop: the bands fall back", 30, 11, 1, 100, 1, 3},
    {"four units asked", 30, 11, 1, 100, 1, 70, 4},
    {"a sound power level", 30, 11, 1, 100, 1, 70, 0, 88},
    {"out of catalogue", 30, 11, 1, 100, 2},
};

// Every row of a selection is the rating of its model, units and header
// variant that an engine that rated nothing of the scan gives, to the last
// digit: a rating kept through the scan is given back as it was made.
TEST_F(DryScan, EveryRowIsItsModelsRatingToTheLastDigit)
{
    for (const ScanCase &k : kScanCases) {
        SCOPED_TRACE(k.what);
        duty(k);
        ASSERT_TRUE(c.bSelezione(k.catMode));
        db::Recordset rs;
        ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo", rs));
        std::vector<std::pair<ST_ITEM, double>> rows; // with the smaller flow
        for (; !rs.Eof(); rs.MoveNext()) {
            ST_ITEM shown;
            vLoadStItm(shown, rs, 256);
            shown.flTArUsc = rs["flTArUsc"].toNumber();
            rows.emplace_back(shown, rs["flPorMin"].toNumber());
        }
        rs.Close();
        ASSERT_FALSE(rows.empty());
        // The last row first: the fresh engine's history is not the scan's.
        COndrix fresh;
        H2OHeaders hdr;
        ASSERT_TRUE(hdr.bLoad());
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            const ST_ITEM &shown = row->first;
            SCOPED_TRACE(shown.szDes + " x" + std::to_string(shown.iNumUnit));
            ST_ITEM st;
            ASSERT_TRUE(bCatalogueItemOf(shown, st));
            ASSERT_EQ(iCalcCoilH2O(fresh.engine(), st, shown.iCollNdx, k.catMode, c.stDuty(), hdr), 0);
            EXPECT_EQ(flH2OSmallerFlow(fresh.engine(), st, c.stDuty()), row->second);
            EXPECT_EQ(st.iCollett, shown.iCollett);
            EXPECT_EQ(st.iCircuit, shown.iCircuit);
            EXPECT_EQ(st.flResaUn, shown.flResaUn);
            EXPECT_EQ(st.flResaPu, shown.flResaPu);
            EXPECT_EQ(st.flDtReal, shown.flDtReal);
            EXPECT_EQ(st.flDeltaP, shown.flDeltaP);
            EXPECT_EQ(st.flPorFlu, shown.flPorFlu);
            EXPECT_EQ(st.flTUsFlu, shown.flTUsFlu);
            EXPECT_EQ(st.flTArUsc, shown.flTArUsc);
            EXPECT_EQ((shown.iNumUnit * st.flResaUn / k.kW - 1.0) * 100.0, shown.flMargin);
        }
    }
}

// With the outlet given a unit's rating does not depend on the unit count:
// a scan asks the engine once at most for each header variant of each model
// of its range, however many unit counts and bands it tries.
TEST_F(DryScan, EachVariantOfAModelIsRatedOnceInAScan)
{
    for (const ScanCase &k : kScanCases) {
        SCOPED_TRACE(k.what);
        duty(k);
        // The variants of the range's models, and the models: out of
        // catalogue a scan rates the first variant only, and the start count
        // rates in catalogue.
        long variants = 0, models = 0;
        db::Recordset rs;
        ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM Hot_Item WHERE ((iItmType/4)%2=1) AND iFami=? AND iGamm=?", rs,
                             {vb::Variant(static_cast<int>(k.fam)), vb::Variant(static_cast<int>(k.gam))}));
        for (; !rs.Eof(); rs.MoveNext()) {
            ST_ITEM st;
            vLoadStItm(st, rs, 4);
            ++models;
            for (int16_t n = 0; n <= 9; ++n) {
                ++variants;
                if (n == 9 || iCollVarCode(st, n + 1) == 0)
                    break;
            }
        }
        rs.Close();
        ASSERT_GT(variants, 0);
        const int64_t before = lH2ORatings();
        ASSERT_TRUE(c.bSelezione(k.catMode));
        const int64_t ratings = lH2ORatings() - before;
        EXPECT_LE(ratings, k.catMode == 2 ? variants + models : variants);
        EXPECT_GT(ratings, 0);
    }
}

TEST_F(DryScan, RangeThirteenKeepsSixRowsInItsOwnOrder)
{
    range(30, 13);
    c.stSel.flCapReq = 400;
    ASSERT_TRUE(c.bSelezione(1));
    EXPECT_EQ(giMaxResDry, 6);
    const auto rows = table("H2OAppo");
    // Six accepted rows; the last model may add rows of its further variants.
    ASSERT_GE(rows.size(), 6u);
    std::set<std::string> models;
    for (const Row &r : rows)
        models.insert(r.szCod + " x" + std::to_string(r.iNumUnit));
    EXPECT_LE(models.size(), 6u);
    expectDutyMet(rows);
}

TEST_F(DryScan, FiltersOfConnectionMotorsAndSound)
{
    // Delta asks iDelStar 1, the third entry 0.
    for (int16_t conn : {1, 2}) {
        c.stSel.iCollegam = conn;
        ASSERT_TRUE(c.bSelezione(1)) << conn;
        for (const Row &r : table("ItmAppo"))
            EXPECT_EQ(r.iDelStar, conn == 1 ? 1 : 0) << r.szCod;
    }
    c.stSel.iCollegam = 0;
    c.stSel.iMinMot = 3;
    ASSERT_TRUE(c.bSelezione(1));
    for (const Row &r : table("ItmAppo"))
        EXPECT_GE(r.iNumMoto, 3) << r.szCod;
    // A sound power level: each unit's level within 6 dB below and 1 above
    // the level of one unit out of u, and the row's level that of u units.
    c.stSel.iMinMot = 0;
    c.stSel.iSonType = 1;
    c.stSel.flSonReq = c.stSel.flSonPot = 88;
    ASSERT_TRUE(c.bSelezione(1));
    for (const Row &r : table("ItmAppo")) {
        double lo = 0, hi = 0;
        lo = flSonSubUnits(88 - 6, r.iNumUnit);
        hi = flSonSubUnits(88 + 1, r.iNumUnit);
        EXPECT_GE(r.flLivSon, lo) << r.szCod;
        EXPECT_LE(r.flLivSon, hi) << r.szCod;
        EXPECT_NEAR(r.flSonTot, flSonAddUnits(r.flLivSon, r.iNumUnit), 1e-9);
    }
}

TEST_F(DryScan, UnitsAskedBeyondNinePassTheRangeOver)
{
    c.stSel.iNumUni = 10;
    EXPECT_FALSE(c.bSelezione(1));
    // The largest model was rated: no model meets the duty so.
    EXPECT_EQ(msgs.last().text, "Nessun prodotto rispondente");
    // Asked units below ten raise the start count.
    c.stSel.iNumUni = 4;
    ASSERT_TRUE(c.bSelezione(1));
    for (const Row &r : table("ItmAppo"))
        EXPECT_GE(r.iNumUnit, 4);
}

TEST_F(DryScan, ARangeWithoutItsLargestModelGivesNoRow)
{
    ASSERT_TRUE(CDatabase::instance().Execute(kDbVarnel, "DELETE FROM tbMaxDryCo WHERE szDes='Serie DV - flusso verticale'"));
    EXPECT_FALSE(c.bSelezione(1));
    EXPECT_EQ(msgs.last().text, "Impossibile trovare il modello pi\xC3\xB9 grande");
    // No range at all: the selection's type is not allowed.
    range(0, 0);
    EXPECT_FALSE(c.bSelezione(1));
    EXPECT_EQ(msgs.boxes.size(), 2u);
    EXPECT_EQ(msgs.last().text, "Tipo di selezione non permesso\r\n\r\nSelection not allowed");
}

TEST_F(DryScan, ModelsWithTheirOwnEcFansOnlyWithTheEcMotors)
{
    range(31, 1001);
    c.stSel.iFluAri = 2;
    c.stSel.flCapReq = 60;
    ASSERT_TRUE(c.bSelezione(1));
    for (const Row &r : table("ItmAppo"))
        EXPECT_NE(r.iFlgAlim, 2048) << r.szCod;
    gbMotoEC = true;
    ASSERT_TRUE(c.bSelezione(1));
    int ec = 0;
    for (const Row &r : table("ItmAppo"))
        ec += r.iFlgAlim == 2048;
    EXPECT_GE(ec, 1);
}

TEST_F(DryScan, OutOfCatalogueAsksAfterEachRowAndNoGoesToTheNextUnitCount)
{
    msgs.defaultYes = false; // every question answered No
    ASSERT_TRUE(c.bSelezione(2));
    const auto rows = table("H2OAppo");
    ASSERT_FALSE(rows.empty());
    // One row per unit count: No ends the models of that count.
    std::map<int16_t, int> perUnits;
    for (const Row &r : rows)
        ++perUnits[r.iNumUnit];
    for (const auto &[u, n] : perUnits)
        EXPECT_EQ(n, 1) << u;
    int questions = 0;
    for (const auto &b : msgs.boxes)
        questions += b.text == "Dry Cooler\r\nSi desidera Continuare???";
    EXPECT_EQ(questions, static_cast<int>(rows.size()));
}

TEST_F(DryScan, VerificationRatesOneUnitOfTheChosenVariant)
{
    ST_ITEM st;
    st.iFami = 30;
    st.iGamm = 11;
    st.szCod = "DV-216N";
    c.stSel.iCollVar = 1;
    ASSERT_EQ(c.iVerifica(st), 0);
    const auto rows = table("ItmAppo");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].iNumUnit, 1);
    EXPECT_EQ(rows[0].iCollNdx, 1);
    EXPECT_EQ(rows[0].flMargin, 0);
    st.szCod = "DV-999N";
    EXPECT_EQ(c.iVerifica(st), -1);
}

} // namespace
