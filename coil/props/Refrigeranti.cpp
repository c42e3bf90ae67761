// The working fluid (clRefrigeranti): loading a row of table Refrigeranti
// and evaluating its property polynomials into the current engine object.
#include "OndrixCoil.h"
#include "coil/engine/EngineDb.h"
#include "coil/props/Num.h"

#include <cctype>

namespace OndrixCoil {

using namespace num;

namespace {

float fieldSng(const db::Recordset &rs, const std::string &name)
{
    return vb::CSng(rs.Fields(name));
}

std::string fieldText(const db::Recordset &rs, const std::string &name)
{
    return vb::CStr(rs.Fields(name));
}

bool fieldBool(const db::Recordset &rs, const std::string &name)
{
    const vb::Variant v = rs.Fields(name);
    if (v.isBool())
        return v.toBool();
    return vb::CDbl(v) != 0; // Null raises 94, a text that is no number 13
}

} // namespace

double clRefrigeranti::poly(Family f, double x) const
{
    const float *c = coef_[f];
    double s = 0;
    for (int i = 6; i >= 1; --i)
        s += c[i] * pow(x, i);
    return vb::finite(s + c[0]);
}

float clRefrigeranti::calc_viscl(float x) const
{
    const float *c = coef_[k_viscl];
    double s = 0;
    for (int i = 6; i >= 1; --i)
        s += c[i] * pow(x, i);
    return sng(s + c[0]);
}

double clRefrigeranti::calc_hv(double X, double hv6, double hv5, double hv4, double hv3,
                               double hv2, double hv1, double hv0) const
{
    return vb::finite(hv6 * pow(X, 6) + hv5 * pow(X, 5) + hv4 * pow(X, 4) + hv3 * pow(X, 3) +
                      hv2 * pow(X, 2) + hv1 * pow(X, 1) + hv0);
}

double clRefrigeranti::calc_dt(double X, double dt6, double dt5, double dt4, double dt3,
                               double dt2, double dt1, double dt0) const
{
    return vb::finite(dt6 * pow(X, 6) + dt5 * pow(X, 5) + dt4 * pow(X, 4) + dt3 * pow(X, 3) +
                      dt2 * pow(X, 2) + dt1 * pow(X, 1) + dt0);
}

void clRefrigeranti::CaricaRefrigerante(const std::string &Posizione)
{
    if (Posizione == "-01") {
        m_tiporef = "<New>";
        return;
    }
    Calcoli &c = oCalcoli();
    db::Recordset rs = c.cnCoil().query("SELECT * FROM Refrigeranti WHERE Posizione = ?",
                                        {vb::Variant(Posizione)});
    ++loads_;
    m_tiporef = fieldText(rs, "tiporef");
    setPosrefr(fieldText(rs, "Posizione"));
    m_Nome = fieldText(rs, "Nome");
    m_glicole = fieldBool(rs, "glicole");
    m_gas = fieldText(rs, "gas");
    m_tempmin = fieldSng(rs, "tempmin");
    m_tempmax = fieldSng(rs, "tempmax");
    const auto family = [&](Family f, const char *name) {
        for (int i = 0; i <= 6; ++i)
            coef_[f][i] = fieldSng(rs, name + std::to_string(i));
    };
    family(k_dt, "dt");
    family(k_psat, "psat");
    family(k_hv, "hv");
    family(k_hl, "hl");
    family(k_condl, "condl");
    family(k_viscl, "viscl");
    family(k_denl, "denl");
    family(k_cpl, "cpl");

    if (m_gol == 1)
        m_Nome += " LIQUID";
    else if (m_gol == 2)
        m_Nome += " GAS";

    const vb::Variant gasColumn = rs.Fields("gas");
    const bool gasRow = gasColumn.isText() && gasColumn.toText() == "G";
    if (m_gol == 2 && gasRow && c.Batt()->TipoBatt() == "W") {
        family(k_condl, "condv");
        family(k_viscl, "viscv");
        family(k_denl, "denv");
        family(k_cpl, "cpv");
    } else {
        family(k_cpv, "cpv");
        family(k_pcr, "pcr");
        family(k_denv, "denv");
        viscv0_ = vb::CStr(vb::CDbl(rs.Fields("viscv0")));
        for (int i = 1; i <= 6; ++i)
            coef_[k_viscv][i] = fieldSng(rs, "viscv" + std::to_string(i));
        family(k_condv, "condv");
    }
    loaded_ = m_Posrefr;
    c.run().posrefrcaricata = m_Posrefr;
}

void clRefrigeranti::Refral(float Temp, const std::string &Refr)
{
    Calcoli &c = oCalcoli();
    // The engine's loaded row and the row this object holds must both be the
    // position asked for: an object never evaluates another object's row.
    if (m_Posrefr != c.run().posrefrcaricata || m_Posrefr != loaded_)
        CaricaRefrigerante(m_Posrefr);
    if (Refr == "-01")
        return;

    float t = Temp;
    if (Temp > 100 && Refr == "01")
        t = 100;

    c.setdt(sng(poly(k_dt, t)));
    const float tl = sng(static_cast<double>(t) - c.dt());

    c.setcondl(sng(poly(k_condl, tl)));
    c.setDenl(sng(poly(k_denl, tl)));
    c.setViscl(calc_viscl(tl));
    c.setcpl(sng(poly(k_cpl, tl)));
    c.sethl(sng(poly(k_hl, tl)));

    const std::string &type = c.Batt()->TipoBatt();
    if (type == "W" && m_gol != 0) {
        c.setViscl(sng(div(c.Viscl(), static_cast<double>(c.Denl()) * 10000000.0)));
        c.setcpl(sng(static_cast<double>(c.cpl()) * 1000.0));
    }
    if (type.size() == 1 && std::toupper(static_cast<unsigned char>(type[0])) == 'W')
        return;

    c.sethv(sng(calc_hv(t, coef_[k_hv][6], coef_[k_hv][5], coef_[k_hv][4], coef_[k_hv][3],
                        coef_[k_hv][2], coef_[k_hv][1], coef_[k_hv][0])));
    c.setcpv(sng(poly(k_cpv, t)));
    c.setpsat(sng(poly(k_psat, t)));
    c.setpcr(sng(poly(k_pcr, t)));
    c.setcondv(sng(poly(k_condv, t)));
    const double viscvConst = vb::CDbl(vb::Variant(viscv0_));
    c.setviscv(sng(poly(k_viscv, t) + viscvConst));
    c.setdenv(sng(poly(k_denv, t)));
}

} // namespace OndrixCoil
