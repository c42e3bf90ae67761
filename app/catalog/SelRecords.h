#pragma once
// The inputs and choices of one calculation of each selection window, held
// in SI units: unit coolers and capacity tables, condensers, brine coolers,
// dry coolers. Each window resets its record on load and at every
// calculation.
#include <cstdint>
#include <string>

struct ST_SEL_AER {
    int16_t iSelMode = 0;
    double flTemCel = 0;
    double flDeltaT = 0;
    double flTemEva = 0;
    double flUmiRel = 0;
    double flCapReq = 0; // W
    int16_t iMinUni = 0;
    std::string szFreDes;
    int16_t iFami = 0, iGamm = 0;
    std::string szCod;
    int16_t iVelVen = 0; // 1 high speed, 2 low, 3 no filter
    double flCoScam = 0;
    int16_t iBitScam = 0, iBitCarr = 0, iBitMoto = 0, iBitAlim = 0, iBitSbri = 0;
    std::string szOpzScam, szOpzCarr, szOpzMoto, szOpzAlim, szOpzSbri;
    std::string szSfxCap;
    std::string szCus, szNo0, szNo1;
};

struct ST_SEL_CON {
    int16_t iSelMode = 0;
    int16_t iSelBase = 0; // 1 from refrigeration capacity, 2 from condenser capacity
    double flCapFri = 0;
    double flTemEva = 0;
    double flCapCon = 0;
    double flCapRic = 0; // W
    double flTemAri = 0;
    double flTemCon = 0;
    double flAltitud = 0;
    int16_t iNumUni = 0;
    int16_t iFluAri = 0; // 1 V, 2 H
    double flCompr = 0;  // 1 open, 2 (semi)hermetic
    std::string szFreDes;
    int16_t iFami = 0, iGamm = 0;
    std::string szCod;
    int16_t iSonType = 0;
    double flSonReq = 0, flSonDst = 0, flSonPot = 0;
    double flCoScam = 0;
    int16_t iBitScam = 0, iBitMoto = 0, iBitAlim = 0;
    std::string szOpzScam, szOpzMoto, szOpzAlim;
    std::string szSfxCap;
    int16_t iCollegam = 0; // 0 standard, 1 delta, 2 star
    double flDesurr = 0;
    double flCorFreN = 0, flCorFreV = 0;
    double flCapReqN = 0, flCapReqV = 0;
    double flFatRej = 0;
    std::string szCus, szNo0, szNo1;
};

struct ST_SEL_BRI {
    int16_t iSelMode = 0;
    double flCapReq = 0;
    double flTemIng = 0;
    double flTemUsc = 0;
    double flFluPor = 0;
    double flTemAri = 0;
    double flFluMod = 0; // 1 flow given, 2 outlet temperature given
    double flUmiRel = 0;
    double flMaxDP = 0;
    double flRiserva = 0;
    int16_t iCollVar = 0;
    int16_t iCodFlu = 0;
    std::string szFluDes, szMixDes;
    double flMixF0 = 0, flMixF1 = 0, flMixF2 = 0, flMixF3 = 0;
    int16_t iFami = 0, iGamm = 0;
    std::string szCod;
    int16_t iVelVen = 0;
    double flCoScam = 0;
    int16_t iBitScam = 0, iBitCarr = 0, iBitMoto = 0, iBitAlim = 0, iBitSbri = 0;
    std::string szOpzScam, szOpzCarr, szOpzMoto, szOpzAlim, szOpzSbri;
    std::string szSfxCap;
    std::string szCus, szNo0, szNo1;
};

struct ST_SEL_DRY {
    int16_t iSelMode = 0;
    double flCapReq = 0;
    double flTemIng = 0;
    double flTemUsc = 0;
    double flFluPor = 0;
    int16_t iFluMod = 0;
    double flTemAri = 0;
    double flMaxDP = 0;
    double flAltitud = 0;
    int16_t iNumUni = 0;
    int16_t iFluAri = 0;
    int16_t iMinMot = 0;
    int16_t iCollVar = 0;
    int16_t iCodFlu = 0;
    std::string szFluDes, szMixDes;
    double flMixF0 = 0, flMixF1 = 0, flMixF2 = 0, flMixF3 = 0;
    double flRiserva = 0;
    int16_t iFami = 0, iGamm = 0;
    std::string szCod;
    int16_t iSonType = 0;
    double flSonReq = 0, flSonDst = 0, flSonPot = 0;
    double flCoScam = 0;
    int16_t iBitScam = 0, iBitMoto = 0, iBitAlim = 0;
    int16_t iCollegam = 0;
    std::string szOpzScam, szOpzMoto, szOpzAlim;
    std::string szSfxCap;
    std::string szCus, szNo0, szNo1;
};

// Every number 0 and every text empty.
inline void vResetStSelAer(ST_SEL_AER &st) { st = ST_SEL_AER{}; }
inline void vResetStSelCon(ST_SEL_CON &st) { st = ST_SEL_CON{}; }
inline void vResetStSelBri(ST_SEL_BRI &st) { st = ST_SEL_BRI{}; }
inline void vResetStSelDry(ST_SEL_DRY &st) { st = ST_SEL_DRY{}; }
