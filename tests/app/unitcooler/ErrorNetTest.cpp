// An error that leaves a handler of a real window is caught by the
// program's net: the error box shows its number and description, the window
// drops the rows of the failed action and its work-table writes roll back,
// and the window goes on working.
#include "AerFixture.h"

#include "app/catalog/CatalogSupport.h"
#include "app/unitcooler/FrmSelAeroe.h"
#include "platform/db/Database.h"
#include "platform/ui/ErrorNet.h"

#include <QCoreApplication>
#include <QFocusEvent>

using testsupport::mouseClickButton;
using namespace aertest;

namespace {

class ErrorNet : public AerFixture {
protected:
    // A column of the catalogue's models renamed behind the program's back:
    // the model loader of the scan then raises as it reads the row.
    void renameColumn(const char *from, const char *to)
    {
        db::Connection cnn;
        cnn.Open(folder->file(QStringLiteral("Varnel.db")).toStdString());
        cnn.Execute(std::string("ALTER TABLE ColdItem RENAME COLUMN ") + from + " TO " + to);
    }
    static long itmAppoRows() { return static_cast<long>(testsupport::catRows("SELECT lCnt FROM ItmAppo").size()); }
};

TEST_F(ErrorNet, EscapedErrorIsShownAndTheWindowGoesOn)
{
    Start();
    ASSERT_NE(dynamic_cast<ui::Application *>(QCoreApplication::instance()), nullptr)
        << "the tests run under the program's own application object";
    // A cold room at 0 degC needing 30 kW.
    stCella.bCalcOk = -1;
    stCella.flTemCell = 0;
    stCella.flCarOrar = 30000;
    FrmSelAeroe w;
    w.load();
    w.show();
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori cubici"));
    ASSERT_TRUE(chooseItem(&w, "Cmb(2)", "Serie CB - passo 7 mm"));
    typeIn(&w, "Txt(1)", "8");
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(testsupport::childAs<QLineEdit>(&w, "Txt(1)"), &out);
    mouseClickButton(&w, "Cmd(101)");
    const int rows = w.grid().rowCount();
    ASSERT_GT(rows, 0) << lastError();
    ASSERT_GT(itmAppoRows(), 0);

    // "&Calcolo" again, on a catalogue whose models lack a column.
    renameColumn("flFrecci", "flFrecciX");
    msgs.clear();
    mouseClickButton(&w, "Cmd(101)");
    ASSERT_EQ(msgs.boxes.size(), 1u);
    const auto &box = msgs.last();
    EXPECT_EQ(box.title, "Varnel");
    EXPECT_EQ(box.icon, ui::MsgIcon::Critical);
    EXPECT_EQ(box.text.rfind("3265 Item cannot be found in the collection", 0), 0u) << box.text;
    EXPECT_NE(box.text.find("flFrecci"), std::string::npos) << box.text;
    EXPECT_EQ(w.grid().rowCount(), 0) << "rows of the failed action stay on show";
    EXPECT_EQ(itmAppoRows(), 0) << "the failed action's rows were kept";
    EXPECT_TRUE(w.isVisible());

    // The window still works: with the column back the same rows come.
    renameColumn("flFrecciX", "flFrecci");
    msgs.clear();
    mouseClickButton(&w, "Cmd(101)");
    EXPECT_TRUE(msgs.boxes.empty()) << lastError();
    EXPECT_EQ(w.grid().rowCount(), rows);
}

} // namespace
