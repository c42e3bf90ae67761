#include "app/catalog/ColdRoomLists.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/core/Units.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <QComboBox>

ST_PRO stPro;

namespace {
// vResetState puts the current product back as at launch.
const bool kStateResetAdded = (vAddStateReset([] { stPro = {}; }), true);
} // namespace

namespace {

bool bBlank(const vb::Variant &v) { return vb::Trim(szVar2Str(v)).empty(); }

// The check before an addition: list full, or a name already held (compared
// in upper case); the name is turned to upper case in place.
template <typename Items, typename NameOf>
std::string szCheck(const Items &items, int kMax, std::string &szName, NameOf nameOf, const char *szFull,
                    const char *szDup)
{
    if (static_cast<int>(items.size()) >= kMax)
        return szFull;
    szName = vb::UCase(szName);
    std::string res;
    for (const auto &e : items)
        if (vb::UCase(nameOf(e)) == szName)
            res = szDup;
    return res;
}

void vMoveGrid(ui::Grid *grd, int iRow, int nRows)
{
    if (iRow >= 0 && iRow < nRows) {
        grd->setRow(0);
        grd->setRow(iRow);
    }
}

} // namespace

// ---- CPro -------------------------------------------------------------------

CPro &CPro::instance()
{
    static CPro inst;
    return inst;
}

void CPro::vClear()
{
    items_.clear();
    cur_ = 0;
}

void CPro::vLoadPro()
{
    // Translation pass: every product's name in the current language.
    db::Recordset rs;
    if (bCatOpen(kDbVarnel, "SELECT * FROM TbPro", rs)) {
        for (; !rs.Eof(); rs.MoveNext()) {
            if (bBlank(rs["szDesPro"]))
                continue;
            const std::string szTra = szCatTranslate(szVar2Str(rs["szDesPro"]));
            bCatExec(kDbVarnel, "UPDATE TbPro SET szDesTra=? WHERE iPri_Key=?",
                     {szTra, static_cast<int64_t>(lVar2Lng(rs["iPri_Key"]))});
        }
        rs.Close();
    }
    // Load pass.
    items_.clear();
    cur_ = 0;
    if (bCatOpen(kDbVarnel, "SELECT * FROM TbPro ORDER BY iCodCate, szDesTra", rs)) {
        for (; !rs.Eof(); rs.MoveNext()) {
            if (bBlank(rs["szDesPro"]))
                continue;
            ST_PRO p;
            p.iCodCate = iVar2Int(rs["iCodCate"]);
            p.iFlag0 = iVar2Int(rs["iFlag0"]);
            p.iFlag1 = iVar2Int(rs["iFlag1"]);
            p.szDesTra = szVar2Str(rs["szDesTra"]);
            p.flTConge = flVar2Dbl(rs["flTConge"]);
            p.flCalSp0 = flVar2Dbl(rs["flCalSp0"]);
            p.flCalSp1 = flVar2Dbl(rs["flCalSp1"]);
            p.flCalLat = flVar2Dbl(rs["flCalLat"]);
            p.flCalRes = flVar2Dbl(rs["flCalRes"]);
            p.flUmReFr = flVar2Dbl(rs["flUmReFr"]);
            p.flPesSpe = flVar2Dbl(rs["flPesSpe"]);
            p.flConCgl = flVar2Dbl(rs["flConCgl"]);
            items_.push_back(std::move(p));
        }
        rs.Close();
    }
}

void CPro::vSetPtr(int16_t iCodCate, const std::string &szName)
{
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].szDesTra == szName && items_[i].iCodCate == iCodCate) {
            cur_ = static_cast<int>(i);
            return;
        }
    }
    cur_ = static_cast<int>(items_.size());
}

void CPro::vLoasStPro()
{
    if (cur_ >= 0 && cur_ < count())
        stPro = items_[static_cast<size_t>(cur_)];
    else
        stPro = ST_PRO{};
}

std::string CPro::szGetDesPro() const
{
    return cur_ >= 0 && cur_ < count() ? items_[static_cast<size_t>(cur_)].szDesTra : std::string();
}

std::string CPro::szChkPro(std::string &szName) const
{
    return szCheck(items_, kMax, szName, [](const ST_PRO &p) { return p.szDesTra; }, "Too much products defined",
                   "Product already defined");
}

void CPro::vAddPro()
{
    items_.push_back(stPro);
    cur_ = count() - 1;
}

void CPro::vLoadProGrd(ui::Grid *grd, ui::XArray &arr)
{
    const int16_t iCat = CCat::instance().iGetCodCat();
    int n = 0;
    for (const ST_PRO &p : items_)
        if (p.iCodCate == iCat)
            ++n;
    arr.ReDim(n - 1, 1);
    int r = 0;
    for (const ST_PRO &p : items_)
        if (p.iCodCate == iCat)
            arr.setValue(r++, 0, p.szDesTra);
    grd->setArray(&arr);
    grd->ReBind();
    grd->Refresh();
    // Moved once the rebinding is done (a rebind resets the current row).
    if (r > 0)
        grd->setRow(0);
}

// ---- CCat -------------------------------------------------------------------

CCat &CCat::instance()
{
    static CCat inst;
    return inst;
}

void CCat::vClear()
{
    items_.clear();
    cur_ = 0;
}

void CCat::vLoadCat()
{
    items_.clear();
    cur_ = 0;
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT * FROM TbCat", rs))
        return;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (bBlank(rs["szDesCat"]))
            continue;
        items_.push_back({iVar2Int(rs["iCodCate"]), szCatTranslate(szVar2Str(rs["szDesCat"]))});
    }
    rs.Close();
}

void CCat::vSetPtr(int16_t iCodCate)
{
    size_t i = 0;
    while (i < items_.size() && items_[i].iCodCate != iCodCate)
        ++i;
    cur_ = static_cast<int>(i);
}

int16_t CCat::iGetCodCat() const
{
    return cur_ >= 0 && cur_ < count() ? items_[static_cast<size_t>(cur_)].iCodCate : int16_t(0);
}

std::string CCat::szGetDesCat() const
{
    return cur_ >= 0 && cur_ < count() ? vb::Trim(items_[static_cast<size_t>(cur_)].szDesCat) : std::string();
}

void CCat::vLoadCatCbo(QComboBox *cmb)
{
    for (const Entry &e : items_) {
        const std::string code = vb::Right("   " + vb::CStr(e.iCodCate), 3);
        cmb->addItem(QString::fromStdString(code + " - " + e.szDesCat));
    }
    if (cmb->count() > 0)
        cmb->setCurrentIndex(0);
    cur_ = 0;
}

// ---- CIso / CImb --------------------------------------------------------------

namespace {

void vLoadDesVal(std::vector<CIso::Entry> &items, const std::string &szSql, const char *szCol)
{
    items.clear();
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, szSql, rs))
        return;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (bBlank(rs[szCol]))
            continue;
        items.push_back({szCatTranslate(szVar2Str(rs[szCol])), flVar2Dbl(rs["flCondut"])});
    }
    rs.Close();
}

void vLoadDesValGrd(const std::vector<CIso::Entry> &items, ui::Grid *grd, ui::XArray &arr, int iUm, int iRow)
{
    const int n = static_cast<int>(items.size());
    arr.ReDim(n - 1, 1);
    for (int r = 0; r < n; ++r) {
        arr.setValue(r, 0, vb::Trim(items[static_cast<size_t>(r)].szDes));
        arr.setValue(r, 1, vb::CStr(flSI2Um(items[static_cast<size_t>(r)].flCondut, iUm)));
    }
    grd->setArray(&arr);
    grd->ReBind();
    grd->Refresh();
    vMoveGrid(grd, iRow, n);
}

} // namespace

CIso &CIso::instance()
{
    static CIso inst;
    return inst;
}

void CIso::vClear()
{
    items_.clear();
    cur_ = 0;
}

void CIso::vLoadIso()
{
    vLoadDesVal(items_, "SELECT * FROM TbIso", "szDesIso");
    cur_ = 0;
}

std::string CIso::szGetDesIso() const
{
    return cur_ >= 0 && cur_ < count() ? vb::Trim(items_[static_cast<size_t>(cur_)].szDes) : std::string();
}

double CIso::flGetCondut() const
{
    return cur_ >= 0 && cur_ < count() ? items_[static_cast<size_t>(cur_)].flCondut : 0.0;
}

std::string CIso::szChkIso(std::string &szName) const
{
    return szCheck(items_, kMax, szName, [](const Entry &e) { return e.szDes; }, "Too much insulating defined",
                   "Insulating already defined");
}

void CIso::vAddIso(const std::string &szName, double flCondut)
{
    items_.push_back({szName, flCondut});
    cur_ = count() - 1;
}

void CIso::vLoadIsoGrd(ui::Grid *grd, ui::XArray &arr, int16_t iRow)
{
    vLoadDesValGrd(items_, grd, arr, UM_CONDUCT, iRow);
}

CImb &CImb::instance()
{
    static CImb inst;
    return inst;
}

void CImb::vClear()
{
    items_.clear();
    cur_ = 0;
}

void CImb::vLoadImb()
{
    vLoadDesVal(items_, "SELECT * FROM TbImb ORDER BY iNdxVis", "szDesImb");
    cur_ = 0;
}

std::string CImb::szChkImb(std::string &szName) const
{
    return szCheck(items_, kMax, szName, [](const Entry &e) { return e.szDes; }, "Too much packaging defined",
                   "Packaging already defined");
}

void CImb::vAddImb(const std::string &szName, double flSpecHeat)
{
    items_.push_back({szName, flSpecHeat});
    cur_ = count() - 1;
}

void CImb::vLoadImbGrd(ui::Grid *grd, ui::XArray &arr, int32_t lRow)
{
    vLoadDesValGrd(items_, grd, arr, UM_SPEC_HEAT, static_cast<int>(lRow));
}
