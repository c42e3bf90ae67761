// The dry-cooler window as a user meets it: the ranges and models of the
// chosen air flow, the orientation that follows a range or model, the
// pictures, the sound frame and columns, the two modes, the model search
// and the defaults of a cold-room calculation.
#include "DryFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QPixmap>

using drytest::choose;
using drytest::shownItems;
using drytest::shownText;
using drytest::textOf;
using drytest::typeIn;

namespace {

class DryWindow : public DryFixture {};

TEST_F(DryWindow, RangesFollowTheAirFlowAndARangeOfOneFlowSetsIt)
{
    FrmSelDryCo w;
    w.load();
    EXPECT_TRUE(w.Opt[7]->isChecked());
    EXPECT_EQ(shownItems(w.Cmb[3]),
              (std::vector<std::string>{"Serie DV - flusso verticale", "Serie DX - verticale e orizzontale"}));
    w.Opt[6]->click();
    EXPECT_EQ(shownItems(w.Cmb[3]), (std::vector<std::string>{"Serie DH - flusso orizzontale",
                                                              "Serie DX - verticale e orizzontale",
                                                              "Serie DS - speciale"}));
    // A range of both flows leaves the choice; one of one flow sets it.
    ASSERT_TRUE(choose(w.Cmb[3], "Serie DX"));
    EXPECT_TRUE(w.Opt[6]->isChecked());
    w.Opt[7]->click();
    ASSERT_TRUE(choose(w.Cmb[3], "Serie DV"));
    EXPECT_TRUE(w.Opt[7]->isChecked());
    // The picture of the range, then the default one when it is missing.
    auto shown = [&] { return w.Img->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    auto picture = [&](const char *f) {
        return QImage(folder->file(QStringLiteral("Img/H2OH/") + QLatin1String(f))).convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(shown(), picture("GamDV.jpg"));
    const QImage def = picture("DefH2OH.jpg");
    QFile::remove(folder->file("Img/H2OH/GamDX.jpg"));
    ASSERT_TRUE(choose(w.Cmb[3], "Serie DX"));
    EXPECT_EQ(shown(), def);
}

TEST_F(DryWindow, SoundChoicesShowTheirFieldsAndColumns)
{
    FrmSelDryCo w;
    w.load();
    EXPECT_FALSE(w.Frm[3]->isHidden());
    EXPECT_FALSE(w.Txt[10]->isHidden());
    EXPECT_FALSE(w.TG->isColumnHidden(11));
    EXPECT_TRUE(w.TG->isColumnHidden(10));
    w.Opt[5]->click();
    EXPECT_TRUE(w.Txt[10]->isHidden());
    EXPECT_TRUE(w.TG->isColumnHidden(11));
    EXPECT_EQ(w.TG->model()->headerData(10, Qt::Horizontal, Qt::DisplayRole).toString().split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))).first(),
              QStringLiteral("Pot. son. tot."));
    w.Opt[4]->click();
    EXPECT_FALSE(w.Txt[10]->isHidden());
    EXPECT_EQ(w.TG->model()->headerData(10, Qt::Horizontal, Qt::DisplayRole).toString().split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))).first(),
              QStringLiteral("Press. son. tot."));
    // "No" hides the frame; a trip to "Verifica" and back shows it again.
    w.Opt[2]->click();
    EXPECT_TRUE(w.Frm[3]->isHidden());
    w.Opt[1]->click();
    w.Opt[0]->click();
    EXPECT_FALSE(w.Frm[3]->isHidden());
    EXPECT_TRUE(w.Opt[2]->isChecked());
}

TEST_F(DryWindow, VerificationListsModelsWithTheirOptionsAndSearch)
{
    FrmSelDryCo w;
    w.load();
    w.Opt[1]->click();
    for (int i : {0, 5, 7, 8, 11})
        EXPECT_TRUE(w.Txt[i]->isHidden()) << i;
    EXPECT_FALSE(w.Cmb[4]->isHidden());
    EXPECT_TRUE(w.Cmb[8]->isHidden());
    EXPECT_FALSE(w.Txt[12]->isHidden());
    // Vertical models only: DV and DX.
    for (const std::string &m : shownItems(w.Cmb[3]))
        EXPECT_TRUE(m.rfind("DV-", 0) == 0 || m.rfind("DX-", 0) == 0) << m;
    // A model with its own EC fans: the supply list offers only its supply.
    w.Opt[6]->click();
    typeIn(&w, "Txt(12)", "DS-216E");
    ASSERT_EQ(shownText(w.Cmb[3]), "DS-216E");
    ASSERT_EQ(w.Cmb[6]->count(), 1);
    EXPECT_EQ(shownText(w.Cmb[6]), "Ventilatori EC integrati");
    EXPECT_GE(w.Cmb[5]->count(), 5);
    // A search that matches no model empties both lists.
    typeIn(&w, "Txt(12)", "ZZ");
    EXPECT_EQ(w.Cmb[3]->count(), 0);
    EXPECT_EQ(w.Cmb[4]->count(), 0);
}

TEST_F(DryWindow, AColdRoomCalculationGivesItsOutsideAirAndLoad)
{
    stCella.bCalcOk = -1;
    stCella.flTemCell = 2;
    stCella.flTemEste = 32;
    stCella.flCarOrar = 45000;
    FrmSelDryCo w;
    w.load();
    EXPECT_EQ(textOf(&w, "Txt(3)"), szFmtUm(32, UM_TEMP));
    EXPECT_EQ(textOf(&w, "Txt(0)"), szFmtUm(45, UM_POWER_KW));
    EXPECT_EQ(textOf(&w, "Txt(5)"), "70");
    EXPECT_EQ(textOf(&w, "Txt(11)"), "1");
    EXPECT_EQ(shownText(w.Cmb[8]), "Standard");
}

} // namespace
