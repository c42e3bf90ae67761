/*
 * Checks the catalogue record loaders and resets against the fixture's seeded database. Each test
 * fills a record's key fields, calls a loader such as bLoadStGam, bLoadStFre, bLoadStCol or
 * bFindStItm, and compares the fields the loader fills, including that a failed lookup leaves the
 * record as it was. Other tests cover the filter text built from option bits, the reset and copy
 * helpers of the cold-room records, the language record's fallback images and the refrigerant list
 * query. The last test checks that vResetState also clears the shared catalogue records.
 */
#include "support/CatalogFixture.h"

#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/catalog/SelRecords.h"
#include "app/catalog/ColdRoomLists.h"
#include "app/core/State.h"

#include <algorithm>

namespace {

using Records = CatalogFixture;

TEST_F(Records, RangeLoadsByKindFamilyAndRange)
{
    // Key of the range is kind 1, family 1, range 2; the loader fills the remaining fields from
    // the matching row.
    ST_GAM st;
    st.iType = 1;
    st.iFami = 1;
    st.iGamm = 2;
    ASSERT_TRUE(bLoadStGam(st));
    EXPECT_EQ(st.szDes, "Serie CB - passo 7 mm");
    EXPECT_EQ(st.iCalc, 1);
    EXPECT_EQ(st.iFlgF, 3);
    EXPECT_EQ(st.iFlgSbri, 15);
    EXPECT_EQ(st.iDefSbri, 2);
    // A condenser range is not a unit-cooler range: not found, record unchanged.
    ST_GAM con;
    con.iType = 1;
    con.iFami = 10;
    con.iGamm = 1;
    con.szDes = "kept";
    EXPECT_FALSE(bLoadStGam(con));
    EXPECT_EQ(con.szDes, "kept");
    // The same family and range under kind 2 is found, so the kind takes part in the lookup key.
    con.iType = 2;
    EXPECT_TRUE(bLoadStGam(con));
    EXPECT_EQ(con.szDes, "Serie CA - 4 poli");
    // vResetStGamOpz clears only the option fields; key fields such as iGamm stay, as the last
    // check shows.
    vResetStGamOpz(con);
    EXPECT_EQ(con.iFlgScam + con.iDefAlim + con.iFlgAlim, 0);
    EXPECT_EQ(con.iGamm, 1);
}

TEST_F(Records, RefrigerantLoadsByTrimmedName)
{
    ST_FRE st;
    // Blanks around the name and lower case still match, and the loader writes back the stored
    // spelling.
    st.szDes = "  r404a ";
    ASSERT_TRUE(bLoadStFre(st));
    EXPECT_EQ(st.szDes, "R404A"); // as stored
    // Index 0 and 8 of flVT give the first and ninth stored values, -40 and 0.
    EXPECT_DOUBLE_EQ(st.flVT[0], -40);
    EXPECT_DOUBLE_EQ(st.flVT[8], 0);
    EXPECT_DOUBLE_EQ(st.flVCo, 1.0);
    EXPECT_DOUBLE_EQ(st.flMDf, 25);
    EXPECT_EQ(st.bFlag, 0);
    st.szDes = "R22";
    ASSERT_TRUE(bLoadStFre(st));
    // R22 is stored with a set flag, which loads as -1, against 0 for R404A.
    EXPECT_EQ(st.bFlag, -1);
    // A missing name leaves the record; a quote in the name is no SQL.
    for (const char *name : {"R999", "R404A' OR '1'='1"}) {
        // Each miss starts as a copy of the loaded R22 record, so a failed load can be seen
        // leaving flMCo as it was.
        ST_FRE miss = st;
        miss.szDes = name;
        EXPECT_FALSE(bLoadStFre(miss));
        EXPECT_DOUBLE_EQ(miss.flMCo, st.flMCo);
    }
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Records, RefrigerantFlagAndFitRoundingOfStoredValues)
{
    exec(kDbVarnel, {"INSERT INTO TbFre (szDes, iCalT, bFlag) VALUES ('X1', 0.5, 7), ('X2', 1.5, NULL), "
                     "('X3', 2.5, -1)"});
    struct Case {
        const char *name;
        int16_t iCalT;
        int16_t bFlag;
    };
    // Expected values: 0.5 rounds to 0, and 1.5 and 2.5 both round to 2 (half to even); flag 7
    // becomes -1 and NULL becomes 0.
    for (const Case &c : {Case{"X1", 0, -1}, Case{"X2", 2, 0}, Case{"X3", 2, -1}}) {
        ST_FRE st;
        st.szDes = c.name;
        ASSERT_TRUE(bLoadStFre(st));
        EXPECT_EQ(st.iCalT, c.iCalT) << c.name;
        EXPECT_EQ(st.bFlag, c.bFlag) << c.name;
    }
}

TEST_F(Records, CollectorLoadsByCode)
{
    ST_COL st;
    st.iCodColl = 4;
    ASSERT_TRUE(bLoadStCol(st));
    EXPECT_DOUBLE_EQ(st.flDiaEst, 35);
    EXPECT_EQ(st.szDiaGas, "35 mm");
    // Code 99 has no row, so the load returns false and szDiaGas keeps the 35 mm from the previous
    // load.
    st.iCodColl = 99;
    EXPECT_FALSE(bLoadStCol(st));
    EXPECT_EQ(st.szDiaGas, "35 mm");
}

TEST_F(Records, OptionFilterText)
{
    // Bit numbers 0 and -1 both give an empty filter, which leaves the query unrestricted.
    EXPECT_EQ(szGetOpzFlgSql("Scam", 0), "");
    EXPECT_EQ(szGetOpzFlgSql("Scam", -1), "");
    const std::string f = szGetOpzFlgSql("Alim", 3);
    // Bit 3 becomes division by 8 and then modulo 2: a mask of 11 passes (11/8 = 1) and a mask of
    // 7 fails (7/8 = 0).
    EXPECT_EQ(f, " AND ((CAST(iFlgAlim AS INTEGER)/8)%2=1)");
    // The filter keeps the models whose supply mask has bit 3: none of the
    // seeded unit coolers (masks 7 and 6), every one with bit 1.
    db::Recordset rs;
    // WHERE 1=1 lets the filter, which begins with AND, be appended as it is.
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT szCod FROM ColdItem WHERE 1=1" + f, rs));
    EXPECT_EQ(rs.RecordCount(), 0);
    // With bit 1 the division is by 2: 7/2 and 6/2 are both 3, which is odd, so masks 7 and 6
    // pass.
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT szCod FROM ColdItem WHERE iFami=2" + szGetOpzFlgSql("Alim", 1), rs));
    EXPECT_EQ(rs.RecordCount(), 20);
}

TEST_F(Records, ModelFoundByKeyAndKind)
{
    ST_ITEM st;
    st.iFami = 1;
    st.iGamm = 1;
    // Trailing blanks on the code are trimmed; the fields set here show which ones survive the
    // load.
    st.szCod = "CB45-305  ";
    st.iNumUnit = 3;
    st.flTUsFlu = 7.5;
    st.flMargin = 12;
    st.szImgFrH = "left from a condenser";
    st.iNumPoli = 4;
    ASSERT_TRUE(bFindStItm(st, 1));
    EXPECT_EQ(st.szCod, "CB45-305");
    EXPECT_EQ(st.iItmType, 1);
    EXPECT_DOUBLE_EQ(st.flPasAle, 4.5);
    EXPECT_GT(st.flPorAri, 0);
    EXPECT_GT(st.flAsWatt, 0);
    EXPECT_EQ(st.szImgFrT, "CB45_T3"); // the drawing of its three fans
    // The load resets fields it does not fill for this model, so szImgFrH and iNumPoli come back
    // empty and 0.
    EXPECT_EQ(st.szImgFrH, "");
    EXPECT_EQ(st.iNumPoli, 0);
    EXPECT_EQ(st.iNumUnit, 3);       // survives a load
    EXPECT_DOUBLE_EQ(st.flTUsFlu, 7.5);
    EXPECT_DOUBLE_EQ(st.flMargin, 0); // results cleared
    // Kind 8 on a unit cooler finds nothing; a code with a quote is no SQL.
    ST_ITEM miss;
    miss.iFami = 1;
    miss.iGamm = 1;
    miss.szCod = "CB45-305";
    // Kind 8 is not this model's type, so the same key finds nothing.
    EXPECT_FALSE(bFindStItm(miss, 8));
    miss.szCod = "x' OR 'a'='a";
    EXPECT_FALSE(bFindStItm(miss, 1));
    // A failed search leaves flResaUn at its default of 0.
    EXPECT_EQ(miss.flResaUn, 0);
    EXPECT_FALSE(bFindStItm(miss, 16));
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Records, ModelOfTwoKindsAndCondenserColumns)
{
    // 9 = 8 + 1, and the model is then found under both kind 1 and kind 8.
    exec(kDbVarnel, {"UPDATE ColdItem SET iItmType=9 WHERE szCod='CB45-101'"});
    for (int16_t k : {int16_t(1), int16_t(8)}) {
        ST_ITEM st;
        st.iFami = 1;
        st.iGamm = 1;
        st.szCod = "CB45-101";
        EXPECT_TRUE(bFindStItm(st, k)) << k;
    }
    ST_ITEM con;
    con.iFami = 10;
    con.iGamm = 2;
    con.szCod = "CA6-101";
    // A condenser model loaded with kind 2 fills the poles and horizontal image fields.
    ASSERT_TRUE(bFindStItm(con, 2));
    EXPECT_EQ(con.iNumPoli, 6);
    EXPECT_EQ(con.szImgFrH, "CA6_H1");
    EXPECT_EQ(con.iDelStar, 0);
}

TEST_F(Records, ItemResetKeepsTheDimensionFields)
{
    ST_ITEM st;
    st.iVerDimH = 1200;
    st.iHorDimP = 300;
    st.szCod = "X";
    st.flResaUn = 5;
    st.iCollet3 = 4;
    // vResetStItm clears the code, results and collector fields but keeps iVerDimH and iHorDimP.
    vResetStItm(st);
    EXPECT_EQ(st.iVerDimH, 1200);
    EXPECT_EQ(st.iHorDimP, 300);
    EXPECT_EQ(st.szCod, "");
    EXPECT_EQ(st.flResaUn, 0);
    EXPECT_EQ(st.iCollet3, 0);
}

TEST_F(Records, ColdRoomResetAndCopy)
{
    ST_CELLA a;
    a.bUltCalc = -1;
    a.flCarTot = 5;
    a.szCatego = "Frutta";
    a.flCondIso[7] = 0.03;
    // The reset keeps bUltCalc, clears numbers and texts, and sets every insulation name to "0"
    // rather than empty.
    vResetStCella(a);
    EXPECT_EQ(a.bUltCalc, -1);
    EXPECT_EQ(a.flCarTot, 0);
    EXPECT_EQ(a.szCatego, "");
    EXPECT_EQ(a.flCondIso[7], 0);
    for (const std::string &s : a.szIsolan)
        EXPECT_EQ(s, "0");
    a.szIsolan[2] = "Sughero";
    a.flTemEstP[5] = 30;
    a.bCalcOk = -1;
    ST_CELLA b;
    b.bUltCalc = 0;
    // vCopyStCella copies a into b except bUltCalc, which keeps b's 0; the later edit of b shows
    // that a's strings are not changed.
    vCopyStCella(a, b);
    EXPECT_EQ(b.szIsolan[2], "Sughero");
    EXPECT_EQ(b.flTemEstP[5], 30);
    EXPECT_EQ(b.bCalcOk, -1);
    EXPECT_EQ(b.bUltCalc, 0);
    b.szIsolan[2] = "Altro";
    EXPECT_EQ(a.szIsolan[2], "Sughero");

    ST_LMT_DIM lmt;
    lmt.gflLmtH = 500;
    lmt.gbLmtDim = -1;
    vResetStLmtDim(lmt);
    EXPECT_EQ(lmt.gbLmtDim, 0);
    EXPECT_EQ(lmt.gflLmtH, 0);
    ST_FLU_USR flu{"Olio", 900, 1800, 0.13, 40};
    vResetStFluUsr(flu);
    EXPECT_EQ(flu.szDes, "");
    EXPECT_EQ(flu.flVis, 0);
    ST_SEL_CON con;
    con.flCapRic = 3;
    con.szCus = "c";
    vResetStSelCon(con);
    EXPECT_EQ(con.flCapRic, 0);
    EXPECT_EQ(con.szCus, "");
}

TEST_F(Records, LanguageRecordDefaultsWhenTheLanguageHasNoRow)
{
    // Language 32000 has no row, so vLoadStLng falls back to the placeholder image names.
    stUsrCfg.iLingua = 32000;
    vLoadStLng();
    EXPECT_EQ(stLng.szCong, "SorryNotImg.Jpg");
    EXPECT_EQ(stLng.szAero, "SorryNotImg.Jpg");
    // Putting the language back to 0 keeps the global from reaching later tests.
    stUsrCfg.iLingua = 0;
}

} // namespace

namespace {

TEST_F(Records, RefrigerantListLeavesOutEveryFlaggedRow)
{
    // RX1 is flagged -1 and RX2 has a NULL flag; their display indexes 50 and 51 place them after
    // the seeded rows.
    exec(kDbVarnel, {"INSERT INTO TbFre (szDes, iNdxV, bFlag) VALUES ('RX1', 50, -1), ('RX2', 51, NULL)"});
    db::Recordset rs;
    // szFreCboSql(true) leaves out the flagged rows, and the list runs from R404A to RX2.
    ASSERT_TRUE(bCatOpen(kDbVarnel, szFreCboSql(true), rs));
    std::vector<std::string> names;
    for (; !rs.Eof(); rs.MoveNext())
        names.push_back(rs.Fields(0).toText());
    EXPECT_EQ(names.front(), "R404A");
    EXPECT_EQ(names.back(), "RX2");
    EXPECT_EQ(std::count(names.begin(), names.end(), "R22"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "RX1"), 0);
    ASSERT_TRUE(bCatOpen(kDbVarnel, szFreCboSql(false), rs));
    EXPECT_EQ(rs.RecordCount(), static_cast<long>(names.size()) + 3); // R22, R454C, RX1
    // A field name carrying extra SQL gives no filter text at all.
    EXPECT_EQ(szGetOpzFlgSql("Alim); DROP TABLE TbFam; --", 2), "");
}

} // namespace

namespace {

TEST_F(Records, ResettingTheProgramStateResetsTheSharedRecordsOfTheCatalogue)
{
    // The records the windows hand to each other live in the catalogue's
    // files; the program's state reset puts them back as at launch too.
    stCella.flLarCell = 5;
    stCellaUlt.bUltCalc = 1;
    stFluUsr.szDes = "mine";
    stLmtDim.gflLmtH = 900;
    stLmtDim.gbLmtDim = 1;
    stPro.flTConge = -2;
    gbMotoEC = true;
    // Each value set above is a nonzero marker that the reset must clear, together with gbMotoEC.
    vResetState();
    EXPECT_EQ(stCella.flLarCell, 0);
    EXPECT_EQ(stCellaUlt.bUltCalc, 0);
    EXPECT_EQ(stFluUsr.szDes, "");
    EXPECT_EQ(stLmtDim.gflLmtH, 0);
    EXPECT_EQ(stLmtDim.gbLmtDim, 0);
    EXPECT_EQ(stPro.flTConge, 0);
    EXPECT_FALSE(gbMotoEC);
}

} // namespace
