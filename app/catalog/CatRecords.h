#pragma once
// Catalogue records read by key: a product range (TbGam), a refrigerant
// (TbFre), a collector (TbCol) and the help pictures of the configured
// language (TbLng of the dictionary database). Loaders take the key preset in
// the record, copy the first matching row and return true when one was
// found, without clearing the record first.
#include "app/core/State.h"

#include <array>
#include <cstdint>
#include <string>

// A product range.
struct ST_GAM {
    int16_t iType = 0; // kind bits (preset: the one kind asked for)
    int16_t iFami = 0;
    int16_t iGamm = 0;
    std::string szDes;
    int16_t iFlgF = 0; // fan-speed bits (1 high, 2 low) or air-flow bits (1 V, 2 H)
    int16_t iCalc = 0; // calculation kind
    // Option block: the five masks, then the five defaults (bit values).
    int16_t iFlgScam = 0, iFlgCarr = 0, iFlgAlim = 0, iFlgMoto = 0, iFlgSbri = 0;
    int16_t iDefScam = 0, iDefCarr = 0, iDefAlim = 0, iDefMoto = 0, iDefSbri = 0;
};

// A refrigerant with its two capacity-correction sets.
struct ST_FRE {
    std::string szDes; // name, the key
    int16_t iNdxV = 0;
    std::array<double, 10> flVT{}; // V set thresholds, °C (T9 is carried, not read)
    std::array<double, 9> flVF{};  // V set factors below the threshold of the same number
    double flVCo = 0;              // V set factor at and above T8
    std::array<double, 10> flNT{};
    std::array<double, 9> flNF{};
    double flNCo = 0;
    int16_t iCalT = 0;  // condenser temperature-difference fit
    double flMCo = 0;   // highest condensing temperature, °C
    double flMSu = 0;   // highest desuperheating, K
    double flMDf = 0;   // default desuperheating, K
    int16_t bFlag = 0;  // -1 when the stored value is not 0
};

// A collector (header).
struct ST_COL {
    int16_t iCodColl = 0;
    double flDiaEst = 0; // outside diameter, mm
    std::string szDiaGas;
};

// Help pictures of the configured language.
struct ST_LNG {
    std::string szAero, szCond, szBrin, szDryC, szCong;
};
// stLng is the program's shared state (State.h).

bool bLoadStGam(ST_GAM &st);
void vResetStGamOpz(ST_GAM &st);
bool bLoadStFre(ST_FRE &st);
bool bLoadStCol(ST_COL &st);
// Loads stLng for the language of the user settings ("SorryNotImg.Jpg" for
// every picture when the language has no row).
void vLoadStLng();

// The option filter of a catalogue query: "" for bit 0 or below, otherwise
// the condition that the option mask column iFlg<name> has bit `bit` set.
// The name is one of "Scam", "Carr", "Alim", "Moto", "Sbri".
std::string szGetOpzFlgSql(const std::string &szName, int16_t bit);

// The query of a refrigerant list in display order: with bNoFlagged every
// refrigerant whose bFlag is set (any value but 0) is left out.
std::string szFreCboSql(bool bNoFlagged);
