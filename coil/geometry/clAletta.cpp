// The fin geometry object: its correction-factor Gets and the loaders of
// table Aletta.
#include "OndrixCoil/clAletta.h"

#include "OndrixCoil/clBatteria.h"
#include "OndrixCoil/clTubi.h"
#include "coil/base/EngineState.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace OndrixCoil {

namespace {

// The coil type names the column that must hold 'X', so only a plain name
// is accepted; anything else is refused as an invalid argument.
const std::string &coilTypeColumn(const std::string &tipoBatt)
{
    // An empty name is refused before the loop, and so is a name whose first character is a digit.
    bool ok = !tipoBatt.empty() && !(tipoBatt[0] >= '0' && tipoBatt[0] <= '9');
    // Every character must be an ASCII letter, digit or underscore, and ok stays false once any
    // check fails: "W" passes, while "2W" and "W-1" raise errInvalidCall.
    for (char c : tipoBatt)
        ok = ok && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_');
    if (!ok)
        vb::raise(vb::errInvalidCall, "Unknown coil type \"" + tipoBatt + "\"");
    return tipoBatt;
}

} // namespace

// A stored 0 is read as the neutral factor 1 and written back, so a fin whose row gave 0, or that
// was never loaded, multiplies by 1.
float clAletta::fkdpv() const
{
    if (m_fkdpv == 0)
        m_fkdpv = 1;
    return m_fkdpv;
}

float clAletta::fkalfa() const
{
    if (m_fkalfa == 0)
        m_fkalfa = 1;
    return m_fkalfa;
}

// Returns 1 when no fin row matches, 0 once the row is loaded, and raises the row's own error when
// it carries one. The tube material of Tubi is part of the look-up key, so it is read before any
// field is set.
int16_t clAletta::CaricaGeometria(const std::string &Posizione, const std::string &TipoBatt)
{
    OwnerScope owner(*this);
    Calcoli &engine = oCalcoli();
    auto tubi = engine.Tubi();
    auto batt = engine.Batt();
    // In free-geometry mode the coil type goes to the look-up unchecked, and any type is accepted;
    // otherwise it must be a plain column name.
    const bool anyType = engine.vf1();
    const FinRow *row = engineTables(engine).fin(
        Posizione, anyType ? TipoBatt : coilTypeColumn(TipoBatt), anyType, tubi->Mattub());
    if (row == nullptr)
        return 1;
    if (row->error)
        row->error->raise();

    engine.setOttim(row->Posizione);
    m_poscombo = row->poscombo;
    m_Ptr = row->Ptr;
    m_ptr_st = row->ptr_st;
    m_dit_st = row->dit_st;
    m_Palt = row->Palt;
    m_Geometria = row->Geometria;
    m_Conf_St = row->Conf_St;
    m_Nome = row->nome;
    m_TipoAletta = row->tipoAletta;
    m_Config = row->Config;
    m_Cgrande = row->Cgrande;
    m_Cc = row->Cc;
    m_Nn = row->Nn;
    m_A = row->A;
    m_N = row->N;
    m_B = row->B;
    m_maxtubi = row->maxtubi;
    m_mintubi = row->mintubi;
    m_maxlp = row->maxlp;
    // Coil type "W" on a row flagged position30to32 gets a maximum length of 12000, whatever the
    // row holds.
    if (TipoBatt == "W" && row->position30to32)
        m_maxlp = 12000;
    m_minlp = row->minlp;
    m_maxranghi = row->maxranghi;
    m_minranghi = row->minranghi;
    m_materialialette = row->materialialette;
    m_maxpassoal1 = row->maxpassoal[0];
    m_minpassoal1 = row->minpassoal[0];
    m_maxpassoal2 = row->maxpassoal[1];
    m_minpassoal2 = row->minpassoal[1];
    m_maxpassoal3 = row->maxpassoal[2];
    m_minpassoal3 = row->minpassoal[2];
    m_maxpassoal4 = row->maxpassoal[3];
    m_minpassoal4 = row->minpassoal[3];
    m_fkalfa = row->fkalfa;
    m_fkdpv = row->fkdpv;
    // Row pitch, tube conductivity and diameter reach the tube object in every mode, CTA included.
    tubi->setptr_st(row->ptr_st);
    tubi->setcondtubi(row->condtubi);
    tubi->setdia(row->dia);

    // Outside air-handling-unit mode the row also sets tube material, wall, inside diameter and
    // fin thickness; in CTA mode these keep the client's values.
    if (!engine.CTA()) {
        tubi->setMattub(row->Mattub);
        tubi->setSptub(row->Sptub);
        tubi->setDit(row->Dit);
        m_Spal = row->Spal;
        // Fin material and conductivity are loaded only when the row has a TypAll equal to the
        // coil's current one, so the setTypAll writes back the same value.
        if (row->TypAll && *row->TypAll == batt->TypAll()) {
            batt->setTypAll(*row->TypAll);
            m_Matale = row->Matale;
            m_condal = row->condal;
        }
    }
    return 0;
}

std::string clAletta::CaricaNome(const std::string &Posizione)
{
    OwnerScope owner(*this);
    // Only the first row for the position is read; an empty string comes back when there is none.
    const FinRow *row = engineTables(oCalcoli()).firstFin(Posizione);
    return row != nullptr ? row->Nome : std::string();
}

} // namespace OndrixCoil
