// The storage-room report: rows into the print record, the record into the
// layout PrtCelCons, the layout shown as a modal preview.
#include "app/coldroom/ColdRoomReport.h"
#include "app/coldroom/ColdRoomTypes.h"
#include "app/coldroom/ColdRoomUi.h"
#include "app/coldroom/FrmDefCellCons.h"
#include "app/coldroom/PrtCelCons.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

using namespace coldroom;

void FrmDefCellCons::vPrtHead(ST_PRT &p)
{
    vPrtRoomRows(p);
    vPrtProductRows(p, stPro.szDesTra);
}

void FrmDefCellCons::vPrtCond(ST_PRT &p)
{
    const ST_CELLA &c = stCella;
    auto capOf = [this](int i) { return cap(Lbl[i]); };
    put(p, "B000", szTr("Cella"));
    put(p, "B001", stApplica[c.iApplica].szDes);
    put(p, "B010", szTr("Capacita' massima con densita'") + " " + szFmtUm(c.flDenCari, UM_DENSITY) + " " +
                       unitOf(UM_DENSITY));
    put(p, "B011", unitOf(UM_MASS));
    put(p, "B012", szFmtUm(c.flCapien, UM_MASS));
    put(p, "B020", capOf(14));
    put(p, "B021", unitOf(UM_MASS));
    put(p, "B022", szFmtUm(c.flProGior, UM_MASS));
    if (!Txt[15]->isHidden()) {
        std::string desc;
        if (TG->row() >= 0)
            desc = vb::Trim(TG->text(0).toStdString());
        put(p, "B030", capOf(15) + " " + desc + "  -  " + szFmtUmInt(c.iPerImba, UM_PCT) + " %");
        put(p, "B031", unitOf(UM_MASS));
        put(p, "B032", szFmtUm(c.flImbGior, UM_MASS));
    }
    put(p, "B040", szTr("Temperatura aria esterna / U.R."));
    put(p, "B041", unitOf(UM_TEMP) + " / " + unitOf(UM_PCT));
    put(p, "B042", szFmtUm(c.flTemEste, UM_TEMP) + " / " + szFmtUm(c.flUmiEste, UM_PCT));
    if (c.flTemCell > 0) {
        put(p, "B050", capOf(0) + " / " + szTr("U.R."));
        put(p, "B051", unitOf(UM_TEMP) + " / " + unitOf(UM_PCT));
        put(p, "B052", szFmtUm(c.flTemCell, UM_TEMP) + " / " + szFmtUm(c.flUmiCell, UM_PCT));
    } else {
        put(p, "B050", capOf(0));
        put(p, "B051", unitOf(UM_TEMP));
        put(p, "B052", szFmtUm(c.flTemCell, UM_TEMP));
    }
    put(p, "B060", capOf(2));
    put(p, "B061", unitOf(UM_TEMP));
    put(p, "B062", szFmtUm(c.flTemCari, UM_TEMP));
    put(p, "B070", capOf(3));
    put(p, "B071", "h");
    put(p, "B072", vb::CStr(c.flOreRaff));
    put(p, "B080", capOf(9));
    put(p, "B082", vb::CStr(c.iNumPers));
    put(p, "B090", capOf(10));
    put(p, "B091", "h");
    put(p, "B092", vb::Format(c.flOrePerm, "##.0"));
    put(p, "B100", capOf(11));
    put(p, "B101", unitOf(UM_HEAT_FLUX));
    put(p, "B102", szFmtUm(c.flIllumin, UM_HEAT_FLUX));
    if ((stPro.iFlag0 & 1) != 0) {
        put(p, "B110", capOf(7));
        put(p, "B111", unitOf(UM_MASS));
        put(p, "B112", szFmtUm(c.flAcqGior, UM_MASS));
        put(p, "B120", capOf(8));
        put(p, "B121", unitOf(UM_TEMP));
        put(p, "B122", szFmtUm(c.flTemAcqu, UM_TEMP));
    }
}

void FrmDefCellCons::vPrtLoads(ST_PRT &p)
{
    // Every term over the period of the calculation; the water row only
    // when there is water, the total like a term.
    const ST_CELLA &c = stCella;
    vPrtLoadRows(p, c.flOrePer);
    if (c.flCarAcqu > 0)
        vPrtLoadRow(p, "F09", "Carico giornaliero di acqua", c.flOrePer, c.flCarAcqu);
    vPrtLoadRow(p, "F10", "TOTALE", c.flOrePer, c.flCarTot);
    vPrtPlantRows(p, "F11", "F12", true);
}

void FrmDefCellCons::vPrint()
{
    PrtCelCons layout(this);
    report_ = &layout;
    vShowReport(this, layout, [this](ST_PRT &p) {
        vPrtHead(p);
        vPrtCond(p);
        vPrtLoads(p);
    });
    report_ = nullptr;
}
