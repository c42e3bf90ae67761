#pragma once
// The fans' electrical data of a rated candidate, read from the work table
// ItmAppo of the catalogue connection.
#include <string>

// The fans' current, power, highest EC current and power, speed and supply
// text of the rated candidate szCod in ItmAppo (its first row); 0 and ""
// without a row.
void vGetEleItm(double &flAmp, double &flWatt, double &flAmpMax, double &flWattMax, double &flRpm,
                const std::string &szCod, std::string &szAlim);
