// The tube object: the collar diameter and the tube-type Let.
#include "OndrixCoil/clTubi.h"

#include "coil/engine/EngineDb.h"
#include "platform/vb/Numbers.h"

namespace OndrixCoil {

float clTubi::calc_dtc(float pa, float Dit, float Sptub, float Spal) const
{
    double d = static_cast<double>(Dit) + 2.0 * Sptub;
    if (pa != 0)
        d += 2.0 * Spal;
    return vb::CSng(d);
}

void clTubi::setTipoTubo(uint8_t v)
{
    Calcoli &engine = oCalcoli();
    if ((v == 1 || v == 3) && !engine.vf1()) {
        engine.messages().MsgBox("The inserted value can be 0 or 2", vbOKOnly | vbInformation,
                                 "Error insert value");
        return;
    }
    m_TipoTubo = v;
    db::Recordset rs =
        engine.cnCoil().query("SELECT * FROM tipotubo WHERE TipoTubo = ?", {vb::Variant(int(v))});
    // A type with no row raises the recordset's "no current record" error.
    m_catipo = vb::CSng(rs.Fields("catipo"));
    m_ntipo = vb::CSng(rs.Fields("ntipo"));
    m_atipo = vb::CSng(rs.Fields("atipo"));
    m_btipo = vb::CSng(rs.Fields("btipo"));
    m_cakers = vb::CSng(rs.Fields("cakers"));
    m_nakers = vb::CSng(rs.Fields("nakers"));
    m_csaha = vb::CSng(rs.Fields("csaha"));
    m_nsaha = vb::CSng(rs.Fields("nsaha"));
    rs.Close();
}

} // namespace OndrixCoil
