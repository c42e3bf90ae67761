#include "app/core/Helpers.h"

#include "app/core/CDatabase.h"
#include "app/core/State.h"
#include "platform/sys/OsVersion.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char *kTitle = "Varnel";
constexpr const char *kAcute = "\xC2\xB4"; // "´", U+00B4

std::function<std::string(const std::string &)> &translator()
{
    static std::function<std::string(const std::string &)> fn;
    return fn;
}

// Numeric in the readers' sense: a number, a yes/no value, or a text that
// reads as a number under the regional settings (a date is not).
bool isNumericValue(const vb::Variant &var)
{
    if (var.isNumber() || var.isBool())
        return true;
    if (var.isText()) {
        double d = 0;
        return vb::parseRegional(var.toText(), d);
    }
    return false;
}

int box(const std::string &text, ui::MsgIcon icon, ui::MsgButtons buttons)
{
    return ui::msgService().show(kTitle, text, icon, buttons);
}

} // namespace

// ---- Field readers ------------------------------------------------------

std::string szVar2Str(const vb::Variant &var)
{
    if (var.isEmpty() || var.isNull())
        return {};
    return vb::Trim(vb::CStr(var));
}

double flVar2Dbl(const vb::Variant &var)
{
    if (!isNumericValue(var))
        return 0.0;
    return vb::CDbl(var);
}

int16_t iVar2Int(const vb::Variant &var)
{
    if (!isNumericValue(var))
        return 0;
    return vb::CInt(vb::CDbl(var));
}

int32_t lVar2Lng(const vb::Variant &var)
{
    if (!isNumericValue(var))
        return 0;
    return vb::CLng(vb::CDbl(var));
}

std::string szVar2Date(const vb::Variant &var)
{
    if (var.isEmpty() || var.isNull() || (var.isText() && var.toText().empty()))
        return "0.00.00";
    return vb::Trim(vb::FormatGeneralDate(vb::CDate(var)));
}

// ---- Texts ------------------------------------------------------------------

std::string szSqlTxt(const std::string &szTxt)
{
    std::string out;
    out.reserve(szTxt.size() + 8);
    for (char c : szTxt) {
        if (c == '\'')
            out += kAcute;
        else if (c == '\0')
            out += ' ';
        else
            out += c;
    }
    return out;
}

std::string szDbl2Sql(double flVal)
{
    // The general text with "." whatever the regional separator.
    return vb::Trim(vb::numberText(vb::finite(flVal)));
}

std::string szCutNull(const std::string &szTxt)
{
    const size_t at = szTxt.find('\0');
    if (at == std::string::npos || at == 0)
        return {};
    return vb::Trim(std::string_view(szTxt).substr(0, at));
}

// ---- Message boxes ----------------------------------------------------------

void vSetTranslator(std::function<std::string(const std::string &)> fn) { translator() = std::move(fn); }

std::string szMsgTranslate(const std::string &szTxt)
{
    if (szTxt.empty() || !translator())
        return szTxt;
    return translator()(szTxt);
}

int iMsgQuestion(const std::string &szMsg)
{
    return box(szMsgTranslate(szMsg), ui::MsgIcon::Question, ui::MsgButtons::YesNo);
}

void vMsgErr(const std::string &szMsg) { box(szMsgTranslate(szMsg), ui::MsgIcon::Critical, ui::MsgButtons::Ok); }

void vMsgErrRaw(const std::string &szMsg) { box(szMsg, ui::MsgIcon::Critical, ui::MsgButtons::Ok); }

void vMsgErrDb(const std::string &szMsg, const std::string &szDBName)
{
    box(szMsgTranslate(szMsg) + vb::vbCrLf + CDatabase::instance().szFailure(szDBName), ui::MsgIcon::Critical,
        ui::MsgButtons::Ok);
}

void vMsgInfo(const std::string &szMsg) { box(szMsgTranslate(szMsg), ui::MsgIcon::Information, ui::MsgButtons::Ok); }

// ---- System and controls ---------------------------------------------------

std::string szRegGetVal(const std::string &szKey, const std::string &szValueName, int64_t lRoot)
{
    if (lRoot != HKEY_CURRENT_USER || vb::StrComp(szKey, "Control Panel\\International", true) != 0)
        return {};
    if (vb::StrComp(szValueName, "sDecimal", true) == 0)
        return szCutNull(vb::regional().decimalSeparator + std::string(1, '\0'));
    if (vb::StrComp(szValueName, "sThousand", true) == 0)
        return szCutNull(vb::regional().thousandsSeparator + std::string(1, '\0'));
    return {};
}

std::string szGetWinVer() { return sys::osVersionLine(); }

bool bFileExist(const std::string &szFile)
{
    if (szFile.empty())
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(szFile), ec);
}

void vSelTxt(QLineEdit *txt)
{
    if (txt)
        txt->setSelection(0, static_cast<int>(txt->text().size()));
}

void vLoadCmbSql(const std::string &szDBName, QComboBox *cmb, const std::string &szSql)
{
    if (!cmb)
        return;
    cmb->clear();
    db::Recordset rs;
    if (CDatabase::instance().RSOpen(szDBName, szSql, rs)) {
        try {
            while (!rs.Eof()) {
                cmb->addItem(QString::fromStdString(szVar2Str(rs.Fields(0))));
                rs.MoveNext();
            }
        } catch (const vb::RuntimeError &e) {
            vMsgErrRaw(e.message());
        }
        rs.Close();
    }
    if (cmb->count() > 0)
        cmb->setCurrentIndex(0);
}

std::string szGetDbVer()
{
    std::string ver;
    CDatabase &db = CDatabase::instance();
    if (!db.connection("VARNEL"))
        return " db";
    db::Recordset rs;
    if (db.RSOpen("VARNEL", "SELECT * FROM DbVer", rs)) {
        if (!rs.Eof()) {
            const int i = rs.FieldIndex("szDBVer") >= 0 ? rs.FieldIndex("szDBVer") : rs.FieldIndex("szVer");
            if (i >= 0)
                ver = szVar2Str(rs.Fields(i));
        }
        rs.Close();
    }
    return " db" + ver;
}

// ---- Checks and numbers ---------------------------------------------------

std::string szBlankFieldMsg(const std::string &szCaption)
{
    return vb::Trim(szCaption) + ": " + szMsgTranslate("Campo obbligatorio");
}

bool bMissingFld(const std::string &szTxt, const std::string &szCaption)
{
    if (!szTxt.empty() && flVar2Dbl(vb::Variant(szTxt)) > 0)
        return false;
    vMsgErrRaw(szBlankFieldMsg(szCaption));
    return true;
}

std::string szGetDesType(int16_t iType)
{
    const int16_t i = iLog2(iType);
    if (i < 0 || i >= kDesTypes)
        vb::raise(vb::errSubscript);
    return gszDesType[static_cast<size_t>(i)];
}

int16_t iLog2(int16_t n) { return vb::CInt(vb::log(n) / vb::log(2.0)); }

double flLog10(double x) { return vb::log(x) / vb::log(10.0); }
