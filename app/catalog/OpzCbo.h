#pragma once
// Option, fluid, mixture, circuit and fin-pitch lists of the selection
// windows.
#include "app/catalog/CatItem.h"

#include <cstdint>
#include <string>

class QComboBox;

// A product option as its list item carries it.
struct ST_OPZ {
    int16_t iBitP = 0; // bit number within its type
    int16_t iStop = 0; // 1: listed but not calculated
    float flCo0 = 0;
    float flCo1 = 0;
    float flCoP = 0;   // price coefficient
    std::string szDes; // at most 50 characters
    std::string szMsg; // refusal message, at most 50 characters
    int16_t iNoPz = 0; // price flag
    std::string szMsP;
    std::string szSfx; // model-code suffix, at most 5 characters
};

// A mixture of a secondary fluid.
struct ST_REF_H2O {
    int16_t iCodi = 0; // fluid code (99 user-defined)
    std::string szDes;
    double flF0 = 0, flF1 = 0, flF2 = 0, flF3 = 0; // flF0: position code of the engine's fluid table
};

inline constexpr int kLenOpzItm = 286;
inline constexpr int kLenH2oItm = 106;
inline constexpr int kLenMixItm = 190;

// Fills an option list of a type (1 to 5) with the options the mask allows
// (0 or less: all) and selects the option of the preset, which it rewrites
// to its bit number.
void vLoadOpzCbo(QComboBox *cmb, int16_t iOpzT, int16_t iMask, int16_t &iPreset);
void vParseOpzCbo(QComboBox *cmb, ST_OPZ &st);
void vResetStOpz(ST_OPZ &st);
void vParseOpzTxt(const std::string &szItem, ST_OPZ &st);
// True when the chosen option forbids the calculation (after the error box).
bool bChkOpzStop(QComboBox *cmb, ST_OPZ &st, const std::string &szCaption);
std::string szGetOpzSfx(QComboBox *cmb);
std::string szJoinCodCmb(int16_t n, QComboBox *c0, QComboBox *c1, QComboBox *c2, QComboBox *c3, QComboBox *c4);

void vLoadH2oCbo(QComboBox *cmb);
void vLoadH2oMixCbo(QComboBox *cmbFlu, QComboBox *cmbMix);
void vParseH2oMixCbo(QComboBox *cmb, ST_REF_H2O &st);

void vLoadCircuiCbo(QComboBox *cmb, const ST_ITEM &st);
// Fin-pitch list of the brine coolers (kind 8); iBit 1, 2 or 3 (any).
void vLoadPasAleCbo(QComboBox *cmb, int16_t iFami, int16_t iGamm, int16_t iBit, int16_t bNoTutti);

// One option item (the filler uses it).
std::string szOpzItem(const ST_OPZ &st);
