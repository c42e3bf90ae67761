// Every selection window and its sheet as an English-speaking user with
// imperial units sees them: unit coolers, condensers, brine coolers and dry
// coolers through a selection, their sheets and their verification mode,
// the unit coolers' capacity tables,
// the lists of the configurator and of its motor and fan editors, and the
// messages shown on the way. No catalogue word is left in Italian,
// no figure is shown in a metric unit under an imperial caption or without
// its own unit.
#include "OndrixCoil.h"
#include "app/brine/FrmSelBrine.h"
#include "app/catalog/CatalogSupport.h"
#include "app/condenser/FrmSelConde.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/drycooler/FrmSelDryCo.h"
#include "app/rzt/side/FrmRztDefMot.h"
#include "app/rzt/side/FrmRztMotVe.h"
#include "app/rzt/side/RztSide.h"
#include "app/rzt/window/FrmRztConfg.h"
#include "app/unitcooler/FrmReseAeroe.h"
#include "app/unitcooler/FrmSelAeroe.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"
#include "support/ColdRoomLists.h"
#include "support/EngineSupport.h"
#include "support/ModalHelper.h"
#include "support/ProgramFolder.h"
#include "support/StartedProgram.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

// A text a user sees, and where: the window, the control's name.
struct Seen {
    std::string where;
    QString text;
};

void type(QWidget *w, const QString &name, const QString &text)
{
    auto *box = childAs<QLineEdit>(w, name);
    box->setText(text);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &out);
}

// An SI value as the box of its unit takes it.
QString shown(double si, int kind) { return QString::fromStdString(szFmtUm(si, kind)); }

bool chooseText(QWidget *w, const QString &name, const std::string &text)
{
    auto *c = childAs<QComboBox>(w, name);
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).trimmed().startsWith(QString::fromStdString(text))) {
            c->setCurrentIndex(i);
            return true;
        }
    return false;
}

bool chooseIndex(QWidget *w, const QString &name, int i)
{
    auto *c = childAs<QComboBox>(w, name);
    if (c->count() <= i)
        return false;
    c->setCurrentIndex(i);
    return true;
}

class EnglishImperial : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::make_unique<testsupport::ProgramFolder>();
        folder->setCfg("SEPARATORE DECIMALE", ".");
        folder->setCfg("SISTEMA METRICO", "1");
        folder->setCfg("LINGUA", "1");
        testsupport::vEnterProgramFolder(*folder);
        testsupport::useEngineDbOf(*folder);
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
        testsupport::vLoadColdRoomLists();
        stCella.bCalcOk = 0;
        ASSERT_NE(stUsrCfg.iImperial, 0);
    }
    void TearDown() override
    {
        testsupport::vStopProgram();
        ::unsetenv("ONDRIXCOIL_DB");
    }

    // What the user sees of a window: the texts of its shown labels,
    // buttons, frames and boxes, every item of its lists, the captions and
    // cells of its grids' shown columns.
    void look(QWidget *w, const std::string &tag)
    {
        auto shownIn = [w](QWidget *c) { return c == w || c->isVisibleTo(w); };
        auto add = [&](QWidget *c, const QString &t) {
            if (!t.trimmed().isEmpty())
                seen.push_back({tag + "/" + c->objectName().toStdString(), t});
        };
        for (QLabel *l : w->findChildren<QLabel *>())
            if (shownIn(l) && l->pixmap().isNull())
                add(l, l->text());
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (shownIn(b))
                add(b, b->text());
        for (QGroupBox *g : w->findChildren<QGroupBox *>())
            if (shownIn(g))
                add(g, g->title());
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            if (shownIn(e) && !e->parentWidget()->inherits("QComboBox"))
                add(e, e->text());
        for (QComboBox *c : w->findChildren<QComboBox *>())
            if (shownIn(c))
                for (int i = 0; i < c->count(); ++i)
                    add(c, c->itemText(i).left(100));
        for (QTableView *t : w->findChildren<QTableView *>()) {
            if (!shownIn(t) || t->model() == nullptr)
                continue;
            const QAbstractItemModel *m = t->model();
            for (int col = 0; col < m->columnCount(); ++col) {
                if (t->isColumnHidden(col) || t->columnWidth(col) == 0)
                    continue;
                const QString cap = m->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
                add(t, cap);
                for (int r = 0; r < m->rowCount(); ++r)
                    seen.push_back({tag + "/" + t->objectName().toStdString() + " " +
                                        cap.simplified().toStdString(),
                                    m->data(m->index(r, col), Qt::DisplayRole).toString()});
            }
        }
    }

    // The window's print: the customer's dialog answered, the sheet looked at.
    void lookAtSheet(QWidget *w, const char *szPrt, const char *szPrintButton = "Cmd(1)")
    {
        ModalHelper cus("FrmDefCus", [](QWidget *d) {
            childAs<QLineEdit>(d, "Txt(0)")->setText("Smith Refrigeration Ltd");
            clickButton(d, "Cmd(101)");
        });
        ModalHelper prt(QString::fromUtf8(szPrt), [this, szPrt](QWidget *p) {
            look(p, szPrt);
            clickButton(p, "Cmd(0)");
        });
        clickButton(w, szPrintButton);
        EXPECT_TRUE(prt.appeared()) << szPrt;
    }

    std::string said() const
    {
        std::string s;
        for (const auto &b : msgs.boxes)
            s += b.text + "\n";
        return s;
    }

    // The English of an Italian text; "" when the dictionary has no row.
    static std::string english(const std::string &it)
    {
        std::string key = it;
        for (size_t p = 0; (p = key.find('\'', p)) != std::string::npos;)
            key.replace(p, 1, "\xC2\xB4");
        db::Recordset rs;
        std::string en;
        if (bCatOpen(kDbDictio, "SELECT szEnglish FROM TBDICTIONARY WHERE szItalian=? OR szItalian=?", rs, {key, it}))
            for (; !rs.Eof() && en.empty(); rs.MoveNext())
                en = vb::Trim(rs["szEnglish"].toText());
        return en;
    }

    // The catalogue's words that English shows otherwise: the names of
    // families, ranges, options, fluids and mixtures, and the configurator's
    // parts.
    static std::set<std::string> italianCatalogueWords()
    {
        static const char *const queries[] = {
            "SELECT szDes FROM TbFam",        "SELECT szDes FROM TbGam",         "SELECT szDes FROM TbOpz",
            "SELECT szDes FROM HdrRefH2o",    "SELECT szDes FROM BdyRefH2o",     "SELECT szDesc FROM TbRztMoto",
            "SELECT szDesc FROM TbRztVent",   "SELECT szDescri FROM TbRztLePa",  "SELECT szDescri FROM TbRztTubi",
            "SELECT szDescri FROM TbRztMAle", "SELECT szDescri FROM TbRztSAle",  "SELECT szDesM FROM TbRztTubM",
            "SELECT szDesS FROM TbRztTubS",   "SELECT szDesMat FROM TbRztMate",  "SELECT szDesNum FROM TbRztNumC",
            "SELECT szDesDia FROM TbRztDiam",
        };
        std::set<std::string> it;
        for (const char *q : queries) {
            db::Recordset rs;
            EXPECT_TRUE(bCatOpen(kDbVarnel, q, rs)) << q;
            for (; rs.isOpen() && !rs.Eof(); rs.MoveNext())
                it.insert(vb::Trim(rs.Fields(0).toText()));
        }
        for (const char *w : {"Aspirante", "Soffiante"})
            it.insert(w);
        std::set<std::string> out;
        for (const std::string &t : it) {
            if (vb::Len(t) < 4)
                continue;
            const std::string en = english(t);
            if (!en.empty() && QString::fromStdString(en).compare(QString::fromStdString(t), Qt::CaseInsensitive) != 0)
                out.insert(t);
        }
        return out;
    }

    vb::ScopedClock clock{vb::DateSerial(2024, 3, 15)};
    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
    std::vector<Seen> seen;
};

// A whole word (or words) of `what` inside `text`.
bool containsWords(const QString &text, const QString &what)
{
    const QRegularExpression re(QStringLiteral("(^|[^\\p{L}])") + QRegularExpression::escape(what) +
                                    QStringLiteral("($|[^\\p{L}])"),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

} // namespace

TEST_F(EnglishImperial, EverySelectionWindowAndSheetInEnglishWordsAndImperialUnits)
{
    // Unit coolers: industrial range, -0.4 °F room... a freezer at -18 °C.
    {
        FrmSelAeroe w;
        w.load();
        w.show();
        look(&w, "FrmSelAeroe");
        ASSERT_TRUE(chooseText(&w, "Cmb(1)", szTranslate("Aeroevaporatori industriali")));
        type(&w, "Txt(0)", shown(-18, UM_TEMP));
        type(&w, "Txt(1)", shown(6.5, UM_TEMP_DIFF));
        type(&w, "Txt(4)", shown(14.5, UM_POWER_KW));
        clickButton(&w, "Cmd(101)");
        ASSERT_GT(w.grid().rowCount(), 0) << said();
        look(&w, "FrmSelAeroe");
        lookAtSheet(&w, "PrtAeroE");
        childAs<QRadioButton>(&w, "Opt(1)")->click();
        look(&w, "FrmSelAeroe");
    }
    // Their capacity tables: the IN 6 mm range at 0 °C, Delta T 4 K.
    {
        FrmReseAeroe w;
        w.load();
        w.show();
        look(&w, "FrmReseAeroe");
        ASSERT_TRUE(chooseText(&w, "Cmb(2)", szTranslate("Serie IN - passo 6 mm")));
        type(&w, "Txt(0)", shown(0, UM_TEMP));
        type(&w, "Txt(3)", shown(4, UM_TEMP_DIFF));
        clickButton(&w, "Cmd(101)");
        ASSERT_GT(w.grid().rowCount(), 0) << said();
        look(&w, "FrmReseAeroe");
    }
    // Condensers on the refrigeration capacity, sound pressure at 10 m.
    {
        FrmSelConde w;
        w.load();
        w.show();
        look(&w, "FrmSelConde");
        childAs<QComboBox>(&w, "Cmb(0)")->setCurrentIndex(0);
        type(&w, "Txt(0)", shown(40, UM_POWER_KW));
        type(&w, "Txt(1)", shown(-10, UM_TEMP));
        type(&w, "Txt(3)", shown(30, UM_TEMP));
        type(&w, "Txt(4)", shown(45, UM_TEMP));
        type(&w, "Txt(6)", "45");
        type(&w, "Txt(7)", shown(10, UM_LENGTH));
        auto *fam = childAs<QComboBox>(&w, "Cmb(3)");
        for (int k = 0; k < fam->count(); ++k)
            if (fam->itemText(k).contains(QStringLiteral("DC")))
                fam->setCurrentIndex(k);
        clickButton(&w, "Cmd(101)");
        ASSERT_GT(w.grid().rowCount(), 0) << said();
        look(&w, "FrmSelConde");
        lookAtSheet(&w, "PrtConde");
        childAs<QRadioButton>(&w, "Opt(1)")->click();
        look(&w, "FrmSelConde");
    }
    // Cubic brine coolers with water.
    {
        FrmSelBrine w;
        w.load();
        w.show();
        ASSERT_TRUE(chooseIndex(&w, "Cmb(3)", 2));
        look(&w, "FrmSelBrine");
        type(&w, "Txt(0)", shown(20, UM_POWER_KW));
        type(&w, "Txt(1)", shown(7, UM_TEMP));
        type(&w, "Txt(2)", shown(12, UM_TEMP));
        type(&w, "Txt(3)", shown(20, UM_TEMP));
        clickButton(&w, "Cmd(101)");
        ASSERT_GT(w.arr.rowCount(), 0) << said();
        look(&w, "FrmSelBrine");
        lookAtSheet(&w, "PrtBrine");
        childAs<QRadioButton>(&w, "Opt(1)")->click();
        look(&w, "FrmSelBrine");
        // The user's own fluid: its dialog, then its mixture in the list.
        ModalHelper def("FrmDefRef", [this](QWidget *d) {
            look(d, "FrmDefRef");
            clickButton(d, "Cmd(100)");
        });
        auto *fluids = childAs<QComboBox>(&w, "Cmb(1)");
        fluids->setCurrentIndex(fluids->count() - 1);
        EXPECT_TRUE(def.appeared());
        look(&w, "FrmSelBrine");
    }
    // DV dry coolers with ethylene glycol 30 %, sound pressure at 5 m.
    {
        FrmSelDryCo w;
        w.load();
        w.show();
        ASSERT_TRUE(chooseIndex(&w, "Cmb(1)", 1));
        ASSERT_TRUE(chooseIndex(&w, "Cmb(2)", 2));
        ASSERT_TRUE(chooseText(&w, "Cmb(3)", "DV"));
        look(&w, "FrmSelDryCo");
        type(&w, "Txt(0)", shown(100, UM_POWER_KW));
        type(&w, "Txt(1)", shown(40, UM_TEMP));
        type(&w, "Txt(2)", shown(35, UM_TEMP));
        type(&w, "Txt(3)", shown(25, UM_TEMP));
        type(&w, "Txt(9)", "70");
        type(&w, "Txt(10)", shown(5, UM_LENGTH));
        clickButton(&w, "Cmd(101)");
        ASSERT_GT(w.arr.rowCount(), 0) << said();
        look(&w, "FrmSelDryCo");
        lookAtSheet(&w, "PrtDryCo");
        childAs<QRadioButton>(&w, "Opt(1)")->click();
        look(&w, "FrmSelDryCo");
    }
    // The configurator's lists, with two circuits and with one.
    for (int16_t two : {-1, 0}) {
        gbStereo = two;
        FrmRztConfg w;
        w.load();
        for (QComboBox *c : w.findChildren<QComboBox *>())
            for (int i = 0; i < c->count(); ++i)
                seen.push_back({"FrmRztConfg/" + c->objectName().toStdString(), c->itemText(i).left(100)});
    }
    // The motor and fan editor's lists, and the fans of a motor.
    {
        FrmRztDefMot w;
        w.load();
        for (QComboBox *c : w.findChildren<QComboBox *>())
            for (int i = 0; i < c->count(); ++i)
                seen.push_back({"FrmRztDefMot/" + c->objectName().toStdString(), c->itemText(i).left(100)});
    }
    {
        lRztMotKey = 2;
        FrmRztMotVe w;
        w.load();
        look(&w, "FrmRztMotVe");
    }
    // And what the message boxes told on the way.
    for (const auto &b : msgs.boxes)
        seen.push_back({"message", QString::fromStdString(b.text)});
    ASSERT_FALSE(seen.empty());

    if (const char *dump = std::getenv("VARNEL_DUMP_SEEN")) {
        FILE *f = std::fopen(dump, "w");
        for (const Seen &s : seen)
            std::fprintf(f, "%s\t%s\n", s.where.c_str(), s.text.toUtf8().replace('\n', "|").constData());
        std::fclose(f);
    }

    // No catalogue word in Italian.
    const std::set<std::string> italian = italianCatalogueWords();
    ASSERT_FALSE(italian.empty());
    std::string found;
    for (const Seen &s : seen)
        for (const std::string &it : italian)
            if (containsWords(s.text, QString::fromStdString(it)))
                found += "  " + s.where + ": '" + s.text.toStdString() + "' (" + it + ")\n";
    EXPECT_TRUE(found.empty()) << "Italian catalogue words in English:\n" << found;

    // No metric unit as the caption of a figure: every figure is converted,
    // or it carries its own unit ("4.5 mm fin pitch"). The fin pitch is the
    // catalogue's figure in millimetres, under "mm". A temperature reads in
    // °F, not in F.
    static const char *const metric[] = {"°C", "kW", "kPa", "m3/h", "l/h", "kg", "kg/m3", "dm3", "m2", "m", "mm",
                                         "Metres", "Meters", "metres", "metri", "Metri", "m/sec", "kJ/kg", "Watt/m2"};
    std::string units;
    for (const Seen &s : seen) {
        const bool pitch = s.text.contains(QString::fromStdString(gszGrdCap[2])) ||
                           s.where.find(gszGrdCap[2]) != std::string::npos ||
                           s.where.find("/T041") != std::string::npos;
        for (const char *m : metric) {
            if (pitch && std::string(m) == "mm")
                continue;
            // A unit right after a figure is that figure's own unit.
            const QRegularExpression caption(QStringLiteral("(?<![\\p{L}\\d])(?<!\\d )") +
                                             QRegularExpression::escape(QString::fromUtf8(m)) +
                                             QStringLiteral("(?![\\p{L}\\d])"));
            if (caption.match(s.text).hasMatch())
                units += "  " + s.where + ": '" + s.text.toStdString() + "' (" + m + ")\n";
        }
        const bool letter = s.where.find("/Q") != std::string::npos || s.where.find("/P0") != std::string::npos;
        if (!letter && QRegularExpression(QStringLiteral("(^|[\\s\\[(/*])F($|[\\s\\])])")).match(s.text).hasMatch())
            units += "  " + s.where + ": '" + s.text.toStdString() + "' (F)\n";
    }
    EXPECT_TRUE(units.empty()) << "metric figures or bare F in imperial mode:\n" << units;

    // The sound level's distance in the grids is the distance typed, in feet.
    const QRegularExpression dist(QStringLiteral("\\((\\d+)\\s*ft\\)"));
    int distances = 0;
    for (const Seen &s : seen) {
        const auto m = dist.match(s.text);
        if (!m.hasMatch())
            continue;
        ++distances;
        const double typed = s.where.rfind("FrmSelDryCo", 0) == 0 ? 5 : 10; // metres
        EXPECT_EQ(m.captured(1).toStdString(), vb::Format(typed / 0.3048, "0")) << s.where << ": " << s.text.toStdString();
    }
    EXPECT_GT(distances, 0);

    // The sheets' dimension letters carry their unit.
    int dims = 0;
    for (const Seen &s : seen) {
        if (s.where.rfind("Prt", 0) != 0)
            continue;
        const std::string key = s.where.substr(s.where.find('/') + 1);
        if (key == "Q001" || key == "Q003" || key == "Q005") {
            ++dims;
            EXPECT_TRUE(s.text.endsWith(QStringLiteral(" in"))) << s.where << ": " << s.text.toStdString();
        }
    }
    EXPECT_GT(dims, 0);
}

// Every selection window shows a product picture from its opening, its own
// default one at the least, and every picture its catalogue rows name is
// in the window's picture folder.
