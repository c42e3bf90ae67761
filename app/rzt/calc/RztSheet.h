#pragma once
// Figures of the RZT technical sheet's second page, from the configuration
// and its results part: overall length, depth, height without supports,
// the supports' height, the weight of each circuit's coil, the sound level
// at 10 m, the file names of the three drawings, and the history's text of
// the circuit mode.
#include "app/catalog/RztConf.h"

#include <cstdint>
#include <string>

// "1" with two circuits (gbStereo set), "2" with one: the value the history
// tables store and filter on.
std::string szGetStereo();
// Stem of the two side drawings ("_Blk" with the block flag): "C" or "S" by
// the container width, then "H", the HT collectors, "D" for an odd HT tube
// count in series else "P", "L", the LT collectors and the same letter for
// the LT tubes in series (e.g. "CH2DL2P").
std::string szGetImgLat(const ST_RZT_CONF &p, int16_t blk);
// Stem of the centre drawing ("_BlkCentrale" with the block flag): the pack
// length per fan in mm, "x" and the fan count in two digits ("2250x05");
// "" when the result has no fans (the default drawing is shown instead).
std::string szGetImgCe(const ST_RZT_CONF &p, int16_t blk);
// Weight in kg of the LT or the HT coil: side plates, the engine's coil
// weight and the collector.
double flGetPesoL(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag);
double flGetPesoH(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag);
// Overall length, mm: 12000, or the pack length + 650 for the 11250 mm pack
// with container width and a fan count other than 5.
double flGetLenTot(const ST_RZT_CONF &p);
// Depth, mm: 2213 or 2363 with 1250 mm fans (with or without container
// width), else 0.
double flGetProf(const ST_RZT_CONF &p);
// Height without supports, mm: 739 for geometry 9 with fewer than 5 LT
// rows, 789 for geometry 9 with more or for geometry 37, else 0.
double flGetAltEscSup(const ST_RZT_CONF &p);
// Minimum height of the supports, mm: a quarter of the pack's harmonic size
// (height x length / (2 (height + length))), raised above 1200 to the next
// multiple of 50; 1200 at least (also for a pack of no size).
double flGetAltMinSup(const ST_RZT_CONF &p);
// Sound pressure level in dB(A) at 10 m: the sound level of the result's
// fans at its air flow, less 10 log10 of the surface of a box 10 m from the
// unit; 0 when the result has no fans.
double flGetRum10m(const ST_RZT_CONF &p);
