#pragma once
// The root of a function of one variable between two points where its value
// has opposite signs (a bracket), to a tolerance. Each step works the
// function out at one point inside the bracket, and the point found
// replaces the end whose value has its sign. Two rules choose the point:
// - false position with the Illinois step: where the line through the two
//   ends crosses zero (the middle where rounding puts that outside the
//   bracket); an end that stays while the other side is replaced twice
//   running counts half its value from then on, and half again each
//   further time, so that a bent function cannot hold the search on one
//   side;
// - Brent's: the inverse quadratic through the end nearer zero, the other
//   end and the point that was nearer zero before (the secant through the
//   two ends where that point's value equals one of theirs); the middle
//   where that lies outside the three quarters of the bracket next to the
//   end nearer zero, or would move that end at least half as far as the
//   last step moved it (after an interpolated step, as the one before).
// Private to the engine library.
#include <algorithm>
#include <cmath>
#include <utility>

namespace OndrixCoil::drv {

// A point the function was worked out at: where, its value, and whatever
// the caller keeps of that evaluation. refused: it could not be worked out
// there (the search ends).
struct NoState {};
template <class State = NoState>
struct RootPoint {
    double x = 0;
    double g = 0;
    State state{};
    bool refused = false;
};

// False position works its point out from the end above zero, from the
// end replaced last, or as the two ends' mean weighted by the other's
// value (without the middle for a point rounded outside): the same point,
// rounded three ways; each search keeps the rounding its figures have
// always been worked out with.
enum class RootStep { FalsePosition, FalsePositionFromLatest, FalsePositionWeighted, Brent };

// How far a search goes: a point whose value lies within value of zero is
// the root; the search gives up on a root once the bracket is no wider
// than width (the bracket the points found leave, or with pointWithin the
// bracket the last point was taken in: that point is then the search's
// answer), or after steps evaluations.
struct RootTolerance {
    double value = 0;
    double width = 0;
    int steps = 0;
    bool pointWithin = false;
};

enum class RootEnd {
    Found,     // last lies within the tolerance of zero
    Closed,    // the bracket closed to the width about last, farther off zero
    Unsettled, // the steps ran out
    Refused,   // the function could not be worked out at last
};

template <class Point>
struct RootSearch {
    RootEnd end = RootEnd::Unsettled;
    Point last;          // the last point worked out
    Point below, above;  // the bracket's ends: value below zero, at or above zero
};

// Which end of the bracket was replaced last (false position: a first step
// that replaces it again halves the value of the other); Brent's rule takes
// it for the end nearer zero where their values lie as near.
enum class LatestEnd { None, Below, Above };

// The bracket is given by its ends below and above zero (from, to).
// rate(x, toward) works the function out at x and returns its RootPoint
// (whose x may be x rounded). toward is the end the step leans to, for a
// rate that starts from that end's state or falls back towards it: by false
// position the end nearer to x (the one replaced last where they lie as
// near), by Brent's rule the end nearer zero.
template <RootStep Step = RootStep::FalsePosition, class Point, class Rate>
RootSearch<Point> findRoot(Rate &&rate, Point from, Point to, const RootTolerance &t,
                           LatestEnd latest = LatestEnd::None)
{
    constexpr bool brent = Step == RootStep::Brent;
    RootSearch<Point> r{RootEnd::Unsettled, Point{}, std::move(from), std::move(to)};
    Point &below = r.below, &above = r.above;
    // False position: the ends' values as the steps count them, and
    // whether the end below zero lies on the left (the ends never cross).
    double gBelow = below.g, gAbove = above.g;
    const bool rising = below.x < above.x;
    // Brent's: which end lies nearer zero, the one that did before it and
    // the one before that (c, d), and whether the last step bisected.
    bool bestBelow = std::fabs(below.g) < std::fabs(above.g) ||
                     (std::fabs(below.g) == std::fabs(above.g) && latest == LatestEnd::Below);
    double cx = bestBelow ? above.x : below.x, cg = bestBelow ? above.g : below.g, dx = cx;
    bool bisected = true;
    for (int n = 0;; ++n) {
        if (!t.pointWithin && n > 0 && std::fabs(above.x - below.x) <= t.width) {
            r.end = RootEnd::Closed;
            break;
        }
        if (n == t.steps) {
            r.end = RootEnd::Unsettled;
            break;
        }
        const Point &best = bestBelow ? below : above, &other = bestBelow ? above : below;
        double x = 0;
        if constexpr (brent) {
            const double xa = other.x, xb = best.x, fa = other.g, fb = best.g;
            if (fa != cg && fb != cg)
                x = xa * fb * cg / ((fa - fb) * (fa - cg)) + xb * fa * cg / ((fb - fa) * (fb - cg)) +
                    cx * fa * fb / ((cg - fa) * (cg - fb));
            else
                x = xb - fb * (xb - xa) / (fb - fa);
            const double quarter = (3 * xa + xb) / 4;
            const bool outside = (x - quarter) * (x - xb) > 0;
            if (outside || (bisected && std::fabs(x - xb) >= std::fabs(xb - cx) / 2) ||
                (!bisected && std::fabs(x - xb) >= std::fabs(cx - dx) / 2)) {
                x = (xa + xb) / 2;
                bisected = true;
            } else {
                bisected = false;
            }
            r.last = rate(x, best);
        } else {
            if constexpr (Step == RootStep::FalsePositionWeighted) {
                x = (above.x * gBelow - below.x * gAbove) / (gBelow - gAbove);
            } else {
                if (Step == RootStep::FalsePositionFromLatest && latest == LatestEnd::Below)
                    x = below.x - gBelow * (below.x - above.x) / (gBelow - gAbove);
                else
                    x = above.x - gAbove * (above.x - below.x) / (gAbove - gBelow);
                if (!(rising ? x > below.x && x < above.x : x > above.x && x < below.x))
                    x = (below.x + above.x) / 2;
            }
            const bool belowNearer = std::fabs(x - below.x) < std::fabs(x - above.x) ||
                                     (std::fabs(x - below.x) == std::fabs(x - above.x) &&
                                      latest == LatestEnd::Below);
            r.last = rate(x, belowNearer ? below : above);
        }
        if (r.last.refused) {
            r.end = RootEnd::Refused;
            break;
        }
        if (std::fabs(r.last.g) <= t.value) {
            r.end = RootEnd::Found;
            break;
        }
        if (t.pointWithin && std::fabs(above.x - below.x) <= t.width) {
            r.end = RootEnd::Closed;
            break;
        }
        if constexpr (brent) {
            dx = cx;
            cx = best.x;
            cg = best.g;
        }
        const bool toBelow = r.last.g < 0;
        if (toBelow) {
            below = r.last;
            gBelow = below.g;
            if (latest == LatestEnd::Below)
                gAbove /= 2;
            latest = LatestEnd::Below;
        } else {
            above = r.last;
            gAbove = above.g;
            if (latest == LatestEnd::Above)
                gBelow /= 2;
            latest = LatestEnd::Above;
        }
        if constexpr (brent)
            if (std::fabs((bestBelow ? above : below).g) < std::fabs((bestBelow ? below : above).g))
                bestBelow = !bestBelow;
    }
    return r;
}

} // namespace OndrixCoil::drv
