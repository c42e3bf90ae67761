#include "app/output/TecData.h"

#include <QImageReader>
#include <cmath>

#include "app/catalog/CatRecords.h"
#include "app/catalog/CatalogSupport.h"
#include "app/catalog/CollVar.h"
#include "app/catalog/ItmEle.h"
#include "app/catalog/TecImg.h"
#include "app/core/Dictionary.h"
#include "app/core/State.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/UnitTexts.h"
#include "app/core/Units.h"
#include "app/output/PrtLayout.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace {

std::string tr(const std::string &s) { return szTranslate(s); }
std::string um(int k) { return vb::Trim(stUm[static_cast<size_t>(k)].szUm); }
std::string fmt(double x, int k) { return szFmtUm(x, k); }
std::string text(double x) { return vb::Trim(vb::CStr(x)); }

// Caption, unit and value of a row of three keys.
void row(PrtLayout *l, const char *k0, const char *k1, const char *k2, const std::string &cap, const std::string &unit,
         const std::string &val)
{
    l->setLbl(k0, cap);
    l->setLbl(k1, unit);
    l->setLbl(k2, val);
}

// The header multiplier ("2 x ") of the current variant and its pass count.
int16_t currentVariant(const ST_ITEM &st) { return st.iCollNdx >= 1 && st.iCollNdx <= 9 ? st.iCollNdx : 0; }

std::string szCollMult(const ST_ITEM &st)
{
    const int n = iCollVarCount(st, currentVariant(st));
    return n < 2 ? std::string() : text(n) + " x ";
}

long lPassCount(const ST_ITEM &st)
{
    const int c = iCollVarCircuits(st, currentVariant(st));
    if (c == 0)
        return 0; // a variant without circuits is never printed by the selections
    return static_cast<long>(std::floor(static_cast<double>(st.iNumTubi) * st.iNumRang / c));
}

struct Letter {
    char letter;
    const std::string ST_ITEM::*field;
    const char *keyLetter;
    const char *keyValue;
};

const Letter kLetters[] = {
    {'A', &ST_ITEM::szQuotaA, "Q000", "Q001"}, {'B', &ST_ITEM::szQuotaB, "Q002", "Q003"},
    {'C', &ST_ITEM::szQuotaC, "Q004", "Q005"}, {'D', &ST_ITEM::szQuotaD, "Q006", "Q007"},
    {'E', &ST_ITEM::szQuotaE, "Q008", "Q009"}, {'F', &ST_ITEM::szQuotaF, "Q010", "Q011"},
    {'G', &ST_ITEM::szQuotaG, "Q100", "Q101"}, {'H', &ST_ITEM::szQuotaH, "Q102", "Q103"},
    {'I', &ST_ITEM::szQuotaI, "Q104", "Q105"}, {'L', &ST_ITEM::szQuotaL, "Q106", "Q107"},
    {'M', &ST_ITEM::szQuotaM, "Q108", "Q109"}, {'N', &ST_ITEM::szQuotaN, "Q110", "Q111"},
    {'O', &ST_ITEM::szQuotaO, "Q200", "Q201"}, {'P', &ST_ITEM::szQuotaP, "Q202", "Q203"},
    {'Q', &ST_ITEM::szQuotaQ, "Q204", "Q205"}, {'R', &ST_ITEM::szQuotaR, "Q206", "Q207"},
    {'S', &ST_ITEM::szQuotaS, "Q208", "Q209"}, {'T', &ST_ITEM::szQuotaT, "Q210", "Q211"},
    {'U', &ST_ITEM::szQuotaU, "Q300", "Q301"}, {'V', &ST_ITEM::szQuotaV, "Q302", "Q303"},
};

const std::string &quota(const ST_ITEM &st, char letter)
{
    for (const Letter &l : kLetters)
        if (l.letter == letter)
            return st.*l.field;
    static const std::string none;
    return none;
}

// "A 800  B 450  C 500" over the letters given; the last adds no blanks.
std::string szOldDims(const ST_ITEM &st, const char *letters)
{
    std::string s;
    for (const char *p = letters; *p; ++p) {
        const std::string &q = quota(st, *p);
        if (q.empty())
            continue;
        s += std::string(1, *p) + " " + szFmtQuota(vb::Trim(q));
        if (p[1] != '\0')
            s += "  ";
    }
    return s;
}

// The model's drawing; without one, no picture and the note that there is
// none, in the sheet's language.
void vLoadTechImg(PrtLayout *layout, const std::string &szName)
{
    if (!layout->TechImg)
        return;
    const std::string path = szFindPicture(sys::programFolder() + "/Img/TecS", szName + ".gif");
    QImage pic;
    if (!path.empty())
        pic = QImageReader(QString::fromStdString(path)).read();
    if (pic.isNull()) {
        layout->TechImg->clear();
        vPrtTechNote(layout, tr("Disegno tecnico non disponibile"));
    } else {
        layout->TechImg->setPixmap(QPixmap::fromImage(pic));
        vPrtTechNote(layout, "");
    }
}

} // namespace

std::string szGetDesColl(const ST_ITEM &st)
{
    ST_COL col;
    col.iCodColl = st.iCollett;
    return bLoadStCol(col) ? col.szDiaGas : std::string();
}

std::string szDesCircuit(const ST_ITEM &st) { return " W" + vb::CStr(st.iCircuit); }

std::string szGetDesOpz3(const ST_ITEM &st)
{
    if (st.iStdAlim <= 0)
        return {};
    int k = 0;
    for (int v = st.iStdAlim; v > 1; v >>= 1)
        ++k;
    db::Recordset rs;
    std::string sql = "SELECT szDes, szSfx FROM TbOpz WHERE iOpzT=3 AND iBitP=?";
    std::string des;
    if (bCatOpen("VARNEL", sql, rs, {vb::Variant(k)})) {
        if (!rs.Eof())
            des = szVar2Str(rs["szDes"]);
        rs.Close();
    }
    return des;
}

void vPrtTecData(PrtLayout *l, ST_ITEM &st, int16_t iKind, int16_t iOrient, const std::string &szDesSbr,
                 const std::string &szCodSbr, int16_t iColl, std::string &szAlim)
{
    // 1. The fans' electrical data of the rated candidate, with EC motors.
    double ecAmp = 0, ecWatt = 0, ecRpm = 0;
    std::string ecAlim;
    if (gbMotoEC)
        vGetEleItm(ecAmp, ecWatt, gflMaxAmpEC, gflMaxWattEC, ecRpm, st.szCod, ecAlim);

    std::string szImg;
    if (bFindStItm(st, iKind)) {
        // 3. The technical drawing, or the default picture.
        szImg = szGetImgTec(st, iKind, iOrient);
        vLoadTechImg(l, szImg);
        // 4. The standard supply.
        if (szAlim.empty())
            szAlim = szGetDesOpz3(st);
        // 5. The header variant of the printed row.
        if (iKind == 8 || iKind == 4)
            iSetCollVar(st, iColl);

        const bool hot = iKind == 2 || iKind == 4;
        const bool cold = iKind == 1 || iKind == 8;
        const bool water = iKind == 4 || iKind == 8;

        // A weight in whole kilograms (pounds), as the sheets' other figures.
        row(l, "T000", "T001", "T002", tr("Peso"), um(UM_MASS_0), fmt(st.fl__Peso, UM_MASS_0));
        if (hot) {
            l->setLbl("T003", tr("Flusso aria"));
            l->setLbl("T005", iOrient == 1 ? "V" : "H");
        }
        row(l, "T020", "T021", "T022", tr("Superficie esterna"), um(UM_AREA), fmt(st.flSupUni, UM_AREA));
        row(l, "T030", "T031", "T032", tr("Capacita' circuito"), um(UM_VOL_DM3), fmt(st.flVolInt, UM_VOL_DM3));

        const std::string coll = water ? szCollMult(st) + szFmtQuota(szGetDesColl(st)) : std::string();
        l->setLbl("T023", tr("Attacco entrata"));
        l->setLbl("T025", water ? coll : szFmtQuota(vb::Trim(st.szAtBaIn)));
        std::string out = tr("Attacco uscita");
        if (iKind == 4 && lPassCount(st) % 2 == 1)
            out += " " + tr("sul lato opposto");
        l->setLbl("T033", out);
        l->setLbl("T035", water ? coll : szFmtQuota(vb::Trim(st.szAtBaOu)));

        row(l, "T040", "T041", "T042", gszGrdCap[2], "mm", vb::Trim(st.szPasAle));
        if (st.flFattC0 > 0) {
            const bool divide = iKind == 8 || (iKind == 4 && vb::Left(st.szCod, 3) != "RZQ");
            row(l, "T050", "T051", "T052", tr("Superficie interna"), um(UM_AREA),
                fmt(divide ? st.flFattC0 / 1.6 : st.flFattC0, UM_AREA));
        }
        if (cold && !vb::Trim(st.szAtSbOu).empty()) {
            l->setLbl("T043", tr("Attacco scarico"));
            l->setLbl("T045", szFmtQuota(vb::Trim(st.szAtSbOu)));
        }
        if (cold && !szCodSbr.empty()) {
            const std::string code = vb::UCase(szCodSbr);
            row(l, "T060", "T061", "T062", gszGrdCap[18], szCodSbr, szDesSbr);
            if (code == "ED" || code == "WD") {
                l->setLbl("T063", "");
                const bool ed = code == "ED";
                l->setLbl("T064", ed ? szWattUm() : um(UM_LIQ_FLOW));
                l->setLbl("T065", ed ? szFmtWatt(st.flAsSbWt) : fmt(st.flAsSbLH, UM_LIQ_FLOW));
            }
        }
        row(l, "T080", "T081", "T082", tr("Ventilatori"), "n.", text(st.iNumMoto));
        row(l, "T083", "T084", "T085", tr("Diametro"), um(UM_THICK), fmt(st.flDiaVen, UM_THICK));
        row(l, "T090", "T091", "T092", tr("Portata aria"), um(UM_AIR_FLOW_0), fmt(st.flPorAri, UM_AIR_FLOW_0));
        if (cold) {
            const bool front = st.iFami == 5;
            // A speed in m/s converts to ft/s by the factor of a length.
            row(l, "T093", "T094", "T095", tr(front ? "Velocita' frontale" : "Freccia"),
                um(front ? UM_SPEED : UM_METRE), fmt(st.flFrecci, UM_METRE));
        }
        if (hot && st.iDelStar != 2) {
            l->setLbl("T100", tr("Collegamento"));
            l->setLbl("T102", st.iDelStar == 1 ? "Delta" : "Star");
        }
        row(l, "T103", "T104", "T105", tr("Velocita' di rotazione"), tr("g/min"),
            gbMotoEC ? text(ecRpm) : text(vb::CInt(st.flGirMin)));
        row(l, "T110", "T111", "T112", tr("Alimentazione"), "V", vb::Trim(gbMotoEC ? ecAlim : szAlim));
        if (hot && st.iNumPoli != 0) {
            if (gbMotoEC)
                row(l, "T113", "T114", "T115", "", "", "");
            else
                row(l, "T113", "T114", "T115", tr("Numero di poli"), "n.", text(st.iNumPoli));
        }
        row(l, "T120", "T121", "T122", gszGrdCap[19], "A", text(gbMotoEC ? ecAmp : st.flAssAmp));
        if (iKind == 2) {
            row(l, "T160", "T161", "T162", tr("Potenza nominale"), szWattUm(),
                szFmtWatt(gbMotoEC ? ecWatt : st.flFattC1));
            l->setLbl("T124", szWattUm());
        }
        if (st.flAsWatt > 0)
            l->setLbl("T123", tr(iKind == 2 ? "Potenza assorbita" : "Potenza totale"));
        l->setLbl("T124", szWattUm());
        l->setLbl("T125", szFmtWatt(gbMotoEC ? ecWatt : st.flAsWatt));
        if (hot && st.flLivSon != 0)
            row(l, "T130", "T131", "T132", gszGrdCap[20], um(UM_DBA), fmt(st.flLivSon, UM_DBA));
        if (hot) {
            l->setLbl("T150", tr("Classe di efficienza"));
            const double p = gbMotoEC ? ecWatt : st.flAsWatt;
            // One unit's capacity over one unit's fans; no class without fan power.
            l->setLbl("T152", st.iGamm == 1001 ? std::string() : szClsEffUnit(gflResaPrt * 1000, p));
        }
        if (cold && st.flPreSon > 0)
            row(l, "T153", "T154", "T155",
                gszGrdCap[12] + " " +
                    (stUsrCfg.iImperial != 0 ? vb::Format(flSI2Um(st.flDbaMet, UM_LENGTH), "0") + " ft."
                                             : text(st.flDbaMet) + " m."),
                um(UM_DBA), text(st.flPreSon));
        if (water && st.iCircui0 != 0)
            row(l, "T140", "T141", "T142", tr("Circuiti"), "n.", text(st.iCircuit));
    }

    // 7. The EC rows.
    for (const char *k : {"T170", "T171", "T172", "T173", "T174", "T175"})
        l->setLbl(k, "");
    if ((iKind == 2 || iKind == 4) && gbMotoEC) {
        row(l, "T170", "T171", "T172", tr("Potenza") + " Max EC", szWattUm(), szFmtWatt(gflMaxWattEC));
        row(l, "T173", "T174", "T175", tr("Assorbimento") + " Max EC", "A", text(gflMaxAmpEC));
    }

    // 8. Old ranges: the dimensions as two strings.
    if (!szImg.empty() && szImg[0] == '_') {
        l->setLbl("P003", szOldDims(st, "ABCDEFG"));
        l->setLbl("P013", szOldDims(st, "HLMNPQR"));
    }

    // 9. Dimension letters.
    for (const Letter &q : kLetters) {
        const std::string &v = st.*q.field;
        if (!v.empty()) {
            l->setLbl(q.keyLetter, std::string(1, q.letter));
            l->setLbl(q.keyValue, szFmtQuota(v));
        } else if (q.letter == 'T') {
            l->setLbl(q.keyLetter, "");
            l->setLbl(q.keyValue, "");
        }
    }
}
