#pragma once
// Heat-load formulas of the cold room.
//
// Every formula reads fields of a room record (SI units: °C, m, mm for the
// insulation thickness, kg, h, kJ/(kg·°C), kJ/kg, W/kg per 24 h, W/m², W)
// and writes its result into the same record. The load terms come out in Wh
// per calculation period (24 h for storage, the shift for freezing and blast
// chilling); the hourly load flCarOrar is in W.
//
// The formulas check nothing: the windows refuse every input that would make
// them divide by zero. Should one slip through, the checked arithmetic of the
// VB kit raises vb::RuntimeError (11 Division by zero, 5 invalid argument,
// 6 Overflow) instead of leaving a NaN or an infinity in the record: a
// formula that raises has stored none of its results.
#include "app/coldroom/calc/RoomRecords.h"

namespace coldroom {

// Traffic factor of the air-change term by iTraffic (0 light, 1 medium,
// 2 heavy); 0 for any other code.
double trafficFactor(int iTraffic);

// Period hours: the shift (flOreRaff) for freezing and blast chilling
// (iApplica 3, 4), else 24.
void vCalcOrePer(ST_CELLA &c);
// Inner volume (m³) and storage capacity (kg) = density × volume × 0.7.
void vCalcVolCel(ST_CELLA &c);
// Transmission through the six surfaces (W per slot, Wh per period in
// flCarPare); the imperial setting multiplies the sum by 1.013.
void vCalcDispPar(ST_CELLA &c, bool imperial);
// Moist air at temperature t (°C) and relative humidity phi (%): density
// (kg/m³), specific volume (m³/kg dry air, whole litres) and enthalpy
// (Wh/kg dry air).
void vCalcAriaUmida(double t, double phi, double &rho, double &v, double &h);
// Air change (Wh per day).
void vCalcRicAria(ST_CELLA &c);
// Fan heat.
void vCalcVentil(ST_CELLA &c);
// Lighting.
void vCalcIllum(ST_CELLA &c);
// Persons. The count times 238 W is formed in 32 bits, so any 16-bit count
// is computed without overflow.
void vCalcPersone(ST_CELLA &c);
// Product cooling, freezing and sub-cooling by application.
void vCalcProdotto(ST_CELLA &c, const ST_PRO &pro);
// Packaging with specific heat cp (kJ/(kg·°C); when imperial is set, cp is
// given in the display unit, Btu/(lb·°F), and converted in place with the
// unit layer's factor, as the storage window passes the grid's value).
void vCalcImballi(ST_CELLA &c, double &cp, bool imperial);
// Respiration (already per 24 h).
void vCalcRespir(ST_CELLA &c, const ST_PRO &pro);
// Water entered with the product (only for products whose flag word is 1).
void vCalcAcqua(ST_CELLA &c, const ST_PRO &pro);
// Other load.
void vCalcAltro(ST_CELLA &c);

// Totals of a storage room: the ten terms, and the hourly load over the
// compressor hours (the total itself when they are 0).
void vCalcTotCons(ST_CELLA &c);
// Totals of a freezing or blast-chilling room: nine terms (no water), the
// compressor hours set to the shift, the hourly load over the shift (the
// total itself when the shift is 0).
void vCalcTotCong(ST_CELLA &c);

// The whole storage run after the window's checks, in the storage window's
// order: period, surfaces, packaging (cp from the packaging grid), product,
// air change, fans, lighting, persons, respiration, water, other, totals.
void vCalcStorage(ST_CELLA &c, const ST_PRO &pro, double cp, bool imperial);
// The whole freezing/blast-chilling run after the window's checks, in the
// freezing window's order; the air-change term is computed and then set to
// 0, the packaging term has a specific heat of 0.
void vCalcFreezing(ST_CELLA &c, const ST_PRO &pro, bool imperial);

} // namespace coldroom
