// The flows rated with the flow given after the regime loop of a rating
// with both fluid temperatures given (see DrvFlow.cpp): the peak of their
// outlet above the rating's flow and the largest flow beyond it that meets
// the outlet, the smaller flows that meet it, and the rating's own flow
// given back.
#include "coil/engine/Driver.h"
#include "coil/engine/RootBracket.h"

#include "coil/base/Num.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>

namespace OndrixCoil::drv {

using num::sng;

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
        const RootSearch<Log> r = findRoot<RootStep::Brent>(rate, bBelow ? lb : la, bBelow ? la : lb,
                                                            {width, kFlowTolerance, kMaxRefine},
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

    // A flow rated before, at exp(x), counted among those tried.
    void seed(double x, const Point &p) { tried_.push_back({x, p}); }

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
    const Point &last() const { return tried_.back().p; }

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
// towardsPeak goes on from the flows a search has tried (reach: one of
// them reached the outlet).
bool towardsPeak(PeakSearch &search, bool reach, Point &reached)
{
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

bool reachOutlet(FlowProbe &probe, const PeakBand &band, double tolerance, Point &reached)
{
    PeakSearch search(probe, band, tolerance);
    return towardsPeak(search, search.rateStart(), reached);
}

// The tip of the fold next to the rating's own flow (own), where that falls
// short of the outlet asked for by more than the tolerance: the peak of the
// outlet of the flows up to kRising above it (the foresight leaves a peak
// that close to the regime passes), sought as reachOutlet seeks one, from
// kPeakStep above own and, where the outlet is lower there than at own,
// from halfway there. True where a flow there reaches the outlet or falls
// short of it by no more than the tolerance (reached).
bool tipAbove(FlowProbe &probe, const Point &own, double tolerance, Point &reached)
{
    const double x0 = std::log(own.flow);
    PeakSearch search(probe, {x0, x0 + kRising, x0 + kPeakStep}, tolerance);
    search.seed(x0, own);
    bool reach = search.rate(x0 + kPeakStep);
    if (!reach && search.last().rated && search.last().excess < own.excess)
        reach = search.rate(x0 + kPeakStep / 2);
    return towardsPeak(search, reach, reached);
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

// ---- The flow that stands ------------------------------------------------------------------------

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

// A smaller flow not met yet, where the foresight sees one: between the
// foot of the transition (xa), where given it falls short, and a flow a
// little below the rating's (x0), where given it leaves past the outlet;
// else among the laminar flows below the foot (rise: the fluid's change of
// temperature asked for). 0 where none is found.
float smallerFlowForeseen(FlowProbe &probe, double xa, double x0, double rise)
{
    const Point foot = probe.at(std::exp(xa) * (1 - kPastRating));
    if (!foot.rated || !(foot.excess < 0))
        return 0;
    const Point past = probe.at(std::exp(x0 - kRising));
    Point root{};
    if (past.rated && past.excess > 0 && probe.refine(foot, past, root, 0, FlowProbe::kOutletMet / 2))
        return sng(root.flow);
    // Where the outlet jumps over the one asked for at the foot of the
    // transition rather than crossing it there, the laminar flows below the
    // foot meet it.
    if (probe.beside(foot, foot.flow, rise, root))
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
// lies past the one asked for; else above it where the outlet at the tip
// next to it peaks within the tolerance, else below. Where none is found,
// or the rating's flow cannot be rated, the search has not settled. False
// where the rating's own flow stands.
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
    Point tip{};
    bool found = false;
    if (own.excess > 0)
        found = largestRoot(probe, own, tolerance, root);
    else if (tipAbove(probe, own, tolerance, tip))
        found = largestRoot(probe, tip, tolerance, root);
    else
        found = crossingBelow(probe, own, tolerance, root);
    if (!found)
        stopRun(c, kCodeNoSettle);
    return true;
}

} // namespace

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

FlowsFound rateFlowsGiven(Calcoli &c, const FlowSearch &s)
{
    FlowProbe probe(c);
    Point reached{};
    const bool reach = s.band && reachOutlet(probe, *s.band, s.tolerance, reached);
    // The smaller flows, given: the regime pass's smaller flow, then the
    // rating's own when a larger flow reaches the outlet.
    float metSmaller = 0;
    if (reach || s.smaller)
        metSmaller = smallerFlowMet(probe, s.smaller ? s.passSmaller : s.flow, reach && s.smaller,
                                    reach ? &reached : nullptr, s.flow, s.rise);
    if (s.foreseenBelow && metSmaller == 0)
        metSmaller = smallerFlowForeseen(probe, s.xa, s.x0, s.rise);

    Point root{};
    FlowsFound found;
    found.replaced = reach && largerFlowStands(c, probe, reached, s.flow, s.tolerance, root);
    if (!found.replaced)
        found.replaced = ownFlowReplaced(c, probe, s.flow, s.tolerance, root);
    // No smaller flow than the one that stands is named.
    const float standing = found.replaced ? sng(root.flow) : s.flow;
    found.smaller = metSmaller >= standing * (1 - kSameSolution) ? 0.0f : metSmaller;
    return found;
}

} // namespace OndrixCoil::drv
