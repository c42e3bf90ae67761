#include "app/core/State.h"

#include "app/core/Dictionary.h"
#include "app/core/Units.h"
#include "platform/ui/Form.h"

#include <vector>

ST_APP stApp;
ST_USR_CFG stUsrCfg;
bool gbLmtConfirmed = false;
std::array<ST_FRM_TITLE, kFrmTitles> stFrmTitle;
std::array<std::string, kDesTypes> gszDesType;
std::array<ST_APPLICA, kApplica> stApplica;
std::array<std::string, kGrdCaps> gszGrdCap;
std::string gszDecSep;
int16_t giFrmAct = 0;
int16_t giRetCmd = 0;

static_assert(CMD_OK == ui::kCmdOk && CMD_USCITA == ui::kCmdUscita);

namespace {
// Every window that closes leaves its closing button in giRetCmd.
const bool kRetCmdPublished = [] {
    ui::setRetCmdSink([](int cmd) { giRetCmd = static_cast<int16_t>(cmd); });
    return true;
}();
} // namespace
int16_t giCtxType = 0;
std::string gszCus;
std::string gszNo0;
std::string gszNo1;
std::string gszFilePrt;
int16_t gbStereo = 0;
int16_t giNumGamCon = 0;
int16_t giMaxRowCon = 0;
int16_t giMaxResDry = 0;
int16_t giMaxUnitEva = 15;
int16_t giMaxUniBri = 0;
bool gbRHDefault = false;
ST_RZT_DAGG stDag;
bool bRztCatChg = false;
int32_t lRztMotKey = 0;
int32_t lRztVenKey = kRztNoVen;

bool gbOpzMot1 = false;
bool gbOpzMot8 = false;
bool gbOpzMot9 = false;
bool gbOpzSbr3 = false;
bool gbMotoEC = false;
double gflEleAmp = 0;
double gflEleWatt = 0;
double gflEleRpm = 0;
std::string gszEleAlim;
double gflMaxAmpEC = 0;
double gflMaxWattEC = 0;
double gflLmtInf = 0;
double gflLmtSup = 0;
int16_t giGamNdx = 0;

bool gbLogoPrt = false;
double gflResaPrt = 0;

double gflTRaff = 0.0;
double gflTCong = 0.0;
double gflTSott = 0.0;
double gflTMin = 0.0;

std::array<ST_UM, kUmKinds> stUm;

namespace {
std::vector<void (*)()> &stateResets()
{
    static std::vector<void (*)()> resets;
    return resets;
}
} // namespace

void vAddStateReset(void (*reset)()) { stateResets().push_back(reset); }

void vSetVersion()
{
    stApp.szPrgName = "Varnel32";
    stApp.szVersion = "V3R14M2";
    stApp.iFeatMask = kFeatMask;
    stApp.iSpeIsoDef = 100;
}

namespace {

void vInitDesType()
{
    gszDesType = {};
    gszDesType[0] = "Aeroevaporatore";
    gszDesType[1] = "Condensatore";
    gszDesType[2] = "Dry cooler";
    gszDesType[3] = "Brine cooler";
    gszDesType[4] = "Cella";
}

void vInitFrmTitle()
{
    static const ST_FRM_TITLE titles[] = {
        {"", ""},
        {"Definizione cella", "DefCell"},
        {"Definizione cella di conservazione", "DefCons"},
        {"Definizione cella di congelamento", "DefCong"},
        {"Definizione cella di abbattimento", "DefAbba"},
        {"Selezione aeroevaporatore", "SelAero"},
        {"Selezione condensatore", "SelCond"},
        {"Selezione brine cooler", "SelFH2o"},
        {"Selezione dry cooler", "SelCH2o"},
        {"Definizione isolante", "DefIsol"},
        {"Selezione isolante", "SelIsol"},
        {"Definizione prodotto", "DefProd"},
        {"Definizione imballaggio", "DefImba"},
        {"Varnel32", "Main"},
        {"Setup dell'Applicazione", "Setup"},
        {"Gestione Carrello", "BuyCart"},
        {"Definizione Cliente", "CustDef"},
        {"Nome del file di output", "NameDef"},
        {"Definizione refrigerante", "RefrDef"},
        {"Setup Esteso", "SetupEx"},
        {"Limiti dimensionali", "LmtDim"},
        {"Calcolo rese Aeroevaporatori", "ResAer"},
        {"Configurazione RZT", "CfgRzt"},
        {"Definizione Motori RZT", "MotRzt"},
        {"Dati aggiuntivi RZT", "DatRzt"},
        {"Storico RZT", "HisRzt"},
        {"Motore Ventilatori RZT", "MV_Rzt"},
        {"", ""},
    };
    for (int i = 0; i < kFrmTitles; ++i)
        stFrmTitle[static_cast<size_t>(i)] = titles[i];
}

void vInitApplica()
{
    stApplica = {};
    const struct {
        const char *des;
        double min, max, den;
    } rows[] = {
        {"Conservazione del fresco", -2, 30, 300},
        {"Conservazione del congelato", -25, -2, 350},
        {"Lunga conservazione", -35, -25, 400},
        {"Congelamento", -35, -0.1, 0},
        {"Abbattimento", 0, 18, 0},
        {"Libero", -35, 30, 300},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        ST_APPLICA &a = stApplica[i];
        a.szDes = rows[i].des;
        a.flTemMin = a.flTemMinSI = rows[i].min;
        a.flTemMax = a.flTemMaxSI = rows[i].max;
        a.flDenCar = rows[i].den;
    }
}

} // namespace

void vInitTab()
{
    vInitDesType();
    vInitFrmTitle();
    vInitApplica();
    vInitUm();
    if (stUsrCfg.iImperial != 0)
        vApplica2F();
}

void vApplica2F()
{
    for (ST_APPLICA &a : stApplica) {
        a.flTemMin = flC2F(a.flTemMin);
        a.flTemMax = flC2F(a.flTemMax);
    }
}

bool bApplicaInRange(int iApplica, double flTempSI)
{
    if (iApplica < 0 || iApplica >= kApplica)
        return false;
    const ST_APPLICA &a = stApplica[static_cast<size_t>(iApplica)];
    double t = flTempSI;
    return bRangeTakes(t, a.flTemMinSI, true, a.flTemMaxSI, true, UM_TEMP);
}

void vInitGrdCap()
{
    static const char *const caps[kGrdCaps] = {
        "nr. unita'", "Modello", "Passo alette", "Capacita'", "Margine", "Delta T", "T evap",
        "Port. fluido", "T usc.fl.", "Port. aria tot.", "Sup. tot. est.", "Freccia", "Press. son. tot.",
        "Pot. son. tot.", "Distanza", "Nr. motori", "DPR", "Modello Selezionato", "Sbrinamento", "Ventil.",
        "Potenza sonora", "Pressione sonora a", "T aria us", "Prezzo Tot.", "Hot Gas", "Velocita' frontale",
        "T Cella", "Vol.Int.", "Cl.Eff.", "Cap.Req.L", "Cap.Req.H",
    };
    for (int i = 0; i < kGrdCaps; ++i)
        gszGrdCap[static_cast<size_t>(i)] = szTranslate(caps[i]);
    for (std::string &s : gszDesType)
        s = szTranslate(s);
    for (ST_FRM_TITLE &t : stFrmTitle)
        t.szTitle = szTranslate(t.szTitle);
    for (ST_APPLICA &a : stApplica)
        a.szDes = szTranslate(a.szDes);
}

void vResetState()
{
    stApp = {};
    stUsrCfg = {};
    gbLmtConfirmed = false;
    stFrmTitle = {};
    gszDesType = {};
    stApplica = {};
    gszGrdCap = {};
    gszDecSep.clear();
    giFrmAct = giRetCmd = giCtxType = 0;
    gszCus.clear();
    gszNo0.clear();
    gszNo1.clear();
    gszFilePrt.clear();
    gbStereo = 0;
    giNumGamCon = giMaxRowCon = 0;
    giMaxResDry = 0;
    giMaxUnitEva = 15;
    giMaxUniBri = 0;
    gbRHDefault = false;
    stDag = ST_RZT_DAGG{};
    bRztCatChg = false;
    lRztMotKey = 0;
    lRztVenKey = kRztNoVen;
    gbOpzMot1 = gbOpzMot8 = gbOpzMot9 = gbOpzSbr3 = false;
    gbMotoEC = false;
    gflEleAmp = gflEleWatt = gflEleRpm = 0;
    gszEleAlim.clear();
    gflMaxAmpEC = gflMaxWattEC = 0;
    gflLmtInf = gflLmtSup = 0;
    giGamNdx = 0;
    gbLogoPrt = false;
    gflResaPrt = 0;
    gflTRaff = gflTCong = gflTSott = gflTMin = 0.0;
    stUm = {};
    for (void (*reset)() : stateResets())
        reset();
}
