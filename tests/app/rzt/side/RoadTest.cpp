// The side windows opened by the configurator, as a user goes through
// them: the editor and the configurator's lists, a saved calculation found,
// recalled, printed on each page (to PDF, read back) and deleted.
#include "SideFixture.h"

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
#include "support/TextFit.h"

#include <QProcess>

using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

class RztRoad : public SideFixture {
protected:
    void SetUp() override
    {
        SideFixture::SetUp();
        testsupport::useEngineDbOf(*folder);
        clock = std::make_unique<vb::ScopedClock>(vb::DateTimeSerial(2026, 3, 14, 9, 26, 53));
        Start();
        vWireRztSide();
        stUsrCfg.szPrnPref = "PDF";
    }
    void TearDown() override
    {
        vSetRztSideTools({});
        SideFixture::TearDown();
        clock.reset();
    }
    // A calculation of two circuits (or one) as a run leaves it: a pack of
    // 11.19 m with 6 fans, container width, 2 HT collectors with 3 tubes in
    // series and 3 LT collectors with 4.
    ST_RZT_CONF conf(bool two)
    {
        ST_RZT_CONF c;
        vLoadStRztMoto(2, c.st_Motore);
        vLoadStRztVent(4, c.st_Ventil);
        bLoadStRztCurv(2, 4, c.st__Curve);
        c.szSpoCode = two ? "Prova due circuiti" : "Prova un circuito";
        c.flTemAria = 32;
        c.flUmiRela = 40;
        c.bConWidth = -1;
        c.iNumVenti = 6;
        c.stLenPacc.pkLenPac = 12;
        c.stLenPacc.szDescri = "11190";
        c.stLenPacc.flLenPac = 11190;
        c.flCapReqL = 412.5;
        c.flTemIngL = 45;
        c.flTemUscL = 40;
        c.stFluidoL.szDes = "Acqua";
        c.stDiaTubL.pkTubo = 0;
        c.stDiaTubL.flGeomet = 9;
        c.iNumRangL = 4;
        c.flPasAleL = 2.5;
        c.flPreSono = 61;
        // The one-circuit unit takes the mass-flow option: its page 2 is the
        // dimension sheet without drawings.
        c.i_Massica = two ? 0 : 1;
        ST_RZT_CAL_OUT &o = c.stCalOut;
        o.iNumVent = 6;
        o.iModelli = 1;
        o.flResa_L = 412.5;
        o.flDtResL = 1.05;
        o.flPoArSc = 41.2;
        o.flFluScL = 19700;
        o.flTemInL = 45;
        o.flTemUsL = 40;
        o.flPerCaL = 35.2;
        o.flNumRaL = 4;
        o.flLenPak = 11.19;
        o.flAltPak = 2.1;
        o.flDiaCoL = 76.1;
        o.flVolScL = 210;
        o.flSupScL = 1480;
        o.flDt_LmL = 9.8;
        o.iNumTuSL = 4;
        o.iNumColL = 3;
        o.flPasAlL = 0.0025;
        if (two) {
            c.flCapReqH = 98;
            c.flTemIngH = 60;
            c.flTemUscH = 50;
            c.stFluidoH.szDes = "Acqua";
            o.flResa_H = 98;
            o.flDtResH = 1.02;
            o.flFluScH = 8400;
            o.flTemInH = 60;
            o.flTemUsH = 50;
            o.flNumRaH = 2;
            o.iNumTuSH = 3;
            o.iNumColH = 2;
            o.flSupScH = 700;
            o.flDt_LmH = 14.1;
        }
        return c;
    }
    int32_t save(bool two)
    {
        gbStereo = two ? -1 : 0;
        ST_RZT_DAGG dag;
        return lSaveRztCalc(conf(two), dag);
    }
    std::unique_ptr<FrmRztConfg> open(bool two)
    {
        gbStereo = two ? -1 : 0;
        auto w = std::make_unique<FrmRztConfg>();
        w->load();
        return w;
    }
    // Picks the history entry of `key` with a button of the picker.
    void pick(FrmRztConfg &w, int32_t key, const char *button)
    {
        ModalHelper h("FrmRztStory", [key, button](QWidget *d) {
            auto *s = static_cast<FrmRztStory *>(d);
            for (int r = 0; r < s->xArr.rowCount(); ++r)
                if (s->xArr.Value(r, 6) == std::to_string(key))
                    s->TG->setRow(r);
            clickButton(d, button);
        });
        clickButton(&w, "Cmd(106)");
        EXPECT_TRUE(h.appeared());
    }
    // Prints the page the layout `layout` shows (reached through `road`),
    // checks its fit, and gives the text of the PDF written.
    QString printed(const char *layout, const std::function<void()> &road, const std::function<void(PrtLayout *)> &look = {})
    {
        std::string pdf;
        ModalHelper h(layout, [this, &pdf, &look](QWidget *d) {
            auto *l = static_cast<PrtLayout *>(d);
            for (const QString &line : testsupport::cutTexts(l))
                cut << line;
            if (look)
                look(l);
            msgs.clear();
            clickButton(d, "Cmd(1)");
            for (const auto &b : msgs.boxes)
                if (b.text.find('\n') != std::string::npos)
                    pdf = b.text.substr(b.text.find('\n') + 1);
            clickButton(d, "Cmd(0)");
        });
        road();
        EXPECT_TRUE(h.appeared()) << layout;
        if (pdf.empty())
            return {};
        QProcess p;
        p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput()).replace(QString::fromUtf8("\xEF\xAC\x81"), "fi");
    }
    // The configurator's print road: the dialog answered with a page.
    std::function<void()> printRoad(FrmRztConfg &w, const char *page)
    {
        return [&w, page] {
            ModalHelper d("FrmRztPrt", [page](QWidget *p) {
                typeIn(p, "Txt(0)", "Rossi Frutta e Verdura S.r.l.");
                clickButton(p, page);
            });
            clickButton(&w, "Cmd(1)");
        };
    }

    std::unique_ptr<vb::ScopedClock> clock;
    QStringList cut;
};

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
