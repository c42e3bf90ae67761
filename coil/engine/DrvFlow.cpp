// Both fluid temperatures given: the flow is the unknown, and the rating
// returns the largest flow whose outlet meets the one asked for.
//
// The capacity fixes the flow (it heats or cools the flow by the difference
// asked for). In a tube below the fully turbulent range the inside
// coefficient does not grow with the flow as it does above: laminar it
// hardly grows, and between Reynolds 2300 and 10000 it climbs steeply from
// the laminar value to the turbulent one. So a flow of the transition can
// carry the capacity of its own outlet as well as a laminar one: two or
// three flows meet the outlet, the outlet first falling with the flow, then
// rising across the transition and falling again. Two layers find the
// largest:
// - within a regime pass (dry or wet), the largest capacity that the pass
//   gives back, searched from the top of the transition downwards;
// - over the regimes, for a coil that can condense, the flows above a
//   laminar rating each rated with the flow given, since the regime a coil
//   works in at a larger flow (partly wet, wet) is known only by rating it.
#include "coil/engine/Driver.h"

#include "coil/base/Num.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace OndrixCoil::drv {

using num::sng;

namespace {

// No capacity exceeds the air's, cooled or heated to the fluid inlet (its
// temperature change, or its enthalpy change to saturation there), kW.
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

// ---- Within a regime pass ---------------------------------------------------------------
//
// The pass gives back a capacity F(q) for an estimate q; its solutions are
// the roots of g(q) = F(q) - q. F grows with q (a larger capacity is a
// larger flow). Over the transition (2300 <= Re <= 10000) the inside
// coefficient is linear in the Reynolds number, so in the flow, and F is
// concave there, as it is over the laminar range (Re <= 2300): its slope
// jumps up only at Re 2300. Coming down from the top of the transition
// with g < 0, every root below q lies at or below
//   - F(q), since F grows with q (a root r = F(r) <= F(q));
//   - q - g(q) / S, S the slope of g from q to the point above it, where g
//     is concave: g lies below the line through those two points. When S
//     is not negative there is no root below q at all.
// Each step goes to the lower of the two, and so never passes over the
// largest root; a step that finds g >= 0 brackets it. Over the laminar
// range there is no root above the one found from the small start (there g
// falls from it, concave), so the search stops at Re 2300.
class PassRoots {
public:
    explicit PassRoots(Calcoli &c) : c_(c) {}

    // g at an estimate, from one pass.
    double g(float q)
    {
        ++passes_;
        last_ = q;
        lastComputed_ = capacityPass(c_, q, false);
        return static_cast<double>(lastComputed_) - q;
    }
    int passes() const { return passes_; }
    float last() const { return last_; }
    float lastComputed() const { return lastComputed_; }

    // The root in [lo, hi], g(lo) >= 0 > g(hi), by false position with the
    // Illinois halving, to the tolerance of the capacity iteration. Leaves
    // the pass at the root; false when it did not settle.
    bool refine(double lo, double glo, double hi, double ghi)
    {
        int side = 0;
        for (int n = 0; n < kMaxCapacityPasses; ++n) {
            const float q = sng((lo * ghi - hi * glo) / (ghi - glo));
            const double gq = g(q);
            if (std::fabs(gq) <= kCapacityTolerance)
                return true;
            if (gq >= 0) {
                lo = q;
                glo = gq;
                if (side == 1)
                    ghi /= 2;
                side = 1;
            } else {
                hi = q;
                ghi = gq;
                if (side == -1)
                    glo /= 2;
                side = -1;
            }
            if (hi - lo <= kCapacityTolerance)
                return std::fabs(gq) <= kSettledAtLimit * q;
        }
        return false;
    }

    // From a root above the top (g(top) >= 0): F grows with q, so direct
    // substitution climbs to it. Leaves the pass at the root.
    bool climb(float top, double gtop)
    {
        CapacitySettler settle;
        float q = top;
        float computed = sng(top + gtop);
        for (int n = 0; n < kMaxCapacityPasses; ++n) {
            q = settle.next(q, computed);
            const double gq = g(q);
            computed = lastComputed_;
            if (std::fabs(gq) <= kCapacityTolerance)
                return true;
        }
        return false;
    }

    static constexpr double kCapacityTolerance = 0.0001; // kW, as the iteration's

private:
    Calcoli &c_;
    int passes_ = 0;
    float last_ = 0;
    float lastComputed_ = 0;
};

} // namespace

SolutionFound::SolutionFound(Calcoli &c)
    : capacity(c.resa()), next(runState(c).resanuova), flow(c.Refrig()->Portglo()),
      same(static_cast<double>(capacity) * kSameSolution + 0.0001), contagiri(runState(c).contagiri),
      contaloop(runState(c).contaloop), stp(c.stp())
{
}

void SolutionFound::stand(Calcoli &c) const
{
    RunState &rs = runState(c);
    c.setresa(capacity);
    rs.resanuova = next;
    rs.contagiri = contagiri;
    rs.contaloop = contaloop;
    c.setstp(stp);
    rs.fase = "Fine Loop";
}

int largestRootOfPass(Calcoli &c, float evaluated)
{
    RunState &rs = runState(c);
    const SolutionFound first(c);
    const float found = first.capacity;
    const double same = first.same;

    // The capacity goes with the flow, the flow with the Reynolds number (the
    // fluid's properties are those of the mean temperature asked for).
    const double perRe = static_cast<double>(evaluated) / c.rel();
    const float top =
        sng(std::min(perRe * kReTurbulent * 1.01, std::max(capacityBound(c), found * 1.01)));
    double floor = found + same;
    if (c.rel() < kReLaminar)
        floor = std::max(floor, perRe * kReLaminar);

    PassRoots roots(c);
    bool above = false;
    if (top > floor) {
        double qa = top;
        double ga = roots.g(top);
        if (ga >= 0) {
            above = roots.climb(top, ga);
        } else {
            bool haveRight = false;
            double qr = 0, gr = 0;
            while (roots.passes() < kMaxCapacityPasses) {
                double next = qa + ga; // F(qa)
                if (haveRight) {
                    const double slope = (gr - ga) / (qr - qa);
                    if (slope >= 0)
                        break;
                    next = std::min(next, qa - ga / slope);
                }
                // A step never more than halves the estimate: the slope is
                // of the pass, and a coarse one is not trusted far.
                next = std::max(next, qa / 2);
                if (next <= floor)
                    break;
                const float qn = sng(next);
                const double gn = roots.g(qn);
                if (std::fabs(gn) <= PassRoots::kCapacityTolerance) {
                    above = true;
                    break;
                }
                if (gn >= 0) {
                    above = roots.refine(qn, gn, qa, ga);
                    break;
                }
                qr = qa;
                gr = ga;
                qa = qn;
                ga = gn;
                haveRight = true;
            }
        }
        above = above && roots.last() > found + same;
    }
    int passes = roots.passes();
    if (above) {
        // The larger solution stands: its state, its headers.
        headersOfPass(c);
        rs.resanuova = roots.lastComputed();
        c.setstp(sng(std::fabs(static_cast<double>(roots.lastComputed()) - roots.last())));
        rs.severalFlows = true;
        rs.smallerFlow = first.flow;
        rs.fase = "Fine Loop";
        return passes;
    }
    if (passes == 0)
        return 0;
    // The solution found stands: its last pass again, as it ended.
    ++passes;
    capacityPass(c, evaluated, true);
    first.stand(c);
    return passes;
}

// ---- Over the regimes ----------------------------------------------------------------------

namespace {

// The outlet a flow gives, rated with the flow given: the regime loop as a
// rating with that flow runs it. Quiet (its refusals are not shown) and
// without the run's bound of iterations: a flow that cannot be rated is
// left out.
class FlowProbe {
public:
    explicit FlowProbe(Calcoli &c)
        : c_(c), target_(c.Refrig()->tuscfl()),
          sign_(c.Refrig()->tingrfl() < c.Batt()->Tariaingr() ? 1.0 : -1.0)
    {
    }

    struct Point {
        double flow = 0;   // kg/s
        double excess = 0; // K: the outlet past the one asked for, in the fluid's direction
        bool rated = false;
    };

    // Rates the flow given; the engine's state is that rating's.
    Point at(double flow)
    {
        ++probes_;
        Point p{flow, 0, false};
        clRefrigeranti &r = *c_.Refrig();
        const uint8_t flowMode = c_.poscmbbatacqua();
        const uint8_t errors = c_.TypeErrorOutput();
        c_.setposcmbbatacqua(2);
        c_.setTypeErrorOutput(0);
        r.setPortglo(sng(flow));
        r.settuscfl(target_);
        try {
            int iterations = 0;
            regimeLoop(c_, iterations);
            p.excess = sign_ * (static_cast<double>(r.tuscfl()) - target_);
            p.rated = true;
        } catch (const RunExit &) {
        } catch (const std::exception &) {
        }
        c_.setposcmbbatacqua(flowMode);
        c_.setTypeErrorOutput(errors);
        lastFlow_ = sng(flow);
        r.settuscfl(target_);
        return p;
    }

    // The flow between two rated flows whose outlets lie on either side of
    // the one asked for, whose outlet is within half of met of it:
    // Brent's method on the logarithm of the flow (inverse quadratic
    // interpolation, the secant, bisection where they do not gain). Where
    // the two flows close in first, the nearer of them within met. Leaves
    // the engine at that flow's rating; false when none was found.
    bool refine(Point a, Point b, Point &root, double met)
    {
        if (std::fabs(a.excess) < std::fabs(b.excess))
            std::swap(a, b);
        Point c = a, d = a;
        bool bisected = true;
        for (int n = 0; n < kMaxRefine && std::fabs(b.excess) > met / 2; ++n) {
            const double xa = std::log(a.flow), xb = std::log(b.flow), xc = std::log(c.flow),
                         xd = std::log(d.flow);
            if (std::fabs(xb - xa) <= kFlowTolerance)
                break;
            const double fa = a.excess, fb = b.excess, fc = c.excess;
            double x = 0;
            if (fa != fc && fb != fc)
                x = xa * fb * fc / ((fa - fb) * (fa - fc)) + xb * fa * fc / ((fb - fa) * (fb - fc)) +
                    xc * fa * fb / ((fc - fa) * (fc - fb));
            else
                x = xb - fb * (xb - xa) / (fb - fa);
            const double quarter = (3 * xa + xb) / 4;
            const bool outside = (x - quarter) * (x - xb) > 0;
            if (outside || (bisected && std::fabs(x - xb) >= std::fabs(xb - xc) / 2) ||
                (!bisected && std::fabs(x - xb) >= std::fabs(xc - xd) / 2)) {
                x = (xa + xb) / 2;
                bisected = true;
            } else {
                bisected = false;
            }
            const Point p = at(std::exp(x));
            if (!p.rated)
                return false;
            d = c;
            c = b;
            if ((a.excess < 0) != (p.excess < 0))
                b = p;
            else
                a = p;
            if (std::fabs(a.excess) < std::fabs(b.excess))
                std::swap(a, b);
        }
        if (std::fabs(b.excess) > met)
            return false;
        root = lastFlow_ == sng(b.flow) ? b : at(b.flow);
        return root.rated;
    }

    // From a flow whose outlet misses the one asked for, the flow beside it
    // that meets it: the flows on the side where the outlet comes back,
    // first by the step a branch whose outlet falls as the flow grows would
    // need (a capacity growing as the flow to the power 0.3, over the rise
    // asked for), then twice as far at each further step, below below; the
    // other side when the first step goes away from it. Then as refine.
    bool beside(const Point &start, double below, double rise, Point &root)
    {
        double step = std::clamp(start.excess / (0.7 * rise), -kBesideStep, kBesideStep);
        Point p = start;
        bool turned = false;
        for (int n = 0; n < kMaxBeside; ++n) {
            const double m = std::min(p.flow * std::exp(step), below);
            Point q{};
            if (m > p.flow * (1 + kFlowTolerance) || step < 0) {
                q = at(m);
                if (!q.rated)
                    return false;
                if (std::fabs(q.excess) <= kOutletMet) {
                    root = q;
                    return true;
                }
                if ((q.excess < 0) != (p.excess < 0))
                    return refine(p, q, root, kOutletMet);
            }
            if (!turned && (!q.rated || std::fabs(q.excess) > std::fabs(p.excess))) {
                turned = true;
                step = -step;
                p = start;
                continue;
            }
            if (!q.rated)
                return false;
            p = q;
            step *= 2;
        }
        return false;
    }

    int probes() const { return probes_; }

    // A flow's outlet within this of the one asked for meets it, K; the
    // search stops within half of that, or where the flows bracketing it
    // lie within kFlowTolerance of each other.
    static constexpr double kOutletMet = 0.05;
    static constexpr double kFlowTolerance = 1e-4;
    static constexpr int kMaxRefine = 24;
    static constexpr int kMaxWidening = 12;
    static constexpr int kMaxBeside = 5;
    static constexpr double kBesideStep = 0.25; // of the logarithm of the flow

private:
    Calcoli &c_;
    float target_;
    double sign_;
    int probes_ = 0;
    float lastFlow_ = 0;
};

// The capacity (kW) at which the dry pass comes closest to giving back its
// estimate between two capacities: golden section on the logarithm.
float dryPeak(Calcoli &c, double lo, double hi)
{
    RunState &rs = runState(c);
    rs.secca = true;
    const auto g = [&](double l) {
        const float q = sng(std::exp(l));
        return static_cast<double>(capacityPass(c, q, false)) - q;
    };
    constexpr double kRatio = 0.6180339887498949;
    double a = std::log(lo), b = std::log(hi);
    double x1 = b - kRatio * (b - a), x2 = a + kRatio * (b - a);
    double g1 = g(x1), g2 = g(x2);
    while (b - a > kPeakWidth) {
        if (g1 >= g2) {
            b = x2;
            x2 = x1;
            g2 = g1;
            x1 = b - kRatio * (b - a);
            g1 = g(x1);
        } else {
            a = x1;
            x1 = x2;
            g1 = g2;
            x2 = a + kRatio * (b - a);
            g2 = g(x2);
        }
    }
    return sng(std::exp(g1 >= g2 ? x1 : x2));
}

} // namespace

void largestFlowOfRating(Calcoli &c, int &iterations)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    RunState &rs = runState(c);
    const float tin = r.tingrfl();
    const float target = r.tuscfl();
    const float re = c.rel();
    const float flow = r.Portglo();
    // A smaller flow the last regime pass gave back as well.
    const bool smaller = rs.severalFlows && rs.smallerFlow < flow * (1 - kSameSolution);
    const float passSmaller = rs.smallerFlow;
    const auto say = [&](float smallerFlow) {
        rs.severalFlows = smallerFlow > 0;
        rs.smallerFlow = smallerFlow;
    };
    // A coil that cannot condense works dry at every flow, and the dry
    // pass's solutions are the rating's own.
    if (!(tin < b.Tariaingr()) || c.tr() < tin || !(re > 0))
        return say(smaller ? passSmaller : 0.0f);
    // One that can may work in another regime at another flow: the smaller
    // flow is tried with the flow given. Above Re 2300 the outlet falls with
    // the flow: only a laminar rating is tried against larger flows.
    const bool laminar = re < kReLaminar;
    if (!laminar && !smaller)
        return say(0);
    const double perKw = flow / c.resa(); // kg/s per kW at the temperatures asked for
    const double perRe = flow / re;
    // Within this of the outlet asked for a flow meets it (and the heat the
    // fluid carries at it agrees with the capacity within 0.5 %).
    const double met = std::min(FlowProbe::kOutletMet,
                                0.005 * std::fabs(static_cast<double>(target) - tin));

    FlowProbe probe(c);
    FlowProbe::Point top{}, above{};
    if (laminar) {
        // The outlet rises across the transition to a top and falls again
        // (or, where it is still above the one asked for at Re 10000, falls
        // from there). It is tried where the dry pass comes closest to
        // giving back its estimate, and a little above, where a coil that
        // condenses more gains more.
        const double lo = perRe * kReLaminar;
        const double hi = std::min(perRe * kReTurbulent, capacityBound(c) * perKw);
        if (hi > lo * (1 + kPeakWidth)) {
            const double peak = dryPeak(c, lo / perKw, hi / perKw) * perKw;
            FlowProbe::Point p = probe.at(peak);
            if (p.rated && p.excess < 0 && p.excess > -kWetGain && peak * kWetShift < hi) {
                const FlowProbe::Point shifted = probe.at(peak * kWetShift);
                if (shifted.rated && shifted.excess >= 0)
                    p = shifted;
            }
            if (p.rated && p.excess >= 0) {
                // The flows above, in steps, to one that no longer meets
                // the outlet.
                above = p;
                for (int n = 0; n < FlowProbe::kMaxWidening; ++n) {
                    top = probe.at(above.flow * kWidening);
                    if (!top.rated || top.excess < 0)
                        break;
                    above = top;
                }
            }
        }
    }
    const bool bracket = above.rated && above.excess >= 0 && top.rated && top.excess < 0;

    // The smaller flows, given: the regime pass's, then the rating found
    // when a larger flow stands; the first that
    // meets the outlet, or the flow that does between two of them (or the
    // larger flow's bracket) that leave on either side of it, or beside the
    // first.
    float metSmaller = 0;
    if (bracket || smaller) {
        FlowProbe::Point points[3];
        int n = 0;
        const float tried[2] = {smaller ? passSmaller : flow, flow};
        for (int k = 0; k < (bracket && smaller ? 2 : 1) && metSmaller == 0; ++k) {
            const FlowProbe::Point p = probe.at(tried[k]);
            if (!p.rated)
                continue;
            if (std::fabs(p.excess) <= FlowProbe::kOutletMet)
                metSmaller = tried[k];
            points[n++] = p;
        }
        if (bracket)
            points[n++] = above;
        for (int k = 0; k + 1 < n && metSmaller == 0; ++k) {
            const FlowProbe::Point &lo = points[k], &hi = points[k + 1];
            FlowProbe::Point root{};
            if ((lo.excess < 0) != (hi.excess < 0) &&
                probe.refine(lo, hi, root, FlowProbe::kOutletMet))
                metSmaller = sng(root.flow);
        }
        if (metSmaller == 0 && n > 0 && points[0].flow < flow) {
            FlowProbe::Point root{};
            if (probe.beside(points[0], flow * (1 - kSameSolution), std::fabs(target - tin), root))
                metSmaller = sng(root.flow);
        }
    }

    // The larger flow stands, rated with that flow given; or the rating
    // found, rated again as it was.
    FlowProbe::Point root{};
    const bool larger =
        bracket && probe.refine(above, top, root, met) && root.flow > flow * (1 + kSameSolution);
    if (!larger && probe.probes() > 0)
        regimeLoop(c, iterations);
    say(metSmaller);
}

} // namespace OndrixCoil::drv
