#include "app/rzt/window/RztHistory.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/CDatabase.h"
#include "app/core/Helpers.h"
#include "app/rzt/calc/RztSheet.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"

#include <cmath>
#include <vector>

namespace {

// The columns of one row and their values, in the order they are added.
class RowWriter {
public:
    void L(const std::string &col, int32_t v) { add(col, vb::Variant(static_cast<int64_t>(v))); }
    void I(const std::string &col, int16_t v) { add(col, vb::Variant(static_cast<int64_t>(v))); }
    // A number that is not finite is stored as Null (it reads back as 0).
    void D(const std::string &col, double v)
    {
        add(col, std::isfinite(v) ? vb::Variant(v) : vb::Variant(vb::Null{}));
    }
    void S(const std::string &col, const std::string &v) { add(col, vb::Variant(vb::Trim(v))); }
    // A flag: 1 when set, 0 when clear.
    void F(const std::string &col, bool v) { add(col, vb::Variant(static_cast<int64_t>(v ? 1 : 0))); }
    void V(const std::string &col, vb::Variant v) { add(col, std::move(v)); }

    std::string szInsert(const std::string &table) const
    {
        std::string cols, marks;
        for (size_t i = 0; i < cols_.size(); ++i) {
            cols += (i ? "," : "") + cols_[i];
            marks += i ? ",?" : "?";
        }
        return "insert Into " + table + " (" + cols + ") values (" + marks + ")";
    }
    const db::Params &params() const { return vals_; }

private:
    void add(const std::string &col, vb::Variant v)
    {
        cols_.push_back(col);
        vals_.push_back(std::move(v));
    }
    std::vector<std::string> cols_;
    db::Params vals_;
};

void vWriteCircuit(RowWriter &w, const std::string &c, double flCapReq, int16_t iPoFlTyp, double flPorFlu,
                   double flTemIng, double flTemUsc, const ST_RZT_FLUI &flu, double flConFlu, const ST_RZT_TUBI &tub,
                   double flPerCaM, double flPerCar, int16_t iNumRang, double flPasAle, const ST_RZT_MALE &mAle,
                   const ST_RZT_SALE &sAle, int16_t iNumTubi, double flVelH2o)
{
    w.D("flCapReq" + c, flCapReq);
    w.I("iPoFlTyp" + c, iPoFlTyp);
    w.D("flPorFlu" + c, flPorFlu);
    w.D("flTemIng" + c, flTemIng);
    w.D("flTemUsc" + c, flTemUsc);
    w.S("szDesFlu" + c, flu.szDes);
    w.S("szConFlu" + c, flu.szCon);
    w.I("iCodRFlu" + c, flu.iCodR);
    w.I("iCodCFlu" + c, flu.iCodC);
    w.D("flF_0Flu" + c, flu.flF_0);
    w.D("flF_1Flu" + c, flu.flF_1);
    w.D("flF_2Flu" + c, flu.flF_2);
    w.D("flF_3Flu" + c, flu.flF_3);
    w.S("szDesUsr" + c, flu.stUsr.szDes);
    w.D("flConUsr" + c, flu.stUsr.flCon);
    w.D("flCSpUsr" + c, flu.stUsr.flCSp);
    w.D("flDenUsr" + c, flu.stUsr.flDen);
    w.D("flVisUsr" + c, flu.stUsr.flVis);
    w.D("flConFlu" + c, flConFlu);
    w.L("pk__Tubo" + c, tub.pkTubo);
    w.S("szDescTu" + c, tub.szDescri);
    w.I("iNdxViTu" + c, tub.iNdxVisu);
    w.D("flDiaExt" + c, tub.flDiaExt);
    w.D("flGeomet" + c, tub.flGeomet);
    w.D("iGeometr" + c, tub.iGeometr);
    w.D("flPerCaM" + c, flPerCaM);
    w.D("flPerCar" + c, flPerCar);
    w.I("iNumRang" + c, iNumRang);
    w.D("flPasAle" + c, flPasAle);
    w.L("pkMatAle" + c, mAle.pkMatAle);
    w.S("szMatDes" + c, mAle.szDescri);
    w.D("flCoeThe" + c, mAle.flCoeThe);
    w.I("iNdxViAl" + c, mAle.iNdxVisu);
    w.L("pkSpeAle" + c, sAle.pkSpeAle);
    w.S("szDesAle" + c, sAle.szDescri);
    w.I("iNdxVisu" + c, sAle.iNdxVisu);
    w.D("flSpesso" + c, sAle.flSpesso);
    w.I("iNumTubi" + c, iNumTubi);
    w.D("flVelH2o" + c, flVelH2o);
}

void vWriteCollectors(RowWriter &w, const std::string &c, const ST_RZT_CALC &cal, const ST_RZT_MATE &mat,
                      const ST_RZT_NUMC &num, const ST_RZT_DIAM &dia)
{
    w.L("pkCodCal" + c, cal.pkCodCal);
    w.S("szDesCal" + c, cal.szDesCal);
    w.D("fl000Cal" + c, cal.fl000Cal);
    w.I("i_000Cal" + c, cal.i_000Cal);
    w.L("pkCodMat" + c, mat.pkCodMat);
    w.S("szDesMat" + c, mat.szDesMat);
    w.I("iNdxVMat" + c, mat.iNdxVMat);
    w.D("fl000Mat" + c, mat.fl000Mat);
    w.I("i_000Mat" + c, mat.i_000Mat);
    w.S("szTheMat" + c, mat.szTheMat);
    w.L("pkCodNum" + c, num.pkCodNum);
    w.S("szDesNum" + c, num.szDesNum);
    w.I("iNdxVNum" + c, num.iNdxVNum);
    w.D("fl000Num" + c, num.fl000Num);
    w.I("i_000Num" + c, num.i_000Num);
    w.L("pkCodDia" + c, dia.pkCodDia);
    w.L("pkCodMaD" + c, dia.pkCodMaD);
    w.S("szDesDia" + c, dia.szDesDia);
    w.I("iNdxVDia" + c, dia.iNdxVDia);
    w.D("fl000Dia" + c, dia.fl000Dia);
    w.I("i_000Dia" + c, dia.i_000Dia);
}

// The inputs row: the unit, the two circuits, the additional data.
RowWriter rowInputs(int32_t lKey, const std::string &szWhen, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    RowWriter w;
    w.L("pkStoKey", lKey);
    w.V("gbStereo", vb::Variant(static_cast<int64_t>(std::stoi(szGetStereo()))));
    w.V("dtDataIns", vb::Variant(szWhen));
    w.I("iCalcType", p.iCalcType);
    w.S("szSpoCode", p.szSpoCode);
    const std::string *seg[6] = {&p.szSpoCod0, &p.szSpoCod1, &p.szSpoCod2, &p.szSpoCod3, &p.szSpoCod4, &p.szSpoCod5};
    for (int i = 0; i < 6; ++i)
        w.S("szSpoCod" + std::to_string(i), *seg[i]);
    w.D("flTemAria", p.flTemAria);
    w.D("flUmiRela", p.flUmiRela);
    w.D("flAltitud", p.flAltitud);

    const ST_RZT_MOTO &m = p.st_Motore;
    w.L("pkMotoMot", m.pkMoto);
    w.S("szDescMot", m.szDesc);
    w.I("iNdxViMot", m.iNdxVi);
    w.D("flTMaxMot", m.flTMax);
    w.I("iNumPoMot", m.iNumPo);
    w.D("flVoltMot", m.flVolt);
    w.D("flFreqMot", m.flFreq);
    w.D("fl_RpmMot", m.fl_Rpm);
    w.D("flCosFMot", m.flCosF);
    w.D("flAmpeMot", m.flAmpe);
    w.I("i_FlagMot", m.i_Flag);
    w.S("szNoteMot", m.szNote);

    const ST_RZT_VENT &v = p.st_Ventil;
    w.L("pkVentVen", v.pkVent);
    w.S("szDescVen", v.szDesc);
    w.I("iNdxViVen", v.iNdxVi);
    w.I("iNumPaVen", v.iNumPa);
    w.I("iOrienVen", v.iOrien);
    w.D("flAnglVen", v.flAngl);
    w.D("flDiamVen", v.flDiam);
    w.S("szNoteVen", v.szNote);

    const ST_RZT_CURV &c = p.st__Curve;
    w.D("flSc", c.flSc);
    const double fm[4] = {c.flM0, c.flM1, c.flM2, c.flM3};
    const double fp[4] = {c.flP0, c.flP1, c.flP2, c.flP3};
    const int16_t fd[4] = {c.i_D0, c.i_D1, c.i_D2, c.i_D3};
    const double fw[4] = {c.flW0, c.flW1, c.flW2, c.flW3};
    for (int i = 0; i < 4; ++i)
        w.D("flM" + std::to_string(i), fm[i]);
    for (int i = 0; i < 4; ++i)
        w.D("flP" + std::to_string(i), fp[i]);
    for (int i = 0; i < 4; ++i)
        w.I("i_D" + std::to_string(i), fd[i]);
    for (int i = 0; i < 4; ++i)
        w.D("flW" + std::to_string(i), fw[i]);

    w.I("iNumUnita", p.iNumUnita);
    w.F("bConWidth", p.bConWidth);
    w.I("iNumVenti", p.iNumVenti);
    w.L("pk_LenPac", p.stLenPacc.pkLenPac);
    w.S("sz_Descri", p.stLenPacc.szDescri);
    w.I("iN_dxVisu", p.stLenPacc.iNdxVisu);
    w.D("fl_LenPac", p.stLenPacc.flLenPac);
    w.D("flPreSono", p.flPreSono);
    w.S("szCus", p.szCus);
    w.S("szNo0", p.szNo0);
    w.S("szNo1", p.szNo1);
    w.D("flPcaAgg", dag.flPcaAgg);
    w.D("flPcaBat", dag.flPcaBat);
    w.D("flSovSup", dag.flSovSup);
    w.D("flRisRes", dag.flRisRes);
    w.D("flSpoEst", dag.flSpoEst);
    w.D("flSpoInt", dag.flSpoInt);

    vWriteCircuit(w, "L", p.flCapReqL, p.iPoFlTypL, p.flPorFluL, p.flTemIngL, p.flTemUscL, p.stFluidoL, p.flConFluL,
                  p.stDiaTubL, p.flPerCaML, p.flPerCarL, p.iNumRangL, p.flPasAleL, p.stMatAleL, p.stSpeAleL,
                  p.iNumTubiL, p.flVelH2oL);
    vWriteCircuit(w, "H", p.flCapReqH, p.iPoFlTypH, p.flPorFluH, p.flTemIngH, p.flTemUscH, p.stFluidoH, p.flConFluH,
                  p.stDiaTubH, p.flPerCaMH, p.flPerCarH, p.iNumRangH, p.flPasAleH, p.stMatAleH, p.stSpeAleH,
                  p.iNumTubiH, p.flVelH2oH);
    w.D("flMassica", p.flMassica);
    w.I("i_Massica", p.i_Massica);

    w.I("iAnsiDin", dag.iAnsiDin);
    w.D("flLenPac", dag.flLenPac);
    w.I("i_TubAlt", dag.i_TubAlt);
    w.F("bVeloMax", dag.bVeloMax);
    w.D("flVelMax", dag.flVelMax);
    w.L("pkTubM_L", dag.pkTubM_L);
    w.L("pkTubS_L", dag.pkTubS_L);
    w.D("flSpes_L", dag.flSpes_L);
    w.D("flDInt_L", dag.flDInt_L);
    w.S("szTPar_L", dag.szTPar_L);
    w.L("pkTubM_H", dag.pkTubM_H);
    w.L("pkTubS_H", dag.pkTubS_H);
    w.D("flSpes_H", dag.flSpes_H);
    w.D("flDInt_H", dag.flDInt_H);
    w.S("szTPar_H", dag.szTPar_H);
    vWriteCollectors(w, "L", dag.stCalTypL, dag.stColMatL, dag.stColNumL, dag.stColDiaL);
    vWriteCollectors(w, "H", dag.stCalTypH, dag.stColMatH, dag.stColNumH, dag.stColDiaH);
    return w;
}

RowWriter rowResults(int32_t lKey, const ST_RZT_CAL_OUT &o)
{
    RowWriter w;
    w.L("pkStoKey", lKey);
    w.I("iNumVent", o.iNumVent);
    w.I("iModelli", o.iModelli);
    const std::pair<const char *, double> dbl[] = {
        {"flDenAri", o.flDenAri}, {"flShaPwr", o.flShaPwr}, {"flRumore", o.flRumore}, {"flResa_L", o.flResa_L},
        {"flResa_H", o.flResa_H}, {"flDtResL", o.flDtResL}, {"flDtResH", o.flDtResH}, {"flPoArSc", o.flPoArSc},
        {"flFluScL", o.flFluScL}, {"flFluScH", o.flFluScH}, {"flTemUsL", o.flTemUsL}, {"flTemUsH", o.flTemUsH},
        {"flPerCaL", o.flPerCaL}, {"flPerCaH", o.flPerCaH}, {"flTemInL", o.flTemInL}, {"flTemInH", o.flTemInH},
        {"flTArUsL", o.flTArUsL}, {"flTArUsH", o.flTArUsH}, {"flUmiReL", o.flUmiReL}, {"flUmiReH", o.flUmiReH},
        {"flVelFlL", o.flVelFlL}, {"flVelFlH", o.flVelFlH}, {"flPasAlL", o.flPasAlL}, {"flPasAlH", o.flPasAlH},
        {"flNumRaL", o.flNumRaL}, {"flNumRaH", o.flNumRaH}, {"flLenPak", o.flLenPak}, {"flAltPak", o.flAltPak},
        {"flDiaCoL", o.flDiaCoL}, {"flDiaCoH", o.flDiaCoH}, {"flVolScL", o.flVolScL}, {"flVolScH", o.flVolScH},
        {"flSupScL", o.flSupScL}, {"flSupScH", o.flSupScH}, {"flDt_LmL", o.flDt_LmL}, {"flDt_LmH", o.flDt_LmH},
        {"flDpvOut", o.flDpvOut}, {"flMassic", o.flMassic},
    };
    for (const auto &[col, v] : dbl)
        w.D(col, v);
    w.I("iNumTuSL", o.iNumTuSL);
    w.I("iNumTuSH", o.iNumTuSH);
    w.I("iNumColL", o.iNumColL);
    w.I("iNumColH", o.iNumColH);
    w.S("szSiglaL", o.szSiglaL);
    w.S("szSiglaH", o.szSiglaH);
    const std::pair<const char *, double> dbl2[] = {
        {"flPesApL", o.flPesApL}, {"flPesApH", o.flPesApH}, {"flAlePtL", o.flAlePtL}, {"flAlePtH", o.flAlePtH},
        {"flTubDiL", o.flTubDiL}, {"flTubDiH", o.flTubDiH}, {"flSpColL", o.flSpColL}, {"flSpColH", o.flSpColH},
    };
    for (const auto &[col, v] : dbl2)
        w.D(col, v);
    return w;
}

} // namespace

int32_t lSaveRztCalc(const ST_RZT_CONF &conf, const ST_RZT_DAGG &dag)
{
    // The time of the save, taken once.
    const std::string szWhen = vb::toIso(vb::Now());
    CDatabase &db = CDatabase::instance();
    int32_t lKey = 0;
    bool ok = false;
    {
        CDbTrans trans(db, kDbRztLcl);
        if (trans.bActive()) {
            db::Recordset rs;
            if (db.RSOpen(kDbRztLcl, "SELECT MAX(pkStoKey) AS lPriKey FROM TbLclRzt0 ", rs)) {
                // An empty table gives Null, read as 0: the first key is 1.
                lKey = rs.Eof() ? 1 : lVar2Lng(rs.Fields(0)) + 1;
                rs.Close();
                const RowWriter in = rowInputs(lKey, szWhen, conf, dag);
                const RowWriter out = rowResults(lKey, conf.stCalOut);
                ok = db.Execute(kDbRztLcl, in.szInsert("TbLclRzt0"), in.params()) &&
                     db.Execute(kDbRztLcl, out.szInsert("TbLclRzt1"), out.params()) && trans.bCommit();
            }
        }
    }
    if (!ok) {
        vMsgErr("Calcolo non salvato");
        return 0;
    }
    vMsgErr("Calcolo salvato");
    return lKey;
}
