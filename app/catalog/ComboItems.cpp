#include "app/catalog/ComboItems.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <QComboBox>

namespace {

// "-" and the text right-aligned in w characters; a text that does not fit
// is refused rather than cut, so the columns after it keep their place.
std::string szNumCol(const std::string &szNum, int w)
{
    const std::string s = vb::Trim(szNum);
    const long l = vb::Len(s);
    if (l > w)
        vb::raise(vb::errOverflow);
    return "-" + vb::Space(w - l) + s;
}

} // namespace

std::string szCmbPadTxt(const std::string &szTxt, int16_t width, int16_t bTranslate)
{
    std::string s = szTxt;
    if (bTranslate != 0 && !s.empty())
        s = szCatTranslate(s);
    const long l = vb::Len(s);
    if (l > width)
        return vb::Left(s, width);
    return s + vb::Space(width - l);
}

std::string szCmbColInt(int16_t value) { return szNumCol(vb::CStr(value), kCmbWidInt); }

std::string szCmbColLng(int32_t value) { return szNumCol(vb::CStr(value), kCmbWidLng); }

std::string szCmbColDbl(double value)
{
    // The general text under the regional settings; when it is too long
    // (very small or large magnitudes), fewer significant digits, down to the
    // exponent form that always fits.
    std::string s = vb::CStr(vb::finite(value));
    if (vb::Len(s) > kCmbWidDbl) {
        for (int digits = 14; digits >= 1 && vb::Len(s) > kCmbWidDbl; --digits) {
            std::string pattern = "0." + std::string(static_cast<size_t>(digits), '#') + "E+0";
            s = vb::Format(value, pattern);
        }
    }
    return szNumCol(s, kCmbWidDbl);
}

std::string szCmbPadInt(int16_t value)
{
    const std::string s = vb::CStr(value);
    const long l = vb::Len(s);
    if (l > kCmbWidInt)
        vb::raise(vb::errOverflow);
    return vb::Space(kCmbWidInt - l) + s;
}

std::string szCmbTutti() { return vb::Trim(szCatTranslate("Tutti")); }

bool bCmbNoTutti(const QComboBox *cmb)
{
    if (cmb == nullptr || !bCmbVisible(cmb))
        return false;
    if (cmb->count() == 0)
        return false;
    // Nothing selected is no choice either.
    if (cmb->currentIndex() < 0)
        return false;
    return vb::Trim(szCmbText(cmb)) != szCmbTutti();
}

std::string szCmbText(const QComboBox *cmb)
{
    if (cmb == nullptr || cmb->currentIndex() < 0)
        return std::string();
    return cmb->currentText().toStdString();
}

std::string szCmbPad(const std::string &szItem, long len)
{
    const long l = vb::Len(szItem);
    if (l >= len)
        return szItem;
    return szItem + vb::Space(len - l);
}

std::string szCmbGetTxt(const std::string &szItem, long pos, long width)
{
    return szVar2Str(vb::Variant(vb::Mid(szItem, pos, width)));
}

int16_t iCmbGetInt(const std::string &szItem, long pos, long width)
{
    return iVar2Int(vb::Variant(vb::Mid(szItem, pos, width)));
}

int32_t lCmbGetLng(const std::string &szItem, long pos, long width)
{
    return lVar2Lng(vb::Variant(vb::Mid(szItem, pos, width)));
}

double flCmbGetDbl(const std::string &szItem, long pos, long width)
{
    return flVar2Dbl(vb::Variant(vb::Mid(szItem, pos, width)));
}

int16_t iCmbGetIntStrict(const std::string &szItem, long pos, long width)
{
    return vb::CInt(vb::Variant(vb::Mid(szItem, pos, width)));
}

bool bCmbVisible(const QComboBox *cmb) { return cmb != nullptr && !cmb->isHidden(); }

void vCmbSetVisible(QComboBox *cmb, bool bVisible)
{
    if (cmb != nullptr)
        cmb->setVisible(bVisible);
}

void vCmbSetIndex(QComboBox *cmb, int index)
{
    if (cmb == nullptr)
        return;
    if (index < 0 || index >= cmb->count())
        index = -1;
    cmb->setCurrentIndex(index);
}

void vCmbAddItem(QComboBox *cmb, const std::string &szItem)
{
    cmb->addItem(QString::fromStdString(szItem));
}
