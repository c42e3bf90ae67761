// The capacity-table window driven as a user drives it: its state at load,
// the field checks, the refusals, the three kinds of table, one message per
// table, and the print to file into the report folder.
#include "AerFixture.h"

#include "app/selection/WorkTables.h"
#include "app/unitcooler/FrmReseAeroe.h"
#include "app/unitcooler/calc/ReseCalc.h"
#include "platform/ui/Grid.h"
#include "support/DiskFull.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <cerrno>
#include <cstring>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace aertest;
using namespace unitcooler;

namespace {

QLineEdit *txt(QWidget *w, int i) { return childAs<QLineEdit>(w, QStringLiteral("Txt(%1)").arg(i)); }
QComboBox *cmb(QWidget *w, int i) { return childAs<QComboBox>(w, QStringLiteral("Cmb(%1)").arg(i)); }

void leave(QWidget *w, const QString &name)
{
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(childAs<QLineEdit>(w, name), &out);
}

class ReseWindow : public AerFixture {
protected:
    void SetUp() override
    {
        AerFixture::SetUp();
        Start();
        w = std::make_unique<FrmReseAeroe>();
        w->load();
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        AerFixture::TearDown();
    }
    std::vector<std::string> column(int c) const
    {
        std::vector<std::string> v;
        for (int r = 0; r < w->grid().rowCount(); ++r)
            v.push_back(w->grid().Value(r, c));
        return v;
    }
    std::unique_ptr<FrmReseAeroe> w;
};

} // namespace

TEST_F(ReseWindow, LoadsAsARangeTable)
{
    EXPECT_EQ(w->rese().iMode, 0);
    EXPECT_EQ(txt(w.get(), 0)->text(), "0");
    EXPECT_EQ(txt(w.get(), 3)->text().toStdString(), szFmtUm(4, UM_TEMP_DIFF));
    for (int i : {1, 2, 4, 5}) {
        EXPECT_TRUE(txt(w.get(), i)->isHidden()) << i;
        EXPECT_EQ(txt(w.get(), i)->text(), "") << i;
    }
    EXPECT_TRUE(cmb(w.get(), 3)->isHidden());
    EXPECT_TRUE(cmb(w.get(), 1)->isHidden());
    EXPECT_EQ(cmb(w.get(), 4)->currentText(), "R404A");
    // A range with two fan speeds shows the speed list.
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(2)", "Serie CB - passo 7 mm"));
    EXPECT_FALSE(cmb(w.get(), 1)->isHidden());
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(2)", "Serie IN - passo 6 mm"));
    EXPECT_TRUE(cmb(w.get(), 1)->isHidden());
    // A flagged refrigerant goes back to the first one.
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(4)", "R22"));
    EXPECT_EQ(lastError(), "Contattare Uff. Tecnico OXU");
    EXPECT_EQ(cmb(w.get(), 4)->currentIndex(), 0);
    // "Stampa su File" with no table does nothing.
    msgs.clear();
    clickButton(w.get(), "Cmd(3)");
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(ReseWindow, FieldChecksAndRefusals)
{
    typeIn(w.get(), "Txt(0)", "19");
    leave(w.get(), "Txt(0)");
    EXPECT_EQ(lastError(), "-35 <= Temperatura cella <= 18");
    EXPECT_EQ(txt(w.get(), 0)->text(), "");
    msgs.clear();
    leave(w.get(), "Txt(1)"); // tested by "&Calcolo" only
    EXPECT_TRUE(msgs.boxes.empty());

    chooseOpt(w.get(), "Opt(1)");
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(2)", "Serie CB - passo 7 mm"));
    struct Case {
        const char *t0, *d0, *d1, *step, *msg;
    } cases[] = {
        {"0", "6", "5", "1", "3.19 <= Delta T <= 10.1"},
        {"0", "6", "12", "1", "3.19 <= Delta T <= 10.1"},
        {"0", "6", "8", "abc", "Step non corretto"},
        {"0", "6", "8", "", "Step non corretto"},
        {"0", "6", "8", "0", "Step non corretto"},
        {"0", "3.19", "10.1", "0.000001", "Step non corretto"},
        {"0", "6", "6", "1", ""},
    };
    for (const Case &c : cases) {
        msgs.clear();
        typeIn(w.get(), "Txt(0)", c.t0);
        typeIn(w.get(), "Txt(3)", c.d0);
        typeIn(w.get(), "Txt(4)", c.d1);
        typeIn(w.get(), "Txt(5)", c.step);
        clickButton(w.get(), "Cmd(101)");
        EXPECT_EQ(lastError(), c.msg) << c.d0 << ".." << c.d1 << " " << c.step;
    }
    EXPECT_EQ(w->grid().rowCount(), 1);

    // Refrigerant and family, one direction; no range; family 5 points.
    chooseOpt(w.get(), "Opt(0)");
    typeIn(w.get(), "Txt(3)", "4");
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(2)", "Serie NH"));
    msgs.clear();
    clickButton(w.get(), "Cmd(101)");
    EXPECT_EQ(lastError(), "Funzionamento con NH3");
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(4)", "NH3"));
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(2)", "Serie IN - passo 6 mm"));
    msgs.clear();
    clickButton(w.get(), "Cmd(101)");
    EXPECT_TRUE(errors().empty()) << lastError();
    EXPECT_EQ(w->grid().rowCount(), 10);
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(4)", "R404A"));
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(2)", "Serie DF - passo 4 mm"));
    const struct {
        const char *t, *dt, *msg;
    } fam5[] = {{"0", "6", "7=Delta T"}, {"1", "6", "0=Temperatura cella"}, {"0", "7", ""}};
    for (const auto &c : fam5) {
        msgs.clear();
        typeIn(w.get(), "Txt(0)", c.t);
        typeIn(w.get(), "Txt(3)", c.dt);
        clickButton(w.get(), "Cmd(101)");
        EXPECT_EQ(lastError(), c.msg) << c.t << " " << c.dt;
    }
    // The CO2 range still under development: told, and the table is built.
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(4)", "CO2"));
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(2)", "Serie CO - CO2 passo 7 mm"));
    typeIn(w.get(), "Txt(3)", "4");
    msgs.clear();
    clickButton(w.get(), "Cmd(101)");
    EXPECT_EQ(lastError(), "Under developement\r\nPlease contact Brevant Technical Department");
    EXPECT_EQ(w->grid().rowCount(), 10);
}

TEST_F(ReseWindow, ModelTablesOrderedByTheirSpan)
{
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(2)", "Serie CB - passo 7 mm"));
    chooseOpt(w.get(), "Opt(2)");
    ASSERT_FALSE(cmb(w.get(), 3)->isHidden());
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(3)", "CB70-305"));
    typeIn(w.get(), "Txt(0)", "-30");
    typeIn(w.get(), "Txt(1)", "-20");
    typeIn(w.get(), "Txt(2)", "3");
    typeIn(w.get(), "Txt(3)", "6");
    clickButton(w.get(), "Cmd(101)");
    EXPECT_TRUE(errors().empty()) << lastError();
    std::vector<std::string> want;
    for (double t : {-30.0, -27.0, -24.0, -21.0, -18.0})
        want.push_back(szFmtUm(t, UM_TEMP));
    EXPECT_EQ(column(RC_TCEL), want);
    EXPECT_EQ(childAs<ui::Grid>(w.get(), "TG")->row(), -1);
    // Delta T 4 to 8 by 1 at 0 °C.
    chooseOpt(w.get(), "Opt(1)");
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(3)", "CB70-305"));
    typeIn(w.get(), "Txt(0)", "0");
    typeIn(w.get(), "Txt(3)", "4");
    typeIn(w.get(), "Txt(4)", "8");
    typeIn(w.get(), "Txt(5)", "1");
    clickButton(w.get(), "Cmd(101)");
    want.clear();
    for (double d : {4.0, 5.0, 6.0, 7.0, 8.0})
        want.push_back(szFmtUm(d, UM_TEMP_DIFF));
    EXPECT_EQ(column(RC_DT), want);
    EXPECT_EQ(column(RC_MODEL), std::vector<std::string>(5, "CB70-305"));
}

TEST_F(ReseWindow, OneMessagePerTableWhenNothingRates)
{
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(2)", "Serie CB - passo 7 mm"));
    chooseOpt(w.get(), "Opt(1)");
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(3)", "CB70-305"));
    typeIn(w.get(), "Txt(3)", "4");
    typeIn(w.get(), "Txt(4)", "8");
    typeIn(w.get(), "Txt(5)", "0.5");
    // The model leaves the catalogue between the list and the table.
    ASSERT_TRUE(bCatExec(kDbVarnel, "UPDATE ColdItem SET szCod='CB70-305X' WHERE szCod='CB70-305'"));
    msgs.clear();
    clickButton(w.get(), "Cmd(101)");
    EXPECT_EQ(errors(), (std::vector<std::string>{"Nessun prodotto rispondente"}));
    EXPECT_EQ(w->grid().rowCount(), 0);
}

TEST_F(ReseWindow, PrintToFileInTheReportFolder)
{
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(2)", "Serie IN - passo 10 mm"));
    clickButton(w.get(), "Cmd(101)");
    ASSERT_EQ(w->grid().rowCount(), 10) << lastError();
    auto print = [&](const char *name) {
        ModalHelper fn("FrmFileName", [&](QWidget *d) {
            typeIn(d, "Txt(0)", QString::fromLatin1(name));
            clickButton(d, "Cmd(101)");
        });
        clickButton(w.get(), "Cmd(3)");
        EXPECT_TRUE(fn.appeared());
    };
    print("rese.txt");
    const QString path = QDir(folder->file("Report")).filePath("rese.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString() << " " << lastError();
    const QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    EXPECT_EQ(lines.size(), 25);
    EXPECT_TRUE(lines[0].startsWith("Stampa Calcolo rese Aeroevaporatori"));
    EXPECT_TRUE(lines[14].startsWith("IN10-101"));
    // A second print of the same name asks, and replaces the file.
    msgs.clear();
    msgs.answers.push_back(ui::kYes);
    print("rese.txt");
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().buttons, ui::MsgButtons::YesNo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().split('\n').size(), 25);
    f.close();

    // On a full disk the user reads the file and the reason of the first
    // write that failed; the earlier file stays as it was.
    msgs.clear();
    msgs.answers.push_back(ui::kYes);
    {
        testsupport::DiskFull full(500); // the table is some three kilobytes
        print("rese.txt");
    }
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(lastError(), "Impossibile scrivere il file " + path.toStdString() + ": " + std::strerror(EFBIG));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().split('\n').size(), 25);
}
