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
// flGetPesoH, flGetRum10m, szGetImgLat, szGetImgCe, szGetImgDef; for the
// history szGetStereo. A failed run has shown its reason; the caller shows
// "Nessun prodotto rispondente".
#include "app/rzt/calc/RztFanCurve.h"
#include "app/rzt/calc/RztSelect.h"
#include "app/rzt/calc/RztSheet.h"
#include "app/rzt/calc/RztVerify.h"
