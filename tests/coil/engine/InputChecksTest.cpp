// The input checks, the geometry limits and the air-handling-unit checks:
// every code at its boundary, the texts they report and what a refusal
// leaves behind.
#include "EngineFixture.h"

#include <functional>
#include <set>

using namespace OndrixCoil;
using enginetest::EngineTest;
using enginetest::passedChecks;
using enginetest::setValidCoil;

namespace {

enum class Route { Inputs, Limits, AirHandling };

struct BoundaryCase {
    int code;
    Route route;
    std::function<void(Calcoli &)> refused; // the value the check refuses
    std::function<void(Calcoli &)> accepted; // the next value, which it accepts
};

void condenser(Calcoli &e)
{
    e.Batt()->setTipoBatt("C");
    e.Refrig()->settcond(45);
    e.Refrig()->setsott(5);
}

void evaporator(Calcoli &e)
{
    e.Batt()->setTipoBatt("E");
    e.Refrig()->setteva(0);
    e.Refrig()->setsurr(5);
    e.Refrig()->settcond(40);
    e.Refrig()->setsott(5);
}

void heating(Calcoli &e)
{
    e.Refrig()->settingrfl(45);
    e.Refrig()->settuscfl(40);
}

// Tube and fin sizes that the air-handling-unit checks accept.
void airHandlingTubes(Calcoli &e)
{
    e.Tubi()->setdia(9.52f);
    e.Tubi()->setSptub(0.0003f);
    e.Tubi()->setDit(0.00935f);
    e.Tubi()->setMattub("C");
    e.Aletta()->setSpal(0.0001f);
    e.Batt()->setTypAll(1);
}

using E = Calcoli &;

const std::vector<BoundaryCase> &boundaryCases()
{
    static const std::vector<BoundaryCase> cases = {
        {1001, Route::Inputs, [](E e) { e.Batt()->setnr(0); }, [](E e) { e.Batt()->setnr(1); }},
        {1003, Route::Inputs,
         [](E e) { e.Batt()->setNrReTus(1); e.Batt()->setResa10(0); },
         [](E e) { e.Batt()->setNrReTus(1); e.Batt()->setResa10(0.1f); }},
        // Feeds: refused only when exactly 0. Flows: refused at 0 and below
        // (a flow that is not above zero has no meaning).
        {1004, Route::Inputs, [](E e) { e.Batt()->setNalim(0); }, [](E e) { e.Batt()->setNalim(-1); }},
        {1005, Route::Inputs,
         [](E e) { e.Batt()->setNalimNts(1); e.Batt()->setnts(0); },
         [](E e) { e.Batt()->setNalimNts(1); e.Batt()->setnts(1); }},
        {1006, Route::Inputs,
         [](E e) { e.Batt()->setNalimNts(2); e.Batt()->setMaxDPR(0); },
         [](E e) { e.Batt()->setNalimNts(2); e.Batt()->setMaxDPR(0.1f); }},
        {1007, Route::Inputs, [](E e) { e.Batt()->setLpacco(0); }, [](E e) { e.Batt()->setLpacco(1); }},
        {1008, Route::Inputs,
         [](E e) { e.Batt()->setUrariaingr(-0.1f); }, [](E e) { e.Batt()->setUrariaingr(0); }},
        {1009, Route::Inputs,
         [](E e) { e.Batt()->setPortaria(0); }, [](E e) { e.Batt()->setPortaria(0.1f); }},
        {1009, Route::Inputs,
         [](E e) { e.Batt()->setPortaria(-1); }, [](E e) { e.Batt()->setPortaria(1); }},
        {1010, Route::Inputs,
         [](E e) { e.Batt()->setMass(1); e.Batt()->setMassica(0); },
         [](E e) { e.Batt()->setMass(1); e.Batt()->setMassica(0.5f); }},
        {1010, Route::Inputs,
         [](E e) { e.Batt()->setMass(1); e.Batt()->setMassica(-0.5f); },
         [](E e) { e.Batt()->setMass(1); e.Batt()->setMassica(0.0001f); }},
        {1011, Route::Inputs,
         [](E e) { e.Batt()->setMass(2); e.Batt()->setVf(0); },
         [](E e) { e.Batt()->setMass(2); e.Batt()->setVf(2); }},
        {1011, Route::Inputs,
         [](E e) { e.Batt()->setMass(2); e.Batt()->setVf(-2); },
         [](E e) { e.Batt()->setMass(2); e.Batt()->setVf(0.01f); }},
        {1014, Route::Inputs,
         [](E e) { e.setposcmbbatacqua(1); e.Refrig()->setPortVolFlu(0); },
         [](E e) { e.setposcmbbatacqua(1); e.Refrig()->setPortVolFlu(100); }},
        {1014, Route::Inputs,
         [](E e) { e.setposcmbbatacqua(1); e.Refrig()->setPortVolFlu(-100); },
         [](E e) { e.setposcmbbatacqua(1); e.Refrig()->setPortVolFlu(0.1f); }},
        {1015, Route::Inputs,
         [](E e) { e.setposcmbbatacqua(2); e.Refrig()->setPortglo(0); },
         [](E e) { e.setposcmbbatacqua(2); e.Refrig()->setPortglo(0.5f); }},
        {1015, Route::Inputs,
         [](E e) { e.setposcmbbatacqua(2); e.Refrig()->setPortglo(-0.5f); },
         [](E e) { e.setposcmbbatacqua(2); e.Refrig()->setPortglo(0.0001f); }},
        {1016, Route::Inputs, [](E e) { e.setOttim("99"); }, [](E e) { e.setOttim("04"); }},
        {1017, Route::Inputs, [](E e) { e.Batt()->setTypAll(0); }, [](E e) { e.Batt()->setTypAll(1); }},
        {1018, Route::Inputs,
         [](E e) { e.Refrig()->setPosrefr(""); }, [](E e) { e.Refrig()->setPosrefr("01"); }},
        {1019, Route::Inputs, [](E e) { e.Refrig()->settingrfl(25); },
         [](E e) { e.Refrig()->settingrfl(25.5f); e.Refrig()->settuscfl(20); }},
        {1020, Route::Inputs,
         [](E e) { e.Refrig()->settingrfl(45); e.Refrig()->settuscfl(45.5f); },
         [](E e) { e.Refrig()->settingrfl(45); e.Refrig()->settuscfl(45); }},
        {1021, Route::Inputs, [](E e) { e.Refrig()->settuscfl(6.9f); },
         [](E e) { e.Refrig()->settuscfl(7); }},
        {1022, Route::Inputs, [](E e) { e.Refrig()->setNome(" Aria Compressa "); },
         [](E e) { e.Refrig()->setNome("Aria Compressa"); heating(e); }},
        {1029, Route::Inputs, [](E e) { e.Batt()->setPatm(3.1f); },
         [](E e) { e.Batt()->setPatm(3.2f); }},
        // Dry air holds no vapour to boil, but no pressure at all holds no air.
        {1029, Route::Inputs,
         [](E e) { e.Batt()->setUrariaingr(0); e.Batt()->setPatm(0); },
         [](E e) { e.Batt()->setUrariaingr(0); e.Batt()->setPatm(0.1f); }},
        // Absolute zero, -273.15 degC, and every temperature the rating reads.
        {1069, Route::Inputs, [](E e) { heating(e); e.Batt()->setTariaingr(-273.15f); },
         [](E e) { heating(e); e.Batt()->setTariaingr(-273.1f); }},
        {1069, Route::Inputs, [](E e) { e.Refrig()->settingrfl(-300); },
         [](E e) { e.Refrig()->settingrfl(-273.1f); }},
        {1069, Route::Inputs, [](E e) { heating(e); e.Refrig()->settuscfl(-273.15f); },
         [](E e) { heating(e); e.Refrig()->settuscfl(-273.1f); }},
        {1069, Route::Inputs,
         [](E e) { e.Batt()->setUrBu(1); e.Batt()->setTbUmido(-460); },
         [](E e) { e.Batt()->setUrBu(1); e.Batt()->setTbUmido(-273.1f); }},
        {1069, Route::Inputs,
         [](E e) { e.Batt()->setNrReTus(2); e.Batt()->setTariaUsc10(-273.15f); },
         [](E e) { e.Batt()->setNrReTus(2); e.Batt()->setTariaUsc10(-273.1f); }},
        {1069, Route::Inputs, [](E e) { evaporator(e); e.Refrig()->setteva(-273.15f); },
         [](E e) { evaporator(e); e.Refrig()->setteva(-273.1f); }},
        {1041, Route::Inputs, [](E e) { condenser(e); e.Refrig()->settcond(30); },
         [](E e) { condenser(e); e.Refrig()->settcond(30.5f); }},
        {1042, Route::Inputs,
         [](E e) { evaporator(e); e.Refrig()->setteva(-5); e.Refrig()->settcond(0); },
         [](E e) { evaporator(e); e.Refrig()->setteva(-5); e.Refrig()->settcond(0.5f); }},
        {1044, Route::Inputs, [](E e) { evaporator(e); e.Refrig()->setteva(20); },
         [](E e) { evaporator(e); e.Refrig()->setteva(20); e.Refrig()->setsurr(4.9f); }},
        {1045, Route::Inputs, [](E e) { e.Batt()->setUrariaingr(100.5f); },
         [](E e) { e.Batt()->setUrariaingr(100); }},
        {1046, Route::Inputs, [](E e) { e.Tubi()->setTipoTubo(2); },
         [](E e) { e.Tubi()->setTipoTubo(0); }},
        {1047, Route::Inputs,
         [](E e) { e.Batt()->setNrReTus(2); e.Batt()->setTariaUsc10(25.1f); },
         [](E e) { e.Batt()->setNrReTus(2); e.Batt()->setTariaUsc10(25); }},
        {1048, Route::Inputs,
         [](E e) { heating(e); e.Batt()->setNrReTus(2); e.Batt()->setTariaUsc10(24.9f); },
         [](E e) { heating(e); e.Batt()->setNrReTus(2); e.Batt()->setTariaUsc10(25); }},
        {1055, Route::Inputs,
         [](E e) { condenser(e); e.Batt()->setNrReTus(2); e.Batt()->setTariaUsc10(24.9f); },
         [](E e) { condenser(e); e.Batt()->setNrReTus(2); e.Batt()->setTariaUsc10(25); }},
        {1056, Route::Inputs,
         [](E e) { evaporator(e); e.Batt()->setNrReTus(2); e.Batt()->setTariaUsc10(25.1f); },
         [](E e) { evaporator(e); e.Batt()->setNrReTus(2); e.Batt()->setTariaUsc10(25); }},

        // Limits of geometry "04": tubes 2..80, 200..6000 mm, rows 1..12,
        // aluminium pitch 1.4..6 mm.
        {1030, Route::Limits, [](E e) { e.Batt()->setNtubi(81); }, [](E e) { e.Batt()->setNtubi(80); }},
        {1031, Route::Limits, [](E e) { e.Batt()->setNtubi(1); }, [](E e) { e.Batt()->setNtubi(2); }},
        {1032, Route::Limits,
         [](E e) { e.Batt()->setFlag1(0); e.Batt()->setAlt1Pacco(2025); },
         [](E e) { e.Batt()->setFlag1(0); e.Batt()->setAlt1Pacco(2000); }},
        {1033, Route::Limits,
         [](E e) { e.Batt()->setFlag1(0); e.Batt()->setAlt1Pacco(25); },
         [](E e) { e.Batt()->setFlag1(0); e.Batt()->setAlt1Pacco(50); }},
        {1034, Route::Limits, [](E e) { e.Batt()->setLpacco(6001); },
         [](E e) { e.Batt()->setLpacco(6000); }},
        {1035, Route::Limits, [](E e) { e.Batt()->setLpacco(199); },
         [](E e) { e.Batt()->setLpacco(200); }},
        {1036, Route::Limits, [](E e) { e.Batt()->setnr(13); }, [](E e) { e.Batt()->setnr(12); }},
        {1037, Route::Limits, [](E e) { e.Batt()->setnr(0.5f); }, [](E e) { e.Batt()->setnr(1); }},
        {1038, Route::Limits, [](E e) { e.Batt()->setTypAll(6); }, [](E e) { e.Batt()->setTypAll(1); }},
        {1039, Route::Limits, [](E e) { e.Batt()->setpa(6.1f); }, [](E e) { e.Batt()->setpa(6.0f); }},
        {1040, Route::Limits, [](E e) { e.Batt()->setpa(1.38f); },
         [](E e) { e.Batt()->setpa(1.395f); }},

        // Air-handling-unit checks; a bound itself passes.
        {1054, Route::AirHandling, [](E e) { e.Tubi()->setdia(9.51f); },
         [](E e) { e.Tubi()->setdia(9.52f); }},
        {1054, Route::AirHandling, [](E e) { e.Tubi()->setdia(16.5f); },
         [](E e) { e.Tubi()->setdia(16); }},
        {1055, Route::AirHandling, [](E e) { e.Tubi()->setSptub(0.00026f); },
         [](E e) { e.Tubi()->setSptub(0.00027f); }},
        {1056, Route::AirHandling, [](E e) { e.Tubi()->setDit(0.0069f); },
         [](E e) { e.Tubi()->setDit(0.007f); }},
        {1057, Route::AirHandling, [](E e) { e.Tubi()->setMattub("A"); },
         [](E e) { e.Tubi()->setMattub("C"); }},
        {1058, Route::AirHandling, [](E e) { e.Aletta()->setSpal(0.00008f); },
         [](E e) { e.Aletta()->setSpal(0.00009f); }},
        {1059, Route::AirHandling, [](E e) { e.Batt()->setTypAll(7); },
         [](E e) { e.Batt()->setTypAll(6); }},
    };
    return cases;
}

} // namespace

class CheckRun : public EngineTest {
protected:
    // Runs the check of the route on a fresh engine object set up with the
    // valid coil and the change; returns its code.
    int run(Route route, const std::function<void(Calcoli &)> &change)
    {
        engine = newEngine();
        sink = sinks.back();
        setValidCoil(*engine);
        engine->setTypeErrorOutput(1);
        if (route == Route::AirHandling)
            airHandlingTubes(*engine);
        change(*engine);
        switch (route) {
        case Route::Inputs: return engine->CalcComuni()->Controlli();
        case Route::AirHandling: return engine->CalcComuni()->ControlloValoriCTA();
        case Route::Limits: break;
        }
        return engine->Calcolo();
    }
};

TEST_F(CheckRun, EveryCodeAtItsBoundary)
{
    for (const BoundaryCase &c : boundaryCases()) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(run(c.route, c.refused), c.code);
        ASSERT_FALSE(sink->boxes.empty());
        EXPECT_EQ(sink->boxes.back().title, "Error");
        EXPECT_EQ(sink->boxes.back().buttons, vbCritical);
        // The text is the code's row (1000 for 1001), with any limit after it.
        const int row = c.code == 1001 ? 1000 : c.code;
        const std::string rowText = engine->CalcComuni()->InsertErrors(row);
        if (!(c.route == Route::Inputs && (c.code == 1055 || c.code == 1056))) {
            EXPECT_EQ(sink->boxes.back().text.substr(0, rowText.size()), rowText);
        }

        const int accepted = run(c.route, c.accepted);
        if (c.route == Route::Limits)
            EXPECT_TRUE(passedChecks(accepted)) << accepted;
        else if (engine->Batt()->TipoBatt() != "W")
            EXPECT_EQ(accepted, ErrCoilTypeNotForFluid); // the fluid is a liquid
        else
            EXPECT_EQ(accepted, 0);
    }
}

TEST_F(CheckRun, RefusalsJoinTheirLimitOrMinimumValue)
{
    struct Suffix {
        int code;
        Route route;
        std::function<void(Calcoli &)> change;
        std::string tail;
    };
    const std::vector<Suffix> cases = {
        {1041, Route::Inputs, [](E e) { condenser(e); e.Refrig()->settcond(30); },
         " Min Value is  24 C\xC2\xB0"},
        {1042, Route::Inputs,
         [](E e) { evaporator(e); e.Refrig()->setteva(-5); e.Refrig()->settcond(0); },
         " Min Value is  5 C\xC2\xB0"},
        {1044, Route::Inputs, [](E e) { evaporator(e); e.Refrig()->setteva(20); },
         " Min Value is  21 C\xC2\xB0"},
        {1030, Route::Limits, [](E e) { e.Batt()->setNtubi(81); }, ": 80"},
        {1032, Route::Limits, [](E e) { e.Batt()->setFlag1(0); e.Batt()->setAlt1Pacco(2025); },
         ": 2004"},
        {1034, Route::Limits, [](E e) { e.Batt()->setLpacco(6001); }, ": 6000"},
        {1036, Route::Limits, [](E e) { e.Batt()->setnr(13); }, ": 12"},
        {1039, Route::Limits, [](E e) { e.Batt()->setpa(6.1f); }, ": 6"},
        {1040, Route::Limits, [](E e) { e.Batt()->setpa(1.38f); }, ": 1.4"},
    };
    for (const Suffix &c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(run(c.route, c.change), c.code);
        const std::string &text = sink->boxes.back().text;
        ASSERT_GE(text.size(), c.tail.size());
        EXPECT_EQ(text.substr(text.size() - c.tail.size()), c.tail) << text;
    }
}

TEST_F(CheckRun, SilentEngineShowsOnlyTheOutletAirRefusalsEachSayingWhichCheck)
{
    auto silent = [](E e) { e.setTypeErrorOutput(0); };
    EXPECT_EQ(run(Route::Inputs, [&](E e) { silent(e); e.Batt()->setLpacco(0); }), 1007);
    EXPECT_TRUE(sink->boxes.empty());
    EXPECT_EQ(run(Route::Limits, [&](E e) { silent(e); e.Batt()->setnr(13); }), 1036);
    EXPECT_TRUE(sink->boxes.empty());

    EXPECT_EQ(run(Route::Inputs, [&](E e) {
                  silent(e);
                  condenser(e);
                  e.Batt()->setNrReTus(2);
                  e.Batt()->setTariaUsc10(20);
              }),
              1055);
    ASSERT_EQ(sink->boxes.size(), 1u);
    const std::string condenserText = sink->boxes[0].text;
    EXPECT_NE(condenserText.find("Batteria di condensazione"), std::string::npos);

    EXPECT_EQ(run(Route::Inputs, [&](E e) {
                  silent(e);
                  evaporator(e);
                  e.Batt()->setNrReTus(2);
                  e.Batt()->setTariaUsc10(30);
              }),
              1056);
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_NE(sink->boxes[0].text.find("Batteria evaporante"), std::string::npos);

    // The same codes from the air-handling-unit checks name the tube.
    EXPECT_EQ(run(Route::AirHandling, [](E e) { e.Tubi()->setSptub(0.002f); }), 1055);
    EXPECT_NE(sink->boxes.back().text, condenserText);
    EXPECT_NE(sink->boxes.back().text.find("spessore del tubo"), std::string::npos);
}

TEST_F(CheckRun, AirHandlingModeRunsItsChecksInTheCalculation)
{
    auto cta = [](E e) {
        e.setCTA(true);
        airHandlingTubes(e);
    };
    EXPECT_TRUE(passedChecks(run(Route::Limits, cta)));
    // The geometry row gives the tube its 9.52 mm; the wall is the client's.
    EXPECT_EQ(run(Route::Limits, [&](E e) { cta(e); e.Tubi()->setSptub(0.0012f); }), 1055);
    // Without free geometry the input checks have set copper already.
    EXPECT_TRUE(passedChecks(run(Route::Limits, [&](E e) { cta(e); e.Tubi()->setMattub("A"); })));
    EXPECT_EQ(run(Route::Limits, [&](E e) {
                  cta(e);
                  e.Batt()->setNrReTusForce(true);
                  e.Tubi()->setMattub("A");
              }),
              1057);
}

TEST_F(CheckRun, ARefusalLeavesNoResultOfAnEarlierRating)
{
    EXPECT_EQ(run(Route::Limits, [](E e) {
                  e.setresa(12.5f);
                  e.settariausc(18);
                  e.setdpr(20);
                  e.setVolumetrica(900);
                  e.setmyvartbuusc(5);
                  e.Batt()->setLpacco(0);
              }),
              1007);
    EXPECT_EQ(engine->resa(), 0);
    EXPECT_EQ(engine->tariausc(), 0);
    EXPECT_EQ(engine->dpr(), 0);
    EXPECT_EQ(engine->Volumetrica(), 0);
    EXPECT_EQ(engine->tbuusc(), 5); // the client's value stays until a successful run
    // The clears the checks made before the refusal stay.
    EXPECT_EQ(engine->Batt()->nts(), 0);
    EXPECT_EQ(engine->Tubi()->Mattub(), "C");
}

TEST_F(CheckRun, InputModesClearWhatTheyDoNotUse)
{
    EXPECT_EQ(run(Route::Inputs, [](E e) {
                  e.Batt()->setNrReTus(2);
                  e.Batt()->setnr(0);
                  e.Batt()->setResa10(5);
                  e.Batt()->setTariaUsc10(20);
                  e.Batt()->setMassica(3);
                  e.Batt()->setVf(2);
                  e.Batt()->setFKCorr(0);
              }),
              0);
    EXPECT_EQ(engine->Batt()->nr(), 0);
    EXPECT_EQ(engine->Batt()->Resa10(), 0);
    EXPECT_EQ(engine->Batt()->Massica(), 0);
    EXPECT_EQ(engine->Batt()->Vf(), 0);
    EXPECT_EQ(engine->Batt()->FKCorr(), 1);
    EXPECT_EQ(engine->Aletta()->Matale(), "A");
    EXPECT_EQ(engine->Aletta()->condal(), 200);
    // An evaporator with the refrigerant-side option skips 1042, not 1044.
    EXPECT_EQ(run(Route::Inputs, [](E e) {
                  evaporator(e);
                  e.setdevice(1);
                  e.Refrig()->setteva(20);
                  e.Refrig()->settcond(0);
              }),
              1044);
}

TEST_F(EngineTest, EveryCodeHasItsTextInTheFiveLanguages)
{
    const int rows[] = {1000, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1014,
                        1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1027, 1028, 1029,
                        1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040,
                        1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1053, 1054,
                        1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068,
                        1024, 1069, 1070, 1155, 1156};
    for (uint8_t language = 0; language <= 4; ++language) {
        engine->Batt()->setLanguage(language);
        std::set<std::string> texts;
        for (int row : rows) {
            SCOPED_TRACE(std::to_string(language) + " " + std::to_string(row));
            const std::string text = engine->CalcComuni()->InsertErrors(row);
            EXPECT_GT(text.size(), 10u);
            EXPECT_EQ(text.find("Non esiste"), std::string::npos);
            texts.insert(text);
        }
        EXPECT_EQ(texts.size(), std::size(rows)); // no two codes share a text
    }
    engine->Batt()->setLanguage(1);
    EXPECT_EQ(engine->CalcComuni()->InsertErrors(1007), "The finned pack length must be greater than zero");
    // A caller that asks for the text of the code it was returned gets one
    // for 1001 too: the text of row 1000.
    for (uint8_t language = 0; language <= 4; ++language) {
        engine->Batt()->setLanguage(language);
        EXPECT_EQ(engine->CalcComuni()->InsertErrors(1001), engine->CalcComuni()->InsertErrors(1000));
    }
}
