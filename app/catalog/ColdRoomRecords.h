#pragma once
// The cold room and the small records handed between windows: a collector
// variant's result slot, the user-defined fluid and the dimension limits.
#include "app/core/State.h"

#include <array>
#include <cstdint>
#include <string>

// The cold room of the two-step load calculation. Units are SI: m, °C, %,
// mm for insulation and product sizes, kg, h, W and Wh for the load terms.
// Surface slots 0 to 5: walls A to D, floor, ceiling; slots 6 and 7 are
// carried along.
struct ST_CELLA {
    double flLarCell = 0; // inner width, m
    double flAltCell = 0; // inner height, m
    double flLunCell = 0; // inner length, m
    int16_t iUbicaz = 0;  // 0 inside a building, 1 outdoors
    int16_t iTraffic = 0; // 0 light, 1 medium, 2 heavy
    int16_t bCalcOk = 0;  // a load calculation finished
    int16_t bUltCalc = 0; // (stCellaUlt) the last calculation was reloaded
    int16_t iApplica = 0; // 0..5
    double flTemEste = 0; // outside air, °C
    double flUmiEste = 0; // outside air relative humidity, %
    std::array<std::string, 8> szIsolan; // insulation name of each surface
    std::array<double, 8> flCondIso{};   // insulation conductivity, W/(m·°C)
    std::array<double, 8> flSpeIso{};    // insulation thickness, mm
    std::array<double, 8> flTemEstP{};   // air temperature outside each surface, °C
    std::array<double, 8> flCarPar{};    // transmission load of each surface, W
    std::array<double, 8> flDtPar{};     // outside minus room temperature, K
    std::string szCatego; // chosen product category text
    double flTConge = 0;  // product snapshot: freezing point, °C
    double flAcqPro = 0;  // water content, %
    double flCalRes = 0;  // respiration heat
    double flCalSp0 = 0;  // specific heat above freezing, kJ/(kg·°C)
    double flCalSp1 = 0;  // specific heat below freezing
    double flCalLat = 0;  // latent heat, kJ/kg
    double flTemCell = 0; // room temperature, °C
    double flTemCari = 0; // loading temperature, °C
    double flTemFina = 0; // final product centre temperature, °C
    double flAltroCar = 0; // other load per hour, W
    int16_t iForma = 0;   // 1 slab, 2 sphere, 3 cylinder
    double flProdAlt = 0; // product height or diameter, mm
    double flProdLun = 0; // product length, mm
    double flProdPrf = 0; // product depth, mm
    int16_t iFlusso = 0;  // 1 one-directional, 2 multi-directional
    double flVelAria = 0; // air velocity, m/s
    double flConProd = 0; // frozen product conductivity, W/(m·°C)
    double flPesProd = 0; // product specific weight, kg/m³
    double flUmiCell = 0; // room relative humidity, %
    double flOreRaff = 0; // cooling hours / shift duration, h
    double flDenCari = 0; // load density, kg/m³
    double flCapien = 0;  // room capacity, kg
    double flCarGior = 0; // goods per day (per shift), kg
    double flAcqGior = 0; // water per day, kg
    double flTemAcqu = 0; // water temperature, °C
    int16_t iNumPers = 0;
    double flOrePerm = 0; // hours of stay of the persons
    double flIllumin = 0; // lighting, W/m²
    int16_t iPerImba = 0; // packaging share, %
    double flProGior = 0; // product per day, kg
    double flImbGior = 0; // packaging per day, kg
    double flOreComp = 0; // compressor running hours
    double flOrePer = 0;  // hours of the calculation period
    double flVolCell = 0; // inner volume, m³
    double flCarPare = 0; // load terms over the period, Wh
    double flCarAria = 0;
    double flCarVent = 0;
    double flCarIllu = 0;
    double flCarPers = 0;
    double flCarProd = 0;
    double flCarImba = 0;
    double flCarResp = 0;
    double flCarAcqu = 0;
    double flCarAltr = 0;
    double flCarTot = 0;
    double flCarOrar = 0; // hourly load of the plant, W
    std::string szCliente;
    int32_t lRowPro = 0;
    int32_t lRowImb = 0;
    int16_t iNdxCat = 0;
};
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
extern ST_LMT_DIM stLmtDim;

// Every number 0, every insulation name "0", the texts ""; bUltCalc kept.
void vResetStCella(ST_CELLA &st);
// Every field of the source into the destination but bUltCalc.
void vCopyStCella(const ST_CELLA &src, ST_CELLA &dst);
void vResetStColCalc(ST_COL_CALC &st);
void vResetStFluUsr(ST_FLU_USR &st);
void vResetStLmtDim(ST_LMT_DIM &st);
