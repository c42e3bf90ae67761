#pragma once
// Whether a sheet filled in English shows Italian: its texts are read as
// they stand after the fill, and the dictionary is asked in two ways.
//  - A text the dictionary holds as an Italian text with another English one
//    reached the sheet without passing through it.
//  - A row without English: the dictionary adds a row, Italian only, for
//    every text it is asked and does not hold, and a row that has an empty
//    English text shows its Italian.
// For the tests of a line's sheets, once the program runs in English:
//
//   EXPECT_TRUE(testsupport::italianOnSheet(texts).empty()) << ...;
#include "app/catalog/CatalogSupport.h"
#include "platform/vb/Text.h"
#include "support/DictWords.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

// The captions of a layout's labels that are not blank.
inline std::vector<std::string> sheetTexts(const QWidget *layout)
{
    std::vector<std::string> out;
    for (const QLabel *l : layout->findChildren<QLabel *>()) {
        const std::string t = vb::Trim(l->text().toStdString());
        if (!t.empty())
            out.push_back(t);
    }
    return out;
}

// The Italian texts of the dictionary's rows without English.
inline std::set<std::string> rowsWithoutEnglish()
{
    std::set<std::string> out;
    db::Recordset rs;
    if (!bCatOpen(kDbDictio, "SELECT szItalian FROM TBDICTIONARY WHERE szEnglish IS NULL OR TRIM(szEnglish) = ''", rs))
        return out;
    for (; !rs.Eof(); rs.MoveNext())
        out.insert(rs["szItalian"].isText() ? rs["szItalian"].toText() : std::string());
    rs.Close();
    return out;
}

// One line per fault: "Italian on the sheet: <text>" for a shown text that
// the dictionary would have turned into English, "no English row: <text>"
// for every row of the dictionary without an English text, except the rows
// `before` holds (taken before the sheet was filled, when the window that
// prints it is not the test's concern). A text in `fromWindow` is one the
// sheet copies as the window's list showed it: its language is the window's.
inline std::vector<std::string> italianOnSheet(const std::vector<std::string> &shown,
                                               const std::set<std::string> &before = {},
                                               const std::set<std::string> &fromWindow = {})
{
    std::map<std::string, std::string> english; // by the Italian text's key
    std::vector<std::string> faults;
    db::Recordset rs;
    if (!bCatOpen(kDbDictio, "SELECT szItalian, szEnglish FROM TBDICTIONARY", rs))
        return {"the dictionary cannot be read"};
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto text = [&](const char *field) {
            return rs[field].isText() ? vb::Trim(rs[field].toText()) : std::string();
        };
        const std::string it = text("szItalian");
        const std::string en = text("szEnglish");
        if (en.empty() && before.count(it) == 0)
            faults.push_back("no English row: " + it);
        else if (!it.empty())
            english.emplace(dictKey(it), en);
    }
    rs.Close();
    std::set<std::string> seen;
    for (const std::string &t : shown) {
        // Units, codes and letters ("kW", "LT", "A") are no words of a language.
        if (std::none_of(t.begin(), t.end(), [](unsigned char c) { return std::islower(c) != 0; }))
            continue;
        if (fromWindow.count(t) != 0)
            continue;
        const std::string key = dictKey(t);
        const auto row = english.find(key);
        if (row != english.end() && dictKey(row->second) != key && seen.insert(t).second)
            faults.push_back("Italian on the sheet: " + t);
    }
    return faults;
}

} // namespace testsupport
