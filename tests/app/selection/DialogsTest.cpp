// The dimension-limits and user-fluid dialogs, driven as a user does.
#include <QApplication>

#include "app/catalog/ColdRoomRecords.h"
#include "app/core/Dictionary.h"
#include "app/core/Units.h"
#include "app/selection/FrmDefRef.h"
#include "app/selection/FrmLmtDim.h"
#include "platform/vb/Numbers.h"
#include "support/CatalogFixture.h"
#include "support/NotNumberBoxes.h"
#include "support/TextFit.h"

namespace {

class Dialogs : public CatalogFixture {
protected:
    void SetUp() override
    {
        CatalogFixture::SetUp();
        vInitTab();
        stUsrCfg.iImperial = 0;
        vInitUm();
        vResetStLmtDim(stLmtDim);
        vResetStFluUsr(stFluUsr);
    }
    void TearDown() override
    {
        stUsrCfg.iImperial = 0;
        vInitUm();
        vResetStLmtDim(stLmtDim);
        vResetStFluUsr(stFluUsr);
        CatalogFixture::TearDown();
    }
    // Opens the limits dialog as window `opener` would, types the texts into
    // boxes 0.. and presses a button.
    static void limits(int16_t opener, const std::vector<QString> &typed, int button, bool *fanRowShown = nullptr)
    {
        giFrmAct = opener;
        FrmLmtDim f;
        f.show(); // loads and activates
        QApplication::processEvents();
        if (fanRowShown)
            *fanRowShown = !f.Txt[4]->isHidden() && !f.Lbl[4]->isHidden() && !f.Lbl[64]->isHidden();
        EXPECT_TRUE(f.Txt[3]->isHidden());
        EXPECT_TRUE(f.Lbl[63]->isHidden());
        for (size_t i = 0; i < typed.size(); ++i)
            f.Txt[static_cast<int>(i)]->setText(typed[i]);
        f.Cmd[button]->click();
        EXPECT_FALSE(f.isVisible());
    }
};

TEST_F(Dialogs, LimitsAreStoredInMillimetres)
{
    struct Case {
        std::vector<QString> typed;
        double h, l, p, dia;
        int16_t on;
    };
    const Case cases[] = {
        {{"", "", "", "", ""}, 0, 0, 0, 0, 0},
        {{"1200", "", "", "", ""}, 1200, 0, 0, 0, -1},
        // A blank box is no limit (a text that is not a number is refused:
        // LimitThatIsNoNumberIsRefusedAndNothingStored).
        {{"-900", "", "750,5", "", "450"}, 900, 0, 750.5, 450, -1},
    };
    vb::ScopedRegional comma{",", "."};
    gszDecSep = ",";
    for (const Case &c : cases) {
        limits(FRM_SEL_CONDE, c.typed, CMD_OK);
        EXPECT_EQ(giRetCmd, CMD_OK);
        EXPECT_EQ(stLmtDim.gflLmtH, c.h);
        EXPECT_EQ(stLmtDim.gflLmtL, c.l);
        EXPECT_EQ(stLmtDim.gflLmtP, c.p);
        EXPECT_EQ(stLmtDim.gflLmtDiaVen, c.dia);
        EXPECT_EQ(stLmtDim.gbLmtDim, c.on);
    }
    // The boxes show the limits again on the next opening; "&Uscita" keeps them.
    giFrmAct = FRM_SEL_CONDE;
    FrmLmtDim f;
    f.load();
    EXPECT_EQ(f.Txt[0]->text().toStdString(), szFmtUm(900, UM_THICK));
    EXPECT_EQ(f.Txt[1]->text(), QString());
    f.Txt[0]->setText("100");
    f.Cmd[CMD_USCITA]->click();
    EXPECT_EQ(giRetCmd, CMD_USCITA);
    EXPECT_EQ(stLmtDim.gflLmtH, 900);
}

// Texts that no key puts into a box but that are no number either: a lone
// mark after the sign, letters, an exponent left without its figure, marks
// that do not read, thousands or decimals.
const std::vector<QString> kNoNumbersWhole = {"-.", "abc", "1e", "1,2,3", "1,234"};

// A box left as "-", "5-" or "abc" is not read as "no limit": "&Ok" refuses
// it by the field's name and the dialog stays open with the limits it was
// opened with, the other boxes' new values not stored either; "&Uscita"
// then leaves the record as it was. In millimetres and in inches.
TEST_F(Dialogs, LimitThatIsNoNumberIsRefusedAndNothingStored)
{
    for (int16_t imperial : {0, 1}) {
        SCOPED_TRACE(imperial ? "imperial" : "SI");
        stUsrCfg.iImperial = imperial;
        vInitUm();
        ST_LMT_DIM before{};
        before.gflLmtH = 1200;
        before.gflLmtDiaVen = 450;
        before.gbLmtDim = -1;
        stLmtDim = before;
        giFrmAct = FRM_SEL_CONDE; // the fan-diameter row shown
        FrmLmtDim f;
        f.show();
        QApplication::processEvents();
        testsupport::expectNotNumbersRefused(
            &f, msgs,
            {{0, "Altezza massima"}, {1, "Lunghezza massima"}, {2, "Profondita' massima"},
             {4, "Diametro minimo ventilatore"}},
            [&](int box) {
                for (int i : {0, 1, 2, 4})
                    if (i != box)
                        testsupport::keyIn(f.Txt[i], "40");
            },
            [&] {
                EXPECT_TRUE(f.isVisible());
                EXPECT_EQ(stLmtDim.gflLmtH, before.gflLmtH);
                EXPECT_EQ(stLmtDim.gflLmtL, before.gflLmtL);
                EXPECT_EQ(stLmtDim.gflLmtP, before.gflLmtP);
                EXPECT_EQ(stLmtDim.gflLmtDiaVen, before.gflLmtDiaVen);
                EXPECT_EQ(stLmtDim.gbLmtDim, before.gbLmtDim);
            },
            kNoNumbersWhole);
        f.Cmd[CMD_USCITA]->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(giRetCmd, CMD_USCITA);
        EXPECT_EQ(stLmtDim.gflLmtH, before.gflLmtH);
        EXPECT_EQ(stLmtDim.gflLmtL, before.gflLmtL);
        EXPECT_EQ(stLmtDim.gflLmtDiaVen, before.gflLmtDiaVen);
    }
}

TEST_F(Dialogs, FanDiameterRowOnlyForCondensersAndDryCoolers)
{
    for (int16_t opener : {FRM_SEL_AEROE, FRM_SEL_CONDE, FRM_SEL_BRINE, FRM_SEL_DRYCO}) {
        bool shown = false;
        limits(opener, {}, CMD_USCITA, &shown);
        EXPECT_EQ(shown, opener == FRM_SEL_CONDE || opener == FRM_SEL_DRYCO) << opener;
        EXPECT_EQ(giFrmAct, FRM_LMT_DIM);
    }
}

TEST_F(Dialogs, HiddenVolumeKeepsItsValueAndImperialLimits)
{
    stLmtDim.gflLmtVol = 12;
    stUsrCfg.iImperial = 1;
    vInitUm();
    limits(FRM_SEL_AEROE, {"40"}, CMD_OK);
    EXPECT_NEAR(stLmtDim.gflLmtH, 1016, 1e-9);
    EXPECT_EQ(stLmtDim.gflLmtVol, 12); // shown rounded in in3, kept exactly
    EXPECT_EQ(stLmtDim.gbLmtDim, -1);
    FrmLmtDim f;
    f.load();
    EXPECT_EQ(f.Lbl[60]->text(), QStringLiteral("[in]"));
    EXPECT_NEAR(flUm2SI(vb::Variant(f.Txt[0]->text().toStdString()), UM_THICK), 1016, 1e-9);
    EXPECT_EQ(vb::Val(f.Txt[0]->text().toStdString()), 40);
}

// Types the five fields of the fluid dialog and presses "&Ok".
void typeFluid(FrmDefRef &f, const std::vector<QString> &v)
{
    for (size_t i = 0; i < v.size(); ++i)
        f.Txt[static_cast<int>(i)]->setText(v[i]);
    f.Cmd[CMD_OK]->click();
}

TEST_F(Dialogs, UserFluidAcceptedAndRefused)
{
    {
        FrmDefRef f;
        f.show();
        typeFluid(f, {"  Glicole 30%  ", "998.2", "4182", "0.6", "1.0"});
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(msgs.boxes.empty());
    }
    EXPECT_EQ(stFluUsr.szDes, "Glicole 30%");
    EXPECT_EQ(stFluUsr.flDen, 998.2);
    EXPECT_EQ(stFluUsr.flCSp, 4182);
    EXPECT_EQ(stFluUsr.flCon, 0.6);
    EXPECT_EQ(stFluUsr.flVis, 1.0);
    const ST_FLU_USR valid = stFluUsr;

    struct Case {
        std::vector<QString> typed;
        int field;
        std::string message;
    };
    const Case refused[] = {
        {{"   "}, 0, "Campo obbligatorio"},
        {{"X", "998", "4182", "1000", "1"}, 3, "0 < Conduttivita' < 1000 W/(m*°C)"},
        {{"X", "998", "4182", "0.5", "10000"}, 4, "0 < Viscosita' < 10000 mm2/s"},
        {{"X", "998", "4182", "0.5", "0"}, 4, "0 < Viscosita' < 10000 mm2/s"},
        {{"X", "abc", "4182", "0.5", "1"}, 1, "Densita': Il testo non e\u00b4 un numero. Simbolo decimale: \".\""},
        {{"X", "998", "-5", "0.5", "1"}, 2, "0 < Calore specifico < 10000 J/(kg*°C)"},
    };
    for (const Case &c : refused) {
        msgs.clear();
        FrmDefRef f;
        f.show();
        typeFluid(f, c.typed);
        EXPECT_TRUE(f.isVisible()) << c.message; // stays open
        ASSERT_EQ(msgs.boxes.size(), 1u) << c.message;
        EXPECT_EQ(msgs.last().text, c.message);
        EXPECT_TRUE(f.Txt[c.field]->text().isEmpty());
        EXPECT_EQ(f.focusWidget(), f.Txt[c.field]);
        // Leaving after the refusal keeps the last valid fluid.
        f.Cmd[CMD_USCITA]->click();
        EXPECT_EQ(giRetCmd, CMD_USCITA);
        EXPECT_EQ(stFluUsr.szDes, valid.szDes) << c.message;
        EXPECT_EQ(stFluUsr.flCon, valid.flCon);
        EXPECT_EQ(stFluUsr.flVis, valid.flVis);
        EXPECT_EQ(stFluUsr.flDen, valid.flDen);
    }
    // 999.9 is below the conductivity bound.
    FrmDefRef f;
    f.show();
    typeFluid(f, {"X", "998", "4182", "999.9", "1"});
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(stFluUsr.flCon, 999.9);
}

// A property left as "-", "5-" or "abc" is refused as no number by its
// field's name, not by a range the user did not miss; the box is emptied
// like every refused field and the last valid fluid stays. A blank box keeps
// its range refusal. In SI and imperial units.
TEST_F(Dialogs, UserFluidValueThatIsNoNumberIsRefusedByItsName)
{
    for (int16_t imperial : {0, 1}) {
        SCOPED_TRACE(imperial ? "imperial" : "SI");
        stUsrCfg.iImperial = imperial;
        vInitUm();
        const std::vector<QString> fluid =
            imperial ? std::vector<QString>{"Acqua", "62.3", "1", "0.35", "5.58"}
                     : std::vector<QString>{"Acqua", "998.2", "4182", "0.6", "1.0"};
        {
            FrmDefRef f;
            f.show();
            typeFluid(f, fluid);
            ASSERT_FALSE(f.isVisible());
        }
        const ST_FLU_USR valid = stFluUsr;
        FrmDefRef f;
        f.show();
        QApplication::processEvents();
        testsupport::expectNotNumbersRefused(
            &f, msgs, {{1, "Densita'"}, {2, "Calore specifico"}, {3, "Conduttivita'"}, {4, "Viscosita'"}},
            [&](int box) {
                for (int i = 0; i < 5; ++i)
                    if (i != box)
                        testsupport::keyIn(f.Txt[i], fluid[static_cast<size_t>(i)]);
            },
            [&] {
                EXPECT_TRUE(f.isVisible());
                EXPECT_EQ(stFluUsr.flDen, valid.flDen);
                EXPECT_EQ(stFluUsr.flCSp, valid.flCSp);
                EXPECT_EQ(stFluUsr.flCon, valid.flCon);
                EXPECT_EQ(stFluUsr.flVis, valid.flVis);
            },
            kNoNumbersWhole);
        // The refused box is emptied; blank, it is refused by its range.
        EXPECT_TRUE(f.Txt[4]->text().isEmpty());
        msgs.clear();
        f.Cmd[CMD_OK]->click();
        ASSERT_EQ(msgs.boxes.size(), 1u);
        EXPECT_EQ(msgs.last().text.rfind("0 < Viscosita' < ", 0), 0u) << msgs.last().text;
        f.Cmd[CMD_USCITA]->click();
        EXPECT_EQ(stFluUsr.flVis, valid.flVis);
    }
}

TEST_F(Dialogs, UserFluidInImperialUnits)
{
    stUsrCfg.iImperial = 1;
    vInitUm();
    FrmDefRef f;
    f.show();
    EXPECT_EQ(f.Lbl[61]->text(), QStringLiteral("[lb/ft3]"));
    typeFluid(f, {"Acqua", "62.3", "1", "0.35", "5.58"});
    EXPECT_FALSE(f.isVisible());
    EXPECT_NEAR(stFluUsr.flDen, 62.3 * 16.0184634, 1e-9);
    EXPECT_NEAR(stFluUsr.flCSp, 4186.8, 1e-9);
    EXPECT_NEAR(stFluUsr.flCon, 0.35 * 1.7307347, 1e-9);
    EXPECT_NEAR(stFluUsr.flVis, 5.58 * 0.179211, 1e-9);
    // The range text shows the bounds the check enforces (both refused) in
    // the imperial units, to the decimals of the box.
    const struct {
        std::vector<QString> typed;
        std::string message;
    } refused[] = {
        {{"Acqua", "62.3", "1", "600", "5.58"}, "0 < Conduttivita' < 577.79 Btu/(ft*h*°F)"},
        {{"Acqua", "0", "1", "0.35", "5.58"}, "0 < Densita' < 624.28 lb/ft3"},
        {{"Acqua", "624.28", "1", "0.35", "5.58"}, "0 < Densita' < 624.28 lb/ft3"},
    };
    for (const auto &c : refused) {
        msgs.clear();
        FrmDefRef g;
        g.show();
        typeFluid(g, c.typed);
        ASSERT_EQ(msgs.boxes.size(), 1u) << c.message;
        EXPECT_EQ(msgs.last().text, c.message);
        g.Cmd[CMD_USCITA]->click();
    }
    // The largest value the message allows is taken.
    FrmDefRef h;
    h.show();
    typeFluid(h, {"Acqua", "624.27", "1", "577.789", "5.58"});
    EXPECT_FALSE(h.isVisible());
}

} // namespace

namespace {

// Every caption of the dialogs fits its control at the default size, in
// Italian and in English.
TEST_F(Dialogs, CaptionsFitTheirControls)
{
    const auto check = [](QWidget *w) {
        const QStringList cut = testsupport::cutTexts(w);
        EXPECT_TRUE(cut.empty()) << cut.join(QLatin1Char('\n')).toStdString();
    };
    CDictionary &dict = CDictionary::instance();
    for (int16_t lang : {0, 1}) {
        dict.vLanguageIN(0);
        dict.vLanguageOUT(lang);
        dict.Initialize();
        giFrmAct = FRM_SEL_CONDE;
        FrmLmtDim l;
        l.load();
        check(&l);
        FrmDefRef r;
        r.load();
        check(&r);
    }
    dict.vLanguageOUT(0);
    dict.Initialize();
}

} // namespace
