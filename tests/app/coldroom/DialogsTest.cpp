// The room definition's surfaces and reload, the blast-chilling room, and
// the insulation, packaging and product dialogs.
#include "ColdRoomFixture.h"
#include "support/ReferenceRoom.h"

#include "app/coldroom/FrmDefCell.h"
#include "app/coldroom/FrmDefCellCong.h"
#include "app/coldroom/FrmDefCellCons.h"
#include "app/coldroom/FrmDefImb.h"
#include "app/coldroom/FrmDefPro.h"
#include "app/coldroom/FrmSelIso.h"

#include <QLabel>
#include <QApplication>
#include <QFocusEvent>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace coldroomtest;

namespace {

// Delivers a FocusOut event straight to the named child, so whatever the window does when a box is
// left runs without real keyboard focus moving; used after typing into boxes whose leaving fills
// or derives other boxes.
void leave(QWidget *w, const QString &name)
{
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(childAs<QWidget>(w, name), &out);
}

// Picks an insulation in FrmSelIso for the surface button `cmd`.
void pickIso(QWidget *def, const char *cmd, const QString &name)
{
    // The helper is armed before the click because clickButton opens FrmSelIso modally and would
    // otherwise block; a failed ASSERT_TRUE inside the lambda only returns from the lambda, so
    // Cmd(101) is then not pressed.
    ModalHelper iso("FrmSelIso", [name](QWidget *d) {
        ASSERT_TRUE(selectRow(childAs<ui::Grid>(d, "TG"), name));
        clickButton(d, "Cmd(101)");
    });
    clickButton(def, QString::fromLatin1(cmd));
}

} // namespace

// An empty subclass of the fixture, so these tests get their own suite name.
class ColdRoomDialogs : public ColdRoomFixture {};

TEST_F(ColdRoomDialogs, WallAFillsTheEmptySurfaces)
{
    Start();
    FrmDefCell w;
    w.load();
    // The floor is filled before wall A so the test can show that picking wall A leaves an already
    // filled surface alone; wall A's box Txt(100) is still empty at this point.
    pickIso(&w, "Cmd(4)", "Sughero"); // the floor first
    EXPECT_EQ("Sughero", textOf(&w, "Txt(104)").toStdString());
    EXPECT_EQ("", textOf(&w, "Txt(100)").toStdString());
    // A thickness of 50 typed into wall A's box is replaced by 100 once wall A's insulation is
    // picked, as the loop below checks.
    typeIn(&w, "Txt(120)", "50");
    pickIso(&w, "Cmd(0)", "Polistirene estruso");
    // Index i walks the six surfaces: insulation in Txt(100+i), thickness in Txt(120+i); i == 4 is
    // the floor, which keeps the cork picked first.
    for (int i = 0; i < 6; ++i) {
        const std::string expected = i == 4 ? "Sughero" : "Polistirene estruso";
        EXPECT_EQ(expected, textOf(&w, QStringLiteral("Txt(%1)").arg(100 + i)).toStdString()) << i;
        // The default thickness of 100 mm, also where another was typed.
        EXPECT_EQ("100", textOf(&w, QStringLiteral("Txt(%1)").arg(120 + i)).toStdString()) << i;
    }
    // The 130-series boxes follow each surface's own insulation, so wall A and the floor show
    // different figures.
    EXPECT_EQ("0.029", textOf(&w, "Txt(130)").toStdString());
    EXPECT_EQ("0.043", textOf(&w, "Txt(134)").toStdString());
    // Only empty surface temperatures take the outside temperature.
    typeIn(&w, "Txt(112)", "25");
    // Txt(112) already holds 25 when the outside temperature 35 is typed and left.
    typeIn(&w, "Txt(3)", "35");
    leave(&w, "Txt(3)");
    // Txt(110) was empty and takes 35, while Txt(112) keeps the 25 typed before.
    EXPECT_EQ("35", textOf(&w, "Txt(110)").toStdString());
    EXPECT_EQ("25", textOf(&w, "Txt(112)").toStdString());
    // The dimensions frame shows the room's picture from the program folder.
    const auto *pic = childAs<QLabel>(&w, "Img");
    ASSERT_NE(pic, nullptr);
    // A non-null pixmap means the picture file was found and loaded.
    EXPECT_FALSE(pic->pixmap().isNull());
}

TEST_F(ColdRoomDialogs, ReloadOfTheLastCalculation)
{
    Start();
    // A finished storage calculation.
    fillRoom(stCellaUlt);
    // The record is given the fields of a finished storage calculation; bCalcOk = -1 marks it
    // finished, since the code uses -1 as true.
    stCellaUlt.iApplica = 0;
    stCellaUlt.iTraffic = 2;
    stCellaUlt.iNdxCat = 1; // Verdura
    stCellaUlt.lRowPro = 1;
    stCellaUlt.flTemCell = 2.0;
    stCellaUlt.flUmiCell = 90.0;
    stCellaUlt.flTemCari = 20.0;
    stCellaUlt.flOreRaff = 12.0;
    stCellaUlt.iNumPers = 3;
    stCellaUlt.flOreComp = 16.0;
    stCellaUlt.iPerImba = 10;
    stCellaUlt.lRowImb = 1;
    stCellaUlt.flCarOrar = 8000.0;
    stCellaUlt.bCalcOk = -1;

    FrmDefCell w;
    w.load();
    // Loading the window alone leaves the working record unfinished; Cmd(7) is visible only
    // because a finished record exists to reload.
    EXPECT_EQ(0, stCella.bCalcOk);
    ASSERT_FALSE(childAs<QWidget>(&w, "Cmd(7)")->isHidden());
    // The reload sets bUltCalc on the saved record and marks the working record finished as well.
    clickButton(&w, "Cmd(7)");
    EXPECT_EQ(-1, stCellaUlt.bUltCalc);
    EXPECT_EQ(-1, stCella.bCalcOk);
    // The room's length and outside temperature come back from fillRoom's values, with three and
    // one decimals.
    EXPECT_EQ("6.000", textOf(&w, "Txt(0)").toStdString());
    EXPECT_EQ("32.0", textOf(&w, "Txt(3)").toStdString());
    EXPECT_TRUE(childAs<QRadioButton>(&w, "Opt(4)")->isChecked());
    EXPECT_EQ("POLIURETANO", textOf(&w, "Txt(100)").toStdString());
    // The product grid's current row follows lRowPro = 1.
    EXPECT_EQ(1, childAs<ui::Grid>(&w, "TG")->row());
    // Accepting the reloaded room must raise no message and return CMD_OK.
    clickButton(&w, "Cmd(101)");
    EXPECT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(CMD_OK, giRetCmd);

    // The storage window refills itself from the record.
    FrmDefCellCons c;
    // The storage window now fills itself from the reloaded working record.
    c.load();
    EXPECT_EQ("2.0", textOf(&c, "Txt(0)").toStdString());
    EXPECT_EQ("90", textOf(&c, "Txt(1)").toStdString());
    EXPECT_EQ("12", textOf(&c, "Txt(3)").toStdString());
    EXPECT_EQ("3", textOf(&c, "Txt(9)").toStdString());
    EXPECT_EQ("1512.000", textOf(&c, "Txt(6)").toStdString()); // a tenth of the default capacity
    EXPECT_EQ("0", textOf(&c, "Txt(15)").toStdString());
    EXPECT_EQ("16", textOf(&c, "Txt(16)").toStdString());
    EXPECT_EQ(1, childAs<ui::Grid>(&c, "TG")->row());
    // Cmd(100) leaves without recalculating, so the record's 8000 hourly load and finished flag
    // stay as reloaded.
    clickButton(&c, "Cmd(100)");
    // "&Uscita" after a reload: the reloaded calculation still counts.
    EXPECT_EQ(-1, stCella.bCalcOk);
    EXPECT_EQ(8000.0, stCella.flCarOrar);
}

TEST_F(ColdRoomDialogs, BlastChillingRoom)
{
    Start();
    fillRoom(stCella);
    stCella.iApplica = 4;
    stPro = freezingProduct();
    FrmDefCellCong w;
    w.load();
    // For application 4 the estimate section's buttons stay hidden.
    EXPECT_TRUE(childAs<QWidget>(&w, "Cmd(1)")->isHidden());
    EXPECT_TRUE(childAs<QWidget>(&w, "Cmd(0)")->isHidden());
    EXPECT_EQ("", textOf(&w, "Txt(10)").toStdString());
    typeIn(&w, "Txt(0)", "18.5");
    // iChkFld returns -1 on a refused value and adds the range message; 18.5 is above the 18 °C
    // top.
    EXPECT_EQ(-1, w.iChkFld(0));
    EXPECT_EQ("0 <= Temperatura cella <= 18 °C", errors().back());
    typeIn(&w, "Txt(0)", "-2"); // the freezing point: accepted for blast chilling
    EXPECT_EQ(-1, w.iChkFld(0)); // below the application's 0 °C
    typeIn(&w, "Txt(0)", "2");
    EXPECT_EQ(0, w.iChkFld(0));
    typeIn(&w, "Txt(1)", "60");
    typeIn(&w, "Txt(2)", "19");
    // A final temperature of 19 exceeds 18.0 and is refused.
    EXPECT_EQ(-1, w.iChkFld(2));
    EXPECT_EQ("T Cella <= T Finale <= 18.0", errors().back()); // the room temperature itself is taken
    typeIn(&w, "Txt(2)", "4");
    typeIn(&w, "Txt(3)", "500");
    typeIn(&w, "Txt(4)", "0");
    typeIn(&w, "Txt(5)", "2");
    // The customer dialog is just closed; the preview's title label is captured before the preview
    // is closed with Cmd(0).
    ModalHelper cus("FrmDefCus", [](QWidget *d) { d->close(); });
    QString title;
    ModalHelper prt("PrtCelProc", [&](QWidget *p) {
        title = childAs<QLabel>(p, "PRT")->text();
        clickButton(p, "Cmd(0)");
    });
    // Earlier refusals are cleared so that only messages of the calculation count.
    msgs.clear();
    clickButton(&w, "Cmd(101)");
    EXPECT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(QString::fromStdString(stFrmTitle[FRM_DEF_CELL_ABBA].szTitle), title);
    EXPECT_EQ(-1, stCella.bCalcOk);
    // The compressor hours equal the 2 h typed into Txt(5).
    EXPECT_EQ(2.0, stCella.flOreComp);
    // Blast chilling carries no air load.
    EXPECT_EQ(0.0, stCella.flCarAria);
    // Product cooled above the freezing point only: 3.5 kJ/(kg·K) × 58 K × 250 kg/h over 2 h.
    EXPECT_NEAR(3.5 * 58.0 * 250.0 / 0.86 / 4.1868 * 2.0, stCella.flCarProd, 1e-6);
    // The hourly load is the total spread over the 2 hours.
    EXPECT_NEAR(stCella.flCarTot / 2.0, stCella.flCarOrar, 1e-9);
}

TEST_F(ColdRoomDialogs, NewInsulation)
{
    Start();
    const int before = CIso::instance().count();
    FrmSelIso sel;
    sel.load();
    {
        // Three attempts in one dialog: a name differing only in case is refused, then a zero
        // conductivity is refused as mandatory, then 0.035 is accepted.
        ModalHelper def("FrmDefIso", [](QWidget *d) {
            typeIn(d, "Txt(0)", "Poliuretano Espanso"); // differs only in case
            typeIn(d, "Txt(1)", "0.03");
            clickButton(d, "Cmd(101)");
            typeIn(d, "Txt(0)", "LANA DI VETRO");
            typeIn(d, "Txt(1)", "0");
            clickButton(d, "Cmd(101)");
            typeIn(d, "Txt(1)", "0.035");
            clickButton(d, "Cmd(101)");
        });
        clickButton(&sel, "Cmd(102)");
    }
    const auto e = errors();
    // Exactly the two refusals, in that order, and nothing else.
    ASSERT_EQ(2u, e.size());
    EXPECT_EQ("Insulating already defined", e[0]);
    EXPECT_EQ("Conduttivita': Campo obbligatorio", e[1]); // the field named
    ASSERT_EQ(before + 1, CIso::instance().count());
    // The new insulation is appended at index `before`, with its description as typed.
    EXPECT_EQ("LANA DI VETRO", CIso::instance().item(before).szDes);
    EXPECT_NEAR(0.035, CIso::instance().item(before).flCondut, 1e-12);
    auto *tg = childAs<ui::Grid>(&sel, "TG");
    EXPECT_EQ(before + 1, tg->model()->rowCount());
    EXPECT_EQ(1, tg->row());
}

TEST_F(ColdRoomDialogs, NewPackaging)
{
    Start();
    fillRoom(stCella);
    stPro = storageProduct();
    FrmDefCellCons w;
    w.load();
    // The count is taken after load, so only the dialog's addition is measured.
    const int before = CImb::instance().count();
    ModalHelper def("FrmDefImb", [](QWidget *d) {
        typeIn(d, "Txt(0)", "JUTA");
        typeIn(d, "Txt(1)", "1.36");
        clickButton(d, "Cmd(101)");
    });
    // Cmd(0) opens the packaging definition modally.
    clickButton(&w, "Cmd(0)");
    ASSERT_EQ(before + 1, CImb::instance().count());
    auto *tg = childAs<ui::Grid>(&w, "TG");
    EXPECT_EQ(before + 1, tg->model()->rowCount());
    EXPECT_EQ(1, tg->row());
    // Row 1 current: the packaging share and masses show.
    EXPECT_FALSE(childAs<QWidget>(&w, "Txt(13)")->isHidden());
}

TEST_F(ColdRoomDialogs, NewProductFollowsSiebel)
{
    Start();
    // Category 3 is made current; the new product must carry it as iCodCate.
    CCat::instance().vSetPtr(3);
    const int before = CPro::instance().count();
    FrmDefPro w;
    w.load();
    typeIn(&w, "Txt(0)", "Tonno");
    typeIn(&w, "Txt(1)", "0");
    typeIn(&w, "Txt(3)", "3.517"); // water (3.517 − 0.837) / 0.0335 = 80 %
    leave(&w, "Txt(3)");
    EXPECT_EQ("80", textOf(&w, "Txt(2)").toStdString());
    EXPECT_EQ("1.85", textOf(&w, "Txt(4)").toStdString()); // 80 × 0.0126 + 0.837
    EXPECT_EQ("267.20", textOf(&w, "Txt(5)").toStdString()); // 80 × 3.34
    clickButton(&w, "Cmd(101)");
    // A freezing point of 0 is refused; it must be below zero.
    EXPECT_EQ("0 > Punto di congelamento", errors().back());
    typeIn(&w, "Txt(1)", "-0.1");
    typeIn(&w, "Txt(0)", "merluzzo"); // a catalogue product, in another case
    clickButton(&w, "Cmd(101)");
    EXPECT_EQ("Product already defined", errors().back());
    typeIn(&w, "Txt(0)", "Tonno");
    // The two refusals above are cleared before the accepted attempt.
    msgs.clear();
    clickButton(&w, "Cmd(101)");
    EXPECT_TRUE(errors().empty()) << errors().front();
    ASSERT_EQ(before + 1, CPro::instance().count());
    const ST_PRO &p = CPro::instance().item(CPro::instance().current());
    // The product name is stored upper-cased.
    EXPECT_EQ("TONNO", p.szDesTra);
    EXPECT_EQ(3, p.iCodCate);
    EXPECT_EQ(1, p.iFlag1);
    EXPECT_EQ(0, p.iFlag0);
    EXPECT_NEAR(267.2, p.flCalLat, 1e-9);
    EXPECT_NEAR(-0.1, p.flTConge, 1e-12);
}
