// The dry-cooler window in both modes with a filled grid, and its sheet, as
// a user sees them in Italian and in English: no caption, value or button
// text is wider than its control; every text of the line, its catalogue
// names and its messages have their English row in the dictionary.
#include "DryFixture.h"

#include "app/selection/RowMarks.h"
#include "support/WaterLineChecks.h"

using namespace testsupport;

namespace {

class DryTextFit : public WaterTextFitFixture {};

TEST_P(DryTextFit, WindowAndSheet)
{
    FrmSelDryCo w;
    w.load();
    // Ethylene glycol 10 %, the longest mixture text, on the sheet.
    ASSERT_GE(w.Cmb[1]->count(), 2);
    w.Cmb[1]->setCurrentIndex(1);
    ASSERT_GE(w.Cmb[2]->count(), 1);
    w.Cmb[2]->setCurrentIndex(0);
    ASSERT_GE(w.Cmb[3]->count(), 1);
    duty(w, "60", "40", "35", "25");
    w.Opt[2]->click();
    w.Cmd[101]->click();
    std::string said;
    for (const auto &b : msgs.boxes)
        said += b.text + "\n";
    ASSERT_GT(w.arr.rowCount(), 0) << said << drytest::shownText(w.Cmb[3]) << " / " << drytest::shownText(w.Cmb[8]);
    walkWindowAndSheet(w, "PrtDryCo", "Rossi Impianti Termici S.r.l.");
}

INSTANTIATE_TEST_SUITE_P(Languages, DryTextFit, watertest::languages(), watertest::languageName);

class DryWords : public WaterWordsFixture {};

TEST_F(DryWords, EveryTextOfTheLineHasItsEnglishRow)
{
    {
        FrmSelDryCo w;
        w.load();
        collect(&w);
        w.Opt[6]->click();
        collect(&w);
        w.Opt[1]->click();
        collect(&w);
        for (int16_t son : {0, 1})
            for (bool flow : {false, true})
                for (const std::string &c : vDryCaptions(flow, son))
                    add(c);
    }
    rows("SELECT szDes FROM TbFam WHERE (iType/4)%2=1");
    rows("SELECT szDes FROM TbGam WHERE (iType/4)%2=1");
    rows("SELECT szDes FROM TbOpz WHERE iOpzT=1 AND iBitP IN (5, 6)");
    texts.insert("Tipo di selezione non permesso\r\n\r\nSelection not allowed");
    for (const char *t : {"Nessun prodotto rispondente", "Riferimento Cliente", "*  Perdita di carico fluido elevata",
                          "*  Temp. aria troppo elevata per i motori", "Altitudine", "Numero minimo di motori",
                          "Fluido", "Calore specifico", "Conduttivita'", "Viscosita'", "Standard", "Delta", "Star",
                          "Temperatura uscita fluido", "Portata fluido", "Capacita' richiesta",
                          "Max perdita di carico", "Riserva di resa in %", "Scambiatore",
                          "Alimentazione motoventilatori", "Motori / Ventilatori", "Selezione dry cooler",
                          "Note", "Uscita raggiunta anche con"})
        add(t);
    // The names of a row's marks.
    for (const std::string &t : vSelMarkTexts())
        add(t);
    std::string list;
    int missing = 0;
    for (const std::string &t : untranslated()) {
        list += "  '" + t + "'\n";
        ++missing;
    }
    EXPECT_EQ(missing, 0) << missing << " texts without English:\n" << list;
}

} // namespace
