// The coil-load frame of the one-circuit configurator (a ready coil of the
// catalogue copied into the window) and the row of command buttons.
#include "app/rzt/window/FrmRztConfg.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ComboItems.h"
#include "app/catalog/RztCodeCbo.h"
#include "app/catalog/RztQueries.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/rzt/window/FrmRztConfgParts.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

using namespace rztwin;

// Cmb(0) is hidden while it is refilled with the gammas that szBattFilter_ lets through, and it is
// always shown again afterwards. The first gamma is selected only when the list is not empty.
void FrmRztConfg::vLoadGammaCbo()
{
    QComboBox *c = Cmb[0];
    vCmbSetVisible(c, false);
    c->clear();
    for (const std::string &g : vecRztGammas(szBattFilter_))
        vCmbAddItem(c, g);
    if (c->count() > 0)
        vCmbSetIndex(c, 0);
    vCmbSetVisible(c, true);
}

// The diameters come from the gamma now shown in Cmb(0), so this must run after that list is set.
// Unlike the gamma list, Cmb(1) gets back the visibility it had before it was filled.
void FrmRztConfg::vLoadDiaVenCbo()
{
    QComboBox *c = Cmb[1];
    const bool wasShown = !c->isHidden();
    vCmbSetVisible(c, false);
    c->clear();
    for (const int16_t iDiam : vecRztBattDiams(vb::Trim(szCmbText(Cmb[0]))))
        vCmbAddItem(c, szCmbPadInt(iDiam));
    if (c->count() > 0)
        vCmbSetIndex(c, 0);
    vCmbSetVisible(c, wasShown);
}

// The search key is built from the gamma, the diameter, the fan count in Txt(5) and the Chk(0)
// flag.
void FrmRztConfg::vLoadBattGrid(bool bReloadTube)
{
    ST_RZT_BATT_KEY key;
    key.szGamma = vb::Trim(szCmbText(Cmb[0]));
    key.iDiaVen = iVar2Int(vb::Variant(vb::Trim(szCmbText(Cmb[1]))));
    key.iNumVen = iVar2Int(vb::Variant(txtOf(Txt[5])));
    key.iContai = Chk[0]->isChecked() ? 1 : 0;
    // The tube list is reloaded before the geometry is read, so the key takes the geometry the
    // record holds after that reload.
    if (bReloadTube)
        vLoadStTubiCmb(105);
    key.flGeomet = conf_.stDiaTubL.iGeometr;

    // The grid is emptied first, so a failed search or an empty result leaves no rows from an
    // earlier search.
    vClearBattGrid();
    std::vector<ST_RZT_BATT_ROW> rows;
    if (!bRztBattRows(key, rows))
        return;
    if (rows.empty()) {
        vMsgErr("Nessun prodotto rispondente");
        return;
    }
    // ReDim takes upper bounds, so 3 coils give ReDim(2, 4): rows 0 to 2 and five columns. Column
    // 4 holds the coil key, which vApplyBatt reads back.
    xaBattGrid_.ReDim(static_cast<int>(rows.size()) - 1, 4);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ST_RZT_BATT_ROW &b = rows[static_cast<size_t>(r)];
        xaBattGrid_.setValue(r, 0, b.szModel);
        xaBattGrid_.setValue(r, 1, vb::Trim(vb::CStr(b.iTubAlt)));
        xaBattGrid_.setValue(r, 2, vb::Trim(vb::CStr(b.iNumRan)));
        xaBattGrid_.setValue(r, 3, vb::Trim(vb::CStr(b.iLenPac)));
        xaBattGrid_.setValue(r, 4, vb::Trim(vb::CStr(b.pkBatte)));
    }
    TGb->ReBind();
    TGb->Refresh();
    TGb->setRow(0);
}

void FrmRztConfg::vToggleBattFrm()
{
    // Frames 21 and 2 take turns on screen. Opening the coil frame reloads the diameters and the
    // grid, with the tube list reloaded too.
    if (!Frm[21]->isHidden()) {
        Frm[21]->setHidden(true);
        Frm[2]->setHidden(false);
    } else {
        Frm[2]->setHidden(true);
        Frm[21]->setHidden(false);
        vLoadDiaVenCbo();
        vLoadBattGrid(true);
    }
    update();
}

bool FrmRztConfg::bSelVentDiam(int16_t iDiam)
{
    return bSelCboWhere(51, true, [iDiam](const std::string &s) {
        // Each item is padded to 122 characters, so the 9 characters from position 113 (counted
        // from 1) always exist. They are compared as an integer with the diameter.
        return iVar2Int(vb::Variant(vb::Mid(szCmbPad(s, 122), 113, 9))) == iDiam;
    });
}

bool FrmRztConfg::bFindMotVent(int16_t iDiam)
{
    // Puts the first motor and fan for the diameter into the record's motor and fan keys.
    return bRztFirstMotVent(iDiam, conf_.st_Motore.pkMoto, conf_.st_Ventil.pkVent);
}

void FrmRztConfg::vApplyBatt()
{
    ST_RZT_BATT b;
    // The coil key is taken from column 4 of the grid's current row.
    const int32_t lKey = lVar2Lng(vb::Variant(vb::Trim(TGb->text(4).toStdString())));
    if (bLoadStRztBatt(b, lKey)) {
        ui::setBoxText(Txt[108], QString::fromStdString(vb::Trim(vb::CStr(b.iNumRan))));
        ui::setBoxText(Txt[111], QString::fromStdString(szFmtUm(b.flPasAl, UM_FIN_PITCH)));
        ui::setBoxText(Txt[5], QString::fromStdString(vb::Trim(vb::CStr(b.iNumVen))));
        bBattPick_ = true;
        // The motor is looked for only when no fan of the coil's diameter is in the fan list. The
        // motor is selected first, then the fan list is refilled for it, and then the fan is
        // picked. If neither step works, the fan choice stays as it was.
        if (!bSelVentDiam(b.iDiaVen) && bFindMotVent(b.iDiaVen)) {
            vSelCboByLngKey(50, conf_.st_Motore.pkMoto);
            vLoadRztVentCbo(Cmb[51], conf_.st_Motore.pkMoto, -1, "", "");
            vSelCboByLngKey(51, conf_.st_Ventil.pkVent);
        }
        Chk[0]->setChecked(b.iContai == 1);
        // The coil's pack length: its catalogue item when the list has one,
        // otherwise the user-defined length with the coil's tubes in height.
        // The choice runs the list's own reaction (no dialog while a coil is
        // applied).
        QComboBox *c = Cmb[52];
        int idx = -1;
        int usr = -1;
        for (int i = 0; i < c->count(); ++i) {
            const std::string s = c->itemText(i).toStdString();
            if (lGetCboKey(s) == kLenPacUsr)
                usr = i;
            else if (idx < 0 && lVar2Lng(vb::Variant(vb::Trim(vb::Left(s, 100)))) == b.iLenPac)
                idx = i;
        }
        // Example: a coil with a pack length of 1800 that the list lacks goes into the additional
        // data and the record, and the user item is chosen. This happens before vCmbSetIndex runs
        // the list's reaction. With no match and no user item, the pack list is left as it was.
        if (idx < 0 && usr >= 0) {
            stDag.flLenPac = b.iLenPac;
            stDag.i_TubAlt = b.iTubAlt;
            conf_.stLenPacc.flLenPac = b.iLenPac;
            idx = usr;
        }
        if (idx >= 0) {
            vCmbSetIndex(c, idx);
            bUsrLenPac_ = lGetCboKey(szCmbText(c)) == kLenPacUsr;
        }
        bBattPick_ = false;
    }
    // The frame goes back to the main one even when the coil could not be loaded.
    if (!Frm[21]->isHidden()) {
        Frm[21]->setHidden(true);
        Frm[2]->setHidden(false);
    }
}

void FrmRztConfg::vPlaceCmd()
{
    const bool bMot = (stApp.iFeatMask & 32) != 0;
    Cmd[103]->setHidden(!bMot);
    Cmd[110]->setHidden(!bBattAvail_);
    // There are six buttons, plus the motor and coil buttons when they are enabled. The gap is 120
    // twips for six buttons, otherwise 80.
    const int n = 6 + (bMot ? 1 : 0) + (bBattAvail_ ? 1 : 0);
    const int g = n == 6 ? 120 : 80;
    // Example: a width of 9600 twips with six buttons gives w = (9600 - 960) / 6 = 1440. Button k
    // sits at (k+1)·g + k·w, so the first is at 120 and the second at 1680. The row ends 2g from
    // the right edge.
    const int w = vb::CInt((ui::widthTwips(this) - (n + 2) * g) / static_cast<double>(n));
    std::vector<int> order{100, 101, 104, 1, 105, 106};
    if (bMot)
        order.push_back(103);
    if (bBattAvail_)
        order.push_back(110);
    for (int k = 0; k < static_cast<int>(order.size()); ++k)
        ui::place(Cmd[order[static_cast<size_t>(k)]], (k + 1) * g + k * w, 60, w, 375);
}
