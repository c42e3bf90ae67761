#pragma once
// The translation dictionary: the texts of the program are written in
// Italian (the IN language) and shown in the user's language (the OUT
// language) through the table TBDICTIONARY of DICTIO, read whole at start-up.
// A text the table lacks is shown as it is and added to the table.
#include "platform/ui/FormTranslate.h"

#include <cstdint>
#include <unordered_map>
#include <string>

class QWidget;
class CDatabase;

class CDictionary {
public:
    // The program's one dictionary (on CDatabase::instance()).
    static CDictionary &instance();
    explicit CDictionary(CDatabase &db);

    // (Re)builds the dictionary for the current IN and OUT languages.
    void Initialize();
    // The OUT text of a text (the text itself when it has none).
    std::string Translate(const std::string &szWord);
    // The same, but a text the table lacks is not added to it: names typed
    // by the user (motors, materials) and texts shown while a database fails.
    std::string Lookup(const std::string &szWord) const;
    void vLanguageOUT(int16_t iLang);
    void vLanguageIN(int16_t iLang);
    // Translates the caption of a window and of its controls.
    void TranslateForm(QWidget *frm);

    int16_t iLanguageIN() const { return iLangIn_; }
    int16_t iLanguageOUT() const { return iLangOut_; }
    const std::string &szFieldIN() const { return szFldIn_; }
    const std::string &szFieldOUT() const { return szFldOut_; }
    long lWordCount() const { return static_cast<long>(dict_.size()); }
    bool bLoaded() const { return loaded_; }

private:
    std::string szGetLngFld(int16_t iLang);
    void vLoadDict();
    void vAddWord(const std::string &szWord);
    static std::string szAcute2Apos(std::string s);

    // Keys are compared without regard to letter case.
    static std::string szKey(const std::string &s);

    CDatabase &db_;
    int16_t iLangIn_ = 0;
    int16_t iLangOut_ = 0;
    std::string szFldIn_;
    std::string szFldOut_;
    std::unordered_map<std::string, std::string> dict_;
    bool loaded_ = false;
    long lNextId_ = 0; // ID of the next word added: one above the largest
};

// A text through the dictionary ("" stays "" without asking it).
std::string szTranslate(const std::string &szWord);
// A text through the dictionary, never added to it: a text it does not
// know stays as it is.
std::string szTranslateKnown(const std::string &szWord);
QString qTranslate(const QString &text);
// Translates a whole window.
void vTranslateFrm(QWidget *frm);
