#pragma once
// The physical rules a finished rating of a water coil meets, judged from its
// public results: the capacity, the heat the air gives or takes (its enthalpy
// change) and the heat the fluid carries (cpl Portglo times its temperature
// change) agree within 2 %; the fluid leaves between its inlet temperature and
// the air's, the air between its inlet temperature and the fluid's; no
// negative condensate, no outlet air above saturation.
#include "OndrixCoil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace drvtest {

// Enthalpy of moist air, kJ/kg of dry air.
inline double airEnthalpy(double t, double x)
{
    return t + x * (2501.0 + 1.805 * t);
}

// Heat given up by the air and carried by the fluid, kW.
struct Sides {
    double air = 0;
    double fluid = 0;
};

inline Sides sidesOf(OndrixCoil::Calcoli &e)
{
    auto b = e.Batt();
    auto r = e.Refrig();
    return {b->Massica() * std::fabs(airEnthalpy(b->Tariaingr(), e.xingr()) -
                                     airEnthalpy(e.tariausc(), e.xusc())),
            r->Portglo() * e.cpl() * std::fabs(r->tuscfl() - r->tingrfl()) / 1000.0};
}

inline ::testing::AssertionResult physical(OndrixCoil::Calcoli &e)
{
    auto b = e.Batt();
    auto r = e.Refrig();
    const double q = e.resa();
    const Sides s = sidesOf(e);
    const double tol = 0.02 * std::max({q, s.air, s.fluid});
    auto fail = [&](const char *what) {
        return ::testing::AssertionFailure()
               << what << ": capacity " << q << " kW, air " << s.air << " kW, fluid " << s.fluid
               << " kW; air " << b->Tariaingr() << " -> " << e.tariausc() << " degC, fluid "
               << r->tingrfl() << " -> " << r->tuscfl() << " degC, condensate " << e.AcquaCond();
    };
    if (q <= 0)
        return fail("no capacity");
    if (std::fabs(s.air - q) > tol || std::fabs(s.fluid - q) > tol)
        return fail("heat balance off by more than 2 %");
    const double lo = std::min(b->Tariaingr(), r->tingrfl()) - 0.05;
    const double hi = std::max(b->Tariaingr(), r->tingrfl()) + 0.05;
    if (r->tuscfl() < lo || r->tuscfl() > hi)
        return fail("fluid leaving outside its inlet and the air's inlet temperature");
    if (e.tariausc() < lo || e.tariausc() > hi)
        return fail("air leaving outside its inlet and the fluid's inlet temperature");
    if (e.AcquaCond() < 0)
        return fail("negative condensate");
    if (e.xusc() > e.CalcComuni()->uspec(e.tariausc(), 100, b->Patm()) * (1 + 1e-4))
        return fail("outlet air above saturation");
    return ::testing::AssertionSuccess();
}

} // namespace drvtest
