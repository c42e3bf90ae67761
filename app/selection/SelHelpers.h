#pragma once
// Helpers of the selections shared with the technical sheet: header
// variants, the energy-efficiency class and the fans' electrical data of a
// rated candidate.
#include <cstdint>
#include <string>

#include "app/catalog/CatItem.h"

// The chosen fan-motor option is the electronically commutated motors (code 10).
extern bool gbMotoEC;
// Highest current (A) and power (W) of those motors for the model.
extern double gflMaxAmpEC;
extern double gflMaxWattEC;

// Makes header variant n (0-9) current: iCollNdx = n, iCollett and iCircuit
// from the variant; clears flDtReal and flResaUn. Returns iCircuit (for n
// outside 0-9 the present one, unchanged).
int16_t iSetCollVar(ST_ITEM &st, int16_t n);
// The header code, circuits and header count of variant n (0 for n outside 0-9).
int16_t iCollVarCode(const ST_ITEM &st, int n);
int16_t iCollVarCircuits(const ST_ITEM &st, int n);
int16_t iCollVarCount(const ST_ITEM &st, int n);

// Energy-efficiency class of capacity / absorbed fan power (W / W):
// >= 240 "A++", 160 "A+", 110 "A", 70 "B", 45 "C", 30 "D", else "E".
std::string szClsEff(double flRatio);

// The fans' current, power, highest EC current and power, speed and supply
// text of the rated candidate szCod in ItmAppo; 0 and "" without a row.
void vGetEleItm(double &flAmp, double &flWatt, double &flAmpMax, double &flWattMax, double &flRpm,
                const std::string &szCod, std::string &szAlim);
