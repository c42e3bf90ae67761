/*
 * Applies the condenser window's per-field rules: chkConField stores the field's value in
 * ST_SEL_CON and builds the refusal text from the shown captions and the bounds in display units.
 * A refused value stays in the record, so the window gets the stored value back in flVal together
 * with the message. Some checks compare against other fields already in the record, so their
 * result depends on what was typed earlier.
 */
#include "app/condenser/calc/ConInputs.h"

#include "app/condenser/calc/ConRating.h"
#include "app/core/Dictionary.h"
#include "app/core/Units.h"
#include "app/selection/Limits.h"

namespace condenser {

ConFieldCheck chkConField(int index, double flVal, ST_SEL_CON &st, const ST_FRE &fre, const ConFieldCaps &caps)
{
    ConFieldCheck c;
    c.flVal = flVal;
    const double v = flVal;
    auto cap = [&](int i) { return caps[static_cast<size_t>(i)]; };
    switch (index) {
    case 0:
        // The capacity is stored before the check, so even a refused 0 stays in the record.
        st.flCapFri = v;
        if (v <= 0)
            c.szRefusal = szFmtUm(0, UM_POWER_KW) + " < " + cap(0);
        break;
    case 1:
        c.szRefusal = szLowerBoundRefusal(c.flVal, kAbsZeroC, false, cap(1), UM_TEMP);
        st.flTemEva = c.flVal;
        // The comparison uses the outside-air temperature already in the record. Changing field 3
        // afterwards does not check the evaporating temperature again.
        if (c.szRefusal.empty() && v > st.flTemAri)
            c.szRefusal = cap(1) + " > " + cap(3);
        break;
    case 2:
        st.flCapCon = v;
        if (v <= 0)
            c.szRefusal = szFmtUm(0, UM_POWER_KW) + " < " + cap(2);
        break;
    case 3:
        st.flTemAri = v;
        if (v <= 0)
            c.szRefusal = szFmtUm(0, UM_TEMP) + " < " + cap(3);
        else if (v > 80)
            c.szRefusal = szFmtUm(80, UM_TEMP) + " >= " + cap(3);
        break;
    case 4:
        st.flTemCon = v;
        // Example: with air at 35 °C, a condensing temperature of 39 is refused (39 − 5 = 34 < 35)
        // and 40 is accepted.
        if (v - 5 < st.flTemAri)
            c.szRefusal = szTranslate("Delta T non ammesso") + "\r\n" + cap(4) + " - " + cap(3) +
                          " >= " + szFmtUm(5, UM_TEMP_DIFF);
        else if (v > fre.flMCo)
            c.szRefusal = cap(4) + " " + szTranslate("superiore al limite del refrigerante") + " " +
                          szFmtUm(fre.flMCo, UM_TEMP);
        break;
    case 5:
        // The linear derating reaches 0 at kAltZero: far below it a
        // condenser does almost nothing. The range of the other lines holds.
        c.szRefusal = szLmtRefusal(c.flVal, 0, kAltMaxSel, cap(5), UM_DIST);
        st.flAltitud = c.flVal;
        break;
    case 6:
        c.szRefusal = szLmtRefusal(c.flVal, 2, 120, cap(6), UM_DBA);
        st.flSonReq = c.flVal;
        break;
    case 7:
        st.flSonDst = v;
        if (v <= 0)
            c.szRefusal = "0 < " + cap(7);
        break;
    case 8:
        // The cast truncates toward zero: 2.7 is stored as 2, and −0.5 becomes 0 and is accepted.
        st.iNumUni = static_cast<int16_t>(v);
        if (st.iNumUni < 0)
            c.szRefusal = "0 <= " + cap(8);
        break;
    case 10: {
        // The desuperheating is stored and shown back as chkDesurr leaves it, even when it fails.
        // bForced switches the message to a bound on the condensing temperature (100 − flMin) in
        // place of the min–max range.
        const DesurrCheck d = chkDesurr(v, st.flTemCon, fre.flMSu);
        st.flDesurr = d.flDesurr;
        c.flVal = d.flDesurr;
        if (d.bFailed) {
            const std::string bounds = d.bForced ? szCondMsg(100 - d.flMin, cap(4), ">=", UM_TEMP, false)
                                                 : szLmtMsg(d.flMin, d.flMax, cap(10), UM_TEMP_DIFF, false);
            c.szRefusal = cap(10) + " " + szTranslate("fuori limite") + "\r\n" + bounds + "\r\n" +
                          szTranslate("Contattare Uff. Tecnico OXU");
        }
        break;
    }
    default: break;
    }
    return c;
}

} // namespace condenser
