// Fluid side of the coil (flows, inside coefficient, tube pressure drop),
// header sizing with the header pressure drop, and the header look-ups.
#include "coil/engine/Driver.h"

#include "coil/base/Num.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <algorithm>
#include <cmath>

namespace OndrixCoil::drv {

using num::div;
using num::pow;
using num::sng;
using num::sq;

using num::kPi;

namespace {

// Inside section of one tube, m2.
float tubeSection(float Dit)
{
    return sng(sq(Dit) * kPi / 4.0);
}

double laminarNusselt(double Re, double Pr, double dOverL)
{
    const double gz = Re * Pr * dOverL;
    return 3.66 + div(0.0668 * gz, 1.0 + 0.04 * pow(gz, 2.0 / 3.0));
}

double turbulentNusselt(double Re, double Pr)
{
    return 0.025 * pow(Re, 0.8) * pow(Pr, 0.33);
}

// Share of the turbulent end between the two Reynolds numbers.
double transition(double Re)
{
    return (Re - kReLaminar) / (kReTurbulent - kReLaminar);
}

} // namespace

double tubeNusselt(double Re, double Pr, double dOverL)
{
    if (Re >= kReTurbulent)
        return turbulentNusselt(Re, Pr);
    if (Re <= kReLaminar)
        return laminarNusselt(Re, Pr, dOverL);
    const double g = transition(Re);
    return (1.0 - g) * laminarNusselt(kReLaminar, Pr, dOverL) +
           g * turbulentNusselt(kReTurbulent, Pr);
}

double tubeFriction(double Re, double fCoef, double fExp)
{
    if (Re >= kReTurbulent)
        return fCoef * pow(Re, fExp);
    if (Re <= kReLaminar)
        return div(16.0, Re);
    const double g = transition(Re);
    return (1.0 - g) * 16.0 / kReLaminar + g * fCoef * pow(kReTurbulent, fExp);
}

float calc_latofluido(Calcoli &c, uint8_t &fuoricampo)
{
    clRefrigeranti &r = *c.Refrig();
    clBatteria &b = *c.Batt();
    RunState &rs = runState(c);
    fuoricampo = 0;

    const float Dit = c.Tubi()->Dit();
    rs.sezionetubo = tubeSection(Dit);
    rs.tmediafl = sng((static_cast<double>(r.tuscfl()) + r.tingrfl()) / 2.0);
    r.Refral(rs.tmediafl, r.Posrefr());

    const float tin = r.tingrfl();
    const float tout = r.tuscfl();
    if (tin < r.tempmin() || tin > r.tempmax() || tout < r.tempmin() || tout > r.tempmax())
        fuoricampo = 1;

    switch (c.poscmbbatacqua()) {
    case 0:
        r.setPortglo(sng(div(static_cast<double>(c.resa()) * 1000.0,
                             std::fabs(static_cast<double>(tin) - tout) * c.cpl())));
        break;
    case 1:
        c.setvolglo(sng(static_cast<double>(r.PortVolFlu()) / 3600.0));
        r.setPortglo(sng(static_cast<double>(c.Denl()) * c.volglo() / 1000.0));
        [[fallthrough]];
    case 2: {
        // The fluid leaves between its inlet and the air's inlet temperature:
        // an estimate above what a small flow can take leaves it there.
        const auto leaving = [&] {
            const double dT =
                std::min(div(static_cast<double>(c.resa()) * 1000.0, static_cast<double>(r.Portglo()) * c.cpl()),
                         std::fabs(static_cast<double>(b.Tariaingr()) - tin));
            r.settuscfl(sng(b.Tariaingr() >= tin ? tin + dT : tin - dT));
        };
        leaving();
        // The properties are those of the mean of the temperatures this
        // estimate gives, not of the outlet the last one left (which,
        // where the estimate moves far in one pass, could end the iteration
        // on properties of another temperature: near the tubes'
        // laminar/turbulent transition, on another capacity).
        const float mean = sng((static_cast<double>(r.tuscfl()) + tin) / 2.0);
        if (mean != rs.tmediafl) {
            rs.tmediafl = mean;
            r.Refral(mean, r.Posrefr());
            leaving();
        }
        break;
    }
    default:
        break;
    }

    c.setportpercirc(sng(div(r.Portglo(), b.Nalim())));
    c.setUl(sng(div(c.portpercirc(), static_cast<double>(c.Denl()) * rs.sezionetubo)));
    c.setprl(sng(div(static_cast<double>(c.cpl()) * c.Denl() * c.Viscl(), c.condl())));
    c.setrel(sng(div(static_cast<double>(Dit) * c.Ul(), c.Viscl())));
    c.setnul(sng(tubeNusselt(c.rel(), c.prl(), div(Dit, c.leq()))));
    c.sethil(sng(div(static_cast<double>(c.condl()) * c.nul(), Dit)));
    rs.fattattrito = sng(tubeFriction(c.rel(), 0.1, rs.espattrito));
    rs.dpmetro = sng(div(sq(c.Ul()) * 2.0 * rs.fattattrito * c.Denl(), Dit));
    return sng(static_cast<double>(rs.dpmetro) / 1000.0 * c.leq());
}

namespace {

// Nominal flow of calc_latofluido10 and calc_dpcoll10: sets sezionetubo,
// tmediafl, the fluid properties, Refrig.Portglo10 and portpercirc;
// returns the nominal velocity with the density given.
double nominalFlow(Calcoli &c, float Nalim, float Dit, float Denl)
{
    clRefrigeranti &r = *c.Refrig();
    RunState &rs = runState(c);
    rs.sezionetubo = tubeSection(Dit);
    rs.tmediafl = sng((static_cast<double>(r.tuscfl()) + r.tingrfl()) / 2.0);
    r.Refral(rs.tmediafl, r.Posrefr());
    r.setPortglo10(sng(div(static_cast<double>(c.Batt()->Resa10()) * 1000.0,
                           std::fabs(static_cast<double>(r.tingrfl()) - r.tuscfl()) * c.cpl())));
    c.setportpercirc(sng(div(r.Portglo10(), Nalim)));
    return sng(div(c.portpercirc(), static_cast<double>(Denl) * rs.sezionetubo));
}

} // namespace

float calc_latofluido10(Calcoli &c)
{
    RunState &rs = runState(c);
    const float Dit = c.Tubi()->Dit();
    const double Ul10 = nominalFlow(c, c.Batt()->Nalim(), Dit, c.Denl());
    c.setprl(sng(div(static_cast<double>(c.cpl()) * c.Denl() * c.Viscl(), c.condl())));
    const float Re10 = sng(div(static_cast<double>(Dit) * Ul10, c.Viscl()));
    rs.fattattrito = sng(tubeFriction(Re10, 0.1, rs.espattrito));
    rs.dpmetro = sng(div(sq(Ul10) * 2.0 * rs.fattattrito * c.Denl(), Dit));
    return sng(static_cast<double>(rs.dpmetro) / 1000.0 * c.leq());
}

// ---- Header look-ups ------------------------------------------------------------

namespace {

int ctaFlag(Calcoli &c)
{
    return c.CTA() ? 1 : 0;
}

// Loads a header pipe (DcollEst, SpColl, MN) into the header record.
void loadSize(Calcoli &c, const HeaderSizeRow &row, const std::string &mn)
{
    clCollettori &coll = *c.Coll();
    coll.setDcoll(sng((row.DcollEst - 2.0 * row.SpColl) / 1000.0));
    coll.setDcollExt(sng(row.DcollEst));
    coll.setMn(mn);
    coll.setSpColl(sng(row.SpColl));
}

} // namespace

void DCollMnDb(Calcoli &c, const std::string &Mn)
{
    if (const HeaderSizeRow *row = engineTables(c).headerBySize(Mn, ctaFlag(c)))
        loadSize(c, *row, Mn);
}

void DCollMnDb_2(Calcoli &c, const std::string &Material, int16_t Diametro1, int16_t Diametro2)
{
    if (const HeaderSizeRow *row =
            engineTables(c).headerByDiameter(Material, Diametro1, Diametro2, ctaFlag(c)))
        loadSize(c, *row, vb::Trim(row->MN));
}

bool DCollExtdb(Calcoli &c, const std::string &Geometria, float Nalim, float nr,
                const std::string &MatColl)
{
    // The depth is the one of the row count (Ranghi1 .. Ranghi12); a whole
    // row count without a depth means the table has none for it.
    if (nr != std::floor(nr))
        return false;
    if (nr < 1 || nr > 12) {
        runState(c).fase = "Nr > 12";
        return false;
    }
    const std::optional<StandardHeader> h =
        engineTables(c).standardHeader(Geometria, Nalim, MatColl, static_cast<int>(nr));
    if (!h)
        return false;
    // A value the table does not hold (a size missing from the header
    // pipes, a depth left empty) is passed over and the header keeps what it
    // had.
    clCollettori &coll = *c.Coll();
    if (h->Dcoll)
        coll.setDcoll(sng(*h->Dcoll / 1000.0));
    if (h->DcollEst)
        coll.setDcollExt(sng(*h->DcollEst));
    coll.setMn(vb::Trim(h->MN));
    if (h->ProfSTD)
        coll.setProfSTD(sng(*h->ProfSTD));
    return true;
}

// ---- Header sizing ------------------------------------------------------------------

namespace {

// The sum of (1 - q/n)^1.8 over q = 0 .. n - 1, remembered for the last n.
double segmentSum(Calcoli &c, int n)
{
    EngineState &state = engineState(c);
    if (state.segments != n) {
        double sum = 0;
        for (int q = 0; q < n; ++q)
            sum += std::pow(1.0 - static_cast<double>(q) / n, 1.8);
        state.segments = n;
        state.segmentSum = sum;
    }
    return state.segmentSum;
}

} // namespace

float headerPressureDrop(Calcoli &c, float Nalim, float Palt, float Ntubi, float Dit, float Denl,
                         float Ul, float Viscl, float Portglo, const std::string &MatColl,
                         double s)
{
    clCollettori &coll = *c.Coll();
    const double Dcoll = coll.Dcoll();
    const double At = sq(Dit) * kPi / 4.0;
    const double Ac = sq(Dcoll) * kPi / 4.0;
    const double r = div(At, Ac);
    const double K = -5.9851 * std::pow(r, 6) + 17.931 * std::pow(r, 5) -
                     18.243 * std::pow(r, 4) + 7.5135 * std::pow(r, 3) - 1.5499 * r * r -
                     0.2481 * r + 0.5814;
    const double Pc = sq(Ul) * Denl * (1.0 - r * r + K) * 0.5;
    const double Pe = sq(Ul) * Denl * (r * r + sq(1.0 - r) - 1.0) * 0.5;
    const double ncoll = c.Ncoll();
    const double vh = div(div(div(Portglo, Denl), Ac), ncoll);
    const double Pio = static_cast<double>(Denl) * vh * vh * 1.3 * 0.5;
    const double L = div(static_cast<double>(Palt) * Ntubi, ncoll);
    const int n = vb::CInt(div(Nalim, ncoll));
    const double f0 = MatColl == "CU" ? 0.046 : 0.054;
    // The segments q = 0 .. n - 1 carry vq = (1 - q/n) vh, so that with
    // Re = Dcoll vh / Viscl the friction gradients Denl vq^2 2 f0 / (Re_q^0.2
    // Dcoll) add up to Denl vh^2 2 f0 / (Re^0.2 Dcoll) times the sum of
    // (1 - q/n)^1.8.
    double sum = 0;
    if (n > 0) {
        const double Re = div(Dcoll * vh, Viscl);
        const double f = div(f0, pow(Re, 0.2));
        sum = div(static_cast<double>(Denl) * vh * vh * 2.0 * f, Dcoll) * segmentSum(c, n);
    }
    return sng((2.0 * Pio + L * sum + Pc + Pe + s) / 1000.0);
}

namespace {

// Mode 2: the header count rises from the present one until a size covers
// the section needed, then is limited.
void searchHeader(Calcoli &c, float Nalim, float Dit, const std::string &MatColl, int limit)
{
    clCollettori &coll = *c.Coll();
    const std::string letter = vb::Left(coll.MatColl(), 1);
    for (;;) {
        const double areq = 0.6 * Nalim * (sq(Dit) * kPi / 4.0) / c.Ncoll();
        const double d = 1000.0 * num::sqrt(4.0 * areq / kPi);
        const int16_t di = vb::CInt(d);
        DCollMnDb_2(c, letter, di, di);
        if (!coll.Mn().empty())
            break;
        if (c.Ncoll() == 255)
            vb::raise(vb::errOverflow);
        setEngineNcoll(c, static_cast<uint8_t>(c.Ncoll() + 1));
    }
    if (MatColl == "CU" && !c.vf1() && c.Ncoll() > limit) {
        setEngineNcoll(c, static_cast<uint8_t>(limit));
        DCollMnDb(c, "010160");
    }
    if (MatColl == "FE" && !c.vf1() && c.Ncoll() > limit) {
        setEngineNcoll(c, static_cast<uint8_t>(limit));
        DCollMnDb(c, "030109");
    }
}

bool standardHeaderPosition(Calcoli &c)
{
    const std::string &o = c.Ottim();
    return (o == "09" || o == "08" || o == "05") && c.Applicazione() != 1;
}

void resetHeader(Calcoli &c)
{
    if (c.Batt()->Seldiacoll() != 1) {
        setEngineNcoll(c, 1);
        c.Coll()->setMn("");
        c.Coll()->setDcollExt(0);
    }
}

} // namespace

namespace {

// The header step of the rating (nominal false) and of the nominal
// conditions (nominal true) in one body. At nominal conditions the flow is
// the nominal one (Ul and Portglo are not used), the tube drop goes to
// Batt.Dpr10 instead of dpr, and the header count is limited to 3 whatever
// CTA says.
//
// Mode 3 takes the standard header of the geometry, circuits and rows; where
// there is none (a geometry position without standard headers, a fan coil,
// no row for the circuits) the rating stops with 1066: the header in the
// record would be one an earlier rating left.
float headerDrop(Calcoli &c, bool nominal, float Nalim, float Palt, float Ntubi, float Dit,
                 float Denl, float Ul, float Viscl, float Portglo, const std::string &MatColl)
{
    RunState &rs = runState(c);
    clBatteria &b = *c.Batt();
    resetHeader(c);
    double U = Ul;
    float Re = c.rel();
    if (nominal) {
        U = nominalFlow(c, Nalim, Dit, Denl);
        Re = sng(div(static_cast<double>(Dit) * U, Viscl));
        Portglo = c.Refrig()->Portglo10();
    }
    rs.espattrito = -0.2f;
    rs.fattattrito = sng(tubeFriction(Re, 0.046, rs.espattrito));
    rs.dpmetro = sng(div(sq(U) * 2.0 * rs.fattattrito * Denl, Dit));
    const float tubes = sng(static_cast<double>(rs.dpmetro) / 1000.0 * c.leq() * 1.15);
    if (nominal)
        b.setDpr10(tubes);
    else
        c.setdpr(tubes);
    const double s = static_cast<double>(rs.dpmetro) / 1000.0 * 0.05 * 2.0;
    c.Coll()->setProfSTD(0);
    switch (b.Seldiacoll()) {
    case 0:
        return 0;
    case 1:
        break;
    case 2:
        searchHeader(c, Nalim, Dit, MatColl, !nominal && c.CTA() ? 4 : 3);
        break;
    case 3:
        if (!standardHeaderPosition(c))
            stopRun(c, kCodeNoHeader);
        if (!DCollExtdb(c, c.Aletta()->Geometria(), b.Nalim(), b.nr(), MatColl)) {
            if (rs.fase == "Nr > 12")
                return 0; // the driver stops the run with its own code
            stopRun(c, kCodeNoHeader);
        }
        break;
    default:
        break;
    }
    if (b.Seldiacoll() != 1)
        HeaderRecord::markEngineHeader(*c.Coll());
    return headerPressureDrop(c, Nalim, Palt, Ntubi, Dit, Denl, static_cast<float>(U), Viscl,
                              Portglo, MatColl, s);
}

} // namespace

float calc_dpcoll(Calcoli &c, float Nalim, float Palt, float Ntubi, float Dit, float Denl,
                  float Ul, float Viscl, float Portglo, const std::string &MatColl)
{
    return headerDrop(c, false, Nalim, Palt, Ntubi, Dit, Denl, Ul, Viscl, Portglo, MatColl);
}

float calc_dpcoll10(Calcoli &c, float Nalim, float Palt, float Ntubi, float Dit, float Denl,
                    float Ul, float Viscl, float Portglo, const std::string &MatColl)
{
    return headerDrop(c, true, Nalim, Palt, Ntubi, Dit, Denl, Ul, Viscl, Portglo, MatColl);
}

float headerStep(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    return calc_dpcoll(c, b.Nalim(), c.Aletta()->Palt(), b.Ntubi(), c.Tubi()->Dit(), c.Denl(),
                       c.Ul(), c.Viscl(), c.Refrig()->Portglo(), c.Coll()->MatColl());
}

float headerStep10(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    return calc_dpcoll10(c, b.Nalim(), c.Aletta()->Palt(), b.Ntubi(), c.Tubi()->Dit(), c.Denl(),
                         c.Ul(), c.Viscl(), c.Refrig()->Portglo(), c.Coll()->MatColl());
}

} // namespace OndrixCoil::drv
