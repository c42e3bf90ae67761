// Number forms of the engine's messages, field text, rounding by magnitude.
#include "coil/base/EngineText.h"

#include "OndrixCoil.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <cmath>

namespace OndrixCoil {

std::string fieldText(const vb::Variant &v)
{
    if (v.isNull() || v.isEmpty())
        return {};
    if (v.isText())
        return vb::Trim(v.toText());
    return vb::Trim(vb::CStr(v));
}

std::string leadingSpace(double x)
{
    return vb::Str(x);
}

std::string leadingSpace(float x)
{
    return vb::Str(x);
}

std::string plainNumber(int64_t x)
{
    return std::to_string(x);
}

namespace {

// Formats x with the pattern and reads the text back under the same regional
// settings, so the result does not depend on the decimal separator.
float roundWithPattern(float x, const char *pattern)
{
    const std::string text = vb::Format(x, pattern);
    double value = 0;
    if (!vb::parseRegional(text, value))
        vb::raise(vb::errTypeMismatch);
    return vb::CSng(value);
}

vb::Long magnitude(float x)
{
    // |Int(x)| as a 32-bit integer: 6 (Overflow) from 2147483648 on.
    return vb::CLng(std::fabs(vb::Int(static_cast<double>(x))));
}

} // namespace

float flRoundMag(float x)
{
    const vb::Long m = magnitude(x);
    if (m >= 100)
        return roundWithPattern(x, "0.");
    if (m >= 10)
        return roundWithPattern(x, ".0");
    if (m >= 1)
        return roundWithPattern(x, ".00");
    return roundWithPattern(x, ".000");
}

float flRoundMag10(float x)
{
    const vb::Long m = magnitude(x);
    if (m >= 10)
        return roundWithPattern(x, ".0");
    if (m >= 1)
        return roundWithPattern(x, ".00");
    return roundWithPattern(x, ".000");
}

} // namespace OndrixCoil
