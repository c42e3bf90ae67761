/*
 * Helpers the two windows call around a print preview. vDefCus keeps the customer texts across one
 * calculation. vPrtBegin loads and clears a layout and writes its header and fan notes, and
 * vPrtLabels fills labels from the print record. vPrtEnd writes the technical block and shows the
 * layout. The customer texts pass into and out of the dialog through the globals gszCus, gszNo0
 * and gszNo1.
 */
#include "app/selection/air/AirPrint.h"

#include <QApplication>

#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/output/FrmDefCus.h"
#include "app/output/PrtLayout.h"
#include "app/output/TecData.h"
#include "app/selection/SelHelpers.h"
#include "platform/ui/Form.h"
#include "platform/vb/Text.h"

namespace air {

void vDefCus(int16_t iCtx, CusTexts &cus)
{
    giCtxType = iCtx;
    // giCtxType is set even when the texts are kept and the function returns here.
    if (!vb::Trim(cus.szCus).empty())
        return;
    // The dialog works on the globals, so they are loaded with the texts held so far before it
    // opens.
    gszCus = cus.szCus;
    gszNo0 = cus.szNo0;
    gszNo1 = cus.szNo1;
    FrmDefCus f;
    const int cmd = f.showModal();
    if (cmd == ui::kCmdOk) {
        cus.szCus = gszCus;
        cus.szNo0 = gszNo0;
        cus.szNo1 = gszNo1;
    } else if (cmd == kCmdEsc) {
        cus.bGivenUp = true;
    } else {
        // Any other close empties all three texts and clears bGivenUp.
        cus = CusTexts{};
    }
}

void vPrtHeader(PrtLayout *l, const ST_PRT &p, const CusTexts &cus)
{
    l->setLbl("Ver", p[0] + szGetDbVer());
    l->setLbl("Ute", p[1]);
    l->setLbl("Usr", p[2]);
    l->setLbl("PRT", p[3]);
    l->setLbl("Dat", p[4]);
    if (!vb::Trim(cus.szCus).empty())
        l->setLbl("Cli", szTranslate("Riferimento Cliente"));
    l->setLbl("Cus", vb::Trim(cus.szCus));
    l->setLbl("NO0", vb::Trim(cus.szNo0));
    l->setLbl("NO1", vb::Trim(cus.szNo1));
}

void vPrtFanNotes(PrtLayout *l)
{
    if (gbMotoEC) {
        l->setLbl("NO2", szTranslate("Motoventilatori a Commutazione Elettronica: è necessaria la loro programmazione "
                                     "per ottenere le prestazioni sopraindicate."));
        // The EC note takes NO2 only; NO3 is written empty.
        l->setLbl("NO3", "");
    } else {
        l->setLbl("NO2", szTranslate("N.B.: non si risponde in alcun modo delle prestazioni e della qualita' dei "
                                     "prodotti venduti, se equipaggiati o connessi a"));
        l->setLbl("NO3", szTranslate("sistemi di regolazione e controllo della velocita' dei motoventilatori che non "
                                     "siano quelli da noi proposti o installati."));
    }
}

void vPrtBegin(PrtLayout *layout, const ST_PRT &stPrt, const CusTexts &cus)
{
    // Loading comes first and clearing second, so the labels written next are not wiped.
    layout->load();
    vPrtClear(layout);
    vPrtHeader(layout, stPrt, cus);
    vPrtFanNotes(layout);
}

void vPrtEnd(PrtLayout *layout, ST_ITEM &itm, int16_t iKind, int16_t iOrient, const std::string &szDesSbr,
             const std::string &szCodSbr, int16_t iBitAlim, const ST_OPZ &stOpzAlim)
{
    // Set before the technical block is written and the layout is shown.
    gbLogoPrt = bLogoForModel(itm.szCod);
    std::string supply = szSupplyText(iBitAlim, stOpzAlim);
    vPrtTecData(layout, itm, iKind, iOrient, szDesSbr, szCodSbr, 6, supply);
    layout->showModal();
    // Runs only once the modal layout has closed.
    QApplication::restoreOverrideCursor();
}

void vPrtLabels(PrtLayout *l, const ST_PRT &p, const std::vector<PrtLbl> &table, bool bSelection)
{
    for (const PrtLbl &t : table) {
        if (t.bSelOnly && !bSelection)
            l->setLbl(t.szKey, "");
        else if (t.iField >= 0 && t.iField < kPrtFields)
            l->setLbl(t.szKey, p[static_cast<size_t>(t.iField)]);
    }
}

ST_ITEM stRowItem(const std::string &szFami, const std::string &szGamm, const std::string &szCod)
{
    ST_ITEM st;
    vResetStItm(st);
    // The keys are trimmed texts turned into numbers by iVar2Int.
    st.iFami = iVar2Int(vb::Variant(vb::Trim(szFami)));
    st.iGamm = iVar2Int(vb::Variant(vb::Trim(szGamm)));
    st.szCod = vb::Trim(szCod);
    return st;
}

bool bLogoForModel(const std::string &szCod) { return vb::Left(vb::Trim(szCod), 3) != "QXH"; }

std::string szSupplyText(int16_t iBitAlim, const ST_OPZ &stOpzAlim)
{
    ST_ITEM fresh;
    vResetStItm(fresh);
    // The comparison is with the iStdAlim of a freshly reset item, not with the chosen model's.
    return iBitAlim == fresh.iStdAlim ? std::string() : stOpzAlim.szDes;
}

std::string szSelModelLine(const std::string &szUnits, const std::string &szModel, const std::string &szSfx)
{
    // Units and model are trimmed; szSfx goes in as given.
    return gszGrdCap[17] + ":  " + vb::Trim(szUnits) + "   " + vb::Trim(szModel) + " " + szSfx;
}

} // namespace air
