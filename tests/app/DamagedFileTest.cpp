// A database file that lacks a column the program needs: refused at the
// start like any other damaged file, or, when the column goes missing while
// the program runs, reported by the write that meets the gap; either way the
// message names the file, the table and the column.
#include "app/output/Cart.h"
#include "app/rzt/window/RztHistory.h"
#include "platform/db/Database.h"
#include "support/ProgramFixture.h"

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

} // namespace
