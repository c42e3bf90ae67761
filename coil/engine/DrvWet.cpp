// Where the surface of a cooling coil meets the dew point, the partly wet
// coil step (a dry zone and a wet zone), and the wet cross-flow coil step
// (the whole surface wet) that the driver no longer runs: the engine
// object's public gosub90001 keeps it for library callers.
#include "coil/engine/Driver.h"
#include "coil/engine/RootBracket.h"

#include "coil/base/Bessel.h"
#include "coil/base/Num.h"
#include "platform/vb/Numbers.h"

#include <algorithm>
#include <cmath>

namespace OndrixCoil::drv {

using num::div;
using num::exp;
using num::pow;
using num::sng;
using num::sq;

namespace {

// Saturated air at a surface temperature (degC), at the coil's pressure:
// its enthalpy (kJ/kg) and its humidity ratio (kg/kg).
struct SaturatedAir {
    const clCalcComuni *cc = nullptr;
    const clBatteria *b = nullptr;
    double h(double temp) const { return static_cast<double>(cc->calc_ent(sng(temp), 100, b->Patm())); }
    double x(double temp) const { return static_cast<double>(cc->uspec(sng(temp), 100, b->Patm())); }
};

// Inside coefficient of the wet steps from the present fluid flow.
void insideCoefficient(Calcoli &c)
{
    const float Dit = c.Tubi()->Dit();
    c.setportpercirc(sng(div(c.Refrig()->Portglo(), c.Batt()->Nalim())));
    c.setUl(sng(div(c.portpercirc(), static_cast<double>(c.Denl()) * runState(c).sezionetubo)));
    c.setprl(sng(div(static_cast<double>(c.cpl()) * c.Denl() * c.Viscl(), c.condl())));
    c.setrel(sng(div(static_cast<double>(Dit) * c.Ul(), c.Viscl())));
    c.setnul(sng(tubeNusselt(c.rel(), c.prl(), div(Dit, c.leq()))));
    c.sethil(sng(div(static_cast<double>(c.condl()) * c.nul(), Dit)));
}

// Fluid flow or outlet temperature from a capacity (kW). With the flow
// given, the fluid warms at most to the air's inlet temperature: an
// estimate above what a small flow can take leaves it there.
void fluidFromCapacity(Calcoli &c, float q, bool dryExit)
{
    clRefrigeranti &r = *c.Refrig();
    const double tfi = r.tingrfl();
    const double rise = std::max(static_cast<double>(c.Batt()->Tariaingr()) - tfi, 0.0);
    switch (c.poscmbbatacqua()) {
    case 0:
        r.setPortglo(sng(div(static_cast<double>(q) * 1000.0,
                             std::fabs(tfi - r.tuscfl()) * c.cpl())));
        break;
    case 1:
        r.settuscfl(sng(std::min(div(div(static_cast<double>(q) * 1000.0, c.cpl()), r.Portglo()), rise) + tfi));
        break;
    case 2:
        if (dryExit)
            r.settuscfl(sng(std::min(div(static_cast<double>(q) * 1000.0,
                                         static_cast<double>(c.cpl()) * r.Portglo()),
                                     rise) +
                            tfi));
        break;
    default:
        break;
    }
}

void headerAfterStep(Calcoli &c)
{
    c.Coll()->setDPcoll(c.Applicazione() == 1 ? 0.0f : headerStep(c));
}

void fluidSide(Calcoli &c)
{
    c.setdpr(calc_latofluido(c, runState(c).fuoricampo));
}

bool crossForm(const clBatteria &b)
{
    return b.ec() == 2 || b.nr() == 1;
}

// ---- The coil in two zones ------------------------------------------------------

// A coil split into a dry zone and a wet zone at the wet fraction f of its
// surface, at the capacity rates and coefficients of one pass.
struct Split {
    double f = 0;
    double Qd = 0, Qw = 0; // capacity of the dry and of the wet zone, kW
    double tfb = 0;        // fluid at the boundary of the zones, degC
    // Air at the boundary (degC, kJ/kg, kg/kg): entering the wet zone when
    // that lies at the air outlet, leaving it when it lies at the air inlet,
    // the inlet air when the zones lie side by side.
    double tb = 0, hb = 0, xb = 0;
    // The surface at the boundary less the dew point of the air there (K,
    // at the boundary's fluid and air): below 0 the boundary surface would
    // condense, and the wet zone is larger.
    double g = 0;
};

// The wet zone's coefficient, saturated air at its mean surface and the
// part of it that condenses.
struct WetZoneState {
    double k = 0;    // overall coefficient on enthalpies, kg/(s m2) of A0
    double b = 0;    // slope of saturated air's enthalpy over the fluid's way, J/kg K
    double hs = 0;   // enthalpy of saturated air at the mean surface, kJ/kg
    double xs = 0;   // its humidity ratio, kg/kg
    double ts = 0;   // the mean surface temperature, degC
    CondensingSurface condensing;
};

// The values of one pass that the split works with.
struct ZoneModel {
    WetZone zone = WetZone::AirOutlet;
    uint8_t ec = 0;
    float nr = 0;
    SaturatedAir sat;
    bool steam = false;        // steam-table air
    double A0 = 0;             // m2
    double Ma = 0, cpa = 0;    // air, kg/s and J/kg K
    double Cf = 0;             // fluid, W/K
    double Ta = 0, hin = 0, xin = 0, tr = 0; // inlet air, degC, kJ/kg, kg/kg, dew point
    double tfi = 0, hsi = 0;   // fluid inlet, degC, and saturated air there, kJ/kg
    double dxs = 0;            // slope of saturated air's humidity ratio at the dew point, kg/kg K
    DrySurface dry;
    WetZoneState wet;              // the wet zone rated on enthalpies
    CondensingSurface condensing;  // the part of the surface below the dew point

    double airExchange = 0;    // A0 alfaest over the air's capacity rate (with the wet fins' factor)

    // Humidity ratio of the air leaving a condensing zone of the fraction f.
    double wetOutletHumidity(double f) const
    {
        const double share = zone == WetZone::FluidInlet ? 1.0 : f;
        return leavingHumidity(condensing, xin, exp(-share * airExchange));
    }
    // The temperature of inlet air cooled to the enthalpy h and the
    // humidity ratio x.
    double airTemperature(double h, double x) const
    {
        return steam ? sat.cc->calc_daentt2(sng(h), sng(x))
                     : cooledAirTemperature(Ta, xin, hin, cpa, h, x);
    }
    Split at(double f) const;
};

Split ZoneModel::at(double f) const
{
    Split s;
    s.f = f;
    const bool side = zone == WetZone::FluidInlet;
    const double Cfk = Cf / 1000.0;       // kW/K
    const double Cak = Ma * cpa / 1000.0; // kW/K
    // Each zone's capacity per unit of the difference at its inlets: the
    // dry zone's (kW/K) and the wet zone's on enthalpies (kW per kJ/kg).
    const auto dryRate = [&](double share, double airShare) {
        const double Ca = airShare * Ma * cpa;
        if (!(share > 0) || !(Ca > 0))
            return 0.0;
        const double cmin = std::min(Ca, Cf), cmax = std::max(Ca, Cf);
        return effectiveness(ec, nr, div(share * A0 * dry.k, cmin), cmin, cmax) * cmin / 1000.0;
    };
    const double Ed = dryRate(1.0 - f, side ? 1.0 - f : 1.0);
    double Ew = 0;
    const double Caw = (side ? f : 1.0) * Ma;
    if (f > 0 && Caw > 0) {
        const double Cfw = div(Cf, wet.b);
        const double cmin = std::min(Caw, Cfw), cmax = std::max(Caw, Cfw);
        Ew = effectiveness(ec, nr, div(f * A0 * wet.k, cmin), cmin, cmax) * cmin;
    }
    switch (zone) {
    case WetZone::AirOutlet:
        if (ec == 0) {
            // Counter-flow: the fluid crosses the wet zone before the dry one.
            s.Qd = div(Ed * (Ta - tfi - div(Ew * (hin - hsi), Cfk)), 1.0 - div(Ed * Ew, Ma * Cfk));
            s.Qw = Ew * (hin - div(s.Qd, Ma) - hsi);
            s.tfb = tfi + div(s.Qw, Cfk);
        } else {
            s.Qd = Ed * (Ta - tfi);
            s.tfb = tfi + div(s.Qd, Cfk);
            s.Qw = Ew * (hin - div(s.Qd, Ma) - sat.h(s.tfb));
        }
        s.hb = hin - div(s.Qd, Ma);
        s.tb = Ta - div(s.Qd, Cak);
        s.xb = xin;
        s.g = s.tfb + (s.tb - s.tfb) * dry.r - tr;
        break;
    case WetZone::AirInlet:
        s.Qw = Ew * (hin - hsi);
        s.tfb = tfi + div(s.Qw, Cfk);
        s.hb = hin - div(s.Qw, Ma);
        s.xb = wetOutletHumidity(f);
        s.tb = airTemperature(s.hb, s.xb);
        s.Qd = Ed * (s.tb - s.tfb);
        // The air leaves the wet zone drier: its dew point is the saturated
        // state of its humidity ratio.
        s.g = div(sat.x(s.tfb + (s.tb - s.tfb) * dry.r) - s.xb, dxs);
        break;
    case WetZone::FluidInlet:
        s.Qw = Ew * (hin - hsi);
        s.tfb = tfi + div(s.Qw, Cfk);
        s.Qd = Ed * (Ta - s.tfb);
        s.tb = Ta;
        s.hb = hin;
        s.xb = xin;
        // The coldest point of the dry zone: where air that crossed the coil
        // along the boundary leaves it.
        s.g = s.tfb + (Ta - s.tfb) * exp(-dry.airNtu) * dry.r - tr;
        break;
    }
    return s;
}

// The splits of a pass. dew: the wet fraction at which the boundary surface
// meets the dew point (the boundary surface grows warmer as the wet zone
// grows): 0 when no part of the surface lies below it, 1 when all of it
// does; the part below it condenses. heat: the wet zone rated on enthalpies,
// within that part, that gives the air the most heat; the rest of the
// condensing part is rated as dry (a surface that condenses gives at least
// the heat it gives dry, which the wet rating's fully wet fins miss where
// the surface hardly condenses).
struct Splits {
    Split dew, heat;
    double dry = 0; // the capacity with no wet zone (the dry coil's), kW
};

// The fraction at which g meets 0 between a split below it (a) and one
// above it (b).
Split dewBetween(const ZoneModel &m, const Split &a, const Split &b)
{
    Split s = a; // the last split worked out
    const auto rate = [&m, &s](double f, const RootPoint<> &) {
        s = m.at(f);
        return RootPoint<>{s.f, s.g};
    };
    findRoot(rate, RootPoint<>{a.f, a.g}, RootPoint<>{b.f, b.g}, {1e-7, 1e-10, 100, true});
    return s;
}

// The split that gives the air the most heat between the fractions a and
// b, from a first guess x (Brent's search: parabolas through the best three
// points, golden sections where they do not help).
Split mostHeatBetween(const ZoneModel &m, double a, double b, double x)
{
    constexpr double kGolden = 0.3819660112501051;
    constexpr double kTolerance = 1e-5;
    const auto loss = [](const Split &s) { return -(s.Qd + s.Qw); };
    Split best = m.at(std::clamp(x, a, b));
    x = best.f;
    double w = x, v = x, fx = loss(best), fw = fx, fv = fx, d = 0, e = 0;
    for (int n = 0; n < 100; ++n) {
        const double xm = (a + b) / 2.0;
        const double tol1 = kTolerance * std::fabs(x) + 1e-10, tol2 = 2.0 * tol1;
        if (std::fabs(x - xm) <= tol2 - (b - a) / 2.0)
            break;
        bool golden = true;
        if (std::fabs(e) > tol1) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            if (q > 0)
                p = -p;
            q = std::fabs(q);
            const double last = e;
            e = d;
            if (!(std::fabs(p) >= std::fabs(0.5 * q * last) || p <= q * (a - x) || p >= q * (b - x))) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || b - u < tol2)
                    d = xm > x ? tol1 : -tol1;
                golden = false;
            }
        }
        if (golden) {
            e = x >= xm ? a - x : b - x;
            d = kGolden * e;
        }
        const Split su = m.at(std::fabs(d) >= tol1 ? x + d : x + (d > 0 ? tol1 : -tol1));
        const double u = su.f, fu = loss(su);
        if (fu <= fx) {
            if (u >= x)
                a = x;
            else
                b = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
            best = su;
        } else {
            if (u < x)
                a = u;
            else
                b = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return best;
}

// The splits of a pass, from those of the pass before where there are any.
Splits solveSplits(const ZoneModel &m, const Splits *before = nullptr)
{
    const Split lo = m.at(0);
    if (lo.g >= 0)
        return {lo, lo, lo.Qd + lo.Qw};
    Splits r;
    r.dry = lo.Qd + lo.Qw;
    // The dew split: bracketed about the one before, else over [0, 1].
    Split below = lo, above;
    bool bracketed = false;
    if (before != nullptr && before->dew.f > 0 && before->dew.f < 1) {
        const Split guess = m.at(before->dew.f);
        for (double step = 0.01;; step *= 4.0) {
            if (guess.g < 0) {
                below = guess;
                above = m.at(std::min(1.0, guess.f + step));
                if (above.g >= 0 || above.f >= 1) {
                    bracketed = true;
                    break;
                }
            } else {
                above = guess;
                const Split lower = m.at(std::max(0.0, guess.f - step));
                if (lower.g < 0 || lower.f <= 0) {
                    below = lower.f <= 0 ? lo : lower;
                    bracketed = true;
                    break;
                }
            }
            if (step > 1)
                break;
        }
    }
    if (!bracketed) {
        below = lo;
        above = m.at(1);
    }
    r.dew = above.g <= 0 ? above : dewBetween(m, below, above);

    // The heat grows with the wet zone up to where its wet rating gives what
    // a dry one would, and the zone stops there: where the heat still grows
    // at the dew split, that split gives the most.
    const Split &s = r.dew;
    constexpr double kStep = 1e-6;
    const Split less = m.at(std::max(0.0, s.f - kStep));
    if (s.Qd + s.Qw >= less.Qd + less.Qw) {
        r.heat = s;
        return r;
    }
    r.heat = mostHeatBetween(m, 0.0, less.f, before != nullptr ? before->heat.f : less.f / 2.0);
    return r;
}

// Humidity ratio of the air leaving the coil (kg/kg) whose dew split's
// part condenses; where the zones lie side by side their air mixes.
double outletHumidity(const ZoneModel &m, const Split &dew)
{
    switch (m.zone) {
    case WetZone::AirOutlet:
        return m.wetOutletHumidity(dew.f);
    case WetZone::AirInlet:
        return dew.xb;
    case WetZone::FluidInlet:
        return dew.f > 0 ? dew.f * m.wetOutletHumidity(dew.f) + (1.0 - dew.f) * m.xin : m.xin;
    }
    return m.xin;
}

// The most heat (kW) the coil can give air that leaves it with the humidity
// ratio x: a surface that condenses is warmed by the water it takes and
// cools the air no more than it does dry, so the air leaves no colder than
// the dry coil (of capacity dry, kW) sends it out, and gives up its water
// besides. Air that gives up none gets the dry coil's heat: a wet zone rated
// on enthalpies where the surface hardly reaches the dew point would
// otherwise count the air's moisture as heat it never gives.
double heatWithTheWaterTaken(const ZoneModel &m, double dry, double x)
{
    const double tOut = m.Ta - div(dry * 1000.0, m.Ma * m.cpa);
    return dry + m.Ma * std::max(0.0, m.xin - x) * (2501.0 + 1.805 * tOut);
}

// The humidity ratio (kg/kg) at which the two zones' most heat counts the
// water the air leaves behind: that of the air leaving their condensing
// part, and at most what saturated air holds where the dry coil (of
// capacity dry, kW) sends the air out. Air that would leave colder than its
// own dew point gives the water above that to the surface as well, as the
// rating's outlet, held at saturation, reports it (steam-table air keeps its
// own stop for an outlet above saturation).
double twoZoneOutletHumidity(const ZoneModel &m, const Split &dew, double dry)
{
    const double x = outletHumidity(m, dew);
    if (!(dew.f > 0) || m.steam)
        return x;
    return std::min(x, m.sat.x(m.Ta - div(dry * 1000.0, m.Ma * m.cpa)));
}

// The whole coil's values of the pass that has just run.
ZoneModel zoneModel(Calcoli &c, WetZone zone, float effsupDry)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    clCalcComuni &cc = *c.CalcComuni();
    ZoneModel m;
    m.zone = zone;
    m.ec = b.ec();
    m.nr = b.nr();
    m.sat = SaturatedAir{&cc, &b};
    m.steam = cc.Air_superH();
    m.A0 = c.A0();
    m.Ma = b.Massica();
    m.cpa = c.cparia();
    m.Cf = static_cast<double>(r.Portglo()) * c.cpl();
    m.Ta = b.Tariaingr();
    m.hin = c.entingr();
    m.xin = c.xingr();
    m.tr = c.tr();
    m.tfi = r.tingrfl();
    m.hsi = m.sat.h(m.tfi);
    if (zone == WetZone::AirInlet)
        m.dxs = m.sat.x(m.tr + 0.5) - m.sat.x(m.tr - 0.5);
    m.dry = drySurface(c, effsupDry);
    m.airExchange = div(static_cast<double>(c.A0()) * runState(c).alfaest * wetFinFactor(c), m.cpa * m.Ma);
    return m;
}

// The wet zone of a split: the slope of saturated air over the fluid's way
// through it, and its mean surface from the air's enthalpy change over it;
// the coefficient on enthalpies as a wet pass works it out.
WetZoneState wetZoneState(Calcoli &c, const ZoneModel &m, const Split &s)
{
    clBatteria &b = *c.Batt();
    clTubi &t = *c.Tubi();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);
    const SaturatedAir &sat = m.sat;
    WetZoneState w;

    // The fluid's way through the wet zone: from its inlet to the boundary,
    // or in parallel flow with the wet zone behind the dry one from the
    // boundary to its outlet.
    double tin = m.tfi, tout = s.tfb;
    if (m.zone == WetZone::AirOutlet && m.ec != 0) {
        tin = s.tfb;
        tout = s.tfb + div(s.Qw * 1000.0, m.Cf);
    }
    const double tm = (tin + tout) / 2.0;
    const double half = std::max(1.0, std::fabs(tm - tin));
    w.b = (sat.h(tm + half) - sat.h(tm - half)) / (2.0 * half) * 1000.0;
    const double fu = 1.0 - div((sat.x(tm + 1.0) - sat.x(tm - 1.0)) * 2501.0,
                                sat.h(tm + 1.0) - sat.h(tm - 1.0));

    // The air's way through it.
    const double hw = m.zone == WetZone::AirOutlet ? s.hb : m.hin;
    const double Maw = (m.zone == WetZone::FluidInlet ? s.f : 1.0) * m.Ma;
    const double esse = Maw > 0 ? exp(-div(s.f * m.A0 * rs.alfaest * wetFinFactor(c), m.cpa * Maw)) : 1.0;
    const double hout = Maw > 0 ? hw - div(s.Qw, Maw) : hw;
    if (1.0 - esse > 1e-9) {
        w.hs = sng(div(hw * esse - hout, esse - 1.0));
        w.ts = m.steam ? cc.entinv_2(sng(w.hs), b.Patm()) : cc.entinv(sng(w.hs), b.Patm());
    } else {
        // A sliver of a wet zone lies at the boundary, at the dew point.
        w.ts = m.tr;
        w.hs = sat.h(m.tr);
    }
    w.xs = sat.x(w.ts);

    const FinEfficiency fin = wetFinEfficiency(c, sng(w.ts));
    const double eta = fin.effsup;
    // The part that condenses, at the zone's mean fluid and air temperature
    // (its inlet's less half the heat, as a wet pass takes its mean air).
    w.condensing = condensingSurface(
        c, tm,
        (m.zone == WetZone::AirOutlet ? s.tb : m.Ta) - (Maw > 0 ? div(s.Qw * 1000.0, 2.0 * Maw * m.cpa) : 0.0),
        m.dry.r, w.ts, fin.tip);
    const double R = rs.rapportoaree;
    const double wall = div(R * t.Sptub(), t.condtubi());
    double k = div(1.0, div(R, static_cast<double>(c.hil()) * fu) + div(R * b.fouling_internal(), fu) +
                            div(b.fouling_external(), fu * eta) + wall + div(1.0, eta * rs.alfaest));
    k = div(div(k, c.cparia()), 1.0 + b.SurfaceOverDim() / 100.0);
    if (c.d28() == 1)
        k *= rowFactor(c);
    w.k = sng(k);
    return w;
}

// Mean surface temperature of the dry zone of a split, degC, from its air's
// way (as the dry coil's, from its air outlet).
double dryZoneSurface(Calcoli &c, const ZoneModel &m, const Split &s)
{
    const double share = 1.0 - s.f;
    if (share <= 0)
        return 0;
    const double Mad = (m.zone == WetZone::FluidInlet ? share : 1.0) * m.Ma;
    const double tin = m.zone == WetZone::AirInlet ? s.tb : m.Ta;
    const double tout = tin - div(s.Qd * 1000.0, Mad * m.cpa);
    const double esse = exp(-div(share * m.A0 * runState(c).alfaest, m.cpa * Mad));
    return 1.0 - esse > 1e-9 ? div(tin * esse - tout, esse - 1.0) : tin;
}

} // namespace

double wetFinFactor(Calcoli &c)
{
    return (runState(c).partlyCondensingFins && c.d28() == 1) ? 0.9 : 1.0;
}

CondensingSurface condensingSurface(Calcoli &c, double tFluid, double tAir, double r, double tSurface,
                                    double tip)
{
    clBatteria &b = *c.Batt();
    clCalcComuni &cc = *c.CalcComuni();
    const double xin = c.xingr();
    const double tr = c.tr();
    const double root = tFluid + (tAir - tFluid) * r;
    if (!(root < tr))
        return {xin, 0};
    // The fins from the root (the tube's surface) to the tip, nearer the
    // air; the part below the dew point condenses.
    const double fins = b.pa() == 0 ? 0.0 : static_cast<double>(c.raala0());
    const double tipT = tAir - (tAir - root) * tip;
    const double wetFins = tipT > root ? std::clamp((tr - root) / (tipT - root), 0.0, 1.0) : 1.0;
    CondensingSurface s;
    s.share = (1.0 - fins) + fins * wetFins;
    const double wetEnd = root + wetFins * (tipT - root);
    const double partMean = div((1.0 - fins) * root + fins * wetFins * (root + wetEnd) / 2.0, s.share);
    // Fins wet to their tips condense at the surface's mean temperature.
    const double tc = partMean + wetFins * (tSurface - partMean);
    s.xs = std::min(static_cast<double>(cc.uspec(sng(tc), 100, b.Patm())), xin);
    return s;
}

double leavingHumidity(const CondensingSurface &s, double xin, double esse)
{
    return s.xs + std::pow(esse, s.share) * (xin - s.xs);
}

double effectiveness(uint8_t ec, float nr, double ntu, double cmin, double cmax)
{
    const double cr = div(cmin, cmax);
    double eps = 0;
    if (ec != 0) {
        eps = (1.0 - exp(-ntu * (1.0 + cr))) / (1.0 + cr);
    } else if (cmin != cmax) {
        const double e = exp(-ntu * (1.0 - cr));
        eps = div(1.0 - e, 1.0 - cr * e);
    } else {
        eps = ntu / (1.0 + ntu);
    }
    if (nr == 1 || ec == 2)
        eps = div(1.0 - exp(-cr * (1.0 - exp(-ntu))), cr);
    return eps;
}

DrySurface drySurface(Calcoli &c, float effsup)
{
    clBatteria &b = *c.Batt();
    clTubi &t = *c.Tubi();
    const RunState &rs = runState(c);
    const double R = rs.rapportoaree;
    const double eta = effsup;
    const double air = div(1.0, static_cast<double>(rs.alfaest) * eta);
    const double total = div(R, c.hil()) + R * b.fouling_internal() + div(b.fouling_external(), eta) +
                         div(R * t.Sptub(), t.condtubi()) + air;
    DrySurface s;
    s.k = sng(div(div(1.0, total), 1.0 + b.SurfaceOverDim() / 100.0));
    s.r = 1.0 - div(air, total);
    s.airNtu = div(static_cast<double>(c.A0()) * s.k, static_cast<double>(b.Massica()) * c.cparia());
    return s;
}

ColdestPoint coldestDryPoint(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    const DrySurface s = drySurface(c, runState(c).effsup);
    const double ta = b.Tariaingr(), tao = c.tariausc();
    const double tfi = r.tingrfl(), tfo = r.tuscfl();
    const auto surface = [&](double tf, double tair) { return tf + (tair - tf) * s.r; };
    if (crossForm(b))
        return {WetZone::FluidInlet, tfi + (ta - tfi) * exp(-s.airNtu) * s.r};
    if (b.ec() == 0)
        return {WetZone::AirOutlet, surface(tfi, tao)};
    // Parallel flow: the surface warms or cools along the way, coldest at
    // one end.
    const double inlet = surface(tfi, ta), outlet = surface(tfo, tao);
    if (inlet <= outlet)
        return {WetZone::AirInlet, inlet};
    return {WetZone::AirOutlet, outlet};
}

bool wetThroughout(Calcoli &c, float effsupDry)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    clCalcComuni &cc = *c.CalcComuni();
    const DrySurface s = drySurface(c, effsupDry);
    const double ta = b.Tariaingr();
    const double tfi = r.tingrfl(), tfo = r.tuscfl();
    switch (static_cast<WetZone>(runState(c).wetZone)) {
    case WetZone::AirOutlet: {
        // A dry zone would start at the air inlet, where the fluid leaves in
        // counter-flow and enters in parallel flow.
        const double tf = b.ec() == 0 ? tfo : tfi;
        return tf + (ta - tf) * s.r <= c.tr();
    }
    case WetZone::AirInlet:
        // ... at the air outlet, where the air's dew point is its outlet's.
        return cc.uspec(sng(tfo + (c.tariausc() - tfo) * s.r), 100, b.Patm()) <= c.xusc();
    case WetZone::FluidInlet:
        // ... at the fluid outlet.
        return tfo + (ta - tfo) * exp(-s.airNtu) * s.r <= c.tr();
    }
    return true;
}

namespace {

// The two zones' iteration goes on until the wet fraction the coefficient
// is taken at lies this close to the heat split's (where the heat hardly
// changes with the fraction), and the dew split moves by less than this
// from one pass to the next.
constexpr double kSettledHeatSplit = 1e-3;
constexpr double kSettledDewSplit = 1e-5;
// A pass at a fixed estimate has settled when both splits move by less than
// this from one pass to the next; the map of such passes is solved to this
// change of the capacity (kW). At most this many passes settle one
// estimate, and this many steps bracket and refine the solution.
constexpr double kSettledOnMap = 1e-7;
constexpr double kSettledOnMapCapacity = 1e-4;
// A jump of the map across the estimate that is smaller than this share of
// the capacity is taken for a solution.
constexpr double kSmallJump = kSettledAtLimit / 10.0;
constexpr int kSettlingPasses = 100;
constexpr int kBracketSteps = 60;

// The two zones at the flows and with the wet coefficients of the wet pass
// that has just run.
ZoneModel wetPassModel(Calcoli &c, float effsupDry)
{
    RunState &rs = runState(c);
    ZoneModel m = zoneModel(c, static_cast<WetZone>(rs.wetZone), effsupDry);
    m.wet.k = rs.ktot;
    m.wet.b = rs.bsat;
    m.wet.hs = rs.entmediasup;
    m.wet.ts = c.tmediasup();
    m.wet.xs = m.sat.x(m.wet.ts);
    return m;
}

// The two zones between the passes of their capacity iteration: the whole
// coil's values of a pass with the wet zone it was rated with, its splits
// and the condensing part of its dew split; the heat split whose wet zone
// the next pass takes its coefficient from, at a wet fraction that follows
// the passes' fractions as the capacity estimate follows their capacities
// (damped where it alternates), and the dew split of the pass before.
struct TwoZones {
    ZoneModel m;
    Splits split;
    WetZoneState condensingZone;
    Split heatLag;
    double lastDew = -1;
    CapacitySettler settle;
};

// One pass of the two zones' capacity iteration at a capacity estimate (kW):
// the air, the surface and the fluid side at the estimate as a dry pass
// works them out (the dry zone's), the wet zone's coefficient from the heat
// split of the pass before, the splits (the air leaving a condensing part at
// the air inlet taken with the condensing surface of the pass before), and
// the condensing part of the dew split found. Returns the capacity of the
// heat split, at most the dry coil's with the heat of the water the air
// leaves behind (twoZoneOutletHumidity).
float twoZonePass(Calcoli &c, TwoZones &z, float estimate)
{
    passState(c, estimate, false);
    const WetZoneState wet = wetZoneState(c, z.m, z.heatLag);
    z.lastDew = z.split.dew.f;
    z.m = zoneModel(c, z.m.zone, runState(c).effsup);
    z.m.wet = wet;
    z.m.condensing = z.condensingZone.condensing;
    z.split = solveSplits(z.m, &z.split);
    z.heatLag = z.m.at(z.settle.next(sng(z.heatLag.f), sng(z.split.heat.f)));
    z.condensingZone = z.split.dew.f == z.split.heat.f && z.heatLag.f == z.split.heat.f
                           ? wet
                           : wetZoneState(c, z.m, z.split.dew);
    z.m.condensing = z.condensingZone.condensing;
    const double heat = z.split.heat.Qd + z.split.heat.Qw;
    return sng(std::min(
        heat, heatWithTheWaterTaken(z.m, z.split.dry, twoZoneOutletHumidity(z.m, z.split.dew, z.split.dry))));
}

// The capacity a pass of the two zones gives at the estimate q (kW) once the
// splits its coefficients are taken at have come to the splits found at q.
float settledTwoZonePass(Calcoli &c, TwoZones &z, float q)
{
    float computed = twoZonePass(c, z, q);
    for (int n = 1; n < kSettlingPasses; ++n) {
        if (std::fabs(z.heatLag.f - z.split.heat.f) <= kSettledOnMap &&
            std::fabs(z.lastDew - z.split.dew.f) <= kSettledOnMap)
            break;
        computed = twoZonePass(c, z, q);
    }
    return computed;
}

// A capacity iteration of the two zones can crawl where its map's slope lies
// near 1: with the flow given near a flow where a second solution across
// the tubes' laminar/turbulent transition appears or vanishes, the passes
// creep past the place where it nearly meets the estimate, by a fraction of
// a kW a pass. Its solution is then found on the map of settled passes:
// from the estimate q, the way the map points, in steps that double until
// the map turns back, then by false position (the Illinois step). Returns
// whether one was found; z then holds the two zones of its pass and q the
// capacity.
bool solveOnSettledMap(Calcoli &c, TwoZones &z, float &q)
{
    // Estimates and their change (kW), each with the two zones of its pass,
    // which starts from those of the nearer one rated before.
    using Point = RootPoint<TwoZones>;
    const auto rate = [&c](double next, const Point &nearer) {
        Point p{next, 0, nearer.state};
        p.g = settledTwoZonePass(c, p.state, sng(p.x)) - p.x;
        return p;
    };
    Point a = rate(q, Point{0, 0, z});
    Point b;
    bool bracketed = false;
    double step = a.g;
    for (int n = 0; n < kBracketSteps && a.g != 0; ++n, step *= 2.0) {
        const double next = a.x + step;
        b = rate(next > 0 ? next : a.x / 2.0, a);
        if (b.g * a.g <= 0) {
            bracketed = true;
            break;
        }
        a = b;
    }
    if (a.g == 0) {
        // A change of nothing: that estimate is the solution (a bracketing
        // estimate with none is rated again from its own zones, as the
        // search's first step).
        z = a.state;
        q = sng(a.x);
        return true;
    }
    if (!bracketed)
        return false;
    const bool bBelow = b.g < 0;
    const RootSearch<Point> r =
        findRoot<RootStep::FalsePositionFromLatest>(rate, bBelow ? b : a, bBelow ? a : b,
                                                    {kSettledOnMapCapacity, kSettledOnMapCapacity, kBracketSteps},
                                                    bBelow ? LatestEnd::Below : LatestEnd::Above);
    if (r.end == RootEnd::Unsettled)
        return false;
    const Point *stands = &r.last;
    if (r.end == RootEnd::Closed) {
        // Where the map jumps across the estimate instead of meeting it,
        // there is no solution between: the nearer side stands only where
        // the jump is a small part of the capacity.
        const Point &other = r.last.g < 0 ? r.above : r.below;
        if (std::fabs(r.last.g - other.g) > kSmallJump * std::fabs(r.last.x))
            return false;
        if (std::fabs(other.g) < std::fabs(r.last.g))
            stands = &other;
    }
    z = stands->state;
    q = sng(stands->x);
    return true;
}

// The capacity iteration of the two zones from an estimate (kW), as a regime
// pass iterates; the state is that of its last pass, and before holds the
// two zones as they stood before that pass (with its estimate in resa).
// Where it has not settled at its pass limit its solution is sought on the
// map of settled passes; where none is found there it ends with 1063. When it
// only looks for another solution (explore), it returns false instead.
bool twoZoneIteration(Calcoli &c, TwoZones &z, float start, TwoZones &before, bool explore = false)
{
    RunState &rs = runState(c);
    rs.contagiri = 0;
    rs.contaloop = 0;
    rs.resanuova = start;
    c.setstp(100);
    CapacitySettler settle;
    before = z;
    // It ends once the capacity has settled and the splits the coefficients
    // and the condensing surface are taken at have come to the splits found.
    const auto splitsSettled = [&] {
        return std::fabs(z.heatLag.f - z.split.heat.f) <= kSettledHeatSplit &&
               std::fabs(z.lastDew - z.split.dew.f) <= kSettledDewSplit;
    };
    while (c.stp() > 0.0001f || !splitsSettled()) {
        if (rs.contaloop == 32767)
            vb::raise(vb::errOverflow);
        ++rs.contaloop;
        before = z;
        const float computed = twoZonePass(c, z, rs.resanuova);
        rs.resanuova = computed;
        c.setstp(sng(std::fabs(static_cast<double>(computed) - c.resa())));
        ++rs.contagiri;
        if (rs.contagiri > kMaxCapacityPasses) {
            const double spread = std::fabs(static_cast<double>(computed) - c.resa());
            const bool unsettled = spread > kSettledAtLimit * std::fabs(computed) || !splitsSettled();
            const float estimate = c.resa();
            float root = estimate;
            if (unsettled && !explore && solveOnSettledMap(c, z, root)) {
                // The solution found stands: its pass once more, as the
                // iteration's last.
                before = z;
                rs.contagiri = 0;
                rs.resanuova = twoZonePass(c, z, root);
                c.setstp(1e-07f);
                rs.fase = "Fine Loop";
                return true;
            }
            c.setresa(estimate);
            if (explore && unsettled)
                return false;
            c.setstp(1e-07f);
            rs.contagiri = 0;
            c.setresa(meanAtPassLimit(c, c.resa(), computed));
            if (!splitsSettled())
                stopRun(c, kCodeNoSettle);
        } else if (c.stp() > 0.0001f) {
            rs.resanuova = settle.next(c.resa(), computed);
        }
        rs.fase = "Fine Loop";
    }
    return true;
}

// With both fluid temperatures given the flow follows the capacity, and
// across the laminar/turbulent transition more than one capacity can give
// back the capacity it was taken at. The iteration above started from the
// wet pass. Started above every solution (at the flow of the fully turbulent
// range, or the most heat the air can give) it comes down onto the largest
// one, which stands; started from the capacity iterations' small first
// estimate it comes to the smallest, and the engine says that that smaller
// flow met the outlet too. last: the two zones before the last pass of the
// solution found, whose state is worked out again when it stands.
void largestTwoZoneSolution(Calcoli &c, TwoZones &z, const TwoZones &last, bool lookBelow)
{
    RunState &rs = runState(c);
    clBatteria &b = *c.Batt();
    const SolutionFound first(c);
    const float found = first.capacity;
    const double same = first.same;

    // No capacity exceeds the air's enthalpy change to saturation at the
    // fluid inlet.
    const double bound =
        b.Massica() * std::fabs(static_cast<double>(c.entingr()) -
                                c.CalcComuni()->calc_ent(c.Refrig()->tingrfl(), 100, b.Patm())) *
        1.01;
    const float high = sng(std::min(static_cast<double>(found) * kReTurbulent / c.rel() * 1.01,
                                    std::max(bound, static_cast<double>(found) * 1.01)));
    TwoZones other = z, before;
    if (high > found + same && twoZoneIteration(c, other, high, before, true) &&
        c.resa() > found + same) {
        // A larger solution: it stands, in the state of its last pass.
        z = other;
        rs.severalFlows = true;
        rs.smallerFlow = first.flow;
        return;
    }
    bool smaller = false;
    float otherFlow = 0;
    if (lookBelow) {
        other = z;
        if (twoZoneIteration(c, other, sng(static_cast<double>(c.firstloopresa()) * b.Nalim()), before,
                             true) &&
            c.resa() < found - same) {
            smaller = true;
            otherFlow = c.Refrig()->Portglo();
        }
    }
    // The solution found stands: its last pass again, as it ended.
    z = last;
    twoZonePass(c, z, found);
    first.stand(c);
    rs.severalFlows = smaller;
    rs.smallerFlow = smaller ? otherFlow : 0.0f;
}

} // namespace

bool wetThroughoutStands(Calcoli &c, float effsupDry)
{
    const ZoneModel m = wetPassModel(c, effsupDry);
    // In parallel flow the fluid warms along the air's way: one wet zone
    // over the whole of it rates the air-inlet end on the saturated air of a
    // fluid far warmer than it meets there. The two zones find the best
    // extent of the wet zone on their own coefficients.
    if (m.ec != 0 && m.zone != WetZone::FluidInlet)
        return false;
    const Split all = m.at(1);
    const double heat = all.Qd + all.Qw;
    const Split less = m.at(1.0 - 1e-6), none = m.at(0);
    return heat >= less.Qd + less.Qw && heat >= none.Qd + none.Qw;
}

double wetPassLimit(Calcoli &c, float effsupDry, float x)
{
    const ZoneModel m = wetPassModel(c, effsupDry);
    const Split none = m.at(0);
    return heatWithTheWaterTaken(m, none.Qd + none.Qw, x);
}

float cappedWetCapacity(Calcoli &c, float computed)
{
    clBatteria &b = *c.Batt();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);
    const ZoneModel m = wetPassModel(c, dryFinEfficiency(c).effsup);
    const Split none = m.at(0);
    // The water the wet rating takes: its condensing part at the mean
    // fluid, air and surface temperatures its own capacity gives them (as
    // the two zones take the water of their wet zone from its own heat), at
    // the pass's coefficients.
    const double q = computed;
    const double tAir = m.Ta - std::min(div(q * 1000.0, m.cpa * m.Ma), 2.0 * rs.largestAirChange) / 2.0;
    const double tFluid = c.poscmbbatacqua() == 0
                              ? static_cast<double>(rs.tmediafl)
                              : m.tfi + std::min(div(q * 1000.0, m.Cf), std::fabs(m.Ta - m.tfi)) / 2.0;
    const double hOut = m.hin - div(q, m.Ma);
    const float hSurface = sng(div(m.hin * rs.esse - hOut, rs.esse - 1.0));
    const float tSurface = m.steam ? cc.entinv_2(hSurface, b.Patm()) : cc.entinv(hSurface, b.Patm());
    const CondensingSurface condensing =
        condensingSurface(c, tFluid, tAir, m.dry.r, tSurface, wetFinEfficiency(c, tSurface).tip);
    rs.wetCapHumidity = sng(leavingHumidity(condensing, m.xin, rs.esse));
    // The air that leaves with the pass's capacity holds at most what
    // saturated air of its enthalpy holds.
    const double x = saturatedOutletHumidity(c, rs.wetCapHumidity);
    return sng(std::min(q, heatWithTheWaterTaken(m, none.Qd + none.Qw, x)));
}

void gosub90000(Calcoli &c, float &f_hum, float &entmediasup_hum, float &xmediasup_hum,
                float &tmediasup_hum, float &h_air_conf, float &z_90000, float &t_air_conf)
{
    clBatteria &b = *c.Batt();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);
    const WetZone zone = static_cast<WetZone>(rs.wetZone);

    // The start: the splits at the flows and the coefficients of the wet
    // pass that has just run.
    TwoZones z;
    z.m = wetPassModel(c, dryFinEfficiency(c).effsup);
    z.split = solveSplits(z.m);
    z.heatLag = z.split.heat;
    z.condensingZone = wetZoneState(c, z.m, z.split.dew);
    z.m.condensing = z.condensingZone.condensing;
    rs.secca = true; // the passes' surface is the dry zone's
    const bool several = rs.severalFlows || rs.drySeveralFlows;
    rs.severalFlows = false;
    rs.smallerFlow = 0;
    TwoZones last;
    twoZoneIteration(c, z, sng(z.split.heat.Qd + z.split.heat.Qw), last);
    // With the flow given, the capacity of a coil near the tubes'
    // laminar/turbulent transition can have two solutions. Where the two
    // zones, started from the wet pass, end with no part condensing on
    // another solution than the dry pass's, the solution that joins the dry
    // rating is sought from the dry pass's capacity, and stands where found.
    if (c.poscmbbatacqua() != 0 && z.split.dew.f <= 0 && rs.dryCapacity > 0 &&
        std::fabs(c.resa() - rs.dryCapacity) > kSettledAtLimit * rs.dryCapacity) {
        const SolutionFound found(c);
        TwoZones other = z, otherLast;
        if (twoZoneIteration(c, other, rs.dryCapacity, otherLast, true)) {
            z = other;
            last = otherLast;
        } else {
            z = last;
            twoZonePass(c, z, found.capacity);
            found.stand(c);
        }
    }
    // Flow from the fluid temperatures below the fully turbulent range: a
    // larger flow may meet the outlet temperature too, and where the dry or
    // the wet pass met it with another flow too, so may a smaller one.
    if (c.poscmbbatacqua() == 0 && c.rel() > 0 && c.rel() < kReTurbulent)
        largestTwoZoneSolution(c, z, last, several);
    const ZoneModel &m = z.m;
    const Split &dew = z.split.dew;   // the part that condenses
    const Split &heat = z.split.heat; // the wet zone rated on enthalpies
    headersOfPass(c);
    c.setMedia(mediaText(c.resa(), rs.resanuova));

    // The rating of the last pass: the outlet air of the two zones, its
    // water given to the part that condenses.
    const double f = dew.f;
    const double Ma = m.Ma;
    c.setentusc(sng(m.hin - div(c.resa(), Ma)));
    const double xout = outletHumidity(m, dew);
    double twOut = m.Ta; // air leaving the condensing part, degC
    if (zone == WetZone::AirInlet)
        twOut = dew.tb;
    else if (zone == WetZone::FluidInlet && f > 0)
        twOut = m.airTemperature(m.hin - div(dew.Qw, f * Ma), m.wetOutletHumidity(f));
    c.setxusc(sng(xout));
    setCoolingLine(c, zone == WetZone::AirOutlet ? dew.hb : m.hin);
    c.settariausc(sng(m.airTemperature(c.entusc(), c.xusc())));
    c.seturariausc(cc.urx(c.tariausc(), c.xusc(), b.Patm()));
    if (m.steam)
        stopIfSupersaturated(c);
    saturateOutlet(c);
    c.setqqsens(sng((m.Ta - c.tariausc()) * m.cpa * Ma / 1000.0));
    c.settmediasup(sng((1.0 - heat.f) * dryZoneSurface(c, m, heat) + heat.f * m.wet.ts));

    // The condensing part: its sensible share and the states the nominal
    // rating and the circuit check read.
    double sensible = 0;
    if (zone == WetZone::AirOutlet)
        sensible = (dew.tb - c.tariausc()) * m.cpa * Ma / 1000.0;
    else
        sensible = (zone == WetZone::FluidInlet ? f : 1.0) * Ma * m.cpa * (m.Ta - twOut) / 1000.0;
    // (A wet zone always cools its air a little: the share is kept above 0.)
    z_90000 = dew.Qw > 0 ? sng(std::clamp(sensible / dew.Qw, 0.01, 1.0)) : 1.0f;
    const WetZoneState &wet = z.condensingZone;
    f_hum = sng(f);
    entmediasup_hum = sng(wet.hs);
    xmediasup_hum = sng(wet.xs);
    tmediasup_hum = sng(wet.ts);
    h_air_conf = sng(zone == WetZone::AirOutlet ? dew.hb : m.hin);
    t_air_conf = sng(zone == WetZone::AirOutlet ? dew.tb : m.Ta);
    rs.entmediasup = entmediasup_hum;
    rs.xsup = xmediasup_hum;

    if (f <= 0) {
        // No part of the surface below the dew point: the dry rating.
        rs.secca = true;
        rs.sub_90000 = false;
        c.setxusc(c.xingr());
        c.setqqsens(c.resa());
        c.settariausc(sng(m.Ta - div(c.resa() * 1000.0, Ma * m.cpa)));
        c.seturariausc(cc.urx(c.tariausc(), c.xusc(), b.Patm()));
    } else {
        rs.secca = false;
        rs.sub_90000 = f < 1 || heat.f < 1;
    }
    // The sensible share of the two zones' rating; the air pressure drop
    // works it out again from the rating that stands.
    rs.rapsens = sng(div(static_cast<double>(c.qqsens()), c.resa()));
}

void gosub90001(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    clAletta &a = *c.Aletta();
    clTubi &t = *c.Tubi();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);

    const SaturatedAir sat{&cc, &b};

    const float R0 = c.resa();
    const double rows = c.d28() == 1 ? rowFactor(c) : 1.0; // the air-handling unit's row factor
    rs.contagiri = 0;
    rs.contaloop = 0;
    float Qp = sng(static_cast<double>(b.Nalim()) * 0.1);
    float Q = Qp;
    float next = Qp;
    CapacitySettler settle;
    c.setstp(100);

    while (c.stp() > 0.0001f) {
        if (rs.contaloop == 32767)
            vb::raise(vb::errOverflow);
        ++rs.contaloop;
        rs.fase = "Inizio Loop";
        Qp = next;
        const double Ma = b.Massica();
        const float Ta = b.Tariaingr();
        if (!cc.Air_superH())
            c.setentingr(cc.calc_ent(Ta, b.Urariaingr(), b.Patm()));
        else
            c.setentingr(cc.calc_ent2(Ta, c.xingr()));
        c.setentusc(sng(c.entingr() - div(Qp, Ma)));

        const std::string &tip = a.TipoAletta();
        rs.fcondensa = ((tip == "1226" || tip == "1332c") && !rs.secca && c.d28() == 1) ? 0.9f : 1.0f;
        rs.esse = sng(exp(-div(static_cast<double>(c.A0()) * rs.alfaest, c.cparia() * Ma) * rs.fcondensa));
        rs.entmediasup = sng(div(static_cast<double>(c.entingr()) * rs.esse - c.entusc(), rs.esse - 1.0));
        c.settmediasup(cc.entinv(rs.entmediasup, b.Patm()));

        if (b.pa() == 0) {
            rs.effsup = 1;
        } else {
            rs.bsup = sng((sat.h(c.tmediasup() + 1.0) - sat.h(c.tmediasup() - 1.0)) / 2.0 * 1000.0);
            rs.xsup = sng(sat.x(c.tmediasup()));
            rs.cpsup = cc.cparial(rs.xsup);
            rs.mlaletta = sng(num::sqrt(div(2.0 * rs.alfaest * rs.bsup,
                                            static_cast<double>(a.condal()) * rs.cpsup * a.Spal())) *
                              (static_cast<double>(c.deq()) - c.dtc()) / 2.0);
            rs.raggiorel = sng(div(static_cast<double>(c.deq()) - c.dtc(), c.dtc()));
            c.setub(sng(div(rs.mlaletta, rs.raggiorel)));
            c.setue(sng(div(static_cast<double>(c.deq()) * c.ub(), c.dtc())));
            rs.fattaletta = sng(div(2.0, (1.0 - sq(div(c.ue(), c.ub()))) * c.ub()));
            rs.perdaletta = sng(1.0 - rs.fattaletta * num::annularFinRatio(c.ub(), c.ue()));
            rs.effsup = sng(1.0 - static_cast<double>(c.raala0()) * rs.perdaletta);
        }

        fluidSide(c);
        if (c.poscmbbatacqua() == 0 || c.poscmbbatacqua() == 1)
            fluidFromCapacity(c, Qp, false);
        insideCoefficient(c);
        // The headers do not feed the capacity: they are sized once the
        // iteration has ended, for the flow that stands.

        const double Mf = r.Portglo();
        rs.bsat = sng(saturationSlope(c));
        const double Cf = div(static_cast<double>(c.cpl()) * Mf, rs.bsat);
        const double Cmin = Ma < Cf ? Ma : Cf;
        const double Cmax = Ma < Cf ? Cf : Ma;
        const double Cr = div(Cmin, Cmax);
        rs.fase = "Refrigeranti";
        rs.fumido = sng(1.0 - div(2501.0 * (sat.x(rs.tmediafl + 1.0) - sat.x(rs.tmediafl - 1.0)),
                                  sat.h(rs.tmediafl + 1.0) - sat.h(rs.tmediafl - 1.0)));
        const double R = rs.rapportoaree;
        double k = div(1.0, div(R, static_cast<double>(c.hil()) * rs.fumido) +
                                div(static_cast<double>(t.Sptub()) * R, t.condtubi()) +
                                div(1.0, static_cast<double>(rs.effsup) * rs.alfaest));
        k = div(k, c.cparia());
        if (c.d28() == 1) {
            rs.frangh = sng(rows);
            k *= rs.frangh;
        } else {
            rs.frangh = 1;
        }
        rs.ktot = sng(k);
        const double ntu = div(static_cast<double>(c.A0()) * rs.ktot, Cmin);
        const double eps = div(1.0 - exp(-Cr * (1.0 - exp(-ntu))), Cr);
        c.setdeltat(sng(std::fabs(c.entingr() - sat.h(r.tingrfl())) * 1000.0));
        Q = sng(eps * Cmin * c.deltat() / 1000.0);

        c.setstp(sng(std::fabs(static_cast<double>(Q) - Qp)));
        ++rs.contagiri;
        if (rs.contagiri > kMaxCapacityPasses) {
            c.setstp(1e-07f);
            rs.contagiri = 0;
            Qp = meanAtPassLimit(c, Qp, Q);
        } else if (c.stp() > 0.0001f) {
            next = settle.next(Qp, Q);
        }
        rs.fase = "Fine Loop";
    }
    // The change of the last pass (written once: only the last one stays).
    c.setMedia(mediaText(Qp, Q));

    // The dry rating stands when it is the larger, and when the wet surface
    // would lie above the inlet dew point: air cannot condense there, and the
    // wet figures would add moisture to the air and a capacity that neither
    // the air nor the fluid carries.
    if (R0 > Qp || sat.x(c.tmediasup()) >= c.xingr()) {
        // The fluid side and the headers are those of the flow that goes
        // with the dry capacity, not of the wet iteration's last estimate.
        c.setresa(R0);
        fluidFromCapacity(c, c.resa(), true);
        fluidSide(c);
        headerAfterStep(c);
        rs.sub_90000 = false;
        rs.secca = true;
        return;
    }
    c.setresa(Qp);
    c.setentusc(sng(c.entingr() - div(c.resa(), b.Massica())));
    c.setxusc(sng(rs.xsup + div(static_cast<double>(c.entusc()) - rs.entmediasup,
                                static_cast<double>(c.entingr()) - rs.entmediasup) *
                                (static_cast<double>(c.xingr()) - rs.xsup)));
    if (!cc.Air_superH()) {
        c.settariausc(cc.calc_daentt(c.entusc(), c.xusc()));
        c.seturariausc(cc.urx(c.tariausc(), c.xusc(), b.Patm()));
        saturateOutlet(c);
    } else {
        c.settariausc(cc.calc_daentt2(c.entusc(), c.xusc()));
        c.seturariausc(cc.urx(c.tariausc(), c.xusc(), b.Patm()));
        stopIfSupersaturated(c);
    }
    c.setqqsens(sng((static_cast<double>(b.Tariaingr()) - c.tariausc()) * c.cparia() *
                    b.Massica() / 1000.0));
    fluidSide(c);
    headerAfterStep(c);
    rs.secca = false;
    rs.sub_90000 = false;
}

} // namespace OndrixCoil::drv
