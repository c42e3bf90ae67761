#pragma once
// Number helpers of the engine's formulas: VB's checked maths (a division by
// zero, the logarithm of a value that is not positive, an overflow or any
// non-finite result raises a vb::RuntimeError instead of travelling on as
// NaN or infinity) and the rounding to Single of stored working values.
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"

namespace OndrixCoil::num {

// The value stored as Single (6 Overflow when it is not finite or too big).
inline float sng(double x)
{
    return vb::CSng(x);
}

using vb::div;
using vb::exp;
using vb::log;
using vb::pow;
using vb::sqrt;

inline double sq(double x)
{
    return x * x;
}

// Raised when an iteration with no limit of its own reaches the engine's
// safety bound: the calculation ends with its run-time error result.
[[noreturn]] inline void iterationLimit(const char *routine)
{
    vb::raise(vb::errInvalidCall, std::string("Iteration limit reached in ") + routine);
}

} // namespace OndrixCoil::num
