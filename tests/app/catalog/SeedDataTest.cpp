#include "CatalogFixture.h"

#include "platform/vb/Numbers.h"

#include <set>

namespace {

// The catalogue's rows name rows of other tables, and of the engine's
// database: each name must be there.
class SeedData : public CatalogFixture {
protected:
    std::vector<std::vector<vb::Variant>> rows(const std::string &sql)
    {
        db::Recordset rs;
        EXPECT_TRUE(bCatOpen(kDbVarnel, sql, rs)) << sql;
        std::vector<std::vector<vb::Variant>> out;
        for (; rs.isOpen() && !rs.Eof(); rs.MoveNext()) {
            std::vector<vb::Variant> r;
            for (int i = 0; i < rs.FieldCount(); ++i)
                r.push_back(rs.Fields(i));
            out.push_back(r);
        }
        return out;
    }
    long count(const std::string &sql) { return static_cast<long>(rows(sql).size()); }
};

TEST_F(SeedData, ModelsAreConsistentWithTheCatalogue)
{
    for (const char *t : {"ColdItem", "Hot_Item"}) {
        const std::string tbl = t;
        // Every model of a range of its own kind, with a fin pitch TabLimTem knows.
        EXPECT_EQ(count("SELECT szCod FROM " + tbl + " i WHERE NOT EXISTS (SELECT 1 FROM TbGam g WHERE g.iFami=i.iFami "
                        "AND g.iGamm=i.iGamm AND (g.iType/i.iItmType)%2=1)"),
                  0)
            << tbl;
        EXPECT_EQ(count("SELECT szCod FROM " + tbl + " WHERE flPasAle NOT IN (SELECT flPassAl FROM TabLimTem)"), 0);
        EXPECT_EQ(count("SELECT szCod FROM " + tbl + " WHERE NOT (flPorAri>0 AND flAsWatt>0 AND flResaUn>0)"), 0);
        for (int i = 0; i < 10; ++i) {
            const std::string c = "iCollet" + std::to_string(i);
            EXPECT_EQ(count("SELECT szCod FROM " + tbl + " WHERE " + c + "<>0 AND " + c +
                            " NOT IN (SELECT iCodColl FROM TbCol)"),
                      0);
        }
        // Option masks within the range's, supply standard among them.
        EXPECT_EQ(count("SELECT szCod FROM " + tbl + " WHERE (iFlgAlim/iStdAlim)%2<>1"), 0);
    }
    // About ten models per range.
    for (const auto &r : rows("SELECT COUNT(*) FROM ColdItem GROUP BY iFami, iGamm UNION ALL "
                              "SELECT COUNT(*) FROM Hot_Item GROUP BY iFami, iGamm"))
        EXPECT_EQ(r[0].toInteger(), 10);
    // Every range's default option is one its mask allows.
    for (const char *w : {"Scam", "Carr", "Alim", "Moto", "Sbri"}) {
        const std::string m = std::string("iFlg") + w, d = std::string("iDef") + w;
        EXPECT_EQ(count("SELECT iGamm FROM TbGam WHERE " + d + "<>0 AND (" + m + "/" + d + ")%2<>1"), 0) << w;
    }
}

TEST_F(SeedData, RefrigerantsAreThoseTheCorrectionsKnow)
{
    const std::set<std::string> known{"R134a", "R22",   "R404A", "R449A", "R452A", "R513A", "R450A",
                                      "R448A", "R407C", "R507A", "R410A", "R407F", "R454C", "CO2", "NH3"};
    const auto fre = rows("SELECT szDes, flVT0, flVT8, bFlag FROM TbFre");
    ASSERT_GE(fre.size(), 10u);
    int flagged = 0;
    for (const auto &r : fre) {
        EXPECT_TRUE(known.count(r[0].toText())) << r[0].toText();
        EXPECT_LT(r[1].toNumber(), r[2].toNumber());
        flagged += r[3].toNumber() != 0;
    }
    EXPECT_EQ(flagged, 2);
}

TEST_F(SeedData, NamesOfTheEngineDatabaseExist)
{
    db::Connection eng;
    eng.Open(folder->file("data/OndrixCoil.db").toStdString());
    db::Recordset rs;
    // Fluid positions of the mixtures (two characters, "-01" for the caller's fluid).
    for (const auto &r : rows("SELECT flF0, szDes FROM BdyRefH2o")) {
        const double pos = r[0].toNumber();
        if (pos < 0)
            continue;
        std::string code = vb::CStr(static_cast<int>(pos));
        if (code.size() < 2)
            code = "0" + code;
        rs.Open("SELECT Nome FROM Refrigeranti WHERE Posizione=?", eng, {code});
        ASSERT_EQ(rs.RecordCount(), 1) << code;
        EXPECT_EQ(rs["Nome"].toText(), r[1].toText());
    }
    // Collector diameters are copper header sizes.
    for (const auto &r : rows("SELECT flDiaEst FROM TbCol")) {
        rs.Open("SELECT MN FROM MnCollettori WHERE MatColl='C' AND abs(DcollEst-?)<0.001", eng, {r[0]});
        EXPECT_GE(rs.RecordCount(), 1) << r[0].toNumber();
    }
    // Fin geometries hold the models' fin pitches.
    for (const char *t : {"ColdItem", "Hot_Item"}) {
        for (const auto &r : rows(std::string("SELECT DISTINCT iGeomCod, flPasAle FROM ") + t)) {
            const std::string pos = (r[0].toInteger() < 10 ? "0" : "") + std::to_string(r[0].toInteger());
            rs.Open("SELECT Posizione FROM Aletta WHERE Posizione=? AND minpassoalette1<=? AND maxpassoalette1>=?", eng,
                    {pos, r[1], r[1]});
            EXPECT_GE(rs.RecordCount(), 1) << t << " " << pos << " " << r[1].toNumber();
        }
    }
}

} // namespace
