// Every text the brine-cooler line shows in Italian has its English row in
// the dictionary: the window's captions and list items in both modes, the
// grid's captions, the sheet's texts, the catalogue's names and the
// messages of the calculation.
#include "BrineFixture.h"

#include "app/brine/PrtBrine.h"
#include "app/selection/water/WaterGrid.h"
#include "app/selection/RowMarks.h"
#include "app/selection/water/WaterScan.h"
#include "support/WaterLineChecks.h"

namespace {

class BrineWords : public WaterWordsFixture {};

TEST_F(BrineWords, EveryTextOfTheLineHasItsEnglishRow)
{
    {
        FrmSelBrine w;
        w.load();
        collect(&w);
        w.Opt[1]->click();
        collect(&w);
        for (const std::string &c : vBrineCaptions(true))
            add(c);
        for (const std::string &c : vBrineCaptions(false))
            add(c);
    }
    rows("SELECT szDes FROM TbFam WHERE (iType/8)%2=1");
    rows("SELECT szDes FROM HdrRefH2o");
    rows("SELECT szDes FROM BdyRefH2o");
    // A message is translated whole.
    texts.insert(kH2OMsgNotAllowed);
    for (const char *t : {kH2OMsgNoProduct, kMsgNoMaxModel, "Riferimento Cliente", "Circuiti",
                          "*  Perdita di carico fluido elevata",
                          "*  Provvedere un sistema e un nr. sbrinamenti adeguato",
                          "Solo un avviso: il calcolo prosegue con la riserva indicata",
                          "N.B.: non si risponde in alcun modo delle prestazioni e della qualita' dei prodotti "
                          "venduti, se equipaggiati o connessi a",
                          "sistemi di regolazione e controllo della velocita' dei motoventilatori che non siano "
                          "quelli da noi proposti o installati.",
                          "Motoventilatori a Commutazione Elettronica: \xC3\xA8 necessaria la loro programmazione per "
                          "ottenere le prestazioni sopraindicate.",
                          "Fluido", "Calore specifico", "Conduttivita'", "Viscosita'", "Note",
                          "Uscita raggiunta anche con"})
        add(t);
    // The names of a row's marks.
    for (const std::string &t : vSelMarkTexts())
        add(t);
    const std::vector<std::string> missing = untranslated();
    std::string list;
    for (const std::string &m : missing)
        list += "  '" + m + "'\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts without English:\n" << list;
}

} // namespace
