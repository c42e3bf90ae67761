#include "app/catalog/RztConf.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/RztColumns.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"

void vResetStRztCalOut(ST_RZT_CAL_OUT &out) { out = ST_RZT_CAL_OUT{}; }

void vResetStRztConf(ST_RZT_CONF &conf)
{
    const ST_RZT_CURV curve = conf.st__Curve;
    conf = ST_RZT_CONF{};
    conf.st__Curve = curve;
    vResetStRztMoto(conf.st_Motore);
    vResetStRztVent(conf.st_Ventil);
    vResetStRztLepa(conf.stLenPacc);
    vResetStRztTubi(conf.stDiaTubL);
    vResetStRztMAle(conf.stMatAleL);
    vResetStRztSAle(conf.stSpeAleL);
    vResetStRztFlui(conf.stFluidoL);
    vResetStRztTubi(conf.stDiaTubH);
    vResetStRztMAle(conf.stMatAleH);
    vResetStRztSAle(conf.stSpeAleH);
    vResetStRztFlui(conf.stFluidoH);
    vResetStRztCalOut(conf.stCalOut);
}

void vResetStRztDagg(ST_RZT_DAGG &dag)
{
    dag.flPcaAgg = dag.flPcaBat = dag.flSovSup = dag.flRisRes = dag.flSpoEst = dag.flSpoInt = 0;
    dag.dtDataIns = vb::Today();
    dag.szPkSKey.clear();
    dag.iStoReCo = 0;
    dag.iAnsiDin = 0;
    dag.flLenPac = 0;
    dag.i_TubAlt = 0;
    vResetStRztCalc(dag.stCalTypL);
    vResetStRztMate(dag.stColMatL);
    vResetStRztDiam(dag.stColDiaL);
    vResetStRztNumC(dag.stColNumL);
    vResetStRztCalc(dag.stCalTypH);
    vResetStRztMate(dag.stColMatH);
    vResetStRztDiam(dag.stColDiaH);
    vResetStRztNumC(dag.stColNumH);
}

namespace {

// Reads the columns of one row into fields. A Null (or Empty) column leaves
// the field as it is: the callers start from a reset record, so the field
// then holds its reset value.
class RowReader {
public:
    explicit RowReader(const db::Recordset &rs) : rs_(rs) {}

    void S(const std::string &col, std::string &f) const { if (auto v = get(col); !nul(v)) f = szVar2Str(v); }
    void I(const std::string &col, int16_t &f) const { if (auto v = get(col); !nul(v)) f = iVar2Int(v); }
    void L(const std::string &col, int32_t &f) const { if (auto v = get(col); !nul(v)) f = lVar2Lng(v); }
    void D(const std::string &col, double &f) const { if (auto v = get(col); !nul(v)) f = flVar2Dbl(v); }
    // An Integer read as a number and rounded, a half to the even neighbour.
    void R(const std::string &col, int16_t &f) const { if (auto v = get(col); !nul(v)) f = vb::CInt(flVar2Dbl(v)); }
    // A flag: true when the value is not 0.
    void F(const std::string &col, bool &f) const { if (auto v = get(col); !nul(v)) f = iVar2Int(v) != 0; }
    // A date and time stored as "YYYY-MM-DD HH:MM:SS"; a text that is no such
    // date leaves the field as it is.
    void T(const std::string &col, vb::Date &f) const
    {
        const vb::Variant v = get(col);
        if (v.isDate()) {
            f = v.toDate();
        } else if (v.isText()) {
            if (const auto d = vb::fromIso(vb::Trim(v.toText())))
                f = *d;
        }
    }

private:
    vb::Variant get(const std::string &col) const
    {
        if (rs_.FieldIndex(col) < 0)
            vb::raise(3265, "Item cannot be found in the collection corresponding to the requested name or ordinal: " + col);
        return rs_.Fields(col);
    }
    static bool nul(const vb::Variant &v) { return v.isNull() || v.isEmpty(); }
    const db::Recordset &rs_;
};

void vReadInputs(const db::Recordset &rs, ST_RZT_CONF &conf, ST_RZT_DAGG &dag)
{
    const RowReader r(rs);
    vRztInputColumns(r, conf, dag);
    // The curve's keys are the motor's and the fan's (read a second time).
    ST_RZT_CURV &c = conf.st__Curve;
    c.pkMoto = conf.st_Motore.pkMoto;
    c.pkVent = conf.st_Ventil.pkVent;
    r.L("pkMotoMot", c.pkMoto);
    r.L("pkVentVen", c.pkVent);
    // The fin thickness belongs to the fin material of its circuit.
    r.L("pkMatAleL", conf.stSpeAleL.pkMatAle);
    r.L("pkMatAleH", conf.stSpeAleH.pkMatAle);
    r.T("dtDataIns", dag.dtDataIns);
}

void vReadResults(const db::Recordset &rs, ST_RZT_CAL_OUT &o)
{
    const RowReader r(rs);
    vRztResultColumns(r, o);
}

} // namespace

bool bLoadStRztConf(ST_RZT_CONF &conf, ST_RZT_DAGG &dag)
{
    vResetStRztConf(conf);
    bool ok = false;
    // The additional data are read into a reset copy (the fields the reset
    // keeps stay as they are) and take effect only with a complete row.
    ST_RZT_DAGG dagNew = dag;
    vResetStRztDagg(dagNew);
    dagNew.szPkSKey = dag.szPkSKey;
    dagNew.iStoReCo = dag.iStoReCo;
    const std::string szKey = vb::Trim(dag.szPkSKey);

    db::Recordset rs;
    std::string sql = "SELECT * FROM TbLclRzt0 WHERE pkStoKey=?";
    if (bCatOpen(kDbRztLcl, sql, rs, {szKey})) {
        if (!rs.Eof()) {
            try {
                vReadInputs(rs, conf, dagNew);
                ok = true;
            } catch (const vb::RuntimeError &) {
                // A row that does not fit the record is no saved calculation.
                vResetStRztConf(conf);
            }
        }
        rs.Close();
    }
    if (ok)
        dag = dagNew;

    sql = "SELECT * FROM TbLclRzt1 WHERE pkStoKey=?";
    if (bCatOpen(kDbRztLcl, sql, rs, {szKey})) {
        if (!rs.Eof()) {
            ST_RZT_CAL_OUT out;
            try {
                vReadResults(rs, out);
                conf.stCalOut = out;
            } catch (const vb::RuntimeError &) {
                vResetStRztCalOut(conf.stCalOut);
            }
        }
        rs.Close();
    }
    return ok;
}
