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
// - over the regimes, for a coil that can condense: the regime a coil works
//   in at a larger flow (partly wet, wet) is known only by rating it. After
//   the regime loop the dry and the wet pass foresee where the outlet of
//   the flows of the transition above the rating's flow peaks, and how
//   high; where a larger flow than the rating's may meet the outlet, the
//   flows there are rated with the flow given: the peak of their outlet is
//   sought, and the largest flow beyond it whose outlet meets the one asked
//   for stands. The bump of the outlet can be narrow (a few per cent of the
//   flow) and rise only a few hundredths of a kelvin above the outlet asked
//   for: a probe stepping over the flows would miss it.
// Wherever flows are rated with the flow given, the rating's own flow is
// given back as well: the regime passes can meet the outlet at the tip of a
// fold of the outlet over the flows where the flow, given, only nears it.
// The rating is kept while flows are rated and put back where it stands.
#include "coil/engine/Driver.h"
#include "coil/engine/RootBracket.h"

#include "coil/base/Num.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>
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

    // The root in [lo, hi], g(lo) >= 0 > g(hi), to the tolerance of the
    // capacity iteration. Leaves the pass at the root; false when it did not
    // settle.
    bool refine(double lo, double glo, double hi, double ghi)
    {
        using Point = RootPoint<>;
        const auto rate = [this](double x, const Point &) {
            const float q = sng(x);
            return Point{q, g(q)};
        };
        const RootSearch<Point> r = findRoot(rate, Point{hi, ghi}, Point{lo, glo},
                                             {kCapacityTolerance, kCapacityTolerance, kMaxCapacityPasses});
        if (r.end == RootEnd::Closed)
            return std::fabs(r.last.g) <= kSettledAtLimit * r.last.x;
        return r.end == RootEnd::Found;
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

// A cooling coil whose fluid enters at or above the air's dew point, or a
// heating coil: dry at every flow.
bool worksDryAtEveryFlow(Calcoli &c);
// The smaller flow a regime pass met the outlet with, given back (below).
float smallerFlowGivenBack(Calcoli &c, float smaller, float larger);

} // namespace

SavedRating::SavedRating(Calcoli &c)
    : values_(static_cast<const CalcoliValues &>(c)), run_(runState(c)), refrig_(*c.Refrig()),
      coll_(*c.Coll()), common_(*c.CalcComuni())
{
}

void SavedRating::restore(Calcoli &c) const
{
    static_cast<CalcoliValues &>(c) = values_;
    runState(c) = run_;
    *c.Refrig() = refrig_;
    *c.Coll() = coll_;
    *c.CalcComuni() = common_;
}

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
        // A coil that works dry at every flow has no other regime to find
        // at another flow: its smaller flow is named here, where given it
        // meets the outlet (or one beside it does), and its pass is worked
        // out again (a coil that can condense has its flows tried after
        // the regime loop).
        float smallerFlow = first.flow;
        if (worksDryAtEveryFlow(c)) {
            const int32_t contagiri = rs.contagiri;
            const int16_t contaloop = rs.contaloop;
            smallerFlow = smallerFlowGivenBack(c, first.flow, c.Refrig()->Portglo());
            capacityPass(c, roots.last(), false);
            rs.contagiri = contagiri;
            rs.contaloop = contaloop;
            rs.secca = true;
        }
        // The larger solution stands: its state, its headers.
        headersOfPass(c);
        rs.resanuova = roots.lastComputed();
        c.setstp(sng(std::fabs(static_cast<double>(roots.lastComputed()) - roots.last())));
        rs.severalFlows = smallerFlow > 0;
        rs.smallerFlow = smallerFlow;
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

// Flows rated by a search, kept without allocating: never more than N.
template <class T, int N = kMaxPeakProbes>
class PeakList {
public:
    void push_back(const T &t)
    {
        if (n_ < N)
            items_[static_cast<size_t>(n_++)] = t;
    }
    int size() const { return n_; }
    const T &back() const { return items_[static_cast<size_t>(n_ - 1)]; }
    const T *begin() const { return items_.data(); }
    const T *end() const { return items_.data() + n_; }

private:
    std::array<T, N> items_{};
    int n_ = 0;
};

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

    // Rates the flow given; the engine's state is that rating's. Past
    // kMaxRefused refusals no further flow is rated (a refusal runs the
    // iterations to their bounds).
    Point at(double flow)
    {
        Point p{flow, 0, false};
        if (refused_ >= kMaxRefused)
            return p;
        ++probes_;
        const int past = runState(c_).refuseFlowsGivenPast;
        if (past >= 0 && probes_ > past) {
            ++refused_;
            known_.push_back(p);
            return p;
        }
        clRefrigeranti &r = *c_.Refrig();
        const uint8_t flowMode = c_.poscmbbatacqua();
        const uint8_t errors = c_.TypeErrorOutput();
        c_.setposcmbbatacqua(2);
        c_.setTypeErrorOutput(0);
        r.setPortglo(sng(flow));
        r.settuscfl(target_);
        int iterations = 0;
        try {
            regimeLoop(c_, iterations);
            p.excess = sign_ * (static_cast<double>(r.tuscfl()) - target_);
            p.rated = true;
        } catch (const RunExit &) {
        } catch (const std::exception &) {
        }
        c_.setposcmbbatacqua(flowMode);
        c_.setTypeErrorOutput(errors);
        if (!p.rated)
            ++refused_;
        lastFlow_ = sng(flow);
        r.settuscfl(target_);
        known_.push_back(p);
        return p;
    }

    // The flow between two rated flows whose outlets lie on either side of
    // the level (K past the outlet asked for), whose outlet lies within
    // width of that level: Brent's method on the logarithm of the flow
    // (inverse quadratic interpolation, the secant, bisection where they do
    // not gain). Leaves the engine at that flow's rating; false when none
    // was found.
    bool refine(Point a, Point b, Point &root, double level, double width)
    {
        const auto off = [level](const Point &p) { return p.excess - level; };
        if (std::fabs(off(a)) < std::fabs(off(b)))
            std::swap(a, b);
        Point c = a, d = a;
        bool bisected = true;
        for (int n = 0; n < kMaxRefine && std::fabs(off(b)) > width; ++n) {
            const double xa = std::log(a.flow), xb = std::log(b.flow), xc = std::log(c.flow),
                         xd = std::log(d.flow);
            if (std::fabs(xb - xa) <= kFlowTolerance)
                break;
            const double fa = off(a), fb = off(b), fc = off(c);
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
            Point p = at(std::exp(x));
            // A refused flow (the two-zone model has no solution at some
            // flows of a humid parallel-flow coil): once more halfway
            // towards the end of the bracket nearer the level; then the
            // nearer end, where it lies within the width of the level.
            if (!p.rated)
                p = at(std::exp((x + xb) / 2));
            if (!p.rated)
                break;
            d = c;
            c = b;
            if ((off(a) < 0) != (off(p) < 0))
                b = p;
            else
                a = p;
            if (std::fabs(off(a)) < std::fabs(off(b)))
                std::swap(a, b);
        }
        if (std::fabs(off(b)) > width)
            return false;
        root = standing(b);
        return root.rated;
    }

    // From a flow whose outlet misses the one asked for, the flow beside it
    // that meets it: the flows on the side where the outlet comes back,
    // first by the step a branch whose outlet falls as the flow grows would
    // need (a capacity growing as the flow to the power 0.3, over the rise
    // asked for), then twice as far at each further step, never above the
    // flow below; the other side when the first step goes away from it.
    // Then as refine.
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
                    return refine(p, q, root, 0, kOutletMet / 2);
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
    // The flows rated so far (the first kMaxKnown).
    static constexpr int kMaxKnown = 48;
    const PeakList<Point, kMaxKnown> &known() const { return known_; }
    // A flow rated before, as the engine's state: again unless it was the
    // last one rated.
    Point standing(const Point &p) { return lastFlow_ == sng(p.flow) ? p : at(p.flow); }

    // A smaller flow whose outlet, given, lies within this of the one asked
    // for meets it, K.
    static constexpr double kOutletMet = 0.05;
    // The search for a flow stops where the flows bracketing it lie within
    // this of each other (of the logarithm of the flow).
    static constexpr double kFlowTolerance = 1e-4;
    static constexpr int kMaxRefine = 24;
    static constexpr int kMaxRefused = 3;
    static constexpr int kMaxBeside = 5;
    static constexpr double kBesideStep = 0.25; // of the logarithm of the flow

private:
    Calcoli &c_;
    float target_;
    double sign_;
    int probes_ = 0;
    int refused_ = 0;
    float lastFlow_ = 0;
    PeakList<Point, kMaxKnown> known_;
};

using Point = FlowProbe::Point;

// A cooling coil whose fluid enters at or above the air's dew point, or a
// heating coil: dry at every flow.
bool worksDryAtEveryFlow(Calcoli &c)
{
    const float tin = c.Refrig()->tingrfl();
    return !(tin < c.Batt()->Tariaingr()) || c.tr() < tin;
}

// The smaller flow a regime pass met the outlet with, given: that flow where
// it leaves within kOutletMet of the outlet, or the flow beside it that
// does (below the larger flow, kg/s); 0 where none does. The engine's state
// is that of the last flow given.
float smallerFlowGivenBack(Calcoli &c, float smaller, float larger)
{
    const float rise = std::fabs(c.Refrig()->tuscfl() - c.Refrig()->tingrfl());
    FlowProbe probe(c);
    const Point p = probe.at(smaller);
    if (!p.rated)
        return 0;
    if (std::fabs(p.excess) <= FlowProbe::kOutletMet)
        return smaller;
    Point root{};
    return probe.beside(p, larger * (1 - kSameSolution), rise, root) ? sng(root.flow) : 0.0f;
}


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
//
// The foresight of a rating: the band (logarithms of the flow, kg/s), the
// outlet past the one asked for at its top and at its peak (K), where it
// peaks, and at its foot (figures no outlet reaches where not foreseen).
constexpr double kNotForeseen = -1e30;
struct Foresight {
    bool made = false;
    double xa = 0, xb = 0, top = kNotForeseen, peakX = 0, peak = kNotForeseen, foot = -kNotForeseen;
};

// Past the outlet at the top of the band by kForesightTop, the largest flow
// lies above the band (a turbulent one).
bool largestAbove(const Foresight &f)
{
    return f.top >= kForesightTop;
}

class Foreseer {
public:
    // From the state of a pass at the temperatures asked for: the flow
    // (kg/s) goes with the capacity and with the Reynolds number.
    explicit Foreseer(Calcoli &c)
        : c_(c), rs_(runState(c)), perKw_(c.Refrig()->Portglo() / static_cast<double>(c.resa())),
          perRe_(c.Refrig()->Portglo() / static_cast<double>(c.rel())), cp_(c.cpl())
    {
    }

    // Above the flow own (kg/s) and at the foot of the band where foot.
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
        // The foot, where the rating lies above it: the wet pass first, past
        // kForesightMiss it settles that the foot does not fall short.
        if (foot && own > f.xa) {
            f.foot = wetAt(f.xa);
            if (f.foot < kForesightMiss)
                f.foot = std::max(f.foot, dryAt(f.xa));
        }
        // A band above the rating narrower than kForesightWidth is not
        // foreseen (the rating's regime passes sought their largest
        // solution from above the transition).
        f.peakX = f.xb;
        f.top = f.peak = kNotForeseen;
        if (own >= f.xb - kForesightWidth)
            return f;
        // The wet pass first: past kForesightTop it settles the top.
        f.top = wetAt(f.xb);
        if (f.top < kForesightTop)
            f.top = std::max(f.top, dryAt(f.xb));
        f.peak = f.top;
        if (largestAbove(f))
            return f;
        // Above the rating's own flow only, where that lies in the band:
        // where the outlet falls from there, it peaks there.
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
                return f;
        }
        // Its peak: the outlet at a few flows spread over the band, closer
        // together towards its foot (where it mostly peaks), then at the top
        // of the parabola through the highest of them and its neighbours.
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
            const double x1 = xs[best - 1], x2 = xs[best], x3 = xs[best + 1];
            const double s12 = (es[best] - es[best - 1]) / (x2 - x1);
            const double s23 = (es[best + 1] - es[best]) / (x3 - x2);
            const double curve = (s23 - s12) / (x3 - x1);
            if (curve < 0) {
                const double xv = std::clamp((x1 + x2) / 2 - s12 / (2 * curve), x1, x3);
                if (std::fabs(xv - x2) > kForesightWidth / 2) {
                    const double ev = at(xv);
                    if (ev > es[best]) {
                        xs[best] = xv;
                        es[best] = ev;
                    }
                }
            }
        }
        if (es[best] > f.peak) {
            f.peak = es[best];
            f.peakX = xs[best];
        }
        return f;
    }

private:
    // K past the outlet asked for at the flow exp(x), by the dry pass, the
    // wet pass, the larger of the two.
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

    Calcoli &c_;
    RunState &rs_;
    double perKw_; // kg/s per kW at the temperatures asked for
    double perRe_; // kg/s per unit of the Reynolds number
    double cp_;    // J/kg K
};

// The foresight from the state of the rating, made quietly: a pass that
// cannot be worked out leaves none. The engine's state is that of the last
// pass worked out.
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

// A flow-given rating whose outlet reaches the one asked for or falls short
// of it by no more than the tolerance (excess >= -tolerance), sought from xs
// over [xl, xr] (logarithms of the flow): the peak of the outlet, by the
// parabola through the highest flow rated and its two neighbours, stepping
// outwards while the outlet still rises towards a side of them (or a flow
// there was refused). It stops where the parabola's top, its gain doubled,
// stays short of that, or where the flows close in. Every flow rated is
// kept in seen.
bool reachOutlet(FlowProbe &probe, double xl, double xr, double xs, double tolerance, PeakList<Point> &seen,
                 Point &reached)
{
    struct Tried {
        double x;
        Point p;
    };
    PeakList<Tried> tried;
    const auto rate = [&](double x) {
        const Point p = probe.at(std::exp(x));
        tried.push_back({x, p});
        seen.push_back(p);
        if (p.rated && p.excess >= -tolerance)
            reached = p;
        return p.rated && p.excess >= -tolerance;
    };
    xs = std::clamp(xs, xl, xr);
    if (rate(xs))
        return true;
    // Beside it; beyond the band of flows refused where it was refused.
    const double step = tried.back().p.rated ? kPeakStep : 4 * kPeakStep;
    if (xs + step / 2 <= xr && rate(std::min(xs + step, xr)))
        return true;
    if (xs - step / 2 >= xl && rate(std::max(xs - step, xl)))
        return true;
    while (tried.size() < kMaxPeakProbes) {
        const Tried *best = nullptr;
        for (const Tried &t : tried)
            if (t.p.rated && (!best || t.p.excess > best->p.excess))
                best = &t;
        double from = xs;
        if (best)
            from = best->x;
        else
            for (const Tried &t : tried)
                from = std::max(from, t.x);
        const Tried *left = nullptr, *right = nullptr;
        for (const Tried &t : tried) {
            if (t.x < from && (!left || t.x > left->x))
                left = &t;
            if (t.x > from && (!right || t.x < right->x))
                right = &t;
        }
        // Towards a side with no lower flow rated: a step further that
        // way, beyond a refused flow.
        const bool rightOpen = !best || !right || !right->p.rated;
        const bool leftOpen = best && (!left || !left->p.rated);
        if (rightOpen || leftOpen) {
            double x = 0;
            if (rightOpen && (right ? right->x : from) < xr - kPeakResolution / 2)
                x = std::min((right ? right->x : from) + 2 * kPeakStep, xr);
            else if (leftOpen && (left ? left->x : from) > xl + kPeakResolution / 2)
                x = std::max((left ? left->x : from) - 2 * kPeakStep, xl);
            else
                return false; // the highest flow rated lies at an end of the band
            if (rate(x))
                return true;
            continue;
        }
        // A top between two lower flows: the parabola's.
        const double x1 = left->x, e1 = left->p.excess, x2 = best->x, e2 = best->p.excess,
                     x3 = right->x, e3 = right->p.excess;
        if (x3 - x1 <= kPeakResolution)
            return false;
        const double s12 = (e2 - e1) / (x2 - x1), s23 = (e3 - e2) / (x3 - x2);
        const double curve = (s23 - s12) / (x3 - x1);
        double xv = curve < 0 ? std::clamp((x1 + x2) / 2 - s12 / (2 * curve), x1, x3) : x2;
        const double ev = e1 + s12 * (xv - x1) + curve * (xv - x1) * (xv - x2);
        if (e2 + 2 * std::max(0.0, ev - e2) < -tolerance)
            return false;
        // Not on a flow rated: the middle of the wider side instead.
        if (std::min({std::fabs(xv - x1), std::fabs(xv - x2), std::fabs(xv - x3)}) < kPeakResolution / 2)
            xv = x3 - x2 > x2 - x1 ? (x2 + x3) / 2 : (x1 + x2) / 2;
        if (rate(xv))
            return true;
    }
    return false;
}

using KnownFlows = PeakList<Point, FlowProbe::kMaxKnown>;

// The largest flow whose outlet, given, comes back to the one asked for
// above a flow whose outlet reaches it: bracketed by the smallest flow
// above the largest that reaches it whose outlet falls short, or by steps
// up, then refined to a flow whose outlet falls short by no more than the
// tolerance. Between a flow that reaches the outlet and the one above it
// that falls short, the outlet rises to its top and falls once: every flow
// there that falls short lies above the crossing, so the flow found is the
// largest one. Leaves the engine at that flow's rating.
bool largestRoot(FlowProbe &probe, Point reached, const KnownFlows &seen, double tolerance, Point &root)
{
    for (const Point &p : seen)
        if (p.rated && p.flow > reached.flow && p.excess >= 0)
            reached = p;
    Point above{};
    for (const Point &p : seen)
        if (p.rated && p.flow > reached.flow && p.excess < 0 && (!above.rated || p.flow < above.flow))
            above = p;
    // A refused flow (a band of flows the two-zone model cannot rate) is
    // stepped back from, halfway.
    double step = kRootStep;
    for (int n = 0; !above.rated && n < kMaxRootSteps; ++n) {
        const Point p = probe.at(reached.flow * std::exp(step));
        if (!p.rated) {
            step /= 2;
            continue;
        }
        if (p.excess < 0)
            above = p;
        else
            reached = p;
        step *= 2;
    }
    if (!above.rated)
        return false;
    if (above.excess >= -tolerance) {
        root = probe.standing(above);
        return root.rated;
    }
    return probe.refine(reached, above, root, -tolerance / 2, tolerance / 2);
}

// Below a flow whose outlet falls short of the one asked for by more than
// the tolerance, the largest flow that meets it: the largest flow rated
// below it whose outlet reaches the one asked for or lies within the
// tolerance of it, else the first found by steps down, doubling; then,
// where that flow's outlet lies past the tolerance, the flow between it and
// the lowest flow above it that falls short whose outlet lies within half
// the tolerance. Leaves the engine at that flow's rating.
bool crossingBelow(FlowProbe &probe, Point shortOf, double tolerance, Point &root)
{
    Point reached{};
    for (const Point &p : probe.known())
        if (p.rated && p.flow < shortOf.flow && p.excess >= -tolerance && (!reached.rated || p.flow > reached.flow))
            reached = p;
    if (reached.rated)
        for (const Point &p : probe.known())
            if (p.rated && p.flow > reached.flow && p.flow < shortOf.flow && p.excess < -tolerance)
                shortOf = p;
    double step = kRootStep;
    for (int n = 0; !reached.rated && n < kMaxRootSteps; ++n) {
        const Point p = probe.at(shortOf.flow * std::exp(-step));
        if (!p.rated) {
            step /= 2;
            continue;
        }
        if (p.excess >= -tolerance)
            reached = p;
        else
            shortOf = p;
        step *= 2;
    }
    if (!reached.rated)
        return false;
    if (reached.excess <= tolerance) {
        root = probe.standing(reached);
        return root.rated;
    }
    return probe.refine(reached, shortOf, root, 0, tolerance / 2);
}

// The flow that stands where the rating's own, given back, leaves more than
// the tolerance off the outlet asked for (at the tip of a fold of the
// outlet over the flows the regime passes can meet the outlet with a flow
// whose rating, given, only nears it): the largest flow found that meets
// it, above the rating's where that flow's outlet lies past the one asked
// for, else below. Leaves the engine at that flow's rating.
bool crossingInPlaceOf(FlowProbe &probe, const Point &own, double tolerance, Point &root)
{
    if (own.excess > 0)
        return largestRoot(probe, own, probe.known(), tolerance, root);
    return crossingBelow(probe, own, tolerance, root);
}

// A rating above the foot of the transition (Reynolds 2300, where the
// outlet of the flows given comes lowest) whose foresight sees the outlet
// there within what it can miss of short of the one asked for: given, that
// foot may fall short, and then a smaller flow meets the outlet between it
// and the rating's (and beside it in the laminar range below).
bool smallerCrossingForeseen(const Foresight &f, double x0)
{
    return f.made && x0 > f.xa + kRising && f.foot < kForesightMiss;
}

// After the regime loop: a larger flow than the rating's that meets the
// outlet stands in its place; the smaller flows that meet it are named.
// Where the flows are rated with the flow given, the rating's own flow is
// given back too: where it does not meet the outlet, the largest flow found
// that does stands in its place. The rating is kept while the flows are
// rated, and put back where it stands.
void largestFlowOfRating(Calcoli &c)
{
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
    // A coil that works dry at every flow: the regime pass's solutions are
    // the rating's own, its smaller flow named where given back it meets
    // the outlet.
    if (worksDryAtEveryFlow(c))
        return say(smaller ? passSmaller : 0.0f);
    // Within this of the outlet asked for the largest flow meets it (and the
    // heat the fluid carries at it agrees with the capacity within 0.5 %).
    const double tolerance = std::min(kOutletTolerance, 0.005 * std::fabs(static_cast<double>(target) - tin));

    // A rating below the fully turbulent range foresees the flows of the
    // transition; the rating is kept meanwhile.
    std::optional<SavedRating> kept;
    Foresight f;
    if (re > 0 && re < kReTurbulent) {
        kept.emplace(c);
        f = foresee(c, !smaller);
    }
    // Whether a larger flow may meet the outlet, and from where to look:
    // below the fully turbulent range, where the outlet of the flows above
    // is foreseen to reach the one asked for (within what the foresight can
    // miss); above a flow of the transition only where the outlet is
    // foreseen to rise past it (the rating's own regime pass already gave
    // its largest solution).
    bool look = false;
    double xs = 0, xl = 0;
    const double x0 = std::log(static_cast<double>(flow));
    if (f.made && re > 0 && re < kReTurbulent) {
        xl = std::max(f.xa, x0 + kPastRating);
        xs = f.peakX;
        if (largestAbove(f)) {
            look = true;
            xs = f.xb;
        } else if (f.peak >= -kForesightMiss) {
            const bool dryRating = rs.secca && !rs.sub_90000;
            look = re < kReLaminar || f.peakX > x0 + (dryRating ? kPastRating : kRising);
        }
        look = look && xl < f.xb;
    }
    const bool foreseenBelow = !smaller && smallerCrossingForeseen(f, x0);
    if (!(look || smaller || foreseenBelow)) {
        if (kept)
            kept->restore(c);
        return say(0.0f);
    }
    if (!kept)
        kept.emplace(c);

    FlowProbe probe(c);
    PeakList<Point> seen;
    Point reached{};
    const bool reach = look && reachOutlet(probe, xl, f.xb, xs, tolerance, seen, reached);

    // The smaller flows, given: the regime pass's smaller flow, then the
    // rating's own when a larger flow meets the outlet; the first that
    // meets the outlet, or the flow that does between two of them (or the
    // larger flow's) that leave on either side of it, or beside the first.
    float metSmaller = 0;
    if (reach || smaller) {
        Point points[3];
        int n = 0;
        const float tried[2] = {smaller ? passSmaller : flow, flow};
        const int count = reach && smaller ? 2 : 1;
        for (int k = 0; k < count && metSmaller == 0; ++k) {
            const Point p = probe.at(tried[k]);
            if (!p.rated)
                continue;
            if (std::fabs(p.excess) <= FlowProbe::kOutletMet)
                metSmaller = tried[k];
            points[n++] = p;
        }
        if (reach)
            points[n++] = reached;
        for (int k = 0; k + 1 < n && metSmaller == 0; ++k) {
            const Point &lo = points[k], &hi = points[k + 1];
            Point root{};
            if ((lo.excess < 0) != (hi.excess < 0) && probe.refine(lo, hi, root, 0, FlowProbe::kOutletMet / 2))
                metSmaller = sng(root.flow);
        }
        if (metSmaller == 0 && n > 0 && points[0].flow < flow * (1 - kSameSolution)) {
            Point root{};
            if (probe.beside(points[0], flow * (1 - kSameSolution), std::fabs(target - tin), root))
                metSmaller = sng(root.flow);
        }
    }
    // A smaller flow the regime passes did not meet, where the foresight
    // sees one: between the foot of the transition, where given it falls
    // short, and a flow a little below the rating's, where given it leaves
    // past the outlet.
    if (foreseenBelow && metSmaller == 0) {
        const Point foot = probe.at(std::exp(f.xa) * (1 - kPastRating));
        if (foot.rated && foot.excess < 0) {
            const Point past = probe.at(std::exp(x0 - kRising));
            Point root{};
            if (past.rated && past.excess > 0 && probe.refine(foot, past, root, 0, FlowProbe::kOutletMet / 2))
                metSmaller = sng(root.flow);
        }
    }

    // The larger flow stands, rated with that flow given. Where one reaches
    // the outlet but no flow above it is found to meet it, the search has
    // not settled.
    Point root{};
    bool replaced = false;
    if (reach) {
        if (!largestRoot(probe, reached, probe.known(), tolerance, root))
            stopRun(c, kCodeNoSettle);
        replaced = root.flow > flow * (1 + kSameSolution);
    }
    // Else the rating's own flow, given back: where it does not meet the
    // outlet, the largest flow found that does, or none (1063).
    if (!replaced) {
        Point own{};
        for (const Point &p : probe.known())
            if (p.rated && sng(p.flow) == flow)
                own = p;
        if (!own.rated)
            own = probe.at(flow);
        if (!own.rated)
            stopRun(c, kCodeNoSettle);
        if (std::fabs(own.excess) > tolerance) {
            if (!crossingInPlaceOf(probe, own, tolerance, root))
                stopRun(c, kCodeNoSettle);
            replaced = true;
        }
    }
    if (!replaced)
        kept->restore(c);
    // No smaller flow than the one that stands is named.
    const float standing = replaced ? sng(root.flow) : flow;
    if (metSmaller >= standing * (1 - kSameSolution))
        metSmaller = 0;
    say(metSmaller);
}

} // namespace

void rateWithBothTemperatures(Calcoli &c, int &iterations)
{
    regimeLoop(c, iterations);
    largestFlowOfRating(c);
}

} // namespace OndrixCoil::drv
