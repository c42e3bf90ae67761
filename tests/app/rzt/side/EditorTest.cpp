// The motor, fan and curve editor, used as a user uses it.
#include "SideFixture.h"

#include "app/catalog/RztCodeCbo.h"
#include "app/rzt/side/FrmRztDefMot.h"
#include "app/rzt/side/FrmRztMotVe.h"
#include "app/rzt/side/RztSide.h"

#include <QCheckBox>
#include <sqlite3.h>
#include <QRadioButton>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

// Each test starts from the catalogue that Start() leaves. The tests below depend on it holding
// six motors with 6 as the highest key, and on motor 1 having four curves.
class Editor : public SideFixture {
protected:
    void SetUp() override
    {
        SideFixture::SetUp();
        Start();
    }
    // The descriptions the configurator's on-line motor list offers.
    std::vector<std::string> onlineMotors()
    {
        // Fills a throwaway combo through the configurator's own loader and returns the shown text
        // of each item. The tests use this to check whether a motor they edited appears in that
        // list; a motor saved with Chk(10) cleared is expected to be missing.
        QComboBox c;
        vLoadRztMotoCbo(&c, -1, "");
        std::vector<std::string> out;
        for (int i = 0; i < c.count(); ++i)
            out.push_back(shownText(c.itemText(i)));
        return out;
    }
    // Puts a value inside its checked range into every motor field: 6 poles is within 2..64, 0.82
    // is within 0..1 for CosFi, 2.1 is within the absorption limit, and the note is non-empty.
    // Only the description and rpm vary, so a test can find the saved row by its description.
    static void typeMotor(QWidget *w, const char *desc, const char *rpm)
    {
        typeIn(w, "Txt(0)", desc);
        typeIn(w, "Txt(1)", "6");
        typeIn(w, "Txt(2)", rpm);
        typeIn(w, "Txt(3)", "60");
        typeIn(w, "Txt(4)", "400");
        typeIn(w, "Txt(5)", "50");
        typeIn(w, "Txt(6)", "0.82");
        typeIn(w, "Txt(8)", "2.1");
        typeIn(w, "Txt(7)", "nuovo");
    }
    void saveHistory(int key, int motor, int fan)
    {
        // A saved calculation is two rows sharing pkStoKey: a TbLclRzt0 header carrying gbStereo 1
        // and the motor and fan keys, and a TbLclRzt1 row. The deletion tests expect the two rows
        // to stay or go together.
        exec("RZTLCL", "INSERT INTO TbLclRzt0 (pkStoKey, gbStereo, pkMotoMot, pkVentVen) VALUES (" +
                           std::to_string(key) + ",1," + std::to_string(motor) + "," + std::to_string(fan) + ")");
        exec("RZTLCL", "INSERT INTO TbLclRzt1 (pkStoKey) VALUES (" + std::to_string(key) + ")");
    }
    static bool contains(const std::vector<std::string> &v, const std::string &s)
    {
        // Linear search. This is enough for the short motor lists these tests read.
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

} // namespace

TEST_F(Editor, MotorIsAddedModifiedAndDeletedAndTheConfiguratorFollows)
{
    // The body runs inside the modal dialog that bRztDefMot opens below, and Cmd(0) at its end
    // closes that dialog so the call can return.
    ModalHelper h("FrmRztDefMot", [this](QWidget *w) {
        auto *f = static_cast<FrmRztDefMot *>(w);
        // The first motor is shown with its own type (AC).
        EXPECT_EQ(shownOf(w, "Cmb(0)"), "Motore AC 6 poli 400V 50Hz");
        EXPECT_TRUE(childAs<QRadioButton>(w, "Opt(1)")->isChecked());
        // Cmd(3) starts a new motor: iModeMoto becomes 3, the motor combo is hidden, and the
        // Cmd(2) save button is shown.
        clickButton(w, "Cmd(3)");
        EXPECT_EQ(f->iModeMoto, 3);
        EXPECT_TRUE(f->Cmb[0]->isHidden());
        EXPECT_FALSE(f->Cmd[2]->isHidden());
        // A new motor starts on line and EC.
        EXPECT_TRUE(childAs<QCheckBox>(w, "Chk(10)")->isChecked());
        EXPECT_TRUE(childAs<QRadioButton>(w, "Opt(0)")->isChecked());
        typeMotor(w, "Motore EC 4 poli", "1400");
        clickButton(w, "Cmd(2)");
        EXPECT_EQ(f->iModeMoto, 0);
        // The new motor takes the highest key plus one: 6 + 1 = 7.
        EXPECT_EQ(f->moto().pkMoto, 7);
        EXPECT_EQ(shownOf(w, "Cmb(0)"), "Motore EC 4 poli");
        // Each field is joined with '/' so that one query checks four fields. EC gives i_Flag 0,
        // the checked on-line box stores -1, and iNdxVi is expected to equal the new key 7.
        EXPECT_EQ(one("VARNEL", "SELECT fl_Rpm || '/' || i_Flag || '/' || bMotOn || '/' || iNdxVi FROM TbRztMoto "
                                "WHERE pkMoto=7"),
                  "1400.0/0/-1/7");
        EXPECT_TRUE(contains(onlineMotors(), "Motore EC 4 poli"));

        // Cmd(4) modifies the current motor. Switching to Opt(1) stores i_Flag 1, and clearing
        // Chk(10) stores bMotOn 0, which also drops the motor from the configurator's list.
        clickButton(w, "Cmd(4)");
        typeIn(w, "Txt(2)", "1450");
        clickButton(w, "Opt(1)");
        clickButton(w, "Chk(10)"); // off line
        clickButton(w, "Cmd(2)");
        EXPECT_EQ(one("VARNEL", "SELECT fl_Rpm || '/' || i_Flag || '/' || bMotOn FROM TbRztMoto WHERE pkMoto=7"),
                  "1450.0/1/0");
        EXPECT_FALSE(contains(onlineMotors(), "Motore EC 4 poli"));

        // Answers to message boxes are queued before the click that raises them. Here a single Yes
        // confirms the delete.
        msgs.answers = {ui::kYes};
        clickButton(w, "Cmd(7)");
        EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztMoto WHERE pkMoto=7"), "0");
        EXPECT_EQ(msgs.last().text, "Confermi l'eliminazione del motore ?");
        clickButton(w, "Cmd(0)");
    });
    EXPECT_TRUE(bRztDefMot());
    EXPECT_TRUE(h.appeared());
    EXPECT_TRUE(errors().empty());
}

TEST_F(Editor, KeysStartAtOneAndTheHighestIsGivenAgainAfterItsDelete)
{
    // Emptying fans and curves makes the next fan key start from 1.
    exec("VARNEL", "DELETE FROM TbRztVent");
    exec("VARNEL", "DELETE FROM TbRztCurv");
    FrmRztDefMot f;
    f.load();
    EXPECT_EQ(f.Cmb[1]->count(), 0);
    f.Cmd[103]->click();
    typeIn(&f, "Txt(100)", "Ventola prova");
    typeIn(&f, "Txt(101)", "710");
    typeIn(&f, "Txt(102)", "5");
    typeIn(&f, "Txt(103)", "30");
    typeIn(&f, "Txt(104)", "n");
    // Orientation index 1 is stored as iOrien 2 for this new fan. In the combinations test, by
    // contrast, an existing fan with code 1 keeps 1 when it is saved.
    f.Cmb[2]->setCurrentIndex(1);
    f.Cmd[102]->click();
    EXPECT_EQ(one("VARNEL", "SELECT pkVent || '/' || iOrien || '/' || flDiam FROM TbRztVent"), "1/2/710.0");
    // Cmb(3) is the diameter list, and it now shows the new fan's 710.
    EXPECT_EQ(shownOf(&f, "Cmb(3)"), "710");

    // The motor with the highest key goes; the next one added takes its key.
    f.Cmb[0]->setCurrentIndex(f.Cmb[0]->count() - 1);
    // In the seeded data the last entry of the motor combo is motor 6, the highest key.
    EXPECT_EQ(f.moto().pkMoto, 6);
    msgs.answers = {ui::kYes};
    f.Cmd[7]->click();
    f.Cmd[3]->click();
    typeMotor(&f, "Motore sostitutivo", "900");
    f.Cmd[2]->click();
    // The replacement motor gets 6 again, so the key is derived from the current maximum rather
    // than from a running counter.
    EXPECT_EQ(one("VARNEL", "SELECT pkMoto FROM TbRztMoto WHERE szDesc='Motore sostitutivo'"), "6");
}

TEST_F(Editor, ChecksRefuseWithTheCaptionAndKeepTheEdit)
{
    struct Case {
        const char *edit; // the button that opens the frame
        const char *box;
        const char *text;
        // An empty message marks an input that must be accepted. For example, "1.234,5" is read as
        // 1234.5 and "0,95" as 0.95.
        const char *message; // "" accepted
    } cases[] = {
        // A number outside its field's range, or not a number, is refused
        // with the range; nothing is stored as 0 or cut.
        {"Cmd(4)", "Txt(1)", "-1", "2 <= Nr Poli <= 64"},   {"Cmd(4)", "Txt(2)", "-0.1", "0 < Rpm <= 10000"},
        {"Cmd(4)", "Txt(2)", "0", "0 < Rpm <= 10000"},      {"Cmd(4)", "Txt(2)", "1.234,5", ""},
        {"Cmd(4)", "Txt(6)", "abc", "Il testo non e´ un numero. Simbolo decimale: \".\"\r\n0 < CosFi <= 1"},
        {"Cmd(4)", "Txt(6)", "0", "0 < CosFi <= 1"},        {"Cmd(4)", "Txt(6)", "0,95", ""},
        {"Cmd(4)", "Txt(6)", "1.01", "0 < CosFi <= 1"},     {"Cmd(4)", "Txt(8)", "9999999", "0 < Assorbimento <= 1000"},
        {"Cmd(4)", "Txt(0)", "  ", "0 < Descrizione"}, {"Cmd(4)", "Txt(7)", "", "0 < Note"},
        {"Cmd(104)", "Txt(103)", "-5", "0 <= Angolo pala <= 90"}, {"Cmd(104)", "Txt(103)", "1e400",
                                                                    "Il testo non e´ un numero. Simbolo decimale: \".\"\r\n0 <= Angolo pala <= 90"},
        {"Cmd(104)", "Txt(102)", "70000", "1 <= Nr pale <= 20"}, {"Cmd(104)", "Txt(101)", "800,5", ""},
        {"Cmd(204)", "Txt(200)", "100.5", "-100 <= Curva <= 100"}, {"Cmd(204)", "Txt(200)", "-100", ""},
        {"Cmd(204)", "Txt(402)", "-1", "0 <= 3 <= 10000"},     {"Cmd(204)", "Txt(501)", "0", ""},
    };
    // Setting every note to 'x' means the required-note check fires only in the case that clears
    // Txt(7).
    exec("VARNEL", "UPDATE TbRztMoto SET szNote='x'");
    exec("VARNEL", "UPDATE TbRztVent SET szNote='x'");
    // A fresh form for each case means a refusal cannot leave the next case still in edit mode.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.text + "'");
        msgs.clear();
        // Reset for every case, because a click on save is expected to set it even when the save
        // is refused.
        bRztCatChg = false;
        FrmRztDefMot f;
        f.load();
        clickButton(&f, c.edit);
        typeIn(&f, c.box, c.text);
        // Maps each edit button to its save button: motor 4 goes to 2, fan 104 goes to 102, and
        // the curve button 204 goes to 202.
        const std::string save = std::string(c.edit) == "Cmd(4)" ? "Cmd(2)" : std::string(c.edit) == "Cmd(104)" ? "Cmd(102)" : "Cmd(202)";
        clickButton(&f, QString::fromStdString(save));
        EXPECT_TRUE(bRztCatChg);
        // A refusal must give exactly the expected message and keep one of the three edit modes
        // open. Cases that are accepted must bring all three modes back to 0.
        if (*c.message) {
            EXPECT_EQ(errors(), std::vector<std::string>{c.message});
            EXPECT_FALSE(f.iModeMoto == 0 && f.iModeVent == 0 && f.iModeCurv == 0); // still editing
        } else {
            EXPECT_TRUE(errors().empty()) << errors()[0];
            EXPECT_TRUE(f.iModeMoto == 0 && f.iModeVent == 0 && f.iModeCurv == 0);
        }
    }
}

TEST_F(Editor, CurveOfAPairWithoutOneIsEnteredAndThenModified)
{
    FrmRztDefMot f;
    f.load();
    // Motor 1 "Motore AC 6 poli", fan 3 "Ventola 1000 aspirante": no curve.
    choose(&f, "Cmb(3)", "1000");
    EXPECT_EQ(shownOf(&f, "Cmb(1)"), "Ventola 1000 aspirante");
    EXPECT_FALSE(f.Cmd[202]->isHidden()); // open for entry
    EXPECT_TRUE(f.Cmd[204]->isHidden());
    EXPECT_EQ(textOf(&f, "Txt(300)"), "0");
    const char *vals[4] = {"5000", "8000", "11000", "15000"};
    // Four points are typed in: volumes 5000..15000 in the 300s, pressures 300, 200, 100, 0 in the
    // 400s, 70..73 in the 500s and 1200..1350 in the 600s.
    for (int k = 0; k < 4; ++k) {
        typeIn(&f, QString("Txt(%1)").arg(300 + k), vals[k]);
        typeIn(&f, QString("Txt(%1)").arg(400 + k), QString::number(300 - 100 * k));
        typeIn(&f, QString("Txt(%1)").arg(500 + k), QString::number(70 + k));
        typeIn(&f, QString("Txt(%1)").arg(600 + k), QString::number(1200 + 50 * k));
    }
    f.Cmd[202]->click();
    // The expected values trace back to the typed points: flM3 is the fourth volume 15000, i_D2 is
    // 70 + 2 = 72, and flW1 is 1200 + 50 = 1250.
    EXPECT_EQ(one("VARNEL", "SELECT flM3 || '/' || i_D2 || '/' || flW1 FROM TbRztCurv WHERE pkMoto=1 AND pkVent=3"),
              "15000.0/72/1250.0");
    EXPECT_FALSE(f.Cmd[204]->isHidden());

    f.Cmd[204]->click();
    typeIn(&f, "Txt(200)", "-5");
    typeIn(&f, "Txt(301)", "8200");
    f.Cmd[202]->click();
    // COUNT 1 shows the modify updated the existing row instead of adding a new one. Txt(200) is
    // stored in flSc and Txt(301) in flM1, while flM0 keeps its 5000.
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) || '/' || flSc || '/' || flM1 || '/' || flM0 FROM TbRztCurv "
                            "WHERE pkMoto=1 AND pkVent=3"),
              "1/-5.0/8200.0/5000.0");
    EXPECT_TRUE(errors().empty());
}

TEST_F(Editor, DeletingAFanTellsHowManySavedCalculationsGoAndRemovesExactlyThose)
{
    // Calculations 1 and 2 use fan 4 and calculation 3 uses fan 2, so deleting fan 4 is expected
    // to report 2 and to leave only key 3.
    saveHistory(1, 2, 4);
    saveHistory(2, 3, 4);
    saveHistory(3, 2, 2);
    FrmRztDefMot f;
    f.load();
    choose(&f, "Cmb(3)", "1250");
    choose(&f, "Cmb(1)", "Ventola 1250 aspirante");
    // The first delete click takes the No and changes nothing; the second takes the Yes.
    msgs.answers = {ui::kNo, ui::kYes};
    f.Cmd[107]->click(); // No: nothing
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztVent WHERE pkVent=4"), "1");
    f.Cmd[107]->click();
    EXPECT_EQ(msgs.last().text, "Confermi l'eliminazione del ventilatore ?\nElimina anche i calcoli salvati che lo usano: 2");
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztVent WHERE pkVent=4"), "0");
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztCurv WHERE pkVent=4"), "0");
    EXPECT_EQ(one("RZTLCL", "SELECT group_concat(pkStoKey) FROM TbLclRzt0"), "3");
    EXPECT_EQ(one("RZTLCL", "SELECT group_concat(pkStoKey) FROM TbLclRzt1"), "3");
}

TEST_F(Editor, FailedWritesChangeNothingAndSaySo)
{
    saveHistory(1, 1, 1);
    // The two triggers make any history delete and any motor insert abort, so each of the two
    // writes below fails partway.
    exec("RZTLCL", "CREATE TRIGGER keep0 BEFORE DELETE ON TbLclRzt0 BEGIN SELECT RAISE(ABORT, 'locked'); END");
    exec("VARNEL", "CREATE TRIGGER keep1 BEFORE INSERT ON TbRztMoto BEGIN SELECT RAISE(ABORT, 'locked'); END");
    FrmRztDefMot f;
    f.load();
    msgs.answers = {ui::kYes};
    // The catalogue delete succeeds, but the history delete aborts. The motor, its four curves and
    // the history rows are all expected to remain.
    f.Cmd[7]->click(); // motor 1, with one saved calculation
    EXPECT_EQ(errors(), std::vector<std::string>{"Eliminazione non riuscita: nulla è stato cambiato."});
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztMoto WHERE pkMoto=1"), "1");
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztCurv WHERE pkMoto=1"), "4");
    EXPECT_EQ(one("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt1"), "1");

    msgs.clear();
    f.Cmd[3]->click();
    typeMotor(&f, "Motore bloccato", "900");
    f.Cmd[2]->click();
    EXPECT_EQ(errors(), std::vector<std::string>{"Salvataggio non riuscito: nulla è stato cambiato."});
    // After the failed insert the form stays in new-motor mode with the typed description intact,
    // and the motor count stays at 6.
    EXPECT_EQ(f.iModeMoto, 3); // the edit stays, nothing lost
    EXPECT_EQ(textOf(&f, "Txt(0)"), "Motore bloccato");
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztMoto"), "6");
}

TEST_F(Editor, CombinationsJumpToTheFanPickedInTheViewer)
{
    FrmRztDefMot f;
    f.load();
    choose(&f, "Cmb(0)", "Motore AC 8 poli 400V 50Hz");
    // The viewer double-clicks the row whose first column reads "Ventola 1250 premente". The
    // editor's combos are then expected to follow to fan 6 and the curve of motor 2 with fan 6.
    ModalHelper h("FrmRztMotVe", [](QWidget *w) {
        auto *v = static_cast<FrmRztMotVe *>(w);
        for (int r = 0; r < v->xArr.rowCount(); ++r)
            if (v->xArr.Value(r, 0) == "Ventola 1250 premente") {
                v->TG->setRow(r);
                emit v->TG->doubleClicked(v->TG->model()->index(r, 0));
            }
    });
    f.Cmd[6]->click();
    EXPECT_TRUE(h.appeared());
    EXPECT_EQ(shownOf(&f, "Cmb(3)"), "1250");
    EXPECT_EQ(shownOf(&f, "Cmb(1)"), "Ventola 1250 premente");
    EXPECT_EQ(f.vent().pkVent, 6);
    EXPECT_EQ(f.curv().pkVent, 6);
    EXPECT_EQ(f.curv().pkMoto, 2);
    // The blowing fan of the catalogue is shown blowing and keeps its code.
    EXPECT_EQ(f.Cmb[2]->currentIndex(), 1);
    // Modifying and saving without any change must store the existing code 1 back unchanged.
    f.Cmd[104]->click();
    f.Cmd[102]->click();
    EXPECT_EQ(one("VARNEL", "SELECT iOrien FROM TbRztVent WHERE pkVent=6"), "1");
}

TEST_F(Editor, ImperialValuesAreShownConvertedAndReadBack)
{
    // Both lines run before load() so that every field is formatted in imperial units.
    stUsrCfg.iImperial = 1;
    vInitUm();
    FrmRztDefMot f;
    f.load();
    EXPECT_EQ(textOf(&f, "Txt(3)").toStdString(), szFmtUm(70, UM_TEMP));
    EXPECT_EQ(textOf(&f, "Txt(300)").toStdString(), szFmtUm(4200, UM_VOL_FLOW_2));
    f.Cmd[4]->click();
    typeIn(&f, "Txt(7)", "nota");
    // A field the user did not touch keeps its stored 70 exactly, instead of being converted to
    // imperial and back again.
    f.Cmd[2]->click(); // unchanged values keep their stored value
    EXPECT_EQ(one("VARNEL", "SELECT flTMax FROM TbRztMoto WHERE pkMoto=1"), "70");
    f.Cmd[4]->click();
    // 212 °F converts to (212 − 32) × 5/9 = 100 °C. The round() call absorbs floating-point error.
    typeIn(&f, "Txt(3)", "212"); // °F
    f.Cmd[2]->click();
    EXPECT_EQ(one("VARNEL", "SELECT round(flTMax, 6) FROM TbRztMoto WHERE pkMoto=1"), "100");
}

TEST_F(Editor, KeysPastTheirTypeAreRefusedWithoutAWrite)
{
    struct Case {
        const char *prepare;
    } cases[] = {{"UPDATE TbRztMoto SET iNdxVi=32767 WHERE pkMoto=6"},
                 {"UPDATE TbRztMoto SET pkMoto=999999999 WHERE pkMoto=6"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prepare);
        exec("VARNEL", c.prepare);
        msgs.clear();
        FrmRztDefMot f;
        f.load();
        // The largest key the lists hold reads back.
        EXPECT_TRUE(errors().empty());
        msgs.clear();
        f.Cmd[3]->click();
        typeMotor(&f, "Motore oltre", "900");
        f.Cmd[2]->click();
        EXPECT_EQ(errors(), std::vector<std::string>{"Salvataggio non riuscito: nulla è stato cambiato."});
        EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztMoto"), "6");
        EXPECT_EQ(textOf(&f, "Txt(0)"), "Motore oltre") << "the edit stays";
    }
}

TEST_F(Editor, AFailedHistoryCommitAfterTheCatalogueSaysWhatChanged)
{
    saveHistory(1, 1, 1);
    // Another reader of the history holds it: its commit cannot take the
    // file once the catalogue has committed.
    sqlite3 *other = nullptr;
    // A second connection opens a read transaction on the history file. Its shared lock lets the
    // catalogue commit but stops the history delete from committing.
    ASSERT_EQ(SQLITE_OK, sqlite3_open(folder->file("RztLcl.db").toStdString().c_str(), &other));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "BEGIN; SELECT COUNT(*) FROM TbLclRzt0;", nullptr, nullptr, nullptr));
    std::vector<int64_t> keys;
    // Collects the saved calculations that use motor 1; here there is exactly one.
    ASSERT_TRUE(bRztSavedUsing(true, 1, keys));
    ASSERT_EQ(1u, keys.size());
    // The delete reports that only the catalogue changed: motor 1 is gone while both history rows
    // stay.
    EXPECT_EQ(kRztDelCatalogueOnly, iDelRztPart(true, 1, keys));
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztMoto WHERE pkMoto=1"), "0");
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    EXPECT_EQ(one("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt0"), "1") << "the history as it was";
    EXPECT_EQ(one("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt1"), "1");

    // Through the editor: the message names what was changed.
    saveHistory(2, 2, 1);
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "BEGIN; SELECT COUNT(*) FROM TbLclRzt0;", nullptr, nullptr, nullptr));
    FrmRztDefMot f;
    f.load();
    // After motor 1 was deleted, index 0 of the motor combo is motor 2, which calculation 2 uses.
    f.Cmb[0]->setCurrentIndex(0);
    ASSERT_EQ(f.moto().pkMoto, 2);
    msgs.answers = {ui::kYes};
    f.Cmd[7]->click();
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(errors(), std::vector<std::string>{
                            "Motore eliminato dal catalogo; i calcoli salvati che lo usano non sono stati eliminati."});
}

TEST_F(Editor, DeletingFromAnEmptyListAsksNothing)
{
    exec("VARNEL", "DELETE FROM TbRztVent");
    exec("VARNEL", "DELETE FROM TbRztCurv");
    FrmRztDefMot f;
    f.load();
    // With the fan list empty, a delete click has nothing to ask about, so no box at all is
    // expected.
    ASSERT_EQ(f.Cmb[1]->count(), 0);
    msgs.clear();
    f.Cmd[107]->click();
    EXPECT_TRUE(msgs.boxes.empty()) << msgs.last().text;
}

TEST_F(Editor, AMotorIsDeletedOnlyWithTheSavedCalculationsTheQuestionNamed)
{
    saveHistory(1, 1, 1);
    // Another program writes the history: it cannot be read, so nothing is
    // asked and nothing deleted.
    sqlite3 *other = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(folder->file("RztLcl.db").toStdString().c_str(), &other));
    // An exclusive lock stops the history from even being read. Without a count of the
    // calculations involved, the editor asks no question and deletes nothing.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr));
    {
        FrmRztDefMot f;
        f.load();
        msgs.clear();
        msgs.answers = {ui::kYes};
        f.Cmd[7]->click(); // motor 1
        ASSERT_FALSE(errors().empty());
        EXPECT_EQ("Archivio dei calcoli salvati non leggibile: nulla è stato eliminato.", errors().back());
        EXPECT_FALSE(std::any_of(msgs.boxes.begin(), msgs.boxes.end(),
                                 [](const auto &b) { return b.icon == ui::MsgIcon::Question; }))
            << "no question without the count";
    }
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztMoto WHERE pkMoto=1"), "1");
    EXPECT_EQ(one("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt0"), "1");

    // A calculation saved after the question was asked is not one it named.
    std::vector<int64_t> named;
    ASSERT_TRUE(bRztSavedUsing(true, 1, named));
    EXPECT_EQ(std::vector<int64_t>{1}, named);
    // Calculation 2 is saved after the list was taken. The delete receives only the named key 1,
    // so calculation 2 must survive.
    saveHistory(2, 1, 1);
    EXPECT_EQ(kRztDelDone, iDelRztPart(true, 1, named));
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztMoto WHERE pkMoto=1"), "0");
    EXPECT_EQ(one("RZTLCL", "SELECT group_concat(pkStoKey) FROM TbLclRzt0"), "2");
    EXPECT_EQ(one("RZTLCL", "SELECT group_concat(pkStoKey) FROM TbLclRzt1"), "2");
}

TEST_F(Editor, WhatIsStoredIsWhatWasTyped)
{
    // Decimal marks either way read as the user meant them; a name in use,
    // and a curve without pressure, are refused.
    exec("VARNEL", "UPDATE TbRztMoto SET szNote='x'");
    exec("VARNEL", "UPDATE TbRztVent SET szNote='x'");
    FrmRztDefMot f;
    f.load();
    f.Cmd[4]->click();
    typeIn(&f, "Txt(6)", "0,95");
    typeIn(&f, "Txt(2)", "1.234,5");
    f.Cmd[2]->click();
    EXPECT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(one("VARNEL", "SELECT flCosF || '/' || fl_Rpm FROM TbRztMoto WHERE pkMoto=1"), "0.95/1234.5");

    msgs.clear();
    f.Cmd[3]->click();
    // The name check ignores case, so this description collides with the existing "Motore AC 8
    // poli 400V 50Hz".
    typeMotor(&f, "motore ac 8 POLI 400V 50Hz", "700");
    f.Cmd[2]->click();
    EXPECT_EQ(errors(), std::vector<std::string>{"Descrizione \"motore ac 8 POLI 400V 50Hz\": nome già in uso"});
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztMoto"), "6");
    f.Cmd[1]->click();

    msgs.clear();
    const int32_t fan = f.vent().pkVent;
    f.Cmd[104]->click();
    typeIn(&f, "Txt(101)", "800,5");
    f.Cmd[102]->click();
    EXPECT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(one("VARNEL", "SELECT flDiam FROM TbRztVent WHERE pkVent=" + std::to_string(fan)), "800.5");

    msgs.clear();
    f.Cmd[204]->click();
    for (int k = 0; k < 4; ++k)
        typeIn(&f, QString("Txt(%1)").arg(400 + k), "0");
    f.Cmd[202]->click();
    ASSERT_EQ(1u, errors().size());
    EXPECT_EQ(0u, errors().front().rfind("Curva senza pressione", 0)) << errors().front();
}
