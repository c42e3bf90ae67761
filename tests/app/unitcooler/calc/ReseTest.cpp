// Capacity tables: the working points of the three kinds, the rating of one
// point with and without ammonia, the rows of a table on the seed catalogue,
// its grid and the fixed-width file against a golden copy.
#include "AerCalcFixture.h"

#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/selection/Corrections.h"
#include "app/selection/Pricing.h"
#include "app/selection/WorkTables.h"
#include "app/unitcooler/calc/Rating.h"
#include "app/unitcooler/calc/ReseCalc.h"
#include "platform/vb/DateTime.h"
#include "support/Golden.h"

#include <QFile>
#include <QTemporaryDir>

using aertest::corr;
using namespace unitcooler;

namespace {

ST_RESE rese(int16_t mode, double t0, double t1, double tStep, double d0, double d1, double dStep)
{
    ST_RESE st;
    st.iMode = mode;
    st.flTCel0 = t0;
    st.flTCel1 = t1;
    st.flTCelStp = tStep;
    st.flDt0 = d0;
    st.flDt1 = d1;
    st.flDtStp = dStep;
    st.flTEva = t0 - d0;
    return st;
}

std::vector<double> temps(const ST_RESE &st)
{
    std::vector<double> v;
    for (const auto &p : vResePoints(st))
        v.push_back(st.iMode == 1 ? p.flDeltaT : p.flTemCel);
    return v;
}

class Rese : public AerCalcFixture {
protected:
    void SetUp() override
    {
        AerCalcFixture::SetUp();
        Start();
    }
    // The ItmAppo rows of a table: (model, room temperature, delta T,
    // evaporating temperature, capacity).
    struct Row {
        std::string cod;
        double t, dt, te, resa;
        int warn;
    };
    std::vector<Row> table(const ST_RESE &st, const std::string &cod, const char *fre = "R404A", int fami = 1,
                           int gamm = 2)
    {
        EXPECT_TRUE(bFillItmRese(static_cast<int16_t>(fami), static_cast<int16_t>(gamm), cod, 3));
        const ReseRun run = stCalcRese(st, fre);
        EXPECT_TRUE(run.bWriteOk);
        std::vector<Row> out;
        db::Recordset rs;
        EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo ORDER BY rowid", rs));
        for (; !rs.Eof(); rs.MoveNext())
            out.push_back({rs["szCod"].toText(), rs["flTArUsc"].toNumber(), rs["flDtReal"].toNumber(),
                           rs["flSonTot"].toNumber(), rs["flResaPu"].toNumber(),
                           static_cast<int>(rs["iWarnTem"].toInteger())});
        EXPECT_EQ(static_cast<long>(out.size()), run.lRows);
        return out;
    }
    static ST_ITEM model(const char *cod)
    {
        ST_ITEM itm;
        db::Recordset rs;
        EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ColdItem WHERE szCod=?", rs, {std::string(cod)}));
        if (!rs.Eof())
            vLoadStItm(itm, rs, 1);
        return itm;
    }
};

} // namespace

TEST(ResePoints, EachKindComputedByIndex)
{
    EXPECT_EQ(temps(rese(1, 0, 0, 0, 4, 8, 1)), (std::vector<double>{4, 5, 6, 7, 8}));
    // Repeated addition of 0.1 misses 4.3; the index does not.
    const auto dt = temps(rese(1, 0, 0, 0, 4, 4.3, 0.1));
    ASSERT_EQ(dt.size(), 4u);
    EXPECT_DOUBLE_EQ(dt.back(), 4 + 3 * 0.1);
    EXPECT_EQ(temps(rese(1, 0, 0, 0, 6, 6, 0.5)), (std::vector<double>{6}));
    // Room temperatures run up to the "to" value, never past it.
    EXPECT_EQ(temps(rese(2, -30, -20, 3, 6, 0, 0)), (std::vector<double>{-30, -27, -24, -21}));
    EXPECT_EQ(temps(rese(2, -30, -21, 3, 6, 0, 0)), (std::vector<double>{-30, -27, -24, -21}));
    EXPECT_EQ(temps(rese(2, 0, 0.1, 0.05, 6, 0, 0)), (std::vector<double>{0, 0.05, 0.1}));
    EXPECT_EQ(temps(rese(2, -10, -10, 1, 6, 0, 0)), (std::vector<double>{-10}));
    EXPECT_EQ(temps(rese(2, -10, -10, 0.05, 6, 0, 0)), (std::vector<double>{-10}));
    EXPECT_EQ(vResePoints(rese(0, 2, 0, 0, 5, 0, 0)).size(), 1u);
    // A step that is not above 0, or that makes too many points.
    EXPECT_EQ(lResePoints(rese(1, 0, 0, 0, 4, 8, 0)), -1);
    EXPECT_EQ(lResePoints(rese(2, 0, 5, -1, 4, 0, 0)), -1);
    EXPECT_GT(lResePoints(rese(1, 0, 0, 0, 3.19, 10.1, 1e-6)), kMaxResePoints);
    EXPECT_TRUE(vResePoints(rese(1, 0, 0, 0, 3.19, 10.1, 1e-6)).empty());
    EXPECT_EQ(lResePoints(rese(1, 0, 0, 0, 3.19, 10.1, 0.01)), 692);
}

TEST_F(Rese, OnePointWithAndWithoutAmmonia)
{
    ST_ITEM itm;
    itm.flResaUn = 2500;
    itm.iCalType = 1;
    EXPECT_DOUBLE_EQ(flResaRese(itm, 1.05, "R404A", 6, -2), 2500 * flWetf(6, -2) * 1.05);
    // Kind 1: the ammonia factor in place of the band factor, once.
    EXPECT_DOUBLE_EQ(flResaRese(itm, 1.05, "NH3", 6, -2), 2500 * flWetfNH3(6, -2) * 1.05);
    itm.iCalType = 0;
    EXPECT_DOUBLE_EQ(flResaRese(itm, 1.05, "R404A", 6, -2), 2500 * 10 * flRiduz(6, -2) * 1.05 / 0.86);
    EXPECT_DOUBLE_EQ(flResaRese(itm, 1.05, "NH3", 6, -2),
                     2500 * 10 * flRiduz(6, -2) * 1.05 / 0.86 * flWetfNH3(6, -2));
}

TEST_F(Rese, TablesOfTheThreeKinds)
{
    // Gamma at 0 °C and 4 K: every model of the range once, at -4 °C.
    const auto gamma = table(rese(0, 0, 0, 0, 4, 0, 0), "");
    ASSERT_EQ(gamma.size(), 10u);
    for (const Row &r : gamma) {
        const ST_ITEM m = model(r.cod.c_str());
        EXPECT_DOUBLE_EQ(r.resa, 1 * m.flResaUn * flWetf(4, 0) * corr("R404A", -4, 1)) << r.cod;
        EXPECT_EQ(r.te, -4);
        EXPECT_EQ(r.t, 0);
        EXPECT_EQ(r.warn, 0);
    }
    // One model over delta T: 4 to 8 by 1, evaporating -4 to -8.
    const auto dts = table(rese(1, 0, 0, 0, 4, 8, 1), "CB70-305");
    ASSERT_EQ(dts.size(), 5u);
    for (size_t i = 0; i < dts.size(); ++i) {
        EXPECT_EQ(dts[i].dt, 4.0 + static_cast<double>(i));
        EXPECT_EQ(dts[i].te, -dts[i].dt);
    }
    // One model over room temperature, warned below its lowest room
    // temperature (-30 °C for the 7 mm pitch).
    const auto ts = table(rese(2, -32, -20, 3, 6, 0, 0), "CB70-305");
    ASSERT_EQ(ts.size(), 5u);
    EXPECT_EQ(ts[0].t, -32);
    EXPECT_EQ(ts[0].warn, -1);
    EXPECT_EQ(ts[4].t, -20);
    EXPECT_EQ(ts[4].warn, 0);
    // Kind 0 range, and a missing refrigerant rates nothing.
    const auto cb45 = table(rese(0, 0, 0, 0, 8, 0, 0), "CB45-305", "R404A", 1, 1);
    ASSERT_EQ(cb45.size(), 1u);
    const ST_ITEM m45 = model("CB45-305");
    EXPECT_DOUBLE_EQ(cb45[0].resa, m45.flResaUn * 10 * flRiduz(8, 0) * corr("R404A", -8, 0) / 0.86);
    ASSERT_TRUE(bFillItmRese(1, 2, "", 3));
    const ReseRun none = stCalcRese(rese(0, 0, 0, 0, 4, 0, 0), "R999X");
    EXPECT_EQ(none.lRows, 0);
    EXPECT_EQ(none.lMissing, 10);
}

TEST_F(Rese, GridAndGoldenFileOfARangeTable)
{
    vb::ScopedClock clock{vb::DateTimeSerial(2026, 3, 9, 9, 0, 0)};
    // A model without list prices shows "* " and its list price.
    ASSERT_TRUE(bCatExec(kDbVarnel, "UPDATE ColdItem SET flPrisNH=0, flPrisEV=0 WHERE szCod='CB70-102'"));
    const ST_RESE st = rese(0, 0, 0, 0, 4, 0, 0);
    ASSERT_EQ(table(st, "").size(), 10u);
    const ST_OPZ none;
    vSetFlgOpzMoto(0, 0);
    vCalcPrzItmAppo(1, 1, none, none, none, none, none);
    ui::XArray a;
    ASSERT_EQ(iFillReseArray(a, 0), 10);
    EXPECT_EQ(a.Value(0, RC_MODEL), "CB70-101");
    EXPECT_EQ(a.Value(1, RC_PRICE), "* 0");
    EXPECT_EQ(a.Value(0, RC_TCEL), "0");
    EXPECT_EQ(a.Value(0, RC_DT), szFmtUm(4, UM_TEMP_DIFF));
    EXPECT_EQ(a.Value(0, RC_TEVA), szFmtUm(-4, UM_TEMP));
    EXPECT_EQ(a.Value(0, RC_UNITS), "");

    ST_PRT prt;
    vInitStPrt(prt, PRT_CTX_RESE, -1);
    vPrtDatInput(prt, st, "R404A");
    vPrtDatCaption(prt);
    QTemporaryDir tmp;
    const QString path = tmp.filePath("rese.txt");
    PrtFile file;
    ASSERT_TRUE(file.open(path.toStdString()));
    ASSERT_TRUE(bWriteReseFile(file, prt, a));
    ASSERT_TRUE(file.close());
    QFile got(path);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    const QByteArray text = got.readAll();
    testsupport::expectGolden(text, "tests/app/unitcooler/golden/ReseGamma.txt");
    // 10 rows: title, 2 empty, user, 2 empty, 3 inputs, 3 empty, captions,
    // units and the rows; every table line 116 characters.
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 25); // 24 lines, each ended by CR LF
    for (int i = 12; i < 24; ++i)
        EXPECT_EQ(QString::fromUtf8(lines[i]).size(), 117) << i; // characters, with the CR
    EXPECT_TRUE(lines[12].startsWith("Modello         | Passo alette    | Capaci. | T Cella |     Delta T |"));
    EXPECT_TRUE(lines[12].contains("| T ev. | Port.. |"));
    EXPECT_TRUE(lines[12].contains("|  Freccia |        \r"));
}

TEST_F(Rese, SpanTextsOfTheFile)
{
    ST_PRT prt;
    vPrtDatInput(prt, rese(2, -30, -20, 3, 6, 0, 0), " R404A ");
    EXPECT_EQ(prt[7], "-30.0 / -20.0  Step 3");
    EXPECT_EQ(prt[13], szFmtUm(6, UM_TEMP_DIFF));
    EXPECT_EQ(prt[25], "R404A");
    vPrtDatInput(prt, rese(1, 2, 0, 0, 4, 8, 0.5), "R404A");
    EXPECT_EQ(prt[7], szFmtUm(2, UM_TEMP));
    EXPECT_EQ(prt[13], "4.0 / 8.0  Step 0.5");
}
