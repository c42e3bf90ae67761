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
// - Brent's: from the end nearer zero, the inverse quadratic through it,
//   the other end and the one nearer zero before it, or the secant where
//   two of their values are equal; the middle where that point lies
//   outside the quarter of the bracket next to the end nearer zero, or
//   moves less than half as far as the step before the last did.
// Private to the engine library.
#include <algorithm>
#include <cmath>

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

enum class RootStep { FalsePosition, Brent };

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
    RootStep step = RootStep::FalsePosition;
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

// rate(x, toward) works the function out at x and returns its RootPoint
// (whose x may be x rounded). toward is the end the step leans to, for a
// rate that starts from that end's state or falls back towards it: by false
// position the end nearer to x (the one replaced last where they lie as
// near), by Brent's rule the end nearer zero.
template <class Point, class Rate>
RootSearch<Point> findRoot(Rate &&rate, Point below, Point above, const RootTolerance &t,
                           LatestEnd latest = LatestEnd::None)
{
    const bool brent = t.step == RootStep::Brent;
    RootSearch<Point> r;
    double weightBelow = 1, weightAbove = 1;
    // Brent's: which end lies nearer zero, the one that did before it and
    // the one before that (c, d), and whether the last step bisected.
    bool bestBelow = std::fabs(below.g) < std::fabs(above.g) ||
                     (std::fabs(below.g) == std::fabs(above.g) && latest == LatestEnd::Below);
    double cx = bestBelow ? above.x : below.x, cg = bestBelow ? above.g : below.g, dx = cx;
    bool bisected = true;
    for (int n = 0;; ++n) {
        const bool closed = std::fabs(above.x - below.x) <= t.width;
        if (n > 0 && closed && !t.pointWithin) {
            r.end = RootEnd::Closed;
            break;
        }
        if (n == t.steps) {
            r.end = RootEnd::Unsettled;
            break;
        }
        const Point &best = bestBelow ? below : above, &other = bestBelow ? above : below;
        double x = 0;
        if (brent) {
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
            const double gb = weightBelow * below.g, ga = weightAbove * above.g;
            x = above.x - ga * (above.x - below.x) / (ga - gb);
            if (!(x > std::min(below.x, above.x) && x < std::max(below.x, above.x)))
                x = (below.x + above.x) / 2;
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
        if (closed && t.pointWithin) {
            r.end = RootEnd::Closed;
            break;
        }
        if (brent) {
            dx = cx;
            cx = best.x;
            cg = best.g;
        }
        const bool toBelow = r.last.g < 0;
        if (toBelow) {
            below = r.last;
            weightBelow = 1;
            if (latest == LatestEnd::Below)
                weightAbove /= 2;
            latest = LatestEnd::Below;
        } else {
            above = r.last;
            weightAbove = 1;
            if (latest == LatestEnd::Above)
                weightBelow /= 2;
            latest = LatestEnd::Above;
        }
        if (brent && std::fabs((bestBelow ? above : below).g) < std::fabs((bestBelow ? below : above).g))
            bestBelow = !bestBelow;
    }
    r.below = below;
    r.above = above;
    return r;
}

} // namespace OndrixCoil::drv
