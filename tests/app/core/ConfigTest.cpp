#include "app/core/CConfig.h"
#include "app/core/State.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Regional.h"
#include "support/DiskFull.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

std::string readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

void writeAll(const QString &path, const std::string &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

class Config : public ::testing::Test {
protected:
    void SetUp() override { sys::setProgramFolder(folder.path().toStdString()); }
    void TearDown() override { sys::setProgramFolder(""); }

    // Writes Varnel32.CFG with the given lines and line end, and loads it.
    void load(const std::vector<std::string> &lines, const std::string &eol = "\r\n")
    {
        std::string text;
        for (const auto &l : lines)
            text += l + eol;
        writeAll(folder.file("Varnel32.CFG"), text);
        ASSERT_TRUE(cfg.LoadCFG("Varnel32"));
    }

    testsupport::ProgramFolder folder;
    ui::ScopedRecordingMsgService msgs;
    CConfig cfg;
};

class ConfigLineEnds : public Config, public ::testing::WithParamInterface<const char *> {};

TEST_P(ConfigLineEnds, ReadsKeyLinesCommentsAndBlanks)
{
    load({"LINGUA = 2",
          "",
          "SOCIETA=Frigo = Sud",
          "FAX=",
          "\\\\CAP=99999",
          " \\\\REFERENTE=x",
          "just some words",
          "  CAP  =  20100  ",
          "NAZIONE=\tIT",
          "=orphan",
          "lingua=3"},
         GetParam());
    EXPECT_EQ(cfg.GetCfg("LINGUA"), "3");
    EXPECT_EQ(cfg.GetCfg("Lingua"), "3");
    EXPECT_EQ(cfg.GetCfg("SOCIETA"), "Frigo = Sud");
    EXPECT_EQ(cfg.GetCfg("FAX"), "");
    EXPECT_EQ(cfg.GetCfg(" CAP "), "20100");
    EXPECT_EQ(cfg.GetCfg("\\\\REFERENTE"), "x"); // a blank before the backslashes: a key line
    EXPECT_EQ(cfg.GetCfg("NAZIONE"), "\tIT");   // only spaces are blanks
    EXPECT_TRUE(msgs.boxes.empty());
    // LINGUA, SOCIETA, FAX, \\REFERENTE, CAP, NAZIONE: the repeated key counts once.
    EXPECT_EQ(cfg.lNumKeys(), 6);
}

INSTANTIATE_TEST_SUITE_P(CrLfLfCr, ConfigLineEnds, ::testing::Values("\r\n", "\n", "\r"));

TEST_F(Config, MissingKeyShowsItsMessageAndGivesEmpty)
{
    load({"SOCIETA=Frigo"});
    EXPECT_EQ(cfg.GetCfg(" fax"), "");
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().title, "GetCfg");
    EXPECT_EQ(msgs.last().text, "Label: fax inesistente"); // the key as the caller passed it
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);

    cfg.SetCfg("FAX", "123"); // never adds a key
    EXPECT_EQ(cfg.GetCfg("FAX"), "");
    EXPECT_EQ(msgs.boxes.size(), 2u);
    EXPECT_EQ(cfg.GetCfg(""), "");
    EXPECT_EQ(msgs.boxes.size(), 2u);
}

TEST_F(Config, LimitsDefaultSilently)
{
    load({"LMTINFGASEVA=12,5"});
    const std::pair<const char *, const char *> cases[] = {
        {"LMTINFGASEVA", "12,5"}, {"LMTSUPGASEVA", "25"}, {"LMTINFGASCON", "15"}, {"LMTSUPGASCON", "25"},
        {"LMTINFH2OBRI", "8"},    {"LMTSUPH2OBRI", "16"}, {"LMTINFH2ODRY", "8"},  {"LMTSUPH2ODRY", "16"},
        {"LMTNUMGASEVA", "15"},   {"LMTNUMGASCON", "15"}, {"LMTNUMH2OBRI", "5"},  {"LMTNUMH2ODRY", "20"},
        {"lmtnumh2odry", ""}, // the default is chosen by the exact name
    };
    for (const auto &[key, value] : cases)
        EXPECT_EQ(cfg.GetCfgLmt(key), value) << key;
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Config, FileWithoutKeysAnswersNothing)
{
    load({"\\\\ only a comment", "", "no key here"});
    EXPECT_EQ(cfg.lNumKeys(), 0);
    EXPECT_EQ(cfg.GetCfg("SOCIETA"), "");
    EXPECT_EQ(cfg.GetCfgLmt("LMTNUMH2OBRI"), "");
    cfg.SetCfg("SOCIETA", "x");
    EXPECT_EQ(cfg.GetCfg("SOCIETA"), "");
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Config, SetCfgChangesOnlyKnownKeysInMemory)
{
    load({"SOCIETA=Old"});
    cfg.SetCfg("societa", "New");
    EXPECT_EQ(cfg.GetCfg("SOCIETA"), "New");
    cfg.SetCfg(" SOCIETA", "Other"); // the label is used exactly as passed
    EXPECT_EQ(cfg.GetCfg("SOCIETA"), "New");
    EXPECT_EQ(readAll(folder.file("Varnel32.CFG")), "SOCIETA=Old\r\n");
}

TEST_F(Config, MissingFileShowsItsMessage)
{
    EXPECT_FALSE(cfg.LoadCFG("Nothing"));
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().title, "Varnel");
    EXPECT_EQ(msgs.last().text, "File:" + folder.file("Nothing.CFG").toStdString() + " inesistente");
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
}

TEST_F(Config, TemplateHoldsEverySettingAndDatabaseKey)
{
    ASSERT_TRUE(cfg.LoadCFG("Varnel32"));
    for (const char *key :
         {"SOCIETA", "INDIRIZZO", "CAP", "CITTA", "NAZIONE", "REFERENTE", "E-MAIL", "TELEFONO", "FAX", "LINGUA",
          "SISTEMA METRICO", "REPORTDIR", "DEFAULT PRINTER", "SEPARATORE DECIMALE", "ISOLANTE DI DEFAULT",
          "LMTINFGASEVA", "LMTSUPGASEVA", "LMTINFGASCON", "LMTSUPGASCON", "LMTINFH2OBRI", "LMTSUPH2OBRI",
          "LMTINFH2ODRY", "LMTSUPH2ODRY", "LMTNUMGASEVA", "LMTNUMGASCON", "LMTNUMH2OBRI", "LMTNUMH2ODRY"})
        cfg.GetCfg(key);
    for (const std::string db : {"VARNEL", "RZTLCL", "DICTIO"})
        for (const std::string suffix : {"", "DataBase", "Login", "Password", "Provider"})
            cfg.GetCfg(db + suffix);
    for (const auto &b : msgs.boxes)
        ADD_FAILURE() << b.text;
    EXPECT_EQ(cfg.GetCfg("DEFAULT PRINTER"), "PDF");
    EXPECT_EQ(cfg.GetCfg("SEPARATORE DECIMALE"), "");
    EXPECT_FALSE(cfg.GetCfg("REPORTDIR").empty());
    EXPECT_EQ(cfg.GetCfg("VARNELDataBase"), "Varnel.db");
    EXPECT_EQ(cfg.GetCfg("RZTLCLDataBase"), "RztLcl.db");
    EXPECT_EQ(cfg.GetCfg("DICTIODataBase"), "Dictio.db");
    EXPECT_FALSE(cfg.GetCfgQuiet("SECURE DATABASE PASSWORD").empty());
}

// The save of the user settings.
class ConfigSave : public Config {
protected:
    void SetUp() override
    {
        Config::SetUp();
        vResetState();
        gbLmtConfirmed = false;
    }
    void TearDown() override
    {
        vResetState();
        gbLmtConfirmed = false;
        Config::TearDown();
    }
    const std::string kOld = "\\\\ settings\r\n"
                             "Societa = Old name\r\n"
                             "\r\n"
                             "ISOLANTE DI DEFAULT=2\r\n"
                             "VARNELDataBase=Varnel.db\r\n"
                             "free text line\r\n"
                             "LMTINFGASEVA=15\r\n"
                             "SISTEMA METRICO=7";
};

TEST_F(ConfigSave, RewritesKnownKeysAndKeepsEveryOtherLine)
{
    vb::ScopedRegional it(",", ".");
    writeAll(folder.file("Varnel32.CFG"), kOld);
    ASSERT_TRUE(cfg.LoadCFG("Varnel32"));
    stUsrCfg.szSocieta = "  New name ";
    stUsrCfg.iImperial = 7;
    stUsrCfg.flLmtInfGasEva = 12.5;
    cfg.vSaveUsrCfg();
    EXPECT_EQ(readAll(folder.file("Varnel32.CFG")), "\\\\ settings\r\n"
                                                    "SOCIETA=New name\r\n"
                                                    "\r\n"
                                                    "ISOLANTE DI DEFAULT=2\r\n"
                                                    "VARNELDataBase=Varnel.db\r\n"
                                                    "free text line\r\n"
                                                    "LMTINFGASEVA=12,5\r\n"
                                                    "SISTEMA METRICO=7\r\n"
                                                    // settings the file lacked, in the save's order
                                                    "INDIRIZZO=\r\nCAP=\r\nCITTA=\r\nNAZIONE=\r\n"
                                                    "REFERENTE=\r\nE-MAIL=\r\nTELEFONO=\r\nFAX=\r\n"
                                                    "LINGUA=0\r\nREPORTDIR=\r\nDEFAULT PRINTER=\r\n"
                                                    "SEPARATORE DECIMALE=\r\n");
    EXPECT_EQ(readAll(folder.file("Varnel32.BCK")), kOld);
    EXPECT_EQ(cfg.GetCfg("SOCIETA"), "Old name"); // the table is not reloaded
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(ConfigSave, AppendsMissingSettingsAndLimitsOnlyWhenConfirmed)
{
    writeAll(folder.file("Varnel32.CFG"), "SOCIETA=A\r\n");
    ASSERT_TRUE(cfg.LoadCFG("Varnel32"));
    stUsrCfg.szSocieta = "A";
    stUsrCfg.szSepDec = ",";
    stUsrCfg.flLmtNumH2ODry = 20;
    cfg.vSaveUsrCfg();
    const std::string first = readAll(folder.file("Varnel32.CFG"));
    EXPECT_EQ(first.rfind("SOCIETA=A\r\n", 0), 0u);
    // A setting without a line gets one, so the next start finds it.
    EXPECT_NE(first.find("SEPARATORE DECIMALE=,\r\n"), std::string::npos);
    EXPECT_NE(first.find("DEFAULT PRINTER="), std::string::npos);
    EXPECT_EQ(first.find("LMT"), std::string::npos);

    gbLmtConfirmed = true;
    stUsrCfg.szSocieta = "B";
    cfg.vSaveUsrCfg();
    const std::string second = readAll(folder.file("Varnel32.CFG"));
    EXPECT_EQ(second.rfind("SOCIETA=B\r\n", 0), 0u);
    EXPECT_NE(second.find("LMTINFGASEVA=0\r\n"), std::string::npos);
    EXPECT_NE(second.find("LMTNUMH2ODRY=20\r\n"), std::string::npos);
    // Each key stands once.
    EXPECT_EQ(second.find("SEPARATORE DECIMALE="), second.rfind("SEPARATORE DECIMALE="));
    // After two saves the backup holds what the first save wrote.
    EXPECT_EQ(readAll(folder.file("Varnel32.BCK")), first);
}

TEST_F(ConfigSave, LineBreaksInAValueNeverReachAnotherKey)
{
    writeAll(folder.file("Varnel32.CFG"), kOld);
    ASSERT_TRUE(cfg.LoadCFG("Varnel32"));
    stUsrCfg.szSocieta = "Old name";
    stUsrCfg.iImperial = 7;
    stUsrCfg.flLmtInfGasEva = 15;
    // Texts typed or pasted into the settings, each trying to set another key.
    stUsrCfg.szIndirizzo = std::string("Via Roma 1\r\nVARNELDataBase=Other.db");
    stUsrCfg.szCitta = std::string("Roma\nSISTEMA METRICO=1\rLINGUA=1");
    stUsrCfg.szReferente = std::string("Rossi\0ISOLANTE DI DEFAULT=5", 28);
    stUsrCfg.szFax = "\r\n";
    cfg.vSaveUsrCfg();

    CConfig reread;
    ASSERT_TRUE(reread.LoadCFG("Varnel32"));
    EXPECT_EQ(reread.GetCfg("INDIRIZZO"), "Via Roma 1  VARNELDataBase=Other.db");
    EXPECT_EQ(reread.GetCfg("CITTA"), "Roma SISTEMA METRICO=1 LINGUA=1");
    EXPECT_EQ(reread.GetCfg("REFERENTE"), "Rossi ISOLANTE DI DEFAULT=5");
    EXPECT_EQ(reread.GetCfg("FAX"), "");
    // Every other key reads as before the save.
    EXPECT_EQ(reread.GetCfg("SOCIETA"), "Old name");
    EXPECT_EQ(reread.GetCfg("ISOLANTE DI DEFAULT"), "2");
    EXPECT_EQ(reread.GetCfg("VARNELDataBase"), "Varnel.db");
    EXPECT_EQ(reread.GetCfg("LMTINFGASEVA"), "15");
    EXPECT_EQ(reread.GetCfg("SISTEMA METRICO"), "7");
    EXPECT_EQ(reread.GetCfg("LINGUA"), "0");
    // The keys of the old file and the settings the save added, no more.
    EXPECT_EQ(reread.lNumKeys(), 17);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(ConfigSave, FailedSaveLeavesTheFileAsItWas)
{
    writeAll(folder.file("Varnel32.CFG"), kOld);
    ASSERT_TRUE(cfg.LoadCFG("Varnel32"));
    // The backup cannot be written: a folder stands in its place.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Varnel32.BCK"));
    EXPECT_FALSE(cfg.bRewriteCfg({{"SOCIETA", "New"}}, false));
    EXPECT_EQ(readAll(folder.file("Varnel32.CFG")), kOld);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(ConfigSave, FullDiskLeavesTheFileAsItWas)
{
    writeAll(folder.file("Varnel32.CFG"), kOld);
    ASSERT_TRUE(cfg.LoadCFG("Varnel32"));
    const std::string before = readAll(folder.file("Varnel32.CFG"));
    {
        // Room for less than the new file: its end stays in the write buffer
        // until the flush, which fails.
        testsupport::DiskFull full(static_cast<rlim_t>(before.size() / 2));
        EXPECT_FALSE(cfg.bRewriteCfg({{"SOCIETA", "New"}}, false));
    }
    EXPECT_EQ(readAll(folder.file("Varnel32.CFG")), before);
}

} // namespace
