// The coil object: the Lets that do more than store, and pressatm.
#include "OndrixCoil/clBatteria.h"

#include "coil/base/EngineText.h"
#include "coil/base/EngineState.h"
#include "platform/vb/Numbers.h"

#include <cmath>

namespace OndrixCoil {

void clBatteria::setLanguage(uint8_t v)
{
    OwnerScope owner(*this);
    m_Language = v;
    vSetLanguage(v);
}

void clBatteria::setTubiNoUtil(uint8_t v)
{
    m_TubiNoUtil = v;
    // Values 0 and 2 also reset ntsalt to 0; any other value leaves it as it is.
    if (v == 0 || v == 2)
        setntsalt(0);
}

void clBatteria::setec(uint8_t v)
{
    OwnerScope owner(*this);
    // Only 0 to 2 are stored; a larger value leaves ec unchanged and shows an error box on the
    // engine's sink.
    if (v <= 2) {
        m_ec = v;
        return;
    }
    oCalcoli().messages().MsgBox("Value out of range max value is 2", vbOKOnly | vbCritical,
                                 "Error configuration of exchange");
}

// The three flow configurations exclude one another: setting one clears the other two to 0.
void clBatteria::setConfigFlussiIncrociati(float v)
{
    m_ConfigEquicorrente = 0;
    m_ConfigControCorrente = 0;
    m_ConfigFlussiIncrociati = v;
}

void clBatteria::setConfigEquicorrente(float v)
{
    m_ConfigFlussiIncrociati = 0;
    m_ConfigControCorrente = 0;
    m_ConfigEquicorrente = v;
}

void clBatteria::setConfigControCorrente(float v)
{
    m_ConfigEquicorrente = 0;
    m_ConfigFlussiIncrociati = 0;
    m_ConfigControCorrente = v;
}

void clBatteria::setAltitudine(float v)
{
    // Patm follows the altitude only while PatmoAlt is 0; the altitude itself is stored in either
    // case.
    if (PatmoAlt() == 0) {
        float z = v;
        setPatm(pressatm(z)); // an overflow leaves Patm and Altitudine as they were
    }
    m_Altitudine = v;
}

float clBatteria::pressatm(float &metri) const
{
    const double z = metri;
    // At sea level this gives 101.325 kPa. At z = 1000 m the bracket is 0.1164149 - 0.004450828 =
    // 0.111964, so p = 101.325 * (1 - 0.111964) ≈ 89.98 kPa.
    const double p = 101.325 - (std::pow(z, 2.0) * -4.450828e-9 + z * 0.0001164149) * 101.325;
    return vb::CSng(p);
}

} // namespace OndrixCoil
