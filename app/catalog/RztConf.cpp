#include "app/catalog/RztConf.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"

ST_RZT_DAGG stDag;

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

    void S(const char *col, std::string &f) const { if (auto v = get(col); !nul(v)) f = szVar2Str(v); }
    void I(const char *col, int16_t &f) const { if (auto v = get(col); !nul(v)) f = iVar2Int(v); }
    void L(const char *col, int32_t &f) const { if (auto v = get(col); !nul(v)) f = lVar2Lng(v); }
    void D(const char *col, double &f) const { if (auto v = get(col); !nul(v)) f = flVar2Dbl(v); }
    // An Integer read as a number and rounded, a half to the even neighbour.
    void R(const char *col, int16_t &f) const { if (auto v = get(col); !nul(v)) f = vb::CInt(flVar2Dbl(v)); }
    // A flag: true when the value is not 0.
    void B(const char *col, bool &f) const { if (auto v = get(col); !nul(v)) f = iVar2Int(v) != 0; }
    // A date and time stored as "YYYY-MM-DD HH:MM:SS"; a text that is no such
    // date leaves the field as it is.
    void T(const char *col, vb::Date &f) const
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
    vb::Variant get(const char *col) const
    {
        if (rs_.FieldIndex(col) < 0)
            vb::raise(3265, std::string("Item cannot be found in the collection corresponding to the requested name or ordinal: ") + col);
        return rs_.Fields(col);
    }
    static bool nul(const vb::Variant &v) { return v.isNull() || v.isEmpty(); }
    const db::Recordset &rs_;
};

void vReadCircuit(const RowReader &r, char c, double &flCapReq, int16_t &iPoFlTyp, double &flPorFlu, double &flTemIng,
                  double &flTemUsc, ST_RZT_FLUI &flu, double &flConFlu, ST_RZT_TUBI &tub, double &flPerCaM,
                  double &flPerCar, int16_t &iNumRang, double &flPasAle, ST_RZT_MALE &mAle, ST_RZT_SALE &sAle,
                  int16_t &iNumTubi, double &flVelH2o)
{
    auto n = [c](const char *base) {
        static thread_local std::string s;
        s = std::string(base) + c;
        return s.c_str();
    };
    r.D(n("flCapReq"), flCapReq);
    r.I(n("iPoFlTyp"), iPoFlTyp);
    r.D(n("flPorFlu"), flPorFlu);
    r.D(n("flTemIng"), flTemIng);
    r.D(n("flTemUsc"), flTemUsc);
    r.S(n("szDesFlu"), flu.szDes);
    r.S(n("szConFlu"), flu.szCon);
    r.I(n("iCodRFlu"), flu.iCodR);
    r.I(n("iCodCFlu"), flu.iCodC);
    r.D(n("flF_0Flu"), flu.flF_0);
    r.D(n("flF_1Flu"), flu.flF_1);
    r.D(n("flF_2Flu"), flu.flF_2);
    r.D(n("flF_3Flu"), flu.flF_3);
    r.S(n("szDesUsr"), flu.stUsr.szDes);
    r.D(n("flConUsr"), flu.stUsr.flCon);
    r.D(n("flCSpUsr"), flu.stUsr.flCSp);
    r.D(n("flDenUsr"), flu.stUsr.flDen);
    r.D(n("flVisUsr"), flu.stUsr.flVis);
    r.D(n("flConFlu"), flConFlu);
    r.L(n("pk__Tubo"), tub.pkTubo);
    r.S(n("szDescTu"), tub.szDescri);
    r.I(n("iNdxViTu"), tub.iNdxVisu);
    r.D(n("flDiaExt"), tub.flDiaExt);
    r.D(n("flGeomet"), tub.flGeomet);
    r.D(n("iGeometr"), tub.iGeometr);
    r.D(n("flPerCaM"), flPerCaM);
    r.D(n("flPerCar"), flPerCar);
    r.I(n("iNumRang"), iNumRang);
    r.D(n("flPasAle"), flPasAle);
    r.L(n("pkMatAle"), mAle.pkMatAle);
    r.S(n("szMatDes"), mAle.szDescri);
    r.D(n("flCoeThe"), mAle.flCoeThe);
    r.I(n("iNdxViAl"), mAle.iNdxVisu);
    r.L(n("pkMatAle"), sAle.pkMatAle);
    r.L(n("pkSpeAle"), sAle.pkSpeAle);
    r.S(n("szDesAle"), sAle.szDescri);
    r.I(n("iNdxVisu"), sAle.iNdxVisu);
    r.D(n("flSpesso"), sAle.flSpesso);
    r.I(n("iNumTubi"), iNumTubi);
    r.D(n("flVelH2o"), flVelH2o);
}

void vReadCollectors(const RowReader &r, char c, ST_RZT_CALC &cal, ST_RZT_MATE &mat, ST_RZT_NUMC &num,
                     ST_RZT_DIAM &dia)
{
    auto n = [c](const char *base) {
        static thread_local std::string s;
        s = std::string(base) + c;
        return s.c_str();
    };
    r.L(n("pkCodCal"), cal.pkCodCal);
    r.S(n("szDesCal"), cal.szDesCal);
    r.D(n("fl000Cal"), cal.fl000Cal);
    r.I(n("i_000Cal"), cal.i_000Cal);
    r.L(n("pkCodMat"), mat.pkCodMat);
    r.S(n("szDesMat"), mat.szDesMat);
    r.I(n("iNdxVMat"), mat.iNdxVMat);
    r.D(n("fl000Mat"), mat.fl000Mat);
    r.I(n("i_000Mat"), mat.i_000Mat);
    r.S(n("szTheMat"), mat.szTheMat);
    r.L(n("pkCodNum"), num.pkCodNum);
    r.S(n("szDesNum"), num.szDesNum);
    r.I(n("iNdxVNum"), num.iNdxVNum);
    r.D(n("fl000Num"), num.fl000Num);
    r.I(n("i_000Num"), num.i_000Num);
    r.L(n("pkCodDia"), dia.pkCodDia);
    r.L(n("pkCodMaD"), dia.pkCodMaD);
    r.S(n("szDesDia"), dia.szDesDia);
    r.I(n("iNdxVDia"), dia.iNdxVDia);
    r.D(n("fl000Dia"), dia.fl000Dia);
    r.I(n("i_000Dia"), dia.i_000Dia);
}

void vReadInputs(const db::Recordset &rs, ST_RZT_CONF &conf, ST_RZT_DAGG &dag)
{
    const RowReader r(rs);
    r.I("iCalcType", conf.iCalcType);
    r.S("szSpoCode", conf.szSpoCode);
    // The code segments, trimmed as every text; a Null keeps the reset's blanks.
    std::string *seg[6] = {&conf.szSpoCod0, &conf.szSpoCod1, &conf.szSpoCod2,
                           &conf.szSpoCod3, &conf.szSpoCod4, &conf.szSpoCod5};
    for (int i = 0; i < 6; ++i)
        r.S(("szSpoCod" + std::to_string(i)).c_str(), *seg[i]);
    r.D("flTemAria", conf.flTemAria);
    r.D("flUmiRela", conf.flUmiRela);
    r.D("flAltitud", conf.flAltitud);

    ST_RZT_MOTO &m = conf.st_Motore;
    r.L("pkMotoMot", m.pkMoto);
    r.S("szDescMot", m.szDesc);
    r.I("iNdxViMot", m.iNdxVi);
    r.D("flTMaxMot", m.flTMax);
    r.I("iNumPoMot", m.iNumPo);
    r.D("flVoltMot", m.flVolt);
    r.D("flFreqMot", m.flFreq);
    r.D("fl_RpmMot", m.fl_Rpm);
    r.D("flCosFMot", m.flCosF);
    r.D("flAmpeMot", m.flAmpe);
    r.R("i_FlagMot", m.i_Flag);
    r.S("szNoteMot", m.szNote);

    ST_RZT_VENT &v = conf.st_Ventil;
    r.L("pkVentVen", v.pkVent);
    r.S("szDescVen", v.szDesc);
    r.I("iNdxViVen", v.iNdxVi);
    r.I("iNumPaVen", v.iNumPa);
    r.I("iOrienVen", v.iOrien);
    r.D("flAnglVen", v.flAngl);
    r.D("flDiamVen", v.flDiam);
    r.S("szNoteVen", v.szNote);

    // The curve's keys are the motor's and the fan's (read a second time).
    ST_RZT_CURV &c = conf.st__Curve;
    c.pkMoto = m.pkMoto;
    c.pkVent = v.pkVent;
    r.L("pkMotoMot", c.pkMoto);
    r.L("pkVentVen", c.pkVent);
    r.D("flSc", c.flSc);
    double *fm[4] = {&c.flM0, &c.flM1, &c.flM2, &c.flM3};
    double *fp[4] = {&c.flP0, &c.flP1, &c.flP2, &c.flP3};
    int16_t *fd[4] = {&c.i_D0, &c.i_D1, &c.i_D2, &c.i_D3};
    double *fw[4] = {&c.flW0, &c.flW1, &c.flW2, &c.flW3};
    for (int i = 0; i < 4; ++i) {
        const std::string k = std::to_string(i);
        r.D(("flM" + k).c_str(), *fm[i]);
        r.D(("flP" + k).c_str(), *fp[i]);
        r.I(("i_D" + k).c_str(), *fd[i]);
        r.D(("flW" + k).c_str(), *fw[i]);
    }

    r.I("iNumUnita", conf.iNumUnita);
    r.B("bConWidth", conf.bConWidth);
    r.I("iNumVenti", conf.iNumVenti);
    r.L("pk_LenPac", conf.stLenPacc.pkLenPac);
    r.S("sz_Descri", conf.stLenPacc.szDescri);
    r.I("iN_dxVisu", conf.stLenPacc.iNdxVisu);
    r.D("fl_LenPac", conf.stLenPacc.flLenPac);
    r.D("flPreSono", conf.flPreSono);

    vReadCircuit(r, 'L', conf.flCapReqL, conf.iPoFlTypL, conf.flPorFluL, conf.flTemIngL, conf.flTemUscL,
                 conf.stFluidoL, conf.flConFluL, conf.stDiaTubL, conf.flPerCaML, conf.flPerCarL, conf.iNumRangL,
                 conf.flPasAleL, conf.stMatAleL, conf.stSpeAleL, conf.iNumTubiL, conf.flVelH2oL);
    vReadCircuit(r, 'H', conf.flCapReqH, conf.iPoFlTypH, conf.flPorFluH, conf.flTemIngH, conf.flTemUscH,
                 conf.stFluidoH, conf.flConFluH, conf.stDiaTubH, conf.flPerCaMH, conf.flPerCarH, conf.iNumRangH,
                 conf.flPasAleH, conf.stMatAleH, conf.stSpeAleH, conf.iNumTubiH, conf.flVelH2oH);

    r.D("flMassica", conf.flMassica);
    r.I("i_Massica", conf.i_Massica);
    r.S("szCus", conf.szCus);
    r.S("szNo0", conf.szNo0);
    r.S("szNo1", conf.szNo1);

    r.T("dtDataIns", dag.dtDataIns);
    r.D("flPcaAgg", dag.flPcaAgg);
    r.D("flPcaBat", dag.flPcaBat);
    r.D("flSovSup", dag.flSovSup);
    r.D("flRisRes", dag.flRisRes);
    r.D("flSpoEst", dag.flSpoEst);
    r.D("flSpoInt", dag.flSpoInt);
    r.I("iAnsiDin", dag.iAnsiDin);
    r.D("flLenPac", dag.flLenPac);
    r.R("i_TubAlt", dag.i_TubAlt);
    r.B("bVeloMax", dag.bVeloMax);
    r.D("flVelMax", dag.flVelMax);
    r.L("pkTubM_L", dag.pkTubM_L);
    r.L("pkTubS_L", dag.pkTubS_L);
    r.D("flSpes_L", dag.flSpes_L);
    r.D("flDInt_L", dag.flDInt_L);
    r.S("szTPar_L", dag.szTPar_L);
    r.L("pkTubM_H", dag.pkTubM_H);
    r.L("pkTubS_H", dag.pkTubS_H);
    r.D("flSpes_H", dag.flSpes_H);
    r.D("flDInt_H", dag.flDInt_H);
    r.S("szTPar_H", dag.szTPar_H);
    vReadCollectors(r, 'L', dag.stCalTypL, dag.stColMatL, dag.stColNumL, dag.stColDiaL);
    vReadCollectors(r, 'H', dag.stCalTypH, dag.stColMatH, dag.stColNumH, dag.stColDiaH);
}

void vReadResults(const db::Recordset &rs, ST_RZT_CAL_OUT &o)
{
    const RowReader r(rs);
    r.I("iNumVent", o.iNumVent);
    r.I("iModelli", o.iModelli);
    const std::pair<const char *, double *> dbl[] = {
        {"flDenAri", &o.flDenAri}, {"flShaPwr", &o.flShaPwr}, {"flRumore", &o.flRumore}, {"flResa_L", &o.flResa_L},
        {"flResa_H", &o.flResa_H}, {"flDtResL", &o.flDtResL}, {"flDtResH", &o.flDtResH}, {"flPoArSc", &o.flPoArSc},
        {"flFluScL", &o.flFluScL}, {"flFluScH", &o.flFluScH}, {"flTemUsL", &o.flTemUsL}, {"flTemUsH", &o.flTemUsH},
        {"flPerCaL", &o.flPerCaL}, {"flPerCaH", &o.flPerCaH}, {"flTemInL", &o.flTemInL}, {"flTemInH", &o.flTemInH},
        {"flTArUsL", &o.flTArUsL}, {"flTArUsH", &o.flTArUsH}, {"flUmiReL", &o.flUmiReL}, {"flUmiReH", &o.flUmiReH},
        {"flVelFlL", &o.flVelFlL}, {"flVelFlH", &o.flVelFlH}, {"flPasAlL", &o.flPasAlL}, {"flPasAlH", &o.flPasAlH},
        {"flNumRaL", &o.flNumRaL}, {"flNumRaH", &o.flNumRaH}, {"flLenPak", &o.flLenPak}, {"flAltPak", &o.flAltPak},
        {"flDiaCoL", &o.flDiaCoL}, {"flDiaCoH", &o.flDiaCoH}, {"flVolScL", &o.flVolScL}, {"flVolScH", &o.flVolScH},
        {"flSupScL", &o.flSupScL}, {"flSupScH", &o.flSupScH}, {"flDt_LmL", &o.flDt_LmL}, {"flDt_LmH", &o.flDt_LmH},
        {"flDpvOut", &o.flDpvOut}, {"flMassic", &o.flMassic},
    };
    for (const auto &[col, f] : dbl)
        r.D(col, *f);
    r.I("iNumTuSL", o.iNumTuSL);
    r.I("iNumTuSH", o.iNumTuSH);
    r.I("iNumColL", o.iNumColL);
    r.I("iNumColH", o.iNumColH);
    r.S("szSiglaL", o.szSiglaL);
    r.S("szSiglaH", o.szSiglaH);
    const std::pair<const char *, double *> dbl2[] = {
        {"flPesApL", &o.flPesApL}, {"flPesApH", &o.flPesApH}, {"flAlePtL", &o.flAlePtL}, {"flAlePtH", &o.flAlePtH},
        {"flTubDiL", &o.flTubDiL}, {"flTubDiH", &o.flTubDiH}, {"flSpColL", &o.flSpColL}, {"flSpColH", &o.flSpColH},
    };
    for (const auto &[col, f] : dbl2)
        r.D(col, *f);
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
    gszSql = "SELECT * FROM TbLclRzt0 WHERE pkStoKey=?";
    if (bCatOpen(kDbRztLcl, gszSql, rs, {szKey})) {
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

    gszSql = "SELECT * FROM TbLclRzt1 WHERE pkStoKey=?";
    if (bCatOpen(kDbRztLcl, gszSql, rs, {szKey})) {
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
