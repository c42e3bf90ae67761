// The stages of one rating: coil geometry set-up, and per iteration the
// inlet air and flows, the air-side coefficient, the surface state with the
// fin efficiency, the fluid side and the capacity by effectiveness.
#include "coil/engine/Driver.h"

#include "coil/base/Bessel.h"
#include "coil/base/Num.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <algorithm>
#include <cmath>

namespace OndrixCoil::drv {

using num::div;
using num::exp;
using num::pow;
using num::sng;
using num::sq;

using num::kPi;

// Latent heat of water vapour at 0 degC, J/kg.
constexpr double kLatentHeat = 2501000.0;

// ---- Coil geometry ------------------------------------------------------------------

void tubesInHeight(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    if (b.Flag1() == 0)
        b.setNtubi(sng(vb::Round(div(b.Alt1Pacco(), c.Aletta()->Palt()))));
}

void standardSizes(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clAletta &a = *c.Aletta();
    clTubi &t = *c.Tubi();
    clCalcComuni &cc = *c.CalcComuni();
    const std::string mat = vb::UCase(t.Mattub());
    if (a.Geometria().empty() || a.Matale() == "I" || (mat != "C" && mat != "A"))
        return;
    t.setdia(cc.Tab19(a.Geometria()));
    if (!b.sptubSTD().empty()) {
        double wall = 0;
        if (!vb::parseRegional(b.sptubSTD(), wall))
            vb::raise(vb::errTypeMismatch);
        t.setSptub(sng(wall));
    } else {
        std::string mattub = t.Mattub();
        t.setSptub(sng(static_cast<double>(cc.TabS05(t.dia(), b.Ntubi(),
                                                      vb::CStr(static_cast<int>(t.TipoTubo())),
                                                      mattub)) /
                       1000.0));
    }
    t.setDit(cc.Aggdit(t.dia(), t.Sptub(), b.pa()));
    if (b.spalSTD().empty())
        a.setSpal(cc.TabS06(a.Matale(), sng(vb::Round(static_cast<double>(b.pa()) * 10000.0)),
                            a.Geometria(), b.nr(), b.Ntubi()));
}

void finOverrideCTA(Calcoli &c)
{
    if (c.d28() == 1) {
        c.Aletta()->setSpal(0.0001f);
        c.Aletta()->setcondal(200);
    }
}

void lengthsAndSurfaces(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clAletta &a = *c.Aletta();
    clTubi &t = *c.Tubi();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);

    const std::string &geo = a.Geometria();
    const double k = geo == "1332" ? 0.23 : geo == "1643" ? 0.35 : 0.3;
    c.setleq(sng(static_cast<double>(b.nts()) * b.Lpacco() + k * (b.nts() - 1.0)));
    c.setleq(sng(static_cast<double>(c.leq()) + b.Lungeqagg()));
    b.setVolint(cc.calc_volint(t.Dit(), b.Lpacco(), b.Ntubiutilizzati(), a.Palt(), b.Nalim()));
    b.setAltPacco(sng(static_cast<double>(b.Ntubi()) * a.Palt()));

    rs.passolong = a.Ptr();
    if (geo == "1022" && c.d28() == 1 && b.nr() == 1) {
        const float split = b.TypAll() == 2 ? 36.0f : 40.0f;
        rs.passolong = b.Ntubi() <= split ? 0.025f : 0.0433f;
    }

    c.setaf(cc.calc_supfront(b.AltPacco(), b.Lpacco()));
    c.setai(cc.calc_supint(t.Dit(), b.Lpacco(), b.Ntubi(), b.nr(), b.ntsalt()));
    c.setdtc(t.calc_dtc(b.pa(), t.Dit(), t.Sptub(), a.Spal()));
    c.setA0(cc.calc_supscambioalette(b.Lpacco(), b.pa(), b.Ntubi(), b.nr(), rs.passolong,
                                     a.Palt(), c.dtc(), a.Spal(), b.ntsalt()));
    if (b.pa() != 0) {
        rs.supalette = cc.calc_supalette(b.Lpacco(), b.pa(), b.Ntubi(), b.nr(), a.Ptr(), a.Palt(),
                                         c.dtc());
        rs.suptubi = cc.calc_suptubi(b.Ntubi(), b.nr(), b.Lpacco(), c.dtc());
        c.setDh(cc.calc_diametroidraulico(b.pa(), a.Spal(), a.Palt(), c.dtc(), a.Ptr()));
        c.seta1aletta(cc.calc_superficiealetta(b.Ntubi(), a.Palt(), b.nr(), a.Ptr()));
        c.setdeq(cc.calc_diametroequivalente(c.a1aletta(), b.Ntubiutilizzati()));
        c.setraala0(sng(div(rs.supalette, c.A0())));
        c.setraa0at(sng(div(c.A0(), rs.suptubi)));
    } else {
        c.setA0(sng((static_cast<double>(b.nr()) * b.Ntubi() - b.ntsalt()) * kPi * c.dtc() *
                    b.Lpacco()));
    }
    rs.fase = "Calcoli Iniziali";
    rs.rapportoaree = sng(div(c.A0(), c.ai()));
}

// ---- Inlet air and flows ----------------------------------------------------------------

void inletAir(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clCalcComuni &cc = *c.CalcComuni();
    const float patm = b.Patm();

    if (b.UrBu() == 1) {
        b.setUrariaingr(static_cast<float>(cc.Det_UR(b.Tariaingr(), b.TbUmido(), patm)));
        c.setxingr(cc.uspec(b.Tariaingr(), b.Urariaingr(), patm));
        if (b.Urariaingr() == -100 || b.Urariaingr() == 110) {
            stopRun(c, kCodeWetBulb);
        }
    } else if (b.UrBu() >= 2) {
        b.setUrariaingr(cc.urx(b.Tariaingr(), c.xingr(), patm));
        if (b.Urariaingr() == -100 || b.Urariaingr() == 110) {
            stopRun(c, kCodeHumidityRatio);
        }
    } else if (!cc.Air_superH()) {
        c.setxingr(cc.uspec(b.Tariaingr(), b.Urariaingr(), patm));
    }

    c.settbuing(b.UrBu() == 1 ? b.TbUmido() : cc.Calc_tbu(b.Tariaingr(), b.Urariaingr(), patm));

    if (!c.CTA() || c.DenariaCTA() == 0) {
        c.setdenaria(cc.denariaumus(b.Tariaingr(), c.xingr(), patm));
    } else if (c.DenariaCTA() == 1) {
        c.setdenaria(1.2f);
    } else if (c.denaria() < 0.4f || c.denaria() > 2.0f) {
        stopRun(c, kCodeDensity);
    }

    switch (b.Mass()) {
    case 0:
        b.setMassica(cc.calc_massica(b.Portaria(), c.denaria()));
        b.setVf(cc.calc_vf(b.Portaria(), c.af()));
        break;
    case 1:
        b.setPortaria(cc.calc_portaria(b.Massica(), c.denaria()));
        b.setVf(cc.calc_vf(b.Portaria(), c.af()));
        break;
    case 2:
    case 3:
        if (b.Mass() == 2)
            b.setPortaria(sng(static_cast<double>(b.Vf()) * c.af() * 3600.0));
        else
            b.setPortaria(
                sng((static_cast<double>(c.Vent()->Port1()) + c.Vent()->Port2()) / 2.0));
        b.setMassica(cc.calc_massica(b.Portaria(), c.denaria()));
        b.setVf(cc.calc_vf(b.Portaria(), c.af()));
        break;
    default:
        break;
    }
}

void airConstants(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clAletta &a = *c.Aletta();
    clCalcComuni &cc = *c.CalcComuni();
    c.setcparia(cc.cparial(c.xingr()));
    if (cc.Air_superH())
        c.settr(cc.rugi(b.Tariaingr(), c.xingr(), sng(static_cast<double>(b.Patm()) * 1000.0)));
    else
        c.settr(cc.calc_trug(b.Tariaingr(), b.Urariaingr(), b.Patm()));
    c.setcpa(a.calc_cpa_fpaal(b.pa(), a.TipoAletta()));
    c.setnpa(a.calc_npa_fpaal(b.pa(), a.TipoAletta()));
    c.setumf(cc.calc_umf(b.pa(), b.Vf(), a.Palt(), c.dtc(), a.Spal()));
    if (cc.Air_superH())
        c.setentingr(cc.calc_ent2(b.Tariaingr(), c.xingr()));
    else
        c.setentingr(cc.calc_ent(b.Tariaingr(), b.Urariaingr(), b.Patm()));
    // No capacity changes the air's enthalpy by more than its heat down to
    // (or up to) the fluid's inlet temperature and the latent heat of all
    // its moisture: as a temperature change, K.
    runState(c).largestAirChange =
        sng(std::fabs(static_cast<double>(b.Tariaingr()) - c.Refrig()->tingrfl()) +
            div(static_cast<double>(c.xingr()) * kLatentHeat, c.cparia()));
}

void airProperties(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clCalcComuni &cc = *c.CalcComuni();
    runState(c).fase = "Portate";

    // The estimate's outlet air: below the inlet on a cooling coil, above it
    // on a heating coil. An estimate far above anything the air can give (the
    // first one of a very small air flow) would put the mean air far outside
    // its properties' range: the change is held to twice the largest the
    // air can undergo.
    const double rise =
        std::min(div(static_cast<double>(c.resa()) * 1000.0, static_cast<double>(c.cparia()) * b.Massica()),
                 2.0 * runState(c).largestAirChange);
    const bool cooling = c.Refrig()->tingrfl() < b.Tariaingr();
    c.settuscresa(sng(cooling ? b.Tariaingr() - rise : b.Tariaingr() + rise));
    c.settmediaass(sng((static_cast<double>(b.Tariaingr()) + c.tuscresa()) / 2.0));
    c.setviscaria(cc.calc_viscdinaria(c.tmediaass()));
    c.setcondaria(cc.calc_condarial(c.tmediaass()));
    c.setpraria(sng(div(static_cast<double>(c.cparia()) * c.viscaria(), c.condaria())));
}

// ---- Air-side coefficient ------------------------------------------------------------------

namespace {

void airSideCorrelation(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clAletta &a = *c.Aletta();
    clTubi &t = *c.Tubi();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);
    rs.fase = "Portaria";

    const float Re = sng(div(static_cast<double>(c.denaria()) * c.umf() * c.dtc(), c.viscaria()));
    const float pa = b.pa();
    const float nr = b.nr();

    if (pa == 0) {
        if (!c.vf1())
            return; // no correlation for bare tubes outside the free geometry
        c.setrearia(Re);
        rs.jcolburn = c.bundle()->jbundle(c.rearia(), t.Dit(), a.Palt(), a.Ptr(), t.Sptub(),
                                          vb::CLng(nr), a.Config());
    } else {
        const float cfg = a.Config();
        const int16_t d29 = c.d29();
        float fd = 1;
        if (cfg == 1 && d29 == 1)
            fd = 0.83f;
        if (d29 == 1 && (cfg == 0.75f || cfg == 0.8f))
            fd = sng(0.9 / cfg);
        if (cfg == 1 && nr == 1 && d29 == 1)
            fd = 0.8f;
        if (nr == 1 && d29 == 1 && (cfg == 0.8f || cfg == 0.75f))
            fd = sng(0.8 / cfg);
        if (cfg == 1 && d29 != 1 && nr == 1)
            fd = 0.75f;
        rs.fdispo = fd;

        const double cf = static_cast<double>(cfg) * fd;
        const auto general = [&] {
            return pow(c.raa0at(), a.B()) *
                       (cf * a.Cgrande() * pow(Re, static_cast<double>(c.npa()) * a.N())) *
                       c.cpa() +
                   a.A();
        };
        double j = 0;
        switch (rs.finLaw) {
        case FinLaw::J0713sp:
            j = cf * cc.j0713sp(pa, Re, c.dtc(), nr);
            c.setrearia(Re);
            break;
        case FinLaw::J1535qda: {
            float rows = nr;
            j = cf * cc.j1535qda(pa, Re, c.dtc(), rows);
            c.setrearia(Re);
            break;
        }
        case FinLaw::J0722intake: {
            float p = pa;
            j = cf * cc.j0722intake(p, Re, c.dtc(), nr, c.Dh());
            c.setrearia(Re);
            break;
        }
        case FinLaw::Law1026:
            a.setA(rs.law1026A);
            a.setCgrande(rs.law1026Cgrande);
            j = general();
            break;
        case FinLaw::Law1226:
            cc.j1226(pa);
            j = general();
            break;
        case FinLaw::Law1643: {
            const double ratio = div(pa, c.dtc());
            j = 0.050820196455 * pow(Re, -0.20656) * pow(ratio, -0.502637) +
                0.0046248045 * num::log(ratio);
            c.setrearia(Re);
            break;
        }
        case FinLaw::J1032:
            j = cf * cc.j1032(pa, Re, c.dtc(), nr);
            c.setrearia(Re);
            break;
        case FinLaw::General:
            j = general();
            break;
        }
        rs.jcolburn = sng(j);
    }
    rs.alfaest = sng(pow(c.praria(), -2.0 / 3.0) * c.denaria() * c.cparia() * c.umf() *
                     rs.jcolburn * b.FKCorr() * a.fkalfa());
}

} // namespace

void readFinCodes(Calcoli &c)
{
    const clAletta &a = *c.Aletta();
    const std::string &tip = a.TipoAletta();
    const std::string &geo = a.Geometria();
    const auto is = [&](const char *code) { return tip == code || geo == code; };
    RunState &rs = runState(c);
    rs.finLaw = is("0713sp")       ? FinLaw::J0713sp
                : is("1535qda")    ? FinLaw::J1535qda
                : is("0722intake") ? FinLaw::J0722intake
                : is("1026")       ? FinLaw::Law1026
                : is("1226")       ? FinLaw::Law1226
                : is("1643")       ? FinLaw::Law1643
                : geo == "1032"    ? FinLaw::J1032
                                   : FinLaw::General;
    rs.partlyCondensingFins = tip == "1332c" || tip == "1226";
    if (rs.finLaw == FinLaw::Law1026 && c.Batt()->pa() != 0) {
        const clCalcComuni &cc = *c.CalcComuni();
        rs.law1026A = cc.calc_A(geo, c.Batt()->pa());
        rs.law1026Cgrande = cc.calc_Cgrande(geo, c.Batt()->pa());
    }
}

void airSideCoefficient(Calcoli &c)
{
    withinAirSideRange(c, [&] { airSideCorrelation(c); });
    // Far outside the air velocities it was fitted on (a few m3/h, or
    // hundreds of m/s across the face) the correlation gives no coefficient
    // above zero: the coil cannot be rated on it.
    if (!(runState(c).alfaest > 0))
        stopRun(c, kCodeAirVelocity);
}

// ---- Surface state and fin efficiency --------------------------------------------------------

bool dryCondition(Calcoli &c)
{
    const float tin = c.Refrig()->tingrfl();
    const float ta = c.Batt()->Tariaingr();
    return tin > ta || (tin < ta && runState(c).secca);
}

void surfaceState(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);
    rs.fase = "Passo Alette";

    c.setentusc(sng(c.entingr() - div(c.resa(), b.Massica())));
    rs.fcondensa = (rs.partlyCondensingFins && !rs.secca && c.d28() == 1) ? 0.9f : 1.0f;
    rs.esse = sng(exp(-div(static_cast<double>(c.A0()) * rs.alfaest * rs.fcondensa,
                           static_cast<double>(c.cparia()) * b.Massica())));
    // An air-side coefficient too small for the air flow to feel (the
    // correlation's value near zero) leaves no surface state to work out.
    if (!(rs.esse < 1))
        stopRun(c, kCodeAirVelocity);
    rs.entmediasup = sng(div(static_cast<double>(c.entingr()) * rs.esse - c.entusc(), rs.esse - 1.0));
    // A dry pass takes its mean surface from the outlet air once the
    // iteration has ended (regime decision); a wet one needs it here.
    FinEfficiency fin;
    if (dryCondition(c)) {
        fin = dryFinEfficiency(c);
    } else {
        c.settmediasup(cc.Air_superH() ? cc.entinv_2(rs.entmediasup, b.Patm())
                                       : cc.entinv(rs.entmediasup, b.Patm()));
        fin = wetFinEfficiency(c, c.tmediasup());
        rs.fintip = fin.tip;
    }
    if (b.pa() != 0) {
        c.setub(fin.ub);
        c.setue(fin.ue);
    }
    rs.effsup = fin.effsup;
}

namespace {

// The finned surface whose fin parameter is m (1/m): ub and ue of the
// annular fin, the surface efficiency 1 - raala0 (1 - eta) and the fin's
// tip.
FinEfficiency finnedSurface(Calcoli &c, double m)
{
    const double span = (static_cast<double>(c.deq()) - c.dtc()) / 2.0;
    const double rel = div(static_cast<double>(c.deq()) - c.dtc(), c.dtc());
    FinEfficiency fin;
    fin.ub = sng(div(m * span, rel));
    fin.ue = sng(static_cast<double>(fin.ub) * div(c.deq(), c.dtc()));
    const num::AnnularFin annular = num::annularFin(fin.ub, fin.ue);
    const double eta = div(2.0, (1.0 - sq(div(static_cast<double>(fin.ue), fin.ub))) * fin.ub) * annular.ratio;
    fin.effsup = sng(1.0 - static_cast<double>(c.raala0()) * (1.0 - eta));
    fin.tip = annular.tip;
    return fin;
}

} // namespace

FinEfficiency dryFinEfficiency(Calcoli &c)
{
    if (c.Batt()->pa() == 0)
        return {};
    const clAletta &a = *c.Aletta();
    return finnedSurface(
        c, num::sqrt(div(2.0 * runState(c).alfaest, static_cast<double>(a.condal()) * a.Spal())));
}

FinEfficiency wetFinEfficiency(Calcoli &c, float ts)
{
    clBatteria &b = *c.Batt();
    if (b.pa() == 0)
        return {};
    const clAletta &a = *c.Aletta();
    clCalcComuni &cc = *c.CalcComuni();
    const double bb = (static_cast<double>(cc.calc_ent(ts + 1, 100, b.Patm())) -
                       cc.calc_ent(ts - 1, 100, b.Patm())) /
                      2.0 * 1000.0;
    const float xs = cc.uspec(ts, 100, b.Patm());
    const float cps = cc.cparial(xs);
    return finnedSurface(c, num::sqrt(div(2.0 * runState(c).alfaest * bb,
                                          static_cast<double>(a.condal()) * cps * a.Spal())));
}

// ---- Fluid side within the iteration --------------------------------------------------------

namespace {

bool outsideFluidRange(const clRefrigeranti &r, float t)
{
    return t < r.tempmin() || t > r.tempmax();
}

// With the flow given (poscmbbatacqua 1 or 2) the outlet is that of a
// capacity estimate.
bool flowGiven(Calcoli &c)
{
    return c.poscmbbatacqua() == 1 || c.poscmbbatacqua() == 2;
}

} // namespace

void fluidOfPass(Calcoli &c)
{
    RunState &rs = runState(c);
    rs.fase = "Passo alette 2";
    try {
        c.setdpr(calc_latofluido(c, rs.fuoricampo));
    } catch (const vb::RuntimeError &) {
        // The properties of a fluid outside its range may have no value at
        // all: the range is what the rating says.
        if (rs.fuoricampo == 1)
            stopRun(c, kCodeFluidRange);
        throw;
    }
    // With the flow given the outlet read is the one the last estimate left:
    // an iteration may pass through estimates that put it outside the range
    // on its way to an outlet inside. Only the inlet stops the pass there;
    // the outlet the rating settles on is judged where the regime loop ends.
    if (rs.fuoricampo == 1 && (!flowGiven(c) || outsideFluidRange(*c.Refrig(), c.Refrig()->tingrfl())))
        stopRun(c, kCodeFluidRange);
}

void settledOutletInRange(Calcoli &c)
{
    if (flowGiven(c) && outsideFluidRange(*c.Refrig(), c.Refrig()->tuscfl()))
        stopRun(c, kCodeFluidRange);
}

void headersOfPass(Calcoli &c)
{
    RunState &rs = runState(c);
    if (c.Applicazione() != 1) {
        c.Coll()->setDPcoll(headerStep(c));
        if (rs.fase == "Nr > 12") {
            c.messages().MsgBox("Nr > 12", vbCritical, "Error");
            throw RunExit{kCodeHeaderRows};
        }
    }
}

void fluidAndHeaders(Calcoli &c)
{
    fluidOfPass(c);
    headersOfPass(c);
}

// ---- Capacity iteration --------------------------------------------------------------------------

double rowFactor(Calcoli &c)
{
    const float nr = c.Batt()->nr();
    double f = pow(nr, 0.13033) * 0.9532 * 0.96;
    if (c.Aletta()->Geometria() == "1332")
        f *= 0.98;
    if (f < 1)
        f = 1;
    if (nr == 1)
        f = 1;
    if (nr > 8)
        f = 1.16;
    return f;
}

double saturationSlope(Calcoli &c)
{
    clCalcComuni &cc = *c.CalcComuni();
    const float patm = c.Batt()->Patm();
    const double tm = runState(c).tmediafl;
    const double half = std::max(1.0, std::fabs(tm - c.Refrig()->tingrfl()));
    const auto hs = [&](double temp) { return static_cast<double>(cc.calc_ent(sng(temp), 100, patm)); };
    return (hs(tm + half) - hs(tm - half)) / (2.0 * half) * 1000.0;
}

float CapacitySettler::next(float estimate, float computed)
{
    const double change = static_cast<double>(computed) - estimate;
    if (have_ && change * lastChange_ < 0 && std::fabs(change) > kShrink * std::fabs(lastChange_)) {
        // The estimate went past the fixed point by about as much as it
        // moved: move by a smaller share of the change from now on.
        damping_ = alternating_ ? std::max(damping_ / 2.0, kLeastDamping) : kFirstDamping;
        alternating_ = true;
    }
    lastChange_ = change;
    have_ = true;
    return alternating_ ? sng(estimate + damping_ * change) : computed;
}

float meanAtPassLimit(Calcoli &c, float estimate, float computed)
{
    const double spread = std::fabs(static_cast<double>(computed) - estimate);
    if (spread > kSettledAtLimit * std::max(std::fabs(estimate), std::fabs(computed)))
        stopRun(c, kCodeNoSettle);
    return sng((static_cast<double>(estimate) + computed) / 2.0);
}

std::string mediaText(float a, float b)
{
    const double v = vb::Int(std::fabs(1.0 - div(a, b)) * 1000.0) / 10.0;
    std::string text = vb::numberText(v);
    if (text.rfind(".", 0) == 0)
        text = "0" + text;
    else if (text.rfind("-.", 0) == 0)
        text = "-0" + text.substr(1);
    return (v >= 0 ? " " : "") + text + "%";
}

void passState(Calcoli &c, float estimate, bool withHeaders)
{
    runState(c).fase = "Inizio Loop";
    c.setresa(estimate);
    airProperties(c);
    airSideCoefficient(c);
    surfaceState(c);
    fluidOfPass(c);
    if (withHeaders)
        headersOfPass(c);
}

float capacityPass(Calcoli &c, float estimate, bool withHeaders)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    clTubi &t = *c.Tubi();
    clCalcComuni &cc = *c.CalcComuni();
    RunState &rs = runState(c);

    const auto hs = [&](double temp) {
        return static_cast<double>(cc.calc_ent(sng(temp), 100, b.Patm()));
    };
    const auto xs = [&](double temp) {
        return static_cast<double>(cc.uspec(sng(temp), 100, b.Patm()));
    };

    passState(c, estimate, withHeaders);

    const bool dry = dryCondition(c);
    if (dry) {
        rs.caria = sng(static_cast<double>(b.Massica()) * c.cparia());
        rs.cfluido = sng(static_cast<double>(r.Portglo()) * c.cpl());
    } else {
        rs.bsat = sng(saturationSlope(c));
        rs.caria = b.Massica();
        rs.cfluido = sng(div(static_cast<double>(r.Portglo()) * c.cpl(), rs.bsat));
    }
    if (rs.caria >= rs.cfluido) {
        rs.cmin = rs.cfluido;
        rs.cmax = rs.caria;
    } else {
        rs.cmin = rs.caria;
        rs.cmax = rs.cfluido;
    }
    rs.unomenocr = sng(1.0 - div(rs.cmin, rs.cmax));
    rs.fase = "Refrigeranti";

    const double R = rs.rapportoaree;
    const double Rfi = b.fouling_internal();
    const double Rfe = b.fouling_external();
    const double wall = div(R * t.Sptub(), t.condtubi());
    const double eta = rs.effsup;
    const double alfa = rs.alfaest;
    const double over = 1.0 + b.SurfaceOverDim() / 100.0;
    if (dry) {
        rs.ktot = sng(div(div(1.0, div(R, c.hil()) + R * Rfi + div(Rfe, eta) + wall +
                                       div(1.0, alfa * eta)),
                          over));
    } else {
        rs.fumido = sng(1.0 - div((xs(rs.tmediafl + 1.0) - xs(rs.tmediafl - 1.0)) * 2501.0,
                                  hs(rs.tmediafl + 1.0) - hs(rs.tmediafl - 1.0)));
        const double fu = rs.fumido;
        double k = div(1.0, div(R, static_cast<double>(c.hil()) * fu) + div(R * Rfi, fu) +
                                div(Rfe, fu * eta) + wall + div(1.0, eta * alfa));
        k = div(div(k, c.cparia()), over);
        rs.frangh = 1;
        if (c.d28() == 1)
            rs.frangh = sng(rowFactor(c));
        rs.ktot = sng(k * rs.frangh);
    }

    rs.ntu = sng(div(static_cast<double>(c.A0()) * rs.ktot, rs.cmin));
    const double cr = div(rs.cmin, rs.cmax);
    const double ntu = rs.ntu;
    double eps = 0;
    if (b.ec() != 0)
        eps = (1.0 - exp(-ntu * (1.0 + cr))) / (1.0 + cr);
    else if (rs.cmin != rs.cmax) {
        const double e = exp(-ntu * rs.unomenocr);
        eps = div(1.0 - e, 1.0 - cr * e);
    } else
        eps = ntu / (ntu + 1.0);
    if (b.ec() == 2 || b.nr() == 1)
        eps = div(1.0 - exp(-cr * (1.0 - exp(-ntu))), cr);
    rs.eps = sng(eps);

    if (dry)
        c.setdeltat(sng(std::fabs(static_cast<double>(r.tingrfl()) - b.Tariaingr())));
    else
        c.setdeltat(sng(std::fabs(c.entingr() - hs(r.tingrfl())) * 1000.0));

    const float capacity = sng(static_cast<double>(rs.eps) * rs.cmin * c.deltat() / 1000.0);
    return !dry && rs.wetCapped ? cappedWetCapacity(c, capacity) : capacity;
}

int capacityIteration(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    RunState &rs = runState(c);

    rs.contagiri = 0;
    rs.contaloop = 0;
    rs.severalFlows = false;
    rs.smallerFlow = 0;
    rs.wetUnsettled = false;
    c.setresa(sng(static_cast<double>(c.firstloopresa()) * b.Nalim()));
    rs.resanuova = c.resa();
    c.setstp(100);

    // The inlet air, its dew point and enthalpy and the air-side constants do
    // not change during the iteration.
    rs.fase = "Inizio Loop";
    inletAir(c);
    airConstants(c);

    CapacitySettler settle;
    int iterations = 0;
    float evaluated = c.resa();
    while (c.stp() > 0.0001f) {
        if (rs.contaloop == 32767)
            vb::raise(vb::errOverflow);
        ++rs.contaloop;
        ++iterations;
        evaluated = rs.resanuova;
        // Nothing of the headers feeds the capacity: they are sized in the
        // first pass (which stops a coil without a header for its rows) and
        // for the flow of the last one, below.
        const float computed = capacityPass(c, evaluated, rs.contaloop == 1);
        rs.resanuova = computed;
        c.setstp(sng(std::fabs(static_cast<double>(computed) - c.resa())));
        ++rs.contagiri;
        if (rs.contagiri > kMaxCapacityPasses) {
            c.setstp(1e-07f);
            rs.contagiri = 0;
            // A wet pass of a cooling coil that does not settle leaves the
            // coil to the partly wet step (regime decision).
            if (!rs.secca && c.Refrig()->tingrfl() < b.Tariaingr()) {
                rs.wetUnsettled = true;
                c.setresa(sng((static_cast<double>(c.resa()) + computed) / 2.0));
            } else {
                c.setresa(meanAtPassLimit(c, c.resa(), computed));
            }
        } else if (c.stp() > 0.0001f) {
            rs.resanuova = settle.next(c.resa(), computed);
        }
        rs.fase = "Fine Loop";
    }
    if (rs.contaloop > 1)
        headersOfPass(c);
    // Flow from the fluid temperatures below the fully turbulent range: a
    // larger flow may meet the outlet temperature too.
    if (c.poscmbbatacqua() == 0 && c.rel() > 0 && c.rel() < kReTurbulent)
        iterations += largestRootOfPass(c, evaluated);
    // The change of the last pass (written once: only the last one stays).
    c.setMedia(mediaText(c.resa(), rs.resanuova));
    return iterations;
}

} // namespace OndrixCoil::drv
