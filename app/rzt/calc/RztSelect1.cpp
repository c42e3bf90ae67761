// Selection of a one-circuit RZT unit.
#include "app/rzt/calc/RztSelect.h"

#include "app/rzt/calc/RztCircuit.h"
#include "app/rzt/calc/RztSearch.h"
#include "platform/vb/Numbers.h"

#include <array>

using OndrixCoil::Calcoli;
namespace rztcalc {

int16_t Search1::run()
{
    if (!entryOk())
        return kRztSelFailed;
    totalFlowL = totalFlow(p.flPorFluL, p.iPoFlTypL);
    // The property temperature is the LT outlet when one is given, otherwise the inlet: an outlet
    // of 40 reads density and heat capacity at 40.
    propTemp = sng(p.flTemUscL != 0 ? p.flTemUscL : p.flTemIngL);
    // When the reference runs stop the search, result already holds the outcome to return.
    if (!referenceRuns(6, p.stFluidoL))
        return result;
    return passes(
        [this] {
            // The first lambda runs for each unit count the passes try: 300 required over 3 units
            // gives 100 per unit, and the total flow is split the same way.
            unitCapacity = sng(p.flCapReqL / unitCount);
            unitFlow = totalFlowL / static_cast<float>(unitCount);
        },
        [this] { return pass(); });
}

Go Search1::pass()
{
    // A pass runs only while at most 20 passes have been made and the surplus is still at least 2
    // % or the current step has reached 6 rows; otherwise the search ends with the last rated
    // candidate.
    if (!(passCount <= 20 && (margin >= 0.02f || stepRows[stepIndex] >= 6)))
        return end();
    return blockRun();
}

Go Search1::blockRun()
{
    RztEngine blk;
    const RztOpenEngine run(blk);
    const auto &[e, b, r] = run.parts;
    handOverHead(e, tubesL, stepRows[stepIndex], packLength, stepPitch[stepIndex]);
    // The block run takes the HT inlet as its fluid inlet, or 90 when none is given, and an outlet
    // 15 above the block's air inlet.
    e.Refrig()->settingrfl(sng(p.flTemIngH != 0 ? p.flTemIngH : 90));
    e.setposcmbbatacqua(0);
    e.Refrig()->settuscfl(e.Batt()->Tariaingr() + 15);
    // blockRated resets the step to 6 rows, or copies the pitch of an earlier step for a retry;
    // any Go it returns ends this pass.
    if (const auto go = blockRated(
            blk, [&] { stepRows[stepIndex] = 6; },
            [&](int retry) { stepPitch[stepIndex] = stepPitch[retry]; }))
        return *go;
    if (!properties())
        return Go::Done;
    // A worked-out inlet is kept in the record: later passes use it.
    if (p.flTemIngL == 0 && p.flTemUscL != 0) {
        p.flTemIngL = inletTemp;
        if (p.flTemAria > p.flTemIngL) {
            result = kRztSelAirAboveInletL;
            return Go::Done;
        }
    }
    return sizeFans();
}

bool Search1::properties()
{
    density = flPolyRowSng(propTemp, densTable, 1);
    heatCap = flPolyRowInt(propTemp, cpTable, 1) / 1000.0f;
    if (p.flTemIngL == 0 && p.flTemUscL != 0) {
        // inletFromOutlet yields nothing for a zero flow, and the search then fails with that
        // message.
        const auto t = inletFromOutlet(unitCapacity, unitFlow, p.iPoFlTypL, density, heatCap, sng(p.flTemUscL));
        if (!t) {
            fail("Portata fluido nulla");
            return false;
        }
        inletTemp = *t;
    } else {
        inletTemp = sng(p.flTemIngL);
    }
    return true;
}

Go Search1::sizeFans()
{
    const float cpAir = flRztCpAria(p.flTemAria);
    // The fluid must enter warmer than the air; a zero or negative approach leaves no air flow
    // that could carry the capacity.
    const double approach = static_cast<double>(inletTemp) - p.flTemAria;
    if (!(approach > 0))
        return fail("resa maggiore resa possibile");
    // Air needed for the heat: capacity / (approach × cp × 0.9). For 100, a 20 K approach and cp
    // 1.0 this gives 100 / 18 = 5.56.
    const float heatAirNeed = sng(unitCapacity / (approach * cpAir * 0.9));
    float motorAirNeed = 0;
    // With orientation 0 the air must also stay 1 K below the motor's maximum temperature,
    // carrying the capacity plus 4 %.
    if (p.st_Ventil.iOrien == 0)
        motorAirNeed = sng(unitCapacity * 1.04 / ((p.st_Motore.flTMax - 1 - p.flTemAria) * cpAir));
    // The larger of the two needs, taken against the air one block moves, gives the fan need per
    // module.
    const float fanNeed = fansPerModule(flMax(heatAirNeed / blockAir, motorAirNeed / blockAir), motorAirNeed);
    if (fanNeed > 2) {
        // More air does not help a duty whose fluid would have to leave
        // colder than the air enters: the flow and the capacity per unit
        // fall together, so no unit count gives it.
        if (leavesBelowAir(unitCapacity, unitFlow, density, heatCap, inletTemp))
            return fail();
        minRows = 6;
        // Over two fans' worth, the fans change instead of the rows, and the lowest row count
        // restarts at 6.
        return moreFans(fanNeed, false);
    }
    // Feasibility: the fluid would have to leave colder than the air enters.
    if (!properties())
        return Go::Done;
    if (colderThanAir(unitCapacity, unitFlow, density, heatCap, inletTemp))
        return fail();
    return candidate();
}

Go Search1::candidate()
{
    RztEngine calc0;
    const RztOpenEngine run(calc0);
    const auto &[e, b, r] = run.parts;
    const float limit = sng(dag.flVelMax);
    ltGeometry(e, unitCapacity, stepPitch[stepIndex]);
    b->setNalimNts(2);
    b->setMaxDPR(sng(p.flPerCaML));
    ltAirAndFlow(e, inletTemp, unitFlow);
    handOverCandidateTail(e, true);
    // The engine chooses the rows here; candidateReaction turns a rejected run into the pass's
    // outcome.
    int16_t rc = iRztCalcolo(e);
    if (const auto go = candidateReaction(e, rc))
        return *go;
    // When the pressure drop is over the maximum, withinMaxDrop reruns the engine after handing
    // the same data over again through the lambda.
    if (const auto go = withinMaxDrop(e, sng(p.flPerCaML), unitCapacity, [&] {
            ltGeometry(e, unitCapacity, stepPitch[stepIndex]);
            ltAirAndFlow(e, inletTemp, unitFlow);
            handOverCandidateTail(e, true);
        }))
        return *go;
    vGetRztResL(e, p);
    ST_RZT_CAL_OUT &o = p.stCalOut;
    readLt(e, inletTemp);
    o.flFluScL = r->PortVolFlu();
    vGetRztSheetL(e, p);
    // The mean of the rated inlet and outlet becomes the temperature for the fluid properties of
    // the next pass.
    propTemp = sng((static_cast<double>(r->tuscfl()) + r->tingrfl()) / 2);

    // Too fast a fluid: every tube fed in parallel, or the flow cut to what
    // all tubes in parallel carry at the limit.
    stepRows[stepIndex] = b->nr();
    // margin + 1 > 1.02 holds only for a surplus above 2 %.
    if (e.Ul() > limit && margin + 1 > 1.02f) {
        const bool cut = cutToParallel(e, tubesL, stepRows[stepIndex], unitFlow, density, limit);
        if (cut && !properties())
            return Go::Done;
        b->setFlag1(1);
        ltGeometry(e, unitCapacity, stepPitch[stepIndex]);
        b->setNalimNts(1);
        if (cut)
            b->setnts(1);
        ltAirAndFlow(e, inletTemp, unitFlow);
        // With combination position 1, or when no flow was given, the volume flow is set straight
        // from the flow per unit.
        if (e.poscmbbatacqua() == 1 || p.flPorFluL == 0)
            r->setPortVolFlu(unitFlow);
        handOverCandidateTail(e, true);
        rc = iRztCalcolo(e);
        if (const auto go = candidateReaction(e, rc))
            return *go;
        if (const auto go = withinMaxDrop(e, sng(p.flPerCaML), unitCapacity, [&] {
                ltGeometry(e, unitCapacity, stepPitch[stepIndex]);
                ltAirAndFlow(e, inletTemp, unitFlow);
                if (e.poscmbbatacqua() == 1 || p.flPorFluL == 0)
                    r->setPortVolFlu(unitFlow);
                handOverCandidateTail(e, true);
            }))
            return *go;
        vGetRztResL(e, p);
    }
    margin = readLt(e, inletTemp);
    // The volume flow is the engine's volumetric value, else mass flow × 3600 / density, else 0
    // when the density is zero.
    o.flFluScL = e.Volumetrica() != 0 ? e.Volumetrica()
                 : e.Denl() != 0     ? static_cast<double>(r->Portglo()) * 3600 / e.Denl()
                                     : 0.0;
    stepRows[stepIndex] = b->nr();
    candidateRated = true;
    return stepDecision();
}

Go Search1::stepDecision()
{
    const float rows = stepRows[stepIndex];
    const float pitch = stepPitch[stepIndex];
    // More than 6 rows moves on to a pack-length step instead of a pitch step.
    if (rows > 6)
        return packStep();
    if (rows < minRows) {
        minRows = rows;
        return Go::Pass;
    }
    // When rows grew over the previous step, the search goes back to that step's rows and pitch,
    // moving the pitch one place up when the surplus is over 15 %.
    if (stepIndex > 0 && rows > stepRows[stepIndex - 1]) {
        stepRows[stepIndex] = stepRows[stepIndex - 1];
        stepPitch[stepIndex] = stepPitch[stepIndex - 1];
        if (margin > 0.15f)
            stepPitch[stepIndex] = pitchOnePlaceUp(stepPitch[stepIndex]);
        return Go::Pass;
    }
    if (margin <= 0.06f || stepIndex >= 10)
        return end();
    // At the top pitch of 6, a surplus over 12 % restarts at 2.1; otherwise more than 10 visits to
    // the top pitch end the search.
    if (pitch == 6.0f) {
        if (margin > 0.12f) {
            stepPitch[stepIndex] = 2.1f;
        } else if (++topPitchCount > 10) {
            return end();
        }
    } else if (const auto next = nextPitchLt(pitch, margin)) {
        stepPitch[stepIndex + 1] = *next;
    }
    stepIndex += 1;
    // stepIndex stays at 9 or below, so a write to stepIndex + 1 reaches 10 at most, and step 10
    // is set to pitch 6.
    if (stepIndex > 9) {
        stepPitch[10] = 6.0f;
        stepIndex = 9;
    }
    stepRows[stepIndex] = stepRows[stepIndex - 1];
    return Go::Pass;
}

// The search succeeds only once a candidate has been rated.
Go Search1::end() { return succeed(candidateRated); }

} // namespace rztcalc

int16_t iCalcSelRzt1(ST_RZT_CONF &p, ST_RZT_DAGG &dag)
{
    using namespace rztcalc;
    // kRztSelFailed goes to iRztTrapped together with the search it wraps.
    return iRztTrapped(kRztSelFailed, [&] {
        Search1 s(p, dag);
        return s.run();
    });
}
