#pragma once
// A fixed list of coils of every kind (dry, wet, partly wet, heating, every
// header mode and flow mode, circuits and rows searched, applications and
// options), each with the inputs a client sets before rating it.
#include "DriverFixture.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace drvtest {

using OndrixCoil::Calcoli;

using Tweak = std::function<void(Calcoli &)>;

struct GoldenCase {
    std::string name;
    Coil coil;
    Tweak tweak; // inputs set after the coil's own
};

inline Coil heating()
{
    return Coil{}; // hot water 70/60 on geometry 05 heating air at 20 degC
}

inline Coil glycol()
{
    Coil k; // dry cooler: 30 % ethylene glycol at 45 degC, 2 kg/s
    k.position = "08";
    k.heightMm = 1110;
    k.lengthMm = 2000;
    k.circuits = 30;
    k.airIn = 30;
    k.rhIn = 40;
    k.airFlow = 15000;
    k.fluid = "13";
    k.fluidIn = 45;
    k.fluidOut = 0;
    k.flowMode = 2;
    k.fluidFlow = 2;
    return k;
}

inline Coil wet()
{
    Coil k; // chilled water 7/12 cooling and drying air at 27 degC, 50 %
    k.heightMm = 900;
    k.lengthMm = 1500;
    k.rows = 6;
    k.circuits = 15;
    k.airIn = 27;
    k.rhIn = 50;
    k.airFlow = 6000;
    k.fluidIn = 7;
    k.fluidOut = 12;
    return k;
}

inline Coil partlyWet()
{
    Coil k = wet(); // the first rows stay above the dew point
    k.rows = 4;
    k.rhIn = 40;
    return k;
}

// Position 31 (60 x 50 mm, 15.87 mm tubes), 1500 x 800 mm, 4 rows, 4.5 mm
// fins, chilled water 7/12 cooling air at 27 degC, 6000 m3/h.
inline Coil chilledWater31(float circuits, float rh)
{
    Coil k;
    k.position = "31";
    k.lengthMm = 1500;
    k.heightMm = 800;
    k.rows = 4;
    k.circuits = circuits;
    k.finPitchMm = 4.5f;
    k.airIn = 27;
    k.rhIn = rh;
    k.airFlow = 6000;
    k.fluidIn = 7;
    k.fluidOut = 12;
    return k;
}

// A coil written as position, length and height mm, rows, circuits, fin
// pitch mm, arrangement, air degC, % and m3/h, fluid position, fluid in and
// out degC (aluminium fins, headers chosen by the engine).
inline Coil listedCoil(const char *position, float lengthMm, float heightMm, float rows, float circuits,
                       float finPitchMm, uint8_t arrangement, float airIn, float rhIn, float airFlow,
                       const char *fluid, float fluidIn, float fluidOut)
{
    Coil k;
    k.position = position;
    k.lengthMm = lengthMm;
    k.heightMm = heightMm;
    k.rows = rows;
    k.circuits = circuits;
    k.finPitchMm = finPitchMm;
    k.arrangement = arrangement;
    k.airIn = airIn;
    k.rhIn = rhIn;
    k.airFlow = airFlow;
    k.fluid = fluid;
    k.fluidIn = fluidIn;
    k.fluidOut = fluidOut;
    return k;
}

// A coil written on one line as the fields of its inputs, separated by
// blanks: position, length and height mm, rows, circuits, fin pitch mm, fin
// material, arrangement, header mode, air degC, % and m3/h, fluid position,
// fluid in and out degC, flow mode (0 both temperatures given, 1 l/h, 2
// kg/s) and flow. The humidity may be written "RH": it is set later.
inline Coil coilFromLine(const std::string &line)
{
    Coil k;
    std::istringstream in(line);
    std::string rh;
    int finMaterial = 0, arrangement = 0, headers = 0, flowMode = 0;
    in >> k.position >> k.lengthMm >> k.heightMm >> k.rows >> k.circuits >> k.finPitchMm >> finMaterial >>
        arrangement >> headers >> k.airIn >> rh >> k.airFlow >> k.fluid >> k.fluidIn >> k.fluidOut >> flowMode >>
        k.fluidFlow;
    k.finMaterial = static_cast<uint8_t>(finMaterial);
    k.arrangement = static_cast<uint8_t>(arrangement);
    k.headers = static_cast<uint8_t>(headers);
    k.flowMode = static_cast<uint8_t>(flowMode);
    k.rhIn = rh == "RH" ? 0.0f : std::stof(rh);
    return k;
}

inline Coil with(Coil k, const std::function<void(Coil &)> &f)
{
    f(k);
    return k;
}

// Headers given by the caller: mode 1, copper, outside diameter in mm.
inline Tweak givenHeader(float diameterMm, uint8_t count)
{
    return [=](Calcoli &e) {
        e.Batt()->setSeldiacoll(1);
        e.Coll()->setMatColl("CU");
        e.Coll()->setDcollExt(diameterMm);
        e.setNcoll(count);
    };
}

inline Tweak both(Tweak a, Tweak b)
{
    return [=](Calcoli &e) {
        a(e);
        b(e);
    };
}

inline std::vector<GoldenCase> goldenCases()
{
    std::vector<GoldenCase> cases;
    const auto add = [&](std::string name, Coil k, Tweak t = nullptr) {
        cases.push_back({std::move(name), std::move(k), std::move(t)});
    };

    // Header modes on a heating, a dry-cooler and a wet coil.
    for (uint8_t h : {0, 2, 3}) {
        add("heating, headers " + std::to_string(h), with(heating(), [&](Coil &k) { k.headers = h; }));
        add("glycol, headers " + std::to_string(h), with(glycol(), [&](Coil &k) { k.headers = h; }));
        add("wet, headers " + std::to_string(h), with(wet(), [&](Coil &k) { k.headers = h; }));
    }
    add("heating, headers given", heating(), givenHeader(35, 1));
    add("glycol, two headers given", glycol(), givenHeader(42, 2));
    add("wet, headers given", wet(), givenHeader(28, 1));
    add("heating, headers given, none set", with(heating(), [](Coil &k) { k.headers = 1; }));
    add("heating, standard headers, geometry without them",
        with(heating(), [](Coil &k) { k.headers = 3; k.position = "04"; }));
    add("heating, header search over several headers",
        with(heating(), [](Coil &k) { k.rows = 8; k.heightMm = 1500; k.circuits = 150; }));

    // Flow modes.
    add("heating, volume flow", with(heating(), [](Coil &k) { k.flowMode = 1; k.fluidFlow = 3000; }));
    add("heating, mass flow", with(heating(), [](Coil &k) { k.flowMode = 2; k.fluidFlow = 0.5f; }));
    add("wet, volume flow", with(wet(), [](Coil &k) { k.flowMode = 1; k.fluidFlow = 4000; }));
    add("wet, mass flow", with(wet(), [](Coil &k) { k.flowMode = 2; k.fluidFlow = 1.2f; }));
    add("glycol, temperatures", with(glycol(), [](Coil &k) { k.flowMode = 0; k.fluidOut = 40; }));

    // Regimes and arrangements.
    add("wet", wet());
    add("wet, parallel flow", with(wet(), [](Coil &k) { k.arrangement = 1; }));
    add("wet, cross-flow", with(wet(), [](Coil &k) { k.arrangement = 2; k.rows = 4; }));
    add("partly wet", partlyWet());
    add("partly wet, parallel flow", with(partlyWet(), [](Coil &k) { k.arrangement = 1; }));
    add("partly wet, mass flow", with(partlyWet(), [](Coil &k) { k.flowMode = 2; k.fluidFlow = 1.0f; }));
    add("dry cooling above the dew point",
        with(wet(), [](Coil &k) { k.rhIn = 30; k.fluidIn = 14; k.fluidOut = 18; }));
    add("wet, humid air", with(wet(), [](Coil &k) { k.rhIn = 90; k.rows = 2; k.airFlow = 9000; }));
    add("wet, saturated air", with(wet(), [](Coil &k) { k.rhIn = 100; k.rows = 3; }));
    add("wet, cold water and much air",
        with(wet(), [](Coil &k) { k.rhIn = 85; k.fluidIn = 2; k.fluidOut = 5; k.rows = 2; k.airFlow = 12000; }));
    add("one row, cooling near the dew point",
        with(wet(), [](Coil &k) { k.rows = 1; k.rhIn = 45; k.fluidIn = 12; k.fluidOut = 15; }));
    add("one row, wet", with(wet(), [](Coil &k) { k.rows = 1; k.rhIn = 70; }));
    add("one row, fan coil, surface above the dew point",
        with(wet(), [](Coil &k) {
            k.position = "07";
            k.rows = 1;
            k.lengthMm = 665;
            k.heightMm = 764;
            k.circuits = 16;
            k.finPitchMm = 2.0175f;
            k.airFlow = 9985;
            k.airIn = 27.44f;
            k.rhIn = 60.8f;
            k.fluidIn = 5.39f;
            k.fluidOut = 10.15f;
        }),
        [](Calcoli &e) {
            e.setApplicazione(1);
            e.Batt()->setec(0);
        });
    add("one row, humid air, surface above the dew point",
        with(wet(), [](Coil &k) {
            k.position = "08";
            k.rows = 1;
            k.lengthMm = 1047;
            k.heightMm = 445;
            k.circuits = 6;
            k.finPitchMm = 2.62f;
            k.airFlow = 11964;
            k.airIn = 24.48f;
            k.rhIn = 91.4f;
            k.fluidIn = 15.68f;
            k.fluidOut = 20.96f;
        }));
    add("wet, outlet near saturation",
        with(wet(), [](Coil &k) { k.rows = 4; k.rhIn = 60; k.airIn = 32; k.fluidIn = 2; k.fluidOut = 6; k.airFlow = 2000; }));
    add("one row, heating", with(heating(), [](Coil &k) { k.rows = 1; }));
    add("propylene glycol below zero",
        with(glycol(), [](Coil &k) {
            k.fluid = "23";
            k.fluidIn = -3;
            k.fluidFlow = 1.5f;
            k.airIn = 4;
            k.rhIn = 85;
            k.rows = 6;
            k.circuits = 20;
        }));
    add("propylene glycol below zero, temperatures",
        with(glycol(), [](Coil &k) {
            k.fluid = "23";
            k.flowMode = 0;
            k.fluidIn = -3;
            k.fluidOut = 0;
            k.airIn = 4;
            k.rhIn = 85;
            k.rows = 6;
            k.circuits = 20;
        }));

    // Every fin geometry, heating and wet.
    for (std::string pos : {"01", "02", "03", "04", "06", "07", "09", "10", "31"}) {
        const float pitch = pos == "10" || pos == "31" ? 4.5f : 2.5f;
        const auto geometry = [&](Coil &k) {
            k.position = pos;
            k.rows = 4;
            k.heightMm = 800;
            k.circuits = 8;
            k.finPitchMm = pitch;
        };
        add("geometry " + pos + ", heating", with(heating(), geometry));
        add("geometry " + pos + ", wet", with(wet(), geometry));
    }

    // Circuits, rows from a duty, air inputs, applications, options.
    add("tubes per circuit", heating(), [](Calcoli &e) {
        e.Batt()->setNalimNts(1);
        e.Batt()->setnts(8);
    });
    for (float maxDrop : {10.0f, 40.0f})
        add("largest fluid drop " + std::to_string(static_cast<int>(maxDrop)) + " kPa", heating(),
            [=](Calcoli &e) {
                e.Batt()->setNalimNts(2);
                e.Batt()->setMaxDPR(maxDrop);
            });
    add("largest fluid drop, wet", wet(), [](Calcoli &e) {
        e.Batt()->setNalimNts(2);
        e.Batt()->setMaxDPR(25);
    });
    add("largest fluid drop out of reach",
        with(heating(), [](Coil &k) { k.rows = 2; k.heightMm = 300; k.airFlow = 4000; }),
        [](Calcoli &e) {
            e.Batt()->setNalimNts(2);
            e.Batt()->setMaxDPR(0.5f);
        });
    add("more circuits than tubes", heating(), [](Calcoli &e) {
        e.Batt()->setFlag1(1);
        e.Batt()->setNtubi(31);
        e.Batt()->setnr(2);
        e.Batt()->setNalim(200);
    });
    add("rows from a capacity", heating(), [](Calcoli &e) {
        e.Batt()->setNrReTus(1);
        e.Batt()->setResa10(40);
    });
    add("rows from an outlet temperature", heating(), [](Calcoli &e) {
        e.Batt()->setNrReTus(2);
        e.Batt()->setTariaUsc10(45);
    });
    add("rows from an outlet temperature, wet", wet(), [](Calcoli &e) {
        e.Batt()->setNrReTus(2);
        e.Batt()->setTariaUsc10(16);
    });
    add("rows from a capacity, wet, circuits searched", wet(), [](Calcoli &e) {
        e.Batt()->setNrReTus(1);
        e.Batt()->setResa10(30);
        e.Batt()->setNalimNts(2);
        e.Batt()->setMaxDPR(30);
    });
    add("forced nominal rating", wet(), [](Calcoli &e) {
        e.Batt()->setNrReTusForce(true);
        e.Batt()->setTariaUsc10(17);
    });
    add("air mass flow", heating(), [](Calcoli &e) {
        e.Batt()->setMass(1);
        e.Batt()->setMassica(1.8f);
    });
    add("face velocity", wet(), [](Calcoli &e) {
        e.Batt()->setMass(2);
        e.Batt()->setVf(2.5f);
    });
    add("fan curve", heating(), [](Calcoli &e) {
        auto b = e.Batt();
        auto v = e.Vent();
        b->setMass(3);
        b->setNumeroFans(2);
        v->setMc1(1500);
        v->setPa1(120);
        v->setMc2(2500);
        v->setPa2(100);
        v->setMc3(3500);
        v->setPa3(70);
        v->setMc4(4500);
        v->setPa4(20);
    });
    add("wet bulb given", wet(), [](Calcoli &e) {
        e.Batt()->setUrBu(1);
        e.Batt()->setTbUmido(20);
    });
    add("fan coil", with(wet(), [](Coil &k) { k.position = "04"; }),
        [](Calcoli &e) { e.setApplicazione(1); });
    // An air-handling unit takes the tubes and fins the caller sets.
    const Tweak airHandlingUnit = [](Calcoli &e) {
        e.setApplicazione(2);
        e.setCTA(true);
        e.Tubi()->setdia(9.52f);
        e.Tubi()->setSptub(0.0003f);
        e.Tubi()->setDit(0.00892f);
        e.Aletta()->setSpal(0.00012f);
    };
    add("air-handling unit", with(wet(), [](Coil &k) { k.position = "04"; }), airHandlingUnit);
    add("air-handling unit, heating", heating(), airHandlingUnit);
    add("fouling and oversizing", wet(), [](Calcoli &e) {
        e.Batt()->setfouling_internal(0.0001f);
        e.Batt()->setfouling_external(0.0002f);
        e.Batt()->setSurfaceOverDim(10);
    });
    add("steam-table air, heating", heating(), [](Calcoli &e) { e.CalcComuni()->setAir_superH(true); });
    add("steam-table air, wet", wet(), [](Calcoli &e) {
        e.CalcComuni()->setAir_superH(true);
        e.Batt()->setUrBu(2);
        e.setxingr(0.011f);
    });
    add("copper fins", heating(), [](Calcoli &e) { e.Batt()->setTypAll(2); });
    add("altitude", wet(), [](Calcoli &e) { e.Batt()->setAltitudine(1500); });
    add("both headers and circuits searched", glycol(),
        both([](Calcoli &e) { e.Batt()->setNalimNts(2); }, [](Calcoli &e) { e.Batt()->setMaxDPR(60); }));
    return cases;
}

// Sets a case's inputs on an engine.
inline void setCase(Calcoli &engine, const GoldenCase &gc)
{
    setCoil(engine, gc.coil);
    if (gc.tweak)
        gc.tweak(engine);
}

} // namespace drvtest
