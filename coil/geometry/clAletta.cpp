// The fin geometry object: its correction-factor Gets and the loaders of
// table Aletta.
#include "OndrixCoil/clAletta.h"

#include "OndrixCoil/clBatteria.h"
#include "OndrixCoil/clTubi.h"
#include "coil/engine/EngineDb.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace OndrixCoil {

namespace {

// "Null reads 0": an empty field gives 0, else the number it holds.
double numberOr0(const vb::Variant &v)
{
    return v.isNull() || v.isEmpty() ? 0.0 : vb::CDbl(v);
}

// "Null reads """: an empty field gives "", else its text.
std::string textOrEmpty(const vb::Variant &v)
{
    return v.isNull() || v.isEmpty() ? std::string() : vb::CStr(v);
}

// The coil type names the column that must hold 'X'. It is joined into the
// statement as a column name, so only a plain name is accepted; anything
// else is refused as an invalid argument before the database sees it.
std::string coilTypeColumn(const std::string &tipoBatt)
{
    bool ok = !tipoBatt.empty() && !(tipoBatt[0] >= '0' && tipoBatt[0] <= '9');
    for (char c : tipoBatt)
        ok = ok && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_');
    if (!ok)
        vb::raise(vb::errInvalidCall, "Unknown coil type \"" + tipoBatt + "\"");
    return tipoBatt;
}

bool isPosition30to32(const std::string &posizione)
{
    if (!vb::IsNumeric(vb::Variant(posizione)))
        return false;
    const double p = vb::CDbl(vb::Variant(posizione));
    return p == 30 || p == 31 || p == 32;
}

} // namespace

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

int16_t clAletta::CaricaGeometria(const std::string &Posizione, const std::string &TipoBatt)
{
    Calcoli &engine = oCalcoli();
    auto tubi = engine.Tubi();
    auto batt = engine.Batt();
    const std::string m = tubi->Mattub();

    // The values are bound parameters; the coil type is a column name.
    std::string sql = "SELECT * FROM Aletta WHERE Posizione = ?";
    if (!engine.vf1())
        sql += " AND " + coilTypeColumn(TipoBatt) + " = 'X'";
    sql += " AND mattub = ?";
    db::Recordset rs = engine.cnCoil().query(sql, {vb::Variant(Posizione), vb::Variant(m)});
    if (rs.Eof()) {
        rs.Close();
        return 1;
    }

    const std::string pos = vb::CStr(rs.Fields("Posizione")); // Null raises 94
    engine.setOttim(pos);
    m_poscombo = vb::CByte(rs.Fields("poscombo"));
    m_Ptr = vb::CSng(numberOr0(rs.Fields("Ptr")));
    m_ptr_st = textOrEmpty(rs.Fields("ptr_st"));
    m_dit_st = textOrEmpty(rs.Fields("dit_st"));
    m_Palt = vb::CSng(numberOr0(rs.Fields("Palt")));
    m_Geometria = textOrEmpty(rs.Fields("Geometria"));
    {
        const vb::Variant c = rs.Fields("Conf_St");
        m_Conf_St = c.isNull() ? 0 : vb::CByte(c);
    }
    m_Nome = vb::LCase(vb::Trim(textOrEmpty(rs.Fields("Nome"))));
    m_TipoAletta = vb::LCase(vb::Trim(textOrEmpty(rs.Fields("TipoAletta"))));
    m_Config = vb::CSng(rs.Fields("Config"));
    m_Cgrande = vb::CSng(rs.Fields("Cgrande"));
    m_Cc = vb::CSng(rs.Fields("Cc"));
    m_Nn = vb::CSng(rs.Fields("Nn"));
    m_A = vb::CSng(rs.Fields("A"));
    m_N = vb::CSng(rs.Fields("N"));
    m_B = vb::CSng(rs.Fields("B"));
    m_maxtubi = vb::CInt(rs.Fields("maxtubi"));
    m_mintubi = vb::CInt(rs.Fields("mintubi"));
    m_maxlp = vb::CInt(rs.Fields("maxlp"));
    if (TipoBatt == "W" && isPosition30to32(pos))
        m_maxlp = 12000;
    m_minlp = vb::CInt(rs.Fields("minlp"));
    m_maxranghi = vb::CInt(rs.Fields("maxranghi"));
    m_minranghi = vb::CInt(rs.Fields("minranghi"));
    m_materialialette = vb::CStr(rs.Fields("materialialette"));
    m_maxpassoal1 = vb::CSng(rs.Fields("maxpassoalette1"));
    m_minpassoal1 = vb::CSng(rs.Fields("minpassoalette1"));
    m_maxpassoal2 = vb::CSng(rs.Fields("maxpassoalette2"));
    m_minpassoal2 = vb::CSng(rs.Fields("minpassoalette2"));
    m_maxpassoal3 = vb::CSng(rs.Fields("maxpassoalette3"));
    m_minpassoal3 = vb::CSng(rs.Fields("minpassoalette3"));
    m_maxpassoal4 = vb::CSng(rs.Fields("maxpassoalette4"));
    m_minpassoal4 = vb::CSng(rs.Fields("minpassoalette4"));
    m_fkalfa = vb::CSng(rs.Fields("fkalfa"));
    m_fkdpv = vb::CSng(rs.Fields("fkdpv"));
    tubi->setptr_st(vb::CStr(rs.Fields("ptr_st")));
    tubi->setcondtubi(vb::CSng(numberOr0(rs.Fields("condtubi"))));
    tubi->setdia(vb::CSng(numberOr0(rs.Fields("dia"))));

    if (!engine.CTA()) {
        tubi->setMattub(textOrEmpty(rs.Fields("Mattub")));
        tubi->setSptub(vb::CSng(numberOr0(rs.Fields("Sptub"))));
        tubi->setDit(vb::CSng(numberOr0(rs.Fields("Dit"))));
        m_Spal = vb::CSng(numberOr0(rs.Fields("Spal")));
        const vb::Variant typAll = rs.Fields("TypAll");
        if (!typAll.isNull() && vb::CByte(typAll) == batt->TypAll()) {
            batt->setTypAll(vb::CByte(typAll));
            m_Matale = textOrEmpty(rs.Fields("Matale"));
            m_condal = vb::CSng(rs.Fields("condal"));
        }
    }
    rs.Close();
    return 0;
}

std::string clAletta::CaricaNome(const std::string &Posizione)
{
    db::Recordset rs = oCalcoli().cnCoil().query("SELECT Nome FROM Aletta WHERE Posizione = ?",
                                                 {vb::Variant(Posizione)});
    if (rs.Eof())
        return {};
    std::string nome = textOrEmpty(rs.Fields("Nome"));
    rs.Close();
    return nome;
}

} // namespace OndrixCoil
