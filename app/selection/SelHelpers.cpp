#include "app/selection/SelHelpers.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/core/Dictionary.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <QComboBox>
#include <QLineEdit>

bool gbMotoEC = false;
double gflMaxAmpEC = 0;
double gflMaxWattEC = 0;

namespace {
using Member = int16_t ST_ITEM::*;
constexpr Member kCollet[10] = {&ST_ITEM::iCollet0, &ST_ITEM::iCollet1, &ST_ITEM::iCollet2, &ST_ITEM::iCollet3,
                                &ST_ITEM::iCollet4, &ST_ITEM::iCollet5, &ST_ITEM::iCollet6, &ST_ITEM::iCollet7,
                                &ST_ITEM::iCollet8, &ST_ITEM::iCollet9};
constexpr Member kCircui[10] = {&ST_ITEM::iCircui0, &ST_ITEM::iCircui1, &ST_ITEM::iCircui2, &ST_ITEM::iCircui3,
                                &ST_ITEM::iCircui4, &ST_ITEM::iCircui5, &ST_ITEM::iCircui6, &ST_ITEM::iCircui7,
                                &ST_ITEM::iCircui8, &ST_ITEM::iCircui9};
constexpr Member kColleN[10] = {&ST_ITEM::iColleN0, &ST_ITEM::iColleN1, &ST_ITEM::iColleN2, &ST_ITEM::iColleN3,
                                &ST_ITEM::iColleN4, &ST_ITEM::iColleN5, &ST_ITEM::iColleN6, &ST_ITEM::iColleN7,
                                &ST_ITEM::iColleN8, &ST_ITEM::iColleN9};
int16_t variantField(const ST_ITEM &st, const Member (&fields)[10], int n)
{
    return n >= 0 && n <= 9 ? st.*fields[n] : 0;
}
} // namespace

int16_t iCollVarCode(const ST_ITEM &st, int n) { return variantField(st, kCollet, n); }
int16_t iCollVarCircuits(const ST_ITEM &st, int n) { return variantField(st, kCircui, n); }
int16_t iCollVarCount(const ST_ITEM &st, int n) { return variantField(st, kColleN, n); }

int16_t iSetCollVar(ST_ITEM &st, int16_t n)
{
    st.flDtReal = 0;
    st.flResaUn = 0;
    st.iCollNdx = n;
    if (n >= 0 && n <= 9) {
        st.iCollett = iCollVarCode(st, n);
        st.iCircuit = iCollVarCircuits(st, n);
    }
    return st.iCircuit;
}

std::string szClsEffUnit(double flCapW, double flFanW)
{
    if (!(flFanW > 0))
        return {};
    return szClsEff(flCapW / flFanW);
}

std::string szClsEff(double flRatio)
{
    if (flRatio >= 240)
        return "A++";
    if (flRatio >= 160)
        return "A+";
    if (flRatio >= 110)
        return "A";
    if (flRatio >= 70)
        return "B";
    if (flRatio >= 45)
        return "C";
    if (flRatio >= 30)
        return "D";
    return "E";
}

void vGetEleItm(double &flAmp, double &flWatt, double &flAmpMax, double &flWattMax, double &flRpm,
                const std::string &szCod, std::string &szAlim)
{
    flAmp = flWatt = flAmpMax = flWattMax = flRpm = 0;
    szAlim.clear();
    db::Recordset rs;
    if (!bCatOpen("VARNEL", "SELECT * From ItmAppo WHERE (szCod= ?)", rs, {vb::Variant(szCod)}))
        return;
    if (!rs.Eof()) {
        flAmp = flVar2Dbl(rs["flAssAmp"]);
        flWatt = flVar2Dbl(rs["flAsWatt"]);
        flAmpMax = flQuotaNum(szVar2Str(rs["szQuotaX"]));
        flWattMax = flQuotaNum(szVar2Str(rs["szQuotaY"]));
        flRpm = flVar2Dbl(rs["flGirMin"]);
        szAlim = szVar2Str(rs["szQuotaZ"]);
    }
    rs.Close();
}

bool bEndCollVar(int16_t n, const ST_ITEM &st, ST_COL_CALC (&arr)[11])
{
    if (n >= 0 && n <= 8) {
        vResetStColCalc(arr[n + 1]);
        return iCollVarCode(st, n + 1) == 0;
    }
    return n == 9;
}

bool bBoxBlank(const QLineEdit *box) { return vb::Trim(box->text().toStdString()).empty(); }

std::string szBlankFieldMsg(const std::string &szCaption) { return szCaption + ": " + szTranslate("Campo obbligatorio"); }

int16_t iGetVelVen(const QComboBox *cmb)
{
    if (cmb == nullptr || cmb->isHidden())
        return 3;
    return cmb->currentText().toStdString() == vb::Trim(szTranslate("Alta velocita'")) ? 1 : 2;
}

void vFillVelVen(QComboBox *cmb)
{
    const QSignalBlocker block(cmb);
    cmb->clear();
    cmb->addItem(QString::fromStdString(szTranslate("Alta velocita'")));
    cmb->addItem(QString::fromStdString(szTranslate("Bassa velocita'")));
    cmb->setCurrentIndex(0);
}

void vGamOpzOfItm(ST_GAM &gam, const ST_ITEM &itm)
{
    vResetStGamOpz(gam);
    gam.iFlgScam = itm.iFlgScam;
    gam.iFlgCarr = itm.iFlgCarr;
    gam.iFlgAlim = itm.iFlgAlim;
    gam.iFlgMoto = itm.iFlgMoto;
    gam.iFlgSbri = itm.iFlgSbri;
    gam.iDefAlim = itm.iStdAlim;
}

bool bAskNoContinue(int16_t iKind)
{
    const std::string szMsg = std::string(iKind == 4 ? "Dry Cooler" : "Brine") + "\r\nSi desidera Continuare???";
    return ui::msgService().show("Varnel", szMsg, ui::MsgIcon::Question, ui::MsgButtons::YesNo) == ui::kNo;
}

double flGetLimTem(double flPasAle)
{
    db::Recordset rs;
    double fl = 0;
    if (bCatOpen(kDbVarnel, "SELECT flLimTem FROM TabLimTem WHERE flPassAl=" + szDbl2Sql(flPasAle), rs)) {
        if (!rs.Eof())
            fl = flVar2Dbl(rs["flLimTem"]);
        rs.Close();
    }
    return fl;
}

double flQuotaNum(const std::string &szTxt)
{
    // Written with the regional symbol (szQuotaX) or with "." (szQuotaY and
    // the catalogue); never with thousands separators.
    return vb::Val(vb::Replace(szTxt, ",", "."));
}

namespace {

bool imperialUnits() { return stUsrCfg.iImperial != 0; }

// "12 mm" or "12": the millimetres of a catalogue text that is a number
// with or without its unit; false for any other text ("G 1", "1\"1/2").
bool bMmText(const std::string &szTxt, double &flMm)
{
    std::string t = vb::Trim(szTxt);
    if (vb::Right(t, 2) == "mm")
        t = vb::Trim(vb::Left(t, vb::Len(t) - 2));
    if (t.find_first_of("0123456789") == std::string::npos || t.find_first_not_of("0123456789.,") != std::string::npos)
        return false;
    flMm = flQuotaNum(t);
    return true;
}

} // namespace

std::string szFmtWatt(double flW) { return flW == 0 ? "0" : vb::Format(flW, "######0"); }

std::string szWattUm() { return "Watt"; }

std::string szCapWatt(const std::string &szCaption) { return szCapUmTxt(szCaption, szWattUm()); }

std::string szFmtFanDia(double flDiaMm)
{
    return imperialUnits() ? vb::Trim(szFmtUm(flDiaMm, UM_THICK)) : vb::CStr(flDiaMm);
}

std::string szFanDiaUm() { return imperialUnits() ? vb::Trim(stUm[UM_THICK].szUm) : std::string(); }

std::string szFmtQuota(const std::string &szQuota)
{
    double mm = 0;
    if (!imperialUnits() || !bMmText(szQuota, mm))
        return szQuota;
    const double in = flSI2Um(mm, UM_THICK);
    return vb::Format(in, in < 10 ? "0.00" : "0.0") + " " + vb::Trim(stUm[UM_THICK].szUm);
}
