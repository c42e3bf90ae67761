// Fluid side of the coil (flows, inside coefficient, tube pressure drop),
// header sizing with the header pressure drop, and the header look-ups.
#include "coil/engine/Driver.h"

#include "coil/engine/EngineDb.h"
#include "coil/props/Num.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <cmath>

namespace OndrixCoil::drv {

using num::div;
using num::pow;
using num::sng;
using num::sq;

namespace {

constexpr double kPi = 3.142;

// Inside section of one tube, m2.
float tubeSection(float Dit)
{
    return sng(sq(Dit) * kPi / 4.0);
}

} // namespace

float calc_latofluido(Calcoli &c, uint8_t &fuoricampo)
{
    clRefrigeranti &r = *c.Refrig();
    clBatteria &b = *c.Batt();
    RunState &rs = c.run();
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
        const double dT =
            div(static_cast<double>(c.resa()) * 1000.0, static_cast<double>(r.Portglo()) * c.cpl());
        r.settuscfl(sng(b.Tariaingr() >= tin ? tin + dT : tin - dT));
        break;
    }
    default:
        break;
    }

    c.setportpercirc(sng(div(r.Portglo(), b.Nalim())));
    c.setUl(sng(div(c.portpercirc(), static_cast<double>(c.Denl()) * rs.sezionetubo)));
    c.setprl(sng(div(static_cast<double>(c.cpl()) * c.Denl() * c.Viscl(), c.condl())));
    c.setrel(sng(div(static_cast<double>(Dit) * c.Ul(), c.Viscl())));
    c.setnul(sng(0.025 * pow(c.rel(), 0.8) * pow(c.prl(), 0.33)));
    c.sethil(sng(div(static_cast<double>(c.condl()) * c.nul(), Dit)));
    rs.fattattrito = sng(0.1 * pow(c.rel(), rs.espattrito));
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
    RunState &rs = c.run();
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
    RunState &rs = c.run();
    const float Dit = c.Tubi()->Dit();
    const double Ul10 = nominalFlow(c, c.Batt()->Nalim(), Dit, c.Denl());
    c.setprl(sng(div(static_cast<double>(c.cpl()) * c.Denl() * c.Viscl(), c.condl())));
    const float Re10 = sng(div(static_cast<double>(Dit) * Ul10, c.Viscl()));
    rs.fattattrito = sng(0.1 * pow(Re10, rs.espattrito));
    rs.dpmetro = sng(div(sq(Ul10) * 2.0 * rs.fattattrito * c.Denl(), Dit));
    return sng(static_cast<double>(rs.dpmetro) / 1000.0 * c.leq());
}

// ---- Header look-ups ------------------------------------------------------------

namespace {

int ctaFlag(Calcoli &c)
{
    return c.CTA() ? 1 : 0;
}

// Loads a size row (DcollEst, SpColl, MN) into the header record.
void loadSize(Calcoli &c, const db::Recordset &rs, const std::string &mn)
{
    clCollettori &coll = *c.Coll();
    const double est = vb::CDbl(rs.Fields("DcollEst"));
    const double sp = vb::CDbl(rs.Fields("SpColl"));
    coll.setDcoll(sng((est - 2.0 * sp) / 1000.0));
    coll.setDcollExt(sng(est));
    coll.setMn(mn);
    coll.setSpColl(sng(sp));
}

} // namespace

void DCollMnDb(Calcoli &c, const std::string &Mn)
{
    db::Recordset rs = c.cnCoil().query(
        "SELECT MN, SpColl, DcollEst FROM MnCollettori WHERE Mn = ? AND CTA = ?",
        {vb::Variant(Mn), vb::Variant(ctaFlag(c))});
    if (!rs.Eof())
        loadSize(c, rs, Mn);
}

void DCollMnDb_2(Calcoli &c, const std::string &Material, int16_t Diametro1, int16_t Diametro2)
{
    db::Recordset rs = c.cnCoil().query(
        "SELECT * FROM MnCollettori WHERE MatColl = ? AND Diametro1 >= ? AND Diametro2 < ? "
        "AND CTA = ?",
        {vb::Variant(Material), vb::Variant(static_cast<int>(Diametro1)),
         vb::Variant(static_cast<int>(Diametro2)), vb::Variant(ctaFlag(c))});
    if (!rs.Eof())
        loadSize(c, rs, vb::Trim(vb::CStr(rs.Fields("MN"))));
}

bool DCollExtdb(Calcoli &c, const std::string &Geometria, float Nalim, float nr,
                const std::string &MatColl)
{
    // The depth column is named after the row count (Ranghi1 .. Ranghi12);
    // a whole row count without a column means the table has no depth for it.
    if (nr != std::floor(nr))
        return false;
    if (nr < 1 || nr > 12) {
        c.run().fase = "Nr > 12";
        return false;
    }
    const std::string sql =
        "SELECT Sp007.geometria, Sp007.nalimMin, Sp007.nalimMax, Sp007.MN, MnCollettori.DcollEst, "
        "MnCollettori.SpColl, MnCollettori.DcollEst-(MnCollettori.SpColl*2) AS Dcoll, "
        "Sp007.Ranghi" +
        std::to_string(static_cast<int>(nr)) +
        " AS ProfSTD FROM Sp007 LEFT JOIN MnCollettori ON Sp007.MN = MnCollettori.MN "
        "WHERE Sp007.Geometria LIKE '%' || ? || '%' AND Sp007.nalimMin <= ? "
        "AND Sp007.nalimMax >= ? AND Sp007.MatColl = ?";
    db::Recordset rs;
    try {
        rs = c.cnCoil().query(sql, {vb::Variant(Geometria), vb::Variant(static_cast<double>(Nalim)),
                                   vb::Variant(static_cast<double>(Nalim)), vb::Variant(MatColl)});
    } catch (const std::exception &) {
        return false;
    }
    if (rs.Eof())
        return false;
    // A value that cannot be copied (a size missing from MnCollettori) is
    // passed over and the header keeps what it had.
    clCollettori &coll = *c.Coll();
    const auto copy = [](auto &&f) {
        try {
            f();
        } catch (const std::exception &) {
        }
    };
    copy([&] { coll.setDcoll(sng(vb::CDbl(rs.Fields("Dcoll")) / 1000.0)); });
    copy([&] { coll.setDcollExt(sng(vb::CDbl(rs.Fields("DcollEst")))); });
    copy([&] { coll.setMn(vb::Trim(vb::CStr(rs.Fields("MN")))); });
    copy([&] { coll.setProfSTD(sng(vb::CDbl(rs.Fields("ProfSTD")))); });
    return true;
}

// ---- Header sizing ------------------------------------------------------------------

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
    double sum = 0;
    for (int q = 0; q < n; ++q) {
        const double vq = (1.0 - static_cast<double>(q) / n) * vh;
        const double Req = div(Dcoll * vq, Viscl);
        const double fq = div(f0, pow(Req, 0.2));
        sum += div(static_cast<double>(Denl) * vq * vq * 2.0 * fq, Dcoll);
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
        c.setNcoll(static_cast<uint8_t>(c.Ncoll() + 1));
    }
    if (MatColl == "CU" && !c.vf1() && c.Ncoll() > limit) {
        c.setNcoll(static_cast<uint8_t>(limit));
        DCollMnDb(c, "010160");
    }
    if (MatColl == "FE" && !c.vf1() && c.Ncoll() > limit) {
        c.setNcoll(static_cast<uint8_t>(limit));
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
        c.setNcoll(1);
        c.Coll()->setMn("");
        c.Coll()->setDcollExt(0);
    }
}

} // namespace

float calc_dpcoll(Calcoli &c, float Nalim, float Palt, float Ntubi, float Dit, float Denl,
                  float Ul, float Viscl, float Portglo, const std::string &MatColl)
{
    RunState &rs = c.run();
    clBatteria &b = *c.Batt();
    resetHeader(c);
    rs.espattrito = -0.2f;
    rs.fattattrito = sng(0.046 * pow(c.rel(), rs.espattrito));
    rs.dpmetro = sng(div(sq(Ul) * 2.0 * rs.fattattrito * Denl, Dit));
    c.setdpr(sng(static_cast<double>(rs.dpmetro) / 1000.0 * c.leq() * 1.15));
    const double s = static_cast<double>(rs.dpmetro) / 1000.0 * 0.05 * 2.0;
    c.Coll()->setProfSTD(0);
    switch (b.Seldiacoll()) {
    case 0:
        return 0;
    case 1:
        break;
    case 2:
        searchHeader(c, Nalim, Dit, MatColl, c.CTA() ? 4 : 3);
        break;
    case 3:
        if (standardHeaderPosition(c) &&
            !DCollExtdb(c, c.Aletta()->Geometria(), b.Nalim(), b.nr(), MatColl))
            return 0;
        break;
    default:
        break;
    }
    return headerPressureDrop(c, Nalim, Palt, Ntubi, Dit, Denl, Ul, Viscl, Portglo, MatColl, s);
}

float calc_dpcoll10(Calcoli &c, float Nalim, float Palt, float Ntubi, float Dit, float Denl,
                    float /*Ul*/, float Viscl, float /*Portglo*/, const std::string &MatColl)
{
    RunState &rs = c.run();
    clBatteria &b = *c.Batt();
    resetHeader(c);
    const double Ul10 = nominalFlow(c, Nalim, Dit, Denl);
    rs.espattrito = -0.2f;
    const float Re10 = sng(div(static_cast<double>(Dit) * Ul10, Viscl));
    rs.fattattrito = sng(0.046 * pow(Re10, rs.espattrito));
    rs.dpmetro = sng(div(sq(Ul10) * 2.0 * rs.fattattrito * Denl, Dit));
    b.setDpr10(sng(static_cast<double>(rs.dpmetro) / 1000.0 * c.leq() * 1.15));
    const double s = static_cast<double>(rs.dpmetro) / 1000.0 * 0.05 * 2.0;
    c.Coll()->setProfSTD(0);
    switch (b.Seldiacoll()) {
    case 0:
        return 0;
    case 1:
        break;
    case 2:
        searchHeader(c, Nalim, Dit, MatColl, 3);
        break;
    case 3:
        if (standardHeaderPosition(c))
            DCollExtdb(c, c.Aletta()->Geometria(), b.Nalim(), b.nr(), MatColl);
        break;
    default:
        break;
    }
    return headerPressureDrop(c, Nalim, Palt, Ntubi, Dit, Denl, static_cast<float>(Ul10), Viscl,
                              c.Refrig()->Portglo10(), MatColl, s);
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
