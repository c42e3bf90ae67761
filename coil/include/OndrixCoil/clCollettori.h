#pragma once
// clCollettori: the headers (Calcoli.Coll): outside diameter DcollExt and
// wall SpColl in mm, inside diameter Dcoll in m, pressure drops in kPa.
#include "OndrixCoil/Calcoli.h"

#include <cstdint>
#include <string>

namespace OndrixCoil {

class clCollettori : public Object {
public:
    // ---- Properties, in the order of the interface.
    float VolintColl() const { return m_VolintColl; }
    void setVolintColl(float v) { m_VolintColl = v; }
    float Dpcoll10() const { return m_Dpcoll10; }
    void setDpcoll10(float v) { m_Dpcoll10 = v; }
    float ProfSTD() const { return m_ProfSTD; }
    void setProfSTD(float v) { m_ProfSTD = v; }
    // Wall, mm. With Batt.Seldiacoll 1 and DcollExt set, the Let also
    // derives Dcoll = (DcollExt - 2 SpColl) / 1000.
    float SpColl() const { return m_SpColl; }
    void setSpColl(float v);
    // Inside diameter, m.
    float Dcoll() const { return m_Dcoll; }
    void setDcoll(float v) { m_Dcoll = v; }
    // Outside diameter, mm. With Batt.Seldiacoll 1 outside the free-geometry
    // mode the Let takes the standard wall from MnCollettori (a missing size
    // shows a warning and leaves SpColl 0), then derives Dcoll.
    float DcollExt() const { return m_DcollExt; }
    void setDcollExt(float v);
    const std::string &Mn() const { return m_Mn; }
    void setMn(const std::string &v) { m_Mn = v; }
    float DPcoll() const { return m_DPcoll; }
    void setDPcoll(float v) { m_DPcoll = v; }
    const std::string &MatColl() const { return m_MatColl; }
    void setMatColl(const std::string &v) { m_MatColl = v; }

private:
    float m_VolintColl{0};
    float m_Dpcoll10{0};
    float m_ProfSTD{0};
    float m_SpColl{0};
    float m_Dcoll{0};
    float m_DcollExt{0};
    std::string m_Mn;
    float m_DPcoll{0};
    std::string m_MatColl;
};

} // namespace OndrixCoil
