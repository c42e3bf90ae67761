// The dry-cooler window in both modes with a filled grid, and its sheet, as
// a user sees them in Italian and in English: no caption, value or button
// text is wider than its control; every text of the line, its catalogue
// names and its messages have their English row in the dictionary.
#include "DryFixture.h"

#include "app/catalog/CatalogSupport.h"
#include "support/TextFit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <set>

using namespace testsupport;

namespace {

struct Language {
    const char *name;
    const char *lingua;
};

class DryTextFit : public DryFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        // Start-up again with the language of the case.
        DryFixture::SetUp();
        CDatabase &db = CDatabase::instance();
        db.CloseConnection("DICTIO");
        db.CloseConnection("RZTLCL");
        db.CloseConnection("VARNEL");
        vReleaseInstance();
        folder->setCfg("LINGUA", GetParam().lingua);
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
    }
    void walk(QWidget *w)
    {
        for (const QString &line : cutTexts(w))
            cut << line;
    }
    QStringList cut;
};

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
    walk(&w);
    ModalHelper cus("FrmDefCus", [this](QWidget *d) {
        drytest::typeIn(d, "Txt(0)", "Rossi Impianti Termici S.r.l.");
        walk(d);
        clickButton(d, "Cmd(101)");
    });
    ModalHelper prt("PrtDryCo", [this](QWidget *p) {
        walk(p);
        clickButton(p, "Cmd(0)");
    });
    w.Cmd[1]->click();
    EXPECT_TRUE(prt.appeared());
    w.Opt[1]->click();
    walk(&w);
    EXPECT_TRUE(cut.isEmpty()) << GetParam().name << ":\n" << cut.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, DryTextFit,
                         ::testing::Values(Language{"Italiano", "0"}, Language{"English", "1"}),
                         [](const auto &info) { return std::string(info.param.lingua) == "0" ? "Italian" : "English"; });

class DryWords : public DryFixture {
protected:
    // The English text of an Italian one, "" when the dictionary has none.
    static std::string english(const std::string &it)
    {
        std::string key = it;
        for (size_t p = 0; (p = key.find('\'', p)) != std::string::npos;)
            key.replace(p, 1, "\xC2\xB4");
        db::Recordset rs;
        if (!bCatOpen(kDbDictio, "SELECT szEnglish FROM TBDICTIONARY WHERE szItalian=? OR szItalian=?", rs, {key, it}))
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
                          "Alimentazione motoventilatori", "Motori / Ventilatori", "Selezione dry cooler"})
        add(t);
    std::string list;
    int missing = 0;
    for (const std::string &t : texts)
        if (english(t).empty()) {
            list += "  '" + t + "'\n";
            ++missing;
        }
    EXPECT_EQ(missing, 0) << missing << " texts without English:\n" << list;
}

} // namespace
