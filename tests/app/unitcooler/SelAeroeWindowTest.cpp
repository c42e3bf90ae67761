// The unit-cooler window driven as a user drives it: the cold room's duty,
// the list rules, the field checks, "&Calcolo" in both modes, the sorting,
// the preview with its customer texts and the PDF, the capacity tables and
// back, and the same room under a "," separator and in imperial units.
#include "AerFixture.h"

#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/selection/Corrections.h"
#include "app/selection/Limits.h"
#include "app/selection/WorkTables.h"
#include "app/unitcooler/calc/AerCalc.h"
#include "app/unitcooler/calc/AerGrid.h"
#include "app/unitcooler/FrmSelAeroe.h"
#include "platform/vb/Text.h"
#include "app/unitcooler/calc/Rating.h"
#include "app/output/PrtLayout.h"
#include "platform/vb/Numbers.h"
#include "platform/ui/Grid.h"
#include "support/PdfText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPushButton>
#include <cmath>
#include <map>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace aertest;
using namespace unitcooler;

namespace {

// Sends a FocusOut event straight to the named box, so its leave-check runs without moving real
// focus; sendEvent delivers it at once, so any message it raises is recorded before this returns.
void leave(QWidget *w, const QString &name)
{
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(childAs<QLineEdit>(w, name), &out);
}

// Controls are found by object name, "Cmb(i)" and "Txt(i)" as the window names its control arrays;
// childAs decides what happens when no such child exists.
QComboBox *cmb(QWidget *w, int i) { return childAs<QComboBox>(w, QStringLiteral("Cmb(%1)").arg(i)); }
QLineEdit *txt(QWidget *w, int i) { return childAs<QLineEdit>(w, QStringLiteral("Txt(%1)").arg(i)); }

// A rated candidate of ItmAppo.
struct Cand {
    // Filled from the ItmAppo columns szCod, iNumUnit, flResaPu and flPzoApp, in that order.
    std::string cod;
    int units;
    double resa, price;
};

// Shared fixture for the unit-cooler window tests; each test calls Start itself, so the settings
// (decimal symbol, units) can differ per test.
class SelAeroeWindow : public AerFixture {
protected:
    // A cold room whose calculation is valid.
    static void room(double t, double loadW, int16_t applica = 0)
    {
        // Any nonzero bCalcOk counts as a calculated room, as the check after the cold-room
        // dialogs shows; the window then takes its temperature, hourly load in W and application
        // from stCella when it loads, so this must run before load().
        stCella.bCalcOk = -1;
        stCella.flTemCell = t;
        stCella.flCarOrar = loadW;
        stCella.iApplica = applica;
    }

    // ORDER BY flPzoApp makes the vector ascending by price, which is the order the grid rows are
    // compared against in the first test.
    std::vector<Cand> candidates()
    {
        std::vector<Cand> out;
        db::Recordset rs;
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo ORDER BY flPzoApp", rs));
        for (; !rs.Eof(); rs.MoveNext())
            out.push_back({rs["szCod"].toText(), static_cast<int>(rs["iNumUnit"].toInteger()),
                           rs["flResaPu"].toNumber(), rs["flPzoApp"].toNumber()});
        return out;
    }

    // Every candidate meets the band of its unit count (from the catalogue
    // row and the rating functions) for a duty in W.
    void expectInBand(const std::vector<Cand> &cands, double dutyW, double t, double dt, const char *fre)
    {
        // The band check below reads gflLmtInf and gflLmtSup only after this call.
        vSetLmtDelta(1);
        ST_FRE f;
        f.szDes = fre;
        // The refrigerant is loaded by its description; an unknown name stops the check here,
        // before any candidate is tested.
        ASSERT_TRUE(bLoadStFre(f));
        for (const Cand &c : cands) {
            ST_ITEM itm;
            db::Recordset rs;
            ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ColdItem WHERE szCod=?", rs, {c.cod}));
            ASSERT_FALSE(rs.Eof()) << c.cod;
            vLoadStItm(itm, rs, 1);
            // Recomputes the per-unit capacity from the catalogue row: nominal rating, the factor
            // for delta T and room temperature, and the refrigerant correction at the evaporating
            // temperature t - dt (room 2 °C, delta T 7 gives -5 °C).
            const double cap = flResaUnit(itm.flResaUn, itm.iCalType, flFatRes(itm.iCalType, dt, t),
                                          flCorrFre(t - dt, itm.iCalType, f), 1);
            // Required capacity per unit: the duty raised by 4% and split over the units, e.g.
            // 9000 W on 2 units gives 9000 * 1.04 / 2 = 4680 W.
            const double r = dutyW * 1.04 / c.units;
            // Relative tolerance, so large and small capacities are held to the same precision.
            EXPECT_NEAR(c.resa, cap, 1e-6 * cap) << c.cod;
            // The 1e-9 slack keeps a capacity that lands exactly on a band edge from failing on
            // rounding.
            EXPECT_GE(cap, r * (1 - gflLmtInf) - 1e-9) << c.cod;
            EXPECT_LE(cap, r * (1 + gflLmtSup) + 1e-9) << c.cod;
        }
        // Ties in price are allowed; only a drop between neighbours fails.
        for (size_t i = 1; i < cands.size(); ++i)
            EXPECT_LE(cands[i - 1].price, cands[i].price);
    }

    // The grid's rows as (model, units text).
    static std::vector<std::string> gridModels(FrmSelAeroe &w)
    {
        // Only the AC_MODEL column is collected, one string per row in display order.
        std::vector<std::string> v;
        for (int r = 0; r < w.grid().rowCount(); ++r)
            v.push_back(w.grid().Value(r, AC_MODEL));
        return v;
    }
};

} // namespace

// Drives the whole path from the main window: Cmd(0) runs the cold-room dialogs, which fill
// stCella, then Cmd(1) opens the unit-cooler window on that room. Each ModalHelper is created
// before the click that opens its dialog.
TEST_F(SelAeroeWindow, RoomDutyFromTheMainWindowToPricedRows)
{
    Start();
    FrmMain main;
    // Both roads are wired before vEnableTools, which is then expected to enable Cmd[1].
    coldroom::vWireColdRoom();
    vWireUnitCooler();
    main.vEnableTools();
    ASSERT_TRUE(main.Cmd[1]->isEnabled());

    // A storage room at 2 °C, as the cold-room road computes it.
    {
        // Answers FrmDefCell when it appears; the nested helper answers the insulation dialog that
        // Cmd(0) of this dialog opens and ends with its block.
        ModalHelper def("FrmDefCell", [](QWidget *w) {
            const char *dims[] = {"6", "4", "3", "32", "50"};
            for (int i = 0; i < 5; ++i)
                typeIn(w, QStringLiteral("Txt(%1)").arg(i), QString::fromLatin1(dims[i]));
            {
                ModalHelper iso("FrmSelIso", [](QWidget *d) {
                    auto *g = childAs<ui::Grid>(d, "TG");
                    // Selects the row whose first column reads "Poliuretano espanso"; with several
                    // matches the last wins, with none the current row is left as it is.
                    for (int r = 0; r < g->model()->rowCount(); ++r)
                        if (g->model()->data(g->model()->index(r, 0), Qt::DisplayRole).toString() ==
                            "Poliuretano espanso")
                            g->setRow(r);
                    clickButton(d, "Cmd(101)");
                });
                clickButton(w, "Cmd(0)");
            }
            // The six boxes Txt(110) to Txt(115) all get the same value.
            for (int i = 0; i < 6; ++i)
                typeIn(w, QStringLiteral("Txt(%1)").arg(110 + i), "32");
            auto *cat = childAs<QComboBox>(w, "Cmb");
            // MatchEndsWith picks the first entry whose text ends with "Verdura".
            cat->setCurrentIndex(cat->findText(QStringLiteral("Verdura"), Qt::MatchEndsWith));
            auto *g = childAs<ui::Grid>(w, "TG");
            for (int r = 0; r < g->model()->rowCount(); ++r)
                if (g->model()->data(g->model()->index(r, 0), Qt::DisplayRole).toString() == "Broccoli")
                    g->setRow(r);
            chooseOpt(w, "Opt(5)");
            clickButton(w, "Cmd(101)");
        });
        // The second dialog of the road; within it the customer dialog is closed and the print
        // preview is left by Cmd(0), both registered before its Cmd(101).
        ModalHelper cons("FrmDefCellCons", [](QWidget *w) {
            const char *v[][2] = {{"Txt(0)", "2"},  {"Txt(1)", "90"},  {"Txt(2)", "20"}, {"Txt(3)", "12"},
                                  {"Txt(7)", "100"}, {"Txt(8)", "15"}, {"Txt(9)", "2"},  {"Txt(10)", "4"},
                                  {"Txt(12)", "100"}, {"Txt(16)", "16"}};
            for (const auto &kv : v)
                typeIn(w, QString::fromLatin1(kv[0]), QString::fromLatin1(kv[1]));
            ModalHelper cus("FrmDefCus", [](QWidget *d) { d->close(); });
            ModalHelper prt("PrtCelCons", [](QWidget *p) { clickButton(p, "Cmd(0)"); });
            clickButton(w, "Cmd(101)");
        });
        clickButton(&main, "Cmd(0)");
        // Reaching the second dialog shows the first one was accepted.
        ASSERT_TRUE(cons.appeared());
    }
    // The room must now count as calculated at the typed 2 °C, with its hourly load in W used as
    // the duty below.
    ASSERT_NE(stCella.bCalcOk, 0) << lastError();
    ASSERT_EQ(stCella.flTemCell, 2);
    const double load = stCella.flCarOrar;
    ASSERT_GT(load, 1000);
    msgs.clear();

    std::vector<std::string> shown;
    // Inside the modal window: the room temperature and the duty come from stCella (load / 1000
    // shown in kW); a delta T of 7 K gives an evaporating temperature of 2 - 7 = -5 °C and the
    // humidity of that delta T. Cmd(100) leaves the window after the rows are read.
    ModalHelper sel("FrmSelAeroe", [&](QWidget *w) {
        EXPECT_EQ(textOf(w, "Txt(0)"), "2.0");
        EXPECT_EQ(textOf(w, "Txt(4)").toStdString(), szFmtUm(load / 1000, UM_POWER_KW));
        EXPECT_FALSE(txt(w, 3)->isHidden()); // fresh storage: the humidity shows
        ASSERT_TRUE(chooseItem(w, "Cmb(1)", "Aeroevaporatori industriali"));
        ASSERT_TRUE(chooseItem(w, "Cmb(2)", "Serie IN - passo 10 mm"));
        typeIn(w, "Txt(1)", "7");
        leave(w, "Txt(1)");
        EXPECT_EQ(textOf(w, "Txt(2)"), "-5.0");
        EXPECT_EQ(textOf(w, "Txt(3)").toStdString(), szFmtUm(flRHFromDt(7), UM_PCT));
        clickButton(w, "Cmd(101)");
        // The helper matched the widget by the window's name, so it is the FrmSelAeroe.
        auto &f = *static_cast<FrmSelAeroe *>(w);
        shown = gridModels(f);
        // After a selection the first row is the current one.
        EXPECT_EQ(childAs<ui::Grid>(w, "TG")->row(), 0);
        clickButton(w, "Cmd(100)");
    });
    clickButton(&main, "Cmd(1)");
    ASSERT_TRUE(sel.appeared());
    EXPECT_TRUE(errors().empty()) << lastError() << " " << load;
    // ItmAppo still holds the candidates of that calculation after the window closed; read in
    // price order, they must match the grid row for row.
    const auto cands = candidates();
    ASSERT_FALSE(cands.empty());
    ASSERT_EQ(shown.size(), cands.size());
    for (size_t i = 0; i < cands.size(); ++i)
        EXPECT_EQ(shown[i], cands[i].cod);
    expectInBand(cands, load, 2, 7, "R404A");
    for (const Cand &c : cands)
        EXPECT_GT(c.price, 0) << c.cod;
}

// iCheckInput is called directly on text set by setText, with no focus event: 0 accepts silently,
// -1 shows the message and empties the box.
TEST_F(SelAeroeWindow, FieldChecksWithTheirMessages)
{
    Start();
    FrmSelAeroe w;
    w.load();
    // No valid room: empty duty fields, no humidity.
    EXPECT_EQ(txt(&w, 0)->text(), "");
    EXPECT_EQ(txt(&w, 4)->text(), "");
    EXPECT_TRUE(txt(&w, 3)->isHidden());

    struct Case {
        int field;
        const char *text;
        const char *msg; // "" accepted
    } cases[] = {
        {0, "18", ""},
        {0, "18.01", "-35 <= Temperatura cella <= 18 °C"},
        {0, "-35", ""},
        {1, "3.19", ""},
        {1, "10.1", ""},
        {1, "10.2", "3.2 <= Delta T <= 10.1 °C"},
        {2, "-45.1", ""},
        {2, "15", "-45.1 <= Temperatura evaporazione <= 14.8 °C"},
        {4, "0", "0 < Capacita'"},
        {4, "2.5", ""},
        {5, "0", "1 <= Minimo numero di unita' in cella <= 14"},
        {5, "15", "1 <= Minimo numero di unita' in cella <= 14"},
        {5, "14", ""},
    };
    for (const Case &c : cases) {
        msgs.clear();
        txt(&w, c.field)->setText(QString::fromLatin1(c.text));
        const int16_t r = w.iCheckInput(c.field);
        // An empty expected message marks a value that must be accepted.
        if (*c.msg == '\0') {
            EXPECT_EQ(r, 0) << c.field << " " << c.text;
            EXPECT_TRUE(msgs.boxes.empty()) << c.field << " " << c.text;
        } else {
            EXPECT_EQ(r, -1) << c.field << " " << c.text;
            EXPECT_EQ(lastError(), c.msg) << c.field << " " << c.text;
            EXPECT_EQ(txt(&w, c.field)->text(), "");
        }
    }
    // After a refused delta T the request holds 6 K.
    txt(&w, 1)->setText("12");
    EXPECT_EQ(w.iCheckInput(1), -1);
    EXPECT_EQ(w.selection().flDeltaT, 6);
    // Ammonia allows 22 K.
    ASSERT_TRUE(chooseItem(&w, "Cmb(0)", "NH3"));
    msgs.clear();
    txt(&w, 1)->setText("10.2");
    EXPECT_EQ(w.iCheckInput(1), 0);
    EXPECT_EQ(w.flDtMax(), 22);

    // Typing the evaporating temperature sets delta T and humidity.
    txt(&w, 0)->setText("0");
    txt(&w, 2)->setText("-8");
    leave(&w, "Txt(2)");
    EXPECT_EQ(txt(&w, 1)->text().toStdString(), szFmtUm(8, UM_TEMP_DIFF));
    EXPECT_EQ(txt(&w, 3)->text().toStdString(), szFmtUm(flRHFromDt(8), UM_PCT));
}

// In °F a value typed on a bound that the message shows as taken is taken,
// as that bound; one past it is refused.
TEST_F(SelAeroeWindow, ImperialBoundsAsTheMessagesShowThem)
{
    // Start(".", true) sets "." as decimal symbol and imperial units, so bounds and typed values
    // are in °F.
    Start(".", true);
    FrmSelAeroe w;
    w.load();
    // Room bounds convert exactly: 18 °C is 18 * 1.8 + 32 = 64.4 °F and -35 °C is -31 °F; -45.1 °C
    // is -49.18 °F, shown as -49.1, and that shown value must still be accepted.
    const std::string room = "-31 <= Temperatura cella <= 64.4 °F";
    const std::string eva = "-49.1 <= Temperatura evaporazione <= 58.6 °F";
    struct Case {
        int field;
        const char *text;
        std::string msg; // "" accepted
    } cases[] = {
        {0, "64.4", ""},   {0, "64.5", room}, {0, "-31", ""},   {0, "-31.1", room},
        {1, "18.1", ""},   {1, "5.8", ""},    {1, "18.2", "5.8 <= Delta T <= 18.1 °F"},
        {2, "58.6", ""},   {2, "58.7", eva},  {2, "-49.1", ""}, {2, "-49.2", eva},
    };
    for (const Case &c : cases) {
        msgs.clear();
        txt(&w, c.field)->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(w.iCheckInput(c.field), c.msg.empty() ? 0 : -1) << c.field << " " << c.text;
        EXPECT_EQ(msgs.boxes.empty() ? std::string() : lastError(), c.msg) << c.field << " " << c.text;
    }
    // The room typed on its bound is the bound.
    txt(&w, 0)->setText("64.4");
    EXPECT_EQ(w.iCheckInput(0), 0);
    EXPECT_EQ(w.selection().flTemCel, 18.0);
}

// The application's own room limits (stApplica[0], for application 0) are checked before the
// general ones, with their own message.
TEST_F(SelAeroeWindow, RoomBoundsOfTheApplicationComeFirst)
{
    Start();
    room(4, 5000, 0);
    FrmSelAeroe w;
    w.load();
    const ST_APPLICA &a = stApplica[0];
    // One degree above the application maximum, formatted as text by vb::CStr.
    txt(&w, 0)->setText(QString::fromStdString(vb::CStr(a.flTemMaxSI + 1)));
    EXPECT_EQ(w.iCheckInput(0), -1);
    EXPECT_EQ(lastError(), szLmtMsg(a.flTemMinSI, a.flTemMaxSI, "Temperatura cella", UM_TEMP, false));
    txt(&w, 0)->setText(QString::fromStdString(vb::CStr(a.flTemMinSI)));
    EXPECT_EQ(w.iCheckInput(0), 0);
    // Frozen storage: no humidity field.
    room(-20, 5000, 1);
    FrmSelAeroe frozen;
    frozen.load();
    EXPECT_TRUE(txt(&frozen, 3)->isHidden());
}

// Choosing a family moves the refrigerant list to the family's own refrigerant; choosing another
// refrigerant against a bound family gives a "Funzionamento con" message.
TEST_F(SelAeroeWindow, ListRulesOfRefrigerantsAndFamilies)
{
    Start();
    FrmSelAeroe w;
    w.load();
    w.show();
    // Trimmed, since the list text may carry padding.
    auto fre = [&] { return cmb(&w, 0)->currentText().trimmed().toStdString(); };
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori per CO2"));
    EXPECT_EQ(cmb(&w, 0)->currentIndex(), 13);
    EXPECT_EQ(fre(), "CO2");
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori per NH3"));
    EXPECT_EQ(fre(), "NH3");
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Scambiatori per R410A"));
    EXPECT_EQ(cmb(&w, 0)->currentIndex(), 5);
    EXPECT_EQ(fre(), "R410A");
    EXPECT_TRUE(errors().empty()) << lastError();
    // The R410A family with R410A is accepted; another refrigerant is not.
    ASSERT_TRUE(chooseItem(&w, "Cmb(0)", "R407C"));
    EXPECT_EQ(lastError(), "Funzionamento con R410A");
    // Ammonia with a CO2 range; a plain refrigerant with it.
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori per CO2"));
    ASSERT_TRUE(chooseItem(&w, "Cmb(2)", "Serie CO - CO2 passo 7 mm"));
    msgs.clear();
    ASSERT_TRUE(chooseItem(&w, "Cmb(0)", "NH3"));
    EXPECT_EQ(errors(), (std::vector<std::string>{"Funzionamento con NH3"}));
    msgs.clear();
    ASSERT_TRUE(chooseItem(&w, "Cmb(0)", "R404A"));
    EXPECT_EQ(errors(), (std::vector<std::string>{"Funzionamento con CO2"}));
    // "Verifica": capacity hidden, one unit, the model list filled.
    chooseOpt(&w, "Opt(1)");
    EXPECT_TRUE(txt(&w, 4)->isHidden());
    EXPECT_EQ(txt(&w, 5)->text(), "1");
    EXPECT_FALSE(txt(&w, 5)->isEnabled());
    EXPECT_FALSE(cmb(&w, 3)->isHidden());
    EXPECT_GT(cmb(&w, 3)->count(), 0);
    chooseOpt(&w, "Opt(0)");
    EXPECT_FALSE(txt(&w, 4)->isHidden());
    EXPECT_TRUE(cmb(&w, 3)->isHidden());
    // The technical-sheet, file and cart buttons never show.
    for (int i : {0, 2, 3})
        EXPECT_TRUE(childAs<QPushButton>(&w, QStringLiteral("Cmd(%1)").arg(i))->isHidden()) << i;
}

// Each refusal of "&Calcolo" is checked in turn; the inputs of one case are overwritten by the
// next.
TEST_F(SelAeroeWindow, SelectionRefusals)
{
    Start();
    FrmSelAeroe w;
    w.load();
    w.show();
    typeIn(&w, "Txt(0)", "0");
    typeIn(&w, "Txt(1)", "8");
    typeIn(&w, "Txt(2)", "-8");
    typeIn(&w, "Txt(4)", "10");
    // "Tutti" as family.
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Tutti"));
    clickButton(&w, "Cmd(101)");
    EXPECT_EQ(lastError(), "Tipo di selezione non permesso\r\n\r\nSelection not allowed");
    EXPECT_EQ(w.grid().rowCount(), 0);
    // R513A below -10 °C evaporating.
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori cubici"));
    ASSERT_TRUE(chooseItem(&w, "Cmb(0)", "R513A"));
    typeIn(&w, "Txt(0)", "-5");
    typeIn(&w, "Txt(1)", "6");
    typeIn(&w, "Txt(2)", "-11");
    msgs.clear();
    clickButton(&w, "Cmd(101)");
    EXPECT_EQ(lastError(), "With evaporating temperatures lower than -10 please contact Brevant's Technical Office");
    // Family 5, range 1 outside its working point.
    ASSERT_TRUE(chooseItem(&w, "Cmb(0)", "R404A"));
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori a doppio flusso"));
    ASSERT_TRUE(chooseItem(&w, "Cmb(2)", "Serie DF - passo 4 mm"));
    typeIn(&w, "Txt(0)", "0");
    typeIn(&w, "Txt(1)", "10");
    typeIn(&w, "Txt(2)", "-10");
    msgs.clear();
    clickButton(&w, "Cmd(101)");
    EXPECT_EQ(lastError(), "5 <= Delta T <= 9 °C");
}

// Sorting is called directly through vSortGrid; the capacity column is parsed with std::stod,
// which expects the "." separator of the default settings.
TEST_F(SelAeroeWindow, SortVerifyPreviewAndPdf)
{
    Start();
    room(0, 30000);
    FrmSelAeroe w;
    w.load();
    w.show();
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori cubici"));
    ASSERT_TRUE(chooseItem(&w, "Cmb(2)", "Serie CB - passo 7 mm"));
    typeIn(&w, "Txt(1)", "8");
    leave(&w, "Txt(1)");
    clickButton(&w, "Cmd(101)");
    ASSERT_GE(w.grid().rowCount(), 2) << lastError();
    // Header clicks: the capacity as a number, the model as text.
    auto col = [&](int c) {
        std::vector<double> v;
        for (int r = 0; r < w.grid().rowCount(); ++r)
            v.push_back(std::stod(w.grid().Value(r, c)));
        return v;
    };
    // Sorting must reorder the rows without adding or dropping any.
    const int n = w.grid().rowCount();
    w.vSortGrid(AC_CAP);
    const auto caps = col(AC_CAP);
    EXPECT_TRUE(std::is_sorted(caps.begin(), caps.end()));
    EXPECT_EQ(w.grid().rowCount(), n);
    w.vSortGrid(AC_MODEL);
    const auto models = gridModels(w);
    EXPECT_TRUE(std::is_sorted(models.begin(), models.end()));
    // After a sort the first row becomes current.
    EXPECT_EQ(childAs<ui::Grid>(&w, "TG")->row(), 0);

    // The customer is asked once per calculation.
    int asked = 0;
    QStringList preview;
    // 0: no customer dialog expected; 1: closed without Ok; 2: Ok.
    auto printRow = [&](int dialog) {
        std::unique_ptr<ModalHelper> cus;
        if (dialog != 0)
            cus = std::make_unique<ModalHelper>("FrmDefCus", [&, dialog](QWidget *d) {
                ++asked;
                if (dialog == 2) {
                    typeIn(d, "Txt(0)", "Rossi Frutta");
                    typeIn(d, "Txt(1)", "Nota uno");
                    clickButton(d, "Cmd(101)");
                } else {
                    d->close();
                }
            });
        // Records the listed labels as "key=text" before closing the preview with Cmd(0).
        ModalHelper prt("PrtAeroE", [&](QWidget *p) {
            preview.clear();
            for (const char *k : {"Cli", "Cus", "NO0", "PRT", "H002", "H012", "H022", "H032", "H112", "B003", "F013",
                                  "B004", "F014", "F000", "T000", "NO2"})
                preview << QString::fromLatin1(k) + "=" + labelOf(p, QString::fromLatin1(k));
            clickButton(p, "Cmd(0)");
        });
        clickButton(&w, "Cmd(1)");
    };
    // Closed without Ok, the customer label stays empty; with Ok both the label and the customer
    // text appear, and the third preview reuses them without asking again.
    printRow(1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(preview.contains("Cli=")) << preview.join('\n').toStdString();
    printRow(2);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(preview.contains("Cli=Riferimento Cliente")) << preview.join('\n').toStdString();
    EXPECT_TRUE(preview.contains("Cus=Rossi Frutta"));
    printRow(0);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(preview.contains("Cus=Rossi Frutta"));
    // The room load of 30000 W shown in kW.
    EXPECT_TRUE(preview.contains("H112=30.000"));
    EXPECT_TRUE(preview.contains("B004=" + QString::fromStdString(gszGrdCap[4])));

    // Verification of one model: its margin, no required capacity; the PDF.
    chooseOpt(&w, "Opt(1)");
    ASSERT_TRUE(chooseItem(&w, "Cmb(3)", "CB70-305"));
    clickButton(&w, "Cmd(101)");
    ASSERT_EQ(w.grid().rowCount(), 1) << lastError();
    EXPECT_EQ(w.grid().Value(0, AC_MODEL), "CB70-305");
    EXPECT_EQ(w.grid().Value(0, AC_MARGIN), "0");
    EXPECT_EQ(childAs<ui::Grid>(&w, "TG")->row(), -1);
    const std::string cap = w.grid().Value(0, AC_CAP);
    // A header click does not sort a verification.
    childAs<ui::Grid>(&w, "TG")->horizontalHeader()->sectionClicked(AC_CAP);
    EXPECT_EQ(w.grid().rowCount(), 1);
    // A new calculation, so the customer is asked again.
    msgs.clear();
    ModalHelper cus("FrmDefCus", [&](QWidget *d) {
        typeIn(d, "Txt(0)", "Bianchi");
        clickButton(d, "Cmd(101)");
    });
    ModalHelper prt("PrtAeroE", [&](QWidget *p) {
        EXPECT_EQ(labelOf(p, "F013").toStdString(), cap);
        EXPECT_EQ(labelOf(p, "F014"), "");
        EXPECT_EQ(labelOf(p, "B004"), "");
        EXPECT_EQ(labelOf(p, "H112"), "");
        EXPECT_EQ(labelOf(p, "H050"), "");
        EXPECT_TRUE(labelOf(p, "F000").contains("CB70-305"));
        // Cmd(1) saves the PDF before Cmd(0) closes the preview; lastSavedPdf then finds its path
        // among the recorded messages.
        clickButton(p, "Cmd(1)");
        clickButton(p, "Cmd(0)");
    });
    clickButton(&w, "Cmd(1)");
    ASSERT_TRUE(prt.appeared());
    const QString pdf = testsupport::lastSavedPdf(msgs);
    ASSERT_FALSE(pdf.isEmpty()) << lastError();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString body = testsupport::pdfText(pdf);
    ASSERT_FALSE(body.isEmpty());
    EXPECT_TRUE(body.contains("CB70-305")) << body.toStdString();
    // The figures of the row as the sheet prints them.
    for (int c : {AC_CAP, AC_DT, AC_AIR, AC_SURF, AC_TEVA})
        EXPECT_TRUE(body.contains(QString::fromStdString(w.grid().Value(0, c)))) << c << "\n" << body.toStdString();
    EXPECT_TRUE(body.contains("Bianchi"));
}

TEST_F(SelAeroeWindow, PreviewRulesOfFamilyFiveLogoAndFans)
{
    Start();
    FrmSelAeroe w;
    w.load();
    w.show();
    // Family 5, range 2 at its working point: the air-flow caption carries
    // the static pressure; the 6 mm pitch marks rows below -25 °C.
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori a doppio flusso"));
    ASSERT_TRUE(chooseItem(&w, "Cmb(2)", "Serie DF - passo 6 mm"));
    typeIn(&w, "Txt(0)", "-32");
    typeIn(&w, "Txt(1)", "6");
    leave(&w, "Txt(1)");
    typeIn(&w, "Txt(4)", "6");
    clickButton(&w, "Cmd(101)");
    ASSERT_GE(w.grid().rowCount(), 1) << lastError();
    // Rows carrying the mark start with "* " in the units column.
    EXPECT_EQ(w.grid().Value(0, AC_UNITS).substr(0, 2), "* ");
    const std::string pa = w.grid().Value(0, AC_STATP);
    ASSERT_FALSE(pa.empty());
    ModalHelper cus("FrmDefCus", [](QWidget *d) {
        typeIn(d, "Txt(0)", "X");
        clickButton(d, "Cmd(101)");
    });
    ModalHelper prt("PrtAeroE", [&](QWidget *p) {
        // The air-flow caption is gszGrdCap[9] followed by the row's static pressure in Pa.
        EXPECT_EQ(labelOf(p, "B007").toStdString(), gszGrdCap[9] + " @ " + pa + " Pa");
        EXPECT_EQ(labelOf(p, "F155"), "*  Provvedere un sistema e un nr. sbrinamenti adeguato");
        EXPECT_TRUE(labelOf(p, "NO2").startsWith("N.B.:"));
        clickButton(p, "Cmd(0)");
    });
    clickButton(&w, "Cmd(1)");
    // gbLogoPrt is read after each preview: set for this range, cleared for the R410A range below.
    EXPECT_TRUE(gbLogoPrt);

    // The R410A range sold without the logo, with EC fans.
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Scambiatori per R410A"));
    typeIn(&w, "Txt(0)", "2");
    typeIn(&w, "Txt(1)", "7");
    leave(&w, "Txt(1)");
    ASSERT_TRUE(chooseItem(&w, "Cmb(8)", "Motori elettronici EC"));
    typeIn(&w, "Txt(4)", "20");
    clickButton(&w, "Cmd(101)");
    ASSERT_GE(w.grid().rowCount(), 1) << lastError();
    ModalHelper cus2("FrmDefCus", [](QWidget *d) {
        typeIn(d, "Txt(0)", "Y");
        clickButton(d, "Cmd(101)");
    });
    ModalHelper prt2("PrtAeroE", [&](QWidget *p) {
        EXPECT_TRUE(labelOf(p, "NO2").startsWith("Motoventilatori a Commutazione Elettronica"));
        EXPECT_EQ(labelOf(p, "NO3"), "");
        clickButton(p, "Cmd(0)");
    });
    clickButton(&w, "Cmd(1)");
    EXPECT_FALSE(gbLogoPrt);
}

// Cmd(105) opens the capacity tables; on return the rows are gone, the room temperature is taken
// again from stCella (2.0, not the typed 5), the units go back to 1 and the delta T keeps 7.
TEST_F(SelAeroeWindow, BackFromTheCapacityTablesTheWindowStartsAfresh)
{
    Start();
    room(2, 9000);
    FrmSelAeroe w;
    w.load();
    w.show();
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori cubici"));
    typeIn(&w, "Txt(1)", "7");
    leave(&w, "Txt(1)");
    typeIn(&w, "Txt(5)", "2");
    clickButton(&w, "Cmd(101)");
    ASSERT_GT(w.grid().rowCount(), 0) << lastError();
    typeIn(&w, "Txt(0)", "5");
    ModalHelper rese("FrmReseAeroe", [](QWidget *r) { clickButton(r, "Cmd(100)"); });
    clickButton(&w, "Cmd(105)");
    ASSERT_TRUE(rese.appeared());
    EXPECT_EQ(w.grid().rowCount(), 0);
    EXPECT_EQ(txt(&w, 0)->text(), "2.0");
    EXPECT_EQ(txt(&w, 5)->text(), "1");
    EXPECT_EQ(txt(&w, 1)->text(), "7");
    // As on opening, the family list shows the family of the range shown.
    ST_GAM gam;
    vParseGamCbo(cmb(&w, 2), kKindAer, gam);
    ST_FAM fam;
    vParseFamCbo(cmb(&w, 1), kKindAer, fam);
    EXPECT_EQ(cmb(&w, 2)->currentIndex(), 0);
    EXPECT_EQ(fam.iFami, gam.iFami);
}

namespace {

// The same room typed in the units and the decimal symbol of the settings.
class SelAeroeUnits : public SelAeroeWindow, public ::testing::WithParamInterface<std::pair<const char *, bool>> {};

} // namespace

// Each value is typed as szFmtUm shows it under the settings in force, so every combination must
// yield the same SI request; eSelezione is then run directly on SI values and the per-unit
// capacities compared by model code.
TEST_P(SelAeroeUnits, SameRoomSameSelection)
{
    Start(GetParam().first, GetParam().second);
    FrmSelAeroe w;
    w.load();
    w.show();
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori industriali"));
    auto show = [](double si, int kind) { return QString::fromStdString(szFmtUm(si, kind)); };
    typeIn(&w, "Txt(0)", show(-18, UM_TEMP));
    typeIn(&w, "Txt(1)", show(6.5, UM_TEMP_DIFF));
    leave(&w, "Txt(1)");
    typeIn(&w, "Txt(4)", show(14.5, UM_POWER_KW));
    clickButton(&w, "Cmd(101)");
    EXPECT_TRUE(errors().empty()) << lastError();
    const auto got = candidates();
    ASSERT_FALSE(got.empty());
    // The selection of the SI request.
    ST_SEL_AER st = w.selection();
    EXPECT_NEAR(st.flTemCel, -18, 1e-9);
    EXPECT_NEAR(st.flDeltaT, 6.5, 1e-9);
    // The capacity is typed with one decimal in the shown unit, so it can differ from 14500 W by a
    // small rounding.
    EXPECT_NEAR(st.flCapReq, 14500, 0.05); // Btu/h typed with one decimal
    st.flTemCel = -18;
    st.flDeltaT = 6.5;
    st.flTemEva = -24.5;
    st.flCapReq = 14500;
    // Cleared first so the map holds only the candidates of the direct run.
    vClrItmAppo();
    ASSERT_EQ(eSelezione(st, 10.1, 15, false), SelOutcome::Done);
    std::map<std::string, double> want;
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT szCod, flResaPu FROM ItmAppo", rs));
    for (; !rs.Eof(); rs.MoveNext())
        want[rs["szCod"].toText()] = rs["flResaPu"].toNumber();
    ASSERT_EQ(got.size(), want.size());
    for (const Cand &c : got)
        EXPECT_NEAR(c.resa, want.at(c.cod), 1e-9 * c.resa) << c.cod;
}

// Four settings: "." and "," separators, each in SI and imperial units.
INSTANTIATE_TEST_SUITE_P(Settings, SelAeroeUnits,
                         ::testing::Values(std::make_pair(".", false), std::make_pair(",", false),
                                           std::make_pair(".", true), std::make_pair(",", true)));

// Opens the selection window three times from the main window; each time the caption must be
// program name, version and this window's title, not one with the title appended again.
TEST_F(SelAeroeWindow, MainCaptionDoesNotGrowWithEveryWindowOpened)
{
    Start();
    FrmMain main;
    vWireUnitCooler();
    main.vEnableTools();
    const std::string own = vb::Trim(stApp.szPrgName) + " " + vb::Trim(stApp.szVersion);
    std::vector<std::string> captions;
    for (int k = 0; k < 3; ++k) {
        ModalHelper sel("FrmSelAeroe", [&](QWidget *w) {
            captions.push_back(main.windowTitle().toStdString());
            clickButton(w, "Cmd(100)");
        });
        clickButton(&main, "Cmd(1)");
        ASSERT_TRUE(sel.appeared());
    }
    const std::string expected = own + " " + vb::Trim(stFrmTitle[FRM_SEL_AEROE].szTitle);
    EXPECT_EQ(captions, (std::vector<std::string>{expected, expected, expected}));
}
