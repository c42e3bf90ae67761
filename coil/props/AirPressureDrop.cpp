// Air-side pressure drop of the coil (clCalcComuni::calc_dpv): dry coil,
// dehumidifying coil (the condensate film narrows the fin channels), partly
// wet coil and bare tube bank. Writes Calcoli.dpv (Pa, with the fin
// geometry's factor fkdpv), Calcoli.DpvSecca (dry coil, Pa, without fkdpv)
// and the run state's rapsens; reads fdispo and passolong, and rewrites
// passolong for evaporator and condenser coils in the wet step.
#include "OndrixCoil.h"
#include "coil/base/EngineState.h"
#include "coil/base/Num.h"

namespace OndrixCoil {

using namespace num;

namespace {

enum class Law { G, S, I, T };

struct Ctx {
    Calcoli &c;
    clCalcComuni &cc;
    double rho, fk, config, Cc, Nn, n;
    float pa, rearia, dtc, nr;

    // u^Nn rho fkconf Config Cc n / (2 D)
    double G(double u, double D) const
    {
        return div(pow(u, Nn) * rho * fk * config * Cc * n, 2.0 * D);
    }
    double S(double u, double D) const
    {
        const float f = cc.f0713sp(pa, rearia, dtc, nr);
        return div(u * u * (rho * fk * config * 2.0) * (12.7 / 1000.0) * f * n, D);
    }
    double I(double u, double D) const
    {
        float paCopy = pa;
        const float f = cc.f0722intake(paCopy, rearia, dtc, nr);
        return div(u * u * (rho * fk * config * 2.0) * (21.65 / 1000.0) * f * n, D);
    }
    double T(double D) const
    {
        const float f = cc.f1032(pa, rearia, dtc);
        return div(rho * fk * config * f * n, 2.0 * D);
    }
    double eval(Law law, double u, double D) const
    {
        switch (law) {
        case Law::S:
            return S(u, D);
        case Law::I:
            return I(u, D);
        case Law::T:
            return T(D);
        case Law::G:
            break;
        }
        return G(u, D);
    }
};

struct WetChannel {
    float uw = 0; // velocity in the wet channel, m/s
    float tw = 0; // wet fin thickness, m
};

// Condensate film on the fins: wet fin thickness and channel velocity.
WetChannel wetChannel(Calcoli &c, const clAletta &fin, float pa, float Vf)
{
    const float delta = sng(pow(0.5, 0.25) * (4.0 * 0.00021f) / 5.0);
    WetChannel w;
    w.tw = sng(fin.Spal() + 1.7 * delta);
    if (c.PosGeometrie() == 11)
        w.tw = sng(fin.Spal() + 0.9 * delta);
    if (fin.Matale() == "H")
        w.tw = sng(fin.Spal() + 0.5 * delta);
    const double palt = fin.Palt(), dtc = c.dtc();
    w.uw = sng(div(palt * pa * Vf, (palt - dtc) * (static_cast<double>(pa) - w.tw)));
    return w;
}

// Hydraulic diameter of the wet channel.
float wetDiameter(Calcoli &c, const clAletta &fin, float pa, float tw, float ptreff)
{
    const double palt = fin.Palt(), dtc = c.dtc(), gap = static_cast<double>(pa) - tw;
    return sng(div(4.0 * gap * (palt - dtc) * ptreff,
                   2.0 * (palt * ptreff - kPi * dtc * dtc / 4.0) + kPi * dtc * gap));
}

} // namespace

void clCalcComuni::calc_dpv(float f_hum, bool bTwoZone, float /*flZoneFactor*/)
{
    Calcoli &c = oCalcoli();
    RunState &rs = runState(c);
    auto batt = c.Batt();
    auto fin = c.Aletta();
    const std::string type = batt->TipoBatt();
    const std::string tipoAl = fin->TipoAletta();
    const std::string geom = fin->Geometria();

    Ctx x{c, *this, c.denaria(), rs.fdispo, fin->Config(), fin->Cc(), fin->Nn(),
          batt->nr(), batt->pa(), c.rearia(), c.dtc(), batt->nr()};

    Law wet = Law::G;
    if (tipoAl == "0713sp")
        wet = Law::S;
    else if (tipoAl == "0722intake")
        wet = Law::I;
    else if (geom == "1032")
        wet = Law::T;

    // The sensible share of this rating, partly wet too (the nominal figures
    // of the circuit check and adjustment divide by it).
    rs.rapsens = sng(div(c.qqsens(), c.resa()));
    if (type == "C")
        rs.rapsens = 1;

    if (!bTwoZone) {

        if (batt->pa() == 0) {
            // Bare tubes.
            auto tubes = c.Tubi();
            const float e = c.bundle()->calc_dpbdl(c.rearia(), tubes->Dit(), fin->Palt(),
                                                   tubes->Sptub(), vb::CLng(batt->nr()),
                                                   vb::CByte(fin->Config()));
            const double umf = c.umf();
            c.setdpv(sng(umf * umf * x.rho * e * batt->nr() / 2.0));
            c.setdpv(sng(static_cast<double>(fin->fkdpv()) * c.dpv()));
            return;
        }

        if (type == "W" && geom == "1022" && c.d28() == 1 && batt->nr() == 1) {
            const float limit = batt->TypAll() == 2 ? 36.0f : 40.0f;
            x.n = batt->Ntubi() <= limit ? 0.75 : 2.0;
        }

        Law dry = Law::G;
        if (tipoAl == "0713sp")
            dry = Law::S;
        else if (geom == "0722intake")
            dry = Law::I;
        else if (geom == "1032")
            dry = Law::T;
        c.setdpv(sng(x.eval(dry, c.umf(), c.Dh())));
        c.setDpvSecca(c.dpv());

        if (rs.rapsens < 1) {
            const WetChannel w = wetChannel(c, *fin, batt->pa(), batt->Vf());
            if (type == "C" || type == "E")
                rs.passolong = fin->Ptr();
            const float Dhw = wetDiameter(c, *fin, batt->pa(), w.tw, rs.passolong);
            const bool blend = rs.rapsens > 0.9f;
            const float saved = c.dpv();
            c.setdpv(sng(x.eval(wet, w.uw, Dhw)));
            if (blend)
                c.setdpv(sng(saved + (static_cast<double>(c.dpv()) - saved) *
                                         (static_cast<double>(rs.rapsens) - 1.0) / (0.9 - 1.0)));
        }
        c.setdpv(sng(static_cast<double>(fin->fkdpv()) * c.dpv()));
        return;
    }

    // Partly wet coil.
    const WetChannel w = wetChannel(c, *fin, batt->pa(), batt->Vf());
    const float Dhw = wetDiameter(c, *fin, batt->pa(), w.tw, rs.passolong);
    const double umf = c.umf(), Dh = c.Dh();
    switch (wet) {
    case Law::S:
        c.setDpvSecca(sng(x.S(umf, Dh)));
        c.setdpv(sng(x.S(w.uw, Dhw)));
        break;
    case Law::I:
        c.setDpvSecca(sng(x.I(umf, Dh)));
        c.setdpv(sng(x.I(w.uw, Dhw)));
        break;
    case Law::T:
        c.setDpvSecca(sng(x.T(Dh)));
        c.setdpv(sng(f_hum * x.G(w.uw, Dhw) + (1.0 - f_hum) * x.T(Dh)));
        break;
    case Law::G:
        c.setDpvSecca(sng(x.G(umf, Dh)));
        c.setdpv(sng((1.0 - f_hum) * x.G(umf, Dh) + f_hum * x.G(w.uw, Dhw)));
        break;
    }
    c.setdpv(sng(static_cast<double>(fin->fkdpv()) * c.dpv()));
}

} // namespace OndrixCoil
