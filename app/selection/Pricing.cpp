/*
 * Prices the models held in the work table ItmAppo. vSetFlgOpzMoto sets the shared motor and
 * option flags first. vCalcPrzItmAppo then walks every row and works out the list price, option
 * prices, motor surcharge and family extra or discount, plus, for EC motors, the fan price via
 * bGetLetVen, vGetVenData and vGetPreMot. It writes prices and electrical data back to each row by
 * lCnt. bCalcPrzSel runs that walk inside bCatReads and calls vClrItmAppo when it reports false.
 */
#include "app/selection/Pricing.h"
#include "app/catalog/CatKeys.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/catalog/CatalogSupport.h"
#include "app/core/CDatabase.h"
#include "app/core/Helpers.h"
#include "app/selection/WorkTables.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"


void vSetFlgOpzMoto(int16_t iSbrCode, int16_t iMotCode)
{
    // One motor code sets at most one of the motor flags, so iMotorSurcharge never sees two at
    // once; code 10 marks EC motors.
    gbMotoEC = iMotCode == 10;
    gbOpzMot1 = iMotCode == 1;
    gbOpzMot8 = iMotCode == 8;
    gbOpzMot9 = iMotCode == 9;
    gbOpzSbr3 = iSbrCode == 3;
}

std::string szQuotaXText(double flAmpMax) { return vb::Trim(vb::Format(flAmpMax, "##.##")); }

std::string szQuotaYText(double flWattMax)
{
    // Str's text without its leading zero: 0.5 gives ".5", -0.5 "-.5".
    std::string s = vb::numberText(flWattMax);
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return s;
}

bool bGetLetVen(int16_t iKind, int16_t iFami, int16_t iGamm, const std::string &szDes, const std::string &szCod,
                std::string &szLet)
{
    szLet.clear();
    if (iKind == 2 || iKind == 4) {
        static const int16_t kRanges[] = {4, 6, 7, 9, 10, 12, 13};
        // For condensers (2) and dry coolers (4), only family 8 and the listed ranges carry a fan
        // letter; the others succeed with an empty letter.
        const bool bLetter = iFami == 8 || std::find(std::begin(kRanges), std::end(kRanges), iGamm) != std::end(kRanges);
        if (!bLetter)
            return true;
        long pos = iKind == 2 ? 6 : 7;
        if (vb::Len(szDes) < pos)
            return false;
        // A character with code 57 or below (a digit, space or punctuation) is not the letter, so
        // the next one is taken: for kind 2, with '4' sixth and 'B' seventh, the letter is "B". A
        // description too short for the position gives false.
        if (vb::Asc(vb::Mid(szDes, pos, 1)) <= 57) {
            ++pos;
            if (vb::Len(szDes) < pos)
                return false;
        }
        szLet = vb::Mid(szDes, pos, 1);
        return true;
    }
    // Any other kind (1 unit coolers, 8 brine coolers): "Y" when the code ends in "bv", otherwise
    // "Z".
    szLet = vb::Right(szCod, 2) == "bv" ? "Y" : "Z";
    return true;
}

void vGetVenData(int16_t iFami, int16_t iGamm, double flDiaVen, const std::string &szLetVen, int16_t iDelStar,
                 double &flPreVen, double &flAssVen, double &flPotVen, double &flGirMin, std::string &szAlimen,
                 double &flAMxVen, double &flPMxVen)
{
    // Zeroed first, so a failed query or a missing row leaves every output at 0 and the supply
    // text empty.
    flPreVen = flAssVen = flPotVen = flGirMin = flAMxVen = flPMxVen = 0;
    szAlimen.clear();
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel,
                  "SELECT * From TbPreMot WHERE (iFami=?) and (iGamm=?) and (flDiaVen=?) and (szLetVen=?) and "
                  "(iDelStar=?)",
                  rs,
                  {vb::Variant(static_cast<int>(iFami)), vb::Variant(static_cast<int>(iGamm)), vb::Variant(flDiaVen),
                   vb::Variant(szLetVen), vb::Variant(static_cast<int>(iDelStar))}))
        return;
    if (!rs.Eof()) {
        flPreVen = flVar2Dbl(rs["flPreVen"]);
        flAssVen = flVar2Dbl(rs["flAssVen"]);
        flPotVen = flVar2Dbl(rs["flPotVen"]);
        flGirMin = flVar2Dbl(rs["flGirMin"]);
        szAlimen = szVar2Str(rs["szAlimen"]);
        flAMxVen = flVar2Dbl(rs["flAMxVen"]);
        flPMxVen = flVar2Dbl(rs["flPMxVen"]);
    }
    rs.Close();
}

bool vGetPreMot(int16_t iKind, int16_t iFami, int16_t iGamm, double flDiaVen, const std::string &szDes,
                const std::string &szCod, int16_t iDelStar, int16_t iNumMoto, int16_t iNumUnit, double &flPzoApp,
                double &flPzoVen)
{
    std::string szLet;
    if (!bGetLetVen(iKind, iFami, iGamm, szDes, szCod, szLet))
        return false;
    // Family kFamR410A takes the fan prices of family 2.
    const int16_t iFamKey = iFami == kFamR410A ? 2 : iFami;
    double pre = 0, amp = 0, pot = 0, rpm = 0, amx = 0, pmx = 0;
    std::string alim;
    vGetVenData(iFamKey, iGamm, vb::CLng(flDiaVen), szLet, iDelStar, pre, amp, pot, rpm, alim, amx, pmx);
    // The fan price counts each motor of each unit and is added to the caller's totals, not set: 2
    // motors at 120 in 3 units add 720. A fan row that is not found prices at 0 and still returns
    // true; false comes only from the letter.
    const double fan = iNumMoto * pre * iNumUnit;
    flPzoApp += fan;
    flPzoVen += fan;
    // Electrical data are per unit: motor count times the per-motor value, rounded to two
    // decimals. Speed is taken as it is.
    gflEleAmp = vb::Round(iNumMoto * amp, 2);
    gflEleWatt = vb::Round(iNumMoto * pot, 2);
    gflMaxAmpEC = vb::Round(iNumMoto * amx, 2);
    gflMaxWattEC = vb::Round(iNumMoto * pmx, 2);
    gflEleRpm = vb::Round(rpm, 2);
    gszEleAlim = alim;
    return true;
}

namespace {

bool isOneOf(const std::string &s, std::initializer_list<const char *> list)
{
    return std::any_of(list.begin(), list.end(), [&](const char *x) { return s == x; });
}

// The list price of one unit.
double flListPrice(int16_t iKind, int16_t iPrzSel, const db::Recordset &rs, const ST_OPZ &stSbri)
{
    const double ev = flVar2Dbl(rs["flPrisEV"]);
    if (iKind == 1 || iKind == 8) {
        // Unit coolers and brine coolers pick the column by iBitP (1 EV, 2 WW, otherwise NH). A
        // price of 0 falls back to EV, as does family 7 with iBitP 3.
        double L = stSbri.iBitP == 1 ? ev : stSbri.iBitP == 2 ? flVar2Dbl(rs["flPrisWW"]) : flVar2Dbl(rs["flPrisNH"]);
        if (L == 0)
            L = ev;
        if (szVar2Str(rs["iFami"]) == "7" && stSbri.iBitP == 3)
            L = ev;
        return L;
    }
    if (iKind == 2 || iKind == 4)
        return iPrzSel == 1 ? ev : flVar2Dbl(rs["flPrisNH"]);
    return 0;
}

// The family extra (brine coolers) or discount (dry coolers).
double flFamilyExtra(int16_t iKind, const std::string &szCode, const db::Recordset &rs, double L)
{
    if (iKind == 8) {
        // szCode joins the family and range texts, so family 3 range 2 is "32". Code "32" with a
        // fan of 500 is tested before the 250 list, which also names 32.
        if (isOneOf(szCode, {"11", "12", "13", "21", "41"}))
            return 150;
        if (szCode == "32" && szVar2Str(rs["flDiaVen"]) == "500")
            return 0;
        if (isOneOf(szCode, {"14", "32", "312", "37", "42", "44"}))
            return 250;
        return 0;
    }
    if (iKind == 4 && isOneOf(szCode, {"2103", "2105", "2108", "24", "210", "211"}))
        return -(0.05 * L);
    return 0;
}

// The motor surcharge per motor of the option flags.
int iMotorSurcharge(int16_t iKind, long iDia)
{
    // Amounts are per motor; option 9 depends on the fan diameter, with unlisted diameters taking
    // 186.
    if (gbOpzMot1)
        return 86;
    if (gbOpzMot8 && (iKind == 1 || iKind == 8 || iKind == 2 || iKind == 4))
        return 109;
    if (gbOpzMot9) {
        if (iKind == 1 || iKind == 8)
            return iDia == 560 || iDia == 630 ? 164 : 186;
        if (iKind == 2 || iKind == 4)
            return iDia == 630 || iDia == 710 || iDia == 910 || iDia == 1000 ? 164 : 186;
    }
    return 0;
}

} // namespace

bool vCalcPrzItmAppo(int16_t iKind, int16_t iPrzSel, const ST_OPZ &stScam, const ST_OPZ &stCarr,
                     const ST_OPZ &stAlim, const ST_OPZ &stMoto, const ST_OPZ &stSbri)
{
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo", rs))
        return false;
    // One option group marked as not priced zeroes every row's total, while the other price parts
    // are still written.
    const bool bNoPz = stScam.iNoPz != 0 || stCarr.iNoPz != 0 || stAlim.iNoPz != 0 || stMoto.iNoPz != 0 ||
                       stSbri.iNoPz != 0;
    std::string szRefused;
    CWorkRefill refill;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t lCnt = lVar2Lng(rs["lCnt"]);
        const int16_t n = iVar2Int(rs["iNumUnit"]);
        const double L = flListPrice(iKind, iPrzSel, rs, stSbri);
        const std::string szCode = szVar2Str(rs["iFami"]) + szVar2Str(rs["iGamm"]);
        const double E = flFamilyExtra(iKind, szCode, rs, L);
        // Option prices are fractions of the list price: with L = 1000 and flCoP 0.05, an option
        // costs 50.
        const double pSca = stScam.flCoP * L;
        const double pCar = stCarr.flCoP * L;
        const double pAli = stAlim.flCoP * L;
        double pVen = stMoto.flCoP * L;
        const int16_t iMoto = iVar2Int(rs["iNumMoto"]);
        const long iDia = vb::CLng(flVar2Dbl(rs["flDiaVen"]));
        pVen += static_cast<double>(iMotorSurcharge(iKind, iDia)) * iMoto;
        double S = 0;
        // Option 3 for unit and brine coolers: 10 % for code 32 with flPasAle 8.5, nothing for 71
        // and 72, 15 % otherwise.
        if ((iKind == 1 || iKind == 8) && gbOpzSbr3) {
            if (szCode == "32" && flVar2Dbl(rs["flPasAle"]) == 8.5)
                S = 0.1 * L;
            else if (szCode != "71" && szCode != "72")
                S = 0.15 * L;
        }
        const double C = pSca + pCar + pAli + pVen + S + E;
        // Example: L = 1000, C = 150 and two units give 2300.
        double app = (L + C) * n;
        const std::string szCod = szVar2Str(rs["szCod"]);
        bool bEleMot = gbMotoEC && iVar2Int(rs["iFlgAlim"]) != 2048;
        bool bPriced = true;
        if (bEleMot) {
            // vGetPreMot adds the fan price to app and pVen after C is formed, so flPzoOpz leaves
            // it out while flPzoApp and flPzoVen include it.
            bPriced = vGetPreMot(iKind, iVar2Int(rs["iFami"]), iVar2Int(rs["iGamm"]), flVar2Dbl(rs["flDiaVen"]),
                                 szVar2Str(rs["szDes"]), szCod, iVar2Int(rs["iDelStar"]), iMoto, n, app, pVen);
            // A motor price a calculation could not read: the refill is
            // rolled back, and the calculation drops its rows and says why.
            if (CDatabase::instance().bWatchedReadFailed(kDbVarnel))
                return false;
            if (!bPriced) {
                // Only the first model whose fan letter could not be read is named in the message;
                // its row keeps its own electrical data and gets a total of 0.
                if (szRefused.empty())
                    szRefused = szCod;
                bEleMot = false;
            }
        }
        if (!bEleMot) {
            // The row's own electrical data, as stored.
            gflEleAmp = flVar2Dbl(rs["flAssAmp"]);
            gflEleWatt = flVar2Dbl(rs["flAsWatt"]);
            gflMaxAmpEC = flQuotaNum(szVar2Str(rs["szQuotaX"]));
            gflMaxWattEC = flQuotaNum(szVar2Str(rs["szQuotaY"]));
            gflEleRpm = flVar2Dbl(rs["flGirMin"]);
            gszEleAlim = szVar2Str(rs["szQuotaZ"]);
        }
        const double tot = bNoPz || !bPriced ? 0 : app;
        bCatExec(kDbVarnel,
                 "UPDATE ItmAppo Set flAssAmp=?,flAsWatt=?,flGirMin=?,szQuotaX=?,szQuotaY=?,szQuotaZ=?,flPzoTot=?,"
                 "flPzoApp=?,flPzoLis=?,flPzoOpz=?,flPzoSca=?,flPzoCar=?,flPzoAli=?,flPzoVen=?,flPzoSbr=?,flPzoWat=? "
                 "WHERE lCnt=?",
                 {vb::Variant(gflEleAmp), vb::Variant(gflEleWatt), vb::Variant(gflEleRpm),
                  vb::Variant(szQuotaXText(gflMaxAmpEC)), vb::Variant(szQuotaYText(gflMaxWattEC)),
                  vb::Variant(vb::Trim(gszEleAlim)), vb::Variant(tot), vb::Variant(app), vb::Variant(L),
                  vb::Variant(C), vb::Variant(pSca), vb::Variant(pCar), vb::Variant(pAli), vb::Variant(pVen),
                  vb::Variant(S), vb::Variant(E), vb::Variant(static_cast<int>(lCnt))});
    }
    rs.Close();
    // bEnd is asked even after a row failed to price; when it reports false, the message about
    // that row is not shown.
    if (!refill.bEnd())
        return false;
    if (!szRefused.empty()) {
        vMsgErrRaw(szMsgTranslate("Prezzo dei motori non determinabile per il modello") + " " + szRefused);
        return false;
    }
    return true;
}

bool bCalcPrzSel(int16_t iKind, int16_t iPrzSel, const ST_OPZ &stScam, const ST_OPZ &stCarr, const ST_OPZ &stAlim,
                 const ST_OPZ &stMoto, const ST_OPZ &stSbri)
{
    if (bCatReads([&] { vCalcPrzItmAppo(iKind, iPrzSel, stScam, stCarr, stAlim, stMoto, stSbri); }))
        return true;
    vClrItmAppo();
    return false;
}
