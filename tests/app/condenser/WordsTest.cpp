// Every caption of the condenser window, every text it and its sheet show
// through the dictionary, and every catalogue name of the line has its
// English row.
#include "ConFixture.h"

#include "app/condenser/FrmSelConde.h"
#include "app/selection/RowMarks.h"
#include "support/DictWords.h"

#include "platform/vb/Text.h"

#include <map>
#include <set>

using testsupport::dictKey;

namespace {
class ConWords : public ConFixture {};
} // namespace

TEST_F(ConWords, EveryTextOfTheLineHasItsEnglishRow)
{
    Start();
    std::map<std::string, std::string> dict;
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbDictio, "SELECT szItalian, szEnglish FROM TBDICTIONARY", rs));
    for (; !rs.Eof(); rs.MoveNext())
        dict.emplace(dictKey(rs["szItalian"].toText()), vb::Trim(rs["szEnglish"].toText()));
    rs.Close();

    std::set<std::string> texts;
    {
        // The window is built only to collect its captions, in a scope of its own, so it is
        // destroyed before the catalogue queries.
        FrmSelConde f;
        testsupport::windowCaptions(&f, texts);
    }
    // The lists' items, the messages and the sheet's own texts.
    for (const char *t : {"Selezione da capacita' frigorifera", "Selezione da capacita' del condensatore",
                          "(Semi)ermetico", "Aperto", "Standard", "Delta", "Star", "Flusso Aria",
                          "Contattare Uff. Tecnico OXU", "Delta T non ammesso", "fuori limite",
                          "superiore al limite del refrigerante", "Funzionamento con R410A",
                          "Funzionamento con freon", "Nessun prodotto rispondente", "Refrigerante NON trovato",
                          "Temperatura aria uscita troppo elevata per i motori",
                          "Temperatura aria uscita troppo elevata",
                          "Nessun modello al livello sonoro richiesto: livello aumentato a",
                          "*  Temp. aria troppo elevata per i motori", "Riferimento Cliente", "Classe di efficienza",
                          "Note"})
        texts.insert(t);
    // The names of a row's marks.
    for (const std::string &t : vSelMarkTexts())
        texts.insert(t);
    // Families, ranges and the options a condenser range offers.
    for (const char *sql : {"SELECT szDes FROM TbFam WHERE (iType/2)%2=1", "SELECT szDes FROM TbGam WHERE (iType/2)%2=1"}) {
        // "(iType/2)%2=1" keeps rows whose iType has the bit of value 2 set: iType 6 gives 3,
        // which is odd, so it is kept; iType 4 gives 2, which is even, so it is dropped.
        ASSERT_TRUE(bCatOpen(kDbVarnel, sql, rs));
        for (; !rs.Eof(); rs.MoveNext())
            texts.insert(rs.Fields(0).toText());
        rs.Close();
    }
    // The array is indexed by option type, so slots 0 and 2 stay zero and no option of type 2 is
    // ever collected.
    int64_t masks[5] = {0, 0, 0, 0, 0}; // by option type 1, 3 and 4
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT iFlgScam, iFlgAlim, iFlgMoto FROM TbGam WHERE (iType/2)%2=1", rs));
    for (; !rs.Eof(); rs.MoveNext()) {
        // The OR over every condenser range gives the union of the options any range offers.
        masks[1] |= rs.Fields(0).toInteger();
        masks[3] |= rs.Fields(1).toInteger();
        masks[4] |= rs.Fields(2).toInteger();
    }
    rs.Close();
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT iOpzT, iBitP, szDes FROM TbOpz", rs));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int64_t t = rs.Fields(0).toInteger(), bit = rs.Fields(1).toInteger();
        // Checking t and bit keeps the array index and the shift in range; for example, iBitP 11
        // with masks[3] holding 2048 gives (2048>>11)&1 = 1, so that option's name is checked.
        if (t >= 1 && t <= 4 && bit >= 0 && bit <= 30 && ((masks[t] >> bit) & 1) != 0)
            texts.insert(rs.Fields(2).toText());
    }
    rs.Close();
    EXPECT_GT(texts.size(), 40u);
    for (const std::string &t : texts) {
        const auto it = dict.find(dictKey(t));
        // A text with no row and a text whose English is empty both fail, and each one is reported
        // on its own.
        if (it == dict.end() || it->second.empty())
            ADD_FAILURE() << "no English row: " << t;
    }
}
