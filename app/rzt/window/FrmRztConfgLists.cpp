// The configurator's catalogue lists: filling them, reading the chosen item
// into the record, the pack-length rules, the tube data before a run, the
// reactions to a choice, and the saved calculation shown on opening.
#include "app/rzt/window/FrmRztConfg.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ComboItems.h"
#include "app/catalog/OpzCbo.h"
#include "app/catalog/RztCodeCbo.h"
#include "app/catalog/RztQueries.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/rzt/calc/RztSheet.h"
#include "app/rzt/window/FrmRztConfgParts.h"
#include "app/rzt/window/RztSideTools.h"
#include "app/selection/FrmDefRef.h"
#include "platform/ui/Controls.h"
#include "platform/vb/Text.h"

using namespace rztwin;

namespace {

int64_t stereo() { return std::stoi(szGetStereo()); }

} // namespace

// ---- Filling ------------------------------------------------------------------

void FrmRztConfg::vLoadFluCbo(int iCmb)
{
    vLoadH2oCbo(Cmb[iCmb]);
    vLoadH2oMixCbo(Cmb[iCmb], Cmb[iCmb + 40]);
}

void FrmRztConfg::vLoadTubiCbo(int iCmb)
{
    vLoadRztTubiCbo(Cmb[iCmb]);
}

void FrmRztConfg::vLoadMAleCbo(int iCmb)
{
    vLoadRztMAleCbo(Cmb[iCmb]);
}

void FrmRztConfg::vLoadSAleCbo(int iCmb)
{
    const int32_t lMat = lGetCboKey(szCmbText(Cmb[iCmb - 1]));
    const int32_t lTube = iCmb == 110 ? conf_.stDiaTubL.pkTubo : conf_.stDiaTubH.pkTubo;
    vLoadRztSAleCbo(Cmb[iCmb], lMat, lTube);
}

void FrmRztConfg::vReloadMotVenLepa()
{
    vLoadRztMotoCbo(Cmb[50], -1, "");
    vLoadRztVentCbo(Cmb[51], lGetCboKey(szCmbText(Cmb[50])), -1, "", "");
    vLoadRztLePaCbo(Cmb[52]);
    // Filling shows a list: with the air mass flow given, the motor and fan
    // lists stay hidden under its box.
    if (Chk[1]->isChecked())
        vSetMassicaMode(true);
}

void FrmRztConfg::vKeepMotVenLepa()
{
    const int32_t lMot = lGetCboKey(szCmbText(Cmb[50]));
    const int32_t lVen = lGetCboKey(szCmbText(Cmb[51]));
    const int32_t lPac = lGetCboKey(szCmbText(Cmb[52]));
    vReloadMotVenLepa();
    std::string lost;
    auto keep = [&](int iCmb, int32_t lKey, int iLbl) {
        if (lKey == 0 || Cmb[iCmb]->count() == 0)
            return;
        if (bSelCboWhere(iCmb, true, [lKey](const std::string &s) { return lGetCboKey(s) == lKey; }))
            return;
        // Gone: the first item, as a fresh list has it, and a word.
        const bool wasShown = !Cmb[iCmb]->isHidden();
        vCmbSetVisible(Cmb[iCmb], false);
        vCmbSetIndex(Cmb[iCmb], 0);
        vCmbSetVisible(Cmb[iCmb], wasShown);
        lost += (lost.empty() ? "" : vb::vbCrLf) + szCap(iLbl) + ": " + szTranslate("la scelta di prima non è più in elenco");
    };
    keep(50, lMot, 10);
    vLoadRztVentCbo(Cmb[51], lGetCboKey(szCmbText(Cmb[50])), -1, "", "");
    keep(51, lVen, 13);
    keep(52, lPac, 12);
    if (Chk[1]->isChecked())
        vSetMassicaMode(true);
    if (!bUsrLenPac_) {
        vUpdSpoCode(50);
        vUpdSpoCode(51);
    }
    if (!lost.empty())
        vMsgErrRaw(lost);
}

bool FrmRztConfg::bRunPartDeleted(size_t iDeletedBefore) const
{
    const std::vector<RztDeletedPart> &gone = vecRztDeletedParts();
    // The parts the run was made with, and those a save would write.
    for (size_t i = iDeletedBefore; i < gone.size(); ++i) {
        const int32_t ran = gone[i].bMoto ? runConf_.st_Motore.pkMoto : runConf_.st_Ventil.pkVent;
        const int32_t held = gone[i].bMoto ? conf_.st_Motore.pkMoto : conf_.st_Ventil.pkVent;
        if (gone[i].lKey == ran || gone[i].lKey == held)
            return true;
    }
    return false;
}

void FrmRztConfg::vLoadLenPacCbo(bool bConWidth)
{
    vLoadStRztVentCbo(szCmbText(Cmb[51]), conf_.st_Ventil);
    vLoadRztLePaCbo(Cmb[52], conf_.st_Ventil.flDiam == 1250, bConWidth, stereo());
}

void FrmRztConfg::vReloadLenPacCbo(bool bConWidth)
{
    const int32_t lKey = lGetCboKey(szCmbText(Cmb[52]));
    vLoadLenPacCbo(bConWidth);
    if (Cmb[52]->count() < 2)
        return;
    const bool wasShown = !Cmb[52]->isHidden();
    vCmbSetVisible(Cmb[52], false);
    if (!bSelCboWhere(52, false, [lKey](const std::string &s) { return lGetCboKey(s) == lKey; }))
        vCmbSetIndex(Cmb[52], 1);
    vCmbSetVisible(Cmb[52], wasShown);
}

// ---- The chosen items into the record ----------------------------------------

void FrmRztConfg::vLoadStTubiCmb(int iCmb)
{
    vLoadStRztTubi(lGetCboKey(szCmbText(Cmb[iCmb])), iCmb == 105 ? conf_.stDiaTubL : conf_.stDiaTubH);
}

void FrmRztConfg::vLoadStMAleCmb(int iCmb)
{
    vLoadStRztMAle(lGetCboKey(szCmbText(Cmb[iCmb])), iCmb == 109 ? conf_.stMatAleL : conf_.stMatAleH);
}

void FrmRztConfg::vLoadStSAleCmb(int iCmb)
{
    const bool lt = iCmb == 110;
    vLoadStRztSAle(lt ? conf_.stMatAleL.pkMatAle : conf_.stMatAleH.pkMatAle, lGetCboKey(szCmbText(Cmb[iCmb])),
                   lt ? conf_.stSpeAleL : conf_.stSpeAleH);
}

void FrmRztConfg::vLoadStLepaCmb(int iCmb)
{
    vLoadStRztLepa(lGetCboKey(szCmbText(Cmb[iCmb])), conf_.stLenPacc);
    if (conf_.stLenPacc.pkLenPac == kLenPacUsr)
        conf_.stLenPacc.flLenPac = stDag.flLenPac;
}

void FrmRztConfg::vSetUsrLenPac() { conf_.stLenPacc.flLenPac = stDag.flLenPac; }

void FrmRztConfg::vSetUsrLenPacFromCbo()
{
    // The user's length only while the list takes a choice (a selection
    // rates a catalogue pack) and holds its item. Code that sets the list
    // hides it, which skips the list's own Click: it calls this once the
    // list shows the pack it set.
    const bool wasUsr = bUsrLenPac_;
    bUsrLenPac_ = Cmb[52]->isEnabled() && lGetCboKey(szCmbText(Cmb[52])) == kLenPacUsr;
    // Back on a catalogue pack: the code emptied for the user's length is
    // built again from the controls.
    if (wasUsr && !bUsrLenPac_) {
        vBuildSpoCode();
        vShowSpoCode();
    }
}

// ---- Pack length, fan diameter and fans ------------------------------------

int32_t FrmRztConfg::lParseRztCmbVentVal() const
{
    std::string s = szCmbText(Cmb[51]);
    if (vb::Len(s) < 122)
        s = szCmbPad(s, 122);
    return lVar2Lng(vb::Variant(vb::Mid(s, 113, 9)));
}

bool FrmRztConfg::bChkLenPac_DiaVen_NumMoto()
{
    const int32_t d = lParseRztCmbVentVal();
    vLoadStLepaCmb(52);
    const int32_t L = lVar2Lng(vb::Variant(conf_.stLenPacc.flLenPac));
    const int16_t n = iVar2Int(vb::Variant(txtOf(Txt[5])));
    // The modules of a pack: a short and a long length per number of modules.
    static const int32_t kSmall[6][2] = {{1770, 1865}, {3540, 3730}, {5310, 5595},
                                         {7080, 7460}, {8850, 9325}, {10620, 11190}};
    static const std::vector<int32_t> kBig[6] = {{2065, 2250}, {4130, 4500}, {6195, 6750},
                                                 {8260, 9000}, {10325, 11250, 11500}, {12390, 13500}};
    for (int m = 0; m < 6; ++m) {
        if (d == 800 || d == 910 || d == 1000) {
            if (L != kSmall[m][0] && L != kSmall[m][1])
                continue;
            return n == (d == 1000 ? m + 1 : 2 * (m + 1));
        }
        if (d == 1250) {
            for (int32_t l : kBig[m])
                if (L == l)
                    return n == m + 1;
        }
    }
    return false;
}

// ---- Tube data before a run -----------------------------------------------------

void FrmRztConfg::vChkTubData()
{
    struct Circuit {
        int32_t tube;
        int32_t &mat;
        int32_t &thk;
        double &dInt;
        double &spes;
        std::string &tPar;
    };
    Circuit cs[2] = {
        {conf_.stDiaTubL.pkTubo, stDag.pkTubM_L, stDag.pkTubS_L, stDag.flDInt_L, stDag.flSpes_L, stDag.szTPar_L},
        {conf_.stDiaTubH.pkTubo, stDag.pkTubM_H, stDag.pkTubS_H, stDag.flDInt_H, stDag.flSpes_H, stDag.szTPar_H},
    };
    for (Circuit &c : cs) {
        if (c.mat == kTubNotChosen)
            c.mat = lRztFirstTubM(c.tube);
        if (c.thk == kTubNotChosen)
            c.thk = lRztFirstTubS(c.tube, c.mat);
    }
    for (Circuit &c : cs) {
        c.dInt = flRztTubDInt(c.tube, c.mat, c.thk);
        c.spes = flRztTubSpes(c.thk);
        c.tPar = szRztTubTPar(c.mat);
    }
}

// ---- The saved calculation on opening ---------------------------------------------

void FrmRztConfg::vLoadLastConf()
{
    if (lRztSavedCount(stereo()) > 0) {
        const vb::Variant last = vRztLastSavedKey(stereo());
        if (!last.isNull()) {
            stDag.szPkSKey = szVar2Str(last);
            if (bLoadStRztConf(conf_, stDag)) {
                vRefreshFromConf();
                return;
            }
        }
    }
    vSetDefaultConf(conf_, stDag);
    vShowConf(conf_, stDag, 0);
}

void FrmRztConfg::vRefreshFromConf()
{
    vShowConf(conf_, stDag, 1);
    bUsrLenPac_ = conf_.stLenPacc.pkLenPac == kLenPacUsr;
    if (bUsrLenPac_) {
        vSetUsrLenPac();
        // A calculation on the user's pack length has no product code,
        // whatever an earlier unit left in the saved row.
        if (conf_.iCalcType != 0)
            vClrSpoCode();
    }
    // A calculation saved before any run has no results to show.
    if (conf_.stCalOut.flLenPak != 0)
        vFillResGrid();
    else
        vClearResGrid();
    vKeepRunRecord();
}

// ---- A choice in a list ------------------------------------------------------------

void FrmRztConfg::vCmbClick(int index)
{
    QComboBox *c = Cmb[index];
    if (!c->isHidden()) {
        switch (index) {
        case 0:
            vLoadDiaVenCbo();
            vLoadBattGrid(false);
            break;
        case 1:
            vLoadBattGrid(false);
            break;
        case 50:
            // The motor's own fans; the pack lengths follow the fan now shown
            // as they follow a fan chosen.
            vLoadRztVentCbo(Cmb[51], lGetCboKey(szCmbText(Cmb[50])), -1, "", "");
            vReloadLenPacCbo(conf_.bConWidth);
            if (!bUsrLenPac_)
                vUpdSpoCode(51);
            break;
        case 51:
            vReloadLenPacCbo(conf_.bConWidth);
            break;
        case 52:
            vSetUsrLenPacFromCbo();
            if (bUsrLenPac_ && !bBattPick_) {
                giRetCmd = CMD_USCITA;
                if (rztSideTools().defLenPac)
                    rztSideTools().defLenPac();
                vSetUsrLenPac();
                vClrSpoCode();
            }
            break;
        case 101: {
            const int16_t t = static_cast<int16_t>(c->currentIndex());
            if (t != conf_.iPoFlTypL) {
                conf_.iPoFlTypL = conf_.iPoFlTypH = t;
                ui::setBoxText(Txt[101], QString());
                ui::setBoxText(Txt[201], QString());
                int k = UM_MASS_FLOW;
                if (t == 0) {
                    k = UM_LIQ_FLOW;
                } else if (t == 2) {
                    k = UM_LIQ_FLOW_MIN;
                    conf_.stCalOut.flFluScL *= 60;
                    conf_.stCalOut.flFluScH *= 60;
                }
                vSetFlowUm(k);
            }
            break;
        }
        case 104:
            if (iFluCode(104) == iCodFluUsr) {
                giRetCmd = CMD_USCITA;
                FrmDefRef f(this);
                f.showModal();
                vCopyFluUsr(conf_.stFluidoL.stUsr);
                vLoadH2oMixCbo(Cmb[104], Cmb[144]);
            } else {
                vLoadH2oMixCbo(Cmb[104], Cmb[144]);
                vCmbSetIndex(Cmb[204], Cmb[104]->currentIndex());
                vLoadH2oMixCbo(Cmb[204], Cmb[244]);
            }
            break;
        case 144:
            if (iFluCode(104) != iCodFluUsr && Cmb[204]->currentIndex() == Cmb[104]->currentIndex())
                vCmbSetIndex(Cmb[244], Cmb[144]->currentIndex());
            break;
        case 204:
            if (iFluCode(204) == iCodFluUsr) {
                giRetCmd = CMD_USCITA;
                FrmDefRef f(this);
                f.showModal();
                vCopyFluUsr(conf_.stFluidoH.stUsr);
            }
            vLoadH2oMixCbo(Cmb[204], Cmb[244]);
            break;
        case 105:
            vLoadStTubiCmb(105);
            vLoadSAleCbo(110);
            vCmbSetIndex(Cmb[205], Cmb[105]->currentIndex());
            vLoadStTubiCmb(205);
            vLoadSAleCbo(210);
            if (!Frm[21]->isHidden())
                vLoadBattGrid(false);
            break;
        case 205:
            vLoadStTubiCmb(205);
            vLoadSAleCbo(210);
            break;
        case 109:
            vLoadSAleCbo(110);
            vCmbSetIndex(Cmb[209], Cmb[109]->currentIndex());
            vLoadSAleCbo(210);
            break;
        case 209:
            vLoadSAleCbo(210);
            break;
        default:
            break;
        }
    }
    if (!bUsrLenPac_)
        vUpdSpoCode(index);
}
