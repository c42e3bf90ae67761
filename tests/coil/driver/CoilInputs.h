#pragma once
// The inputs of a coil as a client sets them on an engine object (the engine's
// tests, and the benchmark that rates their random list).
#include "OndrixCoil.h"

#include <cstdint>
#include <string>

namespace drvtest {

// The inputs of one coil as a client sets them.
struct Coil {
    std::string position = "05";  // fin geometry
    float lengthMm = 1000;        // finned pack length
    float heightMm = 600;         // finned height
    float rows = 4;
    float circuits = 10;
    float finPitchMm = 2.5;
    uint8_t finMaterial = 1;
    uint8_t arrangement = 0;      // 0 counter-flow, 1 parallel, 2 cross-flow
    uint8_t headers = 2;          // header mode
    float airIn = 20, rhIn = 50, airFlow = 5000; // degC, %, m3/h
    std::string fluid = "01";
    float fluidIn = 70, fluidOut = 60;  // degC
    uint8_t flowMode = 0;               // 0 temperatures, 1 l/h, 2 kg/s
    float fluidFlow = 0;                // l/h or kg/s by the mode
};

// Sets the inputs of a coil on an engine, as the selections do.
inline void setCoil(OndrixCoil::Calcoli &engine, const Coil &k)
{
    auto b = engine.Batt();
    engine.setLambri(1);
    engine.setOttim(k.position);
    engine.setCTA(false);
    engine.setApplicazione(0);
    engine.CalcComuni()->setAir_superH(false);
    b->setNrReTusForce(false);
    b->setfouling_internal(0);
    b->setfouling_external(0);
    b->setSurfaceOverDim(0);
    b->setec(k.arrangement);
    b->setTipoBatt("W");
    b->setLpacco(k.lengthMm);
    b->setAlt1Pacco(k.heightMm);
    b->setFlag1(0);
    b->setnr(k.rows);
    b->setNrReTus(0);
    b->setNalimNts(0);
    b->setNalim(k.circuits);
    b->setpa(k.finPitchMm);
    b->setTypAll(k.finMaterial);
    b->setSeldiacoll(k.headers);
    b->setPatm(101.325f);
    b->setTariaingr(k.airIn);
    b->setUrariaingr(k.rhIn);
    b->setUrBu(0);
    b->setMass(0);
    b->setPortaria(k.airFlow);
    engine.Tubi()->setMattub("C");
    engine.Tubi()->setTipoTubo(0);
    engine.Tubi()->setcondtubi(390);
    engine.Coll()->setMatColl("CU");
    auto r = engine.Refrig();
    r->setPosrefr(k.fluid);
    r->settingrfl(k.fluidIn);
    r->settuscfl(k.fluidOut);
    engine.setxingr(0); // an input only with steam-table air or a given humidity ratio
    engine.setposcmbbatacqua(k.flowMode);
    if (k.flowMode == 1)
        r->setPortVolFlu(k.fluidFlow);
    if (k.flowMode == 2)
        r->setPortglo(k.fluidFlow);
}

} // namespace drvtest
