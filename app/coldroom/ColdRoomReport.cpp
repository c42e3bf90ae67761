#include "app/coldroom/ColdRoomReport.h"

#include "app/coldroom/ColdRoomTypes.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/UnitTexts.h"
#include "app/core/Units.h"
#include "app/output/FrmDefCus.h"
#include "app/output/PrtLayout.h"
#include "platform/vb/Text.h"

namespace coldroom {

void put(ST_PRT &stPrt, const std::string &key, const std::string &text)
{
    const int f = iPrtKeyField(key);
    if (f >= 0)
        stPrt[f] = text;
}

std::string unitOf(int iUm) { return vb::Trim(stUm[iUm].szUm); }

std::string szTr(const std::string &text) { return szTranslate(text); }

void vPrtRoomRows(ST_PRT &p)
{
    const ST_CELLA &c = stCella;
    put(p, "H000", szTr("Lunghezza interna"));
    put(p, "H001", unitOf(UM_LENGTH));
    put(p, "H002", szFmtUm(c.flLunCell, UM_LENGTH));
    put(p, "H003", szTr("Volume interno"));
    put(p, "H004", unitOf(UM_VOLUME));
    put(p, "H005", szFmtUm(c.flVolCell, UM_VOLUME));
    put(p, "H010", szTr("Larghezza interna"));
    put(p, "H011", unitOf(UM_LENGTH));
    put(p, "H012", szFmtUm(c.flLarCell, UM_LENGTH));
    put(p, "H013", szTr("Posizione Cella"));
    put(p, "H015", c.iUbicaz != 0 ? szTr("Esterna") : szTr("Interna"));
    put(p, "H020", szTr("Altezza interna"));
    put(p, "H021", unitOf(UM_LENGTH));
    put(p, "H022", szFmtUm(c.flAltCell, UM_LENGTH));
    put(p, "H023", szTr("Traffico"));
    switch (c.iTraffic) {
    case 0: put(p, "H025", szTr("Scarso")); break;
    case 1: put(p, "H025", szTr("Medio")); break;
    case 2: put(p, "H025", szTr("Intenso")); break;
    default: put(p, "H025", ""); break;
    }

    put(p, "H031", szTr("Isolante"));
    put(p, "H032", szTr("Spessore"));
    put(p, "H033", szTr("Conduttivita'"));
    put(p, "H034", szTr("Temp.estP."));
    put(p, "H042", unitOf(UM_THICK));
    put(p, "H043", unitOf(UM_CONDUCT));
    put(p, "H044", unitOf(UM_TEMP));
    struct Row {
        const char *row;
        const char *name;
        int slot;
    };
    const Row rows[] = {{"H05", "Parete A", 0}, {"H06", "Parete B", 1}, {"H07", "Parete C", 2},
                        {"H08", "Parete D", 3}, {"H09", "Soffitto", 5}, {"H10", "Pavimento", 4}};
    for (const Row &r : rows) {
        const std::string k = r.row;
        put(p, k + "0", szTr(r.name));
        put(p, k + "1", c.szIsolan[r.slot]);
        put(p, k + "2", szFmtUm(c.flSpeIso[r.slot], UM_THICK));
        put(p, k + "3", szFmtUm(c.flCondIso[r.slot], UM_CONDUCT));
        put(p, k + "4", szFmtUm(c.flTemEstP[r.slot], UM_TEMP));
    }
}

void vPrtProductRows(ST_PRT &p, const std::string &productName)
{
    put(p, "H110", stCella.szCatego);
    put(p, "H111", productName);
    struct Row {
        const char *row;
        const char *caption;
        int um;
        double value;
    };
    const Row rows[] = {
        {"H12", "Punto di congelamento", UM_TEMP, stPro.flTConge},
        {"H13", "Contenuto di acqua", UM_PCT, (stPro.flCalSp0 - 0.837) / 0.0335},
        {"H14", "Calore specifico PRIMA del congelamento", UM_SPEC_HEAT, stPro.flCalSp0},
        {"H15", "Calore latente di congelamento", UM_LAT_HEAT, stPro.flCalLat},
        {"H16", "Calore specifico DOPO il congelamento", UM_SPEC_HEAT, stPro.flCalSp1},
        {"H17", "Calore di respirazione", UM_RESP_HEAT, stPro.flCalRes},
    };
    for (const Row &r : rows) {
        const std::string k = r.row;
        put(p, k + "0", szTr(r.caption));
        put(p, k + "1", unitOf(r.um));
        put(p, k + "2", szFmtUm(r.value, r.um));
    }
}

std::string hoursText(double hours) { return szFmtUm(hours, UM_HOURS) + " h"; }

std::string kwText(double wh) { return szFmtUm(wh / 1000.0, UM_POWER_KW); }

void vPrtLoadRow(ST_PRT &p, const std::string &row, const std::string &name, double hours, double wh)
{
    put(p, row + "0", szTr(name));
    put(p, row + "1", hoursText(hours));
    // The load of the whole period: kWh (Btu), not kW.
    put(p, row + "2", szEnergyUm());
    put(p, row + "3", kwText(wh));
}

void vPrtLoadRows(ST_PRT &p, double hours)
{
    const ST_CELLA &c = stCella;
    const struct {
        const char *row;
        const char *name;
        double term;
    } rows[] = {
        {"F00", "Disperdimenti pareti", c.flCarPare}, {"F01", "Ricambi aria", c.flCarAria},
        {"F02", "Ventilazione", c.flCarVent},         {"F03", "Raffreddamento prodotto", c.flCarProd},
        {"F04", "Respirazione", c.flCarResp},         {"F05", "Imballaggi", c.flCarImba},
        {"F06", "Persone", c.flCarPers},              {"F07", "Illuminazione", c.flCarIllu},
        {"F08", "Altro", c.flCarAltr},
    };
    for (const auto &r : rows)
        vPrtLoadRow(p, r.row, r.name, hours, r.term);
}

void vPrtPlantRows(ST_PRT &p, const std::string &hoursRow, const std::string &loadRow, bool withLoad)
{
    const ST_CELLA &c = stCella;
    put(p, hoursRow + "0", szTr("Ore funzionamento compressore"));
    put(p, hoursRow + "2", "h");
    put(p, hoursRow + "3", szFmtUm(c.flOreComp, UM_HOURS));
    if (!withLoad)
        return;
    put(p, loadRow + "0", szTr("Carico orario dell' impianto"));
    put(p, loadRow + "2", unitOf(UM_POWER_KW));
    put(p, loadRow + "3", kwText(c.flCarOrar));
}

bool vDefCusCella()
{
    giCtxType = 16;
    if (!vb::Trim(stCella.szCliente).empty())
        return true;
    gszCus = stCella.szCliente;
    FrmDefCus dlg;
    const int cmd = dlg.showModal();
    if (cmd == kCmdEsc)
        return false; // Esc gives the report up
    stCella.szCliente = cmd == CMD_OK ? gszCus : std::string();
    // The run copied the room into the last calculation before asking: the
    // copy gets the reference too, so that a reload does not ask again.
    stCellaUlt.szCliente = stCella.szCliente;
    return true;
}

void vShowReport(QWidget *owner, PrtLayout &layout, const std::function<void(ST_PRT &)> &fill)
{
    if (!vDefCusCella())
        return;
    owner->setCursor(Qt::WaitCursor);
    ST_PRT stPrt;
    vInitStPrt(stPrt, 16, 0);
    fill(stPrt);
    layout.load();
    vPrtClear(&layout);
    vFillLayout(&layout, stPrt);
    layout.showModal();
    owner->unsetCursor();
}

void vFillLayout(PrtLayout *layout, const ST_PRT &stPrt)
{
    vPrtSetLabels(layout, stPrt);
    layout->setLbl("Ver", stPrt[0] + szGetDbVer());
    const std::string cus = vb::Trim(stCella.szCliente);
    if (!cus.empty())
        layout->setLbl("Cli", szTr("Riferimento Cliente"));
    layout->setLbl("Cus", cus);
}

} // namespace coldroom
