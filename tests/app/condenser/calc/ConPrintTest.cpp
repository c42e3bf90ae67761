// The texts of the condenser sheet: the input block by selection basis and
// sound criterion, the column captions, the chosen row with its note, the
// option suffixes of microchannel models and the two-circuit capacity.
#include "ConFixture.h"

#include "app/condenser/calc/ConPrint.h"

using namespace condenser;

namespace {

// Fixture that starts the seeded fixture before each test, so the printing functions see the
// loaded catalogue and texts.
class ConPrint : public ConFixture {
protected:
    void SetUp() override
    {
        ConFixture::SetUp();
        Start();
    }
    static ConInputCaps caps()
    {
        return {"Temperatura aria esterna", "Temperatura di evaporazione", "Temperatura di condensazione",
                "Capacita' frigorifera", "Scambiatore", "Alimentazione", "Motori / Ventilatori", true};
    }
    // Basis 2 means the entered condenser capacity (50) is printed, while flCapRic (51234) is
    // printed only under basis 1 as "51.234". szSfxCap "T" is appended to the model in the
    // selected-model line.
    static ST_SEL_CON sel()
    {
        ST_SEL_CON st;
        st.iSelBase = 2;
        st.flTemAri = 30;
        st.flTemEva = -10;
        st.flTemCon = 45;
        st.flCapFri = 40;
        st.flCapCon = 50;
        st.flCapRic = 51234;
        st.szFreDes = "R404A";
        st.flAltitud = 250;
        st.iFluAri = 1;
        st.szOpzScam = "Rame / alluminio";
        st.szOpzAlim = "400V / 3 / 50Hz";
        st.szOpzMoto = "Motori standard";
        st.szSfxCap = "T";
        return st;
    }
    // A row of the grid's array, columns 1 to 21.
    static std::vector<std::string> row(const std::string &units, const std::string &model, const std::string &cap1,
                                        const std::string &cap2, const std::string &son12, const std::string &note = {})
    {
        return {units, model, cap1, cap2, "12.5", "15.0", "70.0", "11000", "120", "2 x 630", "76", son12, "1100",
                "45", "A+", "2345.00", "10", "1", "900", model, "0", note};
    }
};

} // namespace

TEST_F(ConPrint, InputBlockBySelectionBasis)
{
    ST_PRT p{};
    ST_SEL_CON st = sel();
    vPrtInput(p, st, caps());
    EXPECT_EQ(p[5], "Temperatura aria esterna");
    EXPECT_EQ(p[6], "°C");
    EXPECT_EQ(p[7], "30.0");
    // Under basis 2 the evaporating temperature, refrigeration capacity and compressor fields stay
    // blank, and so do the sound fields, since iSonType is left unset.
    for (int f : {11, 12, 13, 23, 24, 25, 29, 30, 53, 54, 55})
        EXPECT_EQ(p[static_cast<size_t>(f)], "") << f;
    EXPECT_EQ(p[19], "45.0");
    EXPECT_EQ(p[35], "Refrigerante");
    EXPECT_EQ(p[37], "R404A");
    EXPECT_EQ(p[43], "250");
    EXPECT_EQ(p[49], "V");
    EXPECT_EQ(p[60], "Rame / alluminio");
    EXPECT_EQ(p[77], "Capacita' del condensatore");
    EXPECT_EQ(p[78], "kW");
    EXPECT_EQ(p[79], "50.000"); // the entered condenser capacity

    // Refrigeration basis: the evaporating temperature, the capacity, the
    // compressor, and the duty worked out by the calculation.
    struct Case {
        double compr;
        const char *text;
    };
    // Only compressor code 1 prints "Aperto". Both 2 and 0 print "(Semi)ermetico", so any value
    // other than 1 falls to the hermetic text.
    for (const Case c : {Case{1, "Aperto"}, Case{2, "(Semi)ermetico"}, Case{0, "(Semi)ermetico"}}) {
        ST_PRT q{};
        st.iSelBase = 1;
        st.flCompr = c.compr;
        // Air flow 2 prints "H" where flow 1 printed "V".
        st.iFluAri = 2;
        vPrtInput(q, st, caps());
        EXPECT_EQ(q[13], "-10.0");
        EXPECT_EQ(q[25], "40.000");
        EXPECT_EQ(q[29], "Compressore");
        EXPECT_EQ(q[30], c.text);
        EXPECT_EQ(q[49], "H");
        // Under this basis field 79 shows the calculated duty, 51234 printed as 51.234, instead of
        // the entered 50.
        EXPECT_EQ(q[79], "51.234");
    }
}

TEST_F(ConPrint, SoundRequestAndColumnCaptions)
{
    ST_SEL_CON st = sel();
    st.iSonType = 2;
    st.flSonDst = 10;
    st.flSonReq = 45;
    ST_PRT p{};
    vPrtInput(p, st, caps());
    // The sound request goes in fields 53 to 55. The criterion also sets the sound and distance
    // captions among the column captions in fields 131 to 151.
    vPrtColCap(p, st);
    EXPECT_EQ(p[53], "Pressione sonora a 10mt");
    EXPECT_EQ(p[54], "dB(A)");
    EXPECT_EQ(p[55], "45");
    EXPECT_EQ(p[138], "Press. son. tot.");
    EXPECT_EQ(p[139], "Distanza");
    EXPECT_EQ(p[150], "m");
    EXPECT_EQ(p[133], "Capacita'");
    EXPECT_EQ(p[144], "kW");
    EXPECT_EQ(p[145], "%");
    for (int f : {131, 132, 140, 141, 148, 151})
        EXPECT_EQ(p[static_cast<size_t>(f)], "") << f;

    // Sound power has no distance, so the distance caption and its unit go blank.
    st.iSonType = 1;
    ST_PRT q{};
    vPrtInput(q, st, caps());
    vPrtColCap(q, st);
    EXPECT_EQ(q[53], "Potenza sonora");
    EXPECT_EQ(q[138], "Pot. son. tot.");
    EXPECT_EQ(q[139], "");
    EXPECT_EQ(q[150], "");

    // No criterion: no request printed, the pressure columns all the same.
    st.iSonType = 0;
    ST_PRT r{};
    vPrtInput(r, st, caps());
    vPrtColCap(r, st);
    EXPECT_EQ(r[53], "");
    EXPECT_EQ(r[138], "Press. son. tot.");
    EXPECT_EQ(r[150], "m");
}

TEST_F(ConPrint, ChosenRowAndItsNote)
{
    ST_SEL_CON st = sel();
    st.iSonType = 2;
    ST_PRT p{};
    // The row's cells land in fields 315 onward. The line at 307 joins the units text, the model
    // and the request's suffix.
    const ConPrtRow r = vPrtResult(p, st, row("  2 x", "CA4-204", "98.765", "", "47 (5m)"), false);
    EXPECT_EQ(p[307], "Modello Selezionato:  2 x   CA4-204 T");
    EXPECT_EQ(p[315], "2 x");
    EXPECT_EQ(p[317], "98.765");
    EXPECT_EQ(p[318], "12.5");
    EXPECT_EQ(p[320], "11000");
    EXPECT_EQ(p[322], "76");
    EXPECT_EQ(p[323], "47 (5m)");
    EXPECT_EQ(p[435], ""); // an unmarked row prints no note, whatever the other rows
    // szSonDist is the bracketed distance taken from the sound cell "47 (5m)".
    EXPECT_EQ(r.szSonDist, "(5m)");

    ST_PRT q{};
    const ConPrtRow r2 =
        vPrtResult(q, st, row("* 3 x", "QXH-MF102V", "40.000", "", "5 (12m)", "Temp. aria troppo elevata per i motori"), false);
    // The note of a marked row is printed with a "*" and two spaces in front.
    EXPECT_EQ(q[435], "*  Temp. aria troppo elevata per i motori");
    EXPECT_EQ(r2.szSonDist, "(12m)");

    // Sound power: no pressure cell printed.
    st.iSonType = 1;
    ST_PRT s{};
    vPrtResult(s, st, row("  1 x", "CA4-101", "14.000", "", ""), false);
    EXPECT_EQ(s[323], "");
}

TEST_F(ConPrint, TwoCircuitCapacity)
{
    ST_PRT p{};
    vPrtResult(p, sel(), row("  1 x", "DC-102", "12.345", "10.210", ""), true);
    // Each capacity is cut, not rounded, to one decimal: "7.777" gives "7.7" where rounding would
    // give "7.8", and "0" stays as it is.
    EXPECT_EQ(p[317], "12.3/10.2");
    EXPECT_EQ(szCapPair("0", "7.777"), "0/7.7");
    // Imperial texts have no decimals: nothing is cut.
    EXPECT_EQ(szCapPair("42123", "34836"), "42123/34836");
}

TEST(ConSuffix, MicrochannelModelsLeaveOutTheirCoilSuffix)
{
    struct Case {
        const char *sfx, *cod, *want;
    };
    // "MF" is dropped from the suffix only for the JVD and QXH-MF models here, along with its " -
    // " joint. CA4 models keep the whole suffix, and a suffix without MF is unchanged.
    const Case cases[] = {
        {"MF - X1", "JVD-102", "X1"},          {"X1 - MF", "JVD-102", "X1"},
        {"X1 - MF - Y2", "QXH-MF101", "X1 - Y2"}, {"MF", "JVD-204", ""},
        {"MF - X1", "CA4-101", "MF - X1"},      {"X1 - MF - Y2", "CA4-101", "X1 - MF - Y2"},
        {"T", "JVD-305", "T"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(szSfxForModel(c.sfx, c.cod), c.want) << c.sfx << " / " << c.cod;
}
