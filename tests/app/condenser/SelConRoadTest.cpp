// The condenser selection driven as a user drives it: from the main window's
// button, a duty typed in, "&Calcolo", the priced grid with energy class and
// sound, a header click, the preview and its PDF read back; the
// verification of one model; the same duty in imperial units and under a
// "," separator.
#include "ConFixture.h"

#include "app/condenser/calc/ConCalc.h"
#include "app/condenser/FrmSelConde.h"
#include "app/selection/Limits.h"
#include "app/selection/SelHelpers.h"
#include "platform/ui/Grid.h"
#include "support/PdfText.h"
#include "support/UserTyping.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

QLineEdit *txt(QWidget *w, int i) { return childAs<QLineEdit>(w, QString("Txt(%1)").arg(i)); }
bool choose(QWidget *w, int i, const QString &text)
{
    return testsupport::chooseItem(childAs<QComboBox>(w, QString("Cmb(%1)").arg(i)), text);
}
QString lblText(QWidget *w, const char *key) { return childAs<QLabel>(w, key)->text(); }

// 300 kW condensed at 45 °C with air at 30 °C, on the four-pole CA series,
// with no sound criterion; false when the series is not in the list.
bool caDuty(QWidget *f)
{
    txt(f, 2)->setText("300");
    txt(f, 3)->setText("30");
    txt(f, 4)->setText("45");
    if (!choose(f, 3, "Serie CA - 4 poli"))
        return false;
    childAs<QRadioButton>(f, "Opt(2)")->click();
    return true;
}

// The cells of the grid's array, one vector per row.
std::vector<std::vector<std::string>> gridRows(const FrmSelConde *f)
{
    std::vector<std::vector<std::string>> out;
    const ui::XArray &a = f->grid();
    for (int r = 0; r < a.rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < a.colCount(); ++c)
            row.push_back(a.Value(r, c));
        out.push_back(row);
    }
    return out;
}

class SelConRoad : public ConFixture {
protected:
    // The 50 kW duty at 45 °C condensing and 30 °C air, typed in the units
    // and with the decimal symbol in use, on the range of the four-pole CA.
    static void typeDuty(FrmSelConde *f, bool imperial)
    {
        txt(f, 2)->setText(imperial ? "170607" : "50");
        txt(f, 3)->setText(imperial ? "86" : "30");
        txt(f, 4)->setText(imperial ? "113" : "45");
        ASSERT_TRUE(choose(f, 3, "Serie CA - 4 poli"));
        childAs<QRadioButton>(f, "Opt(2)")->click(); // no sound criterion
    }

    struct Printed {
        QString model, capacity, cls;
    };
    // "&Stampa" on the current row: the customer dialog, then the preview,
    // whose labels are read (and, when asked, printed to PDF).
    Printed preview(FrmSelConde *f, bool print)
    {
        Printed out;
        ModalHelper cus("FrmDefCus", [](QWidget *d) {
            childAs<QLineEdit>(d, "Txt(0)")->setText("Impianto Nord");
            clickButton(d, "Cmd(101)");
        });
        ModalHelper prt("PrtConde", [&](QWidget *l) {
            out.model = lblText(l, "F000");
            out.capacity = lblText(l, "F012");
            out.cls = lblText(l, "T152");
            if (print)
                clickButton(l, "Cmd(1)");
            clickButton(l, "Cmd(0)");
        });
        clickButton(f, "Cmd(1)");
        EXPECT_TRUE(cus.appeared());
        EXPECT_TRUE(prt.appeared());
        return out;
    }
};

} // namespace

TEST_F(SelConRoad, SelectionFromTheMainWindowToThePdf)
{
    Start();
    FrmMain main;
    vWireCondenser();
    main.vEnableTools();
    ASSERT_TRUE(main.Cmd[2]->isEnabled());

    std::vector<std::vector<std::string>> rows;
    Printed shown;
    ModalHelper sel("FrmSelConde", [&](QWidget *w) {
        auto *f = static_cast<FrmSelConde *>(w);
        typeDuty(f, false);
        clickButton(f, "Cmd(101)");
        rows = gridRows(f);
        ASSERT_FALSE(rows.empty()) << lastError();
        // Cheapest first; a header click orders by the capacity, a second
        // by the model code.
        auto *tg = childAs<ui::Grid>(f, "TG");
        EXPECT_EQ(tg->row(), 0);
        f->vSortGrid(2);
        const auto byCap = gridRows(f);
        ASSERT_EQ(byCap.size(), rows.size());
        for (size_t i = 1; i < byCap.size(); ++i)
            EXPECT_LE(std::stod(byCap[i - 1][2]), std::stod(byCap[i][2]));
        f->vSortGrid(1);
        EXPECT_EQ(gridRows(f).size(), rows.size());
        shown = preview(f, true);
        clickButton(f, "Cmd(100)");
    });
    clickButton(&main, "Cmd(2)");
    ASSERT_TRUE(sel.appeared());

    // Every row of the band, priced, with its energy class and its sound.
    vSetLmtDelta(2);
    for (const auto &r : rows) {
        const auto itm = ConFixture::rows("SELECT flResaUn, flResaPu, iNumUnit, flAsWatt, flPzoTot FROM ItmAppo WHERE szCod=?",
                                          {vb::Variant(r[19])});
        ASSERT_EQ(itm.size(), 1u) << r[19];
        const double q = 50686.60 / flVar2Dbl(itm[0][2]); // the required capacity of a kind-1 range
        EXPECT_GE(flVar2Dbl(itm[0][0]), q * (1 - gflLmtInf) - 0.01) << r[19];
        EXPECT_LE(flVar2Dbl(itm[0][0]), q * (1 + gflLmtSup) + 0.01) << r[19];
        EXPECT_EQ(r[2], szFmtUm(flVar2Dbl(itm[0][1]) / 1000, UM_POWER_KW)) << r[19];
        EXPECT_GT(std::stod(r[15]), 0) << r[19];
        EXPECT_EQ(r[14], szClsEffUnit(flVar2Dbl(itm[0][1]) / flVar2Dbl(itm[0][2]), flVar2Dbl(itm[0][3]))) << r[19];
        EXPECT_FALSE(r[14].empty()) << r[19];
        EXPECT_NE(r[11].find("(10m)"), std::string::npos) << r[11];
    }
    // The sheet shows the sorted grid's current row; its PDF carries the
    // model, the capacity, the class and the customer.
    EXPECT_FALSE(shown.cls.isEmpty());
    const QString pdf = testsupport::pdfText(testsupport::lastSavedPdf(msgs));
    ASSERT_FALSE(pdf.isEmpty()) << testsupport::lastSavedPdf(msgs).toStdString();
    const QString model = shown.model.section(QStringLiteral("   "), 1).section(' ', 0, 0);
    EXPECT_TRUE(pdf.contains(model)) << model.toStdString() << "\n" << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(shown.capacity)) << shown.capacity.toStdString();
    // (The PDF's text may join "ffi" into one glyph.)
    const QRegularExpression cls(QStringLiteral("Classe di e.*cienza +") + QRegularExpression::escape(shown.cls));
    EXPECT_TRUE(pdf.contains(cls)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Impianto Nord"));
    EXPECT_TRUE(errors().empty()) << lastError();
}

TEST_F(SelConRoad, VerificationOfOneModelShowsItsFigures)
{
    Start();
    FrmSelConde f;
    f.load();
    childAs<QRadioButton>(&f, "Opt(1)")->click();
    txt(&f, 12)->setText("CA4-204");
    ASSERT_EQ(childAs<QComboBox>(&f, "Cmb(3)")->count(), 1);
    txt(&f, 3)->setText("30");
    txt(&f, 4)->setText("45");
    clickButton(&f, "Cmd(101)");
    const auto rows = gridRows(&f);
    ASSERT_EQ(rows.size(), 1u) << lastError();
    EXPECT_EQ(rows[0][0], "  1 x");
    EXPECT_EQ(rows[0][1], "CA4-204V"); // a model for both air flows, vertical here
    EXPECT_EQ(rows[0][5], "15.0");
    EXPECT_FALSE(rows[0][2].empty());
    // A model whose motors do not stand its outlet air: refused with its
    // message, and the earlier result is not left on show.
    txt(&f, 12)->setText("QXH-MF102");
    txt(&f, 4)->setText("46");
    msgs.clear();
    clickButton(&f, "Cmd(101)");
    EXPECT_EQ(lastError(), "Temperatura aria uscita troppo elevata per i motori");
    EXPECT_TRUE(gridRows(&f).empty());
}

TEST_F(SelConRoad, SameDutyInImperialAndUnderAComma)
{
    struct Run {
        std::vector<std::string> models, classes;
        QString printedCls;
    };
    auto run = [&](const std::string &sep, bool imperial) {
        Run out;
        vResetState();
        Start(sep, imperial);
        FrmSelConde f;
        f.load();
        typeDuty(&f, imperial);
        clickButton(&f, "Cmd(101)");
        for (const auto &r : gridRows(&f)) {
            out.models.push_back(r[19]);
            out.classes.push_back(r[14]);
        }
        if (!out.models.empty())
            out.printedCls = preview(&f, false).cls;
        CDatabase::instance().CloseConnection("DICTIO");
        CDatabase::instance().CloseConnection("RZTLCL");
        CDatabase::instance().CloseConnection("VARNEL");
        vReleaseInstance();
        return out;
    };
    const Run metric = run(".", false);
    ASSERT_FALSE(metric.models.empty());
    for (const auto &[sep, imperial] : {std::pair{std::string(","), false}, std::pair{std::string("."), true},
                                        std::pair{std::string(","), true}}) {
        const Run other = run(sep, imperial);
        EXPECT_EQ(other.models, metric.models) << sep << imperial;
        EXPECT_EQ(other.classes, metric.classes) << sep << imperial;
        EXPECT_EQ(other.printedCls, metric.printedCls) << sep << imperial;
    }
}

TEST_F(SelConRoad, DimensionLimitsNarrowTheRangeAndItsUnitCount)
{
    Start();
    FrmSelConde f;
    f.load();
    ASSERT_TRUE(caDuty(&f));
    clickButton(&f, "Cmd(101)");
    auto rows = gridRows(&f);
    ASSERT_EQ(rows.size(), 1u) << lastError();
    EXPECT_EQ(rows[0][19], "CA4-610");
    EXPECT_EQ(rows[0][0], "  1 x");
    // Units at most 1000 mm high: the largest of them sets the unit count.
    giFrmAct = FRM_SEL_CONDE;
    ModalHelper lmt("FrmLmtDim", [](QWidget *d) {
        childAs<QLineEdit>(d, "Txt(0)")->setText("1000");
        clickButton(d, "Cmd(101)");
    });
    clickButton(&f, "Cmd(104)");
    ASSERT_TRUE(lmt.appeared());
    EXPECT_NE(stLmtDim.gbLmtDim, 0);
    EXPECT_TRUE(childAs<QPushButton>(&f, "Cmd(104)")->font().bold());
    clickButton(&f, "Cmd(101)");
    rows = gridRows(&f);
    ASSERT_EQ(rows.size(), 1u) << lastError();
    EXPECT_EQ(rows[0][19], "CA4-407");
    EXPECT_EQ(rows[0][0], "  3 x");
}

// A height limit left as "5-" is refused in the dialog by its field's
// name, not taken as no limit; mended, it narrows the range as typed.
TEST_F(SelConRoad, MistypedDimensionLimitIsRefusedInTheDialog)
{
    Start();
    FrmSelConde f;
    f.load();
    ASSERT_TRUE(caDuty(&f));
    giFrmAct = FRM_SEL_CONDE;
    std::vector<std::string> refused;
    bool stayedOpen = false;
    double storedMeanwhile = -1;
    ModalHelper lmt("FrmLmtDim", [&](QWidget *d) {
        QLineEdit *h = childAs<QLineEdit>(d, "Txt(0)");
        testsupport::keyIn(h, "5-");
        clickButton(d, "Cmd(101)");
        refused = boxes(ui::MsgIcon::Critical);
        stayedOpen = d->isVisible() && d->focusWidget() == h;
        storedMeanwhile = stLmtDim.gflLmtH;
        testsupport::keyIn(h, "1000");
        clickButton(d, "Cmd(101)");
    });
    clickButton(&f, "Cmd(104)");
    ASSERT_TRUE(lmt.appeared());
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], "Altezza massima: Il testo non e\u00b4 un numero. Simbolo decimale: \".\"");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(storedMeanwhile, 0);
    EXPECT_EQ(stLmtDim.gflLmtH, 1000);
    EXPECT_TRUE(childAs<QPushButton>(&f, "Cmd(104)")->font().bold());
    clickButton(&f, "Cmd(101)");
    const auto rows = gridRows(&f);
    ASSERT_EQ(rows.size(), 1u) << lastError();
    EXPECT_EQ(rows[0][19], "CA4-407");
    EXPECT_EQ(rows[0][0], "  3 x");
}
