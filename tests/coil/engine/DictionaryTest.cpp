// The engine's dictionary and the language of its texts.
#include "EngineFixture.h"

#include "platform/db/Database.h"
#include "platform/vb/Numbers.h"

using namespace OndrixCoil;
using enginetest::EngineTest;
using enginetest::setValidCoil;

namespace {

class DictionaryTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        cnn.Open(dbPath());
    }
    void TearDown() override { cnn.Close(); }

    // Removes the text of code 1001 from the database; an engine reads its
    // tables when it is created, so a new engine takes the place of the
    // fixture's.
    void removeRowsText()
    {
        cnn.Execute("DELETE FROM InsertErrors WHERE id = 1000");
        engine = newEngine();
        sink = sinks.back();
    }

    // The box of a refusal of rows (1001, text of row 1000).
    std::string rowsRefusalText()
    {
        setValidCoil(*engine);
        engine->setTypeErrorOutput(1);
        engine->Batt()->setnr(0);
        EXPECT_EQ(engine->Calcolo(), 1001);
        return sink->boxes.empty() ? std::string() : sink->boxes.back().text;
    }
    int64_t rowsOf(const std::string &sql, const db::Params &params = {})
    {
        db::Recordset rs;
        rs.Open(sql, cnn, params);
        return rs.RecordCount();
    }

    db::Connection cnn;
};

} // namespace

TEST_F(DictionaryTest, ItalianPassesTextsThroughWithoutTouchingTheTable)
{
    removeRowsText();
    const int64_t before = rowsOf("SELECT * FROM Dizionario");
    EXPECT_EQ(rowsRefusalText(), "Non esiste descrizione per l'errore  1000");
    EXPECT_EQ(rowsOf("SELECT * FROM Dizionario"), before);
}

TEST_F(DictionaryTest, EnglishTranslatesStoredTextsWithTheirApostrophes)
{
    removeRowsText();
    engine->Batt()->setLanguage(1);
    EXPECT_EQ(rowsRefusalText(), "No description exists for error 1000");

    // Back to Italian: every text passes through again.
    engine->Batt()->setLanguage(0);
    EXPECT_EQ(rowsRefusalText(), "Non esiste descrizione per l'errore  1000");

    // A warning of the headers is translated by the same dictionary.
    engine->Batt()->setLanguage(1);
    engine->Batt()->setSeldiacoll(1);
    engine->Coll()->setDcollExt(99);
    EXPECT_EQ(sink->boxes.back().text, "The header diameter entered is not available");
}

TEST_F(DictionaryTest, AMissingTextIsAddedOnceAndComesBackUnchanged)
{
    removeRowsText();
    cnn.Execute("DELETE FROM Dizionario WHERE ID = 0");
    // The entries left are numbered from 1, so the ID that their count gives
    // is taken and the new entry follows the highest one.
    db::Recordset last;
    last.Open("SELECT MAX(ID) AS Top FROM Dizionario", cnn);
    const int32_t next = vb::CLng(last.Fields("Top")) + 1;
    ASSERT_EQ(rowsOf("SELECT * FROM Dizionario"), next - 1);
    engine->Batt()->setLanguage(1);
    EXPECT_EQ(rowsRefusalText(), "Non esiste descrizione per l'errore  1000");
    // Until the next load the new entry translates to itself, trimmed.
    EXPECT_EQ(rowsRefusalText(), "Non esiste descrizione per l'errore 1000");
    db::Recordset rs;
    rs.Open("SELECT ID, szEnglish FROM Dizionario WHERE szItalian = ?", cnn,
            {"Non esiste descrizione per l'errore"});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(vb::CLng(rs.Fields("ID")), next);
    EXPECT_TRUE(rs.Fields("szEnglish").isNull());

    // The table still loads, and the new entry translates to itself.
    engine->Batt()->setLanguage(2);
    EXPECT_EQ(rowsRefusalText(), "Non esiste descrizione per l'errore  1000");
}

TEST_F(DictionaryTest, UnknownLanguageShowsItsBoxAndFailsTheCalculation)
{
    EXPECT_NE(enginetest::errorOf([&] { engine->Batt()->setLanguage(7); }), 0);
    ASSERT_FALSE(sink->boxes.empty());
    EXPECT_EQ(sink->boxes.back().text, "Lingua specificata sconosciuta");
    EXPECT_EQ(sink->boxes.back().title, "Error");
    EXPECT_EQ(sink->boxes.back().buttons, vbCritical);

    sink->boxes.clear();
    setValidCoil(*engine);
    engine->Batt()->setLpacco(0); // a refusal needs its text
    EXPECT_EQ(engine->Calcolo(), 1024);
    // A silent engine shows the language box (shown whatever the setting) but
    // not the calculation's error box: the code tells the caller.
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].text, "Lingua specificata sconosciuta");

    sink->boxes.clear();
    engine->setTypeErrorOutput(1);
    EXPECT_EQ(engine->Calcolo(), 1024);
    ASSERT_EQ(sink->boxes.size(), 2u);
    EXPECT_EQ(sink->boxes[0].text, "Lingua specificata sconosciuta");
    EXPECT_EQ(sink->boxes[1].title, "Error Calculate");
    EXPECT_EQ(sink->boxes[1].buttons, vbCritical);
}

TEST_F(DictionaryTest, EachEngineSpeaksTheLanguageOfItsOwnCoil)
{
    auto italian = engine;
    auto italianSink = sink;
    setValidCoil(*italian);
    italian->setTypeErrorOutput(1);
    italian->Batt()->setLpacco(0);

    auto english = newEngine();
    auto englishSink = sinks.back();
    english->Batt()->setLanguage(1);
    setValidCoil(*english);
    english->setTypeErrorOutput(1);
    english->Batt()->setLpacco(0);

    EXPECT_EQ(italian->Calcolo(), 1007);
    EXPECT_EQ(english->Calcolo(), 1007);
    EXPECT_EQ(italian->Calcolo(), 1007);
    ASSERT_EQ(italianSink->boxes.size(), 2u);
    EXPECT_EQ(italianSink->boxes[1].text, "La lunghezza del pacco alettato deve essere maggiore di zero");
    ASSERT_EQ(englishSink->boxes.size(), 1u);
    EXPECT_EQ(englishSink->boxes[0].text, "The finned pack length must be greater than zero");
}
