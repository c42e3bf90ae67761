#pragma once
// The catalogue item record: one model of the catalogue (keys, texts,
// pictures, performance and electrical data, collector variants, drawing
// dimensions) with the results of rating it. Kinds 1 (unit coolers) and 8
// (brine coolers) live in ColdItem, kinds 2 (condensers) and 4 (dry coolers)
// in Hot_Item; the work tables ItmAppo, H2OAppo and ItmRese hold the same
// columns (read back as kind 256).
#include "platform/db/Database.h"

#include <cstdint>
#include <string>
#include <vector>

struct ST_ITEM {
    // Keys, texts, pictures, connections
    int16_t iFami = 0;
    int16_t iGamm = 0;
    std::string szCod;
    std::string szDes;
    std::string szImgFre;
    std::string szImgH2o;
    std::string szImgFrT;
    std::string szImgH2T;
    std::string szImgFrH;
    std::string szImgFrV;
    std::string szImgH2H;
    std::string szImgH2V;
    std::string szAtBaIn;
    std::string szAtBaOu;
    std::string szAtSbIn;
    std::string szAtSbOu;
    std::string szPasAle;
    // Catalogue performance data
    double flPasAle = 0;
    double flResaUn = 0;
    double flFrecci = 0;
    double flPorAri = 0;
    double flSupUni = 0;
    double flVolInt = 0;
    double flDiaVen = 0;
    double flGirMin = 0;
    double flAssAmp = 0;
    double flAsWatt = 0;
    double flAsSbWt = 0;
    double flAsSbLH = 0;
    double fl__Peso = 0;
    double flLivSon = 0;
    double flDbaMet = 0;
    double flPreSon = 0;
    double flSonNor = 0;
    double flLenPac = 0;
    double flTMinMo = 0;
    double flTMaxMo = 0;
    double flTMinEs = 0;
    double flFattC0 = 0;
    double flFattC1 = 0;
    double flPrisNH = 0;
    double flPrisEV = 0;
    double flPrisWW = 0;
    // Catalogue integers
    int16_t iNdxVisu = 0;
    int16_t iDelStar = 0;
    int16_t iCalType = 0;
    int16_t iSelMain = 0;
    int16_t iSel_Ndx = 0;
    int16_t iSelFraM = 0;
    int16_t iBatType = 0;
    int16_t iItmType = 0;
    int16_t iFluType = 0;
    int16_t iNumTubi = 0;
    int16_t iNumRang = 0;
    int16_t iNumMoto = 0;
    int16_t iNumPoli = 0;
    int16_t iGeometr = 0;
    int16_t iGeomCod = 0;
    int16_t iCollega = 0;
    int16_t iFlgScam = 0;
    int16_t iFlgCarr = 0;
    int16_t iFlgAlim = 0;
    int16_t iFlgMoto = 0;
    int16_t iFlgSbri = 0;
    int16_t iStdAlim = 0;
    // Collector variants 0 to 9: collector code, circuits, number of collectors
    int16_t iCollet0 = 0, iCollet1 = 0, iCollet2 = 0, iCollet3 = 0, iCollet4 = 0, iCollet5 = 0, iCollet6 = 0, iCollet7 = 0, iCollet8 = 0, iCollet9 = 0;
    int16_t iCircui0 = 0, iCircui1 = 0, iCircui2 = 0, iCircui3 = 0, iCircui4 = 0, iCircui5 = 0, iCircui6 = 0, iCircui7 = 0, iCircui8 = 0, iCircui9 = 0;
    int16_t iColleN0 = 0, iColleN1 = 0, iColleN2 = 0, iColleN3 = 0, iColleN4 = 0, iColleN5 = 0, iColleN6 = 0, iColleN7 = 0, iColleN8 = 0, iColleN9 = 0;
    // Dimensions of the vertical and horizontal version (never filled from a row)
    int16_t iVerDimH = 0, iVerDimL = 0, iVerDimP = 0, iHorDimH = 0, iHorDimL = 0, iHorDimP = 0;
    // Drawing dimensions A to Z and two further texts
    std::string szQuotaA, szQuotaB, szQuotaC, szQuotaD, szQuotaE, szQuotaF;
    std::string szQuotaG, szQuotaH, szQuotaI, szQuotaJ, szQuotaK, szQuotaL;
    std::string szQuotaM, szQuotaN, szQuotaO, szQuotaP, szQuotaQ, szQuotaR;
    std::string szQuotaS, szQuotaT, szQuotaU, szQuotaV, szQuotaW, szQuotaX;
    std::string szQuotaY, szQuotaZ;
    std::string szDesGe0, szDesGe1;
    // Selection results
    int16_t iWarnTem = 0;
    int16_t iCollNdx = 0;
    int16_t iCollett = 0;
    int16_t iCircuit = 0;
    int16_t iSelType = 0;
    int16_t iNumUnit = 0;
    double flResaPu = 0;
    double flPorFlu = 0;
    double flTUsFlu = 0;
    double flMargin = 0;
    double flDtReal = 0;
    double flSonTot = 0;
    double flDeltaP = 0;
    double flDeltaS = 0;
    double flTArUsc = 0;
};

// Every field to empty text or 0, except the six iVerDim/iHorDim fields.
void vResetStItm(ST_ITEM &st);
// Copies the current row of an item table (kinds 1, 2, 4, 8) or of a work
// table (kind 256) into the record; see the .cpp for what each kind reads.
// A column missing from the row is a database error (raised).
void vLoadStItm(ST_ITEM &st, const db::Recordset &rs, int16_t iKind);
void vLoadStItmHot(ST_ITEM &st, const db::Recordset &rs);
void vLoadStItmCold(ST_ITEM &st, const db::Recordset &rs);
void vLoadStItmSel(ST_ITEM &st, const db::Recordset &rs);
// Finds the model of iFami, iGamm and szCod (trimmed) of the kind and loads
// it; false, with the record unchanged, when there is none.
bool bFindStItm(ST_ITEM &st, int16_t iKind);

// The 143 work-table columns of the record, in the order of the work tables
// (the insert of a rated candidate writes them in this order).
struct ItmField {
    const char *szName;
    enum Kind { Int, Dbl, Txt } kind;
    void *(*ref)(ST_ITEM &);
    int16_t &i(ST_ITEM &st) const { return *static_cast<int16_t *>(ref(st)); }
    double &fl(ST_ITEM &st) const { return *static_cast<double *>(ref(st)); }
    std::string &sz(ST_ITEM &st) const { return *static_cast<std::string *>(ref(st)); }
};
const std::vector<ItmField> &vItmWorkFields();
