// The side windows opened by the configurator, as a user goes through
// them: the editor and the configurator's lists, a saved calculation found,
// recalled, printed on each page (to PDF, read back) and deleted.
#include "RztRoadFixture.h"

#include "app/catalog/RztCodeCbo.h"
#include "app/catalog/RztQueries.h"
#include "app/output/PrtLayout.h"
#include "app/rzt/side/FrmRztStory.h"
#include "app/rzt/side/PrtRzn.h"
#include "app/rzt/side/RztSide.h"
#include "app/rzt/window/FrmRztConfg.h"
#include "app/rzt/window/RztHistory.h"
#include "app/rzt/window/RztSideTools.h"
#include "platform/ui/Twips.h"
#include "platform/vb/DateTime.h"
#include "support/EngineSupport.h"
#include "support/PaperFit.h"
#include "support/RecorderScope.h"
#include "support/TextFit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QProcess>
#include <QRadioButton>

using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

class RztRoad : public RztRoadFixture {};

} // namespace

TEST_F(RztRoad, EditorChangesReachTheConfiguratorsLists)
{
    auto w = open(true);
    auto motors = [&w] {
        std::vector<std::string> out;
        auto *c = testsupport::childAs<QComboBox>(w.get(), "Cmb(50)");
        for (int i = 0; i < c->count(); ++i)
            out.push_back(shownText(c->itemText(i)));
        return out;
    };
    ASSERT_EQ(motors().size(), 5u); // the motor off line is not offered
    ModalHelper h("FrmRztDefMot", [](QWidget *d) {
        clickButton(d, "Cmd(3)");
        typeIn(d, "Txt(0)", "Motore EC 6 poli 480V 60Hz");
        for (const auto &[box, text] : std::vector<std::pair<const char *, const char *>>{
                 {"Txt(1)", "6"}, {"Txt(2)", "1100"}, {"Txt(3)", "60"}, {"Txt(4)", "480"}, {"Txt(5)", "60"},
                 {"Txt(6)", "0.9"}, {"Txt(8)", "2"}, {"Txt(7)", "prova"}})
            typeIn(d, box, text);
        clickButton(d, "Cmd(2)");
        // Its curve with the 910 mm fan.
        choose(d, "Cmb(3)", "910");
        choose(d, "Cmb(1)", "Ventola 910 aspirante");
        for (int k = 0; k < 4; ++k) {
            typeIn(d, QString("Txt(%1)").arg(300 + k), QString::number(6000 + 4000 * k));
            typeIn(d, QString("Txt(%1)").arg(400 + k), QString::number(300 - 100 * k));
            typeIn(d, QString("Txt(%1)").arg(500 + k), QString::number(70 + k));
            typeIn(d, QString("Txt(%1)").arg(600 + k), QString::number(1500 + 100 * k));
        }
        clickButton(d, "Cmd(202)");
        clickButton(d, "Cmd(0)");
    });
    clickButton(w.get(), "Cmd(103)");
    EXPECT_TRUE(h.appeared());
    EXPECT_TRUE(errors().empty()) << errors()[0];
    const auto after = motors();
    ASSERT_EQ(after.size(), 6u);
    EXPECT_NE(std::find(after.begin(), after.end(), "Motore EC 6 poli 480V 60Hz"), after.end());
    choose(w.get(), "Cmb(50)", "Motore EC 6 poli 480V 60Hz");
    EXPECT_EQ(shownText(testsupport::childAs<QComboBox>(w.get(), "Cmb(51)")->currentText()), "Ventola 910 aspirante");
}

TEST_F(RztRoad, SavedCalculationIsRecalledPrintedOnEveryPageAndDeleted)
{
    for (bool two : {true, false}) {
        SCOPED_TRACE(two ? "two circuits" : "one circuit");
        cut.clear();
        const int32_t key = save(two);
        ASSERT_GT(key, 0);
        auto w = open(two);
        pick(*w, key, "Cmd(3)");
        EXPECT_EQ(stDag.iStoReCo, 3);

        // Page 1: conditions and circuits.
        const QString p1 = printed("PrtRZN1", printRoad(*w, "Cmd(0)"));
        EXPECT_TRUE(p1.contains("Rossi Frutta e Verdura S.r.l.")) << p1.toStdString();
        EXPECT_TRUE(p1.contains("413")) << p1.toStdString();
        EXPECT_TRUE(p1.contains("11190")) << p1.toStdString();
        EXPECT_EQ(p1.contains("98.0"), two) << p1.toStdString();

        // Page 2: fan, motor and the three drawings of this unit; with the
        // mass-flow option the dimension sheet.
        if (two) {
            const QString p2 = printed("PrtRZN2", printRoad(*w, "Cmd(1)"), [](PrtLayout *l) {
                auto *p = static_cast<PrtRZN2 *>(l);
                for (QLabel *img : {p->TechImgSx, p->TechImgCe, p->TechImgDx})
                    EXPECT_FALSE(img->pixmap().isNull()) << img->objectName().toStdString();
                // CH2DL3PA.gif, 1865x06.gif, CH2DL3PB.gif: the drawings of this unit, not the defaults.
                EXPECT_EQ(p->TechImgDx->pixmap().width(), 160);
                EXPECT_EQ(p->TechImgCe->pixmap().width(), 640);
                EXPECT_EQ(ui::widthTwips(p->TechImgCe), 7252);
                ASSERT_NE(nullptr, p->TechNote);
                EXPECT_TRUE(p->TechNote->text().isEmpty()) << p->TechNote->text().toStdString();
            });
            EXPECT_TRUE(p2.contains("Motore AC 8 poli 400V 50Hz")) << p2.toStdString();
            EXPECT_TRUE(p2.contains("12000")) << p2.toStdString(); // overall length
        } else {
            const QString p4 = printed("PrtRZN4", printRoad(*w, "Cmd(1)"));
            EXPECT_TRUE(p4.contains("12000")) << p4.toStdString();
            EXPECT_TRUE(p4.contains("2213")) << p4.toStdString(); // depth with the container width
        }

        // The history's own print: page 1 at once.
        const QString h1 = printed("PrtRZN1", [&] { pick(*w, key, "Cmd(1)"); });
        EXPECT_TRUE(h1.contains("413")) << h1.toStdString();

        // Deleted: the only entry of its mode, so the picker closes.
        msgs.answers = {ui::kYes};
        pick(*w, key, "Cmd(2)");
        EXPECT_EQ(one("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt0 WHERE pkStoKey=" + std::to_string(key)), "0");
        EXPECT_EQ(one("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt1 WHERE pkStoKey=" + std::to_string(key)), "0");
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    }
}

TEST_F(RztRoad, AStoredCustomerOfAHundredCharactersStaysWhole)
{
    // Saved with a customer of 100 characters, recalled, printed through the
    // dialog as it shows the stored texts: the dialog's box, the sheet and
    // the record the next save stores all keep it whole.
    const std::string cus = testsupport::kLongCustomer;
    ASSERT_EQ(cus.size(), 100u);
    ST_RZT_CONF c = conf(true);
    c.szCus = cus;
    gbStereo = -1;
    ST_RZT_DAGG dag;
    const int32_t key = lSaveRztCalc(c, dag);
    ASSERT_GT(key, 0);
    auto w = open(true);
    pick(*w, key, "Cmd(3)");
    ASSERT_EQ(w->conf().szCus, cus);

    testsupport::RecorderScope scope;
    std::string shown;
    bool sheet = false;
    {
        ModalHelper page("PrtRZN1", [&](QWidget *p) {
            clickButton(p, "Cmd(1)");
            sheet = testsupport::printedWhole(scope.recorder().last(), cus);
            clickButton(p, "Cmd(0)");
        });
        ModalHelper dlg("FrmRztPrt", [&](QWidget *p) {
            shown = testsupport::childAs<QLineEdit>(p, "Txt(0)")->text().toStdString();
            clickButton(p, "Cmd(0)");
        });
        clickButton(w.get(), "Cmd(1)");
        ASSERT_TRUE(page.appeared());
    }
    EXPECT_EQ(shown, cus) << "the dialog cut the stored customer";
    EXPECT_TRUE(sheet) << "the sheet cut the customer";
    EXPECT_EQ(w->conf().szCus, cus);

    ST_RZT_CONF back;
    ST_RZT_DAGG again;
    again.szPkSKey = std::to_string(lSaveRztCalc(w->conf(), stDag));
    ASSERT_TRUE(bLoadStRztConf(back, again));
    EXPECT_EQ(back.szCus, cus);
}

namespace {

// A box of the configurator typed as a user does: the text, then the focus
// moves on (the product code follows the box).
void typeBox(FrmRztConfg &w, int i, const QString &text)
{
    QLineEdit *b = testsupport::childAs<QLineEdit>(&w, QStringLiteral("Txt(%1)").arg(i));
    b->setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(b, &out);
}

// The verification of a unit: its fan (with the motor that runs it), pack
// length and fan count; 30 000 and 20 000 l/h through its circuits.
struct RztUnit {
    const char *motor, *fan, *pack, *fans;
};

} // namespace

class RztRunRoad : public RztRoadFixture {
protected:
    // Verifies the unit in the two-circuit configurator `w`; true when it rated.
    bool verify(FrmRztConfg &w, const RztUnit &u)
    {
        testsupport::childAs<QRadioButton>(&w, "Opt(1)")->click();
        typeBox(w, 0, "101");
        testsupport::childAs<QComboBox>(&w, "Cmb(101)")->setCurrentIndex(0); // l/h
        choose(&w, "Cmb(50)", u.motor);
        choose(&w, "Cmb(51)", u.fan);
        choose(&w, "Cmb(52)", u.pack);
        typeBox(w, 5, u.fans);
        typeBox(w, 101, "30000");
        typeBox(w, 201, "20000");
        msgs.clear();
        clickButton(&w, "Cmd(101)");
        EXPECT_TRUE(errors().empty()) << errors().front();
        return w.conf().stCalOut.flLenPak != 0;
    }
    int32_t saved() { return std::stoi(one("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt0")); }
    int32_t lastKey() { return std::stoi(one("RZTLCL", "SELECT MAX(pkStoKey) FROM TbLclRzt0")); }
};

TEST_F(RztRunRoad, ARunWhoseMotorOrFanIsDeletedInTheEditorIsNotSaved)
{
    // A finished verification, saved; the editor then deletes a motor or a
    // fan with the calculations saved with it. When it is the run's own,
    // the run's results go as after a failed run and nothing is saved;
    // another part leaves the run to be saved.
    struct Case {
        const char *what;
        RztUnit unit;
        bool motor;                    // a motor deleted, else a fan
        const char *name, *diameter;
        bool runs;                     // the run's own part
    } cases[] = {
        {"another motor", {"Motore AC 8 poli 400V 50Hz", "Ventola 910 aspirante", "5595", "6"}, true,
         "Motore AC 12 poli 400V 50Hz", nullptr, false},
        {"the run's fan", {"Motore AC 8 poli 400V 50Hz", "Ventola 910 aspirante", "5595", "6"}, false,
         "Ventola 910 aspirante", "910", true},
        {"the run's motor", {"Motore AC 6 poli 400V 50Hz", "Ventola 800 aspirante", "5310", "6"}, true,
         "Motore AC 6 poli 400V 50Hz", nullptr, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto w = open(true);
        ASSERT_TRUE(verify(*w, c.unit));
        clickButton(w.get(), "Cmd(105)");
        const std::string key = std::to_string(lastKey());
        ModalHelper editor("FrmRztDefMot", [this, &c](QWidget *d) {
            if (c.motor) {
                choose(d, "Cmb(0)", c.name);
            } else {
                choose(d, "Cmb(3)", c.diameter);
                choose(d, "Cmb(1)", c.name);
            }
            msgs.answers = {ui::kYes};
            clickButton(d, c.motor ? "Cmd(7)" : "Cmd(107)");
            clickButton(d, "Cmd(0)");
        });
        clickButton(w.get(), "Cmd(103)");
        ASSERT_TRUE(editor.appeared());
        EXPECT_EQ(c.runs ? "0" : "1", one("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt0 WHERE pkStoKey=" + key))
            << "the saved calculation goes with its part";
        const int32_t left = saved();
        msgs.clear();
        clickButton(w.get(), "Cmd(105)");
        if (c.runs) {
            EXPECT_EQ(std::vector<std::string>{"Nessun calcolo da salvare: eseguire il calcolo"}, errors());
            EXPECT_EQ(left, saved());
            EXPECT_EQ(0, w->conf().stCalOut.flLenPak);
            EXPECT_EQ(0, w->TG->model()->rowCount());
            EXPECT_TRUE(textOf(w.get(), "Txt(107)").isEmpty());
        } else {
            EXPECT_TRUE(errors().empty()) << errors().front();
            EXPECT_EQ(left + 1, saved());
            EXPECT_EQ(std::to_string(w->conf().st_Motore.pkMoto),
                      one("RZTLCL", "SELECT pkMotoMot FROM TbLclRzt0 WHERE pkStoKey=" + std::to_string(lastKey())));
        }
    }
}

TEST_F(RztRunRoad, ASaveStoresTheInputsItsResultsWereWorkedOutFrom)
{
    // A finished verification, then one change before "Salvataggio". A
    // change that reaches the record the save writes (a list, a box read as
    // it is left, a dialog) leaves the results on screen, as a typed box
    // does, and nothing to save until the next run; so does a motor or fan
    // list that shows another part, or the run's motor, fan or curve edited
    // in the catalogue. A change that does not reach the record saves the
    // run as it ran.
    const RztUnit unit{"Motore AC 8 poli 400V 50Hz", "Ventola 800 aspirante", "5310", "6"};
    auto datAgg = [](const char *fouling) {
        return [fouling](FrmRztConfg &w) {
            ModalHelper d("FrmRztDatAgg", [fouling](QWidget *p) {
                if (fouling)
                    typeIn(p, "Txt(4)", fouling);
                clickButton(p, "Cmd(2)");
            });
            clickButton(&w, "Cmd(104)");
            EXPECT_TRUE(d.appeared());
        };
    };
    // The motor and fan editor, `edit` done in it before it is closed.
    auto editor = [this](std::function<void(QWidget *)> edit) {
        return [this, edit](FrmRztConfg &w) {
            ModalHelper d("FrmRztDefMot", [this, edit](QWidget *p) {
                edit(p);
                EXPECT_TRUE(errors().empty()) << errors().front();
                clickButton(p, "Cmd(0)");
            });
            clickButton(&w, "Cmd(103)");
            EXPECT_TRUE(d.appeared());
        };
    };
    auto editMotor = [](QWidget *d, const char *motor, const char *rpm) {
        choose(d, "Cmb(0)", motor);
        clickButton(d, "Cmd(4)");
        typeIn(d, "Txt(2)", rpm);
        typeIn(d, "Txt(7)", "prova");
        clickButton(d, "Cmd(2)");
    };
    struct Case {
        const char *what;
        std::function<void(FrmRztConfg &)> change;
        bool saved;
    };
    const Case cases[] = {
        {"another fan", [](FrmRztConfg &w) { choose(&w, "Cmb(51)", "Ventola 910 aspirante"); }, false},
        {"the flow in l/min",
         [](FrmRztConfg &w) { testsupport::childAs<QComboBox>(&w, "Cmb(101)")->setCurrentIndex(2); }, false},
        {"the flow in l/min and back in l/h",
         [](FrmRztConfg &w) {
             testsupport::childAs<QComboBox>(&w, "Cmb(101)")->setCurrentIndex(2);
             testsupport::childAs<QComboBox>(&w, "Cmb(101)")->setCurrentIndex(0);
         },
         false},
        {"another tube", [](FrmRztConfg &w) { choose(&w, "Cmb(105)", "Tubo 9.52 mm - passo 36.6 x 31.7"); }, false},
        {"the container width", [](FrmRztConfg &w) { clickButton(&w, "Chk(0)"); }, false},
        {"Selezione", [](FrmRztConfg &w) { testsupport::childAs<QRadioButton>(&w, "Opt(0)")->click(); }, false},
        {"a maximum pressure drop typed", [](FrmRztConfg &w) { typeBox(w, 106, "50"); }, false},
        {"the user's pack length",
         [](FrmRztConfg &w) {
             ModalHelper d("FrmRztDefLenPac", [](QWidget *p) {
                 typeIn(p, "Txt(4)", "5000");
                 typeIn(p, "Txt(0)", "40");
                 clickButton(p, "Cmd(101)");
             });
             auto *packs = testsupport::childAs<QComboBox>(&w, "Cmb(52)");
             for (int i = 0; i < packs->count(); ++i)
                 if (lGetCboKey(packs->itemText(i).toStdString()) == kLenPacUsr)
                     packs->setCurrentIndex(i);
             EXPECT_TRUE(d.appeared());
         },
         false},
        {"an additional fouling factor", datAgg("0.2"), false},
        {"another HT fluid", [](FrmRztConfg &w) { choose(&w, "Cmb(204)", "Glicole etilenico"); }, false},
        {"another LT fluid", [](FrmRztConfg &w) { choose(&w, "Cmb(104)", "Glicole propilenico"); }, false},
        // The window shows a motor other than the run's: the history would
        // hold a motor the window no longer shows.
        {"another motor with the same fan", [](FrmRztConfg &w) { choose(&w, "Cmb(50)", "Motore AC 6 poli 400V 50Hz"); },
         false},
        // Changes the record does not take.
        {"another fan and back",
         [](FrmRztConfg &w) {
             choose(&w, "Cmb(51)", "Ventola 910 aspirante");
             choose(&w, "Cmb(51)", "Ventola 800 aspirante");
         },
         true},
        {"an air temperature typed", [](FrmRztConfg &w) { typeBox(w, 1, "35"); }, true},
        {"another HT fluid and back",
         [](FrmRztConfg &w) {
             choose(&w, "Cmb(204)", "Glicole etilenico");
             choose(&w, "Cmb(204)", "Acqua");
         },
         true},
        {"another fin material", [](FrmRztConfg &w) { choose(&w, "Cmb(109)", "Rame"); }, true},
        {"the additional data looked at", datAgg(nullptr), true},
        {"the sheet's customer",
         [](FrmRztConfg &w) {
             ModalHelper page("PrtRZN1", [](QWidget *p) { clickButton(p, "Cmd(0)"); });
             ModalHelper dlg("FrmRztPrt", [](QWidget *p) {
                 typeIn(p, "Txt(0)", "Rossi Frutta e Verdura S.r.l.");
                 clickButton(p, "Cmd(0)");
             });
             clickButton(&w, "Cmd(1)");
             EXPECT_TRUE(page.appeared());
         },
         true},
        // "Motori/ventilatori": a part the run did not use edited, or the
        // editor only looked at, leaves the run to be saved; the run's own
        // motor, fan or curve edited leaves results of figures the catalogue
        // no longer has. The edits stay for the cases after them.
        {"another motor edited", editor([editMotor](QWidget *d) { editMotor(d, "Motore AC 12 poli 400V 50Hz", "987"); }), true},
        {"the editor looked at", editor([](QWidget *) {}), true},
        {"the run's motor edited", editor([editMotor](QWidget *d) { editMotor(d, "Motore AC 8 poli 400V 50Hz", "987"); }),
         false},
        {"the run's fan edited",
         editor([](QWidget *d) {
             choose(d, "Cmb(3)", "800");
             choose(d, "Cmb(1)", "Ventola 800 aspirante");
             clickButton(d, "Cmd(104)");
             typeIn(d, "Txt(103)", "33");
             typeIn(d, "Txt(104)", "prova");
             clickButton(d, "Cmd(102)");
         }),
         false},
        {"the run's fan curve edited",
         editor([](QWidget *d) {
             choose(d, "Cmb(0)", "Motore AC 8 poli 400V 50Hz");
             choose(d, "Cmb(3)", "800");
             choose(d, "Cmb(1)", "Ventola 800 aspirante");
             clickButton(d, "Cmd(204)");
             typeIn(d, "Txt(600)", "1234");
             clickButton(d, "Cmd(202)");
         }),
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case in a window that opens on the defaults, whatever the
        // case before saved.
        exec("RZTLCL", "DELETE FROM TbLclRzt1");
        exec("RZTLCL", "DELETE FROM TbLclRzt0");
        auto w = open(true);
        ASSERT_TRUE(verify(*w, unit));
        const ST_RZT_CONF ran = w->conf();
        const ST_RZT_DAGG ranDag = stDag;
        c.change(*w);
        const int32_t before = saved();
        msgs.clear();
        clickButton(w.get(), "Cmd(105)");
        if (!c.saved) {
            EXPECT_EQ(std::vector<std::string>{"Nessun calcolo da salvare: eseguire il calcolo"}, errors());
            EXPECT_EQ(before, saved());
            // The results stay on screen until the next run.
            EXPECT_EQ(ran.stCalOut.flResa_L, w->conf().stCalOut.flResa_L);
            EXPECT_EQ(2, w->TG->model()->rowCount());
            continue;
        }
        EXPECT_TRUE(errors().empty()) << errors().front();
        ASSERT_EQ(before + 1, saved());
        ST_RZT_CONF back;
        ST_RZT_DAGG backDag;
        backDag.szPkSKey = std::to_string(lastKey());
        ASSERT_TRUE(bLoadStRztConf(back, backDag));
        EXPECT_EQ(std::vector<std::string>{}, vecRztSaveDiff(ran, ranDag, back, backDag));
        EXPECT_EQ(ran.st_Motore.pkMoto, back.st_Motore.pkMoto);
        EXPECT_EQ(ran.st_Ventil.pkVent, back.st_Ventil.pkVent);
    }

    // The next run makes the changed inputs the inputs of results to save.
    auto w = open(true);
    ASSERT_TRUE(verify(*w, unit));
    choose(w.get(), "Cmb(51)", "Ventola 910 aspirante");
    msgs.clear();
    clickButton(w.get(), "Cmd(101)");
    ASSERT_TRUE(errors().empty()) << errors().front();
    const int32_t before = saved();
    clickButton(w.get(), "Cmd(105)");
    EXPECT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(before + 1, saved());
    EXPECT_EQ("2", one("RZTLCL", "SELECT pkVentVen FROM TbLclRzt0 WHERE pkStoKey=" + std::to_string(lastKey())));

    // The calculation a window opens on, and one recalled, are results with
    // their inputs: saved again as they are.
    auto again = open(true);
    clickButton(again.get(), "Cmd(105)");
    pick(*again, lastKey(), "Cmd(3)");
    clickButton(again.get(), "Cmd(105)");
    EXPECT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(before + 3, saved());
    ASSERT_GT(save(false), 0);
    auto mono = open(false);
    clickButton(mono.get(), "Cmd(105)");
    EXPECT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(before + 5, saved());
}

TEST_F(RztRunRoad, ACalculationOnTheUsersPackLengthCarriesNoProductCode)
{
    // A catalogue unit verified (its code built), then the user's pack
    // length chosen and run: the code boxes are empty, and the calculation
    // is saved, recalled and saved again with no code of the unit before.
    const RztUnit catalogue{"Motore AC 8 poli 400V 50Hz", "Ventola 1250 aspirante", "10325", "5"};
    auto w = open(true);
    ASSERT_TRUE(verify(*w, catalogue));
    ASSERT_EQ("1354", textOf(w.get(), "Txt(21)"));
    ModalHelper d("FrmRztDefLenPac", [](QWidget *p) {
        typeIn(p, "Txt(4)", "5000");
        typeIn(p, "Txt(0)", "40");
        clickButton(p, "Cmd(101)");
    });
    auto *packs = testsupport::childAs<QComboBox>(w.get(), "Cmb(52)");
    for (int i = 0; i < packs->count(); ++i)
        if (lGetCboKey(packs->itemText(i).toStdString()) == kLenPacUsr)
            packs->setCurrentIndex(i);
    ASSERT_TRUE(d.appeared());
    msgs.clear();
    clickButton(w.get(), "Cmd(101)");
    ASSERT_TRUE(errors().empty()) << errors().front();
    ASSERT_NE(0, w->conf().stCalOut.flLenPak);
    clickButton(w.get(), "Cmd(105)");
    ASSERT_TRUE(errors().empty()) << errors().front();
    const int32_t key = lastKey();
    const std::string codeOf = "SELECT szSpoCod0 || szSpoCod1 || szSpoCod2 || szSpoCod3 || szSpoCod4 || szSpoCod5 "
                               "FROM TbLclRzt0 WHERE pkStoKey=";
    EXPECT_EQ("", one("RZTLCL", codeOf + std::to_string(key)));

    // Recalled into a window that shows a catalogue unit's code.
    auto again = open(true);
    ASSERT_TRUE(verify(*again, catalogue));
    pick(*again, key, "Cmd(3)");
    for (int i = 20; i <= 25; ++i)
        EXPECT_TRUE(textOf(again.get(), QStringLiteral("Txt(%1)").arg(i)).isEmpty()) << "Txt(" << i << ")";
    clickButton(again.get(), "Cmd(105)");
    EXPECT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ("", one("RZTLCL", codeOf + std::to_string(lastKey())));
    EXPECT_NE(key, lastKey());
}

TEST_F(RztRunRoad, ARecalledCalculationRunsToItsSavedFigures)
{
    // Two verifications saved, one with 1250 mm fans and one with 800 mm
    // fans; recalled one after the other in either order, the window shows
    // the fan and the pack of the one recalled last, and "Calcolo" gives
    // the figures it was saved with.
    const RztUnit units[2] = {{"Motore AC 6 poli 400V 50Hz", "Ventola 800 aspirante", "8850", "10"},
                              {"Motore AC 8 poli 400V 50Hz", "Ventola 1250 aspirante", "4130", "2"}};
    int32_t keys[2] = {0, 0};
    ST_RZT_CAL_OUT figures[2];
    for (int k = 0; k < 2; ++k) {
        auto w = open(true);
        ASSERT_TRUE(verify(*w, units[k])) << units[k].fan;
        clickButton(w.get(), "Cmd(105)");
        keys[k] = lastKey();
        figures[k] = w->conf().stCalOut;
    }
    for (int last : {1, 0}) {
        const int first = 1 - last;
        SCOPED_TRACE(std::string(units[first].fan) + ", then " + units[last].fan);
        auto w = open(true);
        pick(*w, keys[first], "Cmd(3)");
        pick(*w, keys[last], "Cmd(3)");
        EXPECT_EQ(units[last].fan, shownOf(w.get(), "Cmb(51)"));
        EXPECT_EQ(units[last].pack, shownOf(w.get(), "Cmb(52)"));
        msgs.clear();
        clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << errors().front();
        const ST_RZT_CAL_OUT &o = w->conf().stCalOut;
        EXPECT_NEAR(figures[last].flLenPak, o.flLenPak, 1e-9);
        EXPECT_NEAR(figures[last].flResa_L, o.flResa_L, 1e-6 * figures[last].flResa_L);
        EXPECT_NEAR(figures[last].flResa_H, o.flResa_H, 1e-6 * figures[last].flResa_H);
        EXPECT_NEAR(figures[last].flPoArSc, o.flPoArSc, 1e-6 * figures[last].flPoArSc);
        // Run again, it is saved as a new calculation.
        const int32_t before = saved();
        clickButton(w.get(), "Cmd(105)");
        EXPECT_TRUE(errors().empty()) << errors().front();
        EXPECT_EQ(before + 1, saved());
    }
}

namespace {

// The run road in the language of the settings ("0" Italian, "1" English).
class RztRefusalRoad : public RztRunRoad, public ::testing::WithParamInterface<const char *> {
protected:
    void vBeforeStart() override { folder->setCfg("LINGUA", GetParam()); }
};

} // namespace

TEST_P(RztRefusalRoad, ARefusedRunShowsTheEnginesTextWithItsFigure)
{
    // A verification of a pack the user typed longer than the tubes'
    // geometry takes (13 500 mm): the box gives the engine's refusal as the
    // engine words it, the longest length included, in the program's
    // language, for one circuit and for two.
    const std::string expected = GetParam()[0] == '1' ? "1034 The pack is too long. Longest length (mm): 13500"
                                                      : "1034 Pacco troppo lungo. Lunghezza massima (mm): 13500";
    for (bool two : {true, false}) {
        SCOPED_TRACE(two ? "two circuits" : "one circuit");
        auto w = open(two);
        testsupport::childAs<QRadioButton>(w.get(), "Opt(1)")->click();
        typeBox(*w, 0, "101");
        ModalHelper pack("FrmRztDefLenPac", [](QWidget *d) {
            typeIn(d, "Txt(4)", "14000");
            typeIn(d, "Txt(0)", "40");
            clickButton(d, "Cmd(101)");
        });
        auto *packs = testsupport::childAs<QComboBox>(w.get(), "Cmb(52)");
        packs->setCurrentIndex(0); // a fresh window may show the user's length already
        for (int i = 0; i < packs->count(); ++i)
            if (lGetCboKey(packs->itemText(i).toStdString()) == kLenPacUsr)
                packs->setCurrentIndex(i);
        ASSERT_TRUE(pack.appeared());
        typeBox(*w, 5, "10");
        typeBox(*w, 101, "30000");
        typeBox(*w, 201, "20000");
        msgs.clear();
        clickButton(w.get(), "Cmd(101)");
        ASSERT_FALSE(errors().empty());
        EXPECT_EQ(expected, errors().front());
        EXPECT_EQ(0, w->conf().stCalOut.flLenPak);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RztRefusalRoad, ::testing::Values("0", "1"));
