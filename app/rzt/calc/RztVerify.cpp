#include "app/rzt/calc/RztVerify.h"

#include "app/rzt/calc/RztCircuit.h"
#include "app/rzt/calc/RztEngine.h"
#include "platform/vb/Numbers.h"

#include <cmath>
#include <optional>

using OndrixCoil::Calcoli;
using namespace rztcalc;

namespace {

// Air mass flow in m3/h at 1.2 kg/m3.
double airVolume(float massica) { return static_cast<double>(massica) * 3600 / 1.2; }

// The fans (their curve and settings) or the given air mass flow.
void setAirFlow(Calcoli &e, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag, uint8_t orient)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    if (p.i_Massica == 1) {
        b->setMass(1);
        b->setMassica(sng(p.flMassica));
        return;
    }
    b->setMass(3);
    b->setNumeroFans(p.iNumVenti);
    e.Vent()->setPercBatt(sng(dag.flPcaBat));
    e.Vent()->setPercCurva(sng(p.st__Curve.flSc));
    e.Vent()->setPercPa(sng(dag.flPcaAgg));
    e.Vent()->setOrientvent(orient);
    vSetRztFanCurve(e, p.st__Curve);
}

// Fluid, geometry, altitude, output switches, fin material, collectors, tube
// data and surface oversizing of a circuit's run.
void setCircuitRest(Calcoli &e, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag, const Circuit &c)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    vSetRztFluid(e, *c.fluid);
    e.setOttim(szRztPosText(c.tube->flGeomet));
    b->setAltitudine(sng(p.flAltitud));
    e.settypeoutput(0);
    e.setTypeErrorOutput(0);
    b->setTypAll(vb::CByte(c.matAle->flCoeThe));
    // The collector calculation type goes first: an imposed diameter looks up its wall.
    b->setSeldiacoll(vb::CByte(static_cast<double>(c.calTyp->pkCodCal)));
    if (c.calTyp->pkCodCal == 1) {
        e.setNcoll(vb::CByte(c.colNum->fl000Num));
        e.Coll()->setDcollExt(sng(c.colDia->fl000Dia));
        e.Coll()->setMatColl(c.colMat->szTheMat);
    }
    vSetRztCollMat(e, *c.colMat);
    if (c.lt)
        vSetRztTubesL(e, p, dag);
    else
        vSetRztTubesH(e, p, dag);
    b->setSurfaceOverDim(sng(dag.flSovSup));
    e.settypeoutput(0);
}

// Geometry of a circuit's run: tubes in height, rows given, pack length, pitch.
void setGeometry(Calcoli &e, const ST_RZT_CONF &p, const Circuit &c, int16_t tubes)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    b->setNtubi(tubes);
    b->setNrReTus(0);
    b->setnr(c.rows);
    b->setLpacco(sng(p.stLenPacc.flLenPac));
    b->setpa(sng(c.pitch));
}

// The tubes per circuit given, or left to the engine under the pressure drop.
void setCircuiting(Calcoli &e, const Circuit &c)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    if (c.perCaM > 0) {
        b->setNalimNts(2);
        b->setMaxDPR(sng(c.perCaM));
    } else {
        b->setNalimNts(1);
        b->setnts(c.numTubi);
    }
}

// Rates; a rejected run is reported with the engine's code and text.
bool rate(Calcoli &e)
{
    const int16_t rc = iRztCalcolo(e);
    if (rc != 0)
        vRztEngineMsg(e, rc);
    return rc == 0;
}

// Corrections of the tubes per circuit when the fluid runs faster than the
// limit. A: from the second tube per circuit down, stop at the last count for
// which one tube fewer would carry the flow (without taking that step); at
// one tube the flow is capped. B: as A, but a single step when one tube
// fewer already carries the flow at the first test; at one tube per circuit
// to begin with, the flow rises to the cap (and the re-run caps it).
enum class Correction { A, B };

struct Corrected {
    float flow = 0;        // the volume flow to hand to the re-run, l/h
    bool changed = false;  // the flow differs from the run's own
    bool toOneTube = false;
};

Corrected correct(Calcoli &e, Correction kind, float F, const std::function<float(double)> &qmax)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    const float qcap = qmax(1);
    float n = b->nts();
    Corrected out{F, false, false};
    // A count at or below one tube (or no number) has nothing left to reduce.
    if (!(n > 1)) {
        b->setnts(1);
        out.flow = kind == Correction::A ? qcap : flMax(qcap, F);
        out.changed = true;
        out.toOneTube = true;
        return out;
    }
    const auto fewerCarries = [&](float count) { return count - 1 >= 1 && qmax(count - 1) >= F; };
    if (kind == Correction::B && fewerCarries(n)) {
        b->setnts(n - 1);
        return out;
    }
    // Each turn takes one tube off: the loop ends at one tube at the latest.
    for (;;) {
        if (fewerCarries(n))
            return out;
        n = n - 1;
        b->setnts(n);
        if (!(n > 1)) {
            b->setnts(1);
            out.flow = qcap;
            out.changed = true;
            out.toOneTube = true;
            return out;
        }
    }
}

// The volume flow (l/h) at which the fluid runs at v in tubes x rows / m
// parallel tubes of inner diameter dit (m).
float flowAt(double dit, int16_t tubes, double v, int16_t rows, double m)
{
    return vb::CSng(dit * dit * (tubes * v * rows / m * 1000 * 3600) / 4 * 3.14);
}

// The circuit's volume flow after its run, l/h: the one handed over, or the
// engine's from the mass flow when the outlet temperature or the mass flow
// was given.
float runVolume(Calcoli &e, uint8_t mode)
{
    Calcoli::Scope scope(e);
    return mode == 1 ? e.Refrig()->PortVolFlu() : e.Volumetrica();
}

// The fluid side of a re-run: the corrected volume flow when the correction
// changed it or the volume flow was given; otherwise the run's own outlet
// temperature or mass flow again.
void setRerunFluid(Calcoli &e, const Corrected &fix, uint8_t mode, const Circuit &c, int16_t type)
{
    Calcoli::Scope scope(e);
    if (mode == 1 || fix.changed) {
        e.setposcmbbatacqua(1);
        e.Refrig()->setPortVolFlu(fix.flow);
    } else {
        iSetFluidSide(e, c.porFlu, type, c.temUsc);
    }
}

// Inputs that leave nothing to rate.
bool refuseInputs(const ST_RZT_CONF &p, int16_t totalRows, std::initializer_list<int16_t> tubes)
{
    if (bRefuse(totalRows < 1, "Numero ranghi nullo"))
        return true;
    for (int16_t t : tubes)
        if (bRefuse(t < 1, "Numero tubi in altezza nullo"))
            return true;
    if (p.i_Massica == 1)
        return bRefuse(!(p.flMassica > 0), "Portata aria nulla");
    return bRefuse(p.iNumVenti < 1, "Numero ventilatori nullo");
}

int16_t verify1(ST_RZT_CONF &p, ST_RZT_DAGG &dag)
{
    const Circuit c = circuitL(p, dag);
    const int16_t T = iRztTubAltL(p, dag);
    if (refuseInputs(p, c.rows, {T}))
        return 0;
    const bool blowing = p.st_Ventil.iOrien != 0;
    RztEngine calc0;
    const RztOpenEngine run(calc0);
    const auto &[e, b, r] = run.parts;

    setGeometry(e, p, c, T);
    setCircuiting(e, c);
    b->setTariaingr(sng(p.flTemAria));
    b->setUrariaingr(sng(p.flUmiRela));
    setAirFlow(e, p, dag, blowing ? 2 : 0);
    r->settingrfl(sng(c.temIng));
    const uint8_t mode = iSetFluidSide(e, c.porFlu, p.iPoFlTypL, c.temUsc);
    setCircuitRest(e, p, dag, c);
    if (!rate(e))
        return 0;
    vGetRztResL(e, p);
    const float dit = e.Tubi()->Dit();
    p.stCalOut.flResa_L = e.resa();
    const float massica0 = b->Massica();
    const float V = sng(dag.flVelMax);

    // A limit of 0 or below sets no limit.
    if (V > 0 && e.Ul() > V) {
        setGeometry(e, p, c, T);
        b->setNalimNts(1);
        const auto qmax = [&](double m) { return flowAt(dit, T, V, c.rows, m); };
        Corrected fix = correct(e, blowing ? Correction::B : Correction::A, runVolume(e, mode), qmax);
        if (blowing && qmax(1) < fix.flow) {
            fix.flow = qmax(1);
            fix.changed = true;
        }
        b->setTariaingr(sng(p.flTemAria));
        b->setUrariaingr(sng(p.flUmiRela));
        b->setMass(1);
        b->setMassica(massica0);
        r->settingrfl(sng(c.temIng));
        setRerunFluid(e, fix, mode, c, p.iPoFlTypL);
        setCircuitRest(e, p, dag, c);
        if (!rate(e))
            return 0;
        vGetRztResL(e, p);
        p.stCalOut.flResa_L = e.resa();
    }

    ST_RZT_CAL_OUT &o = p.stCalOut;
    o.flResa_L = e.resa();
    o.flResa_H = e.resa();
    o.flFluScL = e.Volumetrica() != 0 ? e.Volumetrica()
                 : e.Denl() != 0     ? static_cast<double>(r->Portglo()) * 3600 / e.Denl()
                                     : 0.0;
    o.flFluScH = e.Volumetrica();
    o.flTemUsL = r->tuscfl();
    o.flTemUsH = r->tuscfl();
    o.flPerCaL = static_cast<double>(e.Coll()->DPcoll()) + e.dpr();
    o.flPerCaH = o.flPerCaL;
    vGetRztSheetL(e, p);
    o.szSiglaH = o.szSiglaL;
    o.flDpvOut = e.dpv();
    o.flMassic = airVolume(b->Massica());
    o.flPoArSc = b->Massica();
    o.flUmiReH = e.urariausc();
    o.flTArUsH = e.tariausc();
    o.flTemInH = r->tingrfl();
    vFreeRztEngine(calc0);
    return 1;
}

// ---- Two circuits -------------------------------------------------------------

// What one pass of the two-circuit verification carries to the next.
struct Carry {
    bool later = false;     // a pass after the first (suction fan)
    double prevT = 10.0;    // HT air outlet of the last pass, degC
    double prevRh = 0.0;    // and its relative humidity, %
    double ltNts = 0.0;     // LT tubes per circuit after its last run
    std::optional<float> ltFlow; // LT volume flow for the next pass, l/h
};

struct Engines {
    RztEngine blk, lt, ht;
    void free()
    {
        vFreeRztEngine(lt);
        vFreeRztEngine(ht);
        vFreeRztEngine(blk);
    }
};

// The fluid outlet the block run is given when it is not handed the flows.
// The block run finds the air the fans move and its pressure drop; its fluid
// must leave between the air and the HT inlet it is fed at, or the engine
// refuses the block (1063, 1020) and with it a unit that rates. With a
// blowing fan the LT outlet when it lies there; else 10 K above the air,
// or halfway from the air to the HT inlet when that is nearer.
double blockOutlet(const ST_RZT_CONF &p, bool suction)
{
    const auto between = [&p](double t) { return t > p.flTemAria && t < p.flTemIngH; };
    if (!suction && between(p.flTemUscL))
        return p.flTemUscL;
    const double above = p.flTemAria + 10;
    return between(above) ? above : (p.flTemAria + p.flTemIngH) / 2;
}

// The block of both circuits' rows: the air the fans move through it.
bool blockRun(ST_RZT_CONF &p, const ST_RZT_DAGG &dag, bool suction, const Carry &k, RztEngine &blk)
{
    const RztOpenEngine run(blk);
    const auto &[e, b, r] = run.parts;
    const int16_t rows = static_cast<int16_t>(p.iNumRangL + p.iNumRangH);
    b->setNtubi(iRztTubAltL(p, dag));
    b->setNrReTus(0);
    b->setnr(rows);
    b->setLpacco(sng(p.stLenPacc.flLenPac));
    b->setpa(sng((p.iNumRangH * p.flPasAleH + p.iNumRangL * p.flPasAleL) / rows));
    b->setNalimNts(1);
    b->setnts(1);
    b->setTariaingr(sng(p.flTemAria));
    b->setUrariaingr(sng(p.flUmiRela));
    setAirFlow(e, p, dag, suction ? 0 : 2);
    r->settingrfl(sng(p.flTemIngH));
    // The mean of the two flows when both are given; otherwise a given outlet.
    if (p.flCapReqL != 0 && p.flCapReqH != 0 && p.flPorFluL != 0 && p.flPorFluH != 0) {
        if (p.iPoFlTypL == 0 || p.iPoFlTypL == 2) {
            e.setposcmbbatacqua(1);
            r->setPortVolFlu(sng(p.iPoFlTypL == 0 ? (p.flPorFluH + p.flPorFluL) / 2
                                                  : (p.flPorFluH + p.flPorFluL) * 30));
        } else {
            e.setposcmbbatacqua(2);
            r->setPortglo(sng((p.flPorFluH + p.flPorFluL) / 2));
        }
    } else {
        e.setposcmbbatacqua(0);
        r->settuscfl(sng(blockOutlet(p, suction)));
    }
    vSetRztFluid(e, p.stFluidoL);
    e.setOttim(szRztPosText(p.stDiaTubL.flGeomet));
    b->setAltitudine(sng(p.flAltitud));
    e.settypeoutput(0);
    e.setTypeErrorOutput(0);
    b->setTypAll(vb::CByte(p.stMatAleL.flCoeThe));
    b->setSeldiacoll(2);
    vSetRztCollMat(e, dag.stColMatL);
    vSetRztTubesBlk(e, p, dag);
    if (k.later && suction && p.i_Massica != 1) {
        b->setDual(true);
        e.Vent()->setTariaUscDual(sng(k.prevT));
        e.Vent()->setUrariaUscDual(sng(k.prevRh));
    }
    if (!rate(e))
        return false;
    p.stCalOut.flDpvOut = e.dpv();
    p.stCalOut.flMassic = airVolume(b->Massica());
    return true;
}

// One circuit with the air the block run found (and, for the HT circuit, the
// air leaving the LT circuit), re-rated when its fluid runs too fast.
bool circuitRun(ST_RZT_CONF &p, const ST_RZT_DAGG &dag, const Circuit &c, bool suction, Carry &k,
                Engines &en)
{
    RztEngine &var = c.lt ? en.lt : en.ht;
    const RztOpenEngine run(var);
    const auto &[e, b, r] = run.parts;
    const int16_t T = c.lt ? iRztTubAltL(p, dag) : iRztTubAltH(p, dag);
    const float massica = en.blk->Batt()->Massica();
    const float airT = c.lt ? sng(p.flTemAria) : en.lt->tariausc();
    const float airRh = c.lt ? sng(p.flUmiRela) : en.lt->urariausc();
    const bool laterLt = c.lt && k.later && suction;

    setGeometry(e, p, c, T);
    if (laterLt) {
        b->setNalimNts(1);
        b->setnts(sng(k.ltNts));
    } else {
        setCircuiting(e, c);
    }
    const auto setAir = [&] {
        b->setTariaingr(airT);
        b->setUrariaingr(airRh);
        b->setMass(1);
        b->setMassica(massica);
        r->settingrfl(sng(c.temIng));
    };
    setAir();
    const std::optional<float> kept = laterLt ? k.ltFlow : std::nullopt;
    const uint8_t mode = iSetFluidSide(e, c.porFlu, p.iPoFlTypL, c.temUsc, kept);
    setCircuitRest(e, p, dag, c);
    if (!rate(e))
        return false;
    c.lt ? vGetRztResL(e, p) : vGetRztResH(e, p);
    const float dit = e.Tubi()->Dit();
    if (c.lt) {
        k.ltFlow = r->PortVolFlu();
        p.stCalOut.flResa_L = e.resa();
        k.ltNts = b->nts();
    }

    const float V = sng(dag.flVelMax);
    if (V > 0 && V < e.Ul()) {
        setGeometry(e, p, c, T);
        b->setNalimNts(1);
        const Correction kind = c.lt && suction ? Correction::A : Correction::B;
        const auto qmax = [&](double m) { return flowAt(dit, T, V, c.rows, m); };
        Corrected fix = correct(e, kind, runVolume(e, mode), qmax);
        if (kind == Correction::A && fix.toOneTube)
            k.ltFlow = fix.flow;
        if (kind == Correction::B && qmax(1) < fix.flow) {
            fix.flow = qmax(1);
            fix.changed = true;
        }
        setAir();
        setRerunFluid(e, fix, mode, c, p.iPoFlTypL);
        setCircuitRest(e, p, dag, c);
        if (!rate(e))
            return false;
        c.lt ? vGetRztResL(e, p) : vGetRztResH(e, p);
        if (c.lt) {
            k.ltNts = b->nts();
            p.stCalOut.flResa_L = e.resa();
        }
    }
    if (c.lt) {
        ST_RZT_CAL_OUT &o = p.stCalOut;
        o.flFluScL = e.Volumetrica();
        o.flTemUsL = r->tuscfl();
        o.flPerCaL = static_cast<double>(e.Coll()->DPcoll()) + e.dpr();
        vGetRztSheetL(e, p);
    }
    return true;
}

bool onePass(ST_RZT_CONF &p, const ST_RZT_DAGG &dag, bool suction, Carry &k, Engines &en)
{
    if (!blockRun(p, dag, suction, k, en.blk))
        return false;
    if (!circuitRun(p, dag, circuitL(p, dag), suction, k, en))
        return false;
    if (!circuitRun(p, dag, circuitH(p, dag), suction, k, en))
        return false;
    Calcoli &lt = *en.lt;
    Calcoli &ht = *en.ht;
    ST_RZT_CAL_OUT &o = p.stCalOut;
    o.flUmiReH = ht.urariausc();
    o.flResa_H = ht.resa();
    o.flPoArSc = en.blk->Batt()->Massica();
    // A blowing fan shows the HT flow handed over; a flow the engine worked
    // out (a given outlet or mass flow) shows as its volume flow.
    const float handed = ht.Refrig()->PortVolFlu();
    o.flFluScH = suction || handed == 0 ? ht.Volumetrica() : handed;
    o.flTemUsH = ht.Refrig()->tuscfl();
    o.flPerCaH = static_cast<double>(ht.Coll()->DPcoll()) + ht.dpr();
    o.flTArUsL = lt.tariausc();
    o.flTArUsH = ht.tariausc();
    o.flTemInL = lt.Refrig()->tingrfl();
    o.flTemInH = ht.Refrig()->tingrfl();
    vGetRztSheetL(lt, p);
    vGetRztSheetH(ht, p);
    return true;
}

int16_t verify2(ST_RZT_CONF &p, ST_RZT_DAGG &dag)
{
    if (refuseInputs(p, static_cast<int16_t>(p.iNumRangL + p.iNumRangH),
                     {iRztTubAltL(p, dag), iRztTubAltH(p, dag)}))
        return 0;
    Engines en;
    Carry k;
    if (p.st_Ventil.iOrien != 0) {
        const bool ok = onePass(p, dag, false, k, en);
        en.free();
        return ok ? 1 : 0;
    }
    // Suction fan: the fans handle the air leaving the HT rows, which the
    // block run learns from the pass before; repeat until it settles.
    double passes = 0;
    double d = 10.0;
    for (;;) {
        if (std::fabs(d) <= 0.01)
            return static_cast<int16_t>(passes);
        if (!onePass(p, dag, true, k, en)) {
            en.free();
            return 0;
        }
        const double t = en.ht->tariausc();
        d = t != 0 ? 1.0 - k.prevT / t : (k.prevT == 0 ? 0.0 : 1.0);
        k.prevT = t;
        k.prevRh = en.ht->urariausc();
        k.later = true;
        en.free();
        passes += 1;
        if (passes > 4) {
            vRztMsg("Temperatura aria in uscita non stabile");
            return 0;
        }
    }
}

} // namespace

int16_t iCalcVerRzt1(ST_RZT_CONF &p, ST_RZT_DAGG &dag)
{
    return iRztTrapped(0, [&] { return verify1(p, dag); });
}

int16_t iCalcVerRzt2(ST_RZT_CONF &p, ST_RZT_DAGG &dag)
{
    return iRztTrapped(0, [&] { return verify2(p, dag); });
}
