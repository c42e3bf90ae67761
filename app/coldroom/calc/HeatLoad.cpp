#include "app/coldroom/calc/HeatLoad.h"

#include "platform/vb/Numbers.h"

#include <cstdint>

namespace coldroom {

namespace {

// Inner dimensions (a, b) and inside film coefficient (W/(m²·°C)) of a
// surface slot: walls A..D, floor, ceiling.
struct Surface {
    double a;
    double b;
    double alphaIn;
};

Surface surfaceOf(const ST_CELLA &c, int slot)
{
    switch (slot) {
    case 0: return {c.flAltCell, c.flLarCell, 7.0};
    case 1: return {c.flLunCell, c.flAltCell, 7.0};
    case 2: return {c.flAltCell, c.flLarCell, 7.0};
    case 3: return {c.flLunCell, c.flAltCell, 7.0};
    case 4: return {c.flLunCell, c.flLarCell, 8.0};
    default: return {c.flLunCell, c.flLarCell, 6.0};
    }
}

bool isShiftApplication(int iApplica) { return iApplica == 3 || iApplica == 4; }

// kJ/h to W.
double kjhToW(double x) { return x / 0.86 / 4.1868; }

// Specific heat shown in imperial mode, Btu/(lb·°F), to kJ/(kg·°C): the
// factor of the unit layer's specific-heat kind.
constexpr double kBtuPerLbFToKjPerKgC = 4.1868;

} // namespace

double trafficFactor(int iTraffic)
{
    switch (iTraffic) {
    case 0: return 0.5;
    case 1: return 1.0;
    case 2: return 1.9;
    default: return 0.0;
    }
}

void vCalcOrePer(ST_CELLA &c)
{
    c.flOrePer = isShiftApplication(c.iApplica) ? c.flOreRaff : 24.0;
}

void vCalcVolCel(ST_CELLA &c)
{
    const double vol = vb::finite(c.flAltCell * c.flLarCell * c.flLunCell);
    const double cap = vb::finite(c.flDenCari * vol * 0.7);
    c.flVolCell = vol;
    c.flCapien = cap;
}

void vCalcDispPar(ST_CELLA &c, bool imperial)
{
    const double alphaOut = c.iUbicaz != 0 ? 20.0 : 14.0;
    // Every slot is worked out before any is stored: a surface that has no
    // finite result leaves the whole record as it was.
    double dt[6] = {};
    double load[6] = {};
    double sum = 0.0;
    for (int i = 0; i <= 5; ++i) {
        const Surface s = surfaceOf(c, i);
        const double thick = c.flSpeIso[i] / 1000.0; // m
        const double area = s.a * s.b + thick * (2.0 * s.a + 2.0 * s.b);
        dt[i] = vb::finite(c.flTemEstP[i] - c.flTemCell);
        const double resistance = (thick == 0.0 ? 0.0 : vb::div(thick, c.flCondIso[i])) + 1.0 / s.alphaIn + 1.0 / alphaOut;
        const double u = vb::div(1.0, resistance);
        load[i] = vb::finite(area * u * dt[i]);
        sum += load[i];
    }
    double total = sum * c.flOrePer;
    if (imperial)
        total = total * 1.013;
    total = vb::finite(total);
    for (int i = 0; i <= 5; ++i) {
        c.flDtPar[i] = dt[i];
        c.flCarPar[i] = load[i];
    }
    c.flCarPare = total;
}

void vCalcAriaUmida(double t, double phi, double &rho, double &v, double &h)
{
    double ps;
    if (t >= 0.0)
        ps = 1.40974e7 * vb::exp(vb::div(-3928.5, t + 231.667));
    else
        ps = 3.61633e9 * vb::exp(vb::div(-6150.6, t + 273.15));
    const double pv = ps * phi / 100.0;
    const double x = vb::div(0.622 * pv, 101.96891 - pv);
    const double litres = vb::div((t + 273.15) * 286.7, 101.96891 - pv);
    v = vb::Int(litres + 0.5) / 1000.0;
    rho = vb::div(1.0, v) + x;
    h = (x * (2501.0 + 1.8631 * t) + 1.0048 * t) * 0.24 / 0.86;
}

void vCalcRicAria(ST_CELLA &c)
{
    const double vol = c.flVolCell;
    const double traffic = vb::div(70.0, vb::sqrt(vol)) * vol * trafficFactor(c.iTraffic);

    double rhoO = 0, vO = 0, hO = 0;
    double rhoR = 0, vR = 0, hR = 0;
    vCalcAriaUmida(c.flTemEste, c.flUmiEste, rhoO, vO, hO);
    vCalcAriaUmida(c.flTemCell, c.flUmiCell, rhoR, vR, hR);

    double product = 0.0;
    if (c.iApplica == 0 || c.iApplica == 5) {
        const double t = c.flTemCell;
        const double tonnes = c.flCapien / 1000.0;
        if (t >= 0.0)
            product = vb::div(tonnes * (0.677083313465118 * t + 0.250000149011612), rhoR);
        else
            product = vb::div(tonnes * 0.250000149011612, rhoR);
    }
    // 32-bit product: any 16-bit count of persons fits.
    const double persons = static_cast<double>(static_cast<int32_t>(c.iNumPers) * 25) * c.flOrePerm;

    c.flCarAria = vb::finite((product + traffic + persons) * (vb::div(hO, vO) - vb::div(hR, vR)));
}

void vCalcVentil(ST_CELLA &c)
{
    const double hours = isShiftApplication(c.iApplica) ? c.flOrePer : c.flOreComp;
    c.flCarVent = vb::finite((c.flVolCell * 3.33 + 40.0) / 0.86 * hours);
}

void vCalcIllum(ST_CELLA &c)
{
    c.flCarIllu = vb::finite(c.flLarCell * c.flLunCell * c.flIllumin * c.flOrePerm);
}

void vCalcPersone(ST_CELLA &c)
{
    // 32-bit product: 137 × 238 is the last that a 16-bit product would hold.
    const int32_t watts = static_cast<int32_t>(c.iNumPers) * 238;
    c.flCarPers = vb::finite(static_cast<double>(watts) * vb::exp(-0.0205 * c.flTemCell) * c.flOrePerm / 0.86);
}

void vCalcProdotto(ST_CELLA &c, const ST_PRO &pro)
{
    const double q = vb::div(c.flCarGior, c.flOreRaff); // kg/h
    const double tc = c.flTemCell;
    const double tl = c.flTemCari;
    const double tf = pro.flTConge;

    enum class Road { Above, Below, Freezing, None };
    Road road = Road::None;
    switch (c.iApplica) {
    case 0:
    case 4: road = Road::Above; break;
    case 1:
    case 2: road = Road::Below; break;
    case 3: road = Road::Freezing; break;
    case 5:
        if (tc > tf)
            road = Road::Above;
        else if (tc <= tf && tl < tf)
            road = Road::Below;
        else if (tc < tf && tl >= tf)
            road = Road::Freezing;
        else
            road = Road::Above; // room at the freezing point: the load is cooled down to it, not frozen
        break;
    default: road = Road::None; break;
    }

    double s1 = 0.0, lat = 0.0, s2 = 0.0;
    switch (road) {
    case Road::Above: s1 = pro.flCalSp0 * (tl - tc) * q; break;
    case Road::Below: s2 = pro.flCalSp1 * (tl - tc) * q; break;
    case Road::Freezing:
        s1 = pro.flCalSp0 * (tl - tf) * q;
        lat = pro.flCalLat * q;
        s2 = pro.flCalSp1 * (tf - tc) * q;
        break;
    case Road::None: break;
    }
    c.flCarProd = vb::finite(kjhToW(s1 + lat + s2) * c.flOrePer);
}

void vCalcImballi(ST_CELLA &c, double &cp, bool imperial)
{
    if (imperial)
        cp = cp * kBtuPerLbFToKjPerKgC; // display unit to kJ/(kg·°C)
    c.flCarImba = vb::finite(vb::div((c.flTemCari - c.flTemCell) * cp / 0.86 / 4.1868 * c.flImbGior, c.flOreRaff) * c.flOrePer);
}

void vCalcRespir(ST_CELLA &c, const ST_PRO &pro)
{
    if (pro.flCalRes > 0.0 && (c.iApplica == 0 || c.iApplica == 5))
        c.flCarResp = vb::finite(c.flCapien * pro.flCalRes);
    else
        c.flCarResp = 0.0;
}

void vCalcAcqua(ST_CELLA &c, const ST_PRO &pro)
{
    if (pro.iFlag0 == 1)
        c.flCarAcqu = vb::finite(vb::div((c.flTemAcqu - c.flTemCell) * 1.163 * c.flAcqGior, c.flOreRaff) * c.flOrePer);
    else
        c.flCarAcqu = 0.0;
}

void vCalcAltro(ST_CELLA &c)
{
    c.flCarAltr = vb::finite(c.flOrePer * c.flAltroCar);
}

void vCalcTotCons(ST_CELLA &c)
{
    const double tot = vb::finite(c.flCarAria + c.flCarPare + c.flCarVent + c.flCarProd + c.flCarResp + c.flCarImba +
                                  c.flCarPers + c.flCarIllu + c.flCarAcqu + c.flCarAltr);
    const double orar = c.flOreComp != 0.0 ? vb::div(tot, c.flOreComp) : tot;
    c.flCarTot = tot;
    c.flCarOrar = orar;
}

void vCalcTotCong(ST_CELLA &c)
{
    const double tot = vb::finite(c.flCarAria + c.flCarPare + c.flCarVent + c.flCarProd + c.flCarResp + c.flCarImba +
                                  c.flCarPers + c.flCarIllu + c.flCarAltr);
    const double orar = c.flOreRaff > 0.0 ? vb::div(tot, c.flOreRaff) : tot;
    c.flCarTot = tot;
    c.flOreComp = c.flOreRaff;
    c.flCarOrar = orar;
}

void vCalcStorage(ST_CELLA &c, const ST_PRO &pro, double cp, bool imperial)
{
    vCalcOrePer(c);
    vCalcDispPar(c, imperial);
    vCalcImballi(c, cp, imperial);
    vCalcProdotto(c, pro);
    vCalcRicAria(c);
    vCalcVentil(c);
    vCalcIllum(c);
    vCalcPersone(c);
    vCalcRespir(c, pro);
    vCalcAcqua(c, pro);
    vCalcAltro(c);
    vCalcTotCons(c);
}

void vCalcFreezing(ST_CELLA &c, const ST_PRO &pro, bool imperial)
{
    vCalcOrePer(c);
    vCalcDispPar(c, imperial);
    vCalcVolCel(c);
    vCalcRicAria(c);
    c.flCarAria = 0.0; // these rooms count no air change
    vCalcVentil(c);
    vCalcIllum(c);
    vCalcPersone(c);
    vCalcProdotto(c, pro);
    double cp = 0.0;
    vCalcImballi(c, cp, imperial);
    vCalcRespir(c, pro);
    vCalcAcqua(c, pro);
    vCalcAltro(c);
    vCalcTotCong(c);
}

} // namespace coldroom
