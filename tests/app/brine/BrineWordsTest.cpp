// Every text the brine-cooler line shows in Italian has its English row in
// the dictionary: the window's captions and list items in both modes, the
// grid's captions, the sheet's texts, the catalogue's names and the
// messages of the calculation.
#include "BrineFixture.h"

#include "app/brine/PrtBrine.h"
#include "app/catalog/CatalogSupport.h"
#include "app/selection/water/WaterGrid.h"
#include "app/selection/water/WaterScan.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <set>

namespace {

class BrineWords : public BrineFixture {
protected:
    // The English text of an Italian one, "" when the dictionary has none.
    static std::string english(const std::string &it)
    {
        std::string key = it;
        for (size_t p = 0; (p = key.find('\'', p)) != std::string::npos;)
            key.replace(p, 1, "\xC2\xB4");
        db::Recordset rs;
        if (!bCatOpen(kDbDictio, "SELECT szEnglish FROM TBDICTIONARY WHERE szItalian=? OR szItalian=?", rs,
                      {key, it}))
            return {};
        std::string en;
        for (; !rs.Eof() && en.empty(); rs.MoveNext())
            en = vb::Trim(rs["szEnglish"].toText());
        return en;
    }
    // A text that needs words: not a unit ("[kW]"), and with a small letter
    // (model codes, header variants and option suffixes have none).
    static bool wordy(const std::string &t)
    {
        if (t.empty() || t.rfind("[", 0) == 0)
            return false;
        return std::any_of(t.begin(), t.end(), [](unsigned char c) { return std::islower(c); });
    }
    void collect(QWidget *w)
    {
        for (QLabel *l : w->findChildren<QLabel *>())
            add(l->text().toStdString());
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            add(b->text().toStdString());
        for (QGroupBox *g : w->findChildren<QGroupBox *>())
            add(g->title().toStdString());
        for (QComboBox *c : w->findChildren<QComboBox *>())
            for (int i = 0; i < c->count(); ++i)
                add(vb::Left(c->itemText(i).toStdString(), 100));
        add(w->windowTitle().toStdString());
    }
    void add(const std::string &t)
    {
        for (const QString &line : QString::fromStdString(t).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
            const std::string s = vb::Trim(line.toStdString());
            if (wordy(s))
                texts.insert(s);
        }
    }
    void rows(const std::string &sql)
    {
        db::Recordset rs;
        ASSERT_TRUE(bCatOpen(kDbVarnel, sql, rs));
        for (; !rs.Eof(); rs.MoveNext())
            add(rs.Fields(0).toText());
    }
    std::set<std::string> texts;
};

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
                          "Fluido", "Calore specifico", "Conduttivita'", "Viscosita'"})
        add(t);
    std::vector<std::string> missing;
    for (const std::string &t : texts)
        if (english(t).empty())
            missing.push_back(t);
    std::string list;
    for (const std::string &m : missing)
        list += "  '" + m + "'\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts without English:\n" << list;
}

} // namespace
