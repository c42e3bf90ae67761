// The work tables of the catalogue: scratch tables that a selection fills
// and reads back, made afresh in memory on every connection to the catalogue
// from the definitions below. They are the program's own: the tables of the
// same names that an older catalogue file may still hold are never read or
// written, whatever their columns, so a file whose copies lack a column or
// declare another type serves as well as any.
#include "app/core/CDatabase.h"

#include "platform/vb/Text.h"

namespace {

// The three candidate tables share one layout: the 143 fields of a
// catalogue model with its results, in the order in which the insert of a
// rated candidate writes them (vItmWorkFields), then the two arguments of
// the insert, the smaller fluid flow and the prices. lCnt is assigned on
// insert and is the key by which the pricing rewrites a row.
constexpr const char *kCandidateColumns = R"(
  lCnt INTEGER PRIMARY KEY AUTOINCREMENT,
  iFami INTEGER,
  iGamm INTEGER,
  szCod TEXT COLLATE NOCASE,
  szDes TEXT COLLATE NOCASE,
  szImgFre TEXT COLLATE NOCASE,
  szImgH2o TEXT COLLATE NOCASE,
  szImgFrT TEXT COLLATE NOCASE,
  szImgH2T TEXT COLLATE NOCASE,
  szImgFrH TEXT COLLATE NOCASE,
  szImgFrV TEXT COLLATE NOCASE,
  szImgH2H TEXT COLLATE NOCASE,
  szImgH2V TEXT COLLATE NOCASE,
  szAtBaIn TEXT COLLATE NOCASE,
  szAtBaOu TEXT COLLATE NOCASE,
  szAtSbIn TEXT COLLATE NOCASE,
  szAtSbOu TEXT COLLATE NOCASE,
  szPasAle TEXT COLLATE NOCASE,
  flPasAle REAL,
  flResaUn REAL,
  flFrecci REAL,
  flPorAri REAL,
  flSupUni REAL,
  flVolInt REAL,
  flDiaVen REAL,
  flGirMin REAL,
  flAssAmp REAL,
  flAsWatt REAL,
  flAsSbWt REAL,
  flAsSbLH REAL,
  fl__Peso REAL,
  flLivSon REAL,
  flDbaMet REAL,
  flPreSon REAL,
  flSonNor REAL,
  flLenPac REAL,
  flTMinMo REAL,
  flTMaxMo REAL,
  flTMinEs REAL,
  flFattC0 REAL,
  flFattC1 REAL,
  flPrisNH REAL,
  flPrisEV REAL,
  flPrisWW REAL,
  iNdxVisu INTEGER,
  iDelStar INTEGER,
  iCalType INTEGER,
  iSelMain INTEGER,
  iSel_Ndx INTEGER,
  iSelFraM INTEGER,
  iBatType INTEGER,
  iItmType INTEGER,
  iFluType INTEGER,
  iNumTubi INTEGER,
  iNumRang INTEGER,
  iNumMoto INTEGER,
  iNumPoli INTEGER,
  iGeometr INTEGER,
  iGeomCod INTEGER,
  iCollega INTEGER,
  iFlgScam INTEGER,
  iFlgCarr INTEGER,
  iFlgAlim INTEGER,
  iFlgMoto INTEGER,
  iFlgSbri INTEGER,
  iStdAlim INTEGER,
  iCollet0 INTEGER,
  iCollet1 INTEGER,
  iCollet2 INTEGER,
  iCollet3 INTEGER,
  iCollet4 INTEGER,
  iCollet5 INTEGER,
  iCollet6 INTEGER,
  iCollet7 INTEGER,
  iCollet8 INTEGER,
  iCollet9 INTEGER,
  iCircui0 INTEGER,
  iCircui1 INTEGER,
  iCircui2 INTEGER,
  iCircui3 INTEGER,
  iCircui4 INTEGER,
  iCircui5 INTEGER,
  iCircui6 INTEGER,
  iCircui7 INTEGER,
  iCircui8 INTEGER,
  iCircui9 INTEGER,
  iColleN0 INTEGER,
  iColleN1 INTEGER,
  iColleN2 INTEGER,
  iColleN3 INTEGER,
  iColleN4 INTEGER,
  iColleN5 INTEGER,
  iColleN6 INTEGER,
  iColleN7 INTEGER,
  iColleN8 INTEGER,
  iColleN9 INTEGER,
  iVerDimH INTEGER,
  iVerDimL INTEGER,
  iVerDimP INTEGER,
  iHorDimH INTEGER,
  iHorDimL INTEGER,
  iHorDimP INTEGER,
  szQuotaA TEXT COLLATE NOCASE,
  szQuotaB TEXT COLLATE NOCASE,
  szQuotaC TEXT COLLATE NOCASE,
  szQuotaD TEXT COLLATE NOCASE,
  szQuotaE TEXT COLLATE NOCASE,
  szQuotaF TEXT COLLATE NOCASE,
  szQuotaG TEXT COLLATE NOCASE,
  szQuotaH TEXT COLLATE NOCASE,
  szQuotaI TEXT COLLATE NOCASE,
  szQuotaJ TEXT COLLATE NOCASE,
  szQuotaK TEXT COLLATE NOCASE,
  szQuotaL TEXT COLLATE NOCASE,
  szQuotaM TEXT COLLATE NOCASE,
  szQuotaN TEXT COLLATE NOCASE,
  szQuotaO TEXT COLLATE NOCASE,
  szQuotaP TEXT COLLATE NOCASE,
  szQuotaQ TEXT COLLATE NOCASE,
  szQuotaR TEXT COLLATE NOCASE,
  szQuotaS TEXT COLLATE NOCASE,
  szQuotaT TEXT COLLATE NOCASE,
  szQuotaU TEXT COLLATE NOCASE,
  szQuotaV TEXT COLLATE NOCASE,
  szQuotaW TEXT COLLATE NOCASE,
  szQuotaX TEXT COLLATE NOCASE,
  szQuotaY TEXT COLLATE NOCASE,
  szQuotaZ TEXT COLLATE NOCASE,
  szDesGe0 TEXT COLLATE NOCASE,
  szDesGe1 TEXT COLLATE NOCASE,
  iCollNdx INTEGER,
  iCollett INTEGER,
  iCircuit INTEGER,
  iSelType INTEGER,
  iWarnTem INTEGER,
  iNumUnit INTEGER,
  flResaPu REAL,
  flPorFlu REAL,
  flTUsFlu REAL,
  flMargin REAL,
  flDtReal REAL,
  flSonTot REAL,
  flDeltaP REAL,
  flDeltaS REAL,
  flLimTem REAL,
  flTArUsc REAL,
  -- the smaller of several fluid flows that meet the outlet, l/h of one unit (0: one flow)
  flPorMin REAL,
  flPzoTot REAL,
  flPzoApp REAL,
  flPzoLis REAL,
  flPzoOpz REAL,
  flPzoSca REAL,
  flPzoCar REAL,
  flPzoAli REAL,
  flPzoVen REAL,
  flPzoSbr REAL,
  flPzoWat REAL
)";

// Text copy of the rows of a result grid, re-read to sort it.
constexpr const char *kSortColumns = R"(
  sz00 TEXT COLLATE NOCASE,
  sz01 TEXT COLLATE NOCASE,
  sz02 TEXT COLLATE NOCASE,
  sz03 TEXT COLLATE NOCASE,
  sz04 TEXT COLLATE NOCASE,
  sz05 TEXT COLLATE NOCASE,
  sz06 TEXT COLLATE NOCASE,
  sz07 TEXT COLLATE NOCASE,
  sz08 TEXT COLLATE NOCASE,
  sz09 TEXT COLLATE NOCASE,
  sz10 TEXT COLLATE NOCASE,
  sz11 TEXT COLLATE NOCASE,
  sz12 TEXT COLLATE NOCASE,
  sz13 TEXT COLLATE NOCASE,
  sz14 TEXT COLLATE NOCASE,
  sz15 TEXT COLLATE NOCASE,
  sz16 TEXT COLLATE NOCASE,
  sz17 TEXT COLLATE NOCASE,
  sz18 TEXT COLLATE NOCASE,
  sz19 TEXT COLLATE NOCASE,
  sz20 TEXT COLLATE NOCASE,
  sz21 TEXT COLLATE NOCASE
)";

// Lines of a print to file.
constexpr const char *kPrintColumns = R"(
  sz0 TEXT COLLATE NOCASE,
  sz1 TEXT COLLATE NOCASE,
  sz2 TEXT COLLATE NOCASE,
  sz3 TEXT COLLATE NOCASE,
  sz4 TEXT COLLATE NOCASE,
  sz5 TEXT COLLATE NOCASE,
  sz6 TEXT COLLATE NOCASE,
  sz7 TEXT COLLATE NOCASE,
  sz8 TEXT COLLATE NOCASE,
  sz9 TEXT COLLATE NOCASE,
  szA TEXT COLLATE NOCASE
)";

// The fin pitches of the models asked for, and one row per fin-pitch text
// (fin-pitch list).
constexpr const char *kPitchColumns = R"(
  szPasAle TEXT COLLATE NOCASE,
  flPasAle REAL
)";

} // namespace

const std::vector<db::TempTable> &CDatabase::vWorkTables(const std::string &szDBName)
{
    static const std::vector<db::TempTable> catalogue{
        {"ItmAppo", kCandidateColumns}, // rated candidates of the current result grid
        {"H2OAppo", kCandidateColumns}, // every candidate and header variant of a coil-engine scan
        {"ItmRese", kCandidateColumns}, // rows of a capacity table
        {"TbSort", kSortColumns},
        {"TbPrt0", kPrintColumns},
        {"TbPasAp", kPitchColumns},
        {"TbPasApp", kPitchColumns},
    };
    static const std::vector<db::TempTable> none;
    return vb::StrComp(szDBName, "VARNEL", true) == 0 ? catalogue : none;
}
