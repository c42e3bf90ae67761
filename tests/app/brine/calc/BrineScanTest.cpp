// The catalogue scan of a brine-cooler selection on the seed catalogue and
// the real engine: rows kept per group, the fewest units per model, the
// filters, the unit limit, out of catalogue, and the verification.
#include "BrineCalcFixture.h"

#include "app/catalog/CatalogSupport.h"
#include "app/selection/Limits.h"
#include "app/selection/WorkTables.h"

#include <map>
#include <set>

namespace {

// Holds the work-table columns the tests compare for one row, with each integer column narrowed to
// int16_t as it is read.
struct Stored {
    std::string szCod;
    int16_t iSelMain, iNumUnit, iCollNdx, iCollet0, iCircui0;
    double flPasAle;
    int16_t iFluType;
};

// Reads every row of the named work table in recordset order. A failed open is recorded as a test
// failure and gives an empty vector, because the loop checks isOpen before Eof.
std::vector<Stored> table(const std::string &t)
{
    std::vector<Stored> out;
    db::Recordset rs;
    EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM " + t, rs));
    for (; rs.isOpen() && !rs.Eof(); rs.MoveNext())
        out.push_back({rs["szCod"].toText(), static_cast<int16_t>(rs["iSelMain"].toInteger()),
                       static_cast<int16_t>(rs["iNumUnit"].toInteger()), static_cast<int16_t>(rs["iCollNdx"].toInteger()),
                       static_cast<int16_t>(rs["iCollet0"].toInteger()), static_cast<int16_t>(rs["iCircui0"].toInteger()),
                       rs["flPasAle"].toNumber(), static_cast<int16_t>(rs["iFluType"].toInteger())});
    return out;
}

class BrineScan : public BrineCalcFixture {
protected:
    // Sets the baseline duty that each test starts from. Each test then changes only the fields it
    // exercises.
    void SetUp() override
    {
        BrineCalcFixture::SetUp();
        // The unit limit is a global. Each test starts from five, and a test that needs another
        // value sets it after SetUp.
        giMaxUniBri = 5;
        ST_SEL_BRI &s = c.stSel;
        s.flCapReq = 30;
        s.flTemIng = 7;
        s.flTemUsc = 12;
        s.flTemAri = 20;
        s.flFluMod = 2.0;
        s.flUmiRel = 68;
        s.flMaxDP = 70;
        s.iCodFlu = 1;
        s.flMixF0 = 1;
        s.iVelVen = 3;
        c.stOpzScam.flCo0 = 1;
        c.stOpzScam.flCo1 = 1;
    }
    CBrineCalc c;
};

// Runs the scan once for each family/range pair. Widening the selection to range 0 lowers the most
// rows each iSelMain group may keep from 3 to 2.
TEST_F(BrineScan, GroupsKeepAtMostTheirRowsAndEachModelItsFewestUnits)
{
    struct Case {
        int16_t fam, gam;
        int perGroup;
    } cases[] = {{3, 71, 3}, {3, 0, 2}, {4, 0, 2}};
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.fam) + "/" + std::to_string(k.gam));
        c.stSel.iFami = k.fam;
        c.stSel.iGamm = k.gam;
        ASSERT_TRUE(c.bSelezione(1));
        // groups counts the H2OAppo rows per iSelMain value, and fewest keeps the lowest unit
        // count seen for each code.
        std::map<int16_t, int> groups;
        std::map<std::string, int16_t> fewest;
        for (const Stored &s : table("H2OAppo")) {
            ++groups[s.iSelMain];
            // emplace stores only the first count of a code; min lowers it on later rows.
            auto [it, fresh] = fewest.emplace(s.szCod, s.iNumUnit);
            if (!fresh)
                it->second = std::min(it->second, s.iNumUnit);
        }
        // An empty table would pass the per-group check with nothing checked, so the scan must
        // have stored rows.
        ASSERT_FALSE(groups.empty());
        for (const auto &[g, n] : groups)
            EXPECT_LE(n, k.perGroup) << "group " << g;
        const auto shown = table("ItmAppo");
        // ItmAppo must hold one row per distinct code in H2OAppo, each with that code's fewest
        // units.
        EXPECT_EQ(shown.size(), fewest.size());
        for (const Stored &s : shown)
            EXPECT_EQ(s.iNumUnit, fewest[s.szCod]) << s.szCod;
    }
    // The reserve of 0 is taken as 1 %, in the record the print reads.
    EXPECT_EQ(c.stSel.flRiserva, 1.0);
}

TEST_F(BrineScan, EachModelMovesWithItsFewestUnitsInTheOrderItFirstCame)
{
    // Codes compare without regard to case, as the catalogue's codes do.
    const std::pair<const char *, int16_t> rows[] = {
        {"BX-1", 2}, {"ax-2", 1}, {"bx-1", 1}, {"CX-3", 3}, {"AX-2", 2}};
    // Both work tables are emptied, so the copy sees only the five rows inserted below.
    ASSERT_TRUE(vClrH2OAppo());
    ASSERT_TRUE(vClrItmAppo());
    for (const auto &[cod, units] : rows) {
        ST_ITEM st;
        st.szCod = cod;
        st.iNumUnit = units;
        // The rows go into H2OAppo, which is the table vCopyToItmAppo reads.
        ASSERT_TRUE(vInsItmAppo(st, "H2OAppo", 0, 0));
    }
    // The return value is the number of rows written: three distinct codes once case is ignored.
    EXPECT_EQ(c.vCopyToItmAppo(), 3);
    std::vector<std::pair<std::string, int16_t>> moved;
    for (const Stored &s : table("ItmAppo"))
        moved.emplace_back(s.szCod, s.iNumUnit);
    // Each model keeps the position where its code first came, but takes the spelling of its
    // fewest-units row. BX-1 with 2 gives way to bx-1 with 1 in first place, and AX-2 with 2 gives
    // way to ax-2 with 1 in second.
    EXPECT_EQ(moved, (std::vector<std::pair<std::string, int16_t>>{{"bx-1", 1}, {"ax-2", 1}, {"CX-3", 3}}));
}

TEST(BrineRowsPerGroup, FewerFamiliesAndRangesKeepMoreRows)
{
    // Pairs of count and expected rows: 1 gives 3, 2 to 4 give 2, 5 and 40 give 1, and 0 gives 0.
    const std::pair<long, int16_t> cases[] = {{1, 3}, {2, 2}, {3, 2}, {4, 2}, {5, 1}, {40, 1}, {0, 0}};
    for (const auto &[n, l] : cases)
        EXPECT_EQ(iRowsPerGroup(n), l) << n;
}

// Every stored row must match the chosen filter. Speed 2 gives iFluType 2 on each row, and
// szPasAle "12" gives flPasAle 12 on each row.
TEST_F(BrineScan, FiltersOfSpeedAndPitchHoldForEveryRow)
{
    c.stSel.iFami = 4;
    c.stSel.iVelVen = 2;
    c.stSel.flCapReq = 12;
    ASSERT_TRUE(c.bSelezione(1));
    for (const Stored &s : table("H2OAppo"))
        EXPECT_EQ(s.iFluType, 2) << s.szCod;

    c.stSel.iFami = 3;
    c.stSel.iGamm = 73;
    c.stSel.iVelVen = 3;
    c.stSel.flCapReq = 20;
    // The pitch filter is text on the calc object, but the rows are checked by their numeric
    // flPasAle.
    c.szPasAle = "12";
    ASSERT_TRUE(c.bSelezione(1));
    for (const Stored &s : table("H2OAppo"))
        EXPECT_EQ(s.flPasAle, 12) << s.szCod;
}

TEST_F(BrineScan, UnitLimitOfNoneRatesNoModelAndSaysSo)
{
    giMaxUniBri = 0;
    c.stSel.iFami = 3;
    // lH2ORatings is read before and after, so only the ratings made by this selection are
    // counted.
    const int64_t before = lH2ORatings();
    EXPECT_FALSE(c.bSelezione(1));
    // No unit count to try: nothing is rated, and no model meets the duty.
    EXPECT_EQ(lH2ORatings() - before, 0);
    EXPECT_TRUE(table("H2OAppo").empty());
    // Exactly one message, not one per model.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "Nessun prodotto rispondente");
}

TEST_F(BrineScan, MissingLargestModelEndsTheScan)
{
    c.stSel.iFami = 4;
    // Removing the range-42 row stops the scan with its own message and stores nothing.
    ASSERT_TRUE(CDatabase::instance().Execute("VARNEL", "DELETE FROM tbMaxBrine WHERE iGamm=42"));
    EXPECT_FALSE(c.bSelezione(1));
    EXPECT_TRUE(table("H2OAppo").empty());
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "Impossibile trovare il modello pi\xC3\xB9 grande");

    // The table cannot be read at all: the selection ends on the failed
    // read, which names the file and what it lacks, once.
    msgs.clear();
    // Dropping the table turns the missing row into a failed read. msgs was cleared, so the
    // single-message check counts only this run.
    ASSERT_TRUE(CDatabase::instance().Execute("VARNEL", "DROP TABLE tbMaxBrine"));
    EXPECT_FALSE(c.bSelezione(1));
    EXPECT_TRUE(table("H2OAppo").empty());
    EXPECT_EQ(errors(), std::vector<std::string>{"Database non utilizzabile: " +
                                                 CDatabase::instance().connection("VARNEL")->path() +
                                                 "\r\nmanca la tabella tbMaxBrine"});
}

// In mode 2, every stored row has variant index 0, a header of 0 or one the engine knows, and a
// positive circuit count.
TEST_F(BrineScan, OutOfCatalogueRatesVariantZeroAndStoresTheEnginesHeaders)
{
    c.stSel.iFami = 3;
    c.stSel.iGamm = 71;
    // The engine's header list is loaded on its own, so each stored iCollet0 can be looked up.
    H2OHeaders hdr;
    ASSERT_TRUE(hdr.bLoad());
    ASSERT_TRUE(c.bSelezione(2));
    const auto rows = table("H2OAppo");
    ASSERT_FALSE(rows.empty());
    for (const Stored &s : rows) {
        SCOPED_TRACE(s.szCod);
        EXPECT_EQ(s.iCollNdx, 0);
        EXPECT_TRUE(s.iCollet0 == 0 || hdr.find(s.iCollet0) != nullptr) << s.iCollet0;
        EXPECT_GT(s.iCircui0, 0);
    }
}

TEST_F(BrineScan, VerificationRatesOneUnitOfTheChosenVariant)
{
    ST_ITEM st;
    st.iFami = 4;
    st.iGamm = 41;
    st.szCod = "BC45-3A";
    c.stSel.iSelMode = 1;
    c.stSel.iCollVar = 2;
    st.flMargin = 55; // left from an earlier candidate: not carried
    // A known code returns 0 and writes one ItmAppo row with one unit and the variant taken from
    // stSel.iCollVar.
    ASSERT_EQ(c.iVerifica(st), 0);
    const auto rows = table("ItmAppo");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].iNumUnit, 1);
    EXPECT_EQ(rows[0].iCollNdx, 2);
    ST_ITEM none;
    none.iFami = 4;
    none.iGamm = 41;
    none.szCod = "XX-0";
    // A code that is not in the catalogue returns -1.
    EXPECT_EQ(c.iVerifica(none), -1);
}

} // namespace
