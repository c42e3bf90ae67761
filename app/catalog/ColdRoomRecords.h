#pragma once
// The program's two cold rooms (their record is the calculation's, in
// app/coldroom/calc) and the small records handed between windows: a
// collector variant's result slot, the user-defined fluid and the dimension
// limits.
#include "app/coldroom/calc/RoomRecords.h"
#include "app/core/State.h"

#include <array>
#include <cstdint>
#include <string>

// stCella (the room being defined) and stCellaUlt (the last finished
// calculation) are the program's shared state (State.h).

// One collector variant's result of a coil-engine rating.
struct ST_COL_CALC {
    int16_t bColCalc = 0;
    int16_t bColSel = 0;
    int16_t iCollNdx = 0;
    int16_t iCollett = 0;
    int16_t iCircuit = 0;
    double flColScar = 0;
    double flColDp = 0;
    double flColResa = 0;
    double flColPort = 0;
};

// The user-defined fluid.
struct ST_FLU_USR {
    std::string szDes;
    double flDen = 0; // kg/m³
    double flCSp = 0; // J/(kg·°C)
    double flCon = 0; // W/(m·°C)
    double flVis = 0; // mm²/s
};
// stFluUsr is the program's shared state (State.h).
// Fluid code of the user-defined fluid.
inline constexpr int16_t iCodFluUsr = 99;

// Dimension limits (0 = no limit).
struct ST_LMT_DIM {
    double gflLmtH = 0, gflLmtL = 0, gflLmtP = 0; // mm
    double gflLmtVol = 0;                         // dm³
    double gflLmtDiaVen = 0;                      // smallest fan diameter, mm
    int16_t gbLmtDim = 0;
};
// stLmtDim, the limits the dialog hands to the selections, is the program's
// shared state (State.h).

// Every number 0, every insulation name "0", the texts ""; bUltCalc kept.
void vResetStCella(ST_CELLA &st);
// Every field of the source into the destination but bUltCalc.
void vCopyStCella(const ST_CELLA &src, ST_CELLA &dst);
void vResetStColCalc(ST_COL_CALC &st);
void vResetStFluUsr(ST_FLU_USR &st);
void vResetStLmtDim(ST_LMT_DIM &st);
