// The condenser catalogue against the rules that read it: every model in a
// range and family of its kind, option masks within the range's, air-flow
// bits the range offers, the rows each rule of the selection names, and the
// data a rating divides by.
#include "ConFixture.h"

#include <set>

namespace {

class ConCatalogue : public ConFixture {
protected:
    void SetUp() override
    {
        ConFixture::SetUp();
        Start();
    }
    static std::string s(const vb::Variant &v) { return szVar2Str(v); }
    static double d(const vb::Variant &v) { return flVar2Dbl(v); }
    static int i(const vb::Variant &v) { return iVar2Int(v); }
    // "(col\bit) Mod 2=1" in this database's dialect.
    static std::string bit(const char *col, int b) { return std::string("((") + col + "/" + std::to_string(b) + ")%2=1)"; }
};

} // namespace

TEST_F(ConCatalogue, EveryModelBelongsToARangeOfItsKind)
{
    const auto models = rows("SELECT iFami, iGamm, szCod, iFluType, iFlgScam, iFlgAlim, iFlgMoto, iCalType FROM Hot_Item "
                             "WHERE " + bit("iItmType", 2));
    ASSERT_GE(models.size(), 40u);
    std::set<std::string> codes;
    for (const auto &m : models) {
        const std::string cod = s(m[2]);
        EXPECT_TRUE(codes.insert(cod).second) << "code twice: " << cod;
        const auto gam = rows("SELECT iFlgF, iFlgScam, iFlgAlim, iFlgMoto, iCalc, iDefScam, iDefAlim, iDefMoto FROM TbGam "
                              "WHERE " + bit("iType", 2) + " AND iFami=? AND iGamm=?",
                              {m[0], m[1]});
        ASSERT_EQ(gam.size(), 1u) << cod;
        const auto &g = gam[0];
        EXPECT_EQ(rows("SELECT iFami FROM TbFam WHERE " + bit("iType", 2) + " AND iFami=?", {m[0]}).size(), 1u) << cod;
        // Air flows: 1 vertical, 2 horizontal, 3 both; all offered by the range.
        const int flu = i(m[3]);
        EXPECT_TRUE(flu >= 1 && flu <= 3) << cod;
        EXPECT_EQ(flu & ~i(g[0]), 0) << cod;
        // Option masks of the model within the range's, and the range's
        // defaults among its own masks.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(i(m[4 + k]) & ~i(g[1 + k]), 0) << cod << " option " << k;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(i(g[5 + k]) & ~i(g[1 + k]), 0) << cod << " default " << k;
        EXPECT_EQ(i(m[7]), i(g[4]) == 0 ? 0 : 1) << cod << " calculation kind";
    }
}

TEST_F(ConCatalogue, RatingDataOfEveryModel)
{
    // What the rating, the outlet air and the grid divide by or add up.
    const auto models = rows("SELECT szCod, flResaUn, flPorAri, flAsWatt, iNumMoto, flDiaVen, flTMaxMo, flLivSon, "
                             "flSonNor, flPrisNH, flPrisEV, flPasAle, iCollet0, flVolInt, flSupUni FROM Hot_Item WHERE " +
                             bit("iItmType", 2));
    for (const auto &m : models) {
        const std::string cod = s(m[0]);
        for (int k = 1; k <= 6; ++k)
            EXPECT_GT(d(m[k]), 0) << cod << " column " << k;
        EXPECT_GT(d(m[7]), d(m[8])) << cod << " sound power above sound pressure";
        EXPECT_GT(d(m[9]), 0) << cod;
        EXPECT_GT(d(m[10]), 0) << cod;
        EXPECT_EQ(rows("SELECT flLimTem FROM TabLimTem WHERE flPassAl=?", {m[11]}).size(), 1u) << cod;
        EXPECT_EQ(rows("SELECT iCodColl FROM TbCol WHERE iCodColl=?", {m[12]}).size(), 1u) << cod;
        EXPECT_GT(d(m[13]), 0) << cod;
        EXPECT_GT(d(m[14]), 0) << cod;
        // A catalogue air heating up by more than 40 K at the nominal point is
        // no condenser: capacity per air flow stays plausible.
        EXPECT_LT(d(m[1]) / (1.15 * 1006 * d(m[2]) / 3600), 40) << cod;
    }
}

TEST_F(ConCatalogue, EveryRuleOfTheSelectionHasItsRows)
{
    // Range 1 of family 8: the second capacity of every model.
    const auto dc = rows("SELECT flFrecci, flResaUn FROM Hot_Item WHERE iFami=8 AND iGamm=1");
    ASSERT_GE(dc.size(), 3u);
    for (const auto &r : dc) {
        EXPECT_GT(d(r[0]), 0);
        EXPECT_LT(d(r[0]), d(r[1]));
    }
    // Range 1001 (no energy class).
    EXPECT_GE(rows("SELECT szCod FROM Hot_Item WHERE iGamm=1001").size(), 2u);
    EXPECT_EQ(rows("SELECT iGamm FROM TbGam WHERE iGamm=1001 AND " + bit("iType", 2)).size(), 1u);
    // Accepted whatever the outlet air: a description beginning "QXH".
    EXPECT_GE(rows("SELECT szCod FROM Hot_Item WHERE szDes LIKE 'QXH%' AND " + bit("iItmType", 2)).size(), 2u);
    // Codes that drop the "MF" option suffix, and the option itself.
    EXPECT_GE(rows("SELECT szCod FROM Hot_Item WHERE szCod LIKE 'JVD%'").size(), 2u);
    EXPECT_GE(rows("SELECT szCod FROM Hot_Item WHERE szCod LIKE '%MF%' AND szCod NOT LIKE 'JVD%'").size(), 2u);
    EXPECT_EQ(rows("SELECT iBitP FROM TbOpz WHERE iOpzT=1 AND szSfx='MF'").size(), 1u);
    // A model with its own supply, sold only with the EC motors; the
    // supply option of its bit exists and its range offers EC motors.
    const auto own = rows("SELECT iFami, iGamm FROM Hot_Item WHERE iFlgAlim=2048 AND " + bit("iItmType", 2));
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(rows("SELECT iBitP FROM TbOpz WHERE iOpzT=3 AND iBitP=11").size(), 1u);
    EXPECT_EQ(rows("SELECT iGamm FROM TbGam WHERE iFami=? AND iGamm=? AND " + bit("iFlgMoto", 1024) + " AND " +
                       bit("iFlgAlim", 2048),
                   {own[0][0], own[0][1]})
                  .size(),
              1u);
    // Vertical, horizontal and both in one row.
    for (int flu : {1, 2, 3})
        EXPECT_FALSE(rows("SELECT szCod FROM Hot_Item WHERE iFluType=? AND " + bit("iItmType", 2), {flu}).empty())
            << flu;
    // Motors rated below a usual condensing temperature, for the grid's mark.
    EXPECT_FALSE(rows("SELECT szCod FROM Hot_Item WHERE flTMaxMo < 50 AND " + bit("iItmType", 2)).empty());
    // Both calculation kinds.
    for (int k : {0, 1})
        EXPECT_FALSE(rows("SELECT iGamm FROM TbGam WHERE iCalc=? AND " + bit("iType", 2), {k}).empty()) << k;
}
