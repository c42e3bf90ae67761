// A selection whose catalogue read fails, as when a second instance of the
// program writes the catalogue file (adding cart rows) for longer than a read
// waits: whichever read of the selection met the lock (the window's checks
// before the scan, the scan, the pricing of its rows), the window shows no
// row, no row stays in the work tables for the grid, the print or the cart,
// and one box says that the file cannot be used, naming it and why; neither
// "Nessun prodotto rispondente" nor a part of the rows as a finished
// selection; a verification alike. With the file free again, or beside a
// writer that holds no lock a reader waits for, the same calculation gives
// the rows it gives alone.
#include "app/brine/FrmSelBrine.h"
#include "app/catalog/CatalogSupport.h"
#include "app/condenser/FrmSelConde.h"
#include "app/core/CDatabase.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/drycooler/FrmSelDryCo.h"
#include "app/unitcooler/FrmSelAeroe.h"
#include "platform/ui/XArray.h"
#include "support/CatalogueFolder.h"
#include "support/CatalogueLock.h"
#include "support/ColdRoomLists.h"
#include "support/EngineSupport.h"
#include "support/ProgramFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using testsupport::childAs;
using testsupport::clickButton;

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows rowsOf(const ui::XArray &a)
{
    Rows out;
    for (int r = 0; r < a.rowCount(); ++r) {
        out.emplace_back();
        for (int c = 0; c < a.colCount(); ++c)
            out.back().push_back(a.Value(r, c));
    }
    return out;
}

void typeText(QWidget *w, const char *name, const std::string &text)
{
    auto *box = childAs<QLineEdit>(w, QString::fromLatin1(name));
    box->setText(QString::fromStdString(text));
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &out);
}

// An SI value as the box of its unit shows it.
void type(QWidget *w, const char *name, double si, int kind) { typeText(w, name, szFmtUm(si, kind)); }

bool choose(QWidget *w, const char *name, const std::string &text)
{
    return testsupport::chooseItem(childAs<QComboBox>(w, QString::fromLatin1(name)), QString::fromStdString(text));
}

// A window of a line with its duty typed, in selection or verification
// mode, and the rows of its grid.
struct Window {
    std::unique_ptr<QWidget> w;
    std::function<Rows()> rows;
    // The line's selection stages its candidates in H2OAppo.
    bool bCandidates = false;
};

Window unitCoolers(bool verify)
{
    auto *w = new FrmSelAeroe;
    w->load();
    EXPECT_TRUE(choose(w, "Cmb(1)", "Aeroevaporatori industriali"));
    type(w, "Txt(0)", -18, UM_TEMP);
    type(w, "Txt(1)", 6.5, UM_TEMP_DIFF);
    type(w, "Txt(4)", 14.5, UM_POWER_KW);
    if (verify)
        childAs<QRadioButton>(w, "Opt(1)")->click();
    return {std::unique_ptr<QWidget>(w), [w] { return rowsOf(w->grid()); }};
}

Window condensers(bool verify)
{
    auto *w = new FrmSelConde;
    w->load();
    childAs<QComboBox>(w, "Cmb(0)")->setCurrentIndex(0);
    type(w, "Txt(0)", 40, UM_POWER_KW);
    type(w, "Txt(1)", -10, UM_TEMP);
    type(w, "Txt(3)", 30, UM_TEMP);
    type(w, "Txt(4)", 45, UM_TEMP);
    typeText(w, "Txt(6)", "55");
    type(w, "Txt(7)", 10, UM_LENGTH);
    if (verify)
        childAs<QRadioButton>(w, "Opt(1)")->click();
    return {std::unique_ptr<QWidget>(w), [w] { return rowsOf(w->grid()); }};
}

Window brineCoolers(bool verify)
{
    auto *w = new FrmSelBrine;
    w->load();
    EXPECT_TRUE(choose(w, "Cmb(3)", "Brine cooler cubici"));
    type(w, "Txt(0)", 20, UM_POWER_KW);
    type(w, "Txt(1)", 7, UM_TEMP);
    type(w, "Txt(2)", 12, UM_TEMP);
    type(w, "Txt(3)", 20, UM_TEMP);
    if (verify)
        childAs<QRadioButton>(w, "Opt(1)")->click();
    return {std::unique_ptr<QWidget>(w), [w] { return rowsOf(w->arr); }, true};
}

Window dryCoolers(bool verify)
{
    auto *w = new FrmSelDryCo;
    w->load();
    EXPECT_TRUE(choose(w, "Cmb(1)", "Glicole etilenico"));
    childAs<QComboBox>(w, "Cmb(2)")->setCurrentIndex(2);
    EXPECT_TRUE(choose(w, "Cmb(3)", "Serie DV"));
    type(w, "Txt(0)", 100, UM_POWER_KW);
    type(w, "Txt(1)", 40, UM_TEMP);
    type(w, "Txt(2)", 35, UM_TEMP);
    type(w, "Txt(3)", 25, UM_TEMP);
    typeText(w, "Txt(9)", "70");
    type(w, "Txt(10)", 5, UM_LENGTH);
    if (verify)
        childAs<QRadioButton>(w, "Opt(1)")->click();
    return {std::unique_ptr<QWidget>(w), [w] { return rowsOf(w->arr); }, true};
}

// The window of a line with its fans' EC motors chosen: the pricing of the
// rows reads each motor's price from the catalogue.
template <Window (*open)(bool)>
Window withEcMotors(bool verify)
{
    Window w = open(verify);
    bool chosen = false;
    for (QComboBox *c : w.w->findChildren<QComboBox *>())
        chosen = testsupport::chooseItem(c, QStringLiteral("Motori elettronici EC")) || chosen;
    EXPECT_TRUE(chosen) << "no EC motors to choose";
    return w;
}

class LockedCatalogue : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        testsupport::useEngineDbOf(*folder);
        ASSERT_NO_FATAL_FAILURE(StartProgram(".", false));
        testsupport::vLoadColdRoomLists();
        stCella.bCalcOk = 0;
    }
    void TearDown() override
    {
        ::unsetenv("ONDRIXCOIL_DB");
        ProgramFixture::TearDown();
    }

    static db::Connection &catalogue() { return *CDatabase::instance().connection(kDbVarnel); }
    std::string path() const { return folder->file(QStringLiteral("Varnel.db")).toStdString(); }
    // "&Calcolo" with the boxes recorded afresh.
    void calcolo(const Window &w)
    {
        msgs.clear();
        clickButton(w.w.get(), "Cmd(101)");
    }
};

// The rows a table of the program's connection holds.
long rows(const char *table)
{
    const auto r = testsupport::catRows(std::string("SELECT count(*) FROM ") + table);
    return r.empty() ? -1 : static_cast<long>(r[0][0].toInteger());
}

} // namespace

// Each case: a line's window, selecting or verifying, and the read that
// meets the lock (the n-th statement of the calculation whose text holds
// `sql`): the window's own checks before the scan, the scan, and the
// pricing of the rows found. The reads a lock can meet are those that begin
// a read of the file: a read inside a refill that follows another read of
// the same refill finds the file held for it already (so the condensers'
// selection meets it only at its ranges, their verification only at the
// window's refrigerant check that begins its refill, and a pricing only at
// its first motor).
TEST_F(LockedCatalogue, AFailedReadShowsNoRowsAndNamesTheFileAndAFreeFileTheRowsAlone)
{
    struct Case {
        const char *what;
        Window (*open)(bool verify);
        bool verify;
        const char *sql;
        int n;
    } cases[] = {
        {"unit coolers: the window's refrigerant check", unitCoolers, false, "FROM TbFre", 1},
        {"unit coolers, verification: the window's refrigerant check", unitCoolers, true, "FROM TbFre", 1},
        {"unit coolers: the ranges", unitCoolers, false, "Max(flResaUn)", 1},
        {"unit coolers: a range's calculation kind", unitCoolers, false, "FROM TbGam", 1},
        // The first read of the refrigerant is the window's own check.
        {"unit coolers: the refrigerant's corrections", unitCoolers, false, "FROM TbFre", 2},
        {"unit coolers: a range's models", unitCoolers, false, "INNER JOIN TabLimTem", 1},
        {"unit coolers, verification: the refrigerant", unitCoolers, true, "FROM TbFre", 2},
        {"unit coolers, verification: the model", unitCoolers, true, "szCod=?", 1},
        {"unit coolers, verification: the fin's limit temperature", unitCoolers, true, "FROM TabLimTem", 1},
        {"condensers: the window's refrigerant", condensers, false, "FROM TbFre", 1},
        {"condensers, verification: the window's refrigerant", condensers, true, "FROM TbFre", 1},
        {"condensers, verification: the refrigerant's R410A check", condensers, true, "FROM TbFre", 2},
        {"condensers: the ranges", condensers, false, "Max(flResaUn)", 1},
        {"brine coolers: the header sizes", brineCoolers, false, "FROM TbCol", 1},
        {"brine coolers: the families and ranges", brineCoolers, false, "DISTINCT iFami, iGamm", 1},
        {"brine coolers, verification: the model", brineCoolers, true, "szCod=?", 1},
        {"brine coolers, verification: the header sizes", brineCoolers, true, "FROM TbCol", 1},
        {"brine coolers, verification: the fin's limit temperature", brineCoolers, true, "FROM TabLimTem", 1},
        {"dry coolers: the header sizes", dryCoolers, false, "FROM TbCol", 1},
        {"dry coolers: the range's largest models", dryCoolers, false, "FROM TbGam", 1},
        {"dry coolers, verification: the model", dryCoolers, true, "szCod=?", 1},
        {"dry coolers, verification: the header sizes", dryCoolers, true, "FROM TbCol", 1},
        // The rows found are priced: an EC motor's price is read.
        {"unit coolers: a motor's price", withEcMotors<unitCoolers>, false, "From TbPreMot", 1},
        {"condensers: a motor's price", withEcMotors<condensers>, false, "From TbPreMot", 1},
        {"condensers, verification: the motor's price", withEcMotors<condensers>, true, "From TbPreMot", 1},
        {"brine coolers: a motor's price", withEcMotors<brineCoolers>, false, "From TbPreMot", 1},
        {"dry coolers: a motor's price", withEcMotors<dryCoolers>, false, "From TbPreMot", 1},
        {"dry coolers, verification: the motor's price", withEcMotors<dryCoolers>, true, "From TbPreMot", 1},
    };
    const std::string box = "Database non utilizzabile: " + path() + "\r\n5 database is locked";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Window w = c.open(c.verify);
        calcolo(w);
        const Rows alone = w.rows();
        ASSERT_FALSE(alone.empty()) << lastError();
        ASSERT_TRUE(msgs.boxes.empty()) << msgs.boxes.front().text;
        {
            testsupport::CatalogueLock lock(catalogue(), c.sql, c.n);
            calcolo(w);
            ASSERT_TRUE(lock.bTook()) << "no read of the calculation met the lock";
        }
        EXPECT_TRUE(w.rows().empty()) << "rows shown";
        // The grid's rows, its sort copy and, after a selection, the brine
        // and dry coolers' candidates.
        std::vector<const char *> tables{"ItmAppo", "TbSort"};
        if (!c.verify && w.bCandidates)
            tables.push_back("H2OAppo");
        for (const char *t : tables)
            EXPECT_EQ(rows(t), 0) << t;
        std::vector<std::string> said;
        for (const auto &b : msgs.boxes)
            said.push_back(b.text);
        EXPECT_EQ(said, std::vector<std::string>{box});

        // The file free again: the rows of the calculation alone.
        calcolo(w);
        EXPECT_EQ(w.rows(), alone);
        EXPECT_TRUE(msgs.boxes.empty()) << msgs.boxes.front().text;
    }

    // Beside another program that holds a cart row written and not yet
    // committed, which keeps no reader waiting, every line selects and
    // verifies as it does alone.
    for (Window (*open)(bool) : {unitCoolers, condensers, brineCoolers, dryCoolers})
        for (bool verify : {false, true}) {
            SCOPED_TRACE(verify ? "beside a writer: verification" : "beside a writer: selection");
            const Window w = open(verify);
            calcolo(w);
            const Rows alone = w.rows();
            ASSERT_FALSE(alone.empty()) << lastError();
            {
                testsupport::CatalogueWriter writer(path());
                calcolo(w);
            }
            EXPECT_EQ(w.rows(), alone);
            EXPECT_TRUE(msgs.boxes.empty()) << msgs.boxes.front().text;
        }
}

