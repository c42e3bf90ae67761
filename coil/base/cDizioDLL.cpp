// The engine's dictionary (table Dizionario) and vSetLanguage.
#include "coil/base/cDizioDLL.h"

#include "OndrixCoil.h"
#include "coil/base/EngineState.h"
#include "coil/base/EngineText.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <QString>

#include <chrono>

namespace OndrixCoil {

namespace {

constexpr const char *kAcute = "\xC2\xB4"; // U+00B4

const char *const kColumns[] = {"szItalian", "szEnglish", "szFrench", "szGerman", "szSpanish"};

[[noreturn]] void raiseDuplicateKey()
{
    throw vb::RuntimeError(457, "This key is already associated with an element of this collection");
}

} // namespace

std::string restoreApostrophes(const std::string &s)
{
    return vb::Replace(s, kAcute, "'");
}

std::string cDizioDLL::foldKey(const std::string &s)
{
    return QString::fromStdString(s).toCaseFolded().toStdString();
}

std::string cDizioDLL::columnName(int32_t index)
{
    if (index >= 0 && index <= 4)
        return kColumns[index];
    owner_->messages().MsgBox(Translate("Lingua specificata sconosciuta"), vbCritical, "Error");
    return {};
}

void cDizioDLL::setLanguageIN(int16_t iLang)
{
    languageIn_ = iLang;
    columnIn_ = columnName(iLang);
}

void cDizioDLL::setLanguageOUT(int16_t iLang)
{
    languageOut_ = iLang;
    columnOut_ = columnName(iLang);
}

void cDizioDLL::Initialize()
{
    if (languageIn_ != languageOut_) {
        load();
        return;
    }
    if (count_ != 0) {
        if (entries_)
            entries_->clear();
        count_ = 0;
    }
}

void cDizioDLL::load()
{
    entries_.emplace();
    const auto start = std::chrono::steady_clock::now();
    count_ = 0;
    // Column names come from the fixed table above, never from outside.
    const std::string sql = "SELECT " + columnIn_ + "," + columnOut_ + " FROM Dizionario";
    db::Recordset rs = engineDb(*owner_).query(sql);
    while (!rs.Eof()) {
        const std::string key = restoreApostrophes(fieldText(rs.Fields(0)));
        const std::string item = restoreApostrophes(fieldText(rs.Fields(1)));
        if (!entries_->emplace(foldKey(key), item).second)
            raiseDuplicateKey();
        rs.MoveNext();
    }
    rs.Close();
    loadingTime_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    count_ = static_cast<int32_t>(entries_->size());
}

std::string cDizioDLL::Translate(const std::string &szWord)
{
    if (languageIn_ == languageOut_)
        return szWord;
    if (szWord.empty())
        return {};
    const std::string word = vb::Trim(szWord);
    std::string result;
    if (count_ <= 0) {
        try {
            addEntry(word);
        } catch (const vb::RuntimeError &e) {
            owner_->messages().MsgBox(std::to_string(e.number()) + " " + e.description(),
                                      vbCritical, "CLSQuery");
        }
    } else {
        if (!entries_)
            entries_.emplace();
        const auto it = entries_->find(foldKey(word));
        if (it != entries_->end())
            result = it->second;
        else
            addEntry(word); // a failure here reaches the caller
    }
    return result.empty() ? szWord : result;
}

void cDizioDLL::addEntry(const std::string &text)
{
    const std::string word = vb::Trim(text);
    if (word.empty())
        return;
    EngineDb &db = engineDb(*owner_);
    // A text the table already holds (the entries may not be loaded) gets no
    // second row: two rows with one key would make every later load fail.
    // Stored rows may hold an acute accent where the text has an apostrophe.
    const std::string stored = vb::Replace(word, "'", kAcute);
    if (db.query("SELECT ID FROM Dizionario WHERE szItalian = ? OR szItalian = ?", {word, stored})
            .Eof()) {
        // The next ID is the number of entries; when the table's IDs are not
        // contiguous and that one is taken, the next free one above them.
        int64_t id = count_;
        if (!db.query("SELECT ID FROM Dizionario WHERE ID = ?", {id}).Eof()) {
            db::Recordset rs = db.query("SELECT COALESCE(MAX(ID), -1) + 1 AS NextId FROM Dizionario");
            id = static_cast<int64_t>(vb::CDbl(rs.Fields("NextId")));
        }
        db.connection().Execute("INSERT INTO Dizionario (ID, szItalian) VALUES (?, ?)", {id, word});
    }
    if (!entries_)
        entries_.emplace();
    entries_->emplace(foldKey(word), word);
    count_ = static_cast<int32_t>(entries_->size());
}

// ---- Services of the dictionary for the whole engine -------------------------

void vSetLanguage(uint8_t index)
{
    auto engine = currentCalcoli();
    if (!engine) {
        // No engine yet: nothing to load, and nothing to empty.
        if (index == 0)
            return;
        vb::raise(vb::errObjectNotSet);
    }
    cDizioDLL &dizio = engineDictionary(*engine);
    dizio.setLanguageIN(0);
    dizio.setLanguageOUT(index);
    dizio.Initialize();
}

std::string engineTranslate(const std::string &word)
{
    auto engine = currentCalcoli();
    return engine ? engineDictionary(*engine).Translate(word) : word;
}

} // namespace OndrixCoil
