// Every side window of the RZT line, filled as a user sees it, in Italian
// and in English: no caption, value or button text is wider than its
// control, and in English every text has its English words.
#include "SideFixture.h"

#include "app/rzt/side/FrmRztDatAgg.h"
#include "app/rzt/side/FrmRztDefLenPac.h"
#include "app/rzt/side/FrmRztDefMot.h"
#include "app/rzt/side/FrmRztMotVe.h"
#include "app/rzt/side/FrmRztPrt.h"
#include "app/rzt/side/FrmRztStory.h"
#include "app/rzt/side/RztSide.h"
#include "support/TextFit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Test parameter: name labels failure output, lingua is the LINGUA config value ("0" runs Italian,
// "1" English), and imperial is copied into stUsrCfg.iImperial.
struct Language {
    const char *name;
    const char *lingua;
    int imperial;
};

// Labels whose text runs into another visible control beside them.
QStringList overlaps(QWidget *w)
{
    QStringList out;
    for (QLabel *l : w->findChildren<QLabel *>()) {
        if (l->isHidden() || l->text().isEmpty() || !l->parentWidget())
            continue;
        // The label's painted text is measured rather than its whole geometry, so a wide label
        // with short text is not reported as an overlap.
        const QFontMetrics fm(l->font());
        const int tw = fm.horizontalAdvance(l->text());
        QRect r = l->geometry();
        // The text box follows the alignment: right-aligned text ends at the label's right edge,
        // centred text is tw wide around the centre, and any other alignment starts at the left
        // edge.
        if (l->alignment() & Qt::AlignRight)
            r.setLeft(r.right() - tw);
        else if (l->alignment() & Qt::AlignHCenter)
            r = QRect(r.center().x() - tw / 2, r.top(), tw, r.height());
        else
            r.setWidth(tw);
        // Only direct siblings are compared, because geometry() is in the shared parent's
        // coordinates.
        for (QWidget *o : l->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (o == l || o->isHidden())
                continue;
            auto *ol = qobject_cast<QLabel *>(o);
            // Only non-empty labels, line edits and combo boxes can be overrun; empty labels and
            // other widgets are skipped.
            if (!(ol && !ol->text().isEmpty()) && !qobject_cast<QLineEdit *>(o) && !qobject_cast<QComboBox *>(o))
                continue;
            // The measured box is shrunk by 2 px at top and bottom, so controls in the rows just
            // above or below are not reported.
            if (r.adjusted(0, 2, 0, -2).intersects(o->geometry()))
                out << QStringLiteral("%1 %2 over %3").arg(w->objectName(), l->objectName(), o->objectName());
        }
    }
    return out;
}

class SideTextFit : public SideFixture, public ::testing::WithParamInterface<Language> {
protected:
    // LINGUA is set before Start(). iImperial is set after it, and vInitUm() is rerun so the unit
    // tables follow that setting.
    void SetUp() override
    {
        SideFixture::SetUp();
        folder->setCfg("LINGUA", GetParam().lingua);
        Start();
        stUsrCfg.iImperial = static_cast<int16_t>(GetParam().imperial);
        vInitUm();
        gbStereo = -1;
    }
    void TearDown() override
    {
        // stUsrCfg is global, so SI units are restored and the unit tables rebuilt for the tests
        // that follow.
        stUsrCfg.iImperial = 0;
        vInitUm();
        SideFixture::TearDown();
    }
    // Findings from every window build up in cut and are checked once at the end, so one run lists
    // every failure.
    void walk(QWidget *w)
    {
        for (const QString &line : testsupport::cutTexts(w))
            cut << line;
        cut << overlaps(w);
    }
    QStringList cut;
};

} // namespace

TEST_P(SideTextFit, EveryWindow)
{
    {
        // Values are placed in stDag before load() so the window is measured with filled fields.
        stDag.bVeloMax = true;
        stDag.flSpoEst = 0.25;
        FrmRztDatAgg f;
        f.load();
        walk(&f);
    }
    {
        stDag.flLenPac = 12000;
        stDag.i_TubAlt = 52;
        FrmRztDefLenPac f;
        f.load();
        walk(&f);
    }
    {
        FrmRztDefMot f;
        f.load();
        walk(&f);
        f.Cmd[3]->click(); // adding: the edit state's buttons
        walk(&f);
    }
    {
        lRztMotKey = 2;
        FrmRztMotVe f;
        f.load();
        walk(&f);
    }
    {
        // A history row with long code and description texts gives the story window filled cells
        // to measure.
        exec("RZTLCL", "INSERT INTO TbLclRzt0 (pkStoKey, gbStereo, dtDataIns, szSpoCode, szDescMot, szDescVen, "
                       "flCapReqL, flCapReqH) VALUES (1, 1, '2026-12-12 10:00:00', 'RZT 6-910/4 Rossi', "
                       "'Motore AC 8 poli 400V 50Hz', 'Ventola 1250 aspirante', 1234.5, 987.6)");
        FrmRztStory f;
        f.load();
        walk(&f);
    }
    {
        gszCus = "Rossi Frutta e Verdura S.r.l.";
        FrmRztPrt f;
        f.load();
        walk(&f);
    }
    EXPECT_TRUE(cut.isEmpty()) << GetParam().name << ":\n" << cut.join('\n').toStdString();

    // Only the English run checks the dictionary, and any row with a null or empty szEnglish is
    // listed.
    if (std::string(GetParam().lingua) == "1") {
        const auto missing =
            rows("DICTIO", "SELECT szItalian FROM TBDICTIONARY WHERE szEnglish IS NULL OR szEnglish = ''");
        std::string all;
        for (const auto &r : missing)
            all += r[0] + "\n";
        EXPECT_TRUE(missing.empty()) << all;
    }
}

// Four runs: each language in SI and in imperial units, named e.g. "ItalianSI" or
// "EnglishImperial".
INSTANTIATE_TEST_SUITE_P(Languages, SideTextFit,
                         ::testing::Values(Language{"Italiano", "0", 0}, Language{"English", "1", 0},
                                           Language{"Italiano imperial", "0", 1}, Language{"English imperial", "1", 1}),
                         [](const auto &info) {
                             return std::string(std::string(info.param.lingua) == "0" ? "Italian" : "English") +
                                    (info.param.imperial ? "Imperial" : "SI");
                         });
