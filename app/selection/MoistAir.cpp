/*
 * Moist-air properties chained for the selections. flGetTArUsc and flGetPotAria first find the
 * pressure at the altitude, the saturation pressure at the inlet temperature and the humidity
 * ratio at 50 %. From these they take specific heat and density and use them in a heat balance.
 * Each step raises vb::RuntimeError on an argument its formula cannot take.
 */
#include "app/selection/MoistAir.h"

#include <cmath>

#include "platform/vb/RuntimeError.h"

namespace {

// The result, refused when it is not a finite number.
double finiteOr(double fl, const char *szWhy)
{
    if (!std::isfinite(fl))
        throw vb::RuntimeError(vb::errInvalidCall, szWhy);
    return fl;
}

} // namespace

double flGetPSat(double flT)
{
    // ASHRAE Handbook - Fundamentals, psychrometrics chapter (Hyland and
    // Wexler 1983): ln(pws / Pa) as a function of T in K.
    const double T = flT + 273.15;
    double ln;
    if (flT < 0)
        ln = -5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T + 2.0747825e-9 * T * T * T -
             9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T);
    else
        ln = -5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T +
             6.5459673 * std::log(T);
    // The formula gives Pa; dividing by 1000 returns kPa.
    return finiteOr(std::exp(ln) / 1000, "Temperatura dell'aria fuori dal campo di calcolo");
}

double flGetHumRatio(double flP, double flPs, double flRH)
{
    const double phi = flRH / 100;
    if (!(flP - phi * flPs > 0))
        throw vb::RuntimeError(vb::errInvalidCall, "Pressione di vapore non inferiore alla pressione totale");
    // Example: p = 101.325, ps = 2.339 and RH 50 give φ·ps = 1.1695 and x = 0.62198 × 1.1695 /
    // 100.1555 ≈ 0.00726.
    return 0.62198 * phi * flPs / (flP - phi * flPs);
}

double flGetCpAria(double flT, double flX)
{
    const double t = flT / 100;
    return 1.005 + 1.35e-8 * (flT + 30) * (flT + 30) + flX * (1.8684 + 0.0095 * t + 0.00373 * t * t);
}

double flGetRhoAria(double flT, double flX, double flP)
{
    const double den = 0.2871 * (flT + 273.15) * (1 + 1.6078 * flX);
    if (!(den > 0))
        throw vb::RuntimeError(vb::errInvalidCall, "Temperatura dell'aria fuori dal campo di calcolo");
    return flP / den;
}

double flGetPAtm(double flZ)
{
    const double base = 1 - 2.25577e-5 * flZ;
    if (!(base > 0))
        throw vb::RuntimeError(vb::errInvalidCall, "Altitudine fuori dal campo di calcolo");
    // Example: at 1000 m the base is 0.977442 and the pressure about 89.87 kPa.
    return finiteOr(101.325 * std::pow(base, 5.2559), "Altitudine fuori dal campo di calcolo");
}

double flGetTArUsc(double flAlt, double flTIn, double flQ, double flV, int16_t iNum)
{
    if (!(flV > 0) || iNum <= 0)
        throw vb::RuntimeError(vb::errInvalidCall, "Portata d'aria o numero di unita' non validi");
    const double p = flGetPAtm(flAlt);
    const double ps = flGetPSat(flTIn);
    const double x = flGetHumRatio(p, ps, 50);
    const double cp = flGetCpAria(flTIn, x) / 0.975;
    const double rho = flGetRhoAria(flTIn, x, p) / 0.975;
    // The factor 3.6 turns W and m³/h into kW and m³/s at once. With Q = 10000 W, one unit, V =
    // 3600 m³/h and a divided cp·ρ of 1.2, the air warms by 36000 / 4320 ≈ 8.33 K. Dividing cp and
    // ρ by 0.975 makes the rise smaller than with the plain values.
    return finiteOr(flTIn + 3.6 * flQ / (iNum * flV * cp * rho), "Portata d'aria o numero di unita' non validi");
}

double flGetPotAria(double flAlt, double flT1, double flV, double flT2, double flK)
{
    const double p = flGetPAtm(flAlt);
    const double ps = flGetPSat(flT1);
    const double x = flGetHumRatio(p, ps, 50);
    const double cp = flGetCpAria(flT1, x);
    const double rho = flGetRhoAria(flT1, x, p);
    return finiteOr(cp * flV * rho * (flT2 - flT1) * flK / 3600, "Portata d'aria non valida");
}
