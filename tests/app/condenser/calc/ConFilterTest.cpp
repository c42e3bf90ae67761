// The catalogue condition of a condenser selection on the seed catalogue:
// the models of a range it lets through for the options, the connection and
// the dimension limits of a request, read with the query the selection
// scans them with.
#include "ConFixture.h"

#include "app/condenser/calc/ConCalc.h"

#include <set>

using namespace condenser;

namespace {

class ConFilter : public ConFixture {
protected:
    void SetUp() override
    {
        ConFixture::SetUp();
        Start();
        vResetStLmtDim(stLmtDim);
    }
    void TearDown() override
    {
        vResetStLmtDim(stLmtDim);
        ConFixture::TearDown();
    }

    // The codes of the models of a range that the condition lets through.
    static std::set<std::string> models(int16_t iFami, int16_t iGamm, int16_t iFluAri, const std::string &szFilter)
    {
        ConGamSel gam;
        gam.iFami = iFami;
        gam.iGamm = iGamm;
        std::set<std::string> out;
        for (const ST_ITEM &m : vRangeModels(gam, iFluAri, szFilter))
            out.insert(m.szCod);
        return out;
    }
    static std::set<std::string> codes(const char *pfx, std::initializer_list<const char *> sizes)
    {
        std::set<std::string> out;
        for (const char *s : sizes)
            out.insert(std::string(pfx) + s);
        return out;
    }
};

const std::initializer_list<const char *> kAllSizes = {"101", "102", "203", "204", "305",
                                                       "306", "407", "408", "509", "610"};

} // namespace

TEST_F(ConFilter, NoOptionStandardConnectionAndNoLimitsKeepEveryModel)
{
    ST_SEL_CON st;
    st.iFluAri = 1;
    // Limits entered but switched off narrow nothing.
    stLmtDim.gflLmtH = 800;
    const std::string f = szSelFilter(st);
    EXPECT_EQ(f, "");
    EXPECT_EQ(models(10, 1, 1, f), codes("CA4-", kAllSizes));
    // The air flow is the query's, not the condition's: the horizontal units
    // of a range that mixes both.
    EXPECT_EQ(models(10, 2, 2, f), codes("CA6-", {"203", "204", "305", "306", "407", "408", "509", "610"}));
}

TEST_F(ConFilter, ModelsLetThroughByOptionsConnectionAndLimits)
{
    const struct Case {
        const char *what;
        int16_t iBitScam, iBitMoto, iBitAlim, iCollegam, iFluAri;
        ST_LMT_DIM lmt;
        int16_t iFami, iGamm;
        std::set<std::string> expected;
    } cases[] = {
        // Connection: the CA4 range is delta-star (iDelStar 1), the CA6 range not.
        {"delta, delta-star range", 0, 0, 0, 1, 1, {}, 10, 1, codes("CA4-", kAllSizes)},
        {"delta, plain range", 0, 0, 0, 1, 1, {}, 10, 2, {}},
        {"star, plain range", 0, 0, 0, 2, 1, {}, 10, 2, codes("CA6-", kAllSizes)},
        {"star, delta-star range", 0, 0, 0, 2, 1, {}, 10, 1, {}},
        // The microchannel exchanger (bit 4): only ranges that offer it.
        {"microchannel, QXH", 4, 0, 0, 0, 1, {}, 10, 3, codes("QXH-MF", kAllSizes)},
        {"microchannel, CA4", 4, 0, 0, 0, 1, {}, 10, 1, {}},
        // Motor code 8: offered by the CA ranges, not by family 58.
        {"motors 8, CA4", 0, 8, 0, 0, 1, {}, 10, 1, codes("CA4-", kAllSizes)},
        {"motors 8, family 58", 0, 8, 0, 0, 1, {}, 58, 1, {}},
        // The built-in EC fans' supply (bit 11): the one JVD model that has them.
        {"EC supply, JVD", 0, 0, 11, 0, 2, {}, 10, 1001, {"JVD-407EC"}},
        // Height limit of the vertical units, then of the horizontal ones.
        {"height 930 vertical", 0, 0, 0, 0, 1, {930, 0, 0, 0, 0, 1}, 10, 1,
         codes("CA4-", {"101", "102", "203", "204", "305", "407"})},
        {"height 540 horizontal", 0, 0, 0, 0, 2, {540, 0, 0, 0, 0, 1}, 10, 1001,
         codes("JVD-", {"101", "102", "203", "204"})},
        // Length, internal volume and the smallest fan diameter.
        {"length 1250", 0, 0, 0, 0, 1, {0, 1250, 0, 0, 0, 1}, 10, 1, codes("CA4-", {"101", "102", "203", "204"})},
        {"volume 100 dm3", 0, 0, 0, 0, 1, {0, 0, 0, 100, 0, 1}, 10, 1, codes("CA4-", {"101", "102", "203"})},
        {"fan 800 mm", 0, 0, 0, 0, 1, {0, 0, 0, 0, 800, 1}, 10, 1, codes("CA4-", {"306", "408", "509", "610"})},
        // Everything together: delta, motor code 8 and a height limit.
        {"delta, motors 8, height 800", 0, 8, 0, 1, 1, {800, 0, 0, 0, 0, 1}, 10, 1, codes("CA4-", {"101", "203"})},
    };
    for (const Case &c : cases) {
        ST_SEL_CON st;
        st.iBitScam = c.iBitScam;
        st.iBitMoto = c.iBitMoto;
        st.iBitAlim = c.iBitAlim;
        st.iCollegam = c.iCollegam;
        st.iFluAri = c.iFluAri;
        stLmtDim = c.lmt;
        const std::string f = szSelFilter(st);
        EXPECT_EQ(f.rfind(" AND ", 0), 0u) << c.what << ": " << f;
        EXPECT_EQ(models(c.iFami, c.iGamm, c.iFluAri, f), c.expected) << c.what << ": " << f;
    }
}
