#pragma once
// Family, range and model lists of the selection windows: filled from TbFam,
// TbGam and the kind's item table, parsed back into ST_FAM, ST_GAM and
// ST_ITEM. Kinds: 1 unit coolers, 2 condensers, 4 dry coolers, 8 brine
// coolers. Every fill hides the list while it works (Visible convention).
#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/core/State.h"

#include <cstdint>
#include <string>

class QComboBox;

// A product family as the family list carries it.
struct ST_FAM {
    int16_t iType = 0; // kind bits; on no choice the kind the list was filled for
    int16_t iFami = 0; // 0 on no choice
    std::string szDes; // at most 50 characters, trimmed
    int16_t iFlag = 0;
    int16_t iFlgT = 0;
};

// Every range fill selects the position giGamNdx (State.h).

// Item lengths of the lists.
inline constexpr int kLenFamItm = 124;
inline constexpr int kLenGamItm = 184;
// (29 number columns after the code: 274 characters.)
inline constexpr int kLenItmItm = 274;

void vLoadFamCbo(QComboBox *cmb, int16_t iKind, int16_t bVisible);
void vParseFamCbo(QComboBox *cmb, int16_t iKind, ST_FAM &st);
void vSetFamCbo(QComboBox *cmb, int16_t iKind, int16_t iFami);
void vSetFamCboItm(QComboBox *cmb, int16_t iKind, const ST_ITEM &st);

void vLoadGamCbo(QComboBox *cmb, int16_t iKind, int16_t iFami, int16_t iBit, int16_t bFam58);
void vParseGamCbo(QComboBox *cmb, int16_t iKind, ST_GAM &st);
void vParseGamCboAll(QComboBox *cmb, int16_t iKind, ST_GAM &st);
void vSetGamCbo(QComboBox *cmb, int16_t iKind, const ST_ITEM &st, int16_t iGamm);
void vSetVelCbo(QComboBox *cmbVel, int16_t iFlgF, int16_t iFluType);

// Fills the model list (only while it is visible). The code prefix matches
// as a prefix: "%" and "_" typed by the user match themselves.
void vLoadItmCbo(QComboBox *cmb, int16_t iKind, int16_t iFami, int16_t iGamm, int16_t iBit,
                 const std::string &szPrefix, int16_t bFltBit);
void vParseItmCbo(QComboBox *cmb, ST_ITEM &st);

// Builders of one item (the fillers use them; tests build items with them).
std::string szFamItem(const std::string &szDes, int16_t iType, int16_t iFami, int16_t iFlag, int16_t iFlgT);
