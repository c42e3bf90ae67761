/*
 * Shared machinery of the one- and two-circuit selections. It holds the fixed pitch and
 * pack-length tables and a Search object with the loop state (unit count, pack index and length,
 * fan count, pass counters) that the subclasses advance. passes drives the loop: each Restart
 * re-applies the unit values and checks the unit bound, and every pass checks the overall pass
 * bound. packStep, unitAdded and resized change the block size and return what comes next, while
 * the fail variants set the result and return Done. referenceRuns rates four one-fan modules and
 * fills the property tables, the reference airs and the air ratio that fansPerModule and moreFans
 * read.
 */
#include "app/rzt/calc/RztSearch.h"

#include "app/core/Dictionary.h"
#include "app/rzt/calc/RztCircuit.h"
#include "platform/vb/Numbers.h"

#include <cmath>

using OndrixCoil::Calcoli;

namespace rztcalc {

namespace {

// A whole search may make at most this many passes, re-starts included.
constexpr int kMaxTotalPasses = 400;

} // namespace

// All diameters other than 1250 share one table. The 1250 container-width table has zeros at
// indices 11 and 12; the constructor limits packCount to 11 for it and resized rejects a zero
// entry, so those lengths are never used.
std::array<float, 13> packTableOf(double fanDiameter, bool conWidth)
{
    if (fanDiameter != 1250)
        return {0, 1770, 1865, 3540, 3730, 5310, 5595, 7080, 7460, 8850, 9325, 10620, 11190};
    // Index 10 is five long modules (5 x 2250), as the congruence of fans and
    // pack lengths holds it, with or without container width.
    if (!conWidth)
        return {0, 2065, 2250, 4130, 4500, 6195, 6750, 8260, 9000, 10325, 11250, 12390, 13500};
    return {0, 2065, 2250, 4130, 4500, 6195, 6750, 8260, 9000, 10325, 11250, 0, 0};
}

namespace {

// The band of a pitch in the tables: 0 below 2.5, 1 from 2.5 to below 2.8,
// ... 8 from 5.5 to below 6.0; 9 exactly 6.0; 10 above.
int pitchBand(float pitch)
{
    // The band is the number of lower bounds at or below the pitch. For 3.2, the bounds 2.5, 2.8
    // and 3.0 count and 3.5 stops the loop, giving band 3.
    static constexpr float lower[9] = {2.5f, 2.8f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f};
    if (pitch == 6.0f)
        return 9;
    if (pitch > 6.0f)
        return 10;
    int band = 0;
    while (band < 9 && pitch >= lower[band])
        ++band;
    return band;
}

} // namespace

std::optional<float> nextPitchLt(float pitch, float margin)
{
    // Columns: above 0.4, above 0.3, above 0.2, above 0.12, above 0.06.
    static constexpr float table[9][5] = {
        {4.0f, 3.5f, 3.5f, 3.0f, 2.5f}, {4.5f, 4.0f, 4.0f, 3.5f, 2.8f}, {5.0f, 4.5f, 4.5f, 4.0f, 3.0f},
        {5.5f, 5.0f, 5.0f, 4.5f, 3.5f}, {6.0f, 5.5f, 6.0f, 5.0f, 4.0f}, {6.0f, 6.0f, 6.0f, 5.5f, 4.5f},
        {6.0f, 6.0f, 6.0f, 6.0f, 5.0f}, {6.0f, 6.0f, 6.0f, 6.0f, 5.5f}, {6.0f, 6.0f, 6.0f, 6.0f, 6.0f}};
    // A pitch of 6.0 or more gives nothing.
    const int band = pitchBand(pitch);
    if (band > 8)
        return std::nullopt;
    // A margin of 0.06 or less gives nothing. For pitch 3.2 (band 3) and margin 0.25, column 2
    // gives 5.0.
    const int col = margin > 0.4f ? 0 : margin > 0.3f ? 1 : margin > 0.2f ? 2 : margin > 0.12f ? 3 : margin > 0.06f ? 4 : -1;
    if (col < 0)
        return std::nullopt;
    return table[band][col];
}

std::optional<float> nextPitchHt(float pitch, float margin)
{
    // Columns: above 0.5, 0.4, 0.3, 0.2, 0.12, 0.06; 0 is a dash.
    static constexpr float table[9][6] = {
        {6.0f, 4.5f, 4.0f, 3.0f, 2.8f, 2.5f}, {6.0f, 5.0f, 4.5f, 3.5f, 3.0f, 2.8f},
        {6.0f, 5.5f, 5.0f, 4.0f, 3.5f, 3.0f}, {6.0f, 6.0f, 5.5f, 4.5f, 4.0f, 3.5f},
        {6.0f, 6.0f, 6.0f, 5.0f, 4.5f, 4.0f}, {6.0f, 6.0f, 6.0f, 5.5f, 5.0f, 4.5f},
        {6.0f, 6.0f, 6.0f, 6.0f, 5.5f, 5.0f}, {6.0f, 6.0f, 6.0f, 6.0f, 6.0f, 5.5f},
        {0, 0, 0, 6.0f, 6.0f, 6.0f}};
    const int band = pitchBand(pitch);
    if (band > 8)
        return std::nullopt;
    const int col = margin > 0.5f    ? 0
                    : margin > 0.4f  ? 1
                    : margin > 0.3f  ? 2
                    : margin > 0.2f  ? 3
                    : margin > 0.12f ? 4
                    : margin > 0.06f ? 5
                                     : -1;
    // In the last band, the zero entries for margins above 0.2 give nothing, the same as a margin
    // that is too small. For band 0 and margin 0.45, column 1 gives 4.5.
    if (col < 0 || table[band][col] == 0)
        return std::nullopt;
    return table[band][col];
}

float pitchOnePlaceUp(float pitch)
{
    // Values below 2.5, including 2.1, go to 2.5. Otherwise the result is the first series value
    // strictly above the pitch: 3.0 gives 3.5 and 3.2 gives 3.5. From 6.0 up, no series value is
    // greater, so the pitch stays.
    if (pitch < 2.5f)
        return 2.5f;
    for (size_t i = 1; i < kPitchSeries.size(); ++i)
        if (pitch < kPitchSeries[i])
            return kPitchSeries[i];
    return pitch;
}

Search::Search(ST_RZT_CONF &conf, ST_RZT_DAGG &add) : p(conf), dag(add)
{
    const double diam = p.st_Ventil.flDiam;
    const bool smallFan = diam == 1000 || diam == 1250;
    // Fans of 1000 and 1250 mm are added one at a time, others two at a time. The count starts at
    // one step.
    fanStep = smallFan ? 1 : 2;
    fanCount = fanStep;
    packTable = packTableOf(diam, p.bConWidth);
    // Only the 1250 table with container width ends at index 10, so the search uses 11 entries and
    // carries at most 5 fans.
    const bool shortTable = diam == 1250 && p.bConWidth;
    packCount = shortTable ? 11 : 13;
    maxFans = shortTable ? 5 : 6;
    // The first block is the first pack of the fan's own table: a unit the
    // fan's pack list holds, so the unit found can be verified as found.
    packLength = packTable[1];
    tubesL = iGetTubAlt(p.bConWidth, p.stDiaTubL.pkTubo);
    tubesH = iGetTubAlt(p.bConWidth, p.stDiaTubH.pkTubo);
}

bool Search::entryOk() const
{
    // The comparisons are written as !(a > b), so a NaN input fails each check too.
    if (p.flTemIngL == 0 && !(p.flTemUscL > p.flTemAria)) {
        vRztMsg("aria in acqua out controlla");
        return false;
    }
    if (bRefuse(!(p.flCapReqL > 0), "Resa richiesta nulla"))
        return false;
    // The motor check applies only to orientation 0. With air at 40, a TMax of 41 is refused and
    // 41.5 passes.
    if (bRefuse(p.st_Ventil.iOrien == 0 && !(p.st_Motore.flTMax - 1 > p.flTemAria),
                "Temperatura massima del motore non superiore alla temperatura aria"))
        return false;
    return true;
}

void Search::handOverHead(Calcoli &e, float tubes, float rows, float length, float pitch)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    b->setNtubi(tubes);
    // Reference and block runs fix NrReTus at 0 and NalimNts at 1. ltGeometry sets NrReTus to 1
    // instead.
    b->setNrReTus(0);
    b->setnr(rows);
    b->setLpacco(length);
    b->setpa(pitch);
    b->setNalimNts(1);
    vSetRztAirIn(e, p);
}

void Search::handOverTail(Calcoli &e, const ST_RZT_FLUI &fluid, float fans)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    vSetRztFluid(e, fluid);
    e.setOttim(szRztPosText(p.stDiaTubL.flGeomet));
    vSetRztAltOut(e, p.flAltitud);
    b->setTypAll(vb::CByte(p.stMatAleL.flCoeThe));
    b->setNumeroFans(fans);
    e.Vent()->setPercBatt(sng(dag.flPcaBat));
    e.Vent()->setPercCurva(sng(p.st__Curve.flSc));
    e.Vent()->setPercPa(sng(dag.flPcaAgg));
    vSetRztFanCurve(e, p.st__Curve);
    e.Vent()->setOrientvent(vb::CByte(static_cast<double>(p.st_Ventil.iOrien)));
    b->setSeldiacoll(2);
    vSetRztCollMat(e, dag.stColMatL);
    vSetRztTubesBlk(e, p, dag);
}

void Search::handOverCandidateTail(Calcoli &e, bool lt, bool reserve, bool internalFouling)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    vSetRztFluid(e, lt ? p.stFluidoL : p.stFluidoH);
    e.setOttim(szRztPosText(lt ? p.stDiaTubL.flGeomet : p.stDiaTubH.flGeomet));
    vSetRztAltOut(e, p.flAltitud);
    b->setTypAll(vb::CByte(lt ? p.stMatAleL.flCoeThe : p.stMatAleH.flCoeThe));
    b->setSurfaceOverDim(sng(dag.flSovSup));
    if (internalFouling)
        b->setfouling_internal(sng(dag.flSpoInt));
    b->setfouling_external(sng(dag.flSpoEst));
    if (reserve)
        b->setRiservaDiResa(sng(dag.flRisRes));
    b->setSeldiacoll(2);
    vSetRztCollMat(e, lt ? dag.stColMatL : dag.stColMatH);
    if (lt)
        vSetRztTubesL(e, p, dag);
    else
        vSetRztTubesH(e, p, dag);
}

// Runs 1 and 2 are two-row modules at pitch 6.0: the LT fluid on the short module and fluid2 on
// the long one. Runs 3 and 4 use rows34 at pitch 2.1 with the LT fluid, on the short and the long
// module. Each run uses a fresh engine with one fan.
bool Search::referenceRuns(int16_t rows34, const ST_RZT_FLUI &fluid2)
{
    const bool big = p.st_Ventil.flDiam == 1250;
    const float shortModule = big ? 2065 : 1770;
    const float longModule = big ? 2250 : 1865;
    struct Run {
        float tubes, rows, length, pitch;
        const ST_RZT_FLUI *fluid;
        int row; // coefficient row kept (0: none)
        float *air;
    };
    const Run runs[4] = {{static_cast<float>(tubesL), 2, shortModule, 6.0f, &p.stFluidoL, 1, &refAir1},
                         {static_cast<float>(tubesH), 2, longModule, 6.0f, &fluid2, 2, &refAir2},
                         {static_cast<float>(tubesL), static_cast<float>(rows34), shortModule, 2.1f, &p.stFluidoL, 0, &refAir3},
                         {static_cast<float>(tubesL), static_cast<float>(rows34), longModule, 2.1f, &p.stFluidoL, 0, &refAir4}};
    for (const Run &run : runs) {
        RztEngine ref;
        const RztOpenEngine opened(ref);
        const auto &[e, b, r] = opened.parts;
        handOverHead(e, run.tubes, run.rows, run.length, run.pitch);
        // The fluid outlet is set 15 above the air inlet temperature, which handOverHead has just
        // set, so this step must follow the head.
        e.Refrig()->settingrfl(90);
        e.setposcmbbatacqua(0);
        e.Refrig()->settuscfl(e.Batt()->Tariaingr() + 15);
        handOverTail(e, *run.fluid, 1);
        const int16_t rc = iRztCalcolo(e);
        // The first nonzero code stops all runs, and the remaining reference airs stay 0.
        if (rc != 0) {
            failEngine(e, rc);
            return false;
        }
        // Run 1 fills column 1 and run 2 fills column 2 of the cp and density tables; column 0 is
        // not filled here.
        if (run.row != 0) {
            auto r = e.Refrig();
            const float cp[6] = {r->cpl0(), r->cpl1(), r->cpl2(), r->cpl3(), r->cpl4(), r->cpl5()};
            const float den[6] = {r->denl0(), r->denl1(), r->denl2(), r->denl3(), r->denl4(), r->denl5()};
            for (int k = 0; k < 6; ++k) {
                cpTable[k][run.row] = cp[k];
                densTable[k][run.row] = den[k];
            }
        }
        // refDitH comes from run 2, the only run with fluid2.
        if (run.row == 2)
            refDitH = e.Tubi()->Dit();
        *run.air = e.Batt()->Massica();
    }
    // A zero or NaN air flow from any run fails the search. This also keeps the divisions below
    // and those in fansPerModule away from zero.
    if (!(refAir1 > 0 && refAir2 > 0 && refAir3 > 0 && refAir4 > 0)) {
        fail("Portata aria nulla");
        return false;
    }
    // With refAir1 1.0, refAir2 1.05, refAir3 0.9 and refAir4 0.96, the ratios are 1.05 and
    // 1.0667, so airRatio is 1.0667.
    airRatio = flMax(refAir2 / refAir1, refAir4 / refAir3);
    return true;
}

int16_t Search::passes(const std::function<void()> &unitValues, const std::function<Go()> &pass)
{
    // Starting at Restart makes the first pass set the unit values. A later Pass skips unitValues
    // and the unit check.
    Go go = Go::Restart;
    while (go != Go::Done) {
        if (go == Go::Restart) {
            unitValues();
            if (!restartOk())
                break;
        }
        if (!passOk())
            break;
        p.stCalOut.iModelli = static_cast<int16_t>(unitCount);
        go = pass();
    }
    return result;
}

Go Search::packStep()
{
    // In a 13-entry table, index 3 becomes 4 with the fan count unchanged, and 4 becomes 5, which
    // adds a fan step because an odd index starts one more module. Past the end, the search
    // restarts at index 5 (three modules) with one unit more and three fan steps.
    packIndex += 1;
    if (packIndex >= packCount) {
        packIndex = 5;
        packLength = packTable[5];
        unitCount += 1;
        fanCount = 3 * fanStep;
        return Go::Restart;
    }
    packLength = packTable[packIndex];
    if (packIndex % 2 == 1)
        fanCount += fanStep;
    return Go::Pass;
}

Go Search::unitAdded()
{
    packIndex = 1;
    packLength = packTable[1];
    fanCount = fanStep;
    unitCount += 1;
    return Go::Restart;
}

Go Search::resized(int index, int modules)
{
    // An index beyond the table, or a zero entry, adds a unit instead.
    if (index < 1 || index >= packCount || packTable[index] == 0)
        return unitAdded();
    packIndex = index;
    packLength = packTable[index];
    fanCount = modules * fanStep;
    return Go::Pass;
}

std::optional<Go> Search::blockReaction(Calcoli &e, int16_t code, const std::function<void()> &resetRows,
                                        const std::function<void(int)> &retryPitch)
{
    if (code == OndrixCoil::ErrRowsAboveMax) {
        resetRows();
        return packStep();
    }
    if (code == OndrixCoil::ErrNoFanOperatingPoint) {
        // retryCount is cleared only here, so the nine retries are counted across the restarts
        // they cause.
        if (retryCount < 9) {
            retryCount += 1;
            retryPitch(retryCount);
            return Go::Restart;
        }
        retryCount = 0;
        return packStep();
    }
    if (code != 0)
        return failEngine(e, code);
    return std::nullopt;
}

std::optional<Go> Search::blockRated(RztEngine &blk, const std::function<void()> &resetRows,
                                     const std::function<void(int)> &retryPitch)
{
    Calcoli &e = *blk;
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    handOverTail(e, p.stFluidoL, static_cast<float>(fanCount));
    const int16_t rc = iRztCalcolo(e);
    // The fan pressure and the air flow are written before the code is checked, so they hold the
    // last block run even when the search then fails. The flow is scaled by 3600 / 1.2: a Massica
    // of 2.0 gives 6000.
    p.stCalOut.flDpvOut = e.dpv();
    p.stCalOut.flMassic = static_cast<double>(b->Massica()) * 3600 / 1.2;
    if (const auto go = blockReaction(e, rc, resetRows, retryPitch))
        return go;
    blockAir = b->Massica();
    if (!(blockAir > 0))
        return fail("Portata aria nulla");
    // The engine is let go only after an accepted block, once blockAir holds its air mass flow.
    vFreeRztEngine(blk);
    return std::nullopt;
}

std::optional<Go> Search::candidateReaction(Calcoli &e, int16_t code)
{
    // A candidate whose drop stays above the maximum even with one tube in
    // series cannot keep it: the next pack, as for a capacity out of reach.
    if (code == OndrixCoil::ErrNominalCapacityUnreachable || code == OndrixCoil::ErrRowsAboveMax ||
        code == OndrixCoil::ErrCircuitLimitDropAboveMax)
        return packStep();
    if (code != 0)
        return failEngine(e, code);
    return std::nullopt;
}

float Search::shownDrop(Calcoli &e)
{
    Calcoli::Scope scope(e);
    return sng(static_cast<double>(e.Coll()->DPcoll()) + e.dpr());
}

std::optional<Go> Search::withinMaxDrop(Calcoli &e, float maxDrop, float capacity,
                                        const std::function<void()> &handOver)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    if (!(shownDrop(e) > maxDrop))
        return std::nullopt;
    // The rows are read once, because every turn's handOver gives the engine the candidate's
    // inputs again.
    const float rows = b->nr();
    // Each turn takes one tube in series off: at most as many turns as the
    // candidate had tubes in series.
    for (float n = b->nts() - 1; n >= 1; n -= 1) {
        handOver();
        b->setNrReTus(0);
        b->setnr(rows);
        b->setNalimNts(1);
        b->setnts(n);
        const int16_t rc = iRztCalcolo(e);
        // A rating is kept only with code 0, a drop not above the maximum, and at least the
        // capacity asked.
        if (rc == 0 && !(shownDrop(e) > maxDrop) && e.resa() >= capacity) {
            // A rating with the rows given asks for no capacity: the
            // candidate's own is put back for its surplus.
            b->setResa10(capacity);
            return std::nullopt;
        }
    }
    return packStep();
}

float Search::fansPerModule(float fanNeed, float motorAirNeed) const
{
    // With motorAirNeed 3.0, refAir2 1.0 and refAir4 1.2, the smaller quotient is 2.5; its whole
    // part 2 plus a fan step of 2 gives 4.
    const float motorFans =
        static_cast<float>(vb::Int(flMin(motorAirNeed / refAir2, motorAirNeed / refAir4)) + fanStep);
    // The number of fan modules comes from the pack index: index 5 gives Int(3.0) = 3 and index 6
    // gives Int(3.5) = 3.
    const double modules = vb::Int((packIndex + 1) / 2.0);
    return flMin(sng(fanNeed / modules), motorFans);
}

Go Search::moreFans(float fanNeed, bool longModule)
{
    // With maxFans 6 and airRatio 1.0667 the pack carries 6.4. A fanNeed of 5.2 gives n = 5: index
    // 10 for the long module, 9 for the short one. A fanNeed of 7 adds a unit.
    if (!(sng(maxFans * static_cast<double>(airRatio)) < fanNeed)) {
        const int n = static_cast<int>(vb::Int(fanNeed));
        return resized(longModule ? 2 * n : 2 * n - 1, n);
    }
    return unitAdded();
}

bool Search::colderThanAir(float capacity, float flow, float density, float heatCap, float inletTemp) const
{
    if (flow == 0)
        return false;
    const auto dT = inletFromOutlet(capacity, flow, p.iPoFlTypL, density, heatCap, 0);
    // dT is the fluid's temperature drop for the capacity. For example, 50 kW at 2 kg/s with cp
    // 4.18 gives a drop of 5.98; with an inlet of 45 the outlet is 39.02, which is below air at
    // 40, so the answer is true.
    if (dT && sng(p.flTemAria) > sng(inletTemp - static_cast<double>(*dT))) {
        vRztMsg("resa maggiore resa possibile");
        return true;
    }
    return false;
}

bool Search::leavesBelowAir(float capacity, float flow, float density, float heatCap, float inletTemp) const
{
    if (flow == 0)
        return false;
    const auto dT = inletFromOutlet(capacity, flow, p.iPoFlTypL, density, heatCap, 0);
    if (dT && sng(p.flTemAria) > sng(inletTemp - static_cast<double>(*dT))) {
        vRztMsg(szTranslate("Resa richiesta impossibile: il fluido dovrebbe uscire a una temperatura inferiore a "
                            "quella dell'aria in ingresso"));
        return true;
    }
    return false;
}

void Search::ltGeometry(Calcoli &e, float capacity, float pitch)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    b->setNtubi(tubesL);
    b->setNrReTus(1);
    b->setResa10(capacity);
    b->setLpacco(packLength);
    b->setpa(pitch);
}

void Search::ltAirAndFlow(Calcoli &e, float inletTemp, float unitFlow)
{
    Calcoli::Scope scope(e);
    // setMassica comes after the air hand-over, so blockAir is the last mass flow written.
    vSetRztAirInMass(e, p, 1);
    e.Batt()->setMassica(blockAir);
    e.Refrig()->settingrfl(inletTemp);
    setFlow(e, p.flPorFluL, p.iPoFlTypL, p.flTemUscL, unitFlow);
}

void Search::setFlow(Calcoli &e, double flow, int16_t type, double tOut, float unitFlow)
{
    Calcoli::Scope scope(e);
    auto r = e.Refrig();
    vSetRztFlowMode(e, flow, type);
    // The mode is read after vSetRztFlowMode has set it. Mode 0 hands over the outlet temperature,
    // mode 2 the flow through setPortglo, and any other mode the flow through setPortVolFlu.
    switch (e.poscmbbatacqua()) {
    case 0: r->settuscfl(sng(tOut)); break;
    case 2: r->setPortglo(unitFlow); break;
    default: r->setPortVolFlu(unitFlow); break;
    }
}

float Search::readLt(Calcoli &e, float inletTemp)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    ST_RZT_CAL_OUT &o = p.stCalOut;
    o.flResa_L = e.resa();
    // Rating 52 against 50 asked gives a ratio of 1.04, and surplus then returns 0.04.
    o.flDtResL = b->Resa10() != 0 ? static_cast<double>(e.resa()) / b->Resa10() : 0.0;
    o.flPoArSc = b->Massica();
    o.flTemUsL = e.Refrig()->tuscfl();
    o.flPerCaL = static_cast<double>(e.Coll()->DPcoll()) + e.dpr();
    o.flTemInL = inletTemp;
    return surplus(e);
}

float Search::surplus(Calcoli &e)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    return b->Resa10() != 0 ? sng(static_cast<double>(e.resa()) / b->Resa10() - 1) : 0.0f;
}

bool Search::cutToParallel(Calcoli &e, double tubes, double rows, float &unitFlow, float density, float limit) const
{
    const float dit = e.Tubi()->Dit();
    // The cross-section uses 3.14 for pi. tubes times rows is the number of parallel channels. The
    // l/h volume divided by 3600 and 1000 is compared with the limit as a velocity.
    const double tubeArea = static_cast<double>(dit) * dit * 3.14 / 4;
    const double parallel = tubes * rows;
    const double volume = volumeOf(unitFlow, p.iPoFlTypL, density);
    if (volume / 3600 / parallel / 1000 / tubeArea < limit)
        return false;
    // The flow is set back to exactly the limit velocity across all channels, converted back into
    // the flow's own unit.
    unitFlow = flowOfVolume(sng(tubeArea * parallel * limit * 3600 * 1000), p.iPoFlTypL, density);
    return true;
}

Go Search::succeed(bool rated)
{
    // The fan count is stored even when the search then fails.
    p.stCalOut.iNumVent = static_cast<int16_t>(fanCount);
    if (!rated)
        return fail("Nessuna configurazione valutata");
    result = kRztSelOk;
    return Go::Done;
}

bool Search::restartOk()
{
    // passCount starts again at each restart; only totalPasses keeps growing.
    passCount = 0;
    if (unitCount > kRztMaxUnits) {
        fail("Ricerca interrotta: oltre 50 unita' senza una soluzione");
        return false;
    }
    return true;
}

bool Search::passOk()
{
    passCount += 1;
    totalPasses += 1;
    if (totalPasses > kMaxTotalPasses) {
        fail("Ricerca interrotta: troppi tentativi senza una soluzione");
        return false;
    }
    return true;
}

Go Search::fail()
{
    result = kRztSelFailed;
    return Go::Done;
}

Go Search::fail(const char *message)
{
    vRztMsg(szTranslate(message));
    return fail();
}

Go Search::failEngine(Calcoli &e, int16_t code)
{
    vRztEngineMsg(e, code);
    return fail();
}

float Search::totalFlow(double flow, int16_t type)
{
    // Type 2 is l/min, so 10 l/min gives 600 l/h.
    return sng(type == 2 ? flow * 60 : flow);
}

float Search::volumeOf(float flow, int16_t type, float density)
{
    if (type != 1)
        return flow;
    // Type 1 is a mass flow: 1 kg/s at density 1000 gives 3600 l/h. A density not above 0 gives 0
    // instead of a division.
    return density > 0 ? static_cast<float>(static_cast<double>(flow) / density * 3600 * 1000) : 0.0f;
}

float Search::flowOfVolume(float volume, int16_t type, float density)
{
    if (type != 1)
        return volume;
    // This is the inverse of volumeOf: 3600 l/h at density 1000 gives 1 kg/s.
    return static_cast<float>(static_cast<double>(volume) * density / 3600 / 1000);
}

std::optional<float> Search::inletFromOutlet(float capacity, float flow, int16_t type, float density,
                                             float heatCap, float tOut)
{
    // kW / (kg/s x kJ/(kg K)); a volume flow in l/h takes the density.
    const double mass = type == 1 ? static_cast<double>(flow)
                                  : static_cast<double>(flow) / 3600 / 1000 * density;
    // A zero or negative flow, density or heat capacity makes the denominator not above 0, so
    // nothing is returned.
    const double denom = mass * heatCap;
    if (!(denom > 0))
        return std::nullopt;
    return static_cast<float>(capacity / denom + tOut);
}

} // namespace rztcalc
