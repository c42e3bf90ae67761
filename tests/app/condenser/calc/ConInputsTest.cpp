// The rules of the condenser window's fields without the window: each value
// is stored in the request and refused just beyond its bounds, with the
// field's caption in the message; the desuperheating is stored as its rule
// leaves it.
#include "ConFixture.h"

#include "app/condenser/calc/ConInputs.h"

using namespace condenser;

namespace {

class ConInputs : public ConFixture {
protected:
    void SetUp() override
    {
        ConFixture::SetUp();
        Start();
        for (size_t i = 0; i < caps.size(); ++i)
            caps[i] = "Campo" + std::to_string(i);
        fre.flMCo = 60;
        fre.flMSu = 50;
    }
    ConFieldCaps caps;
    ST_FRE fre;
};

} // namespace

TEST_F(ConInputs, EachFieldIsStoredAndRefusedBeyondItsBounds)
{
    const struct Case {
        int index;
        double v;
        bool refused;
    } cases[] = {
        {0, 0, true},       {0, 0.1, false},       // refrigeration capacity above 0
        {1, 30, false},     {1, 30.5, true},       // evaporating not above the air (30 °C)
        {2, 0, true},       {2, 0.1, false},       // condenser capacity above 0
        {3, 0, true},       {3, 80, false},   {3, 80.1, true},
        {4, 34.9, true},    {4, 35, false},   {4, 60, false}, {4, 60.1, true}, // 5 K over the air, up to flMCo
        {5, -1, true},      {5, 0, false},    {5, 9999, false}, {5, 9999.1, true}, // the range of every line
        {6, 1.9, true},     {6, 2, false},    {6, 120, false}, {6, 120.5, true},
        {7, 0, true},       {7, 0.1, false},
        {8, -1, true},      {8, 0, false},    {8, 3, false},
        {9, 5, false},      // not a checked field
    };
    for (const Case &c : cases) {
        ST_SEL_CON st;
        st.flTemAri = 30;
        const ConFieldCheck r = chkConField(c.index, c.v, st, fre, caps);
        EXPECT_EQ(!r.szRefusal.empty(), c.refused) << c.index << " " << c.v << ": " << r.szRefusal;
        EXPECT_DOUBLE_EQ(r.flVal, c.v) << c.index;
        if (c.refused) {
            EXPECT_NE(r.szRefusal.find(caps[static_cast<size_t>(c.index)]), std::string::npos) << r.szRefusal;
        }
        const double stored[] = {st.flCapFri, st.flTemEva, st.flCapCon, st.flTemAri, st.flTemCon, st.flAltitud,
                                 st.flSonReq, st.flSonDst, static_cast<double>(st.iNumUni)};
        if (c.index < 9) {
            EXPECT_DOUBLE_EQ(stored[c.index], c.v) << c.index;
        }
    }
}

TEST_F(ConInputs, DesuperheatingIsStoredAsItsRuleLeavesIt)
{
    ST_SEL_CON st;
    st.flTemCon = 45;
    // Lowered to the refrigerant's highest and accepted.
    ConFieldCheck r = chkConField(10, 70, st, fre, caps);
    EXPECT_DOUBLE_EQ(r.flVal, 50);
    EXPECT_DOUBLE_EQ(st.flDesurr, 50);
    EXPECT_EQ(r.szRefusal, "");
    // Below 25 K: refused, naming the field.
    r = chkConField(10, 20, st, fre, caps);
    EXPECT_DOUBLE_EQ(st.flDesurr, 20);
    EXPECT_NE(r.szRefusal.find("Campo10"), std::string::npos) << r.szRefusal;
    // Above 75 °C condensing the hot gas is at 100 °C: forced to 100 - tc,
    // refused below 10 K, and the message names the condensing temperature.
    st.flTemCon = 80;
    r = chkConField(10, 40, st, fre, caps);
    EXPECT_DOUBLE_EQ(r.flVal, 20);
    EXPECT_EQ(r.szRefusal, "");
    st.flTemCon = 95;
    r = chkConField(10, 40, st, fre, caps);
    EXPECT_DOUBLE_EQ(st.flDesurr, 5);
    EXPECT_NE(r.szRefusal.find("Campo4"), std::string::npos) << r.szRefusal;
}
