// The freezing-room report: rows into the print record, the record into the
// layout PrtCelProc, the layout shown as a modal preview.
#include "app/coldroom/ColdRoomReport.h"
#include "app/coldroom/ColdRoomTypes.h"
#include "app/coldroom/ColdRoomUi.h"
#include "app/coldroom/FrmDefCellCong.h"
#include "app/coldroom/PrtCelCons.h"
#include "app/core/State.h"
#include "app/core/UnitTexts.h"
#include "app/core/Units.h"
#include "platform/vb/Numbers.h"

using namespace coldroom;

// Writes the room and product rows first. The conductivity, density and shape rows follow only
// when section is true. The shape caption is the matching radio button's text: iForma 1 takes
// Opt[2] and three sizes, 2 takes Opt[0] and one size, 3 takes Opt[1] and two. Any other value
// leaves H200 and H202 empty.
void FrmDefCellCong::vPrtHead(ST_PRT &p, bool section)
{
    const ST_CELLA &c = stCella;
    vPrtRoomRows(p);
    vPrtProductRows(p, stPro.szDesTra);
    if (!section)
        return;
    put(p, "H180", szTr("Conducibilita' del prodotto congelato"));
    put(p, "H181", unitOf(UM_CONDUCT));
    put(p, "H182", szFmtUm(c.flConProd, UM_CONDUCT));
    put(p, "H190", szTr("Peso specifico"));
    put(p, "H191", unitOf(UM_DENSITY_2));
    put(p, "H192", szFmtUm(c.flPesProd, UM_DENSITY_2));
    std::string shape, dims;
    switch (c.iForma) {
    case 1:
        shape = Opt[2]->text().toStdString();
        dims = szFmtUm(c.flProdAlt, UM_THICK) + " x " + szFmtUm(c.flProdLun, UM_THICK) + " x " +
               szFmtUm(c.flProdPrf, UM_THICK);
        break;
    case 2:
        shape = Opt[0]->text().toStdString();
        dims = szFmtUm(c.flProdAlt, UM_THICK);
        break;
    case 3:
        shape = Opt[1]->text().toStdString();
        dims = szFmtUm(c.flProdAlt, UM_THICK) + " x " + szFmtUm(c.flProdLun, UM_THICK);
        break;
    default: break;
    }
    put(p, "H200", shape);
    put(p, "H201", unitOf(UM_THICK));
    put(p, "H202", dims);
}

// Captions come from the window's own labels (Lbl 0 to 5), so the report matches the translated
// screen text. The hours row B062 is printed as a plain number with a fixed "h" unit.
void FrmDefCellCong::vPrtCond(ST_PRT &p, bool section)
{
    const ST_CELLA &c = stCella;
    auto capOf = [this](int i) { return cap(Lbl[i]); };
    put(p, "B000", szTr("Cella"));
    put(p, "B001", stApplica[c.iApplica].szDes);
    put(p, "B010", capOf(3));
    put(p, "B011", unitOf(UM_MASS));
    put(p, "B012", szFmtUm(c.flCarGior, UM_MASS));
    put(p, "B020", szTr("Temperatura aria esterna / U.R."));
    put(p, "B021", unitOf(UM_TEMP) + " / " + unitOf(UM_PCT));
    put(p, "B022", szFmtUm(c.flTemEste, UM_TEMP) + " / " + szFmtUm(c.flUmiEste, UM_PCT));
    put(p, "B030", capOf(0));
    put(p, "B031", unitOf(UM_TEMP));
    put(p, "B032", szFmtUm(c.flTemCell, UM_TEMP));
    put(p, "B040", capOf(1));
    put(p, "B041", unitOf(UM_TEMP));
    put(p, "B042", szFmtUm(c.flTemCari, UM_TEMP));
    put(p, "B050", capOf(2));
    put(p, "B051", unitOf(UM_TEMP));
    put(p, "B052", szFmtUm(c.flTemFina, UM_TEMP));
    put(p, "B060", capOf(5));
    put(p, "B061", "h");
    put(p, "B062", vb::CStr(c.flOreRaff));
    // Air speed and air flow are printed only with the estimate section.
    if (!section)
        return;
    put(p, "B070", szTr("Velocita' aria"));
    put(p, "B071", unitOf(UM_SPEED));
    put(p, "B072", szFmtUm(c.flVelAria, UM_SPEED));
    put(p, "B080", szTr("Flusso aria"));
    // iFlusso 1 prints Opt[3]'s caption; any other value prints Opt[4]'s.
    put(p, "B081", (c.iFlusso == 1 ? Opt[3] : Opt[4])->text().toStdString());
}

void FrmDefCellCong::vPrtLoads(ST_PRT &p)
{
    // Every term over the compressor's hours; the total has no period, the
    // hourly load only when the compressor runs.
    const ST_CELLA &c = stCella;
    vPrtLoadRows(p, c.flOreComp);
    put(p, "F090", szTr("TOTALE"));
    put(p, "F092", szEnergyUm());
    put(p, "F093", kwText(c.flCarTot));
    // The plant rows get their prefixes and a flag that is true only for compressor hours above 0.
    vPrtPlantRows(p, "F10", "F11", c.flOreComp > 0);
}

void FrmDefCellCong::vPrint()
{
    PrtCelProc layout(this);
    vShowReport(this, layout, [this](ST_PRT &p) {
        // One layout serves both applications; only the title differs, chosen by isBlastChilling.
        p[3] = stFrmTitle[isBlastChilling() ? FRM_DEF_CELL_ABBA : FRM_DEF_CELL_CONG].szTitle;
        // Read once so the head and the conditions show or hide their section rows together.
        const bool section = estimateShown();
        vPrtHead(p, section);
        vPrtCond(p, section);
        vPrtLoads(p);
    });
}
