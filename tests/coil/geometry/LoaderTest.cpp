// The fin loader, the tube-type and header Lets on the engine database, and
// the consistency of the seeded geometry and header tables.
#include "EngineFixture.h"

#include "coil/base/EngineState.h"
#include "platform/vb/Numbers.h"

#include <cmath>
#include <map>

using namespace OndrixCoil;
using geomtest::EngineTest;
using geomtest::errorOf;

namespace {

struct AlettaRow {
    std::string pos, mattub, coilType;
};

std::vector<AlettaRow> alettaRows(Calcoli &engine)
{
    std::vector<AlettaRow> rows;
    db::Recordset rs = engineDb(engine).query("SELECT Posizione, mattub, W, E, C FROM Aletta");
    for (; !rs.Eof(); rs.MoveNext()) {
        AlettaRow r{vb::CStr(rs.Fields("Posizione")), vb::CStr(rs.Fields("mattub")), ""};
        for (const char *t : {"W", "E", "C"})
            if (r.coilType.empty() && !rs.Fields(t).isNull() && vb::CStr(rs.Fields(t)) == "X")
                r.coilType = t;
        rows.push_back(r);
    }
    return rows;
}

TEST_F(EngineTest, EveryGeometryRowLoadsWithConsistentStandardSizes)
{
    const auto rows = alettaRows(*engine);
    ASSERT_GE(rows.size(), 10u);
    for (const AlettaRow &r : rows) {
        SCOPED_TRACE(r.pos + " " + r.mattub);
        ASSERT_FALSE(r.coilType.empty()) << "offered for no coil type";
        tubi->setMattub(r.mattub);
        batt->setTypAll(1);
        ASSERT_EQ(aletta->CaricaGeometria(r.pos, r.coilType), 0);
        EXPECT_EQ(engine->Ottim(), r.pos);
        const std::string geo = aletta->Geometria();
        EXPECT_FALSE(geo.empty());
        EXPECT_GT(aletta->Palt(), aletta->Ptr() * 0.8f);
        EXPECT_GT(aletta->Ptr(), 0.01f);
        EXPECT_EQ(aletta->Config(), 1);
        EXPECT_EQ(aletta->Matale(), "A");
        EXPECT_EQ(aletta->condal(), 200);
        EXPECT_GT(aletta->mintubi(), 0);
        EXPECT_GT(aletta->maxtubi(), aletta->mintubi());
        EXPECT_GT(aletta->maxlp(), aletta->minlp());
        EXPECT_GE(aletta->minranghi(), 1);
        EXPECT_LE(aletta->maxranghi(), 12); // the standard header depths go to 12 rows
        EXPECT_EQ(aletta->ptr_st().size(), 2u);
        EXPECT_EQ(aletta->dit_st(), geo.substr(0, 2));

        // The tube data of the row are the standard sizes of its geometry.
        EXPECT_EQ(tubi->dia(), cc->Tab19(geo));
        std::string mat = tubi->Mattub();
        const float wall = cc->TabS05(tubi->dia(), 20, "0", mat) / 1000;
        EXPECT_FLOAT_EQ(tubi->Sptub(), wall);
        EXPECT_NEAR(tubi->Dit(), cc->Aggdit(tubi->dia(), wall, 0.002f), 1e-7);
        EXPECT_GT(tubi->condtubi(), 100);

        // Every offered fin pitch of every offered fin material has a
        // standard fin thickness, at every row count and tube count.
        const struct {
            const char *mat;
            float lo, hi;
        } sets[] = {{"A", aletta->minpassoal1(), aletta->maxpassoal1()},
                    {"C", aletta->minpassoal2(), aletta->maxpassoal2()},
                    {"T", aletta->minpassoal2(), aletta->maxpassoal2()},
                    {"P", aletta->minpassoal3(), aletta->maxpassoal3()},
                    {"H", aletta->minpassoal4(), aletta->maxpassoal4()}};
        EXPECT_GT(aletta->minpassoal1(), 0);
        EXPECT_GT(aletta->minpassoal2(), 0);
        for (const auto &s : sets) {
            EXPECT_EQ(s.lo == 0, s.hi == 0) << s.mat;
            if (s.hi == 0)
                continue;
            EXPECT_LT(s.lo, s.hi);
            for (int pa10 = static_cast<int>(std::lround(s.lo * 10)); pa10 <= std::lround(s.hi * 10); ++pa10)
                for (float nr : {1.0f, 2.0f, static_cast<float>(aletta->maxranghi())})
                    for (float ntubi : {static_cast<float>(aletta->mintubi()), static_cast<float>(aletta->maxtubi())})
                        EXPECT_EQ(geomtest::errorOf([&] {
                                      EXPECT_GT(cc->TabS06(s.mat, pa10, geo, nr, ntubi), 0);
                                  }),
                                  0)
                            << s.mat << " " << pa10 << " " << nr;
        }
        aletta->setNome("");
    }
}

TEST_F(EngineTest, LoaderMissingRowChangesNothing)
{
    engine->setOttim("77");
    tubi->setMattub("S");
    EXPECT_EQ(aletta->CaricaGeometria("04", "W"), 1);
    EXPECT_EQ(engine->Ottim(), "77");
    EXPECT_EQ(aletta->Geometria(), "");
    tubi->setMattub("C");
    EXPECT_EQ(aletta->CaricaGeometria("07", "C"), 1); // not offered for condensers
    engine->setvf1(true);
    EXPECT_EQ(aletta->CaricaGeometria("07", "C"), 0); // free geometry: any coil type
    EXPECT_EQ(aletta->Geometria(), "1226");
}

TEST_F(EngineTest, LoaderLongPacksForWaterCoilsOfPositions30To32)
{
    tubi->setMattub("C");
    ASSERT_EQ(aletta->CaricaGeometria("31", "W"), 0);
    EXPECT_EQ(aletta->maxlp(), 12000);
    engine->setvf1(true);
    ASSERT_EQ(aletta->CaricaGeometria("31", "E"), 0);
    EXPECT_EQ(aletta->maxlp(), 8000);
}

TEST_F(EngineTest, LoaderLeavesCallerTubeDataInAirHandlingMode)
{
    engine->setCTA(true);
    tubi->setMattub("C");
    tubi->setSptub(0.0005f);
    tubi->setDit(0.011f);
    aletta->setSpal(0.0002f);
    ASSERT_EQ(aletta->CaricaGeometria("04", "W"), 0);
    EXPECT_EQ(tubi->Sptub(), 0.0005f);
    EXPECT_EQ(tubi->Dit(), 0.011f);
    EXPECT_EQ(aletta->Spal(), 0.0002f);
    EXPECT_EQ(tubi->dia(), 9.52f); // read in every mode
}

TEST_F(EngineTest, LoaderTakesFinMaterialOnlyWhenTheCodesAgree)
{
    tubi->setMattub("C");
    batt->setTypAll(2);
    aletta->setMatale("C");
    aletta->setcondal(300);
    ASSERT_EQ(aletta->CaricaGeometria("04", "W"), 0);
    EXPECT_EQ(aletta->Matale(), "C");
    EXPECT_EQ(aletta->condal(), 300);
    EXPECT_EQ(batt->TypAll(), 2);
}

TEST_F(EngineTest, LoaderNamesAreTrimmedAndLowerCased)
{
    tubi->setMattub("C");
    ASSERT_EQ(aletta->CaricaGeometria("04", "W"), 0);
    EXPECT_EQ(aletta->TipoAletta(), "1022c");
    EXPECT_EQ(aletta->Nome(), "geometry 1022 - 25 x 21.65 mm - tube 9.52 mm");
    EXPECT_EQ(aletta->CaricaNome("04").substr(0, 13), "Geometry 1022");
    EXPECT_EQ(aletta->CaricaNome("99"), "");
}

TEST_F(EngineTest, LoaderTakesKeysAsValuesOnly)
{
    tubi->setMattub("C");
    EXPECT_EQ(aletta->CaricaGeometria("04' OR '1'='1", "W"), 1);
    EXPECT_EQ(errorOf([&] { aletta->CaricaGeometria("04", "W = 'X' OR 1=1 --"); }), vb::errInvalidCall);
    EXPECT_NE(errorOf([&] { aletta->CaricaGeometria("04", "Z"); }), 0); // no such column
}

TEST_F(EngineTest, TubeTypeLoadsItsCoefficients)
{
    tubi->setTipoTubo(3);
    EXPECT_EQ(tubi->TipoTubo(), 0);
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].text, "The inserted value can be 0 or 2");
    EXPECT_EQ(sink->boxes[0].title, "Error insert value");
    tubi->setTipoTubo(2);
    EXPECT_EQ(tubi->TipoTubo(), 2);
    EXPECT_FLOAT_EQ(tubi->catipo(), 0.023f);
    EXPECT_FLOAT_EQ(tubi->atipo(), 2.0f);
    EXPECT_FLOAT_EQ(tubi->nsaha(), 0.38f);
    engine->setvf1(true);
    tubi->setTipoTubo(3);
    EXPECT_FLOAT_EQ(tubi->atipo(), 2.5f);
    EXPECT_NE(errorOf([&] { tubi->setTipoTubo(99); }), 0);
    EXPECT_EQ(tubi->TipoTubo(), 99);
}

TEST_F(EngineTest, HeaderWallFromTheStandardPipes)
{
    batt->setSeldiacoll(1);
    coll->setDcollExt(48.3f); // ASME B36.10M NPS 1 1/2 Schedule 40: 48.3 x 3.68
    EXPECT_FLOAT_EQ(coll->SpColl(), 3.68f);
    EXPECT_FLOAT_EQ(coll->Dcoll(), 0.04094f);
    coll->setDcollExt(54); // EN 1057: 54 x 2.0
    EXPECT_FLOAT_EQ(coll->SpColl(), 2.0f);
    EXPECT_FLOAT_EQ(coll->Dcoll(), 0.05f);
    EXPECT_TRUE(sink->boxes.empty());

    coll->setDcollExt(50); // not a standard pipe
    EXPECT_EQ(coll->SpColl(), 0);
    EXPECT_FLOAT_EQ(coll->Dcoll(), 0.05f);
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].title, "Error");
    EXPECT_EQ(sink->boxes[0].buttons, vbExclamation);

    coll->setDcollExt(0);
    EXPECT_EQ(coll->DcollExt(), 0);
    EXPECT_EQ(sink->boxes.size(), 1u);

    batt->setSeldiacoll(2);
    coll->setDcollExt(54);
    EXPECT_EQ(coll->SpColl(), 0);

    batt->setSeldiacoll(1);
    engine->setvf1(true);
    coll->setDcollExt(0);
    coll->setSpColl(2);
    coll->setDcollExt(60);
    EXPECT_FLOAT_EQ(coll->Dcoll(), 0.056f);
    EXPECT_EQ(sink->boxes.size(), 1u);
}

// Sizes by material letter and air-handling use: the bands Diametro2 < D <=
// Diametro1 follow one another from 0, so the header search always finds one.
TEST_F(EngineTest, HeaderSizesCoverEveryRequiredDiameter)
{
    for (const char *mat : {"C", "F"})
        for (int cta : {0, 1}) {
            SCOPED_TRACE(std::string(mat) + " CTA " + std::to_string(cta));
            db::Recordset rs = engineDb(*engine).query(
                "SELECT * FROM MnCollettori WHERE MatColl = ? AND CTA = ? ORDER BY Diametro1",
                {vb::Variant(mat), vb::Variant(cta)});
            double prev = 0;
            int n = 0;
            for (; !rs.Eof(); rs.MoveNext(), ++n) {
                const double d1 = vb::CDbl(rs.Fields("Diametro1"));
                const double d2 = vb::CDbl(rs.Fields("Diametro2"));
                const double ext = vb::CDbl(rs.Fields("DcollEst"));
                const double wall = vb::CDbl(rs.Fields("SpColl"));
                EXPECT_EQ(d2, prev);
                EXPECT_GT(d1, d2);
                EXPECT_LE(d1, ext - 2 * wall); // the pipe's bore covers its band
                prev = d1;
            }
            EXPECT_GE(n, 9);
            EXPECT_GE(prev, 100);
        }
    // The sizes the search falls back on when there would be too many headers.
    for (const char *mn : {"010160", "030109"})
        for (int cta : {0, 1})
            EXPECT_FALSE(engineDb(*engine)
                             .query("SELECT * FROM MnCollettori WHERE MN = ? AND CTA = ?",
                                    {vb::Variant(mn), vb::Variant(cta)})
                             .Eof())
                << mn << " " << cta;
}

TEST_F(EngineTest, StandardHeadersCoverEveryCircuitCount)
{
    db::Recordset geo = engineDb(*engine).query(
        "SELECT DISTINCT Geometria FROM Aletta WHERE Posizione IN ('05', '08', '09')");
    int geometries = 0;
    for (; !geo.Eof(); geo.MoveNext(), ++geometries)
        for (const char *mat : {"CU", "FE"}) {
            const std::string g = vb::CStr(geo.Fields("Geometria"));
            SCOPED_TRACE(g + " " + mat);
            db::Recordset rs = engineDb(*engine).query(
                "SELECT Sp007.*, MnCollettori.DcollEst FROM Sp007 LEFT JOIN MnCollettori "
                "ON Sp007.MN = MnCollettori.MN AND MnCollettori.CTA = 0 "
                "WHERE Sp007.Geometria LIKE ? AND Sp007.MatColl = ? ORDER BY nalimMin",
                {vb::Variant("%" + g + "%"), vb::Variant(mat)});
            double next = 1;
            for (; !rs.Eof(); rs.MoveNext()) {
                EXPECT_EQ(vb::CDbl(rs.Fields("nalimMin")), next);
                next = vb::CDbl(rs.Fields("nalimMax")) + 1;
                EXPECT_FALSE(rs.Fields("DcollEst").isNull()) << vb::CStr(rs.Fields("MN"));
                for (int r = 1; r <= 12; ++r)
                    EXPECT_GT(vb::CDbl(rs.Fields("Ranghi" + std::to_string(r))), 0);
            }
            EXPECT_EQ(next, 32768);
        }
    EXPECT_EQ(geometries, 3);
}

} // namespace
