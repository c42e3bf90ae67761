#include "app/selection/water/WaterScan.h"

#include "OndrixCoil.h"
#include "app/catalog/CatalogSupport.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/Units.h"
#include "app/output/TecData.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/WorkTables.h"
#include "app/selection/water/WaterGrid.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Numbers.h"

#include <cmath>
#include <limits>

void H2ORatingTally::vAdd(int16_t r)
{
    if (r == 0)
        ++lRated;
    else if (r >= 1000 && r < 1000 + static_cast<int>(alCodes.size()))
        ++alCodes[static_cast<size_t>(r - 1000)];
}

int16_t H2ORatingTally::iTopCode() const
{
    size_t top = 0;
    for (size_t i = 1; i < alCodes.size(); ++i)
        if (alCodes[i] > alCodes[top])
            top = i;
    return alCodes[top] > 0 ? static_cast<int16_t>(1000 + top) : int16_t{0};
}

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

H2OBand stH2OBandOf(const H2OBand &band, H2OTier tier)
{
    H2OBand b = band;
    if (tier != H2OTier::Band)
        b.flDpLow = 0;
    if (tier == H2OTier::NoEdges)
        b.flHigh = std::numeric_limits<double>::max();
    return b;
}

void H2OVariantRatings::Rated::vGiveTo(ST_ITEM &st) const
{
    const int16_t u = st.iNumUnit;
    st = item;
    st.iNumUnit = u;
}

const H2OVariantRatings::Rated *H2OVariantRatings::find(int16_t n) const
{
    if (n < 0 || n >= static_cast<int16_t>(at_.size()) || at_[static_cast<size_t>(n)] < 0)
        return nullptr;
    return &rated_[static_cast<size_t>(at_[static_cast<size_t>(n)])];
}

void H2OVariantRatings::vKeep(int16_t n, Rated rated)
{
    if (n < 0 || n >= static_cast<int16_t>(at_.size()))
        return;
    int8_t &at = at_[static_cast<size_t>(n)];
    if (at >= 0) {
        rated_[static_cast<size_t>(at)] = std::move(rated);
        return;
    }
    at = static_cast<int8_t>(rated_.size());
    rated_.push_back(std::move(rated));
}

namespace {

// What the trial of a variant learns from its rating besides the item.
struct Outcome {
    int16_t r = 0;
    bool bUnsteady = false;
    double flPorMin = 0;
};

// Variant n of st rated (iCalcCoilH2O), st holding the rating. With `kept`
// (the outlet given) a variant rated before in the scan is given back
// instead, without asking the engine, and a new rating is kept.
Outcome stRateVariant(OndrixCoil::Calcoli &eng, ST_ITEM &st, int16_t n, int16_t iCatMode, const ST_H2O_DUTY &d,
                      const H2OHeaders &hdr, H2OVariantRatings *kept)
{
    // A given flow is shared among the units: the rating depends on the count.
    if (d.bFlowGiven)
        kept = nullptr;
    if (const H2OVariantRatings::Rated *known = kept ? kept->find(n) : nullptr) {
        known->vGiveTo(st);
        return {known->r, known->bUnsteady, known->flPorMin};
    }
    Outcome now;
    now.r = iCalcCoilH2O(eng, st, n, iCatMode, d, hdr);
    // A variant without circuits is not rated: the engine holds another rating.
    if (now.r == 0 && st.iCircuit != 0) {
        now.bUnsteady = eng.SeveralFlows() ||
                        (eng.rel() >= OndrixCoil::kReynoldsLaminar && eng.rel() < OndrixCoil::kReynoldsTurbulent);
        now.flPorMin = flH2OSmallerFlow(eng, st, d);
    }
    if (kept)
        kept->vKeep(n, {now.r, st, now.bUnsteady, now.flPorMin});
    return now;
}

// The capacity of one unit of st (st.iNumUnit units) on the first header
// variant the engine rates; false when it rates none.
bool bFirstCapacity(OndrixCoil::Calcoli &eng, const ST_ITEM &st, int16_t iCatMode, const ST_H2O_DUTY &d,
                    const H2OHeaders &hdr, H2ORatingTally *tally, H2OVariantRatings *kept, double &flResaUn)
{
    for (int16_t n = 0; n <= 9; ++n) {
        const bool last = iCatMode == 2 || n >= 9 || iCollVarCode(st, n + 1) == 0;
        ST_ITEM t = st;
        const int16_t r = stRateVariant(eng, t, n, iCatMode, d, hdr, kept).r;
        if (tally)
            tally->vAdd(r);
        if (r == 0) {
            flResaUn = t.flResaUn;
            return true;
        }
        if (last)
            break;
    }
    return false;
}

} // namespace

int16_t iH2OStartUnits(OndrixCoil::Calcoli &eng, const std::vector<ST_ITEM> &models, int16_t iCatMode,
                       const ST_H2O_DUTY &d, const H2OHeaders &hdr, double flLow, int16_t uMax,
                       H2ORatingTally *tally, const std::vector<H2OVariantRatings *> &kept)
{
    if (uMax < 1)
        return 1;
    // The capacity of one unit of each model at the current count; rated
    // false when the engine rates none of its variants.
    std::vector<double> q(models.size(), 0.0);
    std::vector<bool> rated(models.size(), false);
    for (int16_t u = 1;; ++u) {
        for (size_t i = 0; i < models.size(); ++i) {
            // Only a given flow, shared among the units, changes a unit's rating with the count.
            if (u == 1 || d.bFlowGiven) {
                ST_ITEM st = models[i];
                st.iNumUnit = u;
                rated[i] = bFirstCapacity(eng, st, iCatMode, d, hdr, tally, i < kept.size() ? kept[i] : nullptr, q[i]);
            }
            if (rated[i] && static_cast<double>(vb::CSng(flLow / u)) < q[i])
                return u;
        }
        if (u >= uMax)
            return u;
    }
}

int16_t iH2OFirstVariant(OndrixCoil::Calcoli &eng, ST_ITEM &st, int16_t iCatMode, const ST_H2O_DUTY &d,
                         const H2OHeaders &hdr, const H2OBand &band, H2OLeave leave, int16_t iFirst,
                         H2ORatingTally *tally, H2OVariantRatings *kept, double *pflPorMin)
{
    for (int16_t n = iFirst; n <= 9; ++n) {
        // The last variant: out of catalogue the first, else the one before
        // the first without a header code.
        const bool last = iCatMode == 2 || n >= 9 || iCollVarCode(st, n + 1) == 0;
        const Outcome now = stRateVariant(eng, st, n, iCatMode, d, hdr, kept);
        if (tally)
            tally->vAdd(now.r);
        if (now.r == 0) {
            // Above the band's top the next variant, with more circuits,
            // carries less and may meet the band: it is tried. Below the
            // bottom the next carries less still, and the model is left;
            // unless this one was rated on the largest of several flows that
            // meet the outlet, or on a flow of the laminar-turbulent
            // transition (a fluid near its laminar range): that says nothing
            // of the next one, the capacity does not fall steadily there.
            if (band.bCapLow(st.flResaUn, st.iNumUnit) && leave == H2OLeave::OnCapacity && !now.bUnsteady)
                return -1;
            if (band.bCapOk(st.flResaUn, st.iNumUnit) && band.bDpOk(st.flDtReal)) {
                if (pflPorMin)
                    *pflPorMin = now.flPorMin;
                return n;
            }
        }
        if (last)
            return -1;
    }
    return -1;
}

bool bH2OSelection(int16_t iFami, COndrix &ondrix, H2OHeaders &hdr, const std::function<int16_t()> &scan,
                   const std::function<int16_t()> &copy, const std::function<std::string()> &why)
{
    if (iFami == 0) {
        vMsgErr(kH2OMsgNotAllowed);
        return false;
    }
    // Every catalogue read of the selection counts (the header sizes, the
    // scan's ranges, groups and models): when one fails, the refill it is
    // part of is rolled back and the selection ends with no row, said once.
    CReadWatch reads(CDatabase::instance(), kDbVarnel);
    try {
        hdr.bLoad();
        int16_t rows = 0;
        if (!reads.bFailed()) {
            CWorkRefill refill;
            vClrH2OAppo();
            rows = scan();
            if (!reads.bFailed() && !refill.bEnd())
                return false;
        }
        if (!reads.bFailed()) {
            ondrix.vReportMessages();
            if (rows > 0) {
                CWorkRefill refill;
                vClrItmAppo();
                rows = copy();
                if (!reads.bFailed() && !refill.bEnd())
                    return false;
            }
        }
        if (reads.bFailed()) {
            // No candidate of this selection stays for the grid, the print
            // or the cart, and the engine's remarks on its ratings go.
            ondrix.takeMessages();
            vClrH2OAppo();
            vClrItmAppo();
            reads.bReport();
            return false;
        }
        if (rows > 0)
            return true;
        // No row: the reason, not a refusal of the selection's type.
        if (const std::string reason = why(); !reason.empty())
            vMsgErrRaw(reason);
    } catch (const vb::RuntimeError &e) {
        // The engine refused a property or failed: the selection ends here.
        ondrix.takeMessages();
        vMsgErrRaw(std::to_string(e.number()) + " " + e.what());
    }
    return false;
}

bool bH2OFluidRange(COndrix &ondrix, int16_t iCodFlu, double flMixF0, float &flTMin, float &flTMax)
{
    if (iCodFlu == iCodFluUsr)
        return false;
    OndrixCoil::Calcoli &eng = ondrix.engine();
    const OndrixCoil::Calcoli::Scope scope(eng);
    const auto &r = eng.Refrig();
    try {
        // Loading the fluid's row (as a rating does) gives its range.
        r->setPosrefr(vb::numberText(flMixF0));
        r->Refral(20.0f, r->Posrefr());
    } catch (const vb::RuntimeError &) {
        return false;
    }
    flTMin = r->tempmin();
    flTMax = r->tempmax();
    return flTMin < flTMax;
}

bool bH2OOutOfRange(double flTem, float flTMin, float flTMax)
{
    // The engine compares the temperatures it is given, in single precision;
    // the window refuses, besides, what the range message shows refused.
    const float t = vb::CSng(flTem);
    double v = flTem;
    return t < flTMin || t > flTMax || !bRangeTakes(v, flTMin, true, flTMax, true, UM_TEMP);
}

std::string szH2OFluidRange(const std::string &szMix, float flTMin, float flTMax, const std::string &szCaption)
{
    return szMix + ": " + szLmtMsg(flTMin, flTMax, szCaption, UM_TEMP, false);
}

std::string szH2OEngineText(COndrix &ondrix, int16_t iCode)
{
    OndrixCoil::Calcoli &eng = ondrix.engine();
    const OndrixCoil::Calcoli::Scope scope(eng);
    const auto &batt = eng.Batt();
    const uint8_t keep = batt->Language();
    const int16_t lang = CDictionary::instance().iLanguageOUT();
    batt->setLanguage(static_cast<uint8_t>(lang >= 0 && lang <= 4 ? lang : 0));
    std::string text = eng.CalcComuni()->InsertErrors(iCode == 1001 ? 1000 : iCode);
    batt->setLanguage(keep);
    return text;
}

std::string szH2OEngineText(COndrix &ondrix, int16_t iCode, const ST_H2O_DUTY &d, const std::string &szMix,
                            bool bWithCode)
{
    std::string text = szH2OEngineText(ondrix, iCode);
    if (bWithCode)
        text += " (" + std::to_string(iCode) + ")";
    float tMin = 0, tMax = 0;
    if (iCode == 1028 && bH2OFluidRange(ondrix, d.iCodFlu, d.flMixF0, tMin, tMax))
        text += "\r\n" + szH2OFluidRange(szMix, tMin, tMax, szTranslate("Temperatura fluido"));
    return text;
}

std::string szH2OWhyNoRow(COndrix &ondrix, const H2ORatingTally &t, const ST_H2O_DUTY &d, const std::string &szMix)
{
    if (t.bNoMaxModel)
        return t.bNoMaxModelSaid ? std::string() : szTranslate(kH2OMsgNoMaxModel);
    const int16_t code = t.iTopCode();
    if (t.lRated == 0 && code != 0)
        return szH2OEngineText(ondrix, code, d, szMix);
    return szTranslate(kH2OMsgNoProduct);
}

int16_t iH2OVerifica(COndrix &ondrix, H2OHeaders &hdr, ST_ITEM &st, int16_t iKind, int16_t n, const ST_H2O_DUTY &d,
                     const std::function<void(ST_ITEM &, double flPorMin)> &write)
{
    // A catalogue read that fails leaves no row, said once.
    CReadWatch reads(CDatabase::instance(), kDbVarnel);
    const auto unread = [&] {
        vClrItmAppo();
        reads.bReport();
        return kH2OReadFailed;
    };
    const bool found = bFindStItm(st, iKind);
    if (found)
        hdr.bLoad();
    if (reads.bFailed())
        return unread();
    if (!found)
        return -1;
    st.iNumUnit = 1;
    OndrixCoil::Calcoli &eng = ondrix.engine();
    const int16_t r = iCalcCoilH2O(eng, st, n, 1, d, hdr);
    ondrix.vReportMessages();
    if (r != 0)
        return r;
    const double porMin = flH2OSmallerFlow(eng, st, d);
    st.szDes = st.szCod + szDesCircuit(st);
    st.flSonTot = st.flPreSon;
    st.iSelType = 127;
    {
        CWorkRefill refill;
        vClrItmAppo();
        write(st, porMin);
        if (!reads.bFailed())
            return refill.bEnd() ? 0 : kH2ORateUnusable;
    }
    // A read for the row failed: the refill is rolled back, and no row stays.
    return unread();
}
