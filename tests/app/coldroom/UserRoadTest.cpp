// What a user meets on the cold-room road: closing windows by their frame,
// values the program writes into boxes, a reloaded calculation, the preview.
#include "ColdRoomFixture.h"
#include "support/ReferenceRoom.h"

#include "app/coldroom/FrmDefCell.h"
#include "app/coldroom/FrmDefCellCong.h"
#include "app/coldroom/FrmDefCellCons.h"
#include "app/coldroom/PrtCelCons.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace coldroomtest;

namespace {

// A room the definition accepts: dimensions, outside air and insulation.
void typeRoom(QWidget *w)
{
    typeIn(w, "Txt(0)", "6");
    typeIn(w, "Txt(1)", "4");
    typeIn(w, "Txt(2)", "3");
    typeIn(w, "Txt(3)", "32");
    typeIn(w, "Txt(4)", "50");
    {
        ModalHelper iso("FrmSelIso", [](QWidget *d) { clickButton(d, "Cmd(101)"); });
        clickButton(w, "Cmd(0)");
    }
    for (int i = 0; i < 6; ++i)
        typeIn(w, QStringLiteral("Txt(%1)").arg(110 + i), "32");
}

} // namespace

class ColdRoomUserRoad : public ColdRoomFixture {};

// The room definition closed by Esc or its close box after an inner
// dialog's Ok (insulation, new product, reload) ends the road: no second
// step opens and nothing is calculated.
TEST_F(ColdRoomUserRoad, AFrameCloseAfterAnInnerOkEndsTheRoad)
{
    Start();
    struct Case {
        const char *name;
        std::function<void(QWidget *)> inner;
        bool escape;
    };
    const Case cases[] = {
        {"insulation Ok, then Esc", [](QWidget *w) { typeRoom(w); }, true},
        {"new product Ok, then the close box",
         [](QWidget *w) {
             ModalHelper pro("FrmDefPro", [](QWidget *d) {
                 typeIn(d, "Txt(0)", "Prova chiusura");
                 typeIn(d, "Txt(1)", "-2");
                 typeIn(d, "Txt(3)", "3.5");
                 clickButton(d, "Cmd(101)");
             });
             clickButton(w, "Cmd(6)");
             ASSERT_TRUE(pro.appeared());
         },
         false},
    };
    for (const Case &c : cases) {
        FrmMain main;
        coldroom::vWireColdRoom();
        ModalWatch watch({"FrmDefCell", "FrmSelIso", "FrmDefPro"});
        ModalHelper def("FrmDefCell", [&](QWidget *w) {
            c.inner(w);
            EXPECT_EQ(CMD_OK, giRetCmd) << c.name; // the inner dialog's Ok
            if (c.escape)
                pressEsc(w);
            else
                w->close();
        });
        clickButton(&main, "Cmd(0)");
        EXPECT_TRUE(def.appeared()) << c.name;
        EXPECT_TRUE(watch.seen.isEmpty()) << c.name << ": " << watch.seen.join(',').toStdString();
        EXPECT_EQ(CMD_USCITA, giRetCmd) << c.name;
        EXPECT_EQ(0, stCella.bCalcOk) << c.name;
    }
}

// "Nuovo" insulation, Ok, then Esc on "Selezione Isolanti": nothing chosen.
TEST_F(ColdRoomUserRoad, EscOnTheInsulationChoiceAfterANewMaterialFillsNothing)
{
    Start();
    FrmDefCell w;
    w.load();
    ModalHelper sel("FrmSelIso", [](QWidget *d) {
        ModalHelper iso("FrmDefIso", [](QWidget *n) {
            typeIn(n, "Txt(0)", "sughero nero");
            typeIn(n, "Txt(1)", "0.04");
            clickButton(n, "Cmd(101)");
        });
        clickButton(d, "Cmd(102)");
        ASSERT_TRUE(iso.appeared());
        pressEsc(d);
    });
    clickButton(&w, "Cmd(0)");
    ASSERT_TRUE(sel.appeared());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(textOf(&w, QStringLiteral("Txt(%1)").arg(100 + i)).isEmpty()) << i;
}

// "Carico ultimo calcolo" then Esc: the old room is neither computed nor
// printed again.
TEST_F(ColdRoomUserRoad, EscAfterReloadingTheLastCalculation)
{
    Start();
    fillRoom(stCellaUlt);
    stCellaUlt.bCalcOk = -1;
    FrmMain main;
    coldroom::vWireColdRoom();
    ModalWatch watch({"FrmDefCell"});
    ModalHelper def("FrmDefCell", [](QWidget *w) {
        clickButton(w, "Cmd(7)");
        pressEsc(w);
    });
    clickButton(&main, "Cmd(0)");
    EXPECT_TRUE(def.appeared());
    EXPECT_TRUE(watch.seen.isEmpty()) << watch.seen.join(',').toStdString();
    EXPECT_EQ(CMD_USCITA, giRetCmd);
}

// The capacity box shows the whole of 67200.000 kg, from its start.
TEST_F(ColdRoomUserRoad, TheCapacityShowsAllItsDigits)
{
    Start();
    fillRoom(stCella);
    stCella.flLunCell = 16;
    stCella.flLarCell = 10;
    stCella.flAltCell = 14;
    stPro = storageProduct();
    FrmDefCellCons w;
    w.load();
    QLineEdit *cap = childAs<QLineEdit>(&w, "Txt(5)");
    EXPECT_EQ(szFmtUm(stCella.flCapien, UM_MASS), cap->text().toStdString());
    EXPECT_GE(cap->text().size(), 10);
    EXPECT_EQ(0, cap->cursorPosition());
    const QMargins m = cap->textMargins();
    const int room = cap->contentsRect().width() - m.left() - m.right() - 4;
    EXPECT_GE(room, cap->fontMetrics().horizontalAdvance(cap->text())) << room;
}

// A shift estimate longer than the box's typing limit is written whole.
TEST_F(ColdRoomUserRoad, TheShiftEstimateIsNotCutByTheTypingLimit)
{
    Start();
    fillRoom(stCella);
    stCella.iApplica = 3;
    stPro = storageProduct();
    stPro.flTConge = -2;
    stPro.iFlag1 = 1;
    FrmDefCellCong w;
    w.load();
    QLineEdit *shift = childAs<QLineEdit>(&w, "Txt(5)");
    shift->setText("139.235");
    EXPECT_EQ("139.235", shift->text().toStdString());
    shift->clear();
    shift->setFocus();
    QTest::keyClicks(shift, "1234567");
    EXPECT_LE(shift->text().size(), ui::maxLength(shift));
}

// In imperial units a value the program shows is read back exactly.
TEST_F(ColdRoomUserRoad, ImperialDefaultsAreReadBackExactly)
{
    folder->setCfg("SISTEMA METRICO", "1");
    Start();
    ASSERT_EQ(1, stUsrCfg.iImperial);
    fillRoom(stCella);
    stPro = storageProduct();
    FrmDefCellCons w;
    w.load();
    EXPECT_EQ("3", textOf(&w, "Txt(11)").toStdString()); // 10 W/m² as Btu/(ft²·h)
    EXPECT_EQ(0, w.iChkFld(11));
    EXPECT_DOUBLE_EQ(10.0, stCella.flIllumin);
    typeIn(&w, "Txt(11)", "4"); // typed by the user: the typed value
    EXPECT_EQ(0, w.iChkFld(11));
    EXPECT_NEAR(4 * 3.1545907, stCella.flIllumin, 1e-9);
}

// The reloaded calculation keeps its customer reference: no second asking.
TEST_F(ColdRoomUserRoad, AReloadedCalculationDoesNotAskForTheCustomerAgain)
{
    Start();
    fillRoom(stCella);
    stPro = storageProduct();
    stCella.iApplica = 0;
    {
        FrmDefCellCons w;
        w.load();
        typeIn(&w, "Txt(0)", "2");
        typeIn(&w, "Txt(1)", "90");
        typeIn(&w, "Txt(2)", "20");
        typeIn(&w, "Txt(3)", "12");
        typeIn(&w, "Txt(7)", "100");
        typeIn(&w, "Txt(8)", "15");
        typeIn(&w, "Txt(9)", "2");
        typeIn(&w, "Txt(10)", "4");
        typeIn(&w, "Txt(12)", "0");
        typeIn(&w, "Txt(13)", "0");
        typeIn(&w, "Txt(16)", "16");
        ModalHelper cus("FrmDefCus", [](QWidget *d) {
            typeIn(d, "Txt(0)", "Rossi Frutta");
            clickButton(d, "Cmd(101)");
        });
        ModalHelper prt("PrtCelCons", [](QWidget *p) { clickButton(p, "Cmd(0)"); });
        ASSERT_EQ(0, w.iCalcCella()) << (errors().empty() ? "" : errors().back());
        EXPECT_TRUE(cus.appeared());
    }
    EXPECT_EQ("Rossi Frutta", stCellaUlt.szCliente);

    // Reload in the room definition, Ok, then Ok in the second step.
    vResetStCella(stCella);
    FrmDefCell def;
    def.load();
    clickButton(&def, "Cmd(7)");
    ASSERT_TRUE(def.iOn_Check()) << (errors().empty() ? "" : errors().back());
    FrmDefCellCons w;
    w.load();
    typeIn(&w, "Txt(16)", "16");
    ModalWatch watch({"PrtCelCons"});
    QString customer;
    ModalHelper prt("PrtCelCons", [&](QWidget *p) {
        customer = childAs<QLabel>(p, "Cus")->text();
        clickButton(p, "Cmd(0)");
    });
    ASSERT_EQ(0, w.iCalcCella()) << (errors().empty() ? "" : errors().back());
    EXPECT_TRUE(watch.seen.isEmpty()) << watch.seen.join(',').toStdString();
    EXPECT_EQ("Rossi Frutta", customer.toStdString());
}

// Scrolled to its end, the preview keeps "&Stampa" and "&Uscita" on top and
// where they were.
TEST_F(ColdRoomUserRoad, ThePreviewButtonsStayOnTopWhenScrolled)
{
    Start();
    PrtCelCons lay;
    lay.load();
    lay.show();
    const QRect before[2] = {lay.Cmd[0]->geometry(), lay.Cmd[1]->geometry()};
    lay.VScroll1->setValue(lay.VScroll1->maximum());
    for (int i = 0; i < 2; ++i) {
        QPushButton *b = lay.Cmd[i];
        EXPECT_EQ(before[i], b->geometry()) << i;
        EXPECT_EQ(b, lay.childAt(b->geometry().center())) << i;
    }
    EXPECT_EQ(8640, ui::leftTwips(lay.Cmd[0]));
    EXPECT_EQ(5760, ui::leftTwips(lay.Cmd[1]));
    lay.close();
}
