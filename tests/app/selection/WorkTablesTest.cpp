#include "app/catalog/CatItem.h"
#include "app/selection/WorkTables.h"
#include "support/CatalogFixture.h"

#include <algorithm>

namespace {

using WorkTables = CatalogFixture;

// Every field of a record a distinct value; texts with an apostrophe, a
// percent sign and blanks around.
ST_ITEM filled()
{
    ST_ITEM st;
    int n = 1;
    for (const ItmField &f : vItmWorkFields()) {
        switch (f.kind) {
        case ItmField::Int: f.i(st) = static_cast<int16_t>(n % 300 - 20); break;
        case ItmField::Dbl: f.fl(st) = n * 1.5 - 0.25; break;
        case ItmField::Txt: f.sz(st) = " L'" + std::string(f.szName) + " 50% "; break;
        }
        ++n;
    }
    return st;
}

TEST_F(WorkTables, CandidateRowReadsBackAsKind256)
{
    vb::ScopedRegional comma{",", "."}; // numbers are written as numbers whatever the separator
    vClrH2OAppo();
    ST_ITEM in = filled();
    ASSERT_TRUE(vInsItmAppo(in, "H2OAppo", 4.5, -7.25, 1814.5));
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM H2OAppo", rs));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(rs["flLimTem"].toNumber(), 4.5);
    EXPECT_DOUBLE_EQ(rs["flTArUsc"].toNumber(), -7.25);
    EXPECT_DOUBLE_EQ(rs["flPorMin"].toNumber(), 1814.5);
    ST_ITEM out;
    out.flTArUsc = 99; // not read from a row
    vLoadStItm(out, rs, 256);
    for (const ItmField &f : vItmWorkFields()) {
        const std::string name = f.szName;
        if (name.rfind("iVerDim", 0) == 0 || name.rfind("iHorDim", 0) == 0) {
            // Written, but the loader never fills the dimension fields.
            EXPECT_EQ(f.i(out), 0) << name;
            continue;
        }
        switch (f.kind) {
        case ItmField::Int: EXPECT_EQ(f.i(out), f.i(in)) << name; break;
        case ItmField::Dbl: EXPECT_DOUBLE_EQ(f.fl(out), f.fl(in)) << name; break;
        case ItmField::Txt: EXPECT_EQ(f.sz(out), vb::Trim(f.sz(in))) << name; break;
        }
    }
    EXPECT_EQ(out.flTArUsc, 99);
}

// The candidate tables hold each field of a record in a column of its own
// name and kind, in the record's order, so that a figure is stored and read
// back as a number.
TEST_F(WorkTables, CandidateColumnsAreTheRecordsFieldsWithTheirKinds)
{
    for (const char *table : {"ItmAppo", "H2OAppo", "ItmRese"}) {
        SCOPED_TRACE(table);
        db::Recordset rs;
        ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT name, type FROM pragma_table_info(?, 'temp')", rs, {table}));
        std::vector<std::pair<std::string, std::string>> cols;
        for (; !rs.Eof(); rs.MoveNext())
            cols.emplace_back(rs["name"].toText(), rs["type"].toText());
        ASSERT_GT(cols.size(), vItmWorkFields().size() + 3);
        EXPECT_EQ(cols[0].first, "lCnt");
        for (size_t i = 0; i < vItmWorkFields().size(); ++i) {
            const ItmField &f = vItmWorkFields()[i];
            const char *type = f.kind == ItmField::Dbl ? "REAL" : f.kind == ItmField::Int ? "INTEGER" : "TEXT";
            EXPECT_EQ(cols[i + 1], std::make_pair(std::string(f.szName), std::string(type)));
        }
        const size_t after = vItmWorkFields().size() + 1;
        for (const char *n : {"flLimTem", "flTArUsc", "flPorMin"})
            EXPECT_NE(std::find(cols.begin() + after, cols.end(), std::make_pair(std::string(n), std::string("REAL"))),
                      cols.end())
                << n;
    }
}

TEST_F(WorkTables, SameModelTwiceGivesTwoCountersAndClearEmpties)
{
    vClrItmAppo();
    ST_ITEM st;
    st.szCod = "CB45-101";
    ASSERT_TRUE(vInsItmAppo(st, "ItmAppo", 0, 0));
    ASSERT_TRUE(vInsItmAppo(st, "ItmAppo", 0, 0, 900));
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT DISTINCT lCnt FROM ItmAppo", rs));
    EXPECT_EQ(rs.RecordCount(), 2);
    // The smaller flow of a row rated on several flows: none unless given.
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT flPorMin FROM ItmAppo ORDER BY lCnt", rs));
    EXPECT_EQ(rs["flPorMin"].toNumber(), 0);
    rs.MoveNext();
    EXPECT_EQ(rs["flPorMin"].toNumber(), 900);
    // The capacity tables have the same columns.
    vClrItmRese();
    ASSERT_TRUE(vInsItmAppo(st, "ItmRese", 0, 0, 900));
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT flPorMin FROM ItmRese", rs));
    EXPECT_EQ(rs["flPorMin"].toNumber(), 900);
    vClrItmAppo();
    vClrItmAppo();
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo", rs));
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_FALSE(vInsItmAppo(st, "TbFam", 0, 0)); // only the candidate tables
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(WorkTables, TextRowsKeepEveryCharacter)
{
    ASSERT_TRUE(bFillTbSort({{"b'1", "50%", " x "}, {"a", "_"}}));
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM TbSort ORDER BY sz00", rs));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs["sz00"].toText(), "a");
    EXPECT_EQ(rs["sz21"].toText(), ""); // missing cells are empty texts
    rs.MoveNext();
    EXPECT_EQ(rs["sz00"].toText(), "b'1");
    EXPECT_EQ(rs["sz01"].toText(), "50%");
    EXPECT_EQ(rs["sz02"].toText(), " x ");
    // A row of more cells than the table has is refused and the refill undone.
    EXPECT_FALSE(bFillTbSort({{"new"}, std::vector<std::string>(23, "x")}));
    EXPECT_EQ(msgs.boxes.size(), 1u);
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM TbSort", rs));
    EXPECT_EQ(rs.RecordCount(), 2);

    ASSERT_TRUE(vClrTbPrt0());
    ASSERT_TRUE(bInsTbPrt0({"l'a", "", "", "", "", "", "", "", "", "9", "A'"}));
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM TbPrt0", rs));
    EXPECT_EQ(rs["sz0"].toText(), "l'a");
    EXPECT_EQ(rs["szA"].toText(), "A'");
    EXPECT_FALSE(bInsTbPrt0(std::vector<std::string>(12, "x")));
}

TEST_F(WorkTables, FailedRefillLeavesTheRowsOfBefore)
{
    vClrItmAppo();
    ST_ITEM st;
    st.szCod = "OLD";
    ASSERT_TRUE(vInsItmAppo(st, "ItmAppo", 0, 0));
    exec(kDbVarnel, {"CREATE TEMP TRIGGER refuse BEFORE INSERT ON ItmAppo WHEN NEW.szCod='BAD' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
    {
        CWorkRefill refill;
        vClrItmAppo();
        st.szCod = "NEW";
        EXPECT_TRUE(vInsItmAppo(st, "ItmAppo", 0, 0));
        st.szCod = "BAD";
        EXPECT_FALSE(vInsItmAppo(st, "ItmAppo", 0, 0));
        st.szCod = "AFTER";
        EXPECT_FALSE(vInsItmAppo(st, "ItmAppo", 0, 0)); // the refill is over
        EXPECT_FALSE(refill.bEnd());
    }
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().text, kMsgWorkWrite);
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT szCod FROM ItmAppo", rs));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["szCod"].toText(), "OLD");
    exec(kDbVarnel, {"DROP TRIGGER refuse"});
    // A refill that went through keeps its rows.
    {
        CWorkRefill refill;
        vClrItmAppo();
        st.szCod = "NEW";
        vInsItmAppo(st, "ItmAppo", 0, 0);
        EXPECT_TRUE(refill.bEnd());
    }
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT szCod FROM ItmAppo", rs));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["szCod"].toText(), "NEW");
}

TEST(ItmTable, TableOfEachKind)
{
    EXPECT_EQ(szGetItmTable(1), "ColdItem");
    EXPECT_EQ(szGetItmTable(8), "ColdItem");
    EXPECT_EQ(szGetItmTable(2), "Hot_Item");
    EXPECT_EQ(szGetItmTable(4), "Hot_Item");
    EXPECT_EQ(szGetItmTable(16), "");
    EXPECT_EQ(szGetItmTable(0), "");
}

} // namespace
