#pragma once
// Figures of the catalogue as the grids and the sheets show them in either
// unit system: connection and dimension texts, the fans' electrical power,
// fan diameters, and the energy-efficiency class of a unit.
#include <string>

// The number in a szQuotaX / szQuotaY text, whichever decimal symbol it was
// written with ("0,45", ",45", "0.45" and ".45" all give 0.45); 0 for a text
// that holds no number.
double flQuotaNum(const std::string &szTxt);

// The fans' electrical power (and a defrost heater's) in watts in both unit
// systems: an electrical figure, never a heat flow in Btu/h. The figure as
// UM_POWER_W shows it in SI, its unit, and a grid caption with that unit.
std::string szFmtWatt(double flW);
std::string szWattUm();
std::string szCapWatt(const std::string &szCaption);

// A fan diameter (mm) in a grid's "n x diameter" cell and on a sheet: the
// millimetres as the catalogue holds them in SI, inches in imperial mode;
// the unit a caption gives such a cell: "n x in" (the count of fans times
// their diameter in inches), "" in SI, where the caption never had one.
std::string szFmtFanDia(double flDiaMm);
std::string szFanDiaUm();

// The unit of a load over a period printed as kW times hours: "kWh", or
// "Btu" in imperial mode (kW and kWh take the same factor to Btu/h and Btu).
std::string szEnergyUm();

// A catalogue dimension or connection (szQuotaA..., "12 mm") as a sheet
// shows it: the catalogue's text in SI; in imperial mode millimetres,
// with or without their unit, become inches with their unit; any other
// text ("G 1") stays as written.
std::string szFmtQuota(const std::string &szQuota);

// Energy-efficiency class of capacity / absorbed fan power (W / W):
// >= 240 "A++", 160 "A+", 110 "A", 70 "B", 45 "C", 30 "D", else "E".
std::string szClsEff(double flRatio);
// The class of one unit from its capacity and its own fans' absorbed power
// (W each, SI whatever the display): "" when the power is 0 or below, as
// the ratio then has no value.
std::string szClsEffUnit(double flCapW, double flFanW);
