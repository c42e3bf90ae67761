// The configurator in Italian and in English, in both circuit modes, with a
// result on screen and the coil-load frame open: no text is wider than its
// control, and in English every text shown has its English words.
#include "RztWinFixture.h"

#include "support/TextFit.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>

using testsupport::childAs;
using testsupport::clickButton;
using namespace rzttest;

class RztTextFit : public RztWinFixture, public ::testing::WithParamInterface<const char *> {};

namespace {

// Texts of the result grid that do not fit: a header line wider than its
// column, or a grid too low to show its header and both rows whole.
QStringList gridCut(ui::Grid *g)
{
    QStringList out;
    auto *m = g->model();
    const QFontMetrics fm(g->horizontalHeader()->font());
    for (int c = 0; c < m->columnCount(); ++c) {
        if (g->isColumnHidden(c))
            continue;
        for (const QString &line : m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().split('\n'))
            if (fm.horizontalAdvance(line) + 8 > g->columnWidth(c))
                out << QStringLiteral("%1 header %2: %3 > %4").arg(g->objectName()).arg(c).arg(line).arg(g->columnWidth(c));
    }
    // The cells of the rows shown.
    const QFontMetrics cf(g->font());
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (!g->isColumnHidden(c) && cf.horizontalAdvance(m->data(m->index(r, c), Qt::DisplayRole).toString()) + 6 >
                                             g->columnWidth(c))
                out << QStringLiteral("%1 cell %2,%3: %4").arg(g->objectName()).arg(r).arg(c).arg(
                    m->data(m->index(r, c), Qt::DisplayRole).toString());
    const int rows = 2 * g->verticalHeader()->defaultSectionSize();
    const int room = g->height() - 2 * g->frameWidth() - g->horizontalHeader()->height() -
                     (g->horizontalScrollBar()->isVisibleTo(g) ? g->horizontalScrollBar()->height() : 0);
    if (rows > room)
        out << QStringLiteral("%1 rows: %2 > %3").arg(g->objectName()).arg(rows).arg(room);
    return out;
}

// Labels whose text runs into another visible control beside them, or
// beyond the edge of their frame.
QStringList overlaps(QWidget *w)
{
    QStringList out;
    for (QLabel *l : w->findChildren<QLabel *>()) {
        if (l->isHidden() || l->text().isEmpty() || !l->parentWidget())
            continue;
        const QFontMetrics fm(l->font());
        const int tw = fm.horizontalAdvance(l->text());
        QRect r = l->geometry();
        if (l->alignment() & Qt::AlignRight)
            r.setLeft(r.right() - tw);
        else
            r.setWidth(tw);
        // A caption beyond its frame's edge is cut there.
        if (r.left() < 0 || r.right() > l->parentWidget()->width())
            out << QStringLiteral("%1 beyond %2").arg(l->objectName(), l->parentWidget()->objectName());
        for (QWidget *o : l->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool control = qobject_cast<QLabel *>(o) || qobject_cast<QLineEdit *>(o) || qobject_cast<QComboBox *>(o);
            if (o == l || o->isHidden() || !control)
                continue;
            if (auto *ol = qobject_cast<QLabel *>(o); ol && ol->text().isEmpty())
                continue;
            if (r.adjusted(0, 2, 0, -2).intersects(o->geometry()))
                out << QStringLiteral("%1 over %2").arg(l->objectName(), o->objectName());
        }
    }
    return out;
}

} // namespace

TEST_P(RztTextFit, WindowInBothCircuitModes)
{
    folder->setCfg("LINGUA", GetParam());
    Start();
    QStringList cut;
    for (int imperial : {0, 1}) {
        stUsrCfg.iImperial = static_cast<int16_t>(imperial);
        vInitUm();
        for (bool two : {true, false}) {
            auto w = open(two);
            auto look = [&] {
                cut << testsupport::cutTexts(w.get()) << gridCut(w->TG) << overlaps(w.get());
            };
            typeIn(w.get(), 0, "101");
            clickButton(w.get(), "Cmd(101)");
            look();
            childAs<QRadioButton>(w.get(), "Opt(1)")->click();
            childAs<QCheckBox>(w.get(), "Chk(1)")->click();
            look();
            if (!two) {
                childAs<QCheckBox>(w.get(), "Chk(1)")->click();
                clickButton(w.get(), "Cmd(110)");
                look();
            }
        }
    }
    stUsrCfg.iImperial = 0;
    vInitUm();
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();

    if (std::string(GetParam()) == "1") {
        const auto missing = rows("DICTIO", "SELECT szItalian FROM TBDICTIONARY WHERE szEnglish IS NULL OR szEnglish = ''");
        std::string all;
        for (const auto &r : missing)
            all += szVar2Str(r[0]) + "\n";
        EXPECT_TRUE(missing.empty()) << all;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RztTextFit, ::testing::Values("0", "1"),
                         [](const auto &info) { return std::string(info.param) == "0" ? "Italian" : "English"; });

TEST_F(RztTextFit, TheMotorListsStayUnderAGivenAirFlowAfterTheEditor)
{
    Start();
    RztSideTools tools = rztSideTools();
    tools.defMot = [] { return true; }; // the editor changed the catalogue
    vSetRztSideTools(tools);
    auto w = open(true);
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    childAs<QCheckBox>(w.get(), "Chk(1)")->click();
    clickButton(w.get(), "Cmd(103)");
    EXPECT_TRUE(list(w.get(), 50)->isHidden());
    EXPECT_TRUE(list(w.get(), 51)->isHidden());
    EXPECT_FALSE(box(w.get(), 11)->isHidden());
    EXPECT_TRUE(overlaps(w.get()).isEmpty()) << overlaps(w.get()).join('\n').toStdString();
}
