// The product code built from the configurator's controls, one character
// (or segment) per control, and the default collectors behind segment 5.
#include "app/rzt/window/FrmRztConfg.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ComboItems.h"
#include "app/catalog/RztQueries.h"
#include "app/core/Helpers.h"
#include "app/rzt/window/FrmRztConfgParts.h"
#include "app/rzt/window/RztSpoCode.h"
#include "platform/ui/Controls.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

using namespace rztwin;

namespace {

// The code box a control feeds and its segment length; box 0 for none.
std::pair<int, int> segOf(int iCtl)
{
    // LT controls (1xx) feed box 22 and their HT counterparts (2xx) feed box 23. Positions inside
    // a segment count from 1, as Mid does.
    switch (iCtl) {
    case 5: case 51: case 52: case 55: return {21, 4};
    case 108: case 111: case 112: return {22, 3};
    case 208: case 211: case 212: return {23, 3};
    case 50: return {24, 4};
    default: return {0, 0};
    }
}

// The box's value as a whole number written in decimal digits, for instance "3".
std::string szIntText(const QLineEdit *t) { return std::to_string(iVar2Int(vb::Variant(txtOf(t)))); }

} // namespace

void FrmRztConfg::vUpdSpoCode(int iCtl)
{
    // While a typed code character sets its control, the code stays as typed.
    if (bTypingCode_)
        return;
    // The tube lists write both characters of box 20 straight from their list indexes, LT first.
    // The motor writes all of box 24. No other part of the code is kept.
    if (iCtl == 105 || iCtl == 205) {
        const std::string s = szSpoTubChr(Cmb[105]->currentIndex()) + szSpoTubChr(Cmb[205]->currentIndex());
        ui::setBoxText(Txt[20], QString::fromStdString(s));
        return;
    }
    if (iCtl == 50) {
        ui::setBoxText(Txt[24], QString::fromStdString(szSpoMotCode(szCmbText(Cmb[50]))));
        return;
    }
    const auto [box, len] = segOf(iCtl);
    if (box == 0)
        return;
    // The other controls each replace one character of the box's current text, after it is fitted
    // to the segment length.
    std::string s = szSpoFit(txtOf(Txt[box]), len);
    switch (iCtl) {
    case 55: {
        const int16_t c = iVar2Int(vb::Variant(vb::Mid(s, 2, 1)));
        // Example: box 21 holding "2418" with bConWidth set gives character 2 = 4, outside 1 to 2,
        // so it becomes "2118".
        if (conf_.bConWidth) {
            if (c != 1 && c != 2)
                vPutSpoChr(s, 2, "1");
        } else if (c < 3 || c > 5) {
            vPutSpoChr(s, 2, "3");
        }
        break;
    }
    // The pack length changes no character, but the box is still written back fitted to 4
    // characters.
    case 52:
        break;
    case 51:
        vPutSpoChr(s, 4, szSpoVenCode(szCmbText(Cmb[51])));
        // A fan code of "4" allows only 1 or 2 as the first character. Any other fan code allows
        // only 3 or 4. A value outside the allowed pair is set to the lower one.
        if (vb::Mid(s, 4, 1) == "4") {
            if (vb::Mid(s, 1, 1) != "1" && vb::Mid(s, 1, 1) != "2")
                vPutSpoChr(s, 1, "1");
        } else if (vb::Mid(s, 1, 1) != "3" && vb::Mid(s, 1, 1) != "4") {
            vPutSpoChr(s, 1, "3");
        }
        break;
    case 5:
        // The code holds 1 to 12 fans; any other count leaves a blank, which
        // the segment check refuses.
        vPutSpoChr(s, 3, szSpoFanCount(iVar2Int(vb::Variant(txtOf(Txt[5])))));
        break;
    case 108:
    case 208:
        vPutSpoChr(s, 1, szIntText(Txt[iCtl]));
        break;
    case 111:
    case 211:
        vPutSpoChr(s, 2, szCodFromPasAle(txtOf(Txt[iCtl])));
        break;
    case 112:
    case 212: {
        // A count of two or more digits has no character: a blank, which the
        // segment check refuses, rather than its first digit (another unit).
        const std::string n = vb::Trim(txtOf(Txt[iCtl]));
        const int16_t v = iVar2Int(vb::Variant(n));
        // A single character stays as typed. "07" becomes "7", and "10" leaves a blank.
        vPutSpoChr(s, 3, vb::Len(n) <= 1 ? n : v > 9 ? std::string(" ") : std::to_string(v));
        break;
    }
    default:
        break;
    }
    ui::setBoxText(Txt[box], QString::fromStdString(s));
    vShowSpoGaps();
}

std::string FrmRztConfg::szSpoGapFilled(int iSeg, const std::string &szSeg) const
{
    // The count box behind the segment's third character.
    const int iBox = iSeg == 1 ? 5 : iSeg == 2 ? 112 : iSeg == 3 ? 212 : 0;
    if (iBox == 0)
        return std::string();
    std::string s = szSpoFit(szSeg, kSpoSegLen[iSeg]);
    if (vb::Mid(s, 3, 1) != " ")
        return std::string();
    const std::string n = vb::Trim(txtOf(Txt[iBox]));
    // A blank caused by something else, such as a fan count of 0, is not treated as a gap, so ""
    // comes back.
    const bool noChr = iBox == 5 ? iVar2Int(vb::Variant(n)) > 12 : vb::Len(n) > 1 && iVar2Int(vb::Variant(n)) > 9;
    if (!noChr)
        return std::string();
    // Example: segment 1 "31 4" with 14 fans returns "31C4".
    vPutSpoChr(s, 3, iBox == 5 ? "C" : "9");
    return s;
}

void FrmRztConfg::vShowSpoGaps()
{
    // What the controls hold that the code cannot: its character is blank.
    std::string why;
    auto gap = [&why](const std::string &szCap, const std::string &szVal, const std::string &szMax) {
        // Each value over its limit adds "caption: value > maximum", joined by "; ". When there is
        // none, the label is emptied.
        why += (why.empty() ? "" : "; ") + szCap + ": " + szVal + " > " + szMax;
    };
    const int16_t fans = iVar2Int(vb::Variant(txtOf(Txt[5])));
    if (fans > 12)
        gap(szCap(5), std::to_string(fans), "12");
    for (int i : {112, 212}) {
        const std::string n = vb::Trim(txtOf(Txt[i]));
        if (vb::Len(n) > 1 && iVar2Int(vb::Variant(n)) > 9)
            gap(szCap(i) + (i == 112 ? " LT" : " HT"), n, "9");
    }
    Lbl[19]->setText(QString::fromStdString(why));
    Lbl[19]->setToolTip(Lbl[19]->text());
}

std::string FrmRztConfg::szBuildSpoCod(int iSeg)
{
    static const std::vector<int> kCtls[kSpoSegs] = {
        {105}, {55, 52, 51, 5}, {108, 111, 112}, {108, 111, 112, 208, 211, 212}, {50, 51}, {}};
    // Segment 5 is the LT and HT collector diameters followed by iAnsiDin plus one. For example 2,
    // 3 and 0 give "231".
    if (iSeg == 5) {
        const std::string s = vb::Trim(vb::CStr(stDag.stColDiaL.i_000Dia)) +
                              vb::Trim(vb::CStr(stDag.stColDiaH.i_000Dia)) +
                              vb::Trim(vb::CStr(stDag.iAnsiDin + 1));
        ui::setBoxText(Txt[25], QString::fromStdString(s));
        return s;
    }
    if (iSeg < 0 || iSeg >= kSpoSegs)
        return std::string();
    // Each control of the segment redoes its own character, and the segment's box text is then
    // returned. While bTypingCode_ is set, the boxes come back as typed.
    for (int c : kCtls[iSeg])
        vUpdSpoCode(c);
    return txtOf(Txt[20 + iSeg]);
}

void FrmRztConfg::vBuildSpoCode()
{
    // The six record segments are rebuilt from the controls in order 0 to 5. vShowSpoCode does the
    // reverse, copying the record into the boxes without working anything out.
    std::string *seg[kSpoSegs] = {&conf_.szSpoCod0, &conf_.szSpoCod1, &conf_.szSpoCod2,
                                  &conf_.szSpoCod3, &conf_.szSpoCod4, &conf_.szSpoCod5};
    for (int s = 0; s < kSpoSegs; ++s)
        *seg[s] = szBuildSpoCod(s);
}

void FrmRztConfg::vShowSpoCode()
{
    const std::string *seg[kSpoSegs] = {&conf_.szSpoCod0, &conf_.szSpoCod1, &conf_.szSpoCod2,
                                        &conf_.szSpoCod3, &conf_.szSpoCod4, &conf_.szSpoCod5};
    for (int s = 0; s < kSpoSegs; ++s)
        ui::setBoxText(Txt[20 + s], QString::fromStdString(*seg[s]));
    vShowSpoGaps();
}

void FrmRztConfg::vSetDefColl()
{
    // Each HT collector part is loaded only when its LT part loaded. The diameter is looked up for
    // the first material even if that material failed to load.
    const int32_t lMat = lRztFirstMate();
    if (bLoadStRztMate(stDag.stColMatL, lMat))
        bLoadStRztMate(stDag.stColMatH, lMat);
    const int32_t lNum = lRztFirstNumC();
    if (bLoadStRztNumC(stDag.stColNumL, lNum))
        bLoadStRztNumC(stDag.stColNumH, lNum);
    const int32_t lDia = lRztFirstDiam(lMat);
    if (bLoadStRztDiam(stDag.stColDiaL, lDia))
        bLoadStRztDiam(stDag.stColDiaH, lDia);
}
