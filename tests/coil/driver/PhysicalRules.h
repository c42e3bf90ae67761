#pragma once
// The physical rules a finished rating of a water coil meets, judged from its
// public results: the capacity, the heat the air gives or takes (its enthalpy
// change) and the heat the fluid carries (cpl Portglo times its temperature
// change) agree within 2 %; the fluid leaves between its inlet temperature and
// the air's, the air between its inlet temperature and the fluid's; no
// negative condensate, no outlet air above saturation. And no cooling coil
// whose fluid-inlet wall lies under the dew point is rated dry.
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

// The effectiveness of a coil of the flow arrangement ec (0 counter-flow,
// 1 parallel flow, 2 cross-flow; one row works as cross-flow) at ntu and
// the ratio cr of the smaller capacity rate to the larger.
inline double effectivenessOf(int ec, double rows, double ntu, double cr)
{
    if (ec == 2 || rows == 1)
        return (1.0 - std::exp(-cr * (1.0 - std::exp(-ntu)))) / cr;
    if (ec != 0)
        return (1.0 - std::exp(-ntu * (1.0 + cr))) / (1.0 + cr);
    if (cr > 0.999999)
        return ntu / (1.0 + ntu);
    const double e = std::exp(-ntu * (1.0 - cr));
    return (1.0 - e) / (1.0 - cr * e);
}

// A cooling rating that reports no condensate has no surface below the
// dew point of its inlet air. Its tube wall at the fluid inlet, from its own
// figures: t_w = t_fl,in + (t_air - t_fl,in) R_i UA, with R_i = 1 / (hil ai)
// the inside film and UA the conductance its capacity gives by
// effectiveness-NTU; t_air is the air that meets the fluid inlet (the outlet
// air in counter-flow, the inlet air otherwise). A wall 1 K or more under
// the dew point condenses.
inline ::testing::AssertionResult noDryRatingBelowTheDewPoint(OndrixCoil::Calcoli &e)
{
    auto b = e.Batt();
    auto r = e.Refrig();
    const double ta = b->Tariaingr(), tin = r->tingrfl();
    if (!(tin < ta) || e.AcquaCond() > 0)
        return ::testing::AssertionSuccess();
    const double ca = b->Massica() * e.cparia(), cf = r->Portglo() * e.cpl(); // W/K
    const double cmin = std::min(ca, cf), cr = cmin / std::max(ca, cf);
    const double eps = e.resa() * 1000.0 / (cmin * (ta - tin));
    double lo = 0, hi = 50;
    for (int n = 0; n < 200; ++n) {
        const double mid = (lo + hi) / 2.0;
        (effectivenessOf(b->ec(), b->nr(), mid, cr) < eps ? lo : hi) = mid;
    }
    const double ua = (lo + hi) / 2.0 * cmin;
    const double tAir = b->ec() == 0 && b->nr() != 1 ? e.tariausc() : ta;
    const double wall = tin + (tAir - tin) * ua / (e.hil() * e.ai());
    if (wall <= e.tr() - 1.0)
        return ::testing::AssertionFailure()
               << "rated dry with the wall at the fluid inlet at " << wall << " degC, "
               << e.tr() - wall << " K under the dew point " << e.tr() << " degC (capacity "
               << e.resa() << " kW)";
    return ::testing::AssertionSuccess();
}

} // namespace drvtest
