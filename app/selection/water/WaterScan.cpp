#include "app/selection/water/WaterScan.h"

#include "app/core/Helpers.h"
#include "app/output/TecData.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/WorkTables.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Numbers.h"

bool H2OBand::bCapOk(double flResaUn, int16_t u) const
{
    if (u < 1)
        return false;
    return !(flLow / u > flResaUn) && !(flHigh / u < flResaUn);
}

H2OBand stH2OBand(double flCapReq, double flRiserva, double flLmtInf, double flLmtSup, double flMaxDP,
                  double flDpHigh)
{
    H2OBand b;
    b.flLow = flCapReq - flLmtInf * flCapReq;
    b.flHigh = (flCapReq + flRiserva * flCapReq / 100.0) * (1.0 + flLmtSup);
    b.flDpLow = 0.2 * flMaxDP;
    b.flDpHigh = flDpHigh * flMaxDP;
    return b;
}

int16_t iH2OStartUnits(OndrixCoil::Calcoli &eng, const ST_ITEM &stMax, int16_t iCatMode, const ST_H2O_DUTY &d,
                       const H2OHeaders &hdr, double flLow, int16_t uMax)
{
    int16_t u = 0;
    for (;;) {
        ++u;
        ST_ITEM st = stMax;
        st.iNumUnit = u;
        // Only a rating that succeeded has a capacity to compare.
        if (iCalcCoilH2O(eng, st, 0, iCatMode, d, hdr) == 0 &&
            static_cast<double>(vb::CSng(flLow / u)) < st.flResaUn)
            break;
        if (u >= uMax)
            break;
    }
    return u;
}

int16_t iH2OFirstVariant(OndrixCoil::Calcoli &eng, ST_ITEM &st, int16_t iCatMode, const ST_H2O_DUTY &d,
                         const H2OHeaders &hdr, const H2OBand &band, H2OLeave leave, int16_t iFirst)
{
    for (int16_t n = iFirst; n <= 9; ++n) {
        // The last variant: out of catalogue the first, else the one before
        // the first without a header code.
        const bool last = iCatMode == 2 || n >= 9 || iCollVarCode(st, n + 1) == 0;
        const int16_t r = iCalcCoilH2O(eng, st, n, iCatMode, d, hdr);
        if (r == 0) {
            const bool capOk = band.bCapOk(st.flResaUn, st.iNumUnit);
            if (!capOk && leave == H2OLeave::OnCapacity)
                return -1;
            if (capOk && band.bDpOk(st.flDtReal))
                return n;
        }
        if (last)
            return -1;
    }
    return -1;
}

bool bH2OSelection(int16_t iFami, COndrix &ondrix, H2OHeaders &hdr, const std::function<int16_t()> &scan,
                   const std::function<int16_t()> &copy)
{
    if (iFami == 0) {
        vMsgErr(kH2OMsgNotAllowed);
        return false;
    }
    try {
        hdr.bLoad();
        int16_t rows = 0;
        {
            CWorkRefill refill;
            vClrH2OAppo();
            rows = scan();
            if (!refill.bEnd())
                return false;
        }
        ondrix.vReportMessages();
        if (rows > 0) {
            CWorkRefill refill;
            vClrItmAppo();
            rows = copy();
            if (!refill.bEnd())
                return false;
        }
        if (rows > 0)
            return true;
    } catch (const vb::RuntimeError &e) {
        // The engine refused a property or failed: the selection ends here.
        ondrix.takeMessages();
        vMsgErrRaw(std::to_string(e.number()) + " " + e.what());
        return false;
    }
    vMsgErr(kH2OMsgNotAllowed);
    return false;
}

int16_t iH2OVerifica(COndrix &ondrix, H2OHeaders &hdr, ST_ITEM &st, int16_t iKind, int16_t n, const ST_H2O_DUTY &d,
                     const std::function<void(ST_ITEM &)> &write)
{
    if (!bFindStItm(st, iKind))
        return -1;
    hdr.bLoad();
    st.iNumUnit = 1;
    const int16_t r = iCalcCoilH2O(ondrix.engine(), st, n, 1, d, hdr);
    ondrix.vReportMessages();
    if (r != 0)
        return r;
    st.szDes = st.szCod + szDesCircuit(st);
    st.flSonTot = st.flPreSon;
    st.iSelType = 127;
    CWorkRefill refill;
    vClrItmAppo();
    write(st);
    return refill.bEnd() ? 0 : kH2ORateUnusable;
}
