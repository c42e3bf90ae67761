#pragma once
// The configurator with its side windows wired, a fixed clock and "PDF" as
// the preferred printer: saved calculations of one and two circuits, the
// history picker and the print road of the sheet's pages.
#include "SideFixture.h"

#include "app/output/PrtLayout.h"
#include "app/rzt/side/FrmRztStory.h"
#include "app/rzt/side/RztSide.h"
#include "app/rzt/window/FrmRztConfg.h"
#include "app/rzt/window/RztHistory.h"
#include "app/rzt/window/RztSideTools.h"
#include "platform/vb/DateTime.h"
#include "support/EngineSupport.h"
#include "support/TextFit.h"

#include <QProcess>
#include <functional>

class RztRoadFixture : public SideFixture {
protected:
    void SetUp() override
    {
        SideFixture::SetUp();
        testsupport::useEngineDbOf(*folder);
        clock = std::make_unique<vb::ScopedClock>(vb::DateTimeSerial(2026, 3, 14, 9, 26, 53));
        vBeforeStart();
        Start();
        vWireRztSide();
        stUsrCfg.szPrnPref = "PDF";
    }
    // Settings of a derived test, written before the start-up.
    virtual void vBeforeStart() {}
    void TearDown() override
    {
        vSetRztSideTools({});
        SideFixture::TearDown();
        clock.reset();
    }
    // A calculation of two circuits (or one) as a run leaves it: a pack of
    // 11.19 m with 6 fans, container width, 2 HT collectors with 3 tubes in
    // series and 3 LT collectors with 4, the LT drop above its maximum.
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
        // The LT drop below lies above this maximum: page 1 carries the mark
        // and its note.
        c.flPerCaML = 30;
        vWater(c.stFluidoL);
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
            vWater(c.stFluidoH);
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
    // Water as the fluid list reads it (the catalogue's fluid 1, its one
    // mixture).
    static void vWater(ST_RZT_FLUI &f)
    {
        f.szDes = f.szCon = "Acqua";
        f.iCodR = f.iCodC = 1;
        f.flF_0 = 1;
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
        testsupport::ModalHelper h("FrmRztStory", [key, button](QWidget *d) {
            auto *s = static_cast<FrmRztStory *>(d);
            for (int r = 0; r < s->xArr.rowCount(); ++r)
                if (s->xArr.Value(r, 6) == std::to_string(key))
                    s->TG->setRow(r);
            testsupport::clickButton(d, button);
        });
        testsupport::clickButton(&w, "Cmd(106)");
        EXPECT_TRUE(h.appeared());
    }
    // Prints the page the layout `layout` shows (reached through `road`),
    // checks its fit, and gives the text of the PDF written.
    QString printed(const char *layout, const std::function<void()> &road, const std::function<void(PrtLayout *)> &look = {})
    {
        std::string pdf;
        testsupport::ModalHelper h(layout, [this, &pdf, &look](QWidget *d) {
            auto *l = static_cast<PrtLayout *>(d);
            for (const QString &line : testsupport::cutTexts(l))
                cut << line;
            if (look)
                look(l);
            msgs.clear();
            testsupport::clickButton(d, "Cmd(1)");
            for (const auto &b : msgs.boxes)
                if (b.text.find('\n') != std::string::npos)
                    pdf = b.text.substr(b.text.find('\n') + 1);
            testsupport::clickButton(d, "Cmd(0)");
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
            testsupport::ModalHelper d("FrmRztPrt", [page](QWidget *p) {
                typeIn(p, "Txt(0)", "Rossi Frutta e Verdura S.r.l.");
                testsupport::clickButton(p, page);
            });
            testsupport::clickButton(&w, "Cmd(1)");
        };
    }

    std::unique_ptr<vb::ScopedClock> clock;
    QStringList cut;
};
