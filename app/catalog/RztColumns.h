#pragma once
// The columns of a saved RZT calculation and the fields they hold, walked
// by the load (a row reader) and by the save (a row writer) alike: the row
// of inputs (TbLclRzt0) and the row of results (TbLclRzt1). A row offers,
// for a column name and a field: S text, I Integer, L Long, D Double,
// F flag, and R an Integer a reader rounds from a number.
//
// Conf, Dagg and Out are the records of RztConf.h (ST_RZT_CONF, ST_RZT_DAGG,
// ST_RZT_CAL_OUT), const for a writer. What only one side does stays with
// it: the key, the stereo flag and the time of the save; the curve's keys
// and the fin thickness's material read a second time.
#include <string>

namespace rztcols {

template <class Row, class Flui, class Tubi, class MAle, class SAle, class D, class I>
void vCircuitColumns(Row &r, const std::string &c, D &flCapReq, I &iPoFlTyp, D &flPorFlu, D &flTemIng, D &flTemUsc,
                     Flui &flu, D &flConFlu, Tubi &tub, D &flPerCaM, D &flPerCar, I &iNumRang, D &flPasAle, MAle &mAle,
                     SAle &sAle, I &iNumTubi, D &flVelH2o)
{
    r.D("flCapReq" + c, flCapReq);
    r.I("iPoFlTyp" + c, iPoFlTyp);
    r.D("flPorFlu" + c, flPorFlu);
    r.D("flTemIng" + c, flTemIng);
    r.D("flTemUsc" + c, flTemUsc);
    r.S("szDesFlu" + c, flu.szDes);
    r.S("szConFlu" + c, flu.szCon);
    r.I("iCodRFlu" + c, flu.iCodR);
    r.I("iCodCFlu" + c, flu.iCodC);
    r.D("flF_0Flu" + c, flu.flF_0);
    r.D("flF_1Flu" + c, flu.flF_1);
    r.D("flF_2Flu" + c, flu.flF_2);
    r.D("flF_3Flu" + c, flu.flF_3);
    r.S("szDesUsr" + c, flu.stUsr.szDes);
    r.D("flConUsr" + c, flu.stUsr.flCon);
    r.D("flCSpUsr" + c, flu.stUsr.flCSp);
    r.D("flDenUsr" + c, flu.stUsr.flDen);
    r.D("flVisUsr" + c, flu.stUsr.flVis);
    r.D("flConFlu" + c, flConFlu);
    r.L("pk__Tubo" + c, tub.pkTubo);
    r.S("szDescTu" + c, tub.szDescri);
    r.I("iNdxViTu" + c, tub.iNdxVisu);
    r.D("flDiaExt" + c, tub.flDiaExt);
    r.D("flGeomet" + c, tub.flGeomet);
    r.D("iGeometr" + c, tub.iGeometr);
    r.D("flPerCaM" + c, flPerCaM);
    r.D("flPerCar" + c, flPerCar);
    r.I("iNumRang" + c, iNumRang);
    r.D("flPasAle" + c, flPasAle);
    r.L("pkMatAle" + c, mAle.pkMatAle);
    r.S("szMatDes" + c, mAle.szDescri);
    r.D("flCoeThe" + c, mAle.flCoeThe);
    r.I("iNdxViAl" + c, mAle.iNdxVisu);
    r.L("pkSpeAle" + c, sAle.pkSpeAle);
    r.S("szDesAle" + c, sAle.szDescri);
    r.I("iNdxVisu" + c, sAle.iNdxVisu);
    r.D("flSpesso" + c, sAle.flSpesso);
    r.I("iNumTubi" + c, iNumTubi);
    r.D("flVelH2o" + c, flVelH2o);
}

template <class Row, class Calc, class Mate, class NumC, class Diam>
void vCollectorColumns(Row &r, const std::string &c, Calc &cal, Mate &mat, NumC &num, Diam &dia)
{
    r.L("pkCodCal" + c, cal.pkCodCal);
    r.S("szDesCal" + c, cal.szDesCal);
    r.D("fl000Cal" + c, cal.fl000Cal);
    r.I("i_000Cal" + c, cal.i_000Cal);
    r.L("pkCodMat" + c, mat.pkCodMat);
    r.S("szDesMat" + c, mat.szDesMat);
    r.I("iNdxVMat" + c, mat.iNdxVMat);
    r.D("fl000Mat" + c, mat.fl000Mat);
    r.I("i_000Mat" + c, mat.i_000Mat);
    r.S("szTheMat" + c, mat.szTheMat);
    r.L("pkCodNum" + c, num.pkCodNum);
    r.S("szDesNum" + c, num.szDesNum);
    r.I("iNdxVNum" + c, num.iNdxVNum);
    r.D("fl000Num" + c, num.fl000Num);
    r.I("i_000Num" + c, num.i_000Num);
    r.L("pkCodDia" + c, dia.pkCodDia);
    r.L("pkCodMaD" + c, dia.pkCodMaD);
    r.S("szDesDia" + c, dia.szDesDia);
    r.I("iNdxVDia" + c, dia.iNdxVDia);
    r.D("fl000Dia" + c, dia.fl000Dia);
    r.I("i_000Dia" + c, dia.i_000Dia);
}

} // namespace rztcols

// The row of inputs: the unit, motor, fan and curve, the two circuits and
// the additional data.
template <class Row, class Conf, class Dagg>
void vRztInputColumns(Row &r, Conf &conf, Dagg &dag)
{
    r.I("iCalcType", conf.iCalcType);
    r.S("szSpoCode", conf.szSpoCode);
    r.S("szSpoCod0", conf.szSpoCod0);
    r.S("szSpoCod1", conf.szSpoCod1);
    r.S("szSpoCod2", conf.szSpoCod2);
    r.S("szSpoCod3", conf.szSpoCod3);
    r.S("szSpoCod4", conf.szSpoCod4);
    r.S("szSpoCod5", conf.szSpoCod5);
    r.D("flTemAria", conf.flTemAria);
    r.D("flUmiRela", conf.flUmiRela);
    r.D("flAltitud", conf.flAltitud);

    auto &m = conf.st_Motore;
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

    auto &v = conf.st_Ventil;
    r.L("pkVentVen", v.pkVent);
    r.S("szDescVen", v.szDesc);
    r.I("iNdxViVen", v.iNdxVi);
    r.I("iNumPaVen", v.iNumPa);
    r.I("iOrienVen", v.iOrien);
    r.D("flAnglVen", v.flAngl);
    r.D("flDiamVen", v.flDiam);
    r.S("szNoteVen", v.szNote);

    auto &cv = conf.st__Curve;
    r.D("flSc", cv.flSc);
    r.D("flM0", cv.flM0);
    r.D("flM1", cv.flM1);
    r.D("flM2", cv.flM2);
    r.D("flM3", cv.flM3);
    r.D("flP0", cv.flP0);
    r.D("flP1", cv.flP1);
    r.D("flP2", cv.flP2);
    r.D("flP3", cv.flP3);
    r.I("i_D0", cv.i_D0);
    r.I("i_D1", cv.i_D1);
    r.I("i_D2", cv.i_D2);
    r.I("i_D3", cv.i_D3);
    r.D("flW0", cv.flW0);
    r.D("flW1", cv.flW1);
    r.D("flW2", cv.flW2);
    r.D("flW3", cv.flW3);

    r.I("iNumUnita", conf.iNumUnita);
    r.F("bConWidth", conf.bConWidth);
    r.I("iNumVenti", conf.iNumVenti);
    r.L("pk_LenPac", conf.stLenPacc.pkLenPac);
    r.S("sz_Descri", conf.stLenPacc.szDescri);
    r.I("iN_dxVisu", conf.stLenPacc.iNdxVisu);
    r.D("fl_LenPac", conf.stLenPacc.flLenPac);
    r.D("flPreSono", conf.flPreSono);
    r.S("szCus", conf.szCus);
    r.S("szNo0", conf.szNo0);
    r.S("szNo1", conf.szNo1);

    rztcols::vCircuitColumns(r, "L", conf.flCapReqL, conf.iPoFlTypL, conf.flPorFluL, conf.flTemIngL, conf.flTemUscL,
                             conf.stFluidoL, conf.flConFluL, conf.stDiaTubL, conf.flPerCaML, conf.flPerCarL,
                             conf.iNumRangL, conf.flPasAleL, conf.stMatAleL, conf.stSpeAleL, conf.iNumTubiL,
                             conf.flVelH2oL);
    rztcols::vCircuitColumns(r, "H", conf.flCapReqH, conf.iPoFlTypH, conf.flPorFluH, conf.flTemIngH, conf.flTemUscH,
                             conf.stFluidoH, conf.flConFluH, conf.stDiaTubH, conf.flPerCaMH, conf.flPerCarH,
                             conf.iNumRangH, conf.flPasAleH, conf.stMatAleH, conf.stSpeAleH, conf.iNumTubiH,
                             conf.flVelH2oH);
    r.D("flMassica", conf.flMassica);
    r.I("i_Massica", conf.i_Massica);

    r.D("flPcaAgg", dag.flPcaAgg);
    r.D("flPcaBat", dag.flPcaBat);
    r.D("flSovSup", dag.flSovSup);
    r.D("flRisRes", dag.flRisRes);
    r.D("flSpoEst", dag.flSpoEst);
    r.D("flSpoInt", dag.flSpoInt);
    r.I("iAnsiDin", dag.iAnsiDin);
    r.D("flLenPac", dag.flLenPac);
    r.R("i_TubAlt", dag.i_TubAlt);
    r.F("bVeloMax", dag.bVeloMax);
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
    rztcols::vCollectorColumns(r, "L", dag.stCalTypL, dag.stColMatL, dag.stColNumL, dag.stColDiaL);
    rztcols::vCollectorColumns(r, "H", dag.stCalTypH, dag.stColMatH, dag.stColNumH, dag.stColDiaH);
}

// The row of results (after its key).
template <class Row, class Out>
void vRztResultColumns(Row &r, Out &o)
{
    r.I("iNumVent", o.iNumVent);
    r.I("iModelli", o.iModelli);
    r.D("flDenAri", o.flDenAri);
    r.D("flShaPwr", o.flShaPwr);
    r.D("flRumore", o.flRumore);
    r.D("flResa_L", o.flResa_L);
    r.D("flResa_H", o.flResa_H);
    r.D("flDtResL", o.flDtResL);
    r.D("flDtResH", o.flDtResH);
    r.D("flPoArSc", o.flPoArSc);
    r.D("flFluScL", o.flFluScL);
    r.D("flFluScH", o.flFluScH);
    r.D("flTemUsL", o.flTemUsL);
    r.D("flTemUsH", o.flTemUsH);
    r.D("flPerCaL", o.flPerCaL);
    r.D("flPerCaH", o.flPerCaH);
    r.D("flTemInL", o.flTemInL);
    r.D("flTemInH", o.flTemInH);
    r.D("flTArUsL", o.flTArUsL);
    r.D("flTArUsH", o.flTArUsH);
    r.D("flUmiReL", o.flUmiReL);
    r.D("flUmiReH", o.flUmiReH);
    r.D("flVelFlL", o.flVelFlL);
    r.D("flVelFlH", o.flVelFlH);
    r.D("flPasAlL", o.flPasAlL);
    r.D("flPasAlH", o.flPasAlH);
    r.D("flNumRaL", o.flNumRaL);
    r.D("flNumRaH", o.flNumRaH);
    r.D("flLenPak", o.flLenPak);
    r.D("flAltPak", o.flAltPak);
    r.D("flDiaCoL", o.flDiaCoL);
    r.D("flDiaCoH", o.flDiaCoH);
    r.D("flVolScL", o.flVolScL);
    r.D("flVolScH", o.flVolScH);
    r.D("flSupScL", o.flSupScL);
    r.D("flSupScH", o.flSupScH);
    r.D("flDt_LmL", o.flDt_LmL);
    r.D("flDt_LmH", o.flDt_LmH);
    r.D("flDpvOut", o.flDpvOut);
    r.D("flMassic", o.flMassic);
    r.I("iNumTuSL", o.iNumTuSL);
    r.I("iNumTuSH", o.iNumTuSH);
    r.I("iNumColL", o.iNumColL);
    r.I("iNumColH", o.iNumColH);
    r.S("szSiglaL", o.szSiglaL);
    r.S("szSiglaH", o.szSiglaH);
    r.D("flPesApL", o.flPesApL);
    r.D("flPesApH", o.flPesApH);
    r.D("flAlePtL", o.flAlePtL);
    r.D("flAlePtH", o.flAlePtH);
    r.D("flTubDiL", o.flTubDiL);
    r.D("flTubDiH", o.flTubDiH);
    r.D("flSpColL", o.flSpColL);
    r.D("flSpColH", o.flSpColH);
}
