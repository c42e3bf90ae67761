// Every caption of the unit-cooler windows and of their sheet, every text
// they show through the dictionary, and every catalogue name of the line has
// its English row.
#include "AerFixture.h"

#include "app/unitcooler/FrmReseAeroe.h"
#include "app/unitcooler/FrmSelAeroe.h"
#include "app/unitcooler/PrtAeroE.h"

#include "platform/vb/Text.h"
#include "support/DictWords.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

class AerWords : public AerFixture {};

} // namespace

TEST_F(AerWords, EveryTextOfTheLineHasItsEnglishRow)
{
    Start();
    std::map<std::string, std::string> dict;
    db::Recordset rs;
    // Keys go through dictKey, the same key used for the lookup below, and the English is trimmed;
    // emplace keeps the first row for a key, so a later duplicate row never replaces it.
    ASSERT_TRUE(bCatOpen(kDbDictio, "SELECT szItalian, szEnglish FROM TBDICTIONARY", rs));
    for (; !rs.Eof(); rs.MoveNext())
        dict.emplace(testsupport::dictKey(rs["szItalian"].toText()), vb::Trim(rs["szEnglish"].toText()));
    rs.Close();

    // A set merges texts shared by windows, the sheet and the catalogue, so each missing one is
    // reported once.
    std::set<std::string> texts;
    {
        // The windows are only constructed, never shown, and are destroyed when the block ends
        // once their captions are collected.
        FrmSelAeroe sel;
        FrmReseAeroe rese;
        testsupport::windowCaptions(&sel, texts);
        testsupport::windowCaptions(&rese, texts);
    }
    // The preview's own buttons and the texts the windows pass through the
    // dictionary.
    for (const char *t : {"Alta velocita'", "Bassa velocita'", "Tutti", "Funzionamento con CO2",
                          "Funzionamento con NH3", "Funzionamento con R410A", "Nessun prodotto rispondente",
                          "With evaporating temperatures lower than -10 please contact Brevant's Technical Office",
                          "Tipo di selezione non permesso\r\n\r\nSelection not allowed",
                          "Dt(T cella - T evaporazione)", "Refrigerante", "Applicazione",
                          "*  Provvedere un sistema e un nr. sbrinamenti adeguato",
                          "Motoventilatori a Commutazione Elettronica: è necessaria la loro programmazione per "
                          "ottenere le prestazioni sopraindicate.",
                          "N.B.: non si risponde in alcun modo delle prestazioni e della qualita' dei prodotti "
                          "venduti, se equipaggiati o connessi a",
                          "sistemi di regolazione e controllo della velocita' dei motoventilatori che non siano "
                          "quelli da noi proposti o installati.",
                          "Riferimento Cliente", "Contattare Uff. Tecnico OXU", "Step non corretto",
                          "Selezionare una Gamma", "Under developement\r\nPlease contact Brevant Technical Department",
                          "T cella", "Stampa", "Selezione", "Verifica", "Utente", "&Uscita",
                          "&Stampa", "Calcolo rese Aeroevaporatori", "Selezione aeroevaporatore"})
        texts.insert(t);
    // Catalogue names of the line: families, ranges, and the options that a
    // unit-cooler range offers.
    for (const char *sql : {"SELECT szDes FROM TbFam WHERE (iType/1)%2=1", "SELECT szDes FROM TbGam WHERE (iType/1)%2=1"}) {
        // (iType/1)%2=1 keeps only rows whose lowest bit of iType is set: iType 3 passes, iType 2
        // does not.
        ASSERT_TRUE(bCatOpen(kDbVarnel, sql, rs));
        for (; !rs.Eof(); rs.MoveNext())
            texts.insert(rs.Fields(0).toText());
        rs.Close();
    }
    // Index 0 stays unused so masks can be indexed by option type 1 to 5 directly.
    int64_t masks[6] = {0, 0, 0, 0, 0, 0}; // by option type 1 to 5
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT iFlgScam, iFlgCarr, iFlgAlim, iFlgMoto, iFlgSbri FROM TbGam WHERE (iType/1)%2=1", rs));
    for (; !rs.Eof(); rs.MoveNext())
        for (int t = 1; t <= 5; ++t)
            masks[t] |= rs.Fields(t - 1).toInteger();
    rs.Close();
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT iOpzT, iBitP, szDes, szMsg FROM TbOpz", rs));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int64_t t = rs.Fields(0).toInteger(), bit = rs.Fields(1).toInteger();
        // An option is kept only if some range sets its bit for its type: iBitP 3 with masks[2] of
        // 8 is kept. Types outside 1 to 5 and bits outside 0 to 30 are skipped, which keeps the
        // index and the shift in range.
        if (t < 1 || t > 5 || bit < 0 || bit > 30 || ((masks[t] >> bit) & 1) == 0)
            continue;
        texts.insert(rs.Fields(2).toText());
        // szMsg is added only when non-empty.
        if (!rs.Fields(3).toText().empty())
            texts.insert(rs.Fields(3).toText());
    }
    rs.Close();
    std::vector<std::string> missing;
    for (const std::string &t : texts) {
        const auto it = dict.find(testsupport::dictKey(t));
        // A text counts as missing both when it has no row and when its trimmed English is empty.
        if (it == dict.end() || it->second.empty())
            missing.push_back(t);
    }
    // Each missing text is its own non-fatal failure, so one run lists them all.
    for (const std::string &m : missing)
        ADD_FAILURE() << "no English row: " << m;
}
