// The state of an engine object: its caches and its dictionary.
#include "coil/base/EngineState.h"

#include "coil/base/cDizioDLL.h"

namespace OndrixCoil {

EngineState::EngineState() = default;
EngineState::~EngineState() = default;

cDizioDLL &engineDictionary(Calcoli &c)
{
    EngineState &s = engineState(c);
    // The dictionary is built on its first request and kept in the engine state for later calls.
    if (!s.dizio)
        s.dizio = std::make_unique<cDizioDLL>(c);
    return *s.dizio;
}

TemperatureCache::TemperatureCache()
{
    // kEmpty is the pattern key() gives for any NaN, never for a stored number, so a new cache
    // finds nothing.
    for (uint32_t &k : keys_)
        k = kEmpty;
    for (float &v : values_)
        v = 0;
}

HalvingMemo::HalvingMemo() : patmBits_(0xFFFFFFFFu)
{
    // A NaN marks a node with no stored enthalpy, as find() tests.
    for (float &v : values_)
        v = __builtin_nanf("");
}

void HalvingMemo::usePressure(float patm)
{
    uint32_t bits;
    __builtin_memcpy(&bits, &patm, sizeof bits);
    // Compared as bits: the same pressure keeps the memo, and any other pattern, even -0 against
    // 0, clears it.
    if (bits == patmBits_)
        return;
    patmBits_ = bits;
    for (float &v : values_)
        v = __builtin_nanf("");
}

} // namespace OndrixCoil
