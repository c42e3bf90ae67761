#pragma once
// The configuration of the configurable RZT line being edited, its
// additional data (stDag) and its results, with the loader of a saved
// calculation of the history database RZTLCL.
#include "app/catalog/RztParts.h"
#include "platform/vb/Variant.h"

#include <cstdint>
#include <string>

struct ST_RZT_CAL_OUT {
    int16_t iNumVent = 0;
    int16_t iModelli = 0;
    double flDenAri = 0, flShaPwr = 0, flRumore = 0;
    double flResa_L = 0, flResa_H = 0, flDtResL = 0, flDtResH = 0;
    double flPoArSc = 0;
    double flFluScL = 0, flFluScH = 0, flTemUsL = 0, flTemUsH = 0;
    double flPerCaL = 0, flPerCaH = 0, flTemInL = 0, flTemInH = 0;
    double flTArUsL = 0, flTArUsH = 0, flUmiReL = 0, flUmiReH = 0;
    double flVelFlL = 0, flVelFlH = 0, flPasAlL = 0, flPasAlH = 0;
    double flNumRaL = 0, flNumRaH = 0, flLenPak = 0, flAltPak = 0;
    double flDiaCoL = 0, flDiaCoH = 0, flVolScL = 0, flVolScH = 0, flSupScL = 0, flSupScH = 0;
    double flDt_LmL = 0, flDt_LmH = 0, flDpvOut = 0, flMassic = 0;
    int16_t iNumTuSL = 0, iNumTuSH = 0, iNumColL = 0, iNumColH = 0;
    std::string szSiglaL, szSiglaH;
    double flPesApL = 0, flPesApH = 0, flAlePtL = 0, flAlePtH = 0;
    double flTubDiL = 0, flTubDiH = 0, flSpColL = 0, flSpColH = 0;
};

struct ST_RZT_CONF {
    int16_t iCalcType = 0; // 0 selection, 1 verification
    std::string szSpoCode;
    std::string szSpoCod0 = "  ", szSpoCod1 = "    ", szSpoCod2 = "   ", szSpoCod3 = "   ", szSpoCod4 = "    ",
                szSpoCod5 = "   ";
    double flTemAria = 0; // °C
    double flUmiRela = 0; // %
    double flAltitud = 0; // m
    ST_RZT_MOTO st_Motore;
    ST_RZT_VENT st_Ventil;
    ST_RZT_CURV st__Curve;
    int16_t iNumUnita = 0;
    bool bConWidth = false;
    int16_t iNumVenti = 0;
    ST_RZT_LEPA stLenPacc;
    double flPreSono = 0;
    // LT circuit
    double flCapReqL = 0;
    int16_t iPoFlTypL = 0;
    double flPorFluL = 0, flTemIngL = 0, flTemUscL = 0;
    ST_RZT_FLUI stFluidoL;
    double flConFluL = 0;
    ST_RZT_TUBI stDiaTubL;
    double flPerCaML = 0, flPerCarL = 0;
    int16_t iNumRangL = 0;
    double flPasAleL = 0;
    ST_RZT_MALE stMatAleL;
    ST_RZT_SALE stSpeAleL;
    int16_t iNumTubiL = 0;
    double flVelH2oL = 0;
    // HT circuit
    double flCapReqH = 0;
    int16_t iPoFlTypH = 0;
    double flPorFluH = 0, flTemIngH = 0, flTemUscH = 0;
    ST_RZT_FLUI stFluidoH;
    double flConFluH = 0;
    ST_RZT_TUBI stDiaTubH;
    double flPerCaMH = 0, flPerCarH = 0;
    int16_t iNumRangH = 0;
    double flPasAleH = 0;
    ST_RZT_MALE stMatAleH;
    ST_RZT_SALE stSpeAleH;
    int16_t iNumTubiH = 0;
    double flVelH2oH = 0;
    double flMassica = 0; // kg/s
    int16_t i_Massica = 0;
    std::string szCus, szNo0, szNo1;
    ST_RZT_CAL_OUT stCalOut;
};

// The additional data ST_RZT_DAGG (stDag) are declared in State.h.

// Resets the configuration (its fan curve is kept) and its results.
void vResetStRztConf(ST_RZT_CONF &conf);
// Resets the additional data (its date to today); the tube keys, the
// velocity limit and the ten tube-material fields keep their values.
void vResetStRztDagg(ST_RZT_DAGG &dag);
void vResetStRztCalOut(ST_RZT_CAL_OUT &out);
// Loads the saved calculation whose key is dag.szPkSKey: true when its
// inputs row was found and read. A Null column gives the field's reset value;
// the time of the save becomes the date of the additional data.
bool bLoadStRztConf(ST_RZT_CONF &conf, ST_RZT_DAGG &dag);
