// The capacity-table window driven as a user drives it: its state at load,
// the field checks, the refusals, the three kinds of table, one message per
// table, and the print to file into the report folder.
#include "AerFixture.h"

#include "app/selection/WorkTables.h"
#include "app/unitcooler/FrmReseAeroe.h"
#include "app/unitcooler/calc/ReseCalc.h"
#include "platform/ui/Grid.h"
#include "support/DiskFull.h"
#include "support/UserTyping.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <cerrno>
#include <cstring>
#include <QTest>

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
    EXPECT_EQ(lastError(), "-35 <= Temperatura cella <= 18 °C");
    EXPECT_EQ(txt(w.get(), 0)->text(), "");
    msgs.clear();
    leave(w.get(), "Txt(1)"); // tested by "&Calcolo" only
    EXPECT_TRUE(msgs.boxes.empty());

    chooseOpt(w.get(), "Opt(1)");
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(2)", "Serie CB - passo 7 mm"));
    struct Case {
        const char *t0, *d0, *d1, *step, *msg;
    } cases[] = {
        {"0", "6", "5", "1", "3.2 <= Delta T <= 10.1 °C"},
        {"0", "6", "12", "1", "3.2 <= Delta T <= 10.1 °C"},
        {"0", "6", "8", "abc", "Delta T step: Il testo non e\u00b4 un numero. Simbolo decimale: \".\""},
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
    for (double t : {-30.0, -27.0, -24.0, -21.0}) // never past the "to" value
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
    // A second print of the same name asks, replaces the file and says where.
    msgs.clear();
    msgs.answers.push_back(ui::kYes);
    print("rese.txt");
    ASSERT_EQ(msgs.boxes.size(), 2u);
    EXPECT_EQ(msgs.boxes[0].buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Information);
    EXPECT_EQ(msgs.last().text, "Stampa salvata nel file\n" + path.toStdString());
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

TEST_F(ReseWindow, RowsGoWithARefusalOrAnotherKindAndTheFileNamesTheirOwnInputs)
{
    ASSERT_TRUE(chooseItem(w.get(), "Cmb(2)", "Serie IN - passo 10 mm"));
    auto calc = [&] {
        msgs.clear();
        clickButton(w.get(), "Cmd(101)");
    };
    // The lines of the file written now, under `name` typed key by key
    // into the name box (which offers the name used before).
    auto file = [&](const char *name) {
        QString offered;
        ModalHelper fn("FrmFileName", [&](QWidget *d) {
            auto *box = childAs<QLineEdit>(d, "Txt(0)");
            offered = box->text();
            QTest::keyClicks(box, QString::fromLatin1(name));
            clickButton(d, "Cmd(101)");
        });
        msgs.clear();
        clickButton(w.get(), "Cmd(3)");
        QStringList lines;
        if (!fn.appeared())
            return std::pair{offered, lines};
        const QString path = QDir(folder->file("Report")).filePath(QString::fromLatin1(name));
        EXPECT_EQ(lastError(), "");
        EXPECT_EQ(msgs.last().text, "Stampa salvata nel file\n" + path.toStdString());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        return std::pair{offered, lines};
    };
    auto deltaLine = [](const QStringList &lines) { return lines.size() > 7 ? lines[7] : QString(); };
    // "Stampa su File" with no row: no dialog, no message, no file.
    auto noFile = [&] {
        msgs.clear();
        clickButton(w.get(), "Cmd(3)");
        EXPECT_TRUE(msgs.boxes.empty());
    };

    testsupport::keyIn(txt(w.get(), 3), "5");
    calc();
    ASSERT_EQ(w->grid().rowCount(), 10) << lastError();
    // Another delta T typed and accepted, not calculated: the file names 5.
    testsupport::keyIn(txt(w.get(), 3), "6");
    leave(w.get(), "Txt(3)");
    EXPECT_EQ(w->grid().rowCount(), 10);
    const auto [offered, lines] = file("uno.txt");
    EXPECT_EQ(offered, "");
    EXPECT_TRUE(deltaLine(lines).startsWith("Delta T")) << deltaLine(lines).toStdString();
    EXPECT_TRUE(deltaLine(lines).trimmed().endsWith(QString::fromStdString(szFmtUm(5, UM_TEMP_DIFF))))
        << deltaLine(lines).toStdString();
    // The name box offers the name before, and what is typed replaces it.
    const auto [offered2, lines2] = file("due.txt");
    EXPECT_EQ(offered2, "uno.txt");
    EXPECT_FALSE(lines2.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(folder->file("Report")).filePath("uno.txtdue.txt")));

    // A delta T refused on leaving its box: the rows go, and nothing is
    // written over inputs they were not computed with.
    testsupport::keyIn(txt(w.get(), 3), "25");
    leave(w.get(), "Txt(3)");
    EXPECT_EQ(lastError(), "3.2 <= Delta T <= 10.1 °C");
    EXPECT_EQ(w->grid().rowCount(), 0);
    noFile();
    // A refusal by "&Calcolo" does the same.
    testsupport::keyIn(txt(w.get(), 3), "5");
    calc();
    ASSERT_EQ(w->grid().rowCount(), 10);
    testsupport::keyIn(txt(w.get(), 3), "12");
    calc();
    EXPECT_EQ(lastError(), "3.2 <= Delta T <= 10.1 °C");
    EXPECT_EQ(w->grid().rowCount(), 0);
    // Another kind of table: the rows of the range go.
    testsupport::keyIn(txt(w.get(), 3), "5");
    calc();
    ASSERT_EQ(w->grid().rowCount(), 10);
    chooseOpt(w.get(), "Opt(2)");
    EXPECT_EQ(w->grid().rowCount(), 0);
    noFile();
}

class ReseImperial : public AerFixture {};

TEST_F(ReseImperial, RowsStepByTheDegreesTyped)
{
    Start(".", true);
    FrmReseAeroe w;
    w.load();
    w.show();
    ASSERT_TRUE(chooseItem(&w, "Cmb(2)", "Serie CB - passo 7 mm"));
    auto column = [&w](int c) {
        std::vector<std::string> v;
        for (int r = 0; r < w.grid().rowCount(); ++r)
            v.push_back(w.grid().Value(r, c));
        return v;
    };
    auto type = [&w](int i, const char *text) { testsupport::keyIn(txt(&w, i), text); };

    // Delta T from 7.2 to 14.4 °F (4 to 8 K) by 1.8 °F.
    chooseOpt(&w, "Opt(1)");
    ASSERT_TRUE(chooseItem(&w, "Cmb(3)", "CB70-305"));
    type(0, "32");
    type(3, "7.2");
    type(4, "14.4");
    type(5, "1.8");
    clickButton(&w, "Cmd(101)");
    ASSERT_TRUE(errors().empty()) << lastError();
    EXPECT_EQ(column(RC_DT), (std::vector<std::string>{"7.2", "9.0", "10.8", "12.6", "14.4"}));

    // Room temperature from -22 to -4 °F by 5.4 °F: never past -4.
    chooseOpt(&w, "Opt(2)");
    ASSERT_TRUE(chooseItem(&w, "Cmb(3)", "CB70-305"));
    type(0, "-22");
    type(1, "-4");
    type(2, "5.4");
    type(3, "10.8");
    clickButton(&w, "Cmd(101)");
    ASSERT_TRUE(errors().empty()) << lastError();
    EXPECT_EQ(column(RC_TCEL), (std::vector<std::string>{"-22.0", "-16.6", "-11.2", "-5.8"}));
    EXPECT_DOUBLE_EQ(w.rese().flTCelStp, 3); // 5.4 °F as a difference, K

    // The file gives the span and its step in the unit shown.
    ST_PRT prt;
    vPrtDatInput(prt, w.rese(), "R404A");
    EXPECT_EQ(prt[7], "-22.0 / -4.0  Step 5.4");
}
