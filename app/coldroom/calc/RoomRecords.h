#pragma once
// The records the cold-room calculation reads and fills: the room and the
// product. Plain structures; the catalogue loads the product lists and keeps
// the program's current room and product (app/catalog).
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

// A product with its thermal properties.
struct ST_PRO {
    int16_t iCodCate = 0;
    std::string szDesTra; // name in the current language
    double flTConge = 0;  // freezing point, °C
    double flCalSp0 = 0;  // specific heat above freezing, kJ/(kg·°C)
    double flCalSp1 = 0;  // specific heat below freezing, kJ/(kg·°C)
    double flCalLat = 0;  // latent heat of freezing, kJ/kg
    double flCalRes = 0;  // respiration heat, Wh/kg per 24 h
    double flUmReFr = 0;  // water content, %
    double flPesSpe = 0;  // specific weight, kg/m³
    double flConCgl = 0;  // conductivity of the frozen product, W/(m·°C)
    int16_t iFlag0 = 0;   // 1: the water load applies
    int16_t iFlag1 = 0;   // 1: the product may be frozen
};
