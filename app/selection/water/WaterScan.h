#pragma once
// The pieces of a catalogue scan that the brine-cooler and dry-cooler
// selections share: the capacity and pressure-drop band of a duty, the
// start unit count of a group from what its models rate at the duty, and
// the trial of a candidate's header variants.
//
//   H2OBand band = stH2OBand(cap, reserve, gflLmtInf, gflLmtSup, maxDP, 1.1);
//   std::vector<H2OVariantRatings> kept(models.size());  // one per model, for the whole scan
//   int16_t u = iH2OStartUnits(eng, models, iCatMode, duty, hdr, band.flLow, uMax, &tally, {&kept[0], ...});
//   ... for each model i, st = models[i], st.iNumUnit = u:
//   int16_t n = iH2OFirstVariant(eng, st, iCatMode, duty, hdr, band, H2OLeave::OnCapacity, 0, &tally, &kept[i]);
//   if (n >= 0) ... st holds the accepted rating of variant n
#include "app/selection/water/CoilH2O.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A selection whose type is not allowed (no family or range chosen).
inline constexpr const char *kH2OMsgNotAllowed = "Tipo di selezione non permesso\r\n\r\nSelection not allowed";
// A group's largest model that the catalogue does not hold.
inline constexpr const char *kH2OMsgNoMaxModel = "Impossibile trovare il modello pi\xC3\xB9 grande";

// What the engine ratings of a calculation came to, so that a selection
// that keeps no row can say why: the ratings that succeeded and how many
// times each code (1000 to 1127) refused a candidate.
struct H2ORatingTally {
    long lRated = 0;
    std::array<long, 128> alCodes{};
    // A group's largest model was missing (already said when its table
    // could not be read: bNoMaxModelSaid).
    bool bNoMaxModel = false;
    bool bNoMaxModelSaid = false;
    // Counts the result of one rating (0 rated; an engine code refused).
    void vAdd(int16_t r);
    // The code that refused most candidates (the lowest of equals); 0 when
    // none was refused.
    int16_t iTopCode() const;
};

// The capacity band of the whole duty (kW) and the fluid pressure-drop band
// (kPa) of one unit.
struct H2OBand {
    double flLow = 0, flHigh = 0;
    double flDpLow = 0, flDpHigh = 0;
    // The capacity of one unit of u units lies in the band (ends included).
    bool bCapOk(double flResaUn, int16_t u) const;
    // It lies below the band's bottom.
    bool bCapLow(double flResaUn, int16_t u) const { return u < 1 || flLow / u > flResaUn; }
    // The pressure drop lies in its band (ends included).
    bool bDpOk(double flDp) const { return flDp >= flDpLow && flDp <= flDpHigh; }
};

// low = cap - inf x cap; high = (cap + reserve% x cap) x (1 + sup); the
// pressure drop from 0.2 x maxDP to dpHigh x maxDP (brine coolers 1.1, dry
// coolers 1.2). inf and sup are fractions.
H2OBand stH2OBand(double flCapReq, double flRiserva, double flLmtInf, double flLmtSup, double flMaxDP,
                  double flDpHigh);
// The bands a scan tries in turn, each only when those before it left no
// row, so that no looser limit finds nothing where a stricter one found a
// unit: the band itself, which says which rows are preferred; then without
// its least pressure drop (and a sound limit without its least level); then
// without the top of the capacity as well. The duty and the limits the user
// typed stay: the capacity from low, the pressure drop up to the band's top.
enum class H2OTier : int16_t { Band, NoFloor, NoEdges };
inline constexpr H2OTier kH2OTiers[] = {H2OTier::Band, H2OTier::NoFloor, H2OTier::NoEdges};
H2OBand stH2OBandOf(const H2OBand &band, H2OTier tier);

// The ratings of one model's header variants, kept through the start
// count, the passes and the bands of a scan when the outlet temperature is
// given: a unit's rating does not depend then on the unit count, and each
// variant is rated once. One per model and scan (the same duty, catalogue
// mode and headers).
class H2OVariantRatings {
public:
    // A variant as the engine rated it.
    struct Rated {
        int16_t r = 0; // the engine's code
        // The item as the rating left it: every field the rating wrote.
        ST_ITEM item;
        // Rated on the largest of several flows that meet the outlet, or on
        // a flow of the laminar-turbulent transition.
        bool bUnsteady = false;
        double flPorMin = 0; // flH2OSmallerFlow of the rating
        // st, a copy of the same model, becomes the item as rated; its unit
        // count stays its own.
        void vGiveTo(ST_ITEM &st) const;
    };
    // Variant n's rating, nullptr when it has not been rated.
    const Rated *find(int16_t n) const;
    void vKeep(int16_t n, Rated rated);

private:
    // Where variant n's rating stands in rated_; -1 when it has none.
    std::array<int8_t, 10> at_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<Rated> rated_;
};

// The start unit count of a group: the smallest u from 1 at which one of
// its models (the largest of the catalogue first) rates a capacity of one
// unit (flResaUn, as the scan compares it, on the first header variant the
// engine rates) above low / u; uMax when none does before u reaches it. The
// largest model by its nominal rating need not be the largest at the duty
// (a coil rated on the turbulent branch may run laminar at the duty), so
// every model is rated: no count at which a model could meet the duty is
// skipped. With the outlet temperature given a unit's capacity does not
// depend on the count, and each model is rated once; `kept` (one entry per
// model, nullptr for a model whose ratings are not kept) then holds those
// ratings for the rest of the scan and gives back any the scan made before.
// A limit below 1 rates nothing and gives 1 (no count is tried). Every
// rating is counted in `tally` when one is given.
int16_t iH2OStartUnits(OndrixCoil::Calcoli &eng, const std::vector<ST_ITEM> &models, int16_t iCatMode,
                       const ST_H2O_DUTY &d, const H2OHeaders &hdr, double flLow, int16_t uMax,
                       H2ORatingTally *tally = nullptr, const std::vector<H2OVariantRatings *> &kept = {});

// When the trial of a model's header variants (iH2OFirstVariant) leaves the
// model: at its first variant accepted, after its last variant and, by this
// choice, at a successful rating below the capacity band. A variant the
// engine refuses, one above the band's top and one in the capacity band with
// its pressure drop outside its band go on to the next.
// OnCapacity takes a variant below the band's bottom to mean that the next
// ones, with more circuits, carry less still, and leaves the model there: a
// later variant that would carry more is not tried. Where that variant's
// rating took the largest of several flows that meet the outlet
// (Calcoli::SeveralFlows), or a flow of the laminar-turbulent transition of
// the tubes (Calcoli::rel from 2300 to 10000), the capacity does not fall
// steadily there, and the next variant is tried all the same.
enum class H2OLeave {
    OnCapacity, // the model is left at a variant below the band (brine coolers)
    NextVariant // the next variant is tried (dry coolers)
};

// Tries the header variants of a candidate of st.iNumUnit units in order,
// from iFirst (0 to 9; only variant 0 out of catalogue), until one rates
// with code 0, its capacity in the band and its pressure drop in the band:
// returns that variant, st holding its rating and *pflPorMin (when given)
// its smaller flow (flH2OSmallerFlow); -1 when none is accepted. Variants
// end at the first without a header code (or at 9). Every trial is counted
// in `tally` when one is given. With `kept` (and the outlet given) a
// variant already rated takes its kept rating and the engine is not asked
// again.
int16_t iH2OFirstVariant(OndrixCoil::Calcoli &eng, ST_ITEM &st, int16_t iCatMode, const ST_H2O_DUTY &d,
                         const H2OHeaders &hdr, const H2OBand &band, H2OLeave leave, int16_t iFirst = 0,
                         H2ORatingTally *tally = nullptr, H2OVariantRatings *kept = nullptr,
                         double *pflPorMin = nullptr);

// The frame of a catalogue selection of the brine-cooler and dry-cooler
// lines: the header sizes read, the scan `scan` into H2OAppo and then
// `copy` of its kept rows into ItmAppo, each as one refill of the work
// tables, and the engine's messages reported once. "Tipo di selezione non
// permesso" when no family is chosen; when no row is kept, the text of
// `why` (nothing when it is empty: the reason was said already); a run-time
// error of the engine ends the selection with its number and text. A
// catalogue read of the selection that fails (the header sizes, any read of
// `scan` or `copy`) ends it with no row in H2OAppo and ItmAppo and the one
// box "Database non utilizzabile" with the file and why; reads after it
// fail at once, so `scan` may simply give up. True when rows were kept.
bool bH2OSelection(int16_t iFami, COndrix &ondrix, H2OHeaders &hdr, const std::function<int16_t()> &scan,
                   const std::function<int16_t()> &copy, const std::function<std::string()> &why);

// The range (°C) in which the engine rates the fluid of position flMixF0
// (its tempmin and tempmax), read through the engine; false when the
// engine holds no such fluid. The user-defined fluid has no range of its
// own: false.
bool bH2OFluidRange(COndrix &ondrix, int16_t iCodFlu, double flMixF0, float &flTMin, float &flTMax);
// A fluid temperature the engine refuses for the fluid (code 1028), or that
// the range message (szH2OFluidRange) shows refused.
bool bH2OOutOfRange(double flTem, float flTMin, float flTMax);
// "<mixture>: <min> <= <caption> <= <max>", the range in display units.
std::string szH2OFluidRange(const std::string &szMix, float flTMin, float flTMax, const std::string &szCaption);
// The engine's own text of a code, in the user's language.
std::string szH2OEngineText(COndrix &ondrix, int16_t iCode);
// The same, with the code after it when bWithCode is set; for 1028 (a
// fluid temperature outside the fluid's range) followed by the mixture and
// its range.
std::string szH2OEngineText(COndrix &ondrix, int16_t iCode, const ST_H2O_DUTY &d, const std::string &szMix,
                            bool bWithCode = false);
// Why a selection kept no row: the engine's text of the code that refused
// the candidates when no rating succeeded (a missing largest model, when
// nothing was rated for want of it), else "Nessun prodotto rispondente"
// (the ratings succeeded and no model met the duty, or no model was
// rated); "" when the reason was said already.
std::string szH2OWhyNoRow(COndrix &ondrix, const H2ORatingTally &t, const ST_H2O_DUTY &d, const std::string &szMix);

// The rating of a verification: the model st (family, range and code set)
// looked up in the catalogue of kind iKind, rated as one unit with header
// variant n, the engine's messages reported. Rated, st is described
// (code and circuit), its sound and selection type set, and `write` puts it
// alone into ItmAppo (one refill) with its smaller flow (flH2OSmallerFlow):
// 0. -1 when the catalogue has no such model, the engine's code when it
// refused the model, kH2ORateUnusable when ItmAppo could not be written,
// kH2OReadFailed when a catalogue read failed (the model, the header sizes,
// a read of `write`: said once, ItmAppo then empty). A run-time error of the
// engine reaches the caller.
inline constexpr int16_t kH2OReadFailed = -2;
int16_t iH2OVerifica(COndrix &ondrix, H2OHeaders &hdr, ST_ITEM &st, int16_t iKind, int16_t n, const ST_H2O_DUTY &d,
                     const std::function<void(ST_ITEM &, double flPorMin)> &write);
