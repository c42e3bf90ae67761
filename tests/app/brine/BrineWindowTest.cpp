// The brine-cooler window as a user meets it: its set-up and defaults, the
// dependent catalogue lists, the two modes, the model search, the fluid of
// the user's own, the picture and the humidity field.
#include "BrineFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include "platform/ui/Twips.h"

using namespace testsupport;
using brinetest::choose;
using brinetest::shownItems;
using brinetest::shownText;
using brinetest::textOf;
using brinetest::typeIn;

namespace {

class BrineWindow : public BrineFixture {
protected:
    void load()
    {
        w = std::make_unique<FrmSelBrine>();
        w->load();
    }
    void TearDown() override
    {
        w.reset();
        BrineFixture::TearDown();
    }
    std::unique_ptr<FrmSelBrine> w;
};

TEST_F(BrineWindow, OpensWithTheDefaultsAndTheColdRoomsDuty)
{
    stCella.bCalcOk = -1;
    stCella.flTemCell = 2;
    stCella.flCarOrar = 12345;
    stUsrCfg.flLmtNumH2OBri = 4.5; // halves to even
    load();
    EXPECT_EQ(giMaxUniBri, 4);
    EXPECT_EQ(textOf(w.get(), "Txt(3)"), szFmtUm(2, UM_TEMP));
    EXPECT_EQ(textOf(w.get(), "Txt(0)"), szFmtUm(12.345, UM_POWER_KW));
    EXPECT_EQ(textOf(w.get(), "Txt(5)"), "70");
    EXPECT_EQ(textOf(w.get(), "Txt(6)"), "0");
    EXPECT_TRUE(w->Cmd[103]->isHidden()); // the shipped feature mask has no out-of-catalogue button
    for (int i : {0, 2, 3})
        EXPECT_TRUE(w->Cmd[i]->isHidden()) << i;
    EXPECT_EQ(shownItems(w->Cmb[0]), (std::vector<std::string>{"Temperatura uscita fluido", "Portata fluido"}));
    EXPECT_EQ(shownText(w->Cmb[1]), "Acqua");
    EXPECT_EQ(shownItems(w->Cmb[3]), (std::vector<std::string>{"Tutti", "Brine cooler industriali", "Brine cooler cubici"}));
    // Every range of every brine-cooler family; no fan-speed list yet.
    EXPECT_EQ(w->Cmb[4]->count(), 4);
    EXPECT_TRUE(w->Cmb[6]->isHidden());
    EXPECT_FALSE(w->Chk->isHidden());
    EXPECT_TRUE(w->Txt[4]->isHidden());
    EXPECT_EQ(w->arr.rowCount(), 0);
    // The result columns and the note; the keys between them hidden.
    EXPECT_EQ(w->TG->model()->columnCount(), kBrineColNote + 1);
    for (int c = 0; c <= kBrineColNote; ++c)
        EXPECT_EQ(w->TG->isColumnHidden(c), c >= kBrineShown && c < kBrineColNote) << c;
    // The fans' power is one unit's, the columns before it all the units'.
    EXPECT_EQ(w->TG->model()->headerData(10, Qt::Horizontal, Qt::DisplayRole).toString().toStdString().find(
                  gszGrdCap[19] + " / unita'"),
              0u);
    EXPECT_TRUE(msgs.boxes.empty());

    // With no valid cold-room calculation the duty starts empty.
    stCella.bCalcOk = 0;
    load();
    EXPECT_EQ(textOf(w.get(), "Txt(0)"), "");
    EXPECT_EQ(textOf(w.get(), "Txt(3)"), "");
}

TEST_F(BrineWindow, RangeMovesTheFamilyAndShowsTheFanSpeedOfItsModels)
{
    load();
    ASSERT_TRUE(choose(w->Cmb[4], "BC - 7 mm"));
    EXPECT_EQ(shownText(w->Cmb[3]), "Brine cooler cubici");
    EXPECT_EQ(w->Cmb[4]->count(), 4); // the ranges were not reloaded
    EXPECT_FALSE(w->Cmb[6]->isHidden());
    EXPECT_EQ(shownItems(w->Cmb[13]), (std::vector<std::string>{"Tutti", "7"}));

    // A family reloads its ranges and hides the fan speed again.
    ASSERT_TRUE(choose(w->Cmb[3], "Brine cooler industriali"));
    EXPECT_TRUE(w->Cmb[6]->isHidden());
    EXPECT_EQ(w->Cmb[4]->count(), 2);
    // Family 3, range 73: its pitches without "Tutti"; range 71 with it.
    ASSERT_TRUE(choose(w->Cmb[4], "BI - 10 / 12 mm"));
    EXPECT_TRUE(w->Cmb[6]->isHidden());
    EXPECT_EQ(shownItems(w->Cmb[13]), (std::vector<std::string>{"10", "12"}));
    ASSERT_TRUE(choose(w->Cmb[4], "BI - 7 mm"));
    EXPECT_EQ(shownItems(w->Cmb[13]), (std::vector<std::string>{"Tutti", "7"}));
}

TEST_F(BrineWindow, VerificationListsTheModelsAndSelectionPutsTheDefaultsBack)
{
    load();
    ASSERT_TRUE(choose(w->Cmb[4], "BC - 7 mm"));
    ASSERT_TRUE(choose(w->Cmb[4], "BC - 4.5 mm"));
    ASSERT_TRUE(choose(w->Cmb[6], "Bassa velocita'"));
    typeIn(w.get(), "Txt(5)", "40");
    typeIn(w.get(), "Txt(6)", "5");
    typeIn(w.get(), "Txt(1)", "7");
    ASSERT_TRUE(choose(w->Cmb[0], "Portata fluido"));

    w->Opt[1]->click();
    for (int i : {3, 4, 6, 13})
        EXPECT_TRUE(w->Cmb[i]->isHidden()) << i;
    for (int i : {0, 5, 6})
        EXPECT_TRUE(w->Txt[i]->isHidden()) << i;
    EXPECT_FALSE(w->Txt[9]->isHidden());
    // The low-speed models of that range, and the header variants of the first.
    EXPECT_EQ(w->Cmb[5]->count(), 5);
    EXPECT_EQ(shownText(w->Cmb[5]), "BC45-1B");
    EXPECT_EQ(shownItems(w->Cmb[12]), (std::vector<std::string>{"W1", "W2", "W3", "W4", "W6"}));
    EXPECT_EQ(ui::leftTwips(w->Cmb[5]), 60);

    // A search that matches nothing empties both lists; a prefix finds models
    // of every range.
    typeIn(w.get(), "Txt(9)", "ZZ");
    EXPECT_EQ(w->Cmb[5]->count(), 0);
    EXPECT_EQ(w->Cmb[12]->count(), 0);
    typeIn(w.get(), "Txt(9)", "BI12");
    EXPECT_EQ(w->Cmb[5]->count(), 5);
    EXPECT_EQ(shownText(w->Cmb[5]), "BI12-106");

    // Back to "Selezione": the set-up's defaults, the inputs typed kept.
    w->Opt[0]->click();
    EXPECT_EQ(textOf(w.get(), "Txt(5)"), "70");
    EXPECT_EQ(textOf(w.get(), "Txt(6)"), "0");
    EXPECT_EQ(textOf(w.get(), "Txt(1)"), "7");
    EXPECT_EQ(shownText(w->Cmb[0]), "Temperatura uscita fluido");
    EXPECT_EQ(w->Cmb[0]->count(), 2);
    EXPECT_TRUE(w->Cmb[5]->isHidden());
    EXPECT_TRUE(w->Cmb[12]->isHidden());
    EXPECT_FALSE(w->Cmb[13]->isHidden());
    EXPECT_EQ(ui::leftTwips(w->Cmb[5]), 1800);
}

TEST_F(BrineWindow, ModelChoiceSetsItsOptionsAndHeaderVariants)
{
    load();
    w->Opt[1]->click();
    typeIn(w.get(), "Txt(9)", "BI70");
    ASSERT_TRUE(choose(w->Cmb[5], "BI70-506"));
    EXPECT_EQ(w->stItm.szCod, "BI70-506");
    EXPECT_EQ(shownItems(w->Cmb[12]), (std::vector<std::string>{"W9", "W12", "W18", "W27", "W36"}));
    // The model's standard supply is the preset of its supply list.
    EXPECT_EQ(shownText(w->Cmb[9]), "400V / 3 / 50Hz");
    for (int i : {3, 4, 6})
        EXPECT_TRUE(w->Cmb[i]->isHidden()) << i;
}

TEST_F(BrineWindow, HumidityFieldFollowsTheFluidModeAndTheCheckBox)
{
    load();
    EXPECT_TRUE(w->Txt[4]->isHidden());
    w->Chk->click();
    EXPECT_FALSE(w->Txt[4]->isHidden());
    w->Chk->click();
    EXPECT_TRUE(w->Txt[4]->isHidden());
    w->Chk->click();
    typeIn(w.get(), "Txt(2)", "12");
    // Flow given: the field always shows, the box goes, the value is emptied.
    ASSERT_TRUE(choose(w->Cmb[0], "Portata fluido"));
    EXPECT_FALSE(w->Txt[4]->isHidden());
    EXPECT_TRUE(w->Chk->isHidden());
    EXPECT_FALSE(w->Chk->isChecked());
    EXPECT_EQ(textOf(w.get(), "Txt(2)"), "");
    EXPECT_EQ(w->Lbl[62]->text().toStdString(), "[" + vb::Trim(stUm[UM_LIQ_FLOW].szUm) + "]");
    ASSERT_TRUE(choose(w->Cmb[0], "Temperatura uscita fluido"));
    EXPECT_TRUE(w->Txt[4]->isHidden());
    EXPECT_FALSE(w->Chk->isHidden());
}

TEST_F(BrineWindow, FluidOfTheUsersOwnOpensItsDialogEveryTimeItIsChosen)
{
    load();
    int shown = 0;
    for (int k = 0; k < 2; ++k) {
        ModalHelper def("FrmDefRef", [&](QWidget *d) {
            ++shown;
            clickButton(d, "Cmd(100)");
        });
        ASSERT_TRUE(choose(w->Cmb[1], "Acqua"));
        ASSERT_TRUE(choose(w->Cmb[1], "Fluido dell´utente"));
        EXPECT_TRUE(def.appeared());
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(shownItems(w->Cmb[2]).size(), 1u);
}

TEST_F(BrineWindow, PictureOfTheModelElseOfItsRangeElseTheDefault)
{
    QDir(folder->file("Img/H2OF")).removeRecursively();
    load();
    EXPECT_TRUE(w->Img->pixmap().isNull()); // no picture at all: nothing shown
    QDir().mkpath(folder->file("Img/H2OF"));
    QImage red(8, 8, QImage::Format_RGB32), blue = red;
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    ASSERT_TRUE(red.save(folder->file("Img/H2OF/defh2of.JPG"), "PNG"));
    ASSERT_TRUE(blue.save(folder->file("Img/H2OF/BI70.jpg"), "PNG"));
    ASSERT_TRUE(choose(w->Cmb[3], "Brine cooler cubici")); // no family picture: the default
    EXPECT_EQ(w->Img->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    w->Opt[1]->click();
    typeIn(w.get(), "Txt(9)", "BI70-1");
    ASSERT_TRUE(choose(w->Cmb[5], "BI70-106"));
    EXPECT_EQ(w->Img->pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
}

} // namespace
