#pragma once
// The reference rooms of the cold-room tests, with their loads worked out by
// hand from the load formulas (double precision, independent of the code).
#include "app/coldroom/calc/RoomRecords.h"

namespace coldroomtest {

// Storage room: 6 × 4 × 3 m inside a building, medium traffic, fresh storage,
// outside 32 °C / 50 %, 100 mm of insulation at 0.023 W/(m·°C) on every
// surface, outer-side air 32 °C except wall C 25 °C and the floor 15 °C.
// Product: broccoli of the catalogue (freezing point −0.6 °C, 4.01 / 1.82
// kJ/(kg·°C), 303 kJ/kg, respiration 1.427 W/kg per 24 h, water load).
// Room 2 °C / 90 %, loading 20 °C, 12 h to cool, density 300 kg/m³, daily
// load 1512 kg (a tenth of the capacity), 100 kg of water a day at 15 °C,
// 2 persons for 4 h, 10 W/m², 100 W other, packaging 10 % of wood at
// 1.63 kJ/(kg·°C), compressor 16 h.
struct StorageExpected {
    double vol = 72.0;
    double cap = 15120.0;
    double pare = 15853.071617595717;
    double aria = 14710.916154259388;
    double vent = 5204.8372093023254;
    double illu = 960.0;
    double pers = 2125.0170504890802;
    double prod = 60620.28834809734;
    double imba = 2464.1164590373728;
    double resp = 21576.24;
    double acqu = 3023.8;
    double altr = 2400.0;
    double tot = 128938.28683878123;
    double orar = 8058.6429274238271;
};

// Freezing room: the same room and surfaces, freezing application; product
// freezing point −2 °C, 3.5 / 1.8 kJ/(kg·°C), 250 kJ/kg, may be frozen.
// Room −30 °C, loading 10 °C, final −18 °C, 2000 kg per shift, 200 W other,
// shift of 5.38 h (the estimate's minimum for a 50 mm slab in one-directional
// air at 3 m/s, 1.5 W/(m·°C), 1000 kg/m³).
struct FreezingExpected {
    double shift = 5.38;
    double pare = 8020.5418179460466;
    double vent = 1750.1265116279069;
    double prod = 190187.98838431307;
    double altr = 1076.0;
    double tot = 201034.65671388703;
    double orar = 37367.036563919522;
};

inline void fillRoom(ST_CELLA &c)
{
    c.flLunCell = 6.0;
    c.flLarCell = 4.0;
    c.flAltCell = 3.0;
    c.iUbicaz = 0;
    c.iTraffic = 1;
    c.flTemEste = 32.0;
    c.flUmiEste = 50.0;
    const double outer[6] = {32, 32, 25, 32, 15, 32};
    for (int i = 0; i < 6; ++i) {
        c.szIsolan[i] = "POLIURETANO";
        c.flCondIso[i] = 0.023;
        c.flSpeIso[i] = 100.0;
        c.flTemEstP[i] = outer[i];
    }
}

inline ST_PRO storageProduct()
{
    ST_PRO p;
    p.iCodCate = 1;
    p.szDesTra = "Broccoli";
    p.flTConge = -0.6;
    p.flCalSp0 = 4.01;
    p.flCalSp1 = 1.82;
    p.flCalLat = 303.0;
    p.flCalRes = 1.427;
    p.iFlag0 = 1;
    p.iFlag1 = 1;
    return p;
}

inline ST_PRO freezingProduct()
{
    ST_PRO p;
    p.iCodCate = 1;
    p.szDesTra = "PROVA";
    p.flTConge = -2.0;
    p.flCalSp0 = 3.5;
    p.flCalSp1 = 1.8;
    p.flCalLat = 250.0;
    p.flCalRes = 0.0;
    p.iFlag0 = 0;
    p.iFlag1 = 1;
    return p;
}

} // namespace coldroomtest
