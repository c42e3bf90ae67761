// Selection of a two-circuit RZT unit: the LT rows meet the air first, the
// HT rows after them, in one coil block.
#include "app/rzt/calc/RztSelect.h"

#include "app/rzt/calc/RztCircuit.h"
#include "app/rzt/calc/RztSearch.h"
#include "platform/vb/Numbers.h"

#include <array>

using OndrixCoil::Calcoli;
namespace rztcalc {

int16_t Search2::run()
{
    if (!entryOk())
        return kRztSelFailed;
    // The HT circuit must have a required capacity above zero.
    if (bRefuse(!(p.flCapReqH > 0), "Resa richiesta nulla"))
        return kRztSelFailed;
    // The search starts with 6 LT rows and 3 HT rows, 9 in all, which matches the reset in
    // blockRun and the total that stepDecision allows.
    L.rows[0] = 6;
    H.rows[0] = 3;
    fL.totalFlow = totalFlow(p.flPorFluL, p.iPoFlTypL);
    fH.totalFlow = totalFlow(p.flPorFluH, p.iPoFlTypL);
    fL.propTemp = sng(p.flTemUscL != 0 ? p.flTemUscL : p.flTemIngL);
    // Each circuit reads its properties at its own outlet when one is given, otherwise at its
    // inlet.
    fH.propTemp = sng(p.flTemUscH != 0 ? p.flTemUscH : p.flTemIngH);
    if (!referenceRuns(9, p.stFluidoH))
        return result;
    return passes(
        [this] {
            // Both capacities and both flows are split evenly over the unit count the pass is
            // trying.
            fL.unitCapacity = sng(p.flCapReqL / unitCount);
            fH.unitCapacity = sng(p.flCapReqH / unitCount);
            fL.unitFlow = fL.totalFlow / static_cast<float>(unitCount);
            fH.unitFlow = fH.totalFlow / static_cast<float>(unitCount);
        },
        [this] { return pass(); });
}

Go Search2::pass()
{
    // Past 20 passes the search stops through outOfPasses rather than rating more blocks.
    if (passCount > 20)
        return outOfPasses();
    return blockRun();
}

Go Search2::blockRun()
{
    RztEngine blk;
    const RztOpenEngine run(blk);
    const auto &[e, b, r] = run.parts;
    const float rows = H.curRows() + L.curRows();
    // The block's pitch is the row-weighted mean of the two circuits: 3 HT rows at 4 and 6 LT rows
    // at 2.5 give (12 + 15) / 9 = 3.0.
    const float pitch = sng((static_cast<double>(H.curRows()) * H.curPitch() +
                             static_cast<double>(L.curRows()) * L.curPitch()) / rows);
    handOverHead(e, tubesL, rows, packLength, pitch);
    r->settingrfl(sng(p.flTemIngH != 0 ? p.flTemIngH : 90));
    // Once both circuits have a capacity, the mass flow that carries both
    // with the HT fluid's heat; until then an outlet 15 K above the air.
    bool both = lastResaL != 0 && lastResaH != 0;
    // Only when both circuits have a rated capacity is a mass flow set: (resaH + resaL) / dT / (c
    // / 1000).
    if (both) {
        double dT = 0;
        float c = 0;
        // With the HT inlet and the LT outlet both given, dT and the heat capacity come from them;
        // otherwise from the two worked-out inlets.
        if (p.flTemIngH != 0 && p.flTemUscL != 0) {
            dT = p.flTemIngH - p.flTemUscL;
            c = flPolyRowInt(sng((p.flTemIngH + p.flTemUscL) / 2), cpTable, 2);
        } else {
            dT = static_cast<double>(fH.inletTemp) - fL.inletTemp;
            c = flPolyRowInt(sng((static_cast<double>(fL.inletTemp) + fH.inletTemp) / 2), cpTable, 2);
        }
        // A non-positive dT or heat capacity falls back to position 0 and an outlet 15 above the
        // air.
        both = dT > 0 && c > 0;
        if (both) {
            e.setposcmbbatacqua(2);
            r->setPortglo(sng((static_cast<double>(lastResaH) + lastResaL) / dT / (c / 1000.0)));
        }
    }
    if (!both) {
        e.setposcmbbatacqua(0);
        r->settuscfl(b->Tariaingr() + 15);
    }
    // A reset puts both circuits back to the 6 + 3 starting rows; a retry copies both pitches from
    // an earlier step.
    const auto resetRows = [&] {
        L.curRows() = 6;
        H.curRows() = 3;
    };
    const auto retryPitch = [&](int retry) {
        L.curPitch() = L.pitch[retry];
        H.curPitch() = H.pitch[retry];
    };
    if (const auto go = blockRated(blk, resetRows, retryPitch))
        return *go;
    return inletTemperatures();
}

bool Search2::properties(Fluid &f, int row, double tIng, double tUsc)
{
    // The table row selects the circuit's entry: row 1 for LT, row 2 for HT.
    f.density = flPolyRowSng(f.propTemp, densTable, static_cast<float>(row));
    f.heatCap = flPolyRowInt(f.propTemp, cpTable, static_cast<int16_t>(row)) / 1000.0f;
    // A zero outlet means no outlet was given, and the inlet is taken as it stands.
    f.outletGiven = tUsc != 0;
    if (!f.outletGiven) {
        f.inletTemp = sng(tIng);
        return true;
    }
    const auto t = inletFromOutlet(f.unitCapacity, f.unitFlow, p.iPoFlTypL, f.density, f.heatCap, sng(tUsc));
    if (!t) {
        fail("Portata fluido nulla");
        return false;
    }
    f.inletTemp = *t;
    return true;
}

Go Search2::inletTemperatures()
{
    // A given outlet works the inlet out again at every accepted block, and
    // the record keeps it.
    if (!properties(fL, 1, p.flTemIngL, p.flTemUscL))
        return Go::Done;
    if (fL.outletGiven) {
        p.flTemIngL = fL.inletTemp;
        if (p.flTemAria > p.flTemIngL) {
            result = kRztSelAirAboveInletL;
            return Go::Done;
        }
    }
    if (!properties(fH, 2, p.flTemIngH, p.flTemUscH))
        return Go::Done;
    if (fH.outletGiven) {
        p.flTemIngH = fH.inletTemp;
        if (p.flTemAria > p.flTemIngH) {
            result = kRztSelAirAboveInletH;
            return Go::Done;
        }
    }
    return sizeFans();
}

Go Search2::sizeFans()
{
    const float cpAir = flRztCpAria(p.flTemAria);
    const double approachL = static_cast<double>(fL.inletTemp) - p.flTemAria;
    const double approachH = static_cast<double>(fH.inletTemp) - p.flTemAria;
    // Both fluids must enter warmer than the air, or no air flow carries their capacity.
    if (!(approachL > 0 && approachH > 0))
        return fail("resa maggiore resa possibile");
    const float heatAirNeedL = sng(fL.unitCapacity / (approachL * cpAir * 0.9));
    // The air for both capacities is taken against the HT approach, since the HT rows get the air
    // after the LT rows.
    const float heatAirNeedBoth =
        sng((static_cast<double>(fH.unitCapacity) + fL.unitCapacity) / (approachH * cpAir * 0.9));
    // With orientation 0 the motor limit covers both capacities, each raised by 4 %.
    if (p.st_Ventil.iOrien == 0)
        motorAirNeed = sng((fH.unitCapacity * 1.04 + fL.unitCapacity * 1.04) /
                           ((p.st_Motore.flTMax - 1 - p.flTemAria) * cpAir));
    // The fan need is the largest of the LT, combined and motor air needs, each taken against the
    // air one block moves.
    const float fanNeed = fansPerModule(
        flMax(flMax(heatAirNeedL / blockAir, flMax(heatAirNeedL, heatAirNeedBoth) / blockAir), motorAirNeed / blockAir),
        motorAirNeed);
    if (fanNeed > 2) {
        // As with one circuit: more air does not help an LT fluid that would
        // have to leave colder than the air enters.
        if (leavesBelowAir(fL.unitCapacity, fL.unitFlow, fL.density, fL.heatCap, fL.inletTemp))
            return fail();
        // When the fans change, the lowest total row count restarts at 9.
        minTotalRows = 9;
        return moreFans(fanNeed, false);
    }
    // Feasibility of the LT circuit: its fluid would have to leave colder
    // than the air enters.
    if (!properties(fL, 1, p.flTemIngL, p.flTemUscL))
        return Go::Done;
    if (colderThanAir(fL.unitCapacity, fL.unitFlow, fL.density, fL.heatCap, fL.inletTemp))
        return fail();
    return ltCandidate();
}

Go Search2::ltCandidate()
{
    // calc0 is a member engine: htCandidate reads its air outlet state, and htCandidate frees it.
    const RztOpenEngine run(calc0);
    const auto &[e, b, r] = run.parts;
    const float limit = sng(dag.flVelMax);
    ltGeometry(e, fL.unitCapacity, L.curPitch());
    b->setNalimNts(2);
    b->setMaxDPR(sng(p.flPerCaML));
    ltAirAndFlow(e, fL.inletTemp, fL.unitFlow);
    handOverCandidateTail(e, true);
    int16_t rc = iRztCalcolo(e);
    if (const auto go = candidateReaction(e, rc))
        return *go;
    if (const auto go = withinMaxDrop(e, sng(p.flPerCaML), fL.unitCapacity, [&] {
            ltGeometry(e, fL.unitCapacity, L.curPitch());
            ltAirAndFlow(e, fL.inletTemp, fL.unitFlow);
            handOverCandidateTail(e, true);
        }))
        return *go;
    vGetRztResL(e, p);
    ST_RZT_CAL_OUT &o = p.stCalOut;
    vGetRztSheetL(e, p);
    fL.propTemp = sng((static_cast<double>(r->tuscfl()) + r->tingrfl()) / 2);
    // The LT capacity is kept for the next block run's mass flow.
    lastResaL = e.resa();

    tubesPerCircuitL = b->nts();
    L.curRows() = b->nr();
    // For an LT fluid faster than the limit, the flow is cut to what all tubes in parallel carry,
    // or, without a cut, 4 tubes per circuit become 3 and 2 become 1.
    if (e.Ul() > limit && marginL + 1 > 1.02f) {
        const bool cut = cutToParallel(e, tubesL, L.curRows(), fL.unitFlow, fL.density, limit);
        if (cut && !properties(fL, 1, p.flTemIngL, p.flTemUscL))
            return Go::Done;
        b->setFlag1(1);
        ltGeometry(e, fL.unitCapacity, L.curPitch());
        b->setNalimNts(1);
        if (cut)
            b->setnts(1);
        else if (tubesPerCircuitL == 4)
            b->setnts(3);
        else if (tubesPerCircuitL == 2)
            b->setnts(1);
        ltAirAndFlow(e, fL.inletTemp, fL.unitFlow);
        handOverCandidateTail(e, true);
        rc = iRztCalcolo(e);
        if (const auto go = candidateReaction(e, rc))
            return *go;
        if (const auto go = withinMaxDrop(e, sng(p.flPerCaML), fL.unitCapacity, [&] {
                b->setFlag1(1);
                ltGeometry(e, fL.unitCapacity, L.curPitch());
                ltAirAndFlow(e, fL.inletTemp, fL.unitFlow);
                handOverCandidateTail(e, true);
            }))
            return *go;
        vGetRztResL(e, p);
    }
    marginL = readLt(e, fL.inletTemp);
    lastResaL = e.resa();
    // The volume flow is the engine's volume flow when it is non-zero, else its volumetric value.
    o.flFluScL = r->PortVolFlu() != 0 ? r->PortVolFlu() : e.Volumetrica();
    L.curRows() = b->nr();
    // The air leaving the LT rows is the air entering the HT rows.
    airOutTemp = e.tariausc();
    airOutHum = e.urariausc();
    return htSizing();
}

Go Search2::htSizing()
{
    const float cpAirOut = flRztCpAria(airOutTemp);
    // The HT approach is taken against the air after the LT rows, with a 0.95 factor where the
    // block sizing used 0.9.
    const double approach = static_cast<double>(fH.inletTemp) - airOutTemp;
    if (!(approach > 0))
        return fail("resa maggiore resa possibile");
    const float airNeedH = sng(fH.unitCapacity / (approach * cpAirOut * 0.95));
    const float fanNeedH = airNeedH / blockAir;
    if (!properties(fH, 2, p.flTemIngH, p.flTemUscH))
        return Go::Done;
    if (fanNeedH > 2) {
        // Over two fans' worth for the HT circuit alone, the fans change with the flag set for the
        // HT case.
        return moreFans(fanNeedH, true);
    }
    return htCandidate();
}

void Search2::closingHtGeometry(Calcoli &e, float rows)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    b->setFlag1(1);
    // The closing geometry fixes the row count (NrReTus 0) instead of letting the engine choose.
    b->setNtubi(tubesH);
    b->setNrReTus(0);
    b->setnr(rows);
    b->setLpacco(packLength);
    b->setpa(H.curPitch());
}

void Search2::closingHtAirAndFluid(Calcoli &e)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    b->setTariaingr(airOutTemp);
    b->setUrariaingr(airOutHum);
    b->setMass(1);
    b->setMassica(blockAir);
    e.Refrig()->settingrfl(fH.inletTemp);
    setHtFlow(e);
}

void Search2::setHtFlow(Calcoli &e) { setFlow(e, p.flPorFluH, p.iPoFlTypH, p.flTemUscH, fH.unitFlow); }

void Search2::readHt(Calcoli &e)
{
    ST_RZT_CAL_OUT &o = p.stCalOut;
    auto r = e.Refrig();
    o.flResa_H = e.resa();
    if (e.resa() == 0)
        vRztMsg("0");
    // The surplus ratio is rated over required capacity: 105 rated against 100 gives 1.05; a zero
    // requirement gives 0.
    o.flDtResH = fH.unitCapacity != 0 ? static_cast<double>(e.resa()) / fH.unitCapacity : 0.0;
    o.flFluScH = e.Volumetrica();
    o.flTemUsH = r->tuscfl();
    o.flPerCaH = static_cast<double>(e.Coll()->DPcoll()) + e.dpr();
    o.flTemInH = r->tingrfl();
    o.iModelli = static_cast<int16_t>(unitCount);
    vGetRztSheetH(e, p);
    // htRated lets outOfPasses succeed only after some HT rating has been read.
    htRated = true;
}

Go Search2::htCandidate()
{
    RztEngine calc1;
    const RztOpenEngine run(calc1);
    const auto &[e, b, r] = run.parts;
    // The HT candidate lets the engine choose rows for the capacity per unit (NrReTus 1), with the
    // air entering as calc0 rated it leaving.
    const auto handOver = [&] {
        b->setNtubi(tubesH);
        b->setNrReTus(1);
        b->setResa10(fH.unitCapacity);
        b->setLpacco(packLength);
        b->setpa(H.curPitch());
        b->setTariaingr(calc0->tariausc());
        b->setUrariaingr(calc0->urariausc());
        b->setMass(1);
        b->setMassica(blockAir);
        r->settingrfl(fH.inletTemp);
        setHtFlow(e);
        handOverCandidateTail(e, false, true, true);
    };
    handOver();
    b->setNalimNts(2);
    b->setMaxDPR(sng(p.flPerCaMH));
    if (const auto go = candidateReaction(e, iRztCalcolo(e)))
        return *go;
    if (const auto go = withinMaxDrop(e, sng(p.flPerCaMH), fH.unitCapacity, handOver))
        return *go;
    vGetRztResH(e, p);
    H.curRows() = b->nr();
    if (b->nr() == 0)
        vRztMsg("nr = 0");
    lastResaH = e.resa();
    readHt(e);
    fH.propTemp = sng((static_cast<double>(r->tuscfl()) + r->tingrfl()) / 2);
    // The feeds, rows and velocity of this run are kept for finalHt and outOfPasses.
    lastFeedsH = b->Nalim();
    marginH = surplus(e);
    lastRowsH = b->nr();
    lastVelH = e.Ul();
    // Both engines are freed here, after calc0's air outlet has been read.
    vFreeRztEngine(calc0);
    vFreeRztEngine(calc1);
    return stepDecision();
}

Go Search2::stepDecision()
{
    const float rowsL = L.curRows();
    const float rowsH = H.curRows();
    const float total = rowsH + rowsL;
    // More than 9 rows in all moves on to a pack-length step.
    if (total > 9)
        return packStep();
    if (total < minTotalRows) {
        minTotalRows = total;
        return Go::Pass;
    }
    // The HT step, then the LT step unless the HT step starts the next pass.
    if (H.index > 1) {
        if (rowsH > H.rows[H.index - 1] && rowsH > 2 && marginH + 1 > 1.15f) {
            H.rows[H.index] = H.rows[H.index - 1];
            H.pitch[H.index] = H.pitch[H.index - 1];
            H.index -= 1;
        } else if (rowsH == 2) {
            H.rows[H.index - 1] = 2;
            H.pitch[H.index - 1] = 5.0f;
            H.index -= 1;
        }
        return ltStep();
    }
    // An HT surplus over 6 % moves the HT pitch. At pitch 6 it restarts at 2.1 only for a surplus
    // between 12 % and 50 %, and the LT step follows.
    if (marginH > 0.06f) {
        if (H.curPitch() == 6.0f) {
            if (marginH > 0.12f && !(marginH > 0.5f))
                H.curPitch() = 2.1f;
            return ltStep();
        }
        if (const auto next = nextPitchHt(H.curPitch(), marginH))
            H.pitch[H.index + 1] = *next;
        H.index += 1;
        H.rows[H.index] = H.rows[H.index - 1];
        // Two HT rows always take pitch 5.
        if (H.rows[H.index] == 2)
            H.pitch[H.index] = 5.0f;
        return Go::Pass;
    }
    return ltStep();
}

Go Search2::ltStep()
{
    const float rowsL = L.curRows();
    // The LT step follows the one-circuit rules, but ends in the closing HT run instead of ending
    // the search.
    if (L.index > 0 && rowsL > L.rows[L.index - 1]) {
        L.curRows() = L.rows[L.index - 1];
        L.curPitch() = L.pitch[L.index - 1];
        if (marginL > 0.15f)
            L.curPitch() = pitchOnePlaceUp(L.curPitch());
        return Go::Pass;
    }
    if (marginL <= 0.06f)
        return finalHt();
    if (L.curPitch() == 6.0f) {
        if (marginL > 0.12f) {
            L.curPitch() = 2.1f;
        } else if (++topPitchCount > 10) {
            return finalHt();
        }
    } else if (const auto next = nextPitchLt(L.curPitch(), marginL)) {
        L.pitch[L.index + 1] = *next;
    }
    L.index += 1;
    // L.index stays at 9 or below, so a write to L.index + 1 reaches 10 at most.
    if (L.index > 9)
        L.index = 9;
    L.rows[L.index] = L.rows[L.index - 1];
    return Go::Pass;
}

Go Search2::finalHt()
{
    // A single HT row is raised to 2 rows at pitch 6 before the closing run.
    if (H.curRows() == 1) {
        H.curRows() = 2;
        H.curPitch() = 6.0f;
    }
    RztEngine calc1;
    const RztOpenEngine run(calc1);
    const auto &[e, b, r] = run.parts;
    const float limit = sng(dag.flVelMax);
    // The closing run keeps the rows and the feeds of the last HT candidate rather than letting
    // the engine choose them.
    closingHtGeometry(e, H.curRows());
    b->setNalimNts(0);
    b->setNalim(lastFeedsH);
    closingHtAirAndFluid(e);
    handOverCandidateTail(e, false, false, true);
    int16_t rc = iRztCalcolo(e);
    if (rc != 0)
        return failEngine(e, rc);
    vGetRztResH(e, p);
    H.curRows() = b->nr();
    p.stCalOut.flTemInH = r->tingrfl();
    tubesPerCircuitH = b->nts();

    bool internalFouling = true;
    if (e.Ul() > limit) {
        // A fluid over the velocity limit is cut to the parallel flow when the cut applies,
        // otherwise it is run with 3 tubes per circuit when there were 4, else 1.
        const bool cut = cutToParallel(e, tubesH, H.curRows(), fH.unitFlow, fH.density, limit);
        if (cut) {
            if (!properties(fH, 2, p.flTemIngH, p.flTemUscH))
                return Go::Done;
            if (H.curRows() == 1) {
                H.curRows() = 2;
                H.curPitch() = 6.0f;
            }
        }
        closingHtGeometry(e, H.curRows());
        b->setNalimNts(1);
        b->setnts(!cut && tubesPerCircuitH == 4 ? 3 : 1);
        closingHtAirAndFluid(e);
        handOverCandidateTail(e, false, false, cut);
        rc = iRztCalcolo(e);
        if (rc != 0)
            return failEngine(e, rc);
        vGetRztResH(e, p);
        H.curRows() = b->nr();
        internalFouling = cut;
    }
    // The closing run keeps the maximum pressure drop as a candidate does.
    const float rowsH = H.curRows();
    if (const auto go = withinMaxDrop(e, sng(p.flPerCaMH), fH.unitCapacity, [&] {
            closingHtGeometry(e, rowsH);
            closingHtAirAndFluid(e);
            handOverCandidateTail(e, false, false, internalFouling);
        }))
        return *go;
    vGetRztResH(e, p);
    readHt(e);
    vFreeRztEngine(calc1);
    return succeed(true);
}

Go Search2::outOfPasses()
{
    p.stCalOut.iModelli = static_cast<int16_t>(unitCount);
    p.stCalOut.iNumVent = static_cast<int16_t>(fanCount);
    const float limit = sng(dag.flVelMax);
    // When the last HT candidate was too fast, the HT flow per unit is capped at what every tube
    // carries at the limit: dit² × 3.14 / 4 × tubes × rows × limit × 3600 × 1000, turned into the
    // flow type.
    if (lastVelH > limit) {
        const float limitFlow = sng(static_cast<double>(refDitH) * refDitH * 3.14 / 4 *
                                    (tubesH * static_cast<double>(lastRowsH) * (limit * 3600.0 * 1000)));
        const float limitUnitFlow = flowOfVolume(limitFlow, p.iPoFlTypL, fH.density);
        if (limitUnitFlow < fH.unitFlow)
            fH.unitFlow = limitUnitFlow;
        if (!properties(fH, 2, p.flTemIngH, p.flTemUscH))
            return Go::Done;
        RztEngine calc1;
        const RztOpenEngine run(calc1);
        const auto &[e, b, r] = run.parts;
        closingHtGeometry(e, lastRowsH);
        b->setNalimNts(1);
        b->setnts(1);
        closingHtAirAndFluid(e);
        handOverCandidateTail(e, false, false, false);
        const int16_t rc = iRztCalcolo(e);
        if (rc != 0)
            return failEngine(e, rc);
        vGetRztResH(e, p);
        H.curRows() = b->nr();
        readHt(e);
        vFreeRztEngine(calc1);
    }
    // The search succeeds only if an HT rating has been read at some point.
    return succeed(htRated);
}

} // namespace rztcalc

int16_t iCalcSelRzt2(ST_RZT_CONF &p, ST_RZT_DAGG &dag)
{
    using namespace rztcalc;
    // The two-circuit search is wrapped the same way as the one-circuit one, with kRztSelFailed
    // passed along.
    return iRztTrapped(kRztSelFailed, [&] {
        Search2 s(p, dag);
        return s.run();
    });
}
