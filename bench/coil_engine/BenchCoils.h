#pragma once
// The coils the engine benchmarks rate, and how a client sets one on an
// engine object before each rating.
#include "OndrixCoil.h"

#include <cstdlib>
#include <string>

namespace benchcoil {

using namespace OndrixCoil;

inline std::shared_ptr<Calcoli> engine()
{
    // The engine database of the built program folder.
    static const bool env = [] {
        const std::string db = std::string(VARNEL_PROGRAM_DIR) + "/data/OndrixCoil.db";
        ::setenv("ONDRIXCOIL_DB", db.c_str(), 0);
        return true;
    }();
    (void)env;
    return Calcoli::Create();
}

struct Coil {
    const char *position;
    float lengthMm, heightMm, rows, circuits, finPitchMm;
    float airIn, rhIn, airFlow;
    const char *fluid;
    float fluidIn, fluidOut;
    uint8_t flowMode;
    float fluidFlow;
    uint8_t circuitMode = 0; // 0 circuits given, 2 searched for maxDrop
    float maxDrop = 0;       // kPa
};

inline void set(Calcoli &e, const Coil &k)
{
    auto b = e.Batt();
    e.setLambri(1);
    e.setOttim(k.position);
    e.setApplicazione(0);
    b->setTipoBatt("W");
    b->setLpacco(k.lengthMm);
    b->setAlt1Pacco(k.heightMm);
    b->setFlag1(0);
    b->setnr(k.rows);
    b->setNrReTus(0);
    b->setNalimNts(k.circuitMode);
    b->setNalim(k.circuits);
    b->setMaxDPR(k.maxDrop);
    b->setpa(k.finPitchMm);
    b->setTypAll(1);
    b->setSeldiacoll(2);
    b->setPatm(101.325f);
    b->setTariaingr(k.airIn);
    b->setUrariaingr(k.rhIn);
    b->setUrBu(0);
    b->setMass(0);
    b->setPortaria(k.airFlow);
    e.Tubi()->setMattub("C");
    e.Tubi()->setTipoTubo(0);
    e.Tubi()->setcondtubi(390);
    e.Coll()->setMatColl("CU");
    auto r = e.Refrig();
    r->setPosrefr(k.fluid);
    r->settingrfl(k.fluidIn);
    r->settuscfl(k.fluidOut);
    e.setposcmbbatacqua(k.flowMode);
    if (k.flowMode == 2)
        r->setPortglo(k.fluidFlow);
}

inline const Coil kWater{"05", 1000, 600, 4, 10, 2.5f, 20, 50, 5000, "01", 70, 60, 0, 0};
inline const Coil kGlycol{"08", 2000, 1110, 4, 30, 2.5f, 30, 40, 15000, "13", 45, 0, 2, 2};
inline const Coil kWet{"05", 1500, 900, 6, 15, 2.5f, 27, 50, 6000, "01", 7, 12, 0, 0};
inline const Coil kPartlyWet{"05", 1500, 900, 4, 15, 2.5f, 27, 40, 6000, "01", 7, 12, 0, 0};
// The wet coil on a smaller face: 1000 x 600 mm, 10 circuits.
inline const Coil kSmallWet{"05", 1000, 600, 4, 10, 2.5f, 27, 50, 5000, "01", 7, 12, 0, 0};
// 150 circuits need more than one header of the largest size.
inline const Coil kHeaderSearch{"05", 1000, 1500, 8, 150, 2.5f, 20, 50, 5000, "01", 70, 60, 0, 0};
inline const Coil kCircuitSearch{"05", 1000, 600, 4, 10, 2.5f, 20, 50, 5000, "01", 70, 60, 0, 0, 2, 40};
// A limit the drop never reaches: a search in steps of two would rate every
// count the tubes allow.
inline const Coil kLongCircuitSearch{"05", 1000, 600, 4, 10, 2.5f, 20, 50, 5000, "01", 70, 60, 0, 0, 2, 40000};


} // namespace benchcoil
