#pragma once
// The root of a function of one variable between two points where its value
// has opposite signs: false position with the Illinois step. Each step goes
// to where the line through the two ends of the bracket crosses zero (to the
// middle where rounding puts that outside the bracket), and the point found
// replaces the end whose value has its sign; an end that stays while the
// other side is replaced twice running counts half its value from then on,
// and half again each further time, so that a bent function cannot hold the
// search on one side. Private to the engine library.
#include <algorithm>
#include <cmath>

namespace OndrixCoil::drv {

// A point the function was worked out at: where, its value, and whatever
// the caller keeps of that evaluation.
struct NoState {};
template <class State = NoState>
struct RootPoint {
    double x = 0;
    double g = 0;
    State state{};
};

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
};

template <class Point>
struct RootSearch {
    RootEnd end = RootEnd::Unsettled;
    Point last;          // the last point worked out
    Point below, above;  // the bracket's ends: value below zero, at or above zero
};

// The end given last (latest) counts as the one replaced last: a first step
// that replaces it again halves the value of the other.
enum class LatestEnd { None, Below, Above };

// rate(x, nearer) works the function out at x and returns its RootPoint
// (whose x may be x rounded); nearer is the end of the bracket nearer to x
// (the one replaced last where they lie as near), for a rate that starts
// from that end's state.
template <class Point, class Rate>
RootSearch<Point> findRoot(Rate &&rate, Point below, Point above, const RootTolerance &t,
                           LatestEnd latest = LatestEnd::None)
{
    RootSearch<Point> r;
    double weightBelow = 1, weightAbove = 1;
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
        const double gb = weightBelow * below.g, ga = weightAbove * above.g;
        double x = above.x - ga * (above.x - below.x) / (ga - gb);
        if (!(x > std::min(below.x, above.x) && x < std::max(below.x, above.x)))
            x = (below.x + above.x) / 2;
        const bool belowNearer = std::fabs(x - below.x) < std::fabs(x - above.x) ||
                                 (std::fabs(x - below.x) == std::fabs(x - above.x) &&
                                  latest == LatestEnd::Below);
        r.last = rate(x, belowNearer ? below : above);
        if (std::fabs(r.last.g) <= t.value) {
            r.end = RootEnd::Found;
            break;
        }
        if (closed && t.pointWithin) {
            r.end = RootEnd::Closed;
            break;
        }
        if (r.last.g < 0) {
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
    }
    r.below = below;
    r.above = above;
    return r;
}

} // namespace OndrixCoil::drv
