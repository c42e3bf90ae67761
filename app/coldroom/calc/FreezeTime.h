#pragma once
// Approximate shift time of a freezing room: cooling to the freezing point,
// freezing (Plank's equation with shape factors) and sub-cooling of the
// product centre (Biot-number method with fitted factors).
#include "app/coldroom/calc/RoomRecords.h"

#include <string>

namespace coldroom {

// Fitted shape factors of a brick (P and R, numerator and denominator; the
// estimate holds their quotients between the sphere's and the slab's
// factors), and the temperature and Biot factors of the sub-cooling time.
double vFitP1(double x);
double vFitP2(double x);
double vFitR1(double x);
double vFitR2(double x);
double vFitTemp(double x);
double vFitBiot(double x);

// Freezing time (h) of the product of the room: room temperature flTemCell,
// freezing point and latent heat of the product, shape iForma, flow iFlusso,
// dimensions flProdAlt/flProdLun/flProdPrf (mm), air velocity flVelAria (m/s),
// conductivity flConProd (W/(m·°C)) and specific weight flPesProd (kg/m³).
double vCalcTCong(const ST_CELLA &c, const ST_PRO &pro);
// Sub-cooling time (h) of the centre from the freezing point to flTemFina,
// for a product dimension H (mm).
double vCalcTSott(const ST_CELLA &c, const ST_PRO &pro, double H);

struct FreezeTimes {
    double tRaff = 0.0;
    double tCong = 0.0;
    double tSott = 0.0;
    double tMin = 0.0;
};

// The whole estimate. Raises vb::RuntimeError where the arithmetic has no
// result (a logarithm of a number not above 0, a result too large to hold).
FreezeTimes vCalcTimes(const ST_CELLA &c, const ST_PRO &pro);

// Text of the shift field after "&Ok" of FrmDefTrn: "##.00" (5.38, .50).
std::string szShiftText(double hours);

} // namespace coldroom
