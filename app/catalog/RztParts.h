#pragma once
// Parts of the configurable RZT line, each mirroring a row of an RZT
// catalogue table (or an entry of a list), with their resets and loaders.
#include "app/catalog/ColdRoomRecords.h"
#include "app/core/State.h"

#include <cstdint>
#include <string>

struct ST_RZT_MOTO { // TbRztMoto
    int32_t pkMoto = 1;
    std::string szDesc;
    int16_t iNdxVi = 0;
    double flTMax = 0;
    int16_t iNumPo = 0;
    double flVolt = 0;
    double flFreq = 0; // Hz
    double fl_Rpm = 0;
    double flCosF = 0;
    double flAmpe = 0;
    int16_t i_Flag = 0; // 0 EC, 1 AC
    int16_t bMotOn = -1;
    std::string szNote;
};

struct ST_RZT_VENT { // TbRztVent
    int32_t pkVent = 1;
    std::string szDesc;
    int16_t iNdxVi = 0;
    int16_t iNumPa = 0;
    int16_t iOrien = 0; // 0 suction, 1 blowing
    double flAngl = 0;
    double flDiam = 0; // mm
    int16_t bVenOn = -1;
    std::string szNote;
};

struct ST_RZT_CURV { // TbRztCurv
    int32_t pkMoto = 0;
    int32_t pkVent = 0;
    double flSc = 0;
    double flM0 = 0, flM1 = 0, flM2 = 0, flM3 = 0;
    double flP0 = 0, flP1 = 0, flP2 = 0, flP3 = 0;
    int16_t i_D0 = 0, i_D1 = 0, i_D2 = 0, i_D3 = 0;
    double flW0 = 0, flW1 = 0, flW2 = 0, flW3 = 0;
};

// Key of the user-defined pack length.
inline constexpr int32_t kLenPacUsr = 24444444;

struct ST_RZT_LEPA { // TbRztLePa
    int32_t pkLenPac = 0;
    std::string szDescri;
    int16_t iNdxVisu = 0;
    double flLenPac = 0; // mm
};

struct ST_RZT_TUBI { // TbRztTubi
    int32_t pkTubo = 0;
    std::string szDescri;
    int16_t iNdxVisu = 0;
    double flDiaExt = 0;
    double flGeomet = 0;
    double iGeometr = 0; // a Double despite its name
};

struct ST_RZT_MALE { // TbRztMAle
    int32_t pkMatAle = 0;
    std::string szDescri;
    double flCoeThe = 0;
    int16_t iNdxVisu = 0;
};

struct ST_RZT_SALE { // TbRztSAle
    int32_t pkMatAle = 0;
    int32_t pkSpeAle = 0;
    std::string szDescri;
    int16_t iNdxVisu = 0;
    double flSpesso = 0; // mm
};

struct ST_RZT_FLUI { // fluid and concentration lists
    std::string szDes;
    std::string szCon;
    int16_t iCodR = 1; // 99: the user-defined fluid in stUsr
    int16_t iCodC = 0;
    double flF_0 = 0, flF_1 = 0, flF_2 = 0, flF_3 = 0;
    ST_FLU_USR stUsr;
};

// The collector records ST_RZT_CALC, ST_RZT_MATE, ST_RZT_NUMC and ST_RZT_DIAM
// belong to the additional data stDag and are declared with it in State.h.

struct ST_RZT_BATT { // TbRztBatt
    int32_t pkBatte = 0;
    int16_t iContai = 0;
    int16_t iTubAlt = 0;
    int16_t iNumVen = 0;
    int16_t iLenPac = 0;
    int16_t iNumRan = 0;
    double flPasAl = 0;
    int16_t iDiaVen = 0;
};

inline void vResetStRztMoto(ST_RZT_MOTO &st) { st = ST_RZT_MOTO{}; }
inline void vResetStRztVent(ST_RZT_VENT &st) { st = ST_RZT_VENT{}; }
inline void vResetStRztCurv(ST_RZT_CURV &st) { st = ST_RZT_CURV{}; }
inline void vResetStRztLepa(ST_RZT_LEPA &st) { st = ST_RZT_LEPA{}; }
inline void vResetStRztTubi(ST_RZT_TUBI &st) { st = ST_RZT_TUBI{}; }
inline void vResetStRztMAle(ST_RZT_MALE &st) { st = ST_RZT_MALE{}; }
inline void vResetStRztSAle(ST_RZT_SALE &st) { st = ST_RZT_SALE{}; }
inline void vResetStRztFlui(ST_RZT_FLUI &st) { st = ST_RZT_FLUI{}; }
inline void vResetStRztCalc(ST_RZT_CALC &st) { st = ST_RZT_CALC{}; }
inline void vResetStRztMate(ST_RZT_MATE &st) { st = ST_RZT_MATE{}; }
inline void vResetStRztNumC(ST_RZT_NUMC &st) { st = ST_RZT_NUMC{}; }
inline void vResetStRztDiam(ST_RZT_DIAM &st) { st = ST_RZT_DIAM{}; }
inline void vResetStRztBatt(ST_RZT_BATT &st) { st = ST_RZT_BATT{}; }

// Motor and fan: reset, then the row of the key (a missing key leaves the
// reset record); true when the row was read.
bool bLoadStRztMoto(int32_t lKey, ST_RZT_MOTO &st);
bool bLoadStRztVent(int32_t lKey, ST_RZT_VENT &st);
inline void vLoadStRztMoto(int32_t lKey, ST_RZT_MOTO &st) { bLoadStRztMoto(lKey, st); }
inline void vLoadStRztVent(int32_t lKey, ST_RZT_VENT &st) { bLoadStRztVent(lKey, st); }
// The rows the configurator's lists stand for (tube, pack length, fin
// material, fin thickness of a fin material): reset, then the row of the
// key (a missing key leaves the reset record).
void vLoadStRztTubi(int32_t lKey, ST_RZT_TUBI &st);
void vLoadStRztLepa(int32_t lKey, ST_RZT_LEPA &st);
void vLoadStRztMAle(int32_t lKey, ST_RZT_MALE &st);
void vLoadStRztSAle(int32_t lKeyMat, int32_t lKeySpe, ST_RZT_SALE &st);
// Curve of a motor and fan pair: reset, then the row; true when found.
bool bLoadStRztCurv(int32_t lKeyMoto, int32_t lKeyVent, ST_RZT_CURV &st);
// True when found; a missing key leaves the record as it was, a failed query
// leaves it reset.
bool bLoadStRztMate(ST_RZT_MATE &st, int32_t lKey);
bool bLoadStRztNumC(ST_RZT_NUMC &st, int32_t lKey);
bool bLoadStRztDiam(ST_RZT_DIAM &st, int32_t lKey);
bool bLoadStRztBatt(ST_RZT_BATT &st, int32_t lKey);
