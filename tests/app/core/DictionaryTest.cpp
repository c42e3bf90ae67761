// The translation dictionary over the program folder's DICTIO.
#include "CoreFixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

class DictionaryTest : public CoreFixture {
protected:
    long rows(const std::string &where = "")
    {
        db::Recordset rs;
        CDatabase::instance().RSOpen("DICTIO", "SELECT COUNT(*) AS n FROM TBDICTIONARY" + where, rs);
        return lVar2Lng(rs.Fields("n"));
    }
    long maxId()
    {
        db::Recordset rs;
        CDatabase::instance().RSOpen("DICTIO", "SELECT MAX(ID) AS n FROM TBDICTIONARY", rs);
        return lVar2Lng(rs.Fields("n"));
    }
};

TEST_F(DictionaryTest, EnglishTranslationsWithoutRegardToCase)
{
    folder->setCfg("LINGUA", "1");
    ASSERT_TRUE(Start());
    CDictionary &d = CDictionary::instance();
    EXPECT_EQ(d.Translate("  Cella "), "Cold room");
    EXPECT_EQ(d.Translate("CELLA"), "Cold room");
    EXPECT_EQ(d.Translate("Capacita'"), "Capacity");
    EXPECT_EQ(szTranslate(""), "");
    EXPECT_EQ(szTranslate("Setup dell'Applicazione"), "Application Setup");
    // A text read from a table holds the acute accent in place of the
    // apostrophe: it finds the same row and adds none.
    const long before = rows();
    EXPECT_EQ(szTranslate("Setup dell\u00B4Applicazione"), "Application Setup");
    EXPECT_EQ(rows(), before);
}

TEST_F(DictionaryTest, NewWordGetsTheNextIdOnce)
{
    folder->setCfg("LINGUA", "1");
    ASSERT_TRUE(Start());
    // Make a gap in the IDs: the next one must be above the largest.
    const long gapId = maxId() + 1000;
    CDatabase::instance().Execute("DICTIO", "INSERT INTO TBDICTIONARY (ID, szItalian, szEnglish) VALUES (?, 'Raro', 'Rare')",
                                  {vb::Variant(static_cast<int64_t>(gapId))});
    closeAll();
    vReleaseInstance();
    ASSERT_TRUE(Start());
    const long before = rows();
    EXPECT_EQ(szTranslate(" Parola nuova dell'aria "), " Parola nuova dell'aria ");
    // Asked again in any letter case: the word as first added, no second row.
    EXPECT_EQ(szTranslate("PAROLA NUOVA DELL'ARIA"), "Parola nuova dell'aria");
    EXPECT_EQ(rows(), before + 1);
    EXPECT_EQ(maxId(), gapId + 1);
    EXPECT_EQ(rows(" WHERE szItalian='Parola nuova dell\u00B4aria' AND ID=" + std::to_string(gapId + 1)), 1);
}

TEST_F(DictionaryTest, ItalianUserNeitherLoadsNorAdds)
{
    ASSERT_TRUE(Start());
    const long before = rows();
    EXPECT_EQ(szTranslate("  Tutti "), "  Tutti ");
    QWidget w;
    QLabel l(" Modello ", &w);
    vTranslateFrm(&w);
    EXPECT_EQ(l.text(), " Modello ");
    EXPECT_EQ(rows(), before);
}

TEST_F(DictionaryTest, UnknownLanguageIsReportedAndTextsShowAsTheyAre)
{
    folder->setCfg("LINGUA", "7");
    ASSERT_TRUE(Start());
    ASSERT_FALSE(msgs.boxes.empty());
    EXPECT_EQ(msgs.boxes[0].text, "Lingua specificata sconosciuta");
    EXPECT_EQ(szTranslate("Cella"), "Cella");
}

TEST_F(DictionaryTest, WindowCaptionsTranslatedTrimmed)
{
    folder->setCfg("LINGUA", "1");
    ASSERT_TRUE(Start());
    QWidget w;
    w.setWindowTitle("Setup Applicazione");
    QLabel l(" Lingua ", &w);
    QPushButton b("&Ok", &w);
    vTranslateFrm(&w);
    EXPECT_EQ(w.windowTitle(), "Application Setup");
    EXPECT_EQ(l.text(), "Language");
    EXPECT_EQ(b.text(), "&Ok");
}

} // namespace
