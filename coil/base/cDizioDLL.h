#pragma once
// cDizioDLL: the engine's dictionary over table Dizionario of the engine
// database. The key is the text in the input language (always Italian for
// the engine); every engine object keeps its own dictionary
// (engineDictionary), loaded by vSetLanguage when its coil's Language is
// set. While the input and output languages are equal the dictionary passes
// every text through unchanged and touches no table.
//
// Texts the dictionary is asked for and does not hold are added to the
// table (Italian column), with bound parameters, so the table grows with the
// engine's texts; an addition never writes a second row for a text the table
// already holds.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace OndrixCoil {

class Calcoli;

class cDizioDLL {
public:
    // The dictionary of an engine object: it reads and writes through the
    // engine's database and shows its boxes through the engine's sink.
    explicit cDizioDLL(Calcoli &owner) : owner_(&owner) {}

    // Indexes equal: empties the entries. Different: loads them.
    void Initialize();
    // The translation of a text (the text itself when there is none).
    std::string Translate(const std::string &szWord);

    // Language indexes: 0 Italian, 1 English, 2 French, 3 German, 4 Spanish.
    // Another index shows "Lingua specificata sconosciuta" and leaves the
    // column name empty, so that the next load fails.
    int16_t LanguageIN() const { return static_cast<int16_t>(languageIn_); }
    void setLanguageIN(int16_t iLang);
    int16_t LanguageOUT() const { return static_cast<int16_t>(languageOut_); }
    void setLanguageOUT(int16_t iLang);

    // True while every text passes through unchanged (indexes equal). A
    // window translates its captions (ui::translateForm with Translate) only
    // when this is false.
    bool isPassThrough() const { return languageIn_ == languageOut_; }

    int32_t Count() const { return count_; }
    double LoadingTime() const { return loadingTime_; }

    // Column of Dizionario for a language index ("" and a box for another).
    std::string columnName(int32_t index);

private:
    void load();
    void addEntry(const std::string &word);
    static std::string foldKey(const std::string &s);

    Calcoli *owner_;
    int32_t languageIn_ = 0;
    int32_t languageOut_ = 0;
    std::string columnIn_;
    std::string columnOut_;
    // Entries: key folded for a comparison without regard to case.
    std::optional<std::map<std::string, std::string>> entries_;
    int32_t count_ = 0;
    double loadingTime_ = 0;
};

// Restores apostrophes: every acute accent (U+00B4) becomes "'".
std::string restoreApostrophes(const std::string &s);

} // namespace OndrixCoil
