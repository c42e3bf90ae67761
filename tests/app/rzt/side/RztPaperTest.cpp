// The three pages of the RZT sheet on paper, in Italian and English, SI and
// imperial: a saved two-circuit calculation (the longest designation code)
// recalled and printed on pages 1 and 2, a one-circuit one with the
// mass-flow option on pages 1 and 4, with the longest customer and both
// notes at their longest; every text whole, inside its box and the
// printable area, clear of the other texts, the rules, the logos and the
// drawings.
#include "RztRoadFixture.h"

#include "app/rzt/side/PrtRzn.h"
#include "app/rzt/window/RztPrtFill.h"
#include "support/PaperFit.h"
#include "support/RecorderScope.h"

namespace {

class RztPaper : public RztRoadFixture, public ::testing::WithParamInterface<testsupport::PaperCase> {
protected:
    void vBeforeStart() override
    {
        folder->setCfg("LINGUA", GetParam().lingua);
        folder->setCfg("SISTEMA METRICO", GetParam().imperial ? "1" : "0");
    }
    // The page `layout` reached by the dialog's button `page`, printed and judged.
    QStringList page(FrmRztConfg &w, const char *button, const char *layout, const char *what)
    {
        QStringList faults;
        bool shown = false;
        testsupport::ModalHelper h(layout, [&](QWidget *d) {
            shown = true;
            faults = testsupport::printedFaults(d, QString::fromUtf8(layout) + "_" + what + "_" +
                                                       QString::fromStdString(paperCaseName(GetParam())));
            // Page 1 carries both notes of the dialog, whole.
            if (QString::fromUtf8(layout) == "PrtRZN1")
                faults << notesMissing(d);
            testsupport::clickButton(d, "Cmd(0)");
        });
        testsupport::ModalHelper dlg("FrmRztPrt", [button](QWidget *p) {
            typeIn(p, "Txt(0)", testsupport::kLongCustomer);
            typeIn(p, "Txt(1)", testsupport::kLongNote);
            typeIn(p, "Txt(2)", testsupport::kLongSecondNote);
            testsupport::clickButton(p, button);
        });
        testsupport::clickButton(&w, "Cmd(1)");
        if (!shown)
            faults << QString::fromUtf8(layout) + ": not shown";
        return faults;
    }
    // The notes of the dialog that the page does not show whole (its
    // captions read one after the other, lines joined).
    static QStringList notesMissing(const QWidget *page, const char *note0 = testsupport::kLongNote,
                                    const char *note1 = testsupport::kLongSecondNote)
    {
        const QString shown = testsupport::shownCaptions(page).join(QLatin1Char(' ')).simplified();
        QStringList missing;
        for (const char *note : {note0, note1})
            if (!shown.contains(QString::fromUtf8(note)))
                missing << QStringLiteral("the note \"%1\" is not on the page").arg(QString::fromUtf8(note));
        return missing;
    }
};

TEST_P(RztPaper, PagesReadWhole)
{
    QStringList faults;
    for (bool two : {true, false}) {
        const int32_t key = save(two);
        ASSERT_GT(key, 0);
        auto w = open(two);
        pick(*w, key, "Cmd(3)");
        const char *what = two ? "two" : "one";
        faults << page(*w, "Cmd(0)", "PrtRZN1", what);
        faults << page(*w, "Cmd(1)", two ? "PrtRZN2" : "PrtRZN4", what);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// A calculation just run keeps the designation codes of its two circuits
// (the history does not): page 1 with the longest codes, four headers on
// the LT circuit and three on the HT one.
TEST_P(RztPaper, Page1HoldsTheLongestDesignationCodes)
{
    gbStereo = -1;
    ST_RZT_CONF c = conf(true);
    c.stCalOut.szSiglaL = "1535A60041119025WXX(2+2+2+4)";
    c.stCalOut.szSiglaH = "1535A60021119025WXX(3+3+4)";
    gszCus = testsupport::kLongCustomer;
    c.szCus = testsupport::kLongCustomer;
    std::unique_ptr<PrtLayout> lay = rztLayout(1);
    lay->load();
    vPrtClear(lay.get());
    vFillPrtRzn1(*lay, c, stDag, true, RztPrtCaptions{});
    const QStringList faults = testsupport::printedFaults(
        lay.get(), QString::fromStdString("PrtRZN1_codes_" + paperCaseName(GetParam())));
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Page 1 with the longest names of a circuit's fluid and mixture, as the
// lists show them in the sheet's language: propylene glycol at 30 % and
// 40 %, and the user's own fluid, in either circuit and with one circuit.
TEST_P(RztPaper, Page1HoldsTheLongestFluidNames)
{
    struct Fluids {
        bool two;
        const char *lt, *ltMix, *ht, *htMix;
    };
    const Fluids cases[] = {
        {true, "Fluido dell´utente", "Definito dall´utente", "Glicole propilenico", "Glicole propilenico 30%"},
        {true, "Glicole propilenico", "Glicole propilenico 40%", "Fluido dell´utente", "Definito dall´utente"},
        {false, "Glicole propilenico", "Glicole propilenico 30%", "", ""},
    };
    QStringList faults;
    int n = 0;
    for (const Fluids &f : cases) {
        gbStereo = f.two ? -1 : 0;
        ST_RZT_CONF c = conf(f.two);
        c.stFluidoL.szDes = szTranslate(f.lt);
        c.stFluidoL.szCon = szTranslate(f.ltMix);
        if (f.two) {
            c.stFluidoH.szDes = szTranslate(f.ht);
            c.stFluidoH.szCon = szTranslate(f.htMix);
        }
        c.szCus = testsupport::kLongCustomer;
        std::unique_ptr<PrtLayout> lay = rztLayout(1);
        lay->load();
        vPrtClear(lay.get());
        vFillPrtRzn1(*lay, c, stDag, true, rztPrtCaptions(false));
        faults << testsupport::printedFaults(
            lay.get(), QString::fromStdString("PrtRZN1_fluids" + std::to_string(++n) + "_" + paperCaseName(GetParam())));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The foot of page 1 with and without a marked drop, with short notes and
// with both at their longest: every text whole and clear of the others; the
// note of the mark keeps its own line under the notes unless they need
// two lines.
TEST_P(RztPaper, Page1FootHoldsTheNotesAndTheMark)
{
    struct Foot {
        bool marked;
        const char *note0, *note1;
        bool markBesideFlow;
    };
    const Foot cases[] = {
        {true, "Consegna in marzo", "Imballo standard", false},
        {false, testsupport::kLongNote, testsupport::kLongSecondNote, false},
        {true, testsupport::kLongNote, testsupport::kLongSecondNote, true},
    };
    gbStereo = -1;
    QStringList faults;
    int n = 0;
    for (const Foot &f : cases) {
        SCOPED_TRACE(std::string(f.note0) + (f.marked ? " (marked)" : ""));
        ST_RZT_CONF c = conf(true);
        c.flPerCaML = f.marked ? 30 : 0;
        c.szNo0 = f.note0;
        c.szNo1 = f.note1;
        c.szCus = testsupport::kLongCustomer;
        std::unique_ptr<PrtLayout> lay = rztLayout(1);
        lay->load();
        vPrtClear(lay.get());
        vFillPrtRzn1(*lay, c, stDag, true, rztPrtCaptions(false));
        const QLabel *mark = lay->lbl("NO3");
        EXPECT_EQ(f.marked, !mark->text().isEmpty());
        // Beside the air's volume flow, or on its own line under the notes.
        EXPECT_EQ(f.markBesideFlow, mark->y() == lay->lbl("NO1")->y());
        faults << notesMissing(lay.get(), f.note0, f.note1);
        faults << testsupport::printedFaults(
            lay.get(), QString::fromStdString("PrtRZN1_foot" + std::to_string(++n) + "_" + paperCaseName(GetParam())));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The configurators' own unit, 12 fans on 10 620 mm: no view of it is drawn
// (the centre views hold 1 to 6 fans), so page 2 prints no view at all and
// the note that the drawing is not available, in the sheet's language,
// alone in the drawing's band.
TEST_P(RztPaper, Page2OfAUnitWithoutItsDrawingSaysSo)
{
    const std::string note = std::string(GetParam().lingua) == "1" ? "Technical drawing not available"
                                                                  : "Disegno tecnico non disponibile";
    QStringList faults;
    for (bool two : {true, false}) {
        SCOPED_TRACE(two ? "two circuits" : "one circuit");
        auto w = open(two);
        typeIn(w.get(), "Txt(0)", "101");
        testsupport::clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << errors().front();
        ASSERT_EQ(12, w->conf().stCalOut.iNumVent);
        bool shown = false;
        testsupport::ModalHelper h("PrtRZN2", [&](QWidget *d) {
            shown = true;
            auto *p = static_cast<PrtRZN2 *>(d);
            for (QLabel *img : {p->TechImgSx, p->TechImgCe, p->TechImgDx})
                EXPECT_TRUE(img->pixmap().isNull()) << img->objectName().toStdString();
            EXPECT_EQ(note, p->TechNote ? p->TechNote->text().toStdString() : std::string("(no note)"));
            faults << testsupport::printedFaults(d, QString::fromStdString(std::string("PrtRZN2_12_fans_") +
                                                                           (two ? "two_" : "one_") +
                                                                           paperCaseName(GetParam())));
            testsupport::RecorderScope scope;
            testsupport::clickButton(d, "Cmd(1)");
            const auto &doc = scope.recorder().last();
            int printedNotes = 0;
            for (const auto &item : doc.items) {
                if (item.kind == prt::Recorder::Kind::Picture) {
                    EXPECT_LT(item.y, 5000) << "a picture below the logos";
                }
                printedNotes += item.kind == prt::Recorder::Kind::Text && item.text == note;
            }
            EXPECT_EQ(1, printedNotes);
            testsupport::clickButton(d, "Cmd(0)");
        });
        testsupport::ModalHelper dlg("FrmRztPrt", [](QWidget *p) { testsupport::clickButton(p, "Cmd(1)"); });
        testsupport::clickButton(w.get(), "Cmd(1)");
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paper, RztPaper, ::testing::ValuesIn(testsupport::kPaperCases),
                         [](const auto &info) { return testsupport::paperCaseName(info.param); });

} // namespace
