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

namespace {

// ---- Flows rated with the flow given ----------------------------------------------------------

// A cooling coil whose fluid enters at or above the air's dew point, or a
// heating coil: dry at every flow.
bool worksDryAtEveryFlow(Calcoli &c)
{
    const float tin = c.Refrig()->tingrfl();
    return !(tin < c.Batt()->Tariaingr()) || c.tr() < tin;
}

// The rating says whether a smaller flow (kg/s, 0 for none) met the outlet
// as well as the one it returns.
void nameSmallerFlow(Calcoli &c, float smallerFlow)
{
    RunState &rs = runState(c);
    rs.severalFlows = smallerFlow > 0;
    rs.smallerFlow = smallerFlow;
}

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
// rating with that flow runs it. Quiet (its refusals are not shown), its
// iterations counted apart from the run's: a flow that cannot be rated is
// left out.
class FlowProbe {
public:
    explicit FlowProbe(Calcoli &c)
        : c_(c), target_(c.Refrig()->tuscfl()),
          sign_(c.Refrig()->tingrfl() < c.Batt()->Tariaingr() ? 1.0 : -1.0),
          refusePast_(runState(c).refuseFlowsGivenPast)
    {
    }

    struct Point {
        double flow = 0;   // kg/s
        double excess = 0; // K: the outlet past the one asked for, in the fluid's direction
        bool rated = false;
    };

    // Rates the flow given; the engine's state is that rating's. Past
    // kMaxRefused refusals no further flow is rated (a refusal runs the
    // iterations to their bounds). The engine's tests have every flow past
    // the first refusePast_ refused (RunState refuseFlowsGivenPast).
    Point at(double flow)
    {
        Point p{flow, 0, false};
        if (refused_ >= kMaxRefused)
            return p;
        ++probes_;
        if (refusePast_ >= 0 && probes_ > refusePast_) {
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
    // width of that level: Brent's rule on the logarithm of the flow. A
    // refused flow (the two-zone model has no solution at some flows of a
    // humid parallel-flow coil) is tried once more halfway towards the end
    // of the bracket nearer the level. Leaves the engine at that flow's
    // rating; false when none was found.
    bool refine(const Point &a, const Point &b, Point &root, double level, double width)
    {
        using Log = RootPoint<Point>;
        const auto logOf = [level](const Point &p) { return Log{std::log(p.flow), p.excess - level, p}; };
        const Log la = logOf(a), lb = logOf(b);
        const Log &nearer = std::fabs(la.g) < std::fabs(lb.g) ? la : lb;
        if (std::fabs(nearer.g) <= width) {
            root = standing(nearer.state);
            return root.rated;
        }
        if (std::fabs(la.x - lb.x) <= kFlowTolerance)
            return false;
        const auto rate = [&](double x, const Log &toward) {
            Point p = at(std::exp(x));
            if (!p.rated)
                p = at(std::exp((x + toward.x) / 2));
            Log l = logOf(p);
            l.refused = !p.rated;
            return l;
        };
        const bool bBelow = lb.g < 0;
        const RootSearch<Log> r = findRoot(rate, bBelow ? lb : la, bBelow ? la : lb,
                                           {width, kFlowTolerance, kMaxRefine, false, RootStep::Brent},
                                           bBelow ? LatestEnd::Below : LatestEnd::Above);
        if (r.end != RootEnd::Found)
            return false;
        root = standing(r.last.state);
        return root.rated;
    }

    // From a flow whose outlet misses the one asked for, the flow beside it
    // that meets it: the flows on the side where the outlet comes back,
    // first by the step a branch whose outlet falls as the flow grows would
    // need (a capacity growing as the flow to the power 0.3, over the rise
    // asked for), then twice as far at each further step, never above the
    // flow ceiling; once, the other side from the start where a step goes
    // away from the outlet or the ceiling stops it. A flow whose outlet lies
    // within kOutletMet of the one asked for is the flow; one on the other
    // side of it brackets it for refine.
    bool beside(const Point &start, double ceiling, double rise, Point &root)
    {
        double step = std::clamp(start.excess / (0.7 * rise), -kBesideStep, kBesideStep);
        Point p = start;
        bool turned = false;
        for (int n = 0; n < kMaxBeside; ++n) {
            const double m = std::min(p.flow * std::exp(step), ceiling);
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
    int refusePast_;
    int probes_ = 0;
    int refused_ = 0;
    float lastFlow_ = 0;
    PeakList<Point, kMaxKnown> known_;
};

using Point = FlowProbe::Point;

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

// ---- Within a regime pass ---------------------------------------------------------------

// The pass gives back a capacity F(q) for an estimate q; its solutions are
// the roots of g(q) = F(q) - q. F grows with q (a larger capacity is a
// larger flow). Over the transition (2300 <= Re <= 10000) the inside
// coefficient is linear in the Reynolds number, so in the flow, and F is
// concave there, as it is over the laminar range (Re <= 2300): its slope
// jumps up only at Re 2300. Coming down from the top of the transition
// with g < 0, every root below q lies at or below both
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

    // The largest root: down from top to above floor, or up from top where
    // g there is not below zero. Leaves the pass at the root; false when
    // none was found.
    bool largest(float top, double floor)
    {
        const double gtop = g(top);
        return gtop >= 0 ? climb(top, gtop) : descend(top, gtop, floor);
    }
    int passes() const { return passes_; }
    float last() const { return last_; }
    float lastComputed() const { return lastComputed_; }

private:
    static constexpr double kCapacityTolerance = 0.0001; // kW, as the iteration's

    // g at an estimate, from one pass.
    double g(float q)
    {
        ++passes_;
        last_ = q;
        lastComputed_ = capacityPass(c_, q, false);
        return static_cast<double>(lastComputed_) - q;
    }

    // The steps down from qa, g(qa) < 0, to the largest root above floor.
    bool descend(double qa, double ga, double floor)
    {
        bool haveRight = false;
        double qr = 0, gr = 0;
        while (passes_ < kMaxCapacityPasses) {
            double next = qa + ga; // F(qa)
            if (haveRight) {
                const double slope = (gr - ga) / (qr - qa);
                if (slope >= 0)
                    return false;
                next = std::min(next, qa - ga / slope);
            }
            // A step never more than halves the estimate: the slope is a
            // secant's over the last step, not trusted far below it.
            next = std::max(next, qa / 2);
            if (next <= floor)
                return false;
            const float qn = sng(next);
            const double gn = g(qn);
            if (std::fabs(gn) <= kCapacityTolerance)
                return true;
            if (gn >= 0)
                return refine(qn, gn, qa, ga);
            qr = qa;
            gr = ga;
            qa = qn;
            ga = gn;
            haveRight = true;
        }
        return false;
    }

    // The root in [lo, hi], g(lo) >= 0 > g(hi), to the tolerance of the
    // capacity iteration; where the bracket closes to that first, the last
    // estimate where g lies within kSettledAtLimit of it (as at the
    // iteration's pass limit). Leaves the pass at the root.
    bool refine(double lo, double glo, double hi, double ghi)
    {
        using Estimate = RootPoint<>;
        const auto rate = [this](double x, const Estimate &) {
            const float q = sng(x);
            return Estimate{q, g(q)};
        };
        const RootSearch<Estimate> r = findRoot(rate, Estimate{hi, ghi}, Estimate{lo, glo},
                                                {kCapacityTolerance, kCapacityTolerance, kMaxCapacityPasses});
        if (r.end == RootEnd::Closed)
            return std::fabs(r.last.g) <= kSettledAtLimit * r.last.x;
        return r.end == RootEnd::Found;
    }

    // From a root above the top (g(top) >= 0): F grows with q, so the
    // capacity iteration's substitution climbs to it.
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

    Calcoli &c_;
    int passes_ = 0;
    float last_ = 0;
    float lastComputed_ = 0;
};

// The larger root stands: its pass's state and headers. A coil that works
// dry at every flow has no other regime to find at another flow: its
// smaller flow is named here, where given it meets the outlet (or one
// beside it does), and the larger root's pass is worked out again (a coil
// that can condense has its flows tried after the regime loop).
void standLargerRoot(Calcoli &c, const PassRoots &roots, float smallerFlow)
{
    RunState &rs = runState(c);
    if (worksDryAtEveryFlow(c)) {
        const int32_t contagiri = rs.contagiri;
        const int16_t contaloop = rs.contaloop;
        smallerFlow = smallerFlowGivenBack(c, smallerFlow, c.Refrig()->Portglo());
        capacityPass(c, roots.last(), false);
        rs.contagiri = contagiri;
        rs.contaloop = contaloop;
        rs.secca = true;
    }
    headersOfPass(c);
    rs.resanuova = roots.lastComputed();
    c.setstp(sng(std::fabs(static_cast<double>(roots.lastComputed()) - roots.last())));
    nameSmallerFlow(c, smallerFlow);
    rs.fase = "Fine Loop";
}

} // namespace

int largestRootOfPass(Calcoli &c, float evaluated)
{
    const SolutionFound first(c);
    const double beyond = first.capacity + first.same; // a root above this is another one

    // The capacity goes with the flow, the flow with the Reynolds number (the
    // fluid's properties are those of the mean temperature asked for).
    const double perRe = static_cast<double>(evaluated) / c.rel();
    const float top =
        sng(std::min(perRe * kReTurbulent * 1.01, std::max(capacityBound(c), first.capacity * 1.01)));
    double floor = beyond;
    if (c.rel() < kReLaminar)
        floor = std::max(floor, perRe * kReLaminar);

    PassRoots roots(c);
    if (top > floor && roots.largest(top, floor) && roots.last() > beyond) {
        standLargerRoot(c, roots, first.flow);
        return roots.passes();
    }
    int passes = roots.passes();
    if (passes == 0)
        return 0;
    // The solution found stands: its last pass again, as it ended.
    ++passes;
    capacityPass(c, evaluated, true);
    first.stand(c);
    return passes;
}

namespace {

// ---- Over the regimes: the flows rated ----------------------------------------------------------

// Where the peak of the outlet of the flows given is sought: over [lo, hi]
// (logarithms of the flow, kg/s), from start.
struct PeakBand {
    double lo = 0, hi = 0, start = 0;
};

// The search for a flow whose outlet, given, reaches the one asked for or
// falls short of it by no more than the tolerance (excess >= -tolerance):
// the flows it rated, by the logarithm of the flow.
class PeakSearch {
public:
    PeakSearch(FlowProbe &probe, const PeakBand &band, double tolerance)
        : probe_(probe), lo_(band.lo), hi_(band.hi), start_(std::clamp(band.start, band.lo, band.hi)),
          tolerance_(tolerance)
    {
    }

    // The start, then beside it: a step up, a step down; beyond the band of
    // flows refused where it was refused. True once one reaches the outlet.
    bool rateStart()
    {
        if (rate(start_))
            return true;
        const double step = tried_.back().p.rated ? kPeakStep : 4 * kPeakStep;
        if (start_ + step / 2 <= hi_ && rate(std::min(start_ + step, hi_)))
            return true;
        return start_ - step / 2 >= lo_ && rate(std::max(start_ - step, lo_));
    }

    // The next flow towards the peak: a step outwards where the highest flow
    // rated has no lower flow rated on a side, else the top of the parabola
    // through it and its neighbours. None where the search ends.
    std::optional<double> next() const
    {
        const Around a = aroundHighest();
        if (a.rightOpen || a.leftOpen)
            return outwards(a);
        return towardsParabolaTop(a);
    }

    // Rates the flow exp(x); true where it reaches the outlet.
    bool rate(double x)
    {
        const Point p = probe_.at(std::exp(x));
        tried_.push_back({x, p});
        if (p.rated && p.excess >= -tolerance_)
            reached_ = p;
        return p.rated && p.excess >= -tolerance_;
    }

    int size() const { return tried_.size(); }
    const Point &reached() const { return reached_; }

private:
    struct Tried {
        double x;
        Point p;
    };
    // The highest flow rated (else the largest tried, at least the start)
    // and the flows tried nearest it on either side; a side is open where
    // no lower flow is rated there (none rated at all: the side above).
    struct Around {
        const Tried *best = nullptr, *left = nullptr, *right = nullptr;
        double from = 0;
        bool leftOpen = false, rightOpen = false;
    };

    Around aroundHighest() const
    {
        Around a;
        for (const Tried &t : tried_)
            if (t.p.rated && (!a.best || t.p.excess > a.best->p.excess))
                a.best = &t;
        a.from = start_;
        if (a.best)
            a.from = a.best->x;
        else
            for (const Tried &t : tried_)
                a.from = std::max(a.from, t.x);
        for (const Tried &t : tried_) {
            if (t.x < a.from && (!a.left || t.x > a.left->x))
                a.left = &t;
            if (t.x > a.from && (!a.right || t.x < a.right->x))
                a.right = &t;
        }
        a.rightOpen = !a.best || !a.right || !a.right->p.rated;
        a.leftOpen = a.best && (!a.left || !a.left->p.rated);
        return a;
    }

    // Towards an open side: a step further that way, beyond a refused flow;
    // none where the highest flow rated lies at an end of the band.
    std::optional<double> outwards(const Around &a) const
    {
        const double right = a.right ? a.right->x : a.from, left = a.left ? a.left->x : a.from;
        if (a.rightOpen && right < hi_ - kPeakResolution / 2)
            return std::min(right + 2 * kPeakStep, hi_);
        if (a.leftOpen && left > lo_ + kPeakResolution / 2)
            return std::max(left - 2 * kPeakStep, lo_);
        return std::nullopt;
    }

    // A top between two lower flows: the parabola's, or the middle of the
    // wider side where it lies on a flow rated. None where the flows have
    // closed in, or where the parabola's top, its gain doubled, stays short
    // of the tolerance.
    std::optional<double> towardsParabolaTop(const Around &a) const
    {
        const double x1 = a.left->x, e1 = a.left->p.excess, x2 = a.best->x, e2 = a.best->p.excess,
                     x3 = a.right->x, e3 = a.right->p.excess;
        if (x3 - x1 <= kPeakResolution)
            return std::nullopt;
        const ParabolaTop top = parabolaTop(x1, e1, x2, e2, x3, e3);
        if (e2 + 2 * std::max(0.0, top.e - e2) < -tolerance_)
            return std::nullopt;
        if (std::min({std::fabs(top.x - x1), std::fabs(top.x - x2), std::fabs(top.x - x3)}) <
            kPeakResolution / 2)
            return x3 - x2 > x2 - x1 ? (x2 + x3) / 2 : (x1 + x2) / 2;
        return top.x;
    }

    FlowProbe &probe_;
    double lo_, hi_, start_, tolerance_;
    PeakList<Tried> tried_;
    Point reached_{};
};

// A flow-given rating whose outlet reaches the one asked for or falls short
// of it by no more than the tolerance, sought over the band: the peak of
// the outlet, by the parabola through the highest flow rated and its two
// neighbours, stepping outwards while the outlet still rises towards a side
// of them (or a flow there was refused), at most kMaxPeakProbes flows.
bool reachOutlet(FlowProbe &probe, const PeakBand &band, double tolerance, Point &reached)
{
    PeakSearch search(probe, band, tolerance);
    bool reach = search.rateStart();
    while (!reach && search.size() < kMaxPeakProbes) {
        const std::optional<double> x = search.next();
        if (!x)
            break;
        reach = search.rate(*x);
    }
    if (reach)
        reached = search.reached();
    return reach;
}

// From a flow on one side of level (K past the outlet asked for), up or down
// by kRootStep of the logarithm of the flow, twice as far at each step (half
// as far after a refused flow), at most kMaxRootSteps flows: near becomes the
// last flow rated on its side, far the first on the other (unrated where
// none is found). On the way up a flow below the level is on the other side,
// on the way down one at or above it.
void stepAcross(FlowProbe &probe, bool up, double level, Point &near, Point &far)
{
    double step = kRootStep;
    for (int n = 0; !far.rated && n < kMaxRootSteps; ++n) {
        const Point p = probe.at(near.flow * std::exp(up ? step : -step));
        if (!p.rated) {
            step /= 2;
            continue;
        }
        if (up ? p.excess < level : p.excess >= level)
            far = p;
        else
            near = p;
        step *= 2;
    }
}

// The largest flow whose outlet, given, comes back to the one asked for
// above a flow whose outlet reaches it: bracketed by the smallest flow
// rated above the largest that reaches it whose outlet falls short, or by
// steps up, then refined to a flow whose outlet falls short by no more than
// the tolerance. Between a flow that reaches the outlet and the one above
// it that falls short, the outlet rises to its top and falls once: every
// flow there that falls short lies above the crossing, so the flow found is
// the largest one. Leaves the engine at that flow's rating.
bool largestRoot(FlowProbe &probe, Point reached, double tolerance, Point &root)
{
    for (const Point &p : probe.known())
        if (p.rated && p.flow > reached.flow && p.excess >= 0)
            reached = p;
    Point above{};
    for (const Point &p : probe.known())
        if (p.rated && p.flow > reached.flow && p.excess < 0 && (!above.rated || p.flow < above.flow))
            above = p;
    stepAcross(probe, true, 0, reached, above);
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
// tolerance of it, else the first found by steps down; then, where that
// flow's outlet lies past the tolerance, the flow between it and the lowest
// flow rated above it that falls short by more, whose outlet lies within
// half the tolerance. Leaves the engine at that flow's rating.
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
    stepAcross(probe, false, -tolerance, shortOf, reached);
    if (!reached.rated)
        return false;
    if (reached.excess <= tolerance) {
        root = probe.standing(reached);
        return root.rated;
    }
    return probe.refine(reached, shortOf, root, 0, tolerance / 2);
}

// ---- Over the regimes: the flow that stands -----------------------------------------------------

// Where a larger flow than the rating's may meet the outlet, the band its
// peak is sought over (none where not): below the fully turbulent range,
// where the outlet of the flows above is foreseen to reach the one asked
// for (within what the foresight can miss); above a flow of the transition
// only where the outlet is foreseen to peak past it by kPastRating (a dry
// rating) or kRising (the rating's own regime pass already gave its largest
// solution). The band starts kPastRating above the rating's flow x0, at the
// foot of the transition at the lowest; the search starts at the foreseen
// peak, or at the top where the largest flow lies above the band.
std::optional<PeakBand> largerFlowBand(const Foresight &f, double x0, float re, bool dryRating)
{
    if (!f.made)
        return std::nullopt;
    PeakBand band{std::max(f.xa, x0 + kPastRating), f.xb, f.peakX};
    bool look = false;
    if (f.largestAbove()) {
        look = true;
        band.start = f.xb;
    } else if (f.peak >= -kForesightMiss) {
        look = re < kReLaminar || f.peakX > x0 + (dryRating ? kPastRating : kRising);
    }
    if (!(look && band.lo < band.hi))
        return std::nullopt;
    return band;
}

// A rating above the foot of the transition (Reynolds 2300, where the
// outlet of the flows given comes lowest) whose foresight sees the outlet
// there less than kForesightMiss past the one asked for: given, that foot
// may fall short, and then a smaller flow meets the outlet between it and
// the rating's (and beside it in the laminar range below).
bool smallerCrossingForeseen(const Foresight &f, double x0)
{
    return f.made && x0 > f.xa + kRising && f.foot < kForesightMiss;
}

// A smaller flow that, given, meets the outlet (0 where none is found): of
// the flows tried (first, then the rating's own flow where thenOwn), the
// first whose outlet lies within kOutletMet of the one asked for; else the
// flow that does between two of them, or the last and the larger flow
// (larger, where one reached the outlet), whose outlets lie on either side
// of it; else the flow beside the first that does, below the rating's flow.
float smallerFlowMet(FlowProbe &probe, float first, bool thenOwn, const Point *larger, float flow, float rise)
{
    Point points[3];
    int n = 0;
    const float tried[2] = {first, flow};
    for (int k = 0; k < (thenOwn ? 2 : 1); ++k) {
        const Point p = probe.at(tried[k]);
        if (!p.rated)
            continue;
        if (std::fabs(p.excess) <= FlowProbe::kOutletMet)
            return tried[k];
        points[n++] = p;
    }
    if (larger)
        points[n++] = *larger;
    Point root{};
    for (int k = 0; k + 1 < n; ++k) {
        const Point &lo = points[k], &hi = points[k + 1];
        if ((lo.excess < 0) != (hi.excess < 0) && probe.refine(lo, hi, root, 0, FlowProbe::kOutletMet / 2))
            return sng(root.flow);
    }
    const double ceiling = flow * (1 - kSameSolution);
    if (n > 0 && points[0].flow < ceiling && probe.beside(points[0], ceiling, rise, root))
        return sng(root.flow);
    return 0;
}

// A smaller flow the regime passes did not meet, where the foresight sees
// one: between the foot of the transition, where given it falls short, and
// a flow a little below the rating's (x0), where given it leaves past the
// outlet. 0 where none is found.
float smallerFlowForeseen(FlowProbe &probe, const Foresight &f, double x0)
{
    const Point foot = probe.at(std::exp(f.xa) * (1 - kPastRating));
    if (!foot.rated || !(foot.excess < 0))
        return 0;
    const Point past = probe.at(std::exp(x0 - kRising));
    Point root{};
    if (past.rated && past.excess > 0 && probe.refine(foot, past, root, 0, FlowProbe::kOutletMet / 2))
        return sng(root.flow);
    return 0;
}

// The larger flow found stands, rated with that flow given (root), where
// it lies above the rating's flow; where no flow above the one that
// reached the outlet is found to meet it, the search has not settled.
bool largerFlowStands(Calcoli &c, FlowProbe &probe, const Point &reached, float flow, double tolerance,
                      Point &root)
{
    if (!largestRoot(probe, reached, tolerance, root))
        stopRun(c, kCodeNoSettle);
    return root.flow > flow * (1 + kSameSolution);
}

// The rating's own flow, given back: where it leaves more than the
// tolerance off the outlet asked for (at the tip of a fold of the outlet
// over the flows the regime passes can meet the outlet with a flow whose
// rating, given, only nears it), the largest flow found that meets it
// stands in its place (root): above the rating's where that flow's outlet
// lies past the one asked for, else below. Where none is found, or the
// rating's flow cannot be rated, the search has not settled. False where
// the rating's own flow stands.
bool ownFlowReplaced(Calcoli &c, FlowProbe &probe, float flow, double tolerance, Point &root)
{
    Point own{};
    for (const Point &p : probe.known())
        if (p.rated && sng(p.flow) == flow)
            own = p;
    if (!own.rated)
        own = probe.at(flow);
    if (!own.rated)
        stopRun(c, kCodeNoSettle);
    if (!(std::fabs(own.excess) > tolerance))
        return false;
    const bool found =
        own.excess > 0 ? largestRoot(probe, own, tolerance, root) : crossingBelow(probe, own, tolerance, root);
    if (!found)
        stopRun(c, kCodeNoSettle);
    return true;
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
    // A coil that works dry at every flow: the regime pass's solutions are
    // the rating's own, its smaller flow named where given back it meets
    // the outlet.
    if (worksDryAtEveryFlow(c))
        return nameSmallerFlow(c, smaller ? passSmaller : 0.0f);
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
    const double x0 = std::log(static_cast<double>(flow));
    // (The foresight's passes leave secca set: a rating wet throughout
    // counts as a dry one here.)
    const bool dryRating = rs.secca && !rs.sub_90000;
    const std::optional<PeakBand> band = largerFlowBand(f, x0, re, dryRating);
    const bool foreseenBelow = !smaller && smallerCrossingForeseen(f, x0);
    if (!(band || smaller || foreseenBelow)) {
        if (kept)
            kept->restore(c);
        return nameSmallerFlow(c, 0.0f);
    }
    if (!kept)
        kept.emplace(c);

    FlowProbe probe(c);
    Point reached{};
    const bool reach = band && reachOutlet(probe, *band, tolerance, reached);
    // The smaller flows, given: the regime pass's smaller flow, then the
    // rating's own when a larger flow reaches the outlet.
    float metSmaller = 0;
    if (reach || smaller)
        metSmaller = smallerFlowMet(probe, smaller ? passSmaller : flow, reach && smaller, reach ? &reached : nullptr,
                                    flow, std::fabs(target - tin));
    if (foreseenBelow && metSmaller == 0)
        metSmaller = smallerFlowForeseen(probe, f, x0);

    Point root{};
    bool replaced = reach && largerFlowStands(c, probe, reached, flow, tolerance, root);
    if (!replaced)
        replaced = ownFlowReplaced(c, probe, flow, tolerance, root);
    if (!replaced)
        kept->restore(c);
    // No smaller flow than the one that stands is named.
    const float standing = replaced ? sng(root.flow) : flow;
    if (metSmaller >= standing * (1 - kSameSolution))
        metSmaller = 0;
    nameSmallerFlow(c, metSmaller);
}

} // namespace

void rateWithBothTemperatures(Calcoli &c, int &iterations)
{
    regimeLoop(c, iterations);
    largestFlowOfRating(c);
}

} // namespace OndrixCoil::drv
