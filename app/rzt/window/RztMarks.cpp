/*
 * Builds the marks for a circuit whose rated pressure drop exceeds the user's maximum.
 */
#include "app/rzt/window/RztMarks.h"

#include "app/core/Helpers.h"
#include "app/core/Units.h"
#include "platform/vb/Text.h"

namespace {

void vAddMarks(CSelMarks &m, const ST_RZT_CONF &p, bool bLt)
{
    const double maxDp = bLt ? p.flPerCaML : p.flPerCaMH;
    const double dp = bLt ? p.stCalOut.flPerCaL : p.stCalOut.flPerCaH;
    // Both drops go through flAsShown for kPa, so the mark agrees with the figures shown; an
    // unrated unit or a maximum of 0 or less never marks.
    if (p.stCalOut.flLenPak != 0 && maxDp > 0 && flAsShown(dp, UM_PRESS_KPA) > flAsShown(maxDp, UM_PRESS_KPA))
        m.vAdd(SelLimit::DpOverMax);
}

} // namespace

CSelMarks stRztMarks(const ST_RZT_CONF &p, bool bLt)
{
    CSelMarks m;
    vAddMarks(m, p, bLt);
    return m;
}

std::string szRztFootnote(const ST_RZT_CONF &p, bool bTwo)
{
    // A reason of both circuits is named once.
    CSelMarks m;
    vAddMarks(m, p, true);
    if (bTwo)
        vAddMarks(m, p, false);
    return szSelFootnote(m.szSign(), m.szNote());
}
