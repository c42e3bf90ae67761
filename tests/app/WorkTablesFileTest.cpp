// The work tables are scratch copies in memory: a selection of every line,
// the capacity tables and the refills of the grid's sort copy, the lines of
// a print to file and the fin-pitch list leave the catalogue file unwritten
// (SQLite's file change counter stays where it was), while the durable
// tables of the catalogue are written as ever.
#include "app/brine/calc/BrineCalc.h"
#include "app/catalog/CatItem.h"
#include "app/catalog/OpzCbo.h"
#include "app/condenser/calc/ConCalc.h"
#include "app/condenser/calc/ConRating.h"
#include "app/drycooler/calc/DryCalc.h"
#include "app/output/Cart.h"
#include "app/selection/Pricing.h"
#include "app/selection/WorkTables.h"
#include "app/unitcooler/calc/AerCalc.h"
#include "app/unitcooler/calc/ReseCalc.h"
#include "support/EngineSupport.h"
#include "support/ProgramFixture.h"

#include <QComboBox>
#include <cstdlib>
#include <functional>

namespace {

class WorkTablesFile : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        testsupport::useEngineDbOf(*folder);
        ASSERT_NO_FATAL_FAILURE(StartProgram(".", false));
    }
    void TearDown() override
    {
        ::unsetenv("ONDRIXCOIL_DB");
        ProgramFixture::TearDown();
    }

    quint32 counter() const { return testsupport::fileChangeCounter(folder->file(QStringLiteral("Varnel.db"))); }
};

// The rows of a table, as the program's connection sees it.
long rows(const char *table)
{
    const auto r = testsupport::catRows(std::string("SELECT count(*) FROM ") + table);
    return r.empty() ? -1 : static_cast<long>(r[0][0].toInteger());
}

long unitCoolers()
{
    ST_SEL_AER st;
    st.iFami = 1;
    st.flTemCel = 0;
    st.flDeltaT = 8;
    st.flTemEva = -8;
    st.flCapReq = 25000;
    st.iMinUni = 1;
    st.szFreDes = "R404A";
    st.iVelVen = 3;
    st.flCoScam = 1;
    vClrItmAppo();
    vSetFlgOpzMoto(0, 0);
    EXPECT_EQ(unitcooler::eSelezione(st, unitcooler::flGetDtMax(st.szFreDes, st.iFami, 0), 15, false),
              unitcooler::SelOutcome::Done);
    const ST_OPZ none;
    vCalcPrzItmAppo(1, 1, none, none, none, none, none);
    return rows("ItmAppo");
}

long capacityTable()
{
    unitcooler::ST_RESE st;
    st.iMode = 0;
    st.flTCel0 = -10;
    st.flTCel1 = 0;
    st.flTCelStp = 5;
    st.flDt0 = 6;
    st.flDt1 = 8;
    st.flDtStp = 1;
    st.flTEva = st.flTCel0 - st.flDt0;
    EXPECT_TRUE(unitcooler::bFillItmRese(2, 2, "", 3));
    unitcooler::stCalcRese(st, "R404A");
    return rows("ItmRese");
}

long condensers()
{
    ST_FRE fre;
    fre.szDes = "R404A";
    EXPECT_TRUE(bLoadStFre(fre));
    ST_SEL_CON st;
    st.iSelBase = 2;
    st.flCapCon = 50;
    st.flTemCon = 45;
    st.flTemAri = 30;
    st.iFluAri = 1;
    st.szFreDes = "R404A";
    st.flDesurr = 25;
    st.flCoScam = 1;
    st.iFami = 10;
    st.iGamm = 1;
    condenser::vCalcDuty(st, fre);
    vSetFlgOpzMoto(0, 0);
    CWorkRefill refill;
    vClrItmAppo();
    condenser::eSelezione(st, "");
    EXPECT_TRUE(refill.bEnd());
    return rows("ItmAppo");
}

long brineCoolers()
{
    giMaxUniBri = 5; // the window's unit limit
    CBrineCalc c;
    ST_SEL_BRI &s = c.stSel;
    s.flCapReq = 20;
    s.flTemIng = 7;
    s.flTemUsc = 12;
    s.flTemAri = 20;
    s.flUmiRel = 68;
    s.flFluMod = 2.0;
    s.flMaxDP = 70;
    s.iCodFlu = 1;
    s.flMixF0 = 1;
    s.iFami = 3;
    s.iVelVen = 3;
    c.stOpzScam.flCo0 = 1;
    c.stOpzScam.flCo1 = 1;
    EXPECT_TRUE(c.bSelezione(1));
    return rows("H2OAppo") > 0 ? rows("ItmAppo") : 0;
}

long dryCoolers()
{
    CDryCalc c;
    ST_SEL_DRY &s = c.stSel;
    s.flCapReq = 100;
    s.flTemIng = 40;
    s.flTemUsc = 35;
    s.iFluMod = 2;
    s.flTemAri = 25;
    s.flMaxDP = 70;
    s.iCodFlu = 2;
    s.flMixF0 = 13;
    s.iFami = 30;
    s.iGamm = 11;
    s.iFluAri = 1;
    c.stOpzScam.flCo0 = 1;
    c.stOpzScam.flCo1 = 1;
    EXPECT_TRUE(c.bSelezione(1));
    return rows("H2OAppo") > 0 ? rows("ItmAppo") : 0;
}

long gridAndPrintFile()
{
    EXPECT_TRUE(bFillTbSort({{"IN10-305", "1"}, {"IN10-405", "2"}}));
    CWorkRefill refill;
    vClrTbPrt0();
    bInsTbPrt0({"Modello", "Resa"});
    EXPECT_TRUE(refill.bEnd());
    return rows("TbSort") * rows("TbPrt0");
}

long finPitches()
{
    QComboBox cmb;
    vLoadPasAleCbo(&cmb, 0, 0, 3, -1);
    return cmb.count() > 0 ? rows("TbPasApp") : 0;
}

TEST_F(WorkTablesFile, SelectionsOfEveryLineLeaveTheCatalogueFileUnwritten)
{
    const struct {
        const char *what;
        std::function<long()> run; // the rows it left in its work table
    } cases[] = {
        {"unit coolers", unitCoolers},  {"capacity table", capacityTable}, {"condensers", condensers},
        {"brine coolers", brineCoolers}, {"dry coolers", dryCoolers},       {"grid and print file", gridAndPrintFile},
        {"fin pitches", finPitches},
    };
    const quint32 start = counter();
    ASSERT_NE(start, 0u);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const quint32 before = counter();
        EXPECT_GT(c.run(), 0) << "nothing selected";
        EXPECT_EQ(counter(), before) << "the catalogue file was written";
    }
    // The file's own copies of the work tables were never touched, and the
    // durable tables still reach the file.
    db::Connection other;
    other.Open(folder->file(QStringLiteral("Varnel.db")).toStdString());
    for (const char *t : {"ItmAppo", "H2OAppo", "ItmRese", "TbSort", "TbPrt0", "TbPasAp", "TbPasApp"}) {
        db::Recordset rs;
        rs.Open(std::string("SELECT count(*) AS n FROM ") + t, other);
        EXPECT_EQ(rs.Fields("n").toInteger(), 0) << t;
    }
    ST_CART cart;
    cart.iType = 1;
    cart.szCod = "IN10-305";
    cart.i_Qta = 1;
    ASSERT_TRUE(bAddCartRow(cart));
    EXPECT_EQ(counter(), start + 1);
}

} // namespace
