// Each selection window shows a product picture from its opening, its own
// default one at the least, and every picture its catalogue rows name is in
// the picture folder the window reads.
#include "app/brine/FrmSelBrine.h"
#include "app/catalog/CatalogSupport.h"
#include "app/condenser/FrmSelConde.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "app/drycooler/FrmSelDryCo.h"
#include "app/unitcooler/FrmSelAeroe.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"
#include "support/ColdRoomLists.h"
#include "support/EngineSupport.h"
#include "support/ProgramFolder.h"
#include "support/StartedProgram.h"

#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Constructing the fixture builds the regional and message-recording members before SetUp runs,
// and destroys them only after TearDown.
class SelectionPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::make_unique<testsupport::ProgramFolder>();
        // The program folder is configured before the program is entered and started, so the
        // setting applies from the start.
        folder->setCfg("SEPARATORE DECIMALE", ".");
        testsupport::vEnterProgramFolder(*folder);
        testsupport::useEngineDbOf(*folder);
        // Any failed assertion here ends SetUp, and the test body does not run.
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
        testsupport::vLoadColdRoomLists();
        stCella.bCalcOk = 0;
    }
    void TearDown() override
    {
        testsupport::vStopProgram();
        ::unsetenv("ONDRIXCOIL_DB");
    }

    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
};

} // namespace

TEST_F(SelectionPictures, EveryWindowShowsItsProductPictureAndFindsEveryPictureItsRowsName)
{
    // This returns the "picture" property of the first label that has both a pixmap and that
    // property, or an empty string when no label qualifies, which makes the checks below fail.
    auto picture = [](QWidget *w) -> std::string {
        for (QLabel *l : w->findChildren<QLabel *>())
            if (!l->pixmap().isNull() && l->property("picture").isValid())
                return l->property("picture").toString().toStdString();
        return {};
    };
    {
        // Each window sits in its own block, so it is destroyed before the next one opens.
        FrmSelAeroe w;
        w.load();
        EXPECT_NE(picture(&w), "") << "unit coolers";
    }
    {
        FrmSelConde w;
        w.load();
        EXPECT_NE(picture(&w), "") << "condensers";
    }
    {
        FrmSelBrine w;
        w.load();
        EXPECT_NE(picture(&w), "") << "brine coolers";
    }
    {
        FrmSelDryCo w;
        w.load();
        EXPECT_NE(picture(&w), "") << "dry coolers";
    }

    struct Line {
        // Each kind is a power of two that picks one bit of the type columns.
        int kind;
        const char *folder, *def, *table, *column;
    } lines[] = {
        {1, "FreF", "DefFreF.jpg", "ColdItem", "szImgFre"},
        {2, "FreH", "DefFreH.jpg", "Hot_Item", "szImgFre"},
        {8, "H2OF", "DefH2OF.jpg", "ColdItem", "szImgH2o"},
        {4, "H2OH", "DefH2OH.jpg", "Hot_Item", "szImgH2o"},
    };
    for (const Line &l : lines) {
        // The list starts with the default picture, so that file is checked even when no catalogue
        // row matches.
        std::vector<std::string> names{l.def};
        const std::string bit = std::to_string(l.kind);
        // Integer division, then modulo 2, tests that bit; for example, with kind 8 an iType of 9
        // gives 9/8=1 and 1%2=1, so it is kept, while with kind 4 it gives 9/4=2 and 2%2=0, so it
        // is left out.
        for (const std::string &sql :
             {"SELECT szImg FROM TbFam WHERE (iType/" + bit + ")%2=1",
              "SELECT szImg FROM TbGam WHERE (iType/" + bit + ")%2=1",
              "SELECT DISTINCT " + std::string(l.column) + " FROM " + l.table + " WHERE (iItmType/" + bit + ")%2=1"}) {
            db::Recordset rs;
            // A query that fails stops the whole test and reports its SQL.
            ASSERT_TRUE(bCatOpen(kDbVarnel, sql, rs)) << sql;
            for (; !rs.Eof(); rs.MoveNext())
                names.push_back(vb::Trim(rs.Fields(0).toText()));
        }
        // An EXPECT is used for each name, so every missing file is reported as folder/name.
        for (const std::string &n : names)
            EXPECT_TRUE(QFileInfo(folder->file(QStringLiteral("Img/%1/%2").arg(l.folder, QString::fromStdString(n))))
                            .isFile())
                << l.folder << "/" << n;
    }
}
