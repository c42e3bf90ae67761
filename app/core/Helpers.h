#pragma once
// Small shared helpers: null-safe field readers, SQL text, message boxes
// titled "Varnel", file and system queries, two logarithms, combo filling.
#include "platform/vb/Variant.h"

#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QLineEdit;

// ---- Field readers ------------------------------------------------------
// "" for Empty or Null; otherwise the value as text (numbers with the
// regional decimal separator), blanks trimmed.
std::string szVar2Str(const vb::Variant &var);
// The value rounded to a whole number (a half to the even neighbour) when it
// is numeric (a number, yes/no, or a text that reads as a number under the
// regional settings); otherwise 0. Yes gives -1. Out of range raises 6.
int16_t iVar2Int(const vb::Variant &var);
int32_t lVar2Lng(const vb::Variant &var);
// The value when numeric, otherwise 0 ("12abc" gives 0).
double flVar2Dbl(const vb::Variant &var);
// "0.00.00" for Empty, Null or ""; otherwise the date in the regional
// short-date form, with the time when it is not midnight.
std::string szVar2Date(const vb::Variant &var);

// ---- Texts ------------------------------------------------------------------
// Apostrophes become acute accents (U+00B4), NULs blanks; as many characters.
std::string szSqlTxt(const std::string &szTxt);
// A number as SQL text: "." as the decimal point whatever the regional setting.
std::string szDbl2Sql(double flVal);
// The text before its first NUL, trimmed; "" when there is no NUL.
std::string szCutNull(const std::string &szTxt);

// ---- Message boxes (title "Varnel") -------------------------------------
// Question with Yes/No; returns 6 (Yes) or 7 (No). Text translated.
int iMsgQuestion(const std::string &szMsg);
// Critical icon; text translated.
void vMsgErr(const std::string &szMsg);
// Critical icon; text shown as given.
void vMsgErrRaw(const std::string &szMsg);
// Critical icon: the text translated, then the database file of szDBName
// and why its last statement failed (the table or column the file lacks,
// else the database's own text), for a write or read that gave up.
void vMsgErrDb(const std::string &szMsg, const std::string &szDBName);
// Information icon; text translated.
void vMsgInfo(const std::string &szMsg);

// The translation the message boxes use (the dictionary installs its own at
// start-up); identity until then. An empty function restores the identity.
void vSetTranslator(std::function<std::string(const std::string &)> translator);
// The text through the installed translator ("" stays "" without asking it).
std::string szMsgTranslate(const std::string &szTxt);

// ---- System and controls ---------------------------------------------------
inline constexpr int64_t HKEY_CURRENT_USER = 0x80000001LL;
// The text of a registry value. There is no registry here: the values
// "sDecimal" and "sThousand" of "Control Panel\International" come from the
// regional settings; every other value reads as "".
std::string szRegGetVal(const std::string &szKey, const std::string &szValueName,
                        int64_t lRoot = HKEY_CURRENT_USER);
// The operating-system line of the About box.
std::string szGetWinVer();
// True when the file exists (also when it is locked by another program).
bool bFileExist(const std::string &szFile);
// Selects the whole text of a text box.
void vSelTxt(QLineEdit *txt);
// Fills a combo box with the single column of a query on a named database
// and selects the first item; empty when the query cannot be opened.
void vLoadCmbSql(const std::string &szDBName, QComboBox *cmb, const std::string &szSql);
// " db" followed by the catalogue's version (table DbVer); " db" alone
// when the catalogue is not open.
std::string szGetDbVer();

// ---- Checks and numbers ---------------------------------------------------
// The message of a field left empty: its caption, ": " and the translated
// "Campo obbligatorio", so that it says which field.
std::string szBlankFieldMsg(const std::string &szCaption);
// True, with the message of the field of caption szCaption left empty,
// unless the text holds a number greater than 0.
bool bMissingFld(const std::string &szTxt, const std::string &szCaption);
// The name of a product kind (1, 2, 4, 8, 16) from gszDesType.
std::string szGetDesType(int16_t iType);
// log2(n) rounded to the nearest whole number (a half to even); n <= 0 raises 5.
int16_t iLog2(int16_t n);
// log10(x); x <= 0 raises 5.
double flLog10(double x);
