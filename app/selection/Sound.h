#pragma once
// Noise rules of the air-cooled selections: a sound-pressure level between
// the catalogue's 10 m and another distance, the level of n equal units and
// of one unit out of n, and the catalogue condition on a requested level.
// Levels in dB(A) per unit (flLivSon sound power, flSonNor sound pressure at
// 10 m).
#include <cstdint>
#include <string>

// The level L (dB(A)) converted with the attenuation curve of range code
// iCurve and fan diameter flDia (mm): iDir 0 turns a level at distance d (m)
// into the level at 10 m, any other value the level at 10 m into the level
// at d. The distance is raised in place to 1 m (2 m for curve 2), and the
// caller keeps the raised value. The result is rounded to a whole number, a
// half to the even neighbour.
double flSonDist(double &flDist, double flL, double flDia, int16_t iCurve, int16_t iDir);
// Level of n equal units, L + 10·log10(n); of one unit out of n,
// L − 10·log10(n). n below 1 raises vb::RuntimeError 5.
double flSonAddUnits(double flL, int16_t iNum);
double flSonSubUnits(double flL, int16_t iNum);
// The condition to append to a catalogue query's WHERE clause for a
// requested level L of n units: kind 1 on flLivSon, kind 2 on flSonNor,
// between 6 dB below and 1 dB above L (per unit); "" for L = 0 or another
// kind. Numbers are written with "." (szDbl2Sql).
std::string szGetSonSql(int16_t iKind, int16_t iNum, double flL);
// The same condition without its least level: any level up to 1 dB above L
// (per unit), for a scan that found no unit within the band.
std::string szGetSonMaxSql(int16_t iKind, int16_t iNum, double flL);
// The band of that condition: the lowest and highest level of one unit
// (dB(A)) for a requested level L of n units.
void vGetSonBand(int16_t iNum, double flL, double &flLow, double &flHigh);
