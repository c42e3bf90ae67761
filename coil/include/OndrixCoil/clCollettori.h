#pragma once
// clCollettori: the headers (Calcoli.Coll): outside diameter DcollExt and
// wall SpColl in mm, inside diameter Dcoll in m, pressure drops in kPa.
#include "OndrixCoil/Calcoli.h"

#include <cstdint>
#include <string>

namespace OndrixCoil {

struct HeaderRecord;

class clCollettori : public Object {
public:
    // ---- Properties, in the order of the interface.
    // Internal volume of the headers, l (result).
    float VolintColl() const { return m_VolintColl; }
    void setVolintColl(float v) { m_VolintColl = v; }
    // Header pressure drop at nominal conditions, kPa (result).
    float Dpcoll10() const { return m_Dpcoll10; }
    void setDpcoll10(float v) { m_Dpcoll10 = v; }
    // Standard header depth, mm (result).
    float ProfSTD() const { return m_ProfSTD; }
    void setProfSTD(float v) { m_ProfSTD = v; }
    // Wall, mm. With Batt.Seldiacoll 1 and DcollExt set, the Let also
    // derives Dcoll = (DcollExt - 2 SpColl) / 1000.
    //
    // A header the caller gives (header mode 1) serves the next rating only:
    // a Dcoll derived by the DcollExt or SpColl Let, or a Dcoll set above 0
    // (also by DCollMnDb), after the last rating; with Calcoli.Ncoll.
    float SpColl() const { return m_SpColl; }
    void setSpColl(float v);
    // Inside diameter, m.
    float Dcoll() const { return m_Dcoll; }
    void setDcoll(float v)
    {
        m_Dcoll = v;
        given_ = v > 0;
    }
    // Outside diameter, mm. With Batt.Seldiacoll 1 outside the free-geometry
    // mode the Let takes the standard wall from MnCollettori (a missing size
    // shows a warning and leaves SpColl 0), then derives Dcoll.
    float DcollExt() const { return m_DcollExt; }
    void setDcollExt(float v);
    // Size code of the header pipe (text).
    const std::string &Mn() const { return m_Mn; }
    void setMn(const std::string &v) { m_Mn = v; }
    // Header pressure drop, kPa (result).
    float DPcoll() const { return m_DPcoll; }
    void setDPcoll(float v) { m_DPcoll = v; }
    // Header material: "CU" copper, "FE" steel (text).
    const std::string &MatColl() const { return m_MatColl; }
    void setMatColl(const std::string &v) { m_MatColl = v; }

private:
    friend struct HeaderRecord;
    // The record holds a header the caller gave.
    bool given_{false};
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
