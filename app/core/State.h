#pragma once
// Program-wide state: the program identity, the user settings, the tables
// built at start-up (form titles, product-kind names, room applications,
// result-grid captions) and the small globals through which windows hand
// values to each other. Records of the catalogue and of the cold room live
// with their own modules.
#include "platform/vb/Variant.h"

#include <array>
#include <cstdint>
#include <string>

// ---- Program identity ------------------------------------------------------
struct ST_APP {
    std::string szPrgName;  // "Varnel32"
    std::string szVersion;  // "V3R14M2"
    int16_t iFeatMask = 0;  // build feature mask (2027)
    int16_t iSpeIsoDef = 0; // default insulation thickness, mm
};
extern ST_APP stApp;

// Build feature mask of this build: bits 0, 1, 3, 5..10.
constexpr int16_t kFeatMask = 2027;

// ---- User settings ---------------------------------------------------------
struct ST_USR_CFG {
    int16_t iImperial = 0; // 0 metric (SI), other imperial
    int16_t iLingua = 0;   // i_Ndx of the language in TbLng
    int16_t iIsoDef = 0;   // position of the default insulation
    std::string szSocieta;
    std::string szIndirizzo;
    std::string szCap;
    std::string szCitta;
    std::string szNazione;
    std::string szReferente;
    std::string szEMail;
    std::string szTelefono;
    std::string szFax;
    std::string szReportDir;
    std::string szPrnPref;
    std::string szSepDec;
    double flLmtInfGasEva = 0; // per cent
    double flLmtSupGasEva = 0;
    double flLmtInfGasCon = 0;
    double flLmtSupGasCon = 0;
    double flLmtInfH2OBri = 0;
    double flLmtSupH2OBri = 0;
    double flLmtInfH2ODry = 0;
    double flLmtSupH2ODry = 0;
    double flLmtNumGasEva = 0; // numbers of results
    double flLmtNumGasCon = 0;
    double flLmtNumH2OBri = 0;
    double flLmtNumH2ODry = 0;
};
extern ST_USR_CFG stUsrCfg;
// True when the extended setup window was last left with Ok.
extern bool gbLmtConfirmed;

// ---- Form titles -----------------------------------------------------------
struct ST_FRM_TITLE {
    std::string szTitle;
    std::string szCode;
};
constexpr int kFrmTitles = 28;
extern std::array<ST_FRM_TITLE, kFrmTitles> stFrmTitle;

// Form-title entries of the windows.
enum FrmTitleNdx : int16_t {
    FRM_DEF_CELL = 1, FRM_DEF_CELL_CONS = 2, FRM_DEF_CELL_CONG = 3, FRM_DEF_CELL_ABBA = 4,
    FRM_SEL_AEROE = 5, FRM_SEL_CONDE = 6, FRM_SEL_BRINE = 7, FRM_SEL_DRYCO = 8,
    FRM_DEF_ISO = 9, FRM_SEL_ISO = 10, FRM_DEF_PRO = 11, FRM_DEF_IMB = 12,
    FRM_MAIN = 13, FRM_SETUP = 14, FRM_CART = 15, FRM_DEF_CUS = 16, FRM_FILE_NAME = 17,
    FRM_DEF_REF = 18, FRM_SETUP_EXT = 19, FRM_LMT_DIM = 20, FRM_RESE_AEROE = 21,
    FRM_RZT_CONFG = 22, FRM_RZT_DEF_MOT = 23, FRM_RZT_DAT_AGG = 24, FRM_RZT_STORY = 25,
    FRM_RZT_MOT_VE = 26,
};

// ---- Product kinds ---------------------------------------------------------
constexpr int kDesTypes = 15;
extern std::array<std::string, kDesTypes> gszDesType;

// ---- Room applications -----------------------------------------------------
struct ST_APPLICA {
    std::string szDes;
    double flTemMin = 0; // lowest room temperature, in the units shown (°C or °F)
    double flTemMax = 0; // highest room temperature, in the units shown
    double flDenCar = 0; // default load density, kg/m3
    // The same bounds in °C whatever the unit system: compare an SI room
    // temperature with these, and give these to szLmtMsg (which converts).
    double flTemMinSI = 0;
    double flTemMaxSI = 0;
};
constexpr int kApplica = 8;
extern std::array<ST_APPLICA, kApplica> stApplica;

// True when the SI room temperature lies within the bounds of the application,
// as their range message shows them (bRangeTakes).
bool bApplicaInRange(int iApplica, double flTempSI);

// ---- Result-grid captions --------------------------------------------------
constexpr int kGrdCaps = 31;
extern std::array<std::string, kGrdCaps> gszGrdCap;

// ---- Small shared globals --------------------------------------------------
extern std::string gszDecSep;  // decimal separator in use
extern int16_t giFrmAct;       // form-title entry activated last
extern int16_t giRetCmd;       // button that closed the last window (ui::Form)
extern int16_t giCtxType;      // context code of the current task
extern std::string gszCus;     // customer for prints and the cart
extern std::string gszNo0;     // first note line
extern std::string gszNo1;     // second note line
extern std::string gszFilePrt; // output file of a print to file
extern int16_t gbStereo;       // configurable line: -1 two circuits, 0 one
// Condenser selection: the number of ranges read by the last selection (0
// until the first; a verification leaves it) and the result rows per range
// (the setting LMTNUMGASCON as a whole number, set when the window loads).
// Together they bound the rows of the result grid.
extern int16_t giNumGamCon;
extern int16_t giMaxRowCon;
// The results limit of one dry-cooler range: the setting LMTNUMH2ODRY rounded
// when the window opens, worked out again by the scan for every range.
extern int16_t giMaxResDry;
// The largest number of unit coolers per room: the setting LMTNUMGASEVA as a
// whole number, set by the unit-cooler and capacity-table windows.
extern int16_t giMaxUnitEva;

// ---- Brine-cooler selection ------------------------------------------------
// Largest number of units of a brine-cooler candidate (setting LMTNUMH2OBRI,
// rounded), set by the window at every set-up.
extern int16_t giMaxUniBri;
// True when the last check of the humidity field filled it with its default.
extern bool gbRHDefault;

// ---- Configurable line (RZT) -------------------------------------------------
// The configurator's additional data and the history picker's choice, with
// the collector records they hold (rows of TbRztMate, TbRztNumC, TbRztDiam).
struct ST_RZT_CALC { // collector calculation type
    int32_t pkCodCal = 2; // 2 "Automatico", 1 "Diam Imposto"
    std::string szDesCal;
    double fl000Cal = 0;
    int16_t i_000Cal = 0;
};

struct ST_RZT_MATE { // TbRztMate
    int32_t pkCodMat = 0;
    std::string szDesMat;
    int16_t iNdxVMat = 0;
    double fl000Mat = 0;
    int16_t i_000Mat = 0;
    std::string szTheMat;
};

struct ST_RZT_NUMC { // TbRztNumC
    int32_t pkCodNum = 0;
    std::string szDesNum;
    int16_t iNdxVNum = 0;
    double fl000Num = 0;
    int16_t i_000Num = 0;
};

struct ST_RZT_DIAM { // TbRztDiam
    int32_t pkCodDia = 0;
    int32_t pkCodMaD = 0;
    std::string szDesDia;
    int16_t iNdxVDia = 0;
    double fl000Dia = 0;
    int16_t i_000Dia = 0;
};

struct ST_RZT_DAGG {
    int32_t pkTubo_L = 0, pkTubo_H = 0;
    double flPcaAgg = 0, flPcaBat = 0, flSovSup = 0, flRisRes = 0, flSpoEst = 0, flSpoInt = 0;
    vb::Date dtDataIns;   // today for a new configuration, the time of the save for a saved one
    std::string szPkSKey;
    int16_t iStoReCo = 0;
    int16_t iAnsiDin = 0;
    double flLenPac = 0;
    int16_t i_TubAlt = 0;
    bool bVeloMax = false;
    double flVelMax = 0;
    int32_t pkTubM_L = 0, pkTubS_L = 0;
    double flSpes_L = 0, flDInt_L = 0;
    std::string szTPar_L;
    int32_t pkTubM_H = 0, pkTubS_H = 0;
    double flSpes_H = 0, flDInt_H = 0;
    std::string szTPar_H;
    ST_RZT_CALC stCalTypL;
    ST_RZT_MATE stColMatL;
    ST_RZT_DIAM stColDiaL;
    ST_RZT_NUMC stColNumL;
    ST_RZT_CALC stCalTypH;
    ST_RZT_MATE stColMatH;
    ST_RZT_DIAM stColDiaH;
    ST_RZT_NUMC stColNumH;
};
extern ST_RZT_DAGG stDag;

// The motor and fan editor raises it at every save attempt and every delete;
// the configurator clears it before opening the editor and reloads its motor
// and fan lists when it is set afterwards. The viewer raises it too when it
// deletes a curve.
extern bool bRztCatChg;
// The motor the motor and fan viewer shows.
extern int32_t lRztMotKey;
// The fan picked in the viewer; kRztNoVen while none is picked.
extern int32_t lRztVenKey;
inline constexpr int32_t kRztNoVen = 24444444;

// ---- Selections ------------------------------------------------------------
// Option flags of the last calculation started (vSetFlgOpzMoto).
extern bool gbOpzMot1; // fan-motor option code 1
extern bool gbOpzMot8; // fan-motor option code 8
extern bool gbOpzMot9; // fan-motor option code 9
extern bool gbOpzSbr3; // defrost option code 3
// The chosen fan-motor option is the electronically commutated motors (code
// 10); set by vSetFlgOpzMoto before every catalogue scan. The EC-only models
// of the dry-cooler scan, the EC note of the prints and the technical block
// read it.
extern bool gbMotoEC;
// Electrical data of the row priced last: current (A), power (W), fan speed
// (rpm) and supply text.
extern double gflEleAmp;
extern double gflEleWatt;
extern double gflEleRpm;
extern std::string gszEleAlim;
// Highest current (A) and power (W) of the EC motors of the model priced or
// read last (vCalcPrzItmAppo, vGetEleItm).
extern double gflMaxAmpEC;
extern double gflMaxWattEC;
// The capacity tolerance band of the kind loaded last, as fractions (0.15 =
// 15 %). Written only by vSetLmtDelta.
extern double gflLmtInf;
extern double gflLmtSup;
// The range-list position that every range fill selects; written by the
// condenser window only. A position the new list does not have selects
// nothing.
extern int16_t giGamNdx;

// ---- Prints ----------------------------------------------------------------
// Whether vPrtLogos prints the two logos (set by the print procedures).
extern bool gbLogoPrt;
// Capacity of one unit of the model being printed (condensers and dry
// coolers), kW, set from the chosen row's SI figures: the efficiency class of
// the technical block is this capacity over one unit's fan power.
extern double gflResaPrt;

// ---- Freezing room ---------------------------------------------------------
// The four results of the last shift-time estimate, in hours; FrmDefTrn
// shows them.
extern double gflTRaff; // cooling to the freezing point
extern double gflTCong; // freezing
extern double gflTSott; // sub-cooling of the centre
extern double gflTMin;  // minimum shift time

// ---- Records of other modules ----------------------------------------------
// Their types live with their modules (units in Units.h, the cold room, the
// user fluid and the dimension limits in app/catalog/ColdRoomRecords.h, the product in
// app/catalog/ColdRoomLists.h, the language record in app/catalog/CatRecords.h).
struct ST_UM;
inline constexpr int kUmKinds = 52;
extern std::array<ST_UM, kUmKinds> stUm; // the units table
struct ST_CELLA;
extern ST_CELLA stCella;    // the room being defined
extern ST_CELLA stCellaUlt; // the last finished calculation
struct ST_FLU_USR;
extern ST_FLU_USR stFluUsr; // the user-defined fluid
struct ST_LMT_DIM;
extern ST_LMT_DIM stLmtDim; // the dimension limits of the limits dialog
struct ST_PRO;
extern ST_PRO stPro; // the current product of the cold-room calculation
struct ST_LNG;
extern ST_LNG stLng; // help pictures of the configured language

// A module that defines one of the records above adds the reset of its
// records here (once, when the program starts); vResetState runs it with
// the rest.
void vAddStateReset(void (*reset)());

// Button indexes of the dialogs.
constexpr int16_t CMD_USCITA = 100; // ui::kCmdUscita
constexpr int16_t CMD_OK = 101;      // ui::kCmdOk

// ---- Start-up tables -------------------------------------------------------
void vSetVersion();
// Product kinds, form titles, room applications, units table (and, in
// imperial mode, the applications' bounds in °F).
void vInitTab();
void vApplica2F();
// Needs the dictionary: the grid captions and the translations of the tables.
void vInitGrdCap();

// Puts every global declared here back to its state at launch (tests).
void vResetState();
