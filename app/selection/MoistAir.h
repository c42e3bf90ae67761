#pragma once
#include <cstdint>

// Moist air: saturation pressure, humidity ratio, specific heat, density and
// standard pressure, and from them the outlet air temperature of an
// air-cooled unit and the heat an air stream takes up. Temperatures in °C,
// pressures in kPa, humidity ratios in kg of water per kg of dry air,
// relative humidity in %. No state, no database, no message: an argument the
// formulas cannot take raises vb::RuntimeError (number 5, own description),
// which the calling window's trap shows; no NaN or infinity ever comes back.

// Saturation pressure of water vapour at t (°C), kPa: Hyland and Wexler, over
// ice below 0 °C and over liquid water from 0 °C.
double flGetPSat(double flT);
// Humidity ratio at total pressure p and saturation pressure ps (kPa) and
// relative humidity RH (%): 0.62198·φ·ps / (p − φ·ps). Raises when φ·ps is
// not below p.
double flGetHumRatio(double flP, double flPs, double flRH);
// Specific heat of moist air at t (°C) and humidity ratio x, kJ/(kg·K).
double flGetCpAria(double flT, double flX);
// Density of moist air at t (°C), x and p (kPa), kg/m³.
double flGetRhoAria(double flT, double flX, double flP);
// Standard atmospheric pressure at altitude z (m), kPa:
// 101.325·(1 − 2.25577e-5·z)^5.2559. Raises at and above about 44 331 m,
// where the base reaches 0.
double flGetPAtm(double flZ);
// Outlet air temperature (°C) of n units at an altitude (m), inlet air
// temperature (°C), heat flow Q of all units together (W) and air flow of one
// unit (m³/h); the inlet air is taken at 50 % and cp and ρ divided by 0.975.
// Raises for an air flow or unit count of 0 or below.
double flGetTArUsc(double flAlt, double flTIn, double flQ, double flV, int16_t iNum);
// Heat flow (kW) taken up by an air flow V (m³/h) at an altitude (m) heated
// from T1 to T2 (°C), times k; properties at T1 and 50 %.
double flGetPotAria(double flAlt, double flT1, double flV, double flT2, double flK);
