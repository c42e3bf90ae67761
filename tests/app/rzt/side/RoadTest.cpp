// The side windows opened by the configurator, as a user goes through
// them: the editor and the configurator's lists, a saved calculation found,
// recalled, printed on each page (to PDF, read back) and deleted.
#include "RztRoadFixture.h"

#include "app/catalog/RztCodeCbo.h"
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

#include <QProcess>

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
