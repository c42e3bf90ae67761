// The result grid: the cells of a row, the marks and their reasons, the
// prices, sorting, and the row actions (customer, cart) — on rows of
// ItmAppo written by the test.
#include "BrineFixture.h"

#include "app/catalog/CatalogSupport.h"
#include "app/selection/WorkTables.h"
#include "support/PaperFit.h"
#include "support/RecorderScope.h"
#include "support/UserTyping.h"

#include <QLineEdit>
#include <QTimer>

using namespace testsupport;
using brinetest::choose;
using brinetest::typeIn;

namespace {

class BrineGrid : public BrineFixture {
protected:
    void SetUp() override
    {
        BrineFixture::SetUp();
        w = std::make_unique<FrmSelBrine>();
        w->load();
        ST_SEL_BRI &s = w->calc.stSel;
        s.flTemAri = 5;
        s.flFluMod = 2.0;
        s.flCapReq = 20;
        ASSERT_TRUE(vClrItmAppo());
    }
    void TearDown() override
    {
        w.reset();
        BrineFixture::TearDown();
    }
    // A row of the model with its rating figures.
    void row(const char *cod, int16_t units, double resa, double dp, double limTem, double porMin = 0)
    {
        ST_ITEM st;
        db::Recordset rs;
        ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ColdItem WHERE szCod=?", rs, {std::string(cod)}));
        ASSERT_FALSE(rs.Eof());
        vLoadStItm(st, rs, 8);
        st.iNumUnit = units;
        st.flResaUn = st.flResaPu = resa;
        st.flDtReal = st.flDeltaP = dp;
        st.flPorFlu = 1000;
        st.flTUsFlu = 9;
        st.flMargin = (units * resa / 20 - 1) * 100;
        st.iCollNdx = 1;
        st.iCircuit = st.iCircui1;
        st.szDes = st.szCod + " W" + std::to_string(st.iCircuit);
        ASSERT_TRUE(vInsItmAppo(st, "ItmAppo", limTem, 0, porMin));
    }
    std::vector<std::string> column(int c) const
    {
        std::vector<std::string> v;
        for (int r = 0; r < w->arr.rowCount(); ++r)
            v.push_back(w->arr.Value(r, c));
        return v;
    }
    std::unique_ptr<FrmSelBrine> w;
};

TEST_F(BrineGrid, RowsAreMarkedForTheirOwnReasonAndPricedInOrder)
{
    ASSERT_TRUE(choose(w->Cmb[11], "Sbrinamento elettrico"));
    // Prices rise with the model: the rows come back in this order.
    row("BC45-1A", 1, 21, 100, 5);    // limit equal to the air: no mark
    row("BC45-2A", 1, 21, 100.1, 5);  // pressure drop above 100
    row("BC45-3A", 1, 21, 40, 5.1);   // limit above the air
    row("BC45-4A", 1, 22, 40, -30);   // no mark
    w->vFillGrid();
    ASSERT_EQ(w->arr.rowCount(), 4);
    EXPECT_EQ(column(0), (std::vector<std::string>{"  1 x", "* 1 x", "* 1 x", "  1 x"}));
    // Each marked row names its reason in its note.
    EXPECT_EQ(column(kBrineColNote), (std::vector<std::string>{"", "Perdita di carico fluido elevata",
                                                               "Provvedere un sistema e un nr. sbrinamenti adeguato", ""}));
    EXPECT_EQ(column(14), (std::vector<std::string>{"BC45-1A", "BC45-2A", "BC45-3A", "BC45-4A"}));
    EXPECT_EQ(w->arr.Value(0, 1), "BC45-1A W2");
    EXPECT_EQ(w->arr.Value(0, 3), szFmtUm(21, UM_POWER_KW));
    EXPECT_EQ(w->arr.Value(0, 4), szFmtUm(5, UM_PCT_1));
    EXPECT_EQ(w->arr.Value(0, 6), szFmtUm(1000, UM_LIQ_FLOW));
    for (const std::string &p : column(11))
        EXPECT_NE(p.substr(0, 2), "* ") << p;
    // The note printed for each marked row is its own.
    ST_PRT p = stBrinePrt(w->shown, w->arr, 1);
    EXPECT_EQ(p[435], "*  Perdita di carico fluido elevata");
    p = stBrinePrt(w->shown, w->arr, 2);
    EXPECT_EQ(p[435], "*  Provvedere un sistema e un nr. sbrinamenti adeguato");
    p = stBrinePrt(w->shown, w->arr, 0);
    EXPECT_EQ(p[435], "");
}

TEST_F(BrineGrid, RowsAboveTheMaximumPressureDropTypedCarryItsMarkAndNote)
{
    ST_SEL_BRI &s = w->calc.stSel;
    s.flMaxDP = 60;
    row("BC45-1A", 1, 21, 60, 5);    // at the maximum: no mark
    row("BC45-2A", 1, 21, 60.1, 5);  // above it
    row("BC45-3A", 1, 21, 65, 5.1);  // above it, and the limit above the air
    row("BC45-4A", 1, 22, 40, 5.1);  // the limit alone
    w->vFillGrid();
    ASSERT_EQ(w->arr.rowCount(), 4);
    EXPECT_EQ(column(0), (std::vector<std::string>{"  1 x", "* 1 x", "* 1 x", "* 1 x"}));
    // The note names the limit passed; several reasons by their short names.
    const std::string frost = "Provvedere un sistema e un nr. sbrinamenti adeguato";
    EXPECT_EQ(column(kBrineColNote), (std::vector<std::string>{"", "Perdita di carico oltre il massimo",
                                                               "DP > max; Sbrinamento", frost}));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(stBrinePrt(w->shown, w->arr, r)[435], r == 0 ? std::string() : "*  " + column(kBrineColNote)[r]) << r;
    // A verification has no maximum: the pressure drop marks above 100 kPa only.
    s.iSelMode = 1;
    s.flMaxDP = 0;
    w->vFillGrid();
    EXPECT_EQ(column(kBrineColNote), (std::vector<std::string>{"", "", frost, frost}));
}

// A selection that found no row within the capacity band offers units above
// its top: each says so. A row rated on the largest of several flows that
// meet the outlet names the smaller one, for all its units, without a mark.
TEST_F(BrineGrid, RowsAboveTheCapacityBandAndRowsOfSeveralFlowsSaySo)
{
    w->calc.flCapTop = 21.5;
    row("BC45-1A", 1, 21.5, 40, -30);     // at the top: no mark
    row("BC45-2A", 1, 21.6, 40, -30);     // above it
    row("BC45-3A", 1, 21, 40, -30, 800);  // on one of two flows
    row("BC45-4A", 2, 10.8, 40, -30, 800); // above it, on one of two flows
    w->vFillGrid();
    ASSERT_EQ(w->arr.rowCount(), 4);
    const std::string flow = " " + vb::Trim(stUm[UM_LIQ_FLOW].szUm);
    EXPECT_EQ(column(0), (std::vector<std::string>{"  1 x", "* 1 x", "  1 x", "* 2 x"}));
    EXPECT_EQ(column(kBrineColNote),
              (std::vector<std::string>{"", "Capacit\xC3\xA0 oltre la banda richiesta",
                                        "Uscita raggiunta anche con 800" + flow,
                                        "Capacit\xC3\xA0 > banda; Uscita raggiunta anche con 1600" + flow}));
    EXPECT_EQ(stBrinePrt(w->shown, w->arr, 1)[435], "*  Capacit\xC3\xA0 oltre la banda richiesta");
    EXPECT_EQ(stBrinePrt(w->shown, w->arr, 2)[435], "Uscita raggiunta anche con 800" + flow);
    // A verification has no band.
    w->calc.stSel.iSelMode = 1;
    w->vFillGrid();
    EXPECT_EQ(column(0), (std::vector<std::string>{"  1 x", "  1 x", "  1 x", "  2 x"}));
}

TEST_F(BrineGrid, OptionWithoutPriceShowsTheListPriceMarked)
{
    // Stainless tubes are quoted on request.
    ASSERT_TRUE(choose(w->Cmb[7], "Tubi in acciaio inox"));
    row("BC45-2A", 1, 11, 40, -30);
    row("BC45-1A", 1, 7, 40, -30);
    w->vFillGrid();
    ASSERT_EQ(w->arr.rowCount(), 2);
    EXPECT_EQ(column(14), (std::vector<std::string>{"BC45-1A", "BC45-2A"}));
    for (const std::string &p : column(11))
        EXPECT_EQ(p.substr(0, 2), "* ") << p;
}

TEST_F(BrineGrid, FlowModeShowsTheOutletAndImperialTheCapacityInBtu)
{
    w->calc.stSel.flFluMod = 1.0;
    row("BC45-1A", 2, 7, 40, -30);
    w->vFillGrid();
    EXPECT_EQ(w->arr.Value(0, 6), szFmtUm(9, UM_TEMP));
    EXPECT_EQ(w->TG->model()->headerData(6, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
              szCapUm(gszGrdCap[8], UM_TEMP));

    stUsrCfg.iImperial = -1;
    vInitUm();
    w->calc.stSel.flFluMod = 2.0;
    w->vFillGrid();
    EXPECT_EQ(w->arr.Value(0, 3), szFmtUm(14000, UM_POWER_W));
    stUsrCfg.iImperial = 0;
    vInitUm();
}

TEST_F(BrineGrid, HeaderClickSortsByTextOrNumberAndNotInAVerification)
{
    ASSERT_TRUE(choose(w->Cmb[11], "Sbrinamento elettrico"));
    row("BC45-3A", 1, 25, 40, -30);
    row("BC45-1A", 3, 7, 40, -30);
    row("BC45-2A", 2, 11, 40, -30);
    w->vFillGrid();
    const auto byPrice = column(14);
    w->TG_HeadClick(1); // model: text order
    EXPECT_EQ(column(14), (std::vector<std::string>{"BC45-1A", "BC45-2A", "BC45-3A"}));
    EXPECT_EQ(column(0)[0], "3 x"); // the copy holds trimmed texts
    w->TG_HeadClick(3); // capacity: by number, 21, 22, 25
    EXPECT_EQ(column(14), (std::vector<std::string>{"BC45-1A", "BC45-2A", "BC45-3A"}));
    w->TG_HeadClick(7); // air flow: by number, twice the same
    const auto byAir = column(14);
    w->TG_HeadClick(7);
    EXPECT_EQ(column(14), byAir);
    w->TG_HeadClick(11);
    EXPECT_EQ(column(14), byPrice);
    EXPECT_EQ(column(kBrineColNote), (std::vector<std::string>{"", "", ""}));

    // A verification's grid is not sorted.
    w->calc.stSel.iSelMode = 1;
    w->vFillGrid();
    const auto before = column(14);
    w->TG_HeadClick(1);
    EXPECT_EQ(column(14), before);
}

TEST_F(BrineGrid, CustomerIsAskedOnceAndCancelAddsNoCartRow)
{
    row("BC45-1A", 3, 7, 100.1, -30);
    w->vFillGrid();
    auto cartRows = [] {
        db::Recordset rs;
        EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT i_Qta, szCus FROM TbCart", rs));
        std::vector<std::pair<long, std::string>> v;
        for (; rs.isOpen() && !rs.Eof(); rs.MoveNext())
            v.emplace_back(rs["i_Qta"].toInteger(), rs["szCus"].toText());
        return v;
    };
    {
        ModalHelper cus("FrmDefCus", [](QWidget *d) { d->close(); });
        w->Cmd[2]->click();
        EXPECT_TRUE(cus.appeared());
    }
    EXPECT_TRUE(cartRows().empty());
    for (int k = 0; k < 2; ++k) {
        std::unique_ptr<ModalHelper> cus;
        if (k == 0)
            cus = std::make_unique<ModalHelper>("FrmDefCus", [](QWidget *d) {
                typeIn(d, "Txt(0)", "Bianchi");
                clickButton(d, "Cmd(101)");
            });
        ModalHelper cart("FrmCart", [](QWidget *c) { clickButton(c, "Cmd(100)"); });
        w->Cmd[2]->click();
        EXPECT_TRUE(cart.appeared());
    }
    const auto rows = cartRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, 3); // "* 3 x": three units
    EXPECT_EQ(rows[1].second, "Bianchi");

    // A new calculation asks again.
    w->vFillGrid();
    ModalHelper again("FrmDefCus", [](QWidget *d) { d->close(); });
    w->Cmd[2]->click();
    EXPECT_TRUE(again.appeared());
}

TEST_F(BrineGrid, NoRowSaysSoAndEmptiesTheGrid)
{
    row("BC45-1A", 1, 7, 40, -30);
    w->vFillGrid();
    ASSERT_EQ(w->arr.rowCount(), 1);
    ASSERT_TRUE(vClrItmAppo());
    msgs.clear();
    w->vFillGrid();
    EXPECT_EQ(w->arr.rowCount(), 0);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "Nessun prodotto rispondente");
    // Row actions do nothing on an empty grid.
    msgs.clear();
    for (int b : {1, 2, 3})
        w->Cmd[b]->click();
    EXPECT_TRUE(msgs.boxes.empty());
}

} // namespace

TEST_F(BrineGrid, ALongCustomerIsKeptWholeInTheCartAndOnPaper)
{
    // A customer of 100 characters typed into the dialog goes whole into the
    // cart's row, comes back whole from it onto the order form, and prints
    // whole there and on the sheet (smaller, or on two lines).
    const std::string cus = testsupport::kLongCustomer;
    ASSERT_EQ(cus.size(), 100u);
    row("BC45-1A", 3, 7, 100.1, -30);
    w->vFillGrid();
    testsupport::RecorderScope scope;
    const prt::Recorder &rec = scope.recorder();
    bool orderForm = false;
    {
        ModalHelper ask("FrmDefCus", [&](QWidget *d) {
            testsupport::keyIn(childAs<QLineEdit>(d, "Txt(0)"), cus); // typed key by key
            clickButton(d, "Cmd(101)");
        });
        ModalHelper cart("FrmCart", [&](QWidget *c) {
            ModalHelper header("FrmDefCus", [&](QWidget *d) {
                childAs<QLineEdit>(d, "Txt(0)")->clear(); // the order form's own customer: none
                clickButton(d, "Cmd(101)");
            });
            ModalHelper form("PrtCart", [&](QWidget *p) {
                clickButton(p, "Cmd(1)");
                orderForm = testsupport::printedWhole(rec.last(), cus);
                clickButton(p, "Cmd(0)");
            });
            clickButton(c, "Cmd(1)");
            EXPECT_TRUE(form.appeared());
            clickButton(c, "Cmd(100)");
        });
        w->Cmd[2]->click();
        ASSERT_TRUE(cart.appeared());
    }
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT szCus FROM TbCart", rs));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs["szCus"].toText(), cus);
    EXPECT_TRUE(orderForm) << "the order form cut the customer";

    // The sheet of the same calculation takes the customer given for it.
    bool sheet = false;
    ModalHelper prt("PrtBrine", [&](QWidget *p) {
        clickButton(p, "Cmd(1)");
        sheet = testsupport::printedWhole(rec.last(), cus);
        clickButton(p, "Cmd(0)");
    });
    w->Cmd[1]->click();
    EXPECT_TRUE(prt.appeared());
    EXPECT_TRUE(sheet) << "the sheet cut the customer";
}

TEST_F(BrineGrid, EscInTheCustomerDialogGivesThePrintAndTheCartUp)
{
    // Esc never stands for "&Ok": no sheet, no cart row, no customer kept.
    row("BC45-1A", 3, 7, 100.1, -30);
    w->vFillGrid();
    QStringList opened;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->objectName() != "FrmDefCus" && t != w.get() && !opened.contains(t->objectName())) {
                opened << t->objectName();
                t->close();
            }
    });
    watch.start(20);
    for (int cmd : {1, 2}) {
        ModalHelper cus("FrmDefCus", [](QWidget *d) {
            testsupport::keyIn(childAs<QLineEdit>(d, "Txt(0)"), "Bianchi");
            QTest::keyClick(d, Qt::Key_Escape);
        });
        w->Cmd[cmd]->click();
        EXPECT_TRUE(cus.appeared()) << cmd;
    }
    watch.stop();
    EXPECT_TRUE(opened.isEmpty()) << opened.join(", ").toStdString();
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT COUNT(*) AS n FROM TbCart", rs));
    EXPECT_EQ(rs["n"].toInteger(), 0);
    EXPECT_EQ(w->shown.sel.szCus, "");
}
