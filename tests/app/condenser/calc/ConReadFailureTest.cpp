// A condenser selection or verification whose catalogue read fails after
// others succeeded, even after the rows of a range were written: it ends as
// failed with no row and one box naming the file and why, and the same
// calculation with the file free again gives the rows it gives alone. The
// calculations run here outside the window's refill, each read on its own,
// so that a read after the first one can meet another program's lock, as
// any read can fail on a file that cannot be read.
#include "ConFixture.h"

#include "app/catalog/CatalogSupport.h"
#include "app/condenser/calc/ConCalc.h"
#include "app/selection/Pricing.h"
#include "app/selection/WorkTables.h"
#include "support/CatalogueFolder.h"
#include "support/CatalogueLock.h"

#include <set>
#include <string>
#include <vector>

using namespace condenser;

namespace {

class ConReadFailure : public ConFixture {
protected:
    void SetUp() override
    {
        ConFixture::SetUp();
        Start();
        vSetFlgOpzMoto(0, 0);
    }
    void TearDown() override
    {
        vSetFlgOpzMoto(0, 0);
        ConFixture::TearDown();
    }
};

// What a calculation left in ItmAppo: each row's model, units and rating.
std::vector<std::string> itmAppo()
{
    std::vector<std::string> out;
    for (const auto &r : testsupport::catRows("SELECT szCod, iNumUnit, flResaPu FROM ItmAppo ORDER BY lCnt"))
        out.push_back(r[0].toText() + " x" + std::to_string(r[1].toInteger()) + " " + std::to_string(r[2].toNumber()));
    return out;
}

TEST_F(ConReadFailure, AFailedReadAfterOthersKeepsNoRow)
{
    // Every range of the CA family (its 6-pole range rated by another
    // kind), 50 kW of condenser capacity.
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
    ST_FRE fre;
    fre.szDes = st.szFreDes;
    ASSERT_TRUE(bLoadStFre(fre));
    vCalcDuty(st, fre);

    struct Case {
        const char *what;
        bool verify;
        const char *sql; // the n-th read holding it meets the lock
        int n;
    } cases[] = {
        {"the second range's calculation kind", false, "FROM TbGam", 2},
        {"the second range's models, after the first range's rows", false, "ORDER BY szDes", 2},
        {"verification: the model", true, "FROM Hot_Item", 1},
        {"verification: its range", true, "FROM TbGam", 1},
    };
    const std::string box = "Database non utilizzabile: " + folder->file("Varnel.db").toStdString() +
                            "\r\n5 database is locked";
    db::Connection &cnn = *CDatabase::instance().connection(kDbVarnel);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The outcome of the calculation: true when it gave rows.
        const auto calc = [&] {
            vClrItmAppo();
            if (!c.verify)
                return eSelezione(st, "").eOutcome == SelOutcome::Done;
            ST_ITEM itm;
            itm.iFami = 10;
            itm.iGamm = 2;
            itm.szCod = "CA6-305";
            return eVerifica(st, itm) == VerOutcome::Done;
        };
        msgs.clear();
        ASSERT_TRUE(calc());
        const auto alone = itmAppo();
        ASSERT_FALSE(alone.empty());
        if (!c.verify) {
            std::set<std::string> ranges;
            for (const std::string &r : alone)
                ranges.insert(r.substr(0, 3));
            ASSERT_GT(ranges.size(), 1u) << "rows of one range only";
        }
        {
            testsupport::CatalogueLock lock(cnn, c.sql, c.n);
            EXPECT_FALSE(calc());
            ASSERT_TRUE(lock.bTook());
        }
        EXPECT_TRUE(itmAppo().empty());
        std::vector<std::string> said;
        for (const auto &b : msgs.boxes)
            said.push_back(b.text);
        EXPECT_EQ(said, std::vector<std::string>{box});

        msgs.clear();
        EXPECT_TRUE(calc());
        EXPECT_EQ(itmAppo(), alone);
        EXPECT_TRUE(msgs.boxes.empty());
    }
}

} // namespace
