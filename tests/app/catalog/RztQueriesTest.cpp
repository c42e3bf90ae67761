// The RZT line's catalogue queries that no window test reaches in every
// branch: the coil groups a feature mask admits, the ready coils picked by
// range, fan diameter, fans, casing and tube geometry, the first fan of a
// diameter with a curve, and the tube lookups behind the additional data.
#include "support/CatalogFixture.h"

#include "app/catalog/RztQueries.h"

#include <algorithm>

namespace {

class RztQueries : public CatalogFixture {
protected:
    void SetUp() override
    {
        CatalogFixture::SetUp();
        for (const char *t : {"TbRztBatt", "TbRztMoto", "TbRztVent", "TbRztCurv", "TbRztTubM", "TbRztTubS", "TbRztTubX"})
            exec(kDbVarnel, {std::string("DELETE FROM ") + t});
        exec(kDbVarnel,
             {// Ranges of the groups 1, 2 and 8; range "B" has two fan diameters.
              "INSERT INTO TbRztBatt (pkBatte, szGamma, iBitWis, szModel, iContai, iGeomet, iTubAlt, iNumVen, iLenPac, "
              "iNumRan, flPasAl, iDiaVen) VALUES "
              "(1, 'A', 1, 'A-1', 0, 1, 40, 2, 2400, 3, 2.1, 800), "
              "(2, 'A', 1, 'A-2', 1, 1, 40, 3, 3600, 4, 2.1, 800), "
              "(3, 'A', 1, 'A-3', 0, 2, 48, 2, 2400, 3, 2.5, 800), "
              "(4, 'B', 2, 'B-1', 0, 1, 32, 1, 1200, 2, 2.1, 910), "
              "(5, 'B', 2, 'B-2', 0, 1, 32, 2, 2400, 2, 2.1, 630), "
              "(6, 'C', 8, 'C-1', 0, 1, 56, 4, 4800, 6, 3.0, 1000)",
              // Fans of 800 mm: 21 off line, 22 and 23 on line (23 listed first).
              "INSERT INTO TbRztVent (pkVent, szDesc, iNdxVi, iNumPa, iOrien, flAngl, flDiam, bVenOn, szNote) VALUES "
              "(21, 'V off', 1, 5, 0, 30, 800, 0, ''), (22, 'V on', 3, 5, 0, 30, 800, -1, ''), "
              "(23, 'V first', 2, 5, 0, 30, 800, -1, ''), (24, 'V 910', 1, 5, 0, 30, 910, -1, '')",
              "INSERT INTO TbRztCurv (pkMoto, pkVent, flSc) VALUES (5, 21, 0), (6, 22, 0), (7, 23, 0)",
              // Tube 1: copper in 0.35 and 0.5 mm, steel in 0.5 mm; tube 2: steel only.
              "INSERT INTO TbRztTubM (pkTubM, szDesM, szTPar) VALUES (3, 'Rame', 'CU'), (2, 'Acciaio', 'SS')",
              "INSERT INTO TbRztTubS (pkTubS, szDesS, flSpes) VALUES (7, '0.50', 0.5), (4, '0.35', 0.35)",
              "INSERT INTO TbRztTubX (pkTubo, pkTubM, pkTubS, flDInt) VALUES "
              "(1, 3, 4, 11.2), (1, 3, 7, 10.9), (1, 2, 7, 10.8), (2, 2, 7, 14.9)"});
    }

    static std::vector<int32_t> keys(const std::vector<ST_RZT_COD_ROW> &rows)
    {
        std::vector<int32_t> v;
        for (const ST_RZT_COD_ROW &r : rows)
            v.push_back(r.lKey);
        return v;
    }
};

TEST_F(RztQueries, FeatureMaskAdmitsTheCoilGroupsOfItsBits)
{
    struct Case {
        int16_t mask;
        const char *filter;
        std::vector<std::string> ranges;
    };
    for (const Case &c : {
             Case{0, "", {"A", "B", "C"}}, // no group bit: no condition
             Case{127, "", {"A", "B", "C"}},
             Case{1 << 7, " WHERE iBitWis = 1", {"A"}},
             Case{(1 << 8) | (1 << 10), " WHERE iBitWis = 2 OR iBitWis = 8", {"B", "C"}},
             Case{(1 << 9), " WHERE iBitWis = 4", {}},
             Case{kFeatMask, " WHERE iBitWis = 1 OR iBitWis = 2 OR iBitWis = 4 OR iBitWis = 8", {"A", "B", "C"}},
         }) {
        const std::string filter = szRztBattFilter(c.mask);
        EXPECT_EQ(filter, c.filter) << c.mask;
        EXPECT_EQ(vecRztGammas(filter), c.ranges) << c.mask;
    }
    EXPECT_EQ(vecRztBattDiams("B"), (std::vector<int16_t>{630, 910}));
    EXPECT_EQ(vecRztBattDiams("b"), (std::vector<int16_t>{630, 910})); // names match in any case
    EXPECT_TRUE(vecRztBattDiams("Z").empty());
}

// The key of a ready coil: range, fan diameter (mm), fans, casing, geometry.
ST_RZT_BATT_KEY battKey(const char *gamma, int16_t diameter, int16_t fans, int16_t casing, double geometry)
{
    ST_RZT_BATT_KEY k;
    k.szGamma = gamma;
    k.iDiaVen = diameter;
    k.iNumVen = fans;
    k.iContai = casing;
    k.flGeomet = geometry;
    return k;
}

TEST_F(RztQueries, ReadyCoilsArePickedByTheirWholeKey)
{
    struct Case {
        ST_RZT_BATT_KEY key;
        std::vector<int32_t> coils;
    };
    const Case cases[] = {
        {battKey("A", 800, 0, 0, 1), {1}},  // any number of fans
        {battKey("A", 800, 3, 1, 1), {2}},  // with casing
        {battKey("A", 800, 3, 0, 1), {}},   // that number without casing
        {battKey("A", 800, 0, 0, 2), {3}},  // the other geometry
        {battKey("A", 910, 0, 0, 1), {}},   // a diameter the range does not have
        {battKey("B", 630, 2, 0, 1), {5}},
        {battKey("B", 630, -1, 0, 1), {5}}, // no positive number: any
    };
    for (const Case &c : cases) {
        std::vector<ST_RZT_BATT_ROW> rows{{"left over", 1, 1, 1, 99}};
        ASSERT_TRUE(bRztBattRows(c.key, rows));
        std::vector<int32_t> got;
        for (const ST_RZT_BATT_ROW &r : rows)
            got.push_back(r.pkBatte);
        EXPECT_EQ(got, c.coils) << c.key.szGamma << " " << c.key.iDiaVen << " " << c.key.iNumVen;
    }
    std::vector<ST_RZT_BATT_ROW> rows;
    ASSERT_TRUE(bRztBattRows({"C", 1000, 4, 0, 1}, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].szModel, "C-1");
    EXPECT_EQ(rows[0].iTubAlt, 56);
    EXPECT_EQ(rows[0].iNumRan, 6);
    EXPECT_EQ(rows[0].iLenPac, 4800);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(RztQueries, FirstFanOfADiameterIsOnLineAndHasACurve)
{
    struct Case {
        int16_t diam;
        bool found;
        int32_t moto, vent;
    };
    for (const Case &c : {Case{800, true, 7, 23}, Case{910, false, -1, -1}, Case{630, false, -1, -1}}) {
        int32_t moto = -1, vent = -1;
        EXPECT_EQ(bRztFirstMotVent(c.diam, moto, vent), c.found) << c.diam;
        EXPECT_EQ(moto, c.moto) << c.diam; // left as it was when none is found
        EXPECT_EQ(vent, c.vent) << c.diam;
    }
    int16_t diam = 0;
    ASSERT_TRUE(bRztVentDiam(24, diam));
    EXPECT_EQ(diam, 910);
    diam = 5;
    EXPECT_FALSE(bRztVentDiam(99, diam));
    EXPECT_EQ(diam, 5);
    EXPECT_EQ(vecRztVentDiams(), (std::vector<int16_t>{800, 910}));
}

TEST_F(RztQueries, TubeMaterialsThicknessesAndData)
{
    // A material is listed for each of its thicknesses, by description.
    EXPECT_EQ(keys(vecRztTubM(1)), (std::vector<int32_t>{2, 3, 3}));
    EXPECT_EQ(keys(vecRztTubS(1, 3)), (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(vecRztTubS(1, 3)[0].szDes, "0.35");
    EXPECT_TRUE(vecRztTubM(9).empty());
    struct Case {
        int32_t tube, mat, thk;
        int32_t firstMat, firstThk;
        double dInt, spes;
        const char *tPar;
    };
    for (const Case &c : {
             Case{1, 3, 4, 2, 4, 11.2, 0.35, "CU"},
             Case{1, 2, 7, 2, 7, 10.8, 0.5, "SS"},
             Case{2, 3, 4, 2, 0, 0, 0.35, "CU"}, // a pair the tube does not have
             Case{9, 0, 0, 0, 0, 0, 0, ""},       // no such tube: nothing
         }) {
        EXPECT_EQ(lRztFirstTubM(c.tube), c.firstMat) << c.tube;
        EXPECT_EQ(lRztFirstTubS(c.tube, c.mat), c.firstThk) << c.tube << " " << c.mat;
        EXPECT_DOUBLE_EQ(flRztTubDInt(c.tube, c.mat, c.thk), c.dInt) << c.tube;
        EXPECT_DOUBLE_EQ(flRztTubSpes(c.thk), c.spes) << c.thk;
        EXPECT_EQ(szRztTubTPar(c.mat), c.tPar) << c.mat;
    }
}

} // namespace
