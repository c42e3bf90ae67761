// The tube object: the collar diameter and the tube-type Let.
#include "OndrixCoil/clTubi.h"

#include "coil/base/EngineState.h"
#include "platform/vb/Numbers.h"

namespace OndrixCoil {

// Inside diameter plus two tube walls, plus two fin thicknesses only when pa is non-zero: Dit 9,
// Sptub 0.35, Spal 0.1 with pa non-zero give 9.9; with pa 0 they give 9.7.
float clTubi::calc_dtc(float pa, float Dit, float Sptub, float Spal) const
{
    double d = static_cast<double>(Dit) + 2.0 * Sptub;
    if (pa != 0)
        d += 2.0 * Spal;
    return vb::CSng(d);
}

void clTubi::setTipoTubo(uint8_t v)
{
    OwnerScope owner(*this);
    Calcoli &engine = oCalcoli();
    // Outside free-geometry mode, types 1 and 3 are refused with a message and nothing is changed.
    if ((v == 1 || v == 3) && !engine.vf1()) {
        engine.messages().MsgBox("The inserted value can be 0 or 2", vbOKOnly | vbInformation,
                                 "Error insert value");
        return;
    }
    m_TipoTubo = v;
    const TubeTypeRow *row = engineTables(engine).tubeType(v);
    // A type missing from the table raises the no-current-record error, with m_TipoTubo already
    // holding the new value.
    if (row == nullptr)
        raiseNoCurrentRecord();
    m_catipo = row->catipo;
    m_ntipo = row->ntipo;
    m_atipo = row->atipo;
    m_btipo = row->btipo;
    m_cakers = row->cakers;
    m_nakers = row->nakers;
    m_csaha = row->csaha;
    m_nsaha = row->nsaha;
}

} // namespace OndrixCoil
