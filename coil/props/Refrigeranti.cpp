// The working fluid (clRefrigeranti): loading a row of table Refrigeranti
// and evaluating its property polynomials into the current engine object.
#include "OndrixCoil.h"
#include "coil/base/EngineState.h"
#include "coil/base/Num.h"

#include <cctype>
#include <cmath>

namespace OndrixCoil {

using namespace num;

double clRefrigeranti::poly(Family f, double x) const
{
    return vb::finite(polynomial(coef_[f], x));
}

float clRefrigeranti::calc_viscl(float x) const
{
    const double p = polynomial(coef_[k_viscl], x);
    return sng(m_lnviscl ? vb::finite(std::exp(p)) : p);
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
    OwnerScope owner(*this);
    if (Posizione == "-01") {
        m_tiporef = "<New>";
        return;
    }
    Calcoli &c = oCalcoli();
    const FluidRow *row = engineTables(c).fluid(Posizione);
    ++loads_;
    if (row == nullptr)
        raiseNoCurrentRecord();
    if (row->error)
        row->error->raise();
    m_tiporef = row->tiporef;
    setPosrefr(row->Posizione);
    m_Nome = row->Nome;
    m_glicole = row->glicole;
    m_gas = row->gas;
    m_tempmin = row->tempmin;
    m_tempmax = row->tempmax;
    const auto family = [&](Family f, const float (&from)[7]) {
        for (int i = 0; i <= 6; ++i)
            coef_[f][i] = from[i];
    };
    family(k_dt, row->dt);
    family(k_psat, row->psat);
    family(k_hv, row->hv);
    family(k_hl, row->hl);
    family(k_condl, row->condl);
    family(k_viscl, row->viscl);
    m_lnviscl = row->lnviscl;
    family(k_denl, row->denl);
    family(k_cpl, row->cpl);

    if (m_gol == 1)
        m_Nome += " LIQUID";
    else if (m_gol == 2)
        m_Nome += " GAS";

    if (m_gol == 2 && row->gasRow && c.Batt()->TipoBatt() == "W") {
        family(k_condl, row->condv);
        family(k_viscl, row->viscv);
        m_lnviscl = false;
        family(k_denl, row->denv);
        family(k_cpl, row->cpv);
    } else {
        family(k_cpv, row->cpv);
        family(k_pcr, row->pcr);
        family(k_denv, row->denv);
        viscv0_ = vb::CStr(row->viscv0);
        for (int i = 1; i <= 6; ++i)
            coef_[k_viscv][i] = row->viscv[i];
        family(k_condv, row->condv);
    }
    loaded_ = m_Posrefr;
    loadedName_ = m_Nome;
    runState(c).posrefrcaricata = m_Posrefr;
    changed();
}

void clRefrigeranti::Refral(float Temp, const std::string &Refr)
{
    Calcoli &c = oCalcoli();
    // The engine's loaded row and the row this object holds must both be the
    // position asked for: an object never evaluates another object's row.
    if (m_Posrefr != runState(c).posrefrcaricata || m_Posrefr != loaded_)
        CaricaRefrigerante(m_Posrefr);
    if (Refr == "-01")
        return;

    float t = Temp;
    if (Temp > 100 && Refr == "01")
        t = 100;
    const std::string &type = c.Batt()->TipoBatt();
    const bool typeW = type == "W";
    const bool typeAnyW =
        type.size() == 1 && std::toupper(static_cast<unsigned char>(type[0])) == 'W';

    Evaluation &e = last_;
    if (!(e.valid && e.t == t && e.typeW == typeW && e.typeAnyW == typeAnyW && e.gol == m_gol)) {
        e.valid = false;
        e.dt = sng(poly(k_dt, t));
        const float tl = sng(static_cast<double>(t) - e.dt);
        e.condl = sng(poly(k_condl, tl));
        e.Denl = sng(poly(k_denl, tl));
        e.Viscl = calc_viscl(tl);
        e.cpl = sng(poly(k_cpl, tl));
        e.hl = sng(poly(k_hl, tl));
        if (typeW && m_gol != 0) {
            e.Viscl = sng(div(e.Viscl, static_cast<double>(e.Denl) * 10000000.0));
            e.cpl = sng(static_cast<double>(e.cpl) * 1000.0);
        }
        if (!typeAnyW) {
            e.hv = sng(vb::finite(polynomial(coef_[k_hv], t)));
            e.cpv = sng(poly(k_cpv, t));
            e.psat = sng(poly(k_psat, t));
            e.pcr = sng(poly(k_pcr, t));
            e.condv = sng(poly(k_condv, t));
            const double viscvConst = vb::CDbl(vb::Variant(viscv0_));
            e.viscv = sng(poly(k_viscv, t) + viscvConst);
            e.denv = sng(poly(k_denv, t));
        }
        e.t = t;
        e.typeW = typeW;
        e.typeAnyW = typeAnyW;
        e.gol = m_gol;
        e.valid = true;
    }

    c.setdt(e.dt);
    c.setcondl(e.condl);
    c.setDenl(e.Denl);
    c.setViscl(e.Viscl);
    c.setcpl(e.cpl);
    c.sethl(e.hl);
    if (typeAnyW)
        return;
    c.sethv(e.hv);
    c.setcpv(e.cpv);
    c.setpsat(e.psat);
    c.setpcr(e.pcr);
    c.setcondv(e.condv);
    c.setviscv(e.viscv);
    c.setdenv(e.denv);
}

} // namespace OndrixCoil
