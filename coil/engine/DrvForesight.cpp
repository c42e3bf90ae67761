// What the dry and the wet pass foresee of the outlet of the flows of the
// transition above a rating with both fluid temperatures given.
#include "coil/engine/Driver.h"

#include "coil/base/Num.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>

namespace OndrixCoil::drv {

using num::sng;

double capacityBound(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    const float tin = c.Refrig()->tingrfl();
    const double dry = static_cast<double>(b.Massica()) * c.cparia() *
                       std::fabs(static_cast<double>(tin) - b.Tariaingr()) / 1000.0;
    const double wet = b.Massica() * std::fabs(static_cast<double>(c.entingr()) -
                                                c.CalcComuni()->calc_ent(tin, 100, b.Patm()));
    return std::max(dry, wet) * 1.01;
}

ParabolaTop parabolaTop(double x1, double e1, double x2, double e2, double x3, double e3)
{
    const double s12 = (e2 - e1) / (x2 - x1), s23 = (e3 - e2) / (x3 - x2);
    const double curve = (s23 - s12) / (x3 - x1);
    ParabolaTop top;
    top.bends = curve < 0;
    top.x = top.bends ? std::clamp((x1 + x2) / 2 - s12 / (2 * curve), x1, x3) : x2;
    top.e = e1 + s12 * (top.x - x1) + curve * (top.x - x1) * (top.x - x2);
    return top;
}

namespace {

// What the dry and the wet pass, worked out at the fluid temperatures asked
// for, foresee of the outlet over the flows of the transition (Reynolds 2300
// to 10000, or to the flow of the largest capacity the air can give): at a
// flow m the outlet lies past the one asked for by about
//   (F(q) - q) / (m cpl),
// q the capacity that m carries at the temperatures asked for and F(q) the
// larger of the two passes' capacities at q. The regime a coil works in at
// a flow of the transition (dry, partly wet, wet) is known only by rating
// it; the larger of the dry and the wet pass follows the outlet of that
// rating within a few tenths of a kelvin and peaks where it peaks, at the
// cost of a few passes.
class Foreseer {
public:
    // From the state of a pass at the temperatures asked for: the flow
    // (kg/s) goes with the capacity and with the Reynolds number.
    explicit Foreseer(Calcoli &c)
        : c_(c), rs_(runState(c)), perKw_(c.Refrig()->Portglo() / static_cast<double>(c.resa())),
          perRe_(c.Refrig()->Portglo() / static_cast<double>(c.rel())), cp_(c.cpl())
    {
    }

    // Above the flow ownFlow (kg/s), and at the foot of the band where foot.
    Foresight foresee(double ownFlow, bool foot)
    {
        Foresight f;
        if (!(perKw_ > 0) || !(perRe_ > 0) || !(cp_ > 0) || !std::isfinite(perKw_))
            return f;
        const double lo = perRe_ * kReLaminar;
        const double hi = std::min(perRe_ * kReTurbulent, capacityBound(c_) * perKw_);
        if (!(hi > lo * std::exp(kForesightWidth)))
            return f;
        f.made = true;
        f.xa = std::log(lo);
        f.xb = std::log(hi);
        const double own = std::log(ownFlow);
        // The foot, where the rating lies above it: past kForesightMiss the
        // wet pass settles that the foot does not fall short.
        if (foot && own > f.xa)
            f.foot = wetFirstAt(f.xa, kForesightMiss);
        // A band above the rating narrower than kForesightWidth is not
        // foreseen (the rating's regime passes sought their largest
        // solution from above the transition).
        f.peakX = f.xb;
        if (own >= f.xb - kForesightWidth)
            return f;
        // The top: past kForesightTop the wet pass settles it.
        f.top = wetFirstAt(f.xb, kForesightTop);
        f.peak = f.top;
        if (!f.largestAbove())
            peakAbove(f, own, foot);
        return f;
    }

private:
    // The peak of the band above own, where that lies in the band: where
    // the outlet falls from there, it peaks there. Else the outlet at a few
    // flows spread over the band, closer together towards its foot (where
    // it mostly peaks), then at the top of the parabola through the highest
    // of them and its neighbours where that lies more than half
    // kForesightWidth from the highest. The foot, where the band starts
    // there and foot.
    void peakAbove(Foresight &f, double own, bool foot)
    {
        double a = f.xa;
        if (own > f.xa) {
            a = own;
            const double there = at(own);
            if (there > f.peak) {
                f.peak = there;
                f.peakX = own;
            }
            const double next = std::min(own + kForesightWidth, f.xb);
            if (at(next) < there)
                return;
        }
        constexpr double kSpread[] = {0.0, 0.15, 0.35, 0.6};
        double xs[std::size(kSpread) + 1], es[std::size(kSpread) + 1];
        int n = 0, best = 0;
        for (double share : kSpread) {
            xs[n] = a + share * (f.xb - a);
            es[n] = at(xs[n]);
            ++n;
        }
        if (a == f.xa && foot)
            f.foot = es[0];
        xs[n] = f.xb;
        es[n] = f.top;
        ++n;
        for (int k = 1; k < n; ++k)
            if (es[k] > es[best])
                best = k;
        if (best > 0 && best < n - 1) {
            const ParabolaTop top =
                parabolaTop(xs[best - 1], es[best - 1], xs[best], es[best], xs[best + 1], es[best + 1]);
            if (top.bends && std::fabs(top.x - xs[best]) > kForesightWidth / 2) {
                const double ev = at(top.x);
                if (ev > es[best]) {
                    xs[best] = top.x;
                    es[best] = ev;
                }
            }
        }
        if (es[best] > f.peak) {
            f.peak = es[best];
            f.peakX = xs[best];
        }
    }

    // K past the outlet asked for at the flow exp(x), by the dry pass, the
    // wet pass, the larger of the two; and the wet pass first, the dry one
    // only where the wet one lies short of settles (K).
    double pass(double x, bool dry)
    {
        const double m = std::exp(x);
        const float q = sng(m / perKw_);
        rs_.secca = dry;
        const double g = static_cast<double>(capacityPass(c_, q, false)) - q;
        rs_.secca = true;
        return g * 1000.0 / (m * cp_);
    }
    double dryAt(double x) { return pass(x, true); }
    double wetAt(double x) { return pass(x, false); }
    double at(double x) { return std::max(dryAt(x), wetAt(x)); }
    double wetFirstAt(double x, double settles)
    {
        const double wet = wetAt(x);
        return wet < settles ? std::max(wet, dryAt(x)) : wet;
    }

    Calcoli &c_;
    RunState &rs_;
    double perKw_; // kg/s per kW at the temperatures asked for
    double perRe_; // kg/s per unit of the Reynolds number
    double cp_;    // J/kg K
};

} // namespace

Foresight foresee(Calcoli &c, bool foot)
{
    const uint8_t errors = c.TypeErrorOutput();
    c.setTypeErrorOutput(0);
    Foresight f;
    try {
        f = Foreseer(c).foresee(c.Refrig()->Portglo(), foot);
    } catch (const RunExit &) {
        f = Foresight{};
    } catch (const std::exception &) {
        f = Foresight{};
    }
    c.setTypeErrorOutput(errors);
    return f;
}

} // namespace OndrixCoil::drv
