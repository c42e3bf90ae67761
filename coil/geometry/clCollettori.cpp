// The header object: the outside-diameter and wall Lets, and the standard
// wall look-up of table MnCollettori.
#include "OndrixCoil/clCollettori.h"

#include "OndrixCoil/clBatteria.h"
#include "OndrixCoil/clCalcComuni.h"
#include "coil/base/EngineState.h"
#include "coil/base/EngineText.h"
#include "platform/vb/Numbers.h"

namespace OndrixCoil {

namespace {

// Dcoll (m) from the outside diameter and the wall (mm), in Single arithmetic.
float insideDiameter(float dcollExt, float spColl)
{
    const float d = dcollExt - 2.0f * spColl;
    return d / 1000.0f;
}

} // namespace

void clCollettori::setDcollExt(float v)
{
    OwnerScope owner(*this);
    Calcoli &engine = oCalcoli();
    m_DcollExt = v;
    const uint8_t sel = engine.Batt()->Seldiacoll();
    if (v != 0 && !engine.vf1() && sel == 1) {
        m_SpColl = engine.CalcComuni()->FindThickness(v);
        if (m_SpColl == 0)
            engine.messages().MsgBox(
                engineTranslate("Il diametro del collettore inserito non è disponibile"),
                vbOKOnly | vbExclamation, "Error");
    }
    given_ = m_DcollExt != 0 && m_SpColl != 0 && sel == 1;
    if (given_)
        m_Dcoll = insideDiameter(m_DcollExt, m_SpColl);
}

void clCollettori::setSpColl(float v)
{
    OwnerScope owner(*this);
    m_SpColl = v;
    if (m_DcollExt != 0 && v != 0 && oCalcoli().Batt()->Seldiacoll() == 1) {
        m_Dcoll = insideDiameter(m_DcollExt, m_SpColl);
        given_ = true;
    }
}

float clCalcComuni::FindThickness(float dia)
{
    OwnerScope owner(*this);
    // The diameter is matched as its decimal text ("48.3"), as the table holds it.
    const double key = vb::Val(vb::numberText(dia));
    const HeaderSizeRow *row = engineTables(oCalcoli()).headerByOutsideDiameter(key);
    return row != nullptr ? vb::CSng(row->SpColl) : 0.0f;
}

} // namespace OndrixCoil
