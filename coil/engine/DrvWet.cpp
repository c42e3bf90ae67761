// The partly wet coil step (a dry zone at the air inlet, a wet zone behind
// it) and the wet cross-flow coil step (the whole surface wet).
#include "coil/engine/Driver.h"

#include "coil/base/Bessel.h"
#include "coil/base/Num.h"
#include "platform/vb/Numbers.h"

#include <algorithm>
#include <cmath>

namespace OndrixCoil::drv {

using num::div;
using num::exp;
using num::pow;
using num::sng;
using num::sq;

namespace {

// Saturated air at a surface temperature (degC), at the coil's pressure:
// its enthalpy (kJ/kg) and its humidity ratio (kg/kg).
struct SaturatedAir {
    const clCalcComuni &cc;
    const clBatteria &b;
    double h(double temp) const { return static_cast<double>(cc.calc_ent(sng(temp), 100, b.Patm())); }
    double x(double temp) const { return static_cast<double>(cc.uspec(sng(temp), 100, b.Patm())); }
};

// Relative difference of two temperatures in degC, |a/b - 1|; within 1 K
// of 0 degC, where that ratio means nothing, their difference in kelvin.
double temperatureChange(double a, double b)
{
    return std::fabs(a - b) / std::max(std::fabs(b), 1.0);
}

// Inside coefficient of the wet steps from the present fluid flow.
void insideCoefficient(Calcoli &c)
{
    const float Dit = c.Tubi()->Dit();
    c.setportpercirc(sng(div(c.Refrig()->Portglo(), c.Batt()->Nalim())));
    c.setUl(sng(div(c.portpercirc(), static_cast<double>(c.Denl()) * runState(c).sezionetubo)));
    c.setprl(sng(div(static_cast<double>(c.cpl()) * c.Denl() * c.Viscl(), c.condl())));
    c.setrel(sng(div(static_cast<double>(Dit) * c.Ul(), c.Viscl())));
    c.setnul(sng(tubeNusselt(c.rel(), c.prl(), div(Dit, c.leq()))));
    c.sethil(sng(div(static_cast<double>(c.condl()) * c.nul(), Dit)));
}

// Effectiveness by the arrangement: counter-flow, parallel flow, and the
// cross-flow form for cross-flow or single-row coils.
double effectiveness(uint8_t ec, float nr, double ntu, double cmin, double cmax)
{
    const double cr = div(cmin, cmax);
    double eps = 0;
    if (ec == 0) {
        if (cmin == cmax)
            eps = ntu / (1.0 + ntu);
        else {
            const double e = exp(-ntu * (1.0 - cr));
            eps = div(1.0 - e, 1.0 - cr * e);
        }
    } else if (ec == 1 || ec == 2) {
        eps = (1.0 - exp(-ntu * (1.0 + cr))) / (1.0 + cr);
    }
    if (nr == 1 || ec == 2)
        eps = div(1.0 - exp(-cr * (1.0 - exp(-ntu))), cr);
    return eps;
}

// Fluid flow or outlet temperature from a capacity (kW). With the flow
// given, the fluid warms at most to the air's inlet temperature: an
// estimate above what a small flow can take leaves it there.
void fluidFromCapacity(Calcoli &c, float q, bool dryExit)
{
    clRefrigeranti &r = *c.Refrig();
    const double tfi = r.tingrfl();
    const double rise = std::max(static_cast<double>(c.Batt()->Tariaingr()) - tfi, 0.0);
    switch (c.poscmbbatacqua()) {
    case 0:
        r.setPortglo(sng(div(static_cast<double>(q) * 1000.0,
                             std::fabs(tfi - r.tuscfl()) * c.cpl())));
        break;
    case 1:
        r.settuscfl(sng(std::min(div(div(static_cast<double>(q) * 1000.0, c.cpl()), r.Portglo()), rise) + tfi));
        break;
    case 2:
        if (dryExit)
            r.settuscfl(sng(std::min(div(static_cast<double>(q) * 1000.0,
                                         static_cast<double>(c.cpl()) * r.Portglo()),
                                     rise) +
                            tfi));
        break;
    default:
        break;
    }
}

void headerAfterStep(Calcoli &c)
{
    c.Coll()->setDPcoll(c.Applicazione() == 1 ? 0.0f : headerStep(c));
}

void fluidSide(Calcoli &c)
{
    c.setdpr(calc_latofluido(c, runState(c).fuoricampo));
}

// The partly wet step's dry exits: the coil works dry at the capacity the
// driver's dry pass found, with the inlet humidity, and its fluid side and
// headers are those of the flow that goes with that capacity.
void dryExitOfPartlyWet(Calcoli &c, float &f_hum, float &z_90000)
{
    clBatteria &b = *c.Batt();
    RunState &rs = runState(c);
    z_90000 = 1;
    f_hum = 0;
    c.setresa(c.qqsens());
    rs.secca = true;
    rs.sub_90000 = false;
    c.setxusc(c.xingr());
    c.settariausc(sng(b.Tariaingr() - div(div(c.resa(), b.Massica()), c.cparia() / 1000.0)));
    c.seturariausc(c.CalcComuni()->urx(c.tariausc(), c.xusc(), b.Patm()));
    fluidFromCapacity(c, c.resa(), true);
    fluidSide(c);
    headerAfterStep(c);
}

} // namespace

void gosub90000(Calcoli &c, float &f_hum, float &entmediasup_hum, float &xmediasup_hum,
                float &tmediasup_hum, float &h_air_conf, float &z_90000, float &t_air_conf)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    clAletta &a = *c.Aletta();
    clTubi &t = *c.Tubi();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);

    const SaturatedAir sat{cc, b};
    const uint8_t ec = b.ec();
    const bool crossForm = b.nr() == 1 || ec == 2;
    const double rows = c.d28() == 1 ? rowFactor(c) : 1.0; // the air-handling unit's row factor

    float tfo = r.tuscfl();
    float tfb = c.tr();
    rs.resanuova = c.qqsens();
    float Qd = 0, Qw = 0, ho = 0, xo = 0;
    double err1 = 100;
    int outer = 0;
    int innerTotal = 0;
    // Saturated air at the fluid inlet (the same in every pass).
    const float tfi = r.tingrfl();
    const double hsi = sat.h(tfi);
    while (err1 > 0.005) {
        if (++outer > kMaxWetOuter)
            stopRun(c, kCodeNoSettle);
        if (c.poscmbbatacqua() == 0 || c.poscmbbatacqua() == 1)
            fluidFromCapacity(c, rs.resanuova, false);
        // The fluid flow is that of this pass until the next one.
        insideCoefficient(c);

        // First wet fraction: the share of the fluid's temperature change
        // that takes place in the wet zone. In counter-flow the wet zone
        // holds the fluid from its inlet to the boundary, in parallel flow
        // from the boundary to its outlet. It starts inside (0, 1]: the
        // updates below scale it, and a start of 0 could never grow.
        double err2 = 100;
        if (ec == 0)
            f_hum = sng(div(static_cast<double>(tfb) - tfi, static_cast<double>(tfo) - tfi));
        else if (ec == 1 || ec == 2)
            f_hum = sng(div(static_cast<double>(tfo) - tfb, static_cast<double>(tfo) - tfi));
        if (crossForm)
            f_hum = sng(div(static_cast<double>(tfb) - tfi, static_cast<double>(tfo) - tfi));
        if (f_hum > 1 || !(f_hum > 0))
            f_hum = 0.25f;

        int middle = 0;
        while (err2 > 0.02) {
            if (++middle > kMaxWetMiddle)
                stopRun(c, kCodeNoSettle);
            double err3 = 100;
            int inner = 0;
            while (err3 > 0.001) {
                if (++inner > kMaxWetInner || ++innerTotal > kMaxWetTotal)
                    stopRun(c, kCodeNoSettle);
                const double Ma = b.Massica();
                const double Mf = r.Portglo();
                const double Ta = b.Tariaingr();

                const double R = rs.rapportoaree;
                const double wall = div(static_cast<double>(t.Sptub()) * R, t.condtubi());
                const double over = 1.0 + b.SurfaceOverDim() / 100.0;
                rs.ktot = sng(div(div(1.0, div(R, c.hil()) + b.fouling_internal() * R +
                                               div(b.fouling_external(), rs.effsup) + wall +
                                               div(1.0, static_cast<double>(rs.effsup) * rs.alfaest)),
                                  over));
                if (c.d28() == 1) {
                    rs.frangh = sng(rows);
                    rs.ktot = sng(static_cast<double>(rs.ktot) * rs.frangh);
                } else {
                    rs.frangh = 1;
                }

                // Dry zone.
                const double Ca = static_cast<double>(c.cparia()) * Ma;
                const double Cf = static_cast<double>(c.cpl()) * Mf;
                const double Cmin = Ca < Cf ? Ca : Cf;
                const double Cmax = Ca < Cf ? Cf : Ca;
                const double NTU = div(static_cast<double>(c.A0()) * rs.ktot * (1.0 - f_hum), Cmin);
                const double epsd = effectiveness(ec, b.nr(), NTU, Cmin, Cmax);
                if (ec == 0 && !crossForm)
                    Qd = sng(std::fabs(Ta - tfb) * Cmin * epsd / 1000.0);
                else
                    Qd = sng(std::fabs(Ta - tfi) * Cmin * epsd / 1000.0);
                if (crossForm || ec == 2)
                    t_air_conf = sng(Ta);
                else
                    t_air_conf = sng(Ta - div(div(Qd, Ma), c.cparia() / 1000.0));
                if (crossForm || ec == 1)
                    tfo = sng(tfb + div(div(static_cast<double>(rs.resanuova) - Qd, c.cpl() / 1000.0), Mf));
                else if (ec == 0)
                    tfo = sng(tfb + div(div(Qd, c.cpl() / 1000.0), Mf));

                // Wet zone.
                const double tw = ec == 0 ? (static_cast<double>(tfi) + tfb) / 2.0
                                          : (static_cast<double>(tfo) + tfb) / 2.0;
                const double hsUp = sat.h(tw + 1.0), hsDown = sat.h(tw - 1.0);
                const double bw = (hsUp - hsDown) / 2.0 * 1000.0;
                const double cfw = div(static_cast<double>(c.cpl()) * Mf, bw);
                const double Cminw = Ma <= cfw ? Ma : cfw;
                const double Cmaxw = Ma <= cfw ? cfw : Ma;
                const float phi = cc.urx(t_air_conf, c.xingr(), b.Patm());
                h_air_conf = cc.calc_ent(t_air_conf, phi, b.Patm());
                if (ec == 2)
                    ho = sng(f_hum * (h_air_conf - div(static_cast<double>(rs.resanuova) - Qd, f_hum * Ma)) +
                             (1.0 - f_hum) * (h_air_conf - div(Qd, (1.0 - f_hum) * Ma)));
                else
                    ho = sng(h_air_conf - div(static_cast<double>(rs.resanuova) - Qd, Ma));
                const double fw = (a.TipoAletta() == "1332c" && c.d28() == 1) ? 0.9 : 1.0;
                const double s =
                    exp(-div(static_cast<double>(c.A0()) * f_hum * rs.alfaest * fw, c.cparia() * Ma));
                entmediasup_hum = sng(div(s * h_air_conf - ho, s - 1.0));
                tmediasup_hum = cc.entinv(entmediasup_hum, b.Patm());
                xmediasup_hum = cc.uspec(tmediasup_hum, 100, b.Patm());

                // Wet fin efficiency.
                const double cps = cc.cparial(0);
                const double mL = num::sqrt(div(2.0 * rs.alfaest * bw,
                                                static_cast<double>(a.condal()) * cps * a.Spal())) *
                                  (static_cast<double>(c.deq()) - c.dtc()) / 2.0;
                rs.raggiorel = sng(div(static_cast<double>(c.deq()) - c.dtc(), c.dtc()));
                const float ub = sng(div(mL, rs.raggiorel));
                const float ue = sng(div(static_cast<double>(c.deq()) * ub, c.dtc()));
                rs.fattaletta = sng(div(2.0, (1.0 - sq(div(ue, ub))) * ub));
                const double loss = 1.0 - rs.fattaletta * num::annularFinRatio(ub, ue);
                const double etaw = 1.0 - static_cast<double>(c.raala0()) * loss;

                // Wet overall coefficient.
                const double hsb = sat.h(tfb);
                const double fu = 1.0 - div(2501.0 * (sat.x(tw + 1.0) - sat.x(tw - 1.0)),
                                            hsUp - hsDown);
                double Kw = div(1.0, div(R, c.hil() * fu) + div(b.fouling_internal() * R, fu) +
                                         div(b.fouling_external(), rs.effsup * fu) + wall +
                                         div(1.0, rs.alfaest * etaw));
                Kw = div(div(Kw, c.cparia()), over);
                if (c.d28() == 1)
                    Kw *= rows;
                const double NTUw = div(static_cast<double>(c.A0()) * Kw * f_hum, Cminw);
                const double epsw = effectiveness(ec, b.nr(), NTUw, Cminw, Cmaxw);
                if (crossForm)
                    Qw = sng(std::fabs(c.entingr() - hsb) * Cminw * epsw);
                else if (ec == 0)
                    Qw = sng(std::fabs(hsi - h_air_conf) * Cminw * epsw);
                else
                    Qw = sng(std::fabs(hsb - h_air_conf) * Cminw * epsw);

                float tfbNew = 0;
                if (ec == 0 && !crossForm)
                    tfbNew = sng(tfi + div(div(Qw, Mf), c.cpl() / 1000.0));
                else
                    tfbNew = sng(tfi + div(div(static_cast<double>(rs.resanuova) - Qw, Mf), c.cpl() / 1000.0));

                if (ec == 2)
                    ho = sng((1.0 - f_hum) *
                                 (c.entingr() - div(static_cast<double>(rs.resanuova) - Qw, (1.0 - f_hum) * Ma)) +
                             f_hum * (c.entingr() - div(Qw, f_hum * Ma)));
                else
                    ho = sng(h_air_conf - div(Qw, Ma));
                // The outlet humidity lies between that of the saturated
                // surface and the inlet's, at the share the enthalpies give.
                // Where the wet zone hardly works the two enthalpies are
                // nearly equal and their rounding can throw the share out of
                // [0, 1] (and the humidity far off): it is held inside.
                double share = div(static_cast<double>(ho) - entmediasup_hum,
                                   static_cast<double>(h_air_conf) - entmediasup_hum);
                share = std::clamp(share, 0.0, 1.0);
                xo = sng(xmediasup_hum + share * (static_cast<double>(c.xingr()) - xmediasup_hum));

                // Steam-table air is tested for saturation once the step has
                // settled (below), not on the passing states of its loops.
                c.settariausc(cc.Air_superH() ? cc.calc_daentt2(ho, xo) : cc.calc_daentt(ho, xo));
                c.seturariausc(cc.urx(c.tariausc(), xo, b.Patm()));
                err3 = temperatureChange(tfb, tfbNew);
                tfb = sng((static_cast<double>(tfbNew) + tfb) / 2.0);
            }

            const double ts =
                tfb + div(static_cast<double>(t_air_conf) - tfb,
                          div(static_cast<double>(c.ai()) * c.hil(),
                              static_cast<double>(rs.effsup) * rs.alfaest * c.A0()) +
                              1.0);
            err2 = temperatureChange(ts, c.tr());
            f_hum = sng(c.tr() > ts ? f_hum * 1.1 : f_hum * 0.9);
            if (f_hum > 1)
                f_hum = 1;
            if (f_hum < 0)
                f_hum = 0;
            if (f_hum == 1)
                err2 = 1e-10;

            if (f_hum < 0.0001f) {
                dryExitOfPartlyWet(c, f_hum, z_90000);
                return;
            }
        }

        c.setresa(sng(static_cast<double>(Qd) + Qw));
        err1 = std::fabs(div(c.resa(), rs.resanuova) - 1.0);
        rs.resanuova = sng((static_cast<double>(c.resa()) + rs.resanuova) / 2.0);

        const double Ma = b.Massica();
        const double Ta = b.Tariaingr();
        double Qs = 0;
        if (ec == 2)
            Qs = Ma * f_hum * c.cparia() * (Ta - c.tariausc()) / 1000.0;
        else
            Qs = (static_cast<double>(t_air_conf) - c.tariausc()) * c.cparia() * Ma / 1000.0;
        z_90000 = sng(div(Qs, Qw));

        if (z_90000 > 1) {
            dryExitOfPartlyWet(c, f_hum, z_90000);
            return;
        }
    }

    c.setresa(rs.resanuova);
    c.setentusc(sng(c.entingr() - div(c.resa(), b.Massica())));
    c.setxusc(xo);
    if (cc.Air_superH())
        stopIfSupersaturated(c);
    saturateOutlet(c);
    c.setqqsens(sng((static_cast<double>(b.Tariaingr()) - c.tariausc()) * c.cparia() *
                    b.Massica() / 1000.0));
    fluidSide(c);
    c.Coll()->setDPcoll(headerStep(c));
    headerAfterStep(c);
}

void gosub90001(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    clAletta &a = *c.Aletta();
    clTubi &t = *c.Tubi();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);

    const SaturatedAir sat{cc, b};

    const float R0 = c.resa();
    const double rows = c.d28() == 1 ? rowFactor(c) : 1.0; // the air-handling unit's row factor
    rs.contagiri = 0;
    rs.contaloop = 0;
    float Qp = sng(static_cast<double>(b.Nalim()) * 0.1);
    float Q = Qp;
    float next = Qp;
    CapacitySettler settle;
    c.setstp(100);

    while (c.stp() > 0.0001f) {
        if (rs.contaloop == 32767)
            vb::raise(vb::errOverflow);
        ++rs.contaloop;
        rs.fase = "Inizio Loop";
        Qp = next;
        const double Ma = b.Massica();
        const float Ta = b.Tariaingr();
        if (!cc.Air_superH())
            c.setentingr(cc.calc_ent(Ta, b.Urariaingr(), b.Patm()));
        else
            c.setentingr(cc.calc_ent2(Ta, c.xingr()));
        c.setentusc(sng(c.entingr() - div(Qp, Ma)));

        const std::string &tip = a.TipoAletta();
        rs.fcondensa = ((tip == "1226" || tip == "1332c") && !rs.secca && c.d28() == 1) ? 0.9f : 1.0f;
        rs.esse = sng(exp(-div(static_cast<double>(c.A0()) * rs.alfaest, c.cparia() * Ma) * rs.fcondensa));
        rs.entmediasup = sng(div(static_cast<double>(c.entingr()) * rs.esse - c.entusc(), rs.esse - 1.0));
        c.settmediasup(cc.entinv(rs.entmediasup, b.Patm()));

        if (b.pa() == 0) {
            rs.effsup = 1;
        } else {
            rs.bsup = sng((sat.h(c.tmediasup() + 1.0) - sat.h(c.tmediasup() - 1.0)) / 2.0 * 1000.0);
            rs.xsup = sng(sat.x(c.tmediasup()));
            rs.cpsup = cc.cparial(rs.xsup);
            rs.mlaletta = sng(num::sqrt(div(2.0 * rs.alfaest * rs.bsup,
                                            static_cast<double>(a.condal()) * rs.cpsup * a.Spal())) *
                              (static_cast<double>(c.deq()) - c.dtc()) / 2.0);
            rs.raggiorel = sng(div(static_cast<double>(c.deq()) - c.dtc(), c.dtc()));
            c.setub(sng(div(rs.mlaletta, rs.raggiorel)));
            c.setue(sng(div(static_cast<double>(c.deq()) * c.ub(), c.dtc())));
            rs.fattaletta = sng(div(2.0, (1.0 - sq(div(c.ue(), c.ub()))) * c.ub()));
            rs.perdaletta = sng(1.0 - rs.fattaletta * num::annularFinRatio(c.ub(), c.ue()));
            rs.effsup = sng(1.0 - static_cast<double>(c.raala0()) * rs.perdaletta);
        }

        fluidSide(c);
        if (c.poscmbbatacqua() == 0 || c.poscmbbatacqua() == 1)
            fluidFromCapacity(c, Qp, false);
        insideCoefficient(c);
        // The headers do not feed the capacity: they are sized once the
        // iteration has ended, for the flow that stands.

        const double Mf = r.Portglo();
        rs.bsat = sng(saturationSlope(c));
        const double Cf = div(static_cast<double>(c.cpl()) * Mf, rs.bsat);
        const double Cmin = Ma < Cf ? Ma : Cf;
        const double Cmax = Ma < Cf ? Cf : Ma;
        const double Cr = div(Cmin, Cmax);
        rs.fase = "Refrigeranti";
        rs.fumido = sng(1.0 - div(2501.0 * (sat.x(rs.tmediafl + 1.0) - sat.x(rs.tmediafl - 1.0)),
                                  sat.h(rs.tmediafl + 1.0) - sat.h(rs.tmediafl - 1.0)));
        const double R = rs.rapportoaree;
        double k = div(1.0, div(R, static_cast<double>(c.hil()) * rs.fumido) +
                                div(static_cast<double>(t.Sptub()) * R, t.condtubi()) +
                                div(1.0, static_cast<double>(rs.effsup) * rs.alfaest));
        k = div(k, c.cparia());
        if (c.d28() == 1) {
            rs.frangh = sng(rows);
            k *= rs.frangh;
        } else {
            rs.frangh = 1;
        }
        rs.ktot = sng(k);
        const double ntu = div(static_cast<double>(c.A0()) * rs.ktot, Cmin);
        const double eps = div(1.0 - exp(-Cr * (1.0 - exp(-ntu))), Cr);
        c.setdeltat(sng(std::fabs(c.entingr() - sat.h(r.tingrfl())) * 1000.0));
        Q = sng(eps * Cmin * c.deltat() / 1000.0);

        c.setstp(sng(std::fabs(static_cast<double>(Q) - Qp)));
        ++rs.contagiri;
        if (rs.contagiri > kMaxCapacityPasses) {
            c.setstp(1e-07f);
            rs.contagiri = 0;
            Qp = meanAtPassLimit(c, Qp, Q);
        } else if (c.stp() > 0.0001f) {
            next = settle.next(Qp, Q);
        }
        rs.fase = "Fine Loop";
    }
    // The change of the last pass (written once: only the last one stays).
    c.setMedia(mediaText(Qp, Q));

    // The dry rating stands when it is the larger, and when the wet surface
    // would lie above the inlet dew point: air cannot condense there, and the
    // wet figures would add moisture to the air and a capacity that neither
    // the air nor the fluid carries.
    if (R0 > Qp || sat.x(c.tmediasup()) >= c.xingr()) {
        // The fluid side and the headers are those of the flow that goes
        // with the dry capacity, not of the wet iteration's last estimate.
        c.setresa(R0);
        fluidFromCapacity(c, c.resa(), true);
        fluidSide(c);
        headerAfterStep(c);
        rs.sub_90000 = false;
        rs.secca = true;
        return;
    }
    c.setresa(Qp);
    c.setentusc(sng(c.entingr() - div(c.resa(), b.Massica())));
    c.setxusc(sng(rs.xsup + div(static_cast<double>(c.entusc()) - rs.entmediasup,
                                static_cast<double>(c.entingr()) - rs.entmediasup) *
                                (static_cast<double>(c.xingr()) - rs.xsup)));
    if (!cc.Air_superH()) {
        c.settariausc(cc.calc_daentt(c.entusc(), c.xusc()));
        c.seturariausc(cc.urx(c.tariausc(), c.xusc(), b.Patm()));
        saturateOutlet(c);
    } else {
        c.settariausc(cc.calc_daentt2(c.entusc(), c.xusc()));
        c.seturariausc(cc.urx(c.tariausc(), c.xusc(), b.Patm()));
        stopIfSupersaturated(c);
    }
    c.setqqsens(sng((static_cast<double>(b.Tariaingr()) - c.tariausc()) * c.cparia() *
                    b.Massica() / 1000.0));
    fluidSide(c);
    headerAfterStep(c);
    rs.secca = false;
    rs.sub_90000 = false;
}

} // namespace OndrixCoil::drv
