#pragma once
// The RZT calculation as the configurator and the history and print windows
// use it. Each procedure takes the configuration and the additional data by
// reference and writes its results into the configuration's results part.
//
//   selection   iCalcSelRzt2 / iCalcSelRzt1   success: kRztSelOk (0)
//   verification iCalcVerRzt2 / iCalcVerRzt1  success: not 0
//
// After a successful run: flGetRumore and flGetShaPwr (fan curve, air flow
// flMassic, number of fans) for the sound level and the shaft power; for the
// sheet flGetLenTot, flGetProf, flGetAltEscSup, flGetAltMinSup, flGetPesoL,
// flGetPesoH, flGetRum10m, szGetImgLat, szGetImgCe; for the
// history szGetStereo.
//
// A selection's 1 or 2 (kRztSelAirAboveInletL/H) is for the caller to
// report; any other failure, and a verification's 0, has already shown its
// reason (the engine's code and text, a plain message, or a run-time error's
// number and description): the caller then shows "Nessun prodotto
// rispondente". No procedure raises. Every box goes through the message
// service, so a test answers them and nothing blocks.
//
// Results in the engine's units: capacities kW, fluid flows l/h (flFluScL/H),
// air flows kg/s (flPoArSc) and m3/h at 1.2 kg/m3 (flMassic), pack length and
// height in m (flLenPak, flAltPak), fin pitch in m (flPasAlL/H), pressure
// drops kPa (fluid) and Pa (flDpvOut), temperatures degC, tube diameter mm.
// flDtResL/H (selections) is the capacity over the required capacity of a unit.
#include "app/rzt/calc/RztFanCurve.h"
#include "app/rzt/calc/RztSelect.h"
#include "app/rzt/calc/RztSheet.h"
#include "app/rzt/calc/RztVerify.h"
