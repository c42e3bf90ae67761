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
// The flows rated with the flow given are in DrvFlowsGiven.cpp.
#include "coil/engine/Driver.h"
#include "coil/engine/RootBracket.h"

#include "coil/base/Num.h"

#include <algorithm>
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

// A cooling coil whose fluid enters at or above the air's dew point, or a
// heating coil: dry at every flow.
bool worksDryAtEveryFlow(Calcoli &c)
{
    const float tin = c.Refrig()->tingrfl();
    return !(tin < c.Batt()->Tariaingr()) || c.tr() < tin;
}

// The rating says whether a smaller flow (kg/s, 0 for none) met the outlet
// as well as the one it returns.
void nameSmallerFlow(RunState &rs, float smallerFlow)
{
    rs.severalFlows = smallerFlow > 0;
    rs.smallerFlow = smallerFlow;
}

// ---- Within a regime pass ---------------------------------------------------------------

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
        const RootSearch<Estimate> r = findRoot<RootStep::FalsePositionWeighted>(rate, Estimate{hi, ghi}, Estimate{lo, glo},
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
    nameSmallerFlow(rs, smallerFlow);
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

// ---- Over the regimes: the foresight ------------------------------------------------------------

// The foresight of a rating: the band (logarithms of the flow, kg/s), the
// outlet past the one asked for at its top and at its peak (K), where it
// peaks, and at its foot (figures that start no search where not foreseen).
constexpr double kNotForeseen = -1e30;
struct Foresight {
    bool made = false;
    double xa = 0, xb = 0, top = kNotForeseen, peakX = 0, peak = kNotForeseen, foot = -kNotForeseen;
    // Past the outlet at the top of the band by kForesightTop, the largest
    // flow lies above the band (a turbulent one).
    bool largestAbove() const { return top >= kForesightTop; }
};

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

    // Above the flow ownFlow (kg/s), and at the foot of the band.
    Foresight foresee(double ownFlow)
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
        if (own > f.xa)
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
            peakAbove(f, own);
        return f;
    }

private:
    // The peak of the band above own, where that lies in the band: where
    // the outlet falls from there, it peaks there. Else the outlet at a few
    // flows spread over the band, closer together towards its foot (where
    // it mostly peaks), then at the top of the parabola through the highest
    // of them and its neighbours where that lies more than half
    // kForesightWidth from the highest. The foot, where the band starts
    // there.
    void peakAbove(Foresight &f, double own)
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
        if (a == f.xa)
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

// The foresight from the state of the rating, above its flow and at the
// foot of the band; made quietly: a pass that cannot be worked out leaves
// none. The engine's state is that of the last pass worked out.
Foresight foresee(Calcoli &c)
{
    const uint8_t errors = c.TypeErrorOutput();
    c.setTypeErrorOutput(0);
    Foresight f;
    try {
        f = Foreseer(c).foresee(c.Refrig()->Portglo());
    } catch (const RunExit &) {
        f = Foresight{};
    } catch (const std::exception &) {
        f = Foresight{};
    }
    c.setTypeErrorOutput(errors);
    return f;
}

// ---- Over the regimes: the flows sought -----------------------------------------------------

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
    // Within this of the outlet asked for the largest flow meets it (and the
    // heat the fluid carries at it agrees with the capacity within 0.5 %).
    const double tolerance = std::min(kOutletTolerance, 0.005 * std::fabs(static_cast<double>(target) - tin));
    // A laminar rating's own flow is given back whatever else is sought: on
    // laminar coils the regime passes' flow can leave off the outlet where
    // the outlet of the flows given bends or jumps near it.
    const bool laminar = re > 0 && re < kReLaminar;
    // A coil that works dry at every flow: the regime pass's solutions are
    // the rating's own, its smaller flow named where given back it meets
    // the outlet (standLargerRoot). A laminar one has its own flow given
    // back; where another flow stands, no smaller flow than it is named.
    if (worksDryAtEveryFlow(c)) {
        const float named = smaller ? passSmaller : 0.0f;
        if (!laminar)
            return nameSmallerFlow(rs, named);
        const SavedRating kept(c);
        const FlowsFound found =
            rateFlowsGiven(c, {std::nullopt, false, 0.0f, false, 0.0, std::log(static_cast<double>(flow)), flow,
                               std::fabs(target - tin), tolerance});
        if (!found.replaced) {
            kept.restore(c);
            return nameSmallerFlow(rs, named);
        }
        return nameSmallerFlow(rs, named < r.Portglo() * (1 - kSameSolution) ? named : 0.0f);
    }

    // The rating foresees the foot of the transition and, below the fully
    // turbulent range, the flows of the transition above it (read whether
    // it is a dry one first: the foresight's passes leave secca set); the
    // rating is kept meanwhile.
    const bool dryRating = rs.secca && !rs.sub_90000;
    std::optional<SavedRating> kept;
    if (re > 0)
        kept.emplace(c);
    const Foresight f = re > 0 ? foresee(c) : Foresight{};
    const double x0 = std::log(static_cast<double>(flow));
    const bool transition = re > 0 && re < kReTurbulent;
    const std::optional<PeakBand> band = transition ? largerFlowBand(f, x0, re, dryRating) : std::nullopt;
    const bool foreseenBelow = smallerCrossingForeseen(f, x0);
    if (!(band || smaller || foreseenBelow || laminar)) {
        if (kept)
            kept->restore(c);
        return nameSmallerFlow(rs, 0.0f);
    }
    if (!kept)
        kept.emplace(c);

    const FlowsFound found = rateFlowsGiven(c, {band, smaller, passSmaller, foreseenBelow, f.xa, x0, flow,
                                                std::fabs(target - tin), tolerance});
    if (!found.replaced)
        kept->restore(c);
    nameSmallerFlow(rs, found.smaller);
}

} // namespace

void rateWithBothTemperatures(Calcoli &c, int &iterations)
{
    regimeLoop(c, iterations);
    largestFlowOfRating(c);
}

} // namespace OndrixCoil::drv
