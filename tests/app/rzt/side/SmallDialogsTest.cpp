// The additional-data and pack-length dialogs as the configurator opens them.
#include "SideFixture.h"

#include "app/rzt/side/FrmRztDatAgg.h"
#include "app/rzt/side/FrmRztDefLenPac.h"
#include "app/rzt/side/RztSide.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <array>
#include <functional>

#include "platform/vb/Text.h"
#include "platform/vb/Numbers.h"

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

// Each test starts the program with two circuits (gbStereo -1, as the road fixture uses it) and
// puts the LT tube on key 0 and the HT tube on key 1; the tube lists below are built from these
// keys.
class DatAgg : public SideFixture {
protected:
    void SetUp() override
    {
        SideFixture::SetUp();
        Start();
        gbStereo = -1;
        stDag.pkTubo_L = 0;
        stDag.pkTubo_H = 1;
    }
    // Opens the dialog through its entry point and acts on it.
    void open(const std::function<void(QWidget *)> &act)
    {
        // The helper is made before the entry point because the dialog runs modally: `act` works
        // on it while it is open, and appeared() fails the test if it never showed.
        ModalHelper h("FrmRztDatAgg", act);
        vRztDatAgg();
        EXPECT_TRUE(h.appeared());
    }
};

} // namespace

// Each case types one text into box `box` and saves with Cmd[2]. The bounds follow from the pairs:
// box 3 refuses -50 but takes -49.9, and box 4 takes 499.9 but refuses 500. "abc" in box 2 passes
// because vb::Val reads it into that box's range.
TEST_F(DatAgg, RangesOfTheBoxesOnSave)
{
    struct Case {
        int box;
        const char *text;
        bool accepted;
    } cases[] = {
        {0, "0", true},      {0, "-1", false},     {1, "100", true},    {1, "-100", true},
        {1, "100.1", false}, {2, "-50", true},     {2, "100", false},   {3, "-50", false},
        {3, "-49.9", true},  {3, "100", false},    {4, "499.9", true},  {4, "500", false},
        {5, "500", false},   {6, "500", false},    {6, "499", true},    {2, "abc", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " " + c.text);
        msgs.clear();
        // A marker that a refusal must leave untouched. In the accepted case for box 0 it is
        // overwritten with 0.
        stDag.flPcaAgg = 7;
        FrmRztDatAgg f;
        f.load();
        // Box 6 is enabled only while Chk[0] is ticked, so the box must be unlocked before its
        // value is checked.
        if (c.box == 6)
            f.Chk[0]->click();
        f.Txt[c.box]->setText(c.text);
        f.Cmd[2]->click();
        if (c.accepted) {
            EXPECT_TRUE(errors().empty()) << errors()[0];
            EXPECT_EQ(f.retCmd(), 2);
            // The fields are listed in box order, 0 to 6, so indexing by `box` picks the field
            // that box writes.
            const std::array fields{&ST_RZT_DAGG::flPcaAgg, &ST_RZT_DAGG::flPcaBat, &ST_RZT_DAGG::flSovSup,
                                    &ST_RZT_DAGG::flRisRes, &ST_RZT_DAGG::flSpoEst, &ST_RZT_DAGG::flSpoInt,
                                    &ST_RZT_DAGG::flVelMax};
            EXPECT_DOUBLE_EQ(stDag.*fields[static_cast<size_t>(c.box)], vb::Val(c.text));
        } else {
            ASSERT_EQ(errors().size(), 1u);
            // The message is the box's own caption followed by ": NON valido", so a changed label
            // changes the expected text.
            EXPECT_EQ(errors()[0], f.Lbl[c.box]->text().toStdString() + ": NON valido");
            EXPECT_TRUE(f.isLoaded());
            EXPECT_NE(f.retCmd(), 2); // still open
            // The marker staying 7 shows that a refused save writes none of the fields, not even
            // the ones whose boxes were valid.
            EXPECT_DOUBLE_EQ(stDag.flPcaAgg, 7); // nothing written
        }
    }
}

// Cmd(0) closes without saving: the calculation type, option, check and box changed in the dialog
// all fall back to the copy taken before.
TEST_F(DatAgg, UscitaLeavesTheDataAsTheyWere)
{
    stDag.flSpoEst = 0.1;
    stDag.iAnsiDin = 0;
    stDag.bVeloMax = false;
    const ST_RZT_DAGG before = stDag;
    open([](QWidget *w) {
        choose(w, "Cmb(100)", "Diam Imposto");
        clickButton(w, "Opt(1)");
        clickButton(w, "Chk(0)");
        typeIn(w, "Txt(4)", "0.3");
        clickButton(w, "Cmd(0)");
    });
    EXPECT_EQ(stDag.stCalTypL.pkCodCal, before.stCalTypL.pkCodCal);
    EXPECT_EQ(stDag.iAnsiDin, 0);
    EXPECT_FALSE(stDag.bVeloMax);
    EXPECT_DOUBLE_EQ(stDag.flSpoEst, 0.1);
    EXPECT_EQ(stDag.pkTubM_L, before.pkTubM_L);
}

// "Diam Imposto" unlocks the collector number, and steel narrows the diameters to two. The save
// stores the LT choices and the option as iAnsiDin 1, while the HT side keeps the values the test
// reads back (type 2, copper).
TEST_F(DatAgg, CollectorsImposedAreSavedAndShownAgain)
{
    open([](QWidget *w) {
        auto *num = childAs<QComboBox>(w, "Cmb(102)");
        EXPECT_FALSE(num->isEnabled());
        choose(w, "Cmb(100)", "Diam Imposto");
        EXPECT_TRUE(num->isEnabled());
        choose(w, "Cmb(101)", "Acciaio");
        EXPECT_EQ(childAs<QComboBox>(w, "Cmb(103)")->count(), 2); // the steel diameters only
        choose(w, "Cmb(103)", "88.9 mm");
        choose(w, "Cmb(102)", "3 collettori");
        clickButton(w, "Opt(1)");
        clickButton(w, "Cmd(2)");
    });
    EXPECT_EQ(stDag.stCalTypL.pkCodCal, 1);
    EXPECT_EQ(stDag.stCalTypL.szDesCal, "Diam Imposto");
    EXPECT_EQ(stDag.stColMatL.szTheMat, "FE");
    EXPECT_DOUBLE_EQ(stDag.stColDiaL.fl000Dia, 88.9);
    EXPECT_DOUBLE_EQ(stDag.stColNumL.fl000Num, 3);
    EXPECT_EQ(stDag.stCalTypH.pkCodCal, 2);
    EXPECT_EQ(stDag.stColMatH.szTheMat, "CU");
    EXPECT_EQ(stDag.iAnsiDin, 1);

    // Opened again, every stored choice is shown; back to "Automatico" puts
    // number and diameter on their first entries and locks them.
    open([](QWidget *w) {
        // Reopening must select each stored entry again, matched by its shown text.
        EXPECT_EQ(shownOf(w, "Cmb(100)"), "Diam Imposto");
        EXPECT_EQ(shownOf(w, "Cmb(101)"), "Acciaio");
        EXPECT_EQ(shownOf(w, "Cmb(102)"), "3 collettori");
        EXPECT_EQ(shownOf(w, "Cmb(103)"), "88.9 mm");
        EXPECT_TRUE(childAs<QRadioButton>(w, "Opt(1)")->isChecked());
        choose(w, "Cmb(100)", "Automatico");
        EXPECT_EQ(shownOf(w, "Cmb(102)"), "1 collettore");
        EXPECT_EQ(shownOf(w, "Cmb(103)"), "60.3 mm");
        EXPECT_FALSE(childAs<QComboBox>(w, "Cmb(103)")->isEnabled());
        EXPECT_TRUE(childAs<QComboBox>(w, "Cmb(101)")->isEnabled());
        clickButton(w, "Cmd(0)");
    });
}

// A second LT material with thicknesses 2 and 3 is added for tube 0. Material keys are read
// through the descriptions, and the list must hold each material once even though it has several
// rows.
TEST_F(DatAgg, TubeListsKeepTheStoredMaterial)
{
    exec("VARNEL", "INSERT INTO TbRztTubM (pkTubM, szDesM, szTPar) VALUES (2, 'Acciaio inox', 'S')");
    exec("VARNEL", "INSERT INTO TbRztTubX (pkTubo, pkTubM, pkTubS, flDInt) VALUES (0, 2, 2, 14.6), (0, 2, 3, 14.4)");
    stDag.pkTubM_L = 1;
    stDag.pkTubS_L = 3;
    open([](QWidget *w) {
        auto *mat = childAs<QComboBox>(w, "Cmb(300)");
        ASSERT_EQ(mat->count(), 2); // each material once, by description
        EXPECT_EQ(shownText(mat->itemText(0)), "Acciaio inox");
        EXPECT_EQ(shownOf(w, "Cmb(300)"), "Rame");
        // Stored thickness 3 of material 1 shows as "0.50 mm". Picking "0.50 mm" again under the
        // new material stores key 3, so the thickness key is kept across materials.
        EXPECT_EQ(shownOf(w, "Cmb(301)"), "0.50 mm");
        EXPECT_EQ(childAs<QComboBox>(w, "Cmb(301)")->count(), 3);
        choose(w, "Cmb(300)", "Acciaio inox");
        EXPECT_EQ(childAs<QComboBox>(w, "Cmb(301)")->count(), 2);
        choose(w, "Cmb(301)", "0.50 mm");
        // The HT tube (9.52 mm) has copper alone.
        EXPECT_EQ(childAs<QComboBox>(w, "Cmb(400)")->count(), 1);
        clickButton(w, "Cmd(2)");
    });
    EXPECT_EQ(stDag.pkTubM_L, 2);
    EXPECT_EQ(stDag.pkTubS_L, 3);
    // The HT material is untouched by the LT change.
    EXPECT_EQ(stDag.pkTubM_H, 1);
}

// While the check is off, the box is disabled and its text is ignored. 900 raises no error and the
// stored 2.5 stays, with bVeloMax false.
TEST_F(DatAgg, VelocityBoxIsCheckedOnlyWhileItsLimitApplies)
{
    stDag.flVelMax = 2.5;
    open([](QWidget *w) {
        auto *box = childAs<QLineEdit>(w, "Txt(6)");
        EXPECT_FALSE(box->isEnabled());
        typeIn(w, "Txt(6)", "900");
        clickButton(w, "Cmd(2)");
    });
    EXPECT_TRUE(errors().empty());
    EXPECT_DOUBLE_EQ(stDag.flVelMax, 2.5);
    EXPECT_FALSE(stDag.bVeloMax);

    // Ticking the check enables the box, and 3 is then stored together with bVeloMax true.
    open([](QWidget *w) {
        clickButton(w, "Chk(0)");
        EXPECT_TRUE(childAs<QLineEdit>(w, "Txt(6)")->isEnabled());
        typeIn(w, "Txt(6)", "3");
        clickButton(w, "Cmd(2)");
    });
    EXPECT_DOUBLE_EQ(stDag.flVelMax, 3);
    EXPECT_TRUE(stDag.bVeloMax);
}

// With one circuit, the HT frames 5 and 7 are hidden, yet saving still writes HT defaults: copper,
// collector number 1, and tube material and thickness 1.
TEST_F(DatAgg, OneCircuitHidesTheHtFramesAndStillWritesThem)
{
    gbStereo = 0;
    open([](QWidget *w) {
        EXPECT_TRUE(childAs<QGroupBox>(w, "Frm(5)")->isHidden());
        EXPECT_TRUE(childAs<QGroupBox>(w, "Frm(7)")->isHidden());
        EXPECT_FALSE(childAs<QGroupBox>(w, "Frm(4)")->isHidden());
        clickButton(w, "Cmd(2)");
    });
    EXPECT_EQ(stDag.stColMatH.szTheMat, "CU");
    EXPECT_EQ(stDag.stColNumH.pkCodNum, 1);
    EXPECT_EQ(stDag.pkTubM_H, 1);
    EXPECT_EQ(stDag.pkTubS_H, 1);
}

// In imperial units the boxes show converted, formatted values. Saving them unchanged must keep
// the exact SI values (0.123456, 33.3, 1.7) rather than the rounded text read back.
TEST_F(DatAgg, ImperialValuesShownAndSavedUnchangedKeepTheirSiValue)
{
    stUsrCfg.iImperial = 1;
    vInitUm();
    stDag.flSpoEst = 0.123456;
    stDag.flPcaAgg = 33.3;
    stDag.bVeloMax = true;
    stDag.flVelMax = 1.7;
    FrmRztDatAgg f;
    f.load();
    EXPECT_EQ(f.Txt[4]->text().toStdString(), szFmtUm(0.123456, UM_FOULING));
    f.Cmd[2]->click();
    EXPECT_DOUBLE_EQ(stDag.flSpoEst, 0.123456);
    EXPECT_DOUBLE_EQ(stDag.flPcaAgg, 33.3);
    EXPECT_DOUBLE_EQ(stDag.flVelMax, 1.7);
}

// ---- pack length ------------------------------------------------------------

namespace {

class LenPac : public SideFixture {
protected:
    void SetUp() override
    {
        SideFixture::SetUp();
        Start();
    }
};

} // namespace

// The cases fix the limits: a length above 0 and up to 15000 mm, and a tube count from 1 to 99. 0,
// 100, 99999 and non-numeric text are all refused with the tubes message.
TEST_F(LenPac, LimitsOfLengthAndTubes)
{
    struct Case {
        const char *len, *tubes;
        bool accepted;
        const char *message;
    } cases[] = {
        {"15000", "99", true, ""},
        {"0.5", "1", true, ""},
        {"15001", "10", false, "0 < Lunghezza pacco <= 15000 mm"},
        {"0", "10", false, "0 < Lunghezza pacco <= 15000 mm"},
        {"-3", "10", false, "0 < Lunghezza pacco <= 15000 mm"},
        {"5000", "100", false, "Tubi in altezza compreso tra 0 e 100"},
        {"5000", "0", false, "Tubi in altezza compreso tra 0 e 100"},
        {"5000", "abc", false, "Tubi in altezza compreso tra 0 e 100"},
        {"5000", "99999", false, "Tubi in altezza compreso tra 0 e 100"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.len) + " / " + c.tubes);
        msgs.clear();
        stDag.flLenPac = 1;
        stDag.i_TubAlt = 1;
        // Reset so the check below proves the click sets 101 even when the input is refused.
        giRetCmd = 0;
        FrmRztDefLenPac f;
        f.load();
        f.Txt[4]->setText(c.len);
        f.Txt[0]->setText(c.tubes);
        f.Cmd[101]->click();
        EXPECT_EQ(giRetCmd, 101);
        if (c.accepted) {
            EXPECT_TRUE(errors().empty());
            EXPECT_EQ(f.retCmd(), 101);
            EXPECT_DOUBLE_EQ(stDag.flLenPac, vb::Val(c.len));
            EXPECT_EQ(stDag.i_TubAlt, vb::Val(c.tubes));
        } else {
            ASSERT_EQ(errors().size(), 1u);
            EXPECT_EQ(errors()[0], c.message);
            EXPECT_NE(f.retCmd(), 101);
            const bool lenRefused = std::string(c.message).find("Lunghezza") != std::string::npos;
            // The box whose value is refused is emptied.
            EXPECT_TRUE(f.Txt[lenRefused ? 4 : 0]->text().isEmpty());
            // The length is checked first. When it is refused, the refused value is still stored
            // (15001 stays 15001) and the tube count keeps its 1.
            if (lenRefused) {
                EXPECT_DOUBLE_EQ(stDag.flLenPac, vb::Val(c.len)); // the refused value stays
                EXPECT_EQ(stDag.i_TubAlt, 1);                     // tubes neither stored nor checked
            }
        }
    }
}

// 20000 is refused, stored, and its box emptied. The second click therefore reads the empty box,
// is refused again, and leaves flLenPac at 0. Only 12000 then closes the dialog, and the tubes
// keep 40.
TEST_F(LenPac, RefusedThenEmptyIsRefusedAgain)
{
    stDag.flLenPac = 3000;
    stDag.i_TubAlt = 40;
    ModalHelper h("FrmRztDefLenPac", [this](QWidget *w) {
        EXPECT_EQ(textOf(w, "Txt(4)"), "3000");
        EXPECT_EQ(textOf(w, "Txt(0)"), "40");
        typeIn(w, "Txt(4)", "20000");
        clickButton(w, "Cmd(101)");
        clickButton(w, "Cmd(101)");
        EXPECT_EQ(errors().size(), 2u);
        EXPECT_DOUBLE_EQ(stDag.flLenPac, 0);
        typeIn(w, "Txt(4)", "12000");
        clickButton(w, "Cmd(101)");
    });
    vRztDefLenPac();
    EXPECT_TRUE(h.appeared());
    EXPECT_DOUBLE_EQ(stDag.flLenPac, 12000);
    EXPECT_EQ(stDag.i_TubAlt, 40);
}

TEST_F(LenPac, ImperialLengthInInches)
{
    stUsrCfg.iImperial = 1;
    vInitUm();
    stDag.flLenPac = 2540;
    stDag.i_TubAlt = 10;
    FrmRztDefLenPac f;
    f.load();
    // The length is shown in the UM_THICK unit.
    EXPECT_EQ(f.Txt[4]->text().toStdString(), szFmtUm(2540, UM_THICK));
    f.Cmd[101]->click(); // unchanged: the same millimetres
    EXPECT_DOUBLE_EQ(stDag.flLenPac, 2540);
    // Read as inches, 600 × 25.4 = 15240 mm, which is above 15000 mm. The save is refused with one
    // error, yet the converted value stays stored, as with any refused length.
    f.Txt[4]->setText("600"); // inches
    f.Cmd[101]->click();
    ASSERT_EQ(errors().size(), 1u) << errors()[0];
    EXPECT_NEAR(stDag.flLenPac, 15240, 1e-6);
}
