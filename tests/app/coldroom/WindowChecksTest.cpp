// The second-step windows and the room definition on their own: field
// checks, refused inputs that would have no result, and the safe forms.
#include "ColdRoomFixture.h"
#include "support/ReferenceRoom.h"

#include "app/coldroom/calc/FreezeTime.h"
#include "app/coldroom/FrmDefCell.h"
#include "app/coldroom/FrmDefCellCong.h"
#include "app/coldroom/FrmDefCellCons.h"

#include "platform/vb/Text.h"
#include "support/UserTyping.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <optional>

using testsupport::childAs;
using testsupport::clickButton;
using namespace coldroomtest;


// Each setup starts the program and fills the shared room and product globals, so it has to run
// before the window is built and loaded, as every test below does.
class ColdRoomChecks : public ColdRoomFixture {
protected:
    void storageSetUp(int iApplica = 0)
    {
        Start();
        fillRoom(stCella);
        stCella.iApplica = static_cast<int16_t>(iApplica);
        stPro = storageProduct();
    }
    void freezingSetUp(int iApplica = 3)
    {
        Start();
        fillRoom(stCella);
        stCella.iApplica = static_cast<int16_t>(iApplica);
        stPro = freezingProduct();
    }
    // Room -30, load 10 and final -18 are the same values the blast-chilling cases below refuse or
    // take; only the shift is passed in, so a test can try 0 or a valid 8 hours.
    static void typeFreezing(FrmDefCellCong &w, const char *shift)
    {
        typeIn(&w, "Txt(0)", "-30");
        typeIn(&w, "Txt(1)", "10");
        typeIn(&w, "Txt(2)", "-18");
        typeIn(&w, "Txt(3)", "2000");
        typeIn(&w, "Txt(4)", "200");
        typeIn(&w, "Txt(5)", QString::fromLatin1(shift));
    }
    // Cmd(1) opens the estimate section first, so the six boxes typed after it take their values.
    static void typeEstimate(FrmDefCellCong &w)
    {
        clickButton(&w, "Cmd(1)");
        typeIn(&w, "Txt(6)", "50");
        typeIn(&w, "Txt(7)", "400");
        typeIn(&w, "Txt(8)", "300");
        typeIn(&w, "Txt(9)", "3");
        typeIn(&w, "Txt(10)", "1.5");
        typeIn(&w, "Txt(11)", "1000");
    }
};

// The Ok button refuses a zero shift: the message states the strict bound, the shift box is
// emptied, bCalcOk stays 0 and the watch records nothing.
TEST_F(ColdRoomChecks, ShiftOfZeroHoursIsRefused)
{
    freezingSetUp();
    FrmDefCellCong w;
    w.load();
    typeFreezing(w, "0");
    coldroomtest::ModalWatch guard;
    clickButton(&w, "Cmd(101)");
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ("0 < Durata del turno", errors().back());
    EXPECT_EQ("", textOf(&w, "Txt(5)").toStdString());
    EXPECT_EQ(0, stCella.bCalcOk);
    EXPECT_TRUE(guard.seen.isEmpty());
}

// The final temperature is typed equal to the room's -30, so the strict "T Cella < T Finale" in
// the estimate's cross check refuses it when Cmd(0) asks for the estimate; the typed shift of 8 is
// left as it was.
TEST_F(ColdRoomChecks, FinalTemperatureAtRoomTemperatureHasNoEstimate)
{
    freezingSetUp();
    FrmDefCellCong w;
    w.load();
    typeFreezing(w, "8");
    typeIn(&w, "Txt(2)", "-30"); // accepted by the field check
    typeEstimate(w);
    coldroomtest::ModalWatch guard;
    clickButton(&w, "Cmd(0)");
    EXPECT_TRUE(guard.seen.isEmpty()) << guard.seen.join(',').toStdString();
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ("T Cella < T Finale < T Congelamento", errors().back());
    EXPECT_EQ("8", textOf(&w, "Txt(5)").toStdString());
}

TEST_F(ColdRoomChecks, NegativeFreezingTimeIsReportedNotShown)
{
    freezingSetUp();
    FrmDefCellCong w;
    w.load();
    typeFreezing(w, "8");
    typeEstimate(w);
    // A final temperature just below the freezing point and a product of
    // almost no weight: the fitted sub-cooling, below zero, outweighs the
    // freezing time.
    typeIn(&w, "Txt(2)", "-2.5");
    typeIn(&w, "Txt(11)", "1");
    coldroomtest::ModalWatch guard;
    // The estimate is refused before FrmDefTrn opens, so the shift box keeps the typed 8.
    clickButton(&w, "Cmd(0)");
    EXPECT_TRUE(guard.seen.isEmpty()) << guard.seen.join(',').toStdString();
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ("Stima del turno non possibile con questi dati", errors().back());
    EXPECT_EQ("8", textOf(&w, "Txt(5)").toStdString());
}

TEST_F(ColdRoomChecks, NegativeSubCoolingIsShownWithItsSign)
{
    // A final temperature close to the freezing point: the fitted method
    // gives a sub-cooling below zero, which shortens the minimum time.
    freezingSetUp();
    FrmDefCellCong w;
    w.load();
    typeFreezing(w, "8");
    typeIn(&w, "Txt(2)", "-5");
    typeEstimate(w);
    QStringList shown;
    testsupport::ModalHelper trn("FrmDefTrn", [&](QWidget *t) {
        for (int i = 0; i < 4; ++i)
            shown << textOf(t, QStringLiteral("Txt(%1)").arg(i));
        clickButton(t, "Cmd(101)");
    });
    clickButton(&w, "Cmd(0)");
    ASSERT_EQ(4, shown.size());
    ASSERT_LT(gflTSott, 0.0);
    // The sub-cooling is formatted from its absolute value and given a leading minus, so szHourMin
    // only ever sees a positive time here.
    EXPECT_EQ("-" + vb::Trim(szHourMin(-gflTSott)), shown[2].toStdString());
    EXPECT_EQ(szHourMin(gflTMin), shown[3].toStdString());
    // The minimum time is the sum of the three phases, the negative sub-cooling included.
    EXPECT_NEAR(gflTRaff + gflTCong + gflTSott, gflTMin, 1e-12);
}

// Cmd(100) leaves FrmDefTrn without taking its result: gflTMin is back to zero and the shift box
// is not overwritten.
TEST_F(ColdRoomChecks, ShiftWindowUscitaKeepsTheShift)
{
    freezingSetUp();
    FrmDefCellCong w;
    w.load();
    typeFreezing(w, "8");
    typeEstimate(w);
    testsupport::ModalHelper trn("FrmDefTrn", [](QWidget *t) { clickButton(t, "Cmd(100)"); });
    clickButton(&w, "Cmd(0)");
    EXPECT_EQ(0.0, gflTMin);
    EXPECT_EQ("8", textOf(&w, "Txt(5)").toStdString());
}

TEST_F(ColdRoomChecks, FreezingRoomTemperatureBounds)
{
    freezingSetUp();
    stPro.flTConge = -1.5;
    FrmDefCellCong w;
    w.load();
    struct Case {
        const char *text;
        bool ok;
    } cases[] = {{"-35", true}, {"-35.1", false}, {"-1.5", false}, {"-1.6", true}};
    for (const Case &c : cases) {
        // Cleared so that each case reads only the messages of its own check.
        msgs.clear();
        typeIn(&w, "Txt(0)", c.text);
        EXPECT_EQ(c.ok ? 0 : -1, w.iChkFld(0)) << c.text;
        if (!c.ok) {
            EXPECT_EQ("-35 <= Temperatura cella < -1.5 °C", errors().back());
        }
    }
}

// Pairs of values on each side of a bound show which bounds are inclusive: humidity 66 is refused
// and 99 taken, running hours 0 refused and 24 taken, persons 138 taken but 40000 and -1 refused.
TEST_F(ColdRoomChecks, StorageFieldLimits)
{
    storageSetUp();
    stPro.flTConge = -5.0;
    FrmDefCellCons w;
    w.load();
    struct Case {
        int16_t index;
        const char *text;
        bool ok;
    } cases[] = {
        {0, "-2.04", true}, {0, "-2.06", false}, {0, "30", true},   {0, "30.1", false},
        {1, "66", false},   {1, "99", true},     {3, "24", true},   {3, "0", false},
        {3, "24.5", false}, {4, "600", false},   {4, "599.99", true}, {10, "0", true},
        {10, "24", true},   {13, "99", true},    {16, "0", false},
        {16, "24", true},   {9, "138", true},    {9, "40000", false}, {9, "-1", false},
    };
    for (const Case &c : cases) {
        msgs.clear();
        typeIn(&w, QStringLiteral("Txt(%1)").arg(c.index), QString::fromLatin1(c.text));
        EXPECT_EQ(c.ok ? 0 : -1, w.iChkFld(c.index)) << c.index << " " << c.text;
        // A taken value leaves no message and a refused one leaves at least one, so the return
        // code and the messages have to agree.
        EXPECT_EQ(c.ok, errors().empty()) << c.index << " " << c.text;
    }
    // Messages as the user reads them.
    typeIn(&w, "Txt(1)", "66");
    w.iChkFld(1);
    EXPECT_EQ("66 < Umidita' relativa cella <= 99", errors().back());
    typeIn(&w, "Txt(9)", "40000");
    w.iChkFld(9);
    EXPECT_EQ("0 <= Numero persone in cella <= 32767", errors().back());
    // Fresh storage at the product's freezing point.
    stPro.flTConge = -1.5;
    typeIn(&w, "Txt(0)", "-1.5");
    // -1.5 lies inside the storage range but equals the freezing point, so the stricter "T Cella >
    // T Congelamento" check refuses it while -1.4 passes.
    EXPECT_EQ(-1, w.iChkFld(0));
    EXPECT_EQ("T Cella > T Congelamento", errors().back());
    typeIn(&w, "Txt(0)", "-1.4");
    EXPECT_EQ(0, w.iChkFld(0));
}

TEST_F(ColdRoomChecks, DensityAndPackagingShareRecomputeTheirBoxes)
{
    storageSetUp();
    FrmDefCellCons w;
    w.load();
    auto leave = [&w](const char *name) {
        // The box loses focus as when the user leaves it; the recomputed boxes below are read only
        // after this event.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(childAs<QWidget>(&w, QString::fromLatin1(name)), &out);
    };
    typeIn(&w, "Txt(6)", "999");
    typeIn(&w, "Txt(4)", "400");
    leave("Txt(4)");
    EXPECT_EQ("20160.000", textOf(&w, "Txt(5)").toStdString()); // 400 × 72 m³ × 0.7
    // 2016 is a tenth of the new capacity of 20160, written over the 999 typed before.
    EXPECT_EQ("2016.000", textOf(&w, "Txt(6)").toStdString());  // replaces what was typed
    typeIn(&w, "Txt(13)", "25");
    leave("Txt(13)");
    EXPECT_EQ("504.000", textOf(&w, "Txt(15)").toStdString());
    // The 25 typed in Txt(13) is a share of 2016: 2016 × 0.25 = 504 goes to Txt(15) and the
    // remaining 2016 − 504 = 1512 to Txt(14).
    EXPECT_EQ("1512.000", textOf(&w, "Txt(14)").toStdString());
    // A refused density leaves the capacity as it was.
    typeIn(&w, "Txt(4)", "600");
    leave("Txt(4)");
    EXPECT_EQ("20160.000", textOf(&w, "Txt(5)").toStdString());
    EXPECT_EQ("", textOf(&w, "Txt(4)").toStdString());
}

TEST_F(ColdRoomChecks, ManyPersonsAreCalculated)
{
    storageSetUp();
    FrmDefCellCons w;
    w.load();
    const char *fields[][2] = {{"Txt(0)", "2"},  {"Txt(1)", "90"}, {"Txt(2)", "20"},  {"Txt(3)", "12"},
                               {"Txt(7)", "100"}, {"Txt(8)", "15"}, {"Txt(9)", "200"}, {"Txt(10)", "4"},
                               {"Txt(12)", "100"}, {"Txt(16)", "16"}};
    for (auto &f : fields)
        typeIn(&w, QString::fromLatin1(f[0]), QString::fromLatin1(f[1]));
    // The customer dialog closed by its frame still lets the calculation go on to the report.
    testsupport::ModalHelper cus("FrmDefCus", [](QWidget *d) { d->close(); });
    testsupport::ModalHelper prt("PrtCelCons", [](QWidget *p) { clickButton(p, "Cmd(0)"); });
    clickButton(&w, "Cmd(101)");
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(200, stCella.iNumPers);
    // 200 persons: a hundred times the reference's two.
    EXPECT_NEAR(StorageExpected{}.pers * 100.0, stCella.flCarPers, 1e-6);
    EXPECT_EQ(-1, stCella.bCalcOk);
}

TEST_F(ColdRoomChecks, ImperialRoomTemperatureComparesLikeWithLike)
{
    folder->setCfg("SISTEMA METRICO", "1");
    storageSetUp();
    ASSERT_NE(0, stUsrCfg.iImperial);
    FrmDefCellCons w;
    w.load();
    // (35.6 − 32) / 1.8 = 2, and the room temperature is stored in °C.
    typeIn(&w, "Txt(0)", "35.6"); // 2 °C
    EXPECT_EQ(0, w.iChkFld(0));
    EXPECT_NEAR(2.0, stCella.flTemCell, 1e-9);
    typeIn(&w, "Txt(0)", "27"); // −2.8 °C, below fresh storage's −2 °C
    EXPECT_EQ(-1, w.iChkFld(0));
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ("28.4 <= Temperatura cella <= 86 °F", errors().back());
    typeIn(&w, "Txt(0)", "86"); // 30 °C, the upper bound itself
    EXPECT_EQ(0, w.iChkFld(0));
    // 86 °F converts back to exactly 30 °C, so an exact comparison holds at the bound.
    EXPECT_EQ(30.0, stCella.flTemCell);
    // The bounds of the other fields as their messages show them in °F and
    // lb/ft3: "<=" takes the bound, "<" refuses it.
    struct Case {
        int16_t index;
        const char *text;
        bool ok;
    } cases[] = {
        {4, "37.46", false}, {4, "37.45", true}, // below 600 kg/m3
        {8, "210.2", false}, {8, "210.1", true}, // below 99 °C
        {8, "32", false},    {8, "32.1", true},  // above 0 °C
    };
    for (const Case &c : cases) {
        msgs.clear();
        typeIn(&w, QStringLiteral("Txt(%1)").arg(c.index), QString::fromLatin1(c.text));
        EXPECT_EQ(c.ok ? 0 : -1, w.iChkFld(c.index)) << c.index << " " << c.text;
    }
    typeIn(&w, "Txt(4)", "37.46");
    w.iChkFld(4);
    // The density bound is strict, and the message shows it in lb/ft3 as typed.
    EXPECT_EQ("0 < Densita' di carico < 37.46 lb/ft3", errors().back());
}

TEST_F(ColdRoomChecks, ImperialFreezingRoomTemperature)
{
    folder->setCfg("SISTEMA METRICO", "1");
    freezingSetUp();
    FrmDefCellCong w;
    w.load();
    // (−31 − 32) / 1.8 = −35, the lowest freezing room temperature, which is taken.
    typeIn(&w, "Txt(0)", "-31"); // −35 °C, the lowest of freezing
    EXPECT_EQ(0, w.iChkFld(0));
    EXPECT_NEAR(-35.0, stCella.flTemCell, 1e-9);
    typeIn(&w, "Txt(0)", "-31.5");
    EXPECT_EQ(-1, w.iChkFld(0));
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ("-31 <= Temperatura cella < 28.4 °F", errors().back()); // below the freezing point, −2 °C
    typeIn(&w, "Txt(0)", "28.4"); // the freezing point itself
    // (28.4 − 32) / 1.8 = −2, the freezing point, which the strict upper bound refuses.
    EXPECT_EQ(-1, w.iChkFld(0));
    typeIn(&w, "Txt(0)", "28.3");
    EXPECT_EQ(0, w.iChkFld(0));
    // The load may enter at the freezing point itself.
    typeIn(&w, "Txt(1)", "28.4");
    EXPECT_EQ(0, w.iChkFld(1));
    // The converted loading temperature equals the product's freezing point exactly, so the bound
    // for the load is inclusive.
    EXPECT_EQ(stPro.flTConge, stCella.flTemCari);
}

TEST_F(ColdRoomChecks, OkWithoutAProductSaysSo)
{
    Start();
    CPro::instance().vClear(); // no category has a product
    FrmDefCell w;
    w.load();
    // Reset so that a return code left by an earlier step cannot pass for this Ok.
    giRetCmd = 0;
    clickButton(&w, "Cmd(101)");
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ("Nessun prodotto selezionato", errors().back());
}

TEST_F(ColdRoomChecks, StaleReturnCodeNeverOpensTheSecondStep)
{
    Start();
    // Closing the definition by its frame must replace this CMD_OK with CMD_USCITA, so the second
    // step never opens and nothing is calculated.
    giRetCmd = CMD_OK; // left by an earlier dialog
    FrmMain main;
    coldroom::vWireColdRoom();
    coldroomtest::ModalWatch guard({QStringLiteral("FrmDefCell")});
    testsupport::ModalHelper def("FrmDefCell", [](QWidget *w) { w->close(); });
    clickButton(&main, "Cmd(0)");
    EXPECT_TRUE(guard.seen.isEmpty()) << guard.seen.join(',').toStdString();
    EXPECT_EQ(CMD_USCITA, giRetCmd);
    EXPECT_EQ(0, stCella.bCalcOk);
}

// Each fix lets the next check be reached, which shows their order: a zero width first, then the
// outside air above 60 °C (60 itself is taken), and last the missing insulation.
TEST_F(ColdRoomChecks, RoomDefinitionRefusals)
{
    Start();
    FrmDefCell w;
    w.load();
    typeIn(&w, "Txt(0)", "6");
    typeIn(&w, "Txt(1)", "0");
    typeIn(&w, "Txt(2)", "3");
    typeIn(&w, "Txt(3)", "32");
    typeIn(&w, "Txt(4)", "50");
    clickButton(&w, "Cmd(101)");
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ("0<Larghezza", errors().back());
    typeIn(&w, "Txt(1)", "4");
    typeIn(&w, "Txt(3)", "61");
    clickButton(&w, "Cmd(101)");
    EXPECT_EQ("-40 <= Temperatura aria esterna <= 60 °C", errors().back());
    typeIn(&w, "Txt(3)", "60");
    clickButton(&w, "Cmd(101)");
    EXPECT_EQ("E' necessario definire un isolante", errors().back());
}

TEST_F(ColdRoomChecks, WindowsSpeakTheUsersLanguage)
{
    folder->setCfg("LINGUA", "1");
    storageSetUp();
    FrmDefCellCons w;
    w.load();
    EXPECT_EQ("Room temperature", childAs<QLabel>(&w, "Lbl(0)")->text().toStdString());
    EXPECT_EQ("Compressor running hours", childAs<QLabel>(&w, "Lbl(16)")->text().toStdString());
    FrmDefCell d;
    d.load();
    // The & marks the button's keyboard shortcut, kept in the English text.
    EXPECT_EQ("Wall &A", childAs<QPushButton>(&d, "Cmd(0)")->text().toStdString());
}

// The temperatures of a blast-chilling or freezing room, typed in SI or
// imperial units: a room the window takes never carries a negative product
// load; a product loaded colder than it is to leave (or, freezing, below its
// freezing point) is refused with the message stating the operator of the
// check, in the loading box.
class ShiftRoomTemperatures : public ColdRoomFixture, public ::testing::WithParamInterface<bool> {};

// Blast chilling (4) refuses a load colder than the final temperature, so 2 and 3 against 4 are
// refused, while equal and warmer loads are taken; freezing (3) refuses a load below the product's
// freezing point. The imperial column is checked against the same expected messages.
TEST_P(ShiftRoomTemperatures, NoProductIsLoadedColderThanItLeaves)
{
    const bool imperial = GetParam();
    folder->setCfg("SISTEMA METRICO", imperial ? "1" : "0");
    Start();
    struct Case {
        int iApplica;
        const char *room, *loading, *finalT; // SI, then imperial
        const char *roomF, *loadingF, *finalF;
        const char *msg; // "" when taken
    } cases[] = {
        {4, "4", "2", "4", "40", "35", "40", "T Carico >= T Finale"},
        {4, "2", "3", "4", "36", "38", "40", "T Carico >= T Finale"},
        {4, "4", "4", "4", "40", "40", "40", ""},
        {4, "2", "10", "4", "36", "50", "40", ""},
        {3, "-30", "-5", "-18", "-22", "23", "0", "T Carico >= T Congelamento"},
        {3, "-30", "10", "-18", "-22", "50", "0", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.iApplica) + ": " + (imperial ? c.loadingF : c.loading));
        fillRoom(stCella);
        stCella.iApplica = static_cast<int16_t>(c.iApplica);
        stCella.bCalcOk = 0;
        stPro = freezingProduct();
        FrmDefCellCong w;
        w.load();
        const char *typed[] = {imperial ? c.roomF : c.room, imperial ? c.loadingF : c.loading,
                               imperial ? c.finalF : c.finalT, "500", "0", "2"};
        // The room, loading and final temperatures go into Txt(0) to Txt(2), followed by 500, 0
        // and 2 in Txt(3) to Txt(5).
        for (int i = 0; i < 6; ++i)
            testsupport::keyIn(childAs<QLineEdit>(&w, QStringLiteral("Txt(%1)").arg(i)), typed[i]);
        // Cleared after typing, so that only the messages of the Ok check count; a refused case
        // expects exactly one.
        msgs.clear();
        // A room taken asks for the customer and shows its report.
        std::optional<testsupport::ModalHelper> cus, prt;
        if (*c.msg == '\0') {
            cus.emplace("FrmDefCus", [](QWidget *d) { d->close(); });
            prt.emplace("PrtCelProc", [](QWidget *p) { clickButton(p, "Cmd(0)"); });
        }
        clickButton(&w, "Cmd(101)");
        if (*c.msg == '\0') {
            EXPECT_TRUE(errors().empty()) << errors().back();
            EXPECT_EQ(-1, stCella.bCalcOk);
            EXPECT_GE(stCella.flCarProd, 0.0);
        } else {
            ASSERT_EQ(errors().size(), 1u);
            EXPECT_EQ(c.msg, errors().back());
            // After a refusal the focus is on the loading box, where the user has to correct the
            // value.
            EXPECT_EQ(w.focusWidget(), childAs<QLineEdit>(&w, "Txt(1)"));
            EXPECT_EQ(0, stCella.bCalcOk);
        }
    }
}

// The generated names make each run read as SI or Imperial instead of a parameter index.
INSTANTIATE_TEST_SUITE_P(Units, ShiftRoomTemperatures, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &p) { return p.param ? "Imperial" : "SI"; });
