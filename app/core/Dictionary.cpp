/*
 * Translates program texts from the IN language to the OUT language through an in-memory map
 * filled from TBDICTIONARY of DICTIO, whose keys are case-folded and hold apostrophes in place of
 * acute accents. vLanguageIN and vLanguageOUT look up each language's column name in TbLng.
 * Initialize has to run after both, because vLoadDict builds its SELECT from those two names.
 * Translate looks a text up and, once the map has been loaded, writes an unknown text to the table
 * as a new row; Lookup never writes. The free functions all go through the one shared instance.
 */
#include "app/core/Dictionary.h"

#include "app/core/CDatabase.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Text.h"

#include <QString>
#include <algorithm>
#include <cctype>

namespace {
const std::string kAcute = "\u00B4";
} // namespace

std::string CDictionary::szKey(const std::string &s)
{
    // The same folding is applied when inserting and when searching, so "Motore" and "MOTORE" find
    // one entry.
    return QString::fromStdString(s).toCaseFolded().toStdString();
}

CDictionary &CDictionary::instance()
{
    static CDictionary dict(CDatabase::instance());
    return dict;
}

CDictionary::CDictionary(CDatabase &db) : db_(db) {}

std::string CDictionary::szAcute2Apos(std::string s)
{
    size_t pos = 0;
    // Each multi-byte acute accent becomes a one-byte apostrophe; the search restarts at the same
    // position, which the apostrophe can no longer match.
    while ((pos = s.find(kAcute, pos)) != std::string::npos)
        s.replace(pos, kAcute.size(), "'");
    return s;
}

std::string CDictionary::szGetLngFld(int16_t iLang)
{
    std::string sql = "SELECT szFld FROM TbLng WHERE i_Ndx=?";
    std::string fld;
    db::Recordset rs;
    if (db_.RSOpen("DICTIO", sql, rs, {vb::Variant(static_cast<int>(iLang))})) {
        if (!rs.Eof())
            fld = szVar2Str(rs.Fields("szFld"));
        rs.Close();
    }
    // The column name goes into SQL text: only a plain name is accepted.
    const bool plain = !fld.empty() && std::all_of(fld.begin(), fld.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_';
    });
    // This also covers an index that TbLng has no row for, since fld then stays empty.
    if (!plain) {
        fld.clear();
        vMsgErr("Lingua specificata sconosciuta");
    }
    return fld;
}

void CDictionary::vLanguageIN(int16_t iLang)
{
    iLangIn_ = iLang;
    szFldIn_ = szGetLngFld(iLang);
}

void CDictionary::vLanguageOUT(int16_t iLang)
{
    iLangOut_ = iLang;
    szFldOut_ = szGetLngFld(iLang);
}

void CDictionary::Initialize()
{
    // With equal languages the map is emptied and loaded_ is false, so nothing is looked up or
    // added.
    if (iLangIn_ != iLangOut_) {
        vLoadDict();
    } else {
        dict_.clear();
        loaded_ = false;
    }
}

void CDictionary::vLoadDict()
{
    dict_.clear();
    loaded_ = true;
    lNextId_ = 0;
    if (szFldIn_.empty() || szFldOut_.empty())
        return; // unknown language: reported already; every text shows as it is
    db::Recordset rs;
    std::string sql = "SELECT MAX(ID) AS lMaxId FROM TBDICTIONARY";
    if (db_.RSOpen("DICTIO", sql, rs)) {
        if (!rs.Eof())
            lNextId_ = lVar2Lng(rs.Fields("lMaxId")) + 1;
        rs.Close();
    }
    // Field 0 is the IN text and field 1 the OUT text; both names passed the plain-name check in
    // szGetLngFld.
    sql = "SELECT " + szFldIn_ + "," + szFldOut_ + " FROM TBDICTIONARY";
    if (!db_.RSOpen("DICTIO", sql, rs))
        return;
    while (!rs.Eof()) {
        const std::string key = szAcute2Apos(szVar2Str(rs.Fields(0)));
        const std::string item = szAcute2Apos(szVar2Str(rs.Fields(1)));
        // Two rows whose IN texts differ only in letter case: the first holds.
        if (!key.empty())
            dict_.emplace(szKey(key), item);
        rs.MoveNext();
    }
    rs.Close();
}

void CDictionary::vAddWord(const std::string &szWord)
{
    const std::string word = vb::Trim(szWord);
    if (word.empty())
        return;
    std::string sql = "INSERT INTO TBDICTIONARY (ID, szItalian) VALUES(?,?)";
    // The new row carries only an ID and the Italian text; lNextId_ then advances so the next
    // insert gets a fresh ID.
    db_.Execute("DICTIO", sql, {vb::Variant(static_cast<int64_t>(lNextId_)), vb::Variant(szSqlTxt(szWord))});
    ++lNextId_;
    // The word maps to itself, so later calls find it and do not insert it a second time.
    dict_.emplace(szKey(szAcute2Apos(word)), szWord);
}

std::string CDictionary::Translate(const std::string &szWord)
{
    if (iLangIn_ == iLangOut_)
        return szWord;
    if (szWord.empty())
        return "";
    // Trimming only affects the key: a text with no translation comes back untrimmed, e.g. " Ciao
    // " stays " Ciao ".
    const std::string key = vb::Trim(szWord);
    std::string result;
    // Texts read from a table hold the acute accent where a caption holds an
    // apostrophe; the dictionary's keys hold the apostrophe.
    auto it = dict_.find(szKey(szAcute2Apos(key)));
    if (it != dict_.end())
        result = it->second;
    else if (loaded_)
        vAddWord(key);
    // A row whose OUT column is empty also falls back to the original text.
    return result.empty() ? szWord : result;
}

std::string CDictionary::Lookup(const std::string &szWord) const
{
    if (iLangIn_ == iLangOut_ || szWord.empty())
        return szWord;
    const auto it = dict_.find(szKey(szAcute2Apos(vb::Trim(szWord))));
    // Being const, Lookup only reads the map; a miss or an empty translation returns the input
    // unchanged.
    return it == dict_.end() || it->second.empty() ? szWord : it->second;
}

void CDictionary::TranslateForm(QWidget *frm)
{
    if (iLangIn_ == iLangOut_ || !frm)
        return;
    ui::translateForm(frm, [this](const QString &t) {
        return QString::fromStdString(Translate(t.toStdString()));
    });
}

std::string szTranslate(const std::string &szWord)
{
    // An empty text returns here without touching the dictionary instance.
    if (szWord.empty())
        return "";
    return CDictionary::instance().Translate(szWord);
}

std::string szTranslateKnown(const std::string &szWord) { return CDictionary::instance().Lookup(szWord); }

QString qTranslate(const QString &text) { return QString::fromStdString(szTranslate(text.toStdString())); }

void vTranslateFrm(QWidget *frm) { CDictionary::instance().TranslateForm(frm); }
