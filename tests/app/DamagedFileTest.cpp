// A database file that lacks a column the program needs: refused at the
// start like any other damaged file, or, when the column goes missing while
// the program runs, reported by the write that meets the gap; either way the
// message names the file, the table and the column. The engine's database
// likewise, at the start.
#include "OndrixCoil.h"
#include "app/catalog/CatalogHooks.h"
#include "app/output/Cart.h"
#include "app/rzt/window/RztHistory.h"
#include "app/selection/water/CoilH2O.h"
#include "platform/db/Database.h"
#include "support/ModalHelper.h"
#include "support/ProgramFixture.h"

#include <QFile>
#include <cstdlib>
#include <functional>

namespace {

class DamagedFile : public ProgramFixture {};

TEST_F(DamagedFile, MissingColumnIsNamedWithItsFileAndTable)
{
    struct Case {
        const char *file;  // the database file, in the program folder
        const char *table; // and the column dropped from it
        const char *column;
        // What meets the gap once the program has started; empty: the
        // column is dropped before the start, which refuses the file.
        std::function<void()> act;
        std::string head; // how the message begins
    } cases[] = {
        {"Varnel.db", "TbIso", "flCondut", {}, "Database non utilizzabile: "},
        // A table of the RZT editors, the user's own data.
        {"Varnel.db", "TbRztVent", "szNote", {}, "Database non utilizzabile: "},
        {"Varnel.db", "TbCart", "szNo1",
         [] {
             ST_CART st;
             st.iType = 8;
             st.szCod = "QXH 71";
             st.i_Qta = 1;
             EXPECT_FALSE(bAddCartRow(st));
         },
         "Errore nella scrittura del carrello\r\n"},
        {"RztLcl.db", "TbLclRzt0", "flCapReqL",
         [] { EXPECT_EQ(lSaveRztCalc(ST_RZT_CONF{}, ST_RZT_DAGG{}), 0); }, "Calcolo non salvato\r\n"},
    };
    bool first = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        if (!first) {
            testsupport::vStopProgram();
            folder = std::make_unique<testsupport::ProgramFolder>();
            testsupport::vEnterProgramFolder(*folder);
        }
        first = false;
        const std::string path = folder->file(QString::fromLatin1(c.file)).toStdString();
        const auto drop = [&] {
            db::Connection cnn;
            cnn.Open(path);
            cnn.Execute(std::string("ALTER TABLE ") + c.table + " DROP COLUMN " + c.column);
        };
        if (!c.act) {
            drop();
            folder->setCfg("SEPARATORE DECIMALE", ".");
            ASSERT_TRUE(vInitApp());
            EXPECT_FALSE(bOpenDatabases());
            EXPECT_EQ(CDatabase::instance().connection("VARNEL"), nullptr) << "refused but left open";
        } else {
            ASSERT_NO_FATAL_FAILURE(StartProgram(".", false));
            drop();
            msgs.clear();
            c.act();
        }
        const std::string text = lastError();
        EXPECT_EQ(text.substr(0, c.head.size()), c.head) << text;
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("manca la colonna ") + c.column + " della tabella " + c.table),
                  std::string::npos)
            << text;
    }
}

// The engine's database is checked once at the start as the program's own
// are: a start on a damaged one ends with the file and what is wrong with it.
TEST_F(DamagedFile, TheStartChecksTheEngineDatabase)
{
    const auto spoilLastPage = [](const std::string &path) {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 8192);
        f.seek(f.size() - 4096);
        f.write(QByteArray(4096, '\x5a'));
    };
    const auto execute = [](const char *sql) {
        return [sql](const std::string &path) {
            db::Connection cnn;
            cnn.Open(path);
            cnn.Execute(sql);
        };
    };
    struct Case {
        const char *name;
        std::function<void(const std::string &)> spoil;
        bool starts;
        std::string why; // how the reason begins
    } cases[] = {
        {"sound", [](const std::string &) {}, true, ""},
        // A fluid table without the column holds plain polynomials.
        {"no lnviscl", execute("ALTER TABLE Refrigeranti DROP COLUMN lnviscl"), true, ""},
        {"no table", execute("DROP TABLE Sp007"), false, "manca la tabella Sp007"},
        {"no column", execute("ALTER TABLE Aletta DROP COLUMN maxtubi"), false,
         "manca la colonna maxtubi della tabella Aletta"},
        {"damaged page", spoilLastPage, false, ""},
        {"missing", [](const std::string &path) { QFile::remove(QString::fromStdString(path)); }, false, "14 "},
    };
    bool first = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            testsupport::vStopProgram();
            folder = std::make_unique<testsupport::ProgramFolder>();
            testsupport::vEnterProgramFolder(*folder);
        }
        first = false;
        folder->setCfg("SEPARATORE DECIMALE", ".");
        const std::string path = folder->file("data/OndrixCoil.db").toStdString();
        ::setenv(OndrixCoil::kEngineDbEnv, path.c_str(), 1);
        c.spoil(path);
        vInstallCatalogHooks();
        vInstallEngineDbCheck();
        msgs.clear();
        if (c.starts) {
            testsupport::ModalHelper main("FrmMain", [](QWidget *w) { w->close(); });
            EXPECT_EQ(Main(), 0);
            EXPECT_TRUE(main.appeared());
            EXPECT_TRUE(errors().empty()) << lastError();
        } else {
            EXPECT_EQ(Main(), 1);
            ASSERT_EQ(msgs.boxes.size(), 1u);
            const std::string head = "Database non utilizzabile: " + path + "\r\n";
            const std::string text = lastError();
            EXPECT_EQ(text.substr(0, head.size()), head) << text;
            EXPECT_EQ(text.substr(head.size(), c.why.size()), c.why) << text;
            EXPECT_GT(text.size(), head.size()) << "no reason given";
        }
        ::unsetenv(OndrixCoil::kEngineDbEnv);
    }
}

} // namespace
