// The calculation driver: the restart, fan and regime loops of one rating,
// the regime decision with the outlet air, the circuit adjustment by fluid
// pressure drop and the end-of-run results.
#include "coil/engine/Driver.h"

#include "coil/base/Num.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace OndrixCoil::drv {

using num::div;
using num::sng;

void reportCode(Calcoli &c, int32_t code)
{
    if (c.TypeErrorOutput() != 1)
        return;
    clCalcComuni &cc = *c.CalcComuni();
    cc.MyMsgBox(cc.InsertErrors(code), vbCritical, "Error");
}

void stopRun(Calcoli &c, int16_t code)
{
    reportCode(c, code);
    throw RunExit{code};
}

float roundMag(float x)
{
    return flRoundMag(x);
}

// ---- Regime decision and outlet air ---------------------------------------------------

void setCoolingLine(Calcoli &c, double from)
{
    RunState &rs = runState(c);
    rs.lineFrom = sng(from);
    const double drop = from - c.entusc();
    rs.lineSlope = drop > 0 ? sng(std::max(0.0, div(static_cast<double>(c.xingr()) - c.xusc(), drop))) : 0.0f;
}

double coolingLineHumidity(Calcoli &c, double h)
{
    const RunState &rs = runState(c);
    return c.xingr() - rs.lineSlope * std::max(0.0, rs.lineFrom - h);
}

double cooledAirTemperature(double ta, double xin, double hin, double cpa, double h, double x)
{
    const double cp = cpa / 1000.0;
    const double lost = xin - x;
    return div(cp * ta + 2501.0 * lost - (hin - h), cp - 1.805 * lost);
}

void saturateOutlet(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clCalcComuni &cc = *c.CalcComuni();
    const float patm = b.Patm();
    // The humidity ratio itself is compared: the relative humidity of a
    // water coil's outlet is capped at 100 and would hide the excess.
    if (cc.Air_superH() || c.xusc() <= cc.uspec(c.tariausc(), 100, patm))
        return;
    c.settariausc(cc.umido(b.Tariaingr(), c.Refrig()->tingrfl(), c.entusc(),
                           sng(static_cast<double>(patm) * 1000.0)));
    c.setxusc(cc.uspec(c.tariausc(), 100, patm));
    c.seturariausc(cc.urx(c.tariausc(), c.xusc(), patm));
}

float saturatedOutletHumidity(Calcoli &c, float x)
{
    clBatteria &b = *c.Batt();
    clCalcComuni &cc = *c.CalcComuni();
    if (cc.Air_superH())
        return x;
    const float patm = b.Patm();
    const float t =
        sng(cooledAirTemperature(b.Tariaingr(), c.xingr(), c.entingr(), c.cparia(), c.entusc(), x));
    if (x <= cc.uspec(t, 100, patm))
        return x;
    const float saturated =
        cc.umido(b.Tariaingr(), c.Refrig()->tingrfl(), c.entusc(), sng(static_cast<double>(patm) * 1000.0));
    return cc.uspec(saturated, 100, patm);
}

void stopIfSupersaturated(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clCalcComuni &cc = *c.CalcComuni();
    if (c.xusc() > cc.uspec(c.tariausc(), 100, b.Patm()) &&
        cc.pst(b.Tariaingr()) < static_cast<double>(b.Patm()) * 1000.0)
        stopRun(c, kCodeSupersaturated);
}

Regime regimeDecision(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);
    const float ta = b.Tariaingr();
    const bool cooling = r.tingrfl() < ta;
    const float patm = b.Patm();

    // Outlet air.
    float effsupDry = rs.effsup; // the surface efficiency of the dry fins
    if (dryCondition(c)) {
        const double rise = div(static_cast<double>(c.resa()) * 1000.0, rs.caria);
        c.settariausc(sng(cooling && rs.secca ? ta - rise : ta + rise));
        c.settmediasup(sng(div(static_cast<double>(ta) * rs.esse - c.tariausc(), rs.esse - 1.0)));
        c.setxusc(c.xingr());
        c.setqqsens(c.resa());
        c.seturariausc(cc.urx(c.tariausc(), c.xusc(), patm));
        if (c.urariausc() > 100) {
            c.seturariausc(100);
            rs.ursatura = true;
        } else {
            rs.ursatura = false;
        }
    } else {
        // The air gives its water to the part of the surface below its dew
        // point.
        effsupDry = dryFinEfficiency(c).effsup;
        if (rs.wetCapped) {
            // A capped pass: the water its capacity was held to.
            c.setxusc(rs.wetCapHumidity);
        } else {
            const CondensingSurface condensing = condensingSurface(
                c, rs.tmediafl, c.tmediaass(), drySurface(c, effsupDry).r, c.tmediasup(), rs.fintip);
            c.setxusc(sng(leavingHumidity(condensing, c.xingr(), rs.esse)));
        }
        setCoolingLine(c, c.entingr());
        if (cc.Air_superH()) {
            c.settariausc(cc.calc_daentt2(c.entusc(), c.xusc()));
            stopIfSupersaturated(c);
        } else {
            c.settariausc(sng(cooledAirTemperature(ta, c.xingr(), c.entingr(), c.cparia(),
                                                   c.entusc(), c.xusc())));
        }
        c.seturariausc(cc.urx(c.tariausc(), c.xusc(), patm));
        saturateOutlet(c);
        c.setqqsens(sng(std::fabs(static_cast<double>(ta) - c.tariausc()) * b.Massica() *
                        c.cparia() / 1000.0));
    }
    // Sensible capacity down to the dew point.
    rs.qrugiada = sng(std::fabs(static_cast<double>(ta) - c.tr()) * b.Massica() * c.cparia() / 1000.0);
    rs.sub_90000 = false;

    if (!cooling) {
        rs.secca = true;
        return Regime::Accept;
    }
    if (rs.secca) {
        // A dry pass stands when no point of its surface lies below the dew
        // point; otherwise the coil is rated wet.
        const ColdestPoint coldest = coldestDryPoint(c);
        rs.wetZone = static_cast<uint8_t>(coldest.zone);
        rs.drySeveralFlows = rs.severalFlows;
        if (!(coldest.t < c.tr()))
            return Regime::Accept;
        rs.dryCapacity = c.resa();
        rs.secca = false;
        return Regime::Restart;
    }
    // A wet pass stands when the whole surface lies below the dew point and
    // rating it wet throughout gives the air the most heat; otherwise the
    // coil is rated in a dry and a wet zone. The heat of the water it takes
    // does not choose the regime: above the dry coil's with that heat (to a
    // hundredth of a per cent) the wet pass is iterated again with each
    // pass's capacity held to it, and stands so.
    if (!rs.wetUnsettled &&
        (rs.wetCapped || (wetThroughout(c, effsupDry) && wetThroughoutStands(c, effsupDry)))) {
        if (!rs.wetCapped && c.resa() > wetPassLimit(c, effsupDry, c.xusc()) * (1.0 + 1e-4)) {
            rs.wetCapped = true;
            return Regime::Restart;
        }
        return Regime::Accept;
    }
    rs.sub_90000 = true;
    gosub90000(c, rs.f_hum, rs.entmediasup_hum, rs.xmediasup_hum, rs.tmediasup_hum, rs.h_air_conf,
               rs.z_90000, rs.t_air_conf);
    return Regime::Accept;
}

void keepInletMoistureAtMost(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clCalcComuni &cc = *c.CalcComuni();
    if (!(c.Refrig()->tingrfl() < b.Tariaingr()) || !(c.xusc() > c.xingr()))
        return;
    const float patm = b.Patm();
    c.setxusc(c.xingr());
    c.settariausc(cc.Air_superH() ? cc.calc_daentt2(c.entusc(), c.xusc())
                                  : sng(cooledAirTemperature(b.Tariaingr(), c.xingr(), c.entingr(),
                                                             c.cparia(), c.entusc(), c.xusc())));
    c.seturariausc(std::min(cc.urx(c.tariausc(), c.xusc(), patm), 100.0f));
    c.setqqsens(sng(std::fabs(static_cast<double>(b.Tariaingr()) - c.tariausc()) * b.Massica() *
                    c.cparia() / 1000.0));
}

// ---- Circuit adjustment -------------------------------------------------------------------

namespace {

// The lengthening of the circuits by two tubes at a time (marker "") stops
// at the first count whose fluid pressure drop reaches MaxDPR, or at the
// last count the tubes allow. Where the drop grows with the count, that
// count is searched for over the same counts (the start, the start plus 2,
// ...) by bracketing it between a count below MaxDPR and one that reaches
// it, and the closing steps then run from it as they run from the walk's
// last count. The drop grows with the count (fewer, longer circuits, each
// with more flow) except with the flow taken from the two fluid temperatures
// below the fully turbulent range, where the flow follows a capacity that
// jumps across the laminar/turbulent transition: there the walk goes on in
// steps of two until a count rates turbulent.
//
// The next count is where a drop growing as a power of the count reaches
// MaxDPR (the power taken from the two nearest counts rated, the cube before
// there are two), one step of two short of it so that the count past it
// closes the bracket. Where the drop did not grow (no power to go by) and no
// count is known to reach MaxDPR, the stride doubles at each count found
// below it; once the bracket is known, a step that did not halve it is
// followed by a bisection.

// The grid count (start plus a multiple of 2) next to rate, strictly between
// lo and hi.
float nextCount(const RunState &rs, float maxdpr)
{
    const double lo = rs.searchLo, hi = rs.searchHi;
    double power = 3;
    if (rs.searchHiDrop > rs.searchLoDrop && rs.searchLoDrop > 0)
        power = std::log(rs.searchHiDrop / static_cast<double>(rs.searchLoDrop)) / std::log(hi / lo);
    else if (rs.searchPrev > 0 && rs.searchLoDrop > rs.searchPrevDrop && rs.searchPrevDrop > 0)
        power = std::log(rs.searchLoDrop / static_cast<double>(rs.searchPrevDrop)) /
                std::log(lo / rs.searchPrev);
    else if (rs.searchPrev > 0)
        power = 0; // the drop did not grow: no guess
    double next = lo + 2;
    if (rs.searchHiDrop > 0 && !rs.searchHalve) {
        next = lo + 2.0 * std::floor((hi - lo) / 4.0);
    } else {
        if (power > 0.1 && rs.searchLoDrop > 0) {
            const double reach = lo * std::pow(maxdpr / static_cast<double>(rs.searchLoDrop), 1.0 / power);
            if (reach < hi)
                next = lo + 2.0 * std::ceil((reach - lo) / 2.0) - 2.0;
            else
                next = hi;
        } else if (rs.searchHiDrop == 0) {
            next = lo + static_cast<double>(rs.searchStride);
        }
    }
    next = std::min(std::max(next, lo + 2), hi - 2);
    return sng(next);
}

// Returns the next count to rate, or 0 when the rules of the circuit
// adjustment take over at this rating.
float circuitSearch(Calcoli &c, float nts1, float tot, float maxdpr)
{
    RunState &rs = runState(c);
    switch (rs.searchStep) {
    case 0:
        if (rs.circuitWalk || !(rs.dptot < maxdpr) || nts1 + 2 > tot)
            return 0;
        if (c.poscmbbatacqua() == 0 && c.rel() < kReTurbulent)
            return 0;
        rs.searchLo = nts1;
        rs.searchLoDrop = rs.dptot;
        rs.searchPrev = 0;
        rs.searchPrevDrop = 0;
        rs.searchTop = sng(nts1 + 2.0 * std::floor((static_cast<double>(tot) - nts1) / 2.0));
        rs.searchHi = rs.searchTop + 2;
        rs.searchHiDrop = 0;
        rs.searchStride = 2;
        rs.searchHalve = true;
        rs.searchStep = 1;
        break;
    case 1: {
        const float width = rs.searchHi - rs.searchLo;
        if (rs.dptot < maxdpr) {
            rs.searchPrev = rs.searchLo;
            rs.searchPrevDrop = rs.searchLoDrop;
            rs.searchLo = nts1;
            rs.searchLoDrop = rs.dptot;
            rs.searchStride *= 2;
        } else {
            rs.searchHi = nts1;
            rs.searchHiDrop = rs.dptot;
        }
        rs.searchHalve = rs.searchHi - rs.searchLo <= width / 2;
        break;
    }
    default:
        rs.searchStep = 0;
        return 0;
    }
    if (rs.searchHi - rs.searchLo > 2)
        return nextCount(rs, maxdpr);
    const float last = rs.searchHi <= rs.searchTop ? rs.searchHi : rs.searchTop;
    rs.searchStep = last == nts1 ? 0 : 2;
    return last == nts1 ? 0 : last;
}

// Keeps the walk's longest circuits and its least drop, and runs the climb:
// from the longest circuits rated, lengthened by two while the drop falls.
// A count that meets MaxDPR ends the climb, and the walk goes on from it as
// from its start; a drop that no longer falls (or no tubes left) sends the
// walk back to the count of the least drop, where it ends above the limit.
// Returns nothing when the rules of the walk take over at this rating.
std::optional<Restart> climbWhileTheDropFalls(Calcoli &c, float nts1, float tot, float maxdpr)
{
    clBatteria &b = *c.Batt();
    RunState &rs = runState(c);
    const float previousTopDrop = rs.walkTopDrop;
    if (rs.walkTop == 0 || nts1 > rs.walkTop) {
        rs.walkTop = nts1;
        rs.walkTopDrop = rs.dptot;
    }
    if (rs.walkBest == 0 || rs.dptot < rs.walkBestDrop) {
        rs.walkBest = nts1;
        rs.walkBestDrop = rs.dptot;
    }
    switch (rs.climbStep) {
    case 1:
        if (!(rs.dptot > maxdpr)) {
            rs.climbStep = 3; // met: the walk goes on from here
            return std::nullopt;
        }
        if (rs.dptot < previousTopDrop && nts1 + 2 <= tot) {
            b.setnts1(nts1 + 2);
            return Restart::B;
        }
        rs.climbStep = 2;
        if (rs.walkBest != nts1) {
            b.setnts1(rs.walkBest);
            return Restart::B;
        }
        [[fallthrough]];
    case 2:
        rs.climbStep = 3;
        rs.circuitLimitHit = rs.dptot > maxdpr;
        return Restart::None;
    default:
        return std::nullopt;
    }
}

} // namespace

Restart circuitAdjustment(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clCollettori &coll = *c.Coll();
    RunState &rs = runState(c);
    if (b.NalimNts() != 2)
        return Restart::None;

    rs.dptot = c.Applicazione() == 1 ? c.dpr() : sng(static_cast<double>(c.dpr()) + coll.DPcoll());
    if (b.NrReTus() != 0) {
        if (b.NrReTus() == 2)
            NominalRecord::setResa10(
                b, sng(div(std::fabs(static_cast<double>(b.TariaUsc10()) - b.Tariaingr()) *
                               b.Massica() * c.cparia() / 1000.0,
                           rs.rapsens)));
        if (c.Applicazione() == 1) {
            b.setDpr10(calc_latofluido10(c));
            rs.dptot = b.Dpr10();
        } else {
            coll.setDpcoll10(headerStep10(c));
            rs.dptot = sng(static_cast<double>(b.Dpr10()) + coll.Dpcoll10());
        }
    }
    if (!c.vf1()) {
        if (b.nr() == 8)
            rs.nts1min = 2;
        else if (b.nr() == 10 || b.nr() == 12)
            rs.nts1min = 4;
    }

    const float maxdpr = b.MaxDPR();
    const float high = sng(1.15 * maxdpr);
    const float low = sng(0.35 * maxdpr);
    const float nts1 = b.nts1();
    const float tot = b.Ntubitot();
    if (const std::optional<Restart> climb = climbWhileTheDropFalls(c, nts1, tot, maxdpr))
        return *climb;
    if (rs.marca.empty()) {
        if (const float next = circuitSearch(c, nts1, tot, maxdpr); next != 0) {
            b.setnts1(next);
            return Restart::B;
        }
    }
    if (rs.marca.empty() && rs.dptot < maxdpr && nts1 + 2 <= tot) {
        b.setnts1(nts1 + 2);
        return Restart::B;
    }
    if (rs.marca != "ok15" && nts1 > rs.nts1min && rs.dptot > high) {
        b.setnts1(nts1 - 2);
        rs.marca = "ok1";
        return Restart::A;
    }
    if (rs.marca == "ok1" && nts1 + 1 <= tot && rs.dptot < low) {
        b.setnts1(nts1 + 1);
        rs.marca = "ok15";
        return Restart::A;
    }
    if (rs.marca == "ok15" && nts1 >= 2 && rs.dptot > high) {
        b.setnts1(nts1 - 1);
        rs.marca = "ok16";
        return Restart::A;
    }
    // The search ends here. When no shorter circuit is allowed and the drop
    // is still above the limit, the walk climbs from its longest circuits
    // while the drop falls; when no count meets the limit there either, the
    // rating says so (with the results of the count of the least drop).
    const bool atLimit = rs.marca == "ok15" ? nts1 < 2 : nts1 <= rs.nts1min;
    if (atLimit && rs.dptot > maxdpr && rs.climbStep == 0 && rs.walkTop + 2 <= tot) {
        rs.climbStep = 1;
        rs.marca.clear();
        b.setnts1(rs.walkTop + 2);
        return Restart::B;
    }
    rs.circuitLimitHit = atLimit && rs.dptot > maxdpr;
    return Restart::None;
}

// ---- Nominal rating --------------------------------------------------------------------------

namespace {

bool heatingCoil(Calcoli &c)
{
    return c.Refrig()->tingrfl() >= c.Batt()->Tariaingr();
}

void nominalCapacityBranch(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    RunState &rs = runState(c);
    if (heatingCoil(c)) {
        NominalRecord::setTariaUsc10(
            b, sng(b.Tariaingr() + div(static_cast<double>(b.Resa10()) * 1000.0, rs.caria)));
        c.setxusc(c.xingr());
    } else {
        rs.entusc10 = sng(c.entingr() - div(b.Resa10(), b.Massica()));
    }
}

void nominalOutletBranch(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    RunState &rs = runState(c);
    if (heatingCoil(c)) {
        NominalRecord::setResa10(b, sng(std::fabs(static_cast<double>(b.Tariaingr()) - b.TariaUsc10()) *
                                        rs.caria / 1000.0));
        c.setxusc(c.xingr());
    } else if (rs.secca) {
        NominalRecord::setResa10(
            b, sng((static_cast<double>(b.Tariaingr()) - b.TariaUsc10()) * rs.caria / 1000.0));
        rs.entusc10 = sng(c.entingr() - div(b.Resa10(), b.Massica()));
    } else {
        // Where this rating's cooling line meets the outlet temperature: air
        // at t10 has the enthalpy t10 + x calc_calcaaa1(t10).
        const float t10 = b.TariaUsc10();
        const double c1 = c.CalcComuni()->calc_calcaaa1(t10);
        const double xin = c.xingr();
        double h = t10 + c1 * xin;
        if (h < rs.lineFrom && rs.lineSlope > 0)
            h = div(t10 + c1 * (xin - static_cast<double>(rs.lineSlope) * rs.lineFrom),
                    1.0 - c1 * rs.lineSlope);
        c.setxusc(sng(coolingLineHumidity(c, h)));
        rs.entusc10 = sng(h);
        NominalRecord::setResa10(b, sng((static_cast<double>(c.entingr()) - rs.entusc10) * b.Massica()));
    }
}

void nominalRest(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);
    const float patm = b.Patm();

    // 5. Nominal outlet air.
    if (heatingCoil(c)) {
        rs.xusc10 = c.xusc();
        c.seturariausc10(cc.Air_superH() ? 0.0f : cc.urx(b.TariaUsc10(), rs.xusc10, patm));
        c.setqqsens10(b.Resa10());
    } else if (rs.secca) {
        NominalRecord::setTariaUsc10(
            b, sng(b.Tariaingr() - div(static_cast<double>(b.Resa10()) * 1000.0, rs.caria)));
        c.setxusc(c.xingr());
        c.setqqsens10(b.Resa10());
        c.seturariausc10(cc.Air_superH() ? 0.0f : cc.urx(b.TariaUsc10(), c.xusc(), patm));
    } else {
        rs.xusc10 = sng(coolingLineHumidity(c, rs.entusc10));
        if (cc.Air_superH()) {
            NominalRecord::setTariaUsc10(b, cc.calc_daentt2(rs.entusc10, rs.xusc10));
            c.seturariausc10(0);
        } else {
            NominalRecord::setTariaUsc10(b, cc.calc_daentt(rs.entusc10, rs.xusc10));
            c.seturariausc10(cc.urx(b.TariaUsc10(), rs.xusc10, patm));
        }
        if (c.urariausc10() > 100) {
            rs.entusc10 = sng(c.entingr() - div(b.Resa10(), b.Massica()));
            const float t = cc.umido(b.Tariaingr(), r.tingrfl(), rs.entusc10,
                                     sng(static_cast<double>(patm) * 1000.0));
            rs.xusc10 = cc.uspec(t, 100, patm);
            c.seturariausc10(cc.urx(t, rs.xusc10, patm));
        }
        c.setqqsens10(sng(std::fabs(static_cast<double>(b.Tariaingr()) - b.TariaUsc10()) *
                          c.cparia() * b.Massica() / 1000.0));
    }

    // 6. Nominal fluid pressure drops.
    if (c.Applicazione() == 1)
        b.setDpr10(calc_latofluido10(c));
    else
        c.Coll()->setDpcoll10(headerStep10(c));

    // 7. Nominal fluid flow or outlet temperature.
    const double tin = r.tingrfl();
    const double q = static_cast<double>(b.Resa10()) * 1000.0;
    const bool warms = b.Tariaingr() > r.tingrfl();
    switch (c.poscmbbatacqua()) {
    case 0:
        c.setvolx(sng(div(q, std::fabs(tin - r.tuscfl()) * c.cpl() * c.Denl()) * 1000.0 * 3600.0));
        break;
    case 2: {
        const double dT = div(q, static_cast<double>(r.Portglo()) * c.cpl());
        r.settuscflx(sng(warms ? tin + dT : tin - dT));
        break;
    }
    case 1: {
        const double dT = div(q * 1000.0, static_cast<double>(c.Denl()) * c.cpl() * c.volglo());
        r.settuscflx(sng(warms ? tin + dT : tin - dT));
        break;
    }
    default:
        break;
    }
}

bool compressedAir(Calcoli &c)
{
    return vb::Trim(c.Refrig()->Nome()) == "Aria Compressa";
}

} // namespace

void calc_nominale(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    if (b.NrReTus() == 0)
        return;
    if (compressedAir(c))
        return;
    if (b.NrReTus() == 1)
        nominalCapacityBranch(c);
    else if (b.NrReTus() == 2)
        nominalOutletBranch(c);
    nominalRest(c);
}

void calc_nominale_force(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    if (b.Resa10() == 0 && b.TariaUsc10() == 0)
        return;
    if (compressedAir(c))
        return;
    if (b.Resa10() != 0)
        nominalCapacityBranch(c);
    if (b.TariaUsc10() != 0)
        nominalOutletBranch(c);
    nominalRest(c);
}

// ---- End of run ----------------------------------------------------------------------------------

void checkSoundResult(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    clCalcComuni &cc = *c.CalcComuni();
    if (b.TipoBatt() != "W")
        return;
    const double ta = b.Tariaingr();
    const double tin = r.tingrfl();
    const double tout = r.tuscfl();
    const auto enthalpy = [&](float t, float x) {
        return static_cast<double>(cc.Air_superH() ? cc.calc_ent2(t, x) : cc.equ30(t, x));
    };
    const double q = std::fabs(static_cast<double>(c.resa()));
    const double air = b.Massica() * std::fabs(enthalpy(b.Tariaingr(), c.xingr()) -
                                               enthalpy(c.tariausc(), c.xusc()));
    const double fluid = static_cast<double>(r.Portglo()) * c.cpl() * std::fabs(tout - tin) / 1000.0;
    const double tolerance = kBalanceTolerance * std::max({q, air, fluid});
    const bool balanced = std::fabs(air - q) <= tolerance && std::fabs(fluid - q) <= tolerance;
    // The fluid leaves between its inlet and the air's inlet temperature, and
    // the air between its inlet and the fluid's inlet temperature.
    const double lo = std::min(ta, tin) - kTemperatureTolerance;
    const double hi = std::max(ta, tin) + kTemperatureTolerance;
    const bool bounded = tout >= lo && tout <= hi && c.tariausc() >= lo && c.tariausc() <= hi;
    if (!balanced || !bounded)
        stopRun(c, kCodeNoSettle);
}

int16_t endOfRun(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clAletta &a = *c.Aletta();
    clTubi &t = *c.Tubi();
    clCollettori &coll = *c.Coll();
    clRefrigeranti &r = *c.Refrig();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);

    checkSoundResult(c);
    if (b.NrReTusForce())
        calc_nominale_force(c);
    else
        calc_nominale(c);

    if (!c.vf1()) {
        rs.ultimocodice = geometryLimits(c);
        if (rs.ultimocodice != 0)
            return static_cast<int16_t>(rs.ultimocodice);
    }
    rs.disposizione = a.Config() == 1 ? "Sfalsata" : "In linea";
    switch (t.TipoTubo()) {
    case 0:
        t.setTipoTuboS("Liscio");
        break;
    case 1:
        t.setTipoTuboS("Rigato");
        break;
    case 2:
        t.setTipoTuboS("Grooved");
        break;
    case 3:
        t.setTipoTuboS("Liscio con turbolenziatori");
        break;
    default:
        break;
    }
    cc.CaricaLogo(0);

    // No condensate where the air leaves with its inlet's water (a dry
    // rating, or its humidity ratio taken back from the relative humidity
    // not below the inlet's).
    const float xout = cc.Air_superH() ? c.xusc() : cc.uspec(c.tariausc(), c.urariausc(), b.Patm());
    if (c.resa() == c.qqsens() || !(xout < c.xingr()))
        c.setAcquaCond(0);
    else
        c.setAcquaCond(cc.calc_AcquaCond(b.Massica(), 1000, c.xingr(), xout));
    c.setmyvartbuusc(cc.Calc_tbu(c.tariausc(), c.urariausc(), b.Patm()));
    engineState(c).tbuuscRated = true;
    engineState(c).tbuuscWritten = c.myvartbuusc();
    c.setVolumetrica(roundMag(sng(div(r.Portglo(), c.Denl()) * 3600.0 * 1000.0)));
    coll.setProfSTD(cc.calc_profSTD(b.Seldiacoll(), a.Ptr(), b.nr(), coll.DcollExt()));
    coll.setVolintColl(cc.calc_VolintColl(b.Seldiacoll(), a.Palt(), b.Ntubi(), coll.Dcoll()));
    c.setPesoAppr(cc.calc_PesoAppr(t.Dit(), t.Sptub(), b.Ntubi(), b.nr(), b.Lpacco(), a.Palt(),
                                   b.pa(), a.Ptr(), a.Spal(), b.TypAll()));
    c.setSeveralFlows(rs.severalFlows);
    c.setSmallerFlow(rs.severalFlows ? rs.smallerFlow : 0.0f);
    writeOutput(c);
    r.settiporef("");
    a.setNome("");
    rs.contavent = 0;
    if (!rs.circuitLimitHit)
        return 0;
    reportCode(c, kCodeCircuitLimit);
    return kCodeCircuitLimit;
}

// ---- The run ----------------------------------------------------------------------------------------

namespace {

// Restart point: fan flows, standard sizes or the air-handling-unit checks,
// and the air-handling-unit fin.
void restartPoint(Calcoli &c, bool first)
{
    clBatteria &b = *c.Batt();
    clVentilatori &v = *c.Vent();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);
    if (!first) {
        rs.contavent = 0;
        v.setPort1(cc.calc_port1(v.Mc1(), vb::CInt(v.PercCurva()), vb::CInt(b.NumeroFans())));
        v.setPort2(cc.calc_port2(v.Mc4(), vb::CInt(v.PercCurva()), vb::CInt(b.NumeroFans())));
        rs.fase = "Inizio";
        if (c.CTA()) {
            rs.ultimocodice = cc.ControlloValoriCTA();
            if (rs.ultimocodice != 0)
                throw RunExit{static_cast<int16_t>(rs.ultimocodice)};
        }
    }
    if (!c.CTA())
        standardSizes(c);
    finOverrideCTA(c);
}

} // namespace

void regimeLoop(Calcoli &c, int &iterations)
{
    RunState &rs = runState(c);
    rs.secca = true;
    rs.f_hum = 0;
    // A capped wet pass belongs to this regime loop only, however it ends.
    struct Uncap {
        RunState &rs;
        ~Uncap() { rs.wetCapped = false; }
    } uncap{rs};
    rs.wetCapped = false;
    for (int pass = 0;; ++pass) {
        if (pass >= kMaxRegimePasses)
            stopRun(c, kCodeNoSettle);
        iterations += capacityIteration(c);
        if (iterations > kMaxIterations)
            stopRun(c, kCodeNoSettle);
        if (regimeDecision(c) == Regime::Accept)
            break;
    }
    settledOutletInRange(c);
}

namespace {

// The restart loop (circuit adjustment, circuit check), the fan loop (air
// flow from the fan curve) and the regime loop (dry, wet, partly wet), each
// bounded; then the end-of-run results.
int16_t rateLoops(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);

    rs.marca.clear();
    rs.circuitLimitHit = false;
    rs.searchStep = 0;
    rs.walkTop = 0;
    rs.walkTopDrop = 0;
    rs.walkBest = 0;
    rs.walkBestDrop = 0;
    rs.climbStep = 0;
    // Each restart rates the coil from the fluid outlet the run started
    // with (with the flow given, a rating overwrites it with its result):
    // a count of the circuit search rates the same whichever count the
    // search rated before it.
    const float startOutlet = r.tuscfl();
    readFinCodes(c);
    bool first = true;
    int iterations = 0;
    for (int restart = 0;; ++restart) {
        if (restart >= kMaxRestarts)
            stopRun(c, kCodeNoSettle);
        if (!first)
            r.settuscfl(startOutlet);
        restartPoint(c, first);
        first = false;

        for (int fanPass = 0;; ++fanPass) {
            if (fanPass >= kMaxFanPasses)
                stopRun(c, kCodeNoSettle);
            cc.Verifica2();
            // Tubes per circuit given above the coil's tubes leave no
            // circuit at all: nothing to rate.
            if (b.NalimNts() == 1 && b.Nalim() < 1)
                stopRun(c, kCodeNoCircuitFits);
            // Each circuit needs a tube of its own: with more circuits than
            // usable tubes the circuit length and its pressure drop would
            // be negative.
            if (b.Nalim() > b.Ntubiutilizzati())
                stopRun(c, kCodeTooManyCircuits);
            lengthsAndSurfaces(c);

            if (c.poscmbbatacqua() == 0)
                rateWithBothTemperatures(c, iterations);
            else
                regimeLoop(c, iterations);

            keepInletMoistureAtMost(c);
            if (r.tingrfl() < b.Tariaingr() && c.qqsens() > c.resa() && c.qqsens() <= rs.qrugiada)
                c.setresa(c.qqsens());
            withinAirSideRange(c, [&] { cc.calc_dpv(rs.f_hum, rs.sub_90000, rs.z_90000); });

            if (b.Mass() != 3)
                break;
            const uint8_t fan = c.Vent()->gestvent();
            rs.fase = fan == 0 ? "0" : fan == 1 ? "1" : "2";
            if (fan == 1)
                stopRun(c, kCodeNoFanPoint);
            if (fan != 2)
                break;
        }

        if (circuitAdjustment(c) != Restart::None)
            continue;

        rs.ultimocodice = cc.CheckNrRetus(rs.sub_90000, rs.z_90000, rs.t_air_conf);
        if (rs.ultimocodice == 1)
            continue;
        if (rs.ultimocodice == 2)
            stopRun(c, kCodeTooManyRows);
        if (rs.ultimocodice == 3)
            stopRun(c, kCodeNominalTooHigh);
        break;
    }
    return endOfRun(c);
}

} // namespace

int16_t rateAfterChecks(Calcoli &c)
{
    clCalcComuni &cc = *c.CalcComuni();
    int16_t code = 0;
    try {
        cc.CaricaLogo(1);
        code = rateLoops(c);
    } catch (const RunExit &e) {
        code = e.code;
    } catch (const vb::RuntimeError &e) {
        code = kCodeRuntime;
        if (c.TypeErrorOutput() == 1)
            c.messages().MsgBox(std::to_string(e.number()) + " " + e.description() + "\n" +
                                    std::string(runState(c).fase),
                                vbCritical, "Error Calculate");
    } catch (const std::exception &e) {
        code = kCodeRuntime;
        if (c.TypeErrorOutput() == 1)
            c.messages().MsgBox(std::string("0 ") + e.what() + "\n" +
                                    std::string(runState(c).fase),
                                vbCritical, "Error Calculate");
    }
    if (code != 0) {
        try {
            cc.CaricaLogo(0);
        } catch (const std::exception &) {
        }
    }
    return code;
}

} // namespace OndrixCoil::drv
