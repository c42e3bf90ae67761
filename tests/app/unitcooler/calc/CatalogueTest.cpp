// The unit-cooler catalogue against the rules that read it: the fixed list
// positions of the refrigerants, the families that the refrigerant rule
// names, the pictures the rows name, the motor prices of every range and a
// rated capacity per unit of air flow that is plausible for every model.
#include "AerCalcFixture.h"

#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/selection/Corrections.h"
#include "app/unitcooler/calc/Rating.h"

#include <QFileInfo>
#include <set>

namespace {

class AerCatalogue : public AerCalcFixture {
protected:
    void SetUp() override
    {
        AerCalcFixture::SetUp();
        Start();
    }
    std::vector<std::vector<vb::Variant>> rows(const std::string &sql) { return testsupport::catRows(sql); }
    std::vector<std::string> names(const std::string &sql)
    {
        std::vector<std::string> out;
        for (const auto &r : rows(sql))
            out.push_back(r[0].toText());
        return out;
    }
};

} // namespace

TEST_F(AerCatalogue, RefrigerantListPositions)
{
    // The windows read these positions (counted from 0) of their lists.
    for (bool noFlagged : {false, true}) {
        const auto list = names(szFreCboSql(noFlagged));
        ASSERT_GE(list.size(), 7u);
        EXPECT_EQ(list[5], "R410A") << noFlagged;
        if (!noFlagged) {
            ASSERT_GE(list.size(), 15u);
            EXPECT_EQ(list[13], "CO2");
            EXPECT_EQ(list[14], "NH3");
        }
    }
    // Every name once, each with its correction sets.
    const auto all = names("SELECT szDes FROM TbFre");
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
    for (const char *n : {"CO2", "NH3"}) {
        ST_FRE fre;
        fre.szDes = n;
        ASSERT_TRUE(bLoadStFre(fre)) << n;
        EXPECT_EQ(fre.bFlag, 0) << n;
        EXPECT_GT(flCorrFre(-10, 1, fre), 0.9) << n;
        EXPECT_GT(flCorrFre(-10, 0, fre), 0.9) << n;
    }
}

TEST_F(AerCatalogue, FamiliesOfTheRefrigerantRule)
{
    // One row per family; CO2 (6) and NH3 (7) are unit-cooler families, 58
    // holds the R410A unit coolers and condensers.
    for (int f : {6, 7, 58}) {
        const auto r = rows("SELECT iType FROM TbFam WHERE iFami=" + std::to_string(f));
        ASSERT_EQ(r.size(), 1u) << f;
        EXPECT_EQ(r[0][0].toInteger() % 2, 1) << f;
        EXPECT_FALSE(rows("SELECT iGamm FROM TbGam WHERE iType=1 AND iFami=" + std::to_string(f)).empty()) << f;
    }
    EXPECT_EQ(rows("SELECT iType FROM TbFam WHERE iFami=58")[0][0].toInteger(), 3);
    // Family 6 has a range of the wide delta-T limit (1) and one of the
    // standard limit (4); family 5 the two ranges of fixed working points,
    // one of each calculation kind.
    EXPECT_EQ(rows("SELECT 1 FROM TbGam WHERE iType=1 AND iFami=6 AND iGamm IN (1,4)").size(), 2u);
    EXPECT_EQ(rows("SELECT iCalc FROM TbGam WHERE iType=1 AND iFami=5 ORDER BY iGamm").size(), 2u);
    EXPECT_EQ(rows("SELECT DISTINCT iCalc FROM TbGam WHERE iType=1 AND iFami=5").size(), 2u);
    // A model's calculation kind is its range's.
    EXPECT_TRUE(rows("SELECT szCod FROM ColdItem c JOIN TbGam g ON g.iFami=c.iFami AND g.iGamm=c.iGamm "
                     "WHERE (c.iItmType/1)%2=1 AND c.iCalType<>g.iCalc")
                    .empty());
    // The R410A range is sold without the logo: its codes begin "QXH".
    for (const auto &r : rows("SELECT szCod FROM ColdItem WHERE iFami=58"))
        EXPECT_EQ(r[0].toText().substr(0, 3), "QXH");
}

TEST_F(AerCatalogue, PicturesTheRowsNameExist)
{
    const QString img = folder->file("Img");
    std::vector<std::string> pics;
    for (const auto &n : names("SELECT szImg FROM TbFam WHERE (iType/1)%2=1"))
        pics.push_back(n);
    for (const auto &n : names("SELECT szImg FROM TbGam WHERE (iType/1)%2=1"))
        pics.push_back(n);
    for (const auto &n : names("SELECT DISTINCT szImgFre FROM ColdItem WHERE (iItmType/1)%2=1"))
        pics.push_back(n);
    pics.push_back("DefFreF.jpg");
    for (const auto &p : pics)
        EXPECT_TRUE(QFileInfo(img + "/FreF/" + QString::fromStdString(p)).isFile()) << p;
    for (const auto &n : names("SELECT DISTINCT szImgFrT FROM ColdItem WHERE (iItmType/1)%2=1"))
        EXPECT_TRUE(QFileInfo(img + "/TecS/" + QString::fromStdString(n) + ".gif").isFile()) << n;
}

TEST_F(AerCatalogue, EveryRangeHasItsMotorPrices)
{
    // The EC fan motors are priced from TbPreMot by family (58 as 2), range,
    // diameter and letter (Z, or Y for the low-speed models).
    const auto missing = rows(
        "SELECT szCod FROM ColdItem c WHERE (c.iItmType/1)%2=1 AND NOT EXISTS (SELECT 1 FROM TbPreMot p WHERE "
        "p.iFami=(CASE c.iFami WHEN 58 THEN 2 ELSE c.iFami END) AND p.iGamm=c.iGamm AND p.flDiaVen=c.flDiaVen AND "
        "p.szLetVen=(CASE WHEN c.szCod LIKE '%bv' THEN 'Y' ELSE 'Z' END))");
    for (const auto &r : missing)
        ADD_FAILURE() << r[0].toText();
}

TEST_F(AerCatalogue, RatedCapacityPerAirFlowIsPlausible)
{
    // Every model rated at 8 K and 0 °C with R404A and the plain exchanger:
    // between 1.2 and 2.2 W per m3/h of air, whatever its calculation kind.
    ST_FRE fre;
    fre.szDes = "R404A";
    ASSERT_TRUE(bLoadStFre(fre));
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ColdItem WHERE (iItmType/1)%2=1", rs));
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++n) {
        ST_ITEM itm;
        vLoadStItm(itm, rs, 1);
        const double k = flCorrFre(-8, itm.iCalType, fre);
        const double c = unitcooler::flResaUnit(itm.flResaUn, itm.iCalType,
                                                unitcooler::flFatRes(itm.iCalType, 8, 0), k, 1);
        const double perAir = c / itm.flPorAri;
        EXPECT_GT(perAir, 1.2) << itm.szCod;
        EXPECT_LT(perAir, 2.2) << itm.szCod;
    }
    EXPECT_GE(n, 100);
}
