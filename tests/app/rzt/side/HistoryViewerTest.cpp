// The history picker and the motor and fan viewer, used as a user uses them.
#include "SideFixture.h"

#include "app/rzt/side/FrmRztMotVe.h"
#include "app/rzt/side/FrmRztStory.h"
#include "app/rzt/side/RztSide.h"

#include <QHeaderView>

using testsupport::clickButton;
using testsupport::ModalHelper;

namespace {

// The texts of one grid column, top to bottom.
std::vector<std::string> column(const ui::XArray &a, int col)
{
    // Reads the cells top to bottom, exactly as the grid's data holds them after any sort.
    std::vector<std::string> out;
    for (int r = 0; r < a.rowCount(); ++r)
        out.push_back(a.Value(r, col));
    return out;
}

class Story : public SideFixture {
protected:
    void SetUp() override
    {
        SideFixture::SetUp();
        Start();
        // With gbStereo set to -1 the picker lists the rows saved with mode "1". The one-circuit
        // test sets it to 0 to list the mode "2" row instead.
        gbStereo = -1;
        // Three two-circuit entries, saved in another order than their keys,
        // and one of one circuit.
        save(11, "1", "2026-03-02 10:00:00", "Beta", "Motore B", "Ventola 2", 120.5, 40);
        save(12, "1", "2026-01-15 09:30:00", "alfa", "Motore A", "Ventola 3", 9.75, 300);
        save(13, "1", "2026-02-20 18:45:00", "Gamma", "Motore C", "Ventola 1", 1000, 5);
        save(14, "2", "2026-01-01 08:00:00", "Solo", "Motore A", "Ventola 1", 50, 0);
    }
    void save(int key, const char *mode, const char *date, const char *id, const char *mot, const char *ven,
              double capL, double capH)
    {
        // Both the motor and the fan key are fixed at 1, because these tests read only the text
        // and number columns.
        ASSERT_TRUE(CDatabase::instance().Execute(
            "RZTLCL",
            "INSERT INTO TbLclRzt0 (pkStoKey, gbStereo, dtDataIns, szSpoCode, szDescMot, szDescVen, flCapReqL, "
            "flCapReqH, pkMotoMot, pkVentVen) VALUES (?,?,?,?,?,?,?,?,1,1)",
            {static_cast<int64_t>(key), std::string(mode), std::string(date), std::string(id), std::string(mot),
             std::string(ven), capL, capH}));
        ASSERT_TRUE(CDatabase::instance().Execute("RZTLCL", "INSERT INTO TbLclRzt1 (pkStoKey) VALUES (?)",
                                                  {static_cast<int64_t>(key)}));
    }
};

} // namespace

TEST_F(Story, ListsTheEntriesOfTheCircuitModeAndSortsByEachColumn)
{
    FrmRztStory f;
    f.load();
    // The default order is by date, oldest first: 12, 13, 11. Capacities are shown with three
    // decimals, as in 9.750.
    EXPECT_EQ(column(f.xArr, 6), (std::vector<std::string>{"12", "13", "11"})); // oldest first, no one-circuit entry
    EXPECT_EQ(column(f.xArr, 4), (std::vector<std::string>{"9.750", "1000.000", "120.500"}));
    EXPECT_EQ(f.TG->row(), 0);
    EXPECT_EQ(f.TG->model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
              szCapUm("Cap.Req.L", UM_POWER_KW));

    struct Case {
        int col;
        std::vector<std::string> keys;
    } cases[] = {
        {1, {"12", "11", "13"}}, // text, without regard to case
        {2, {"12", "11", "13"}},
        {4, {"12", "11", "13"}}, // numbers: 9.8 < 120.5 < 1000
        {5, {"13", "11", "12"}},
        {0, {"12", "13", "11"}}, // dates
        {0, {"12", "13", "11"}}, // the same order again
    };
    for (const Case &c : cases) {
        f.TG->horizontalHeader()->sectionClicked(c.col);
        EXPECT_EQ(column(f.xArr, 6), c.keys) << "column " << c.col;
        // Every sort brings the selection back to the first row.
        EXPECT_EQ(f.TG->row(), 0);
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(Story, RecallAndPrintHandBackTheChosenEntry)
{
    struct Case {
        const char *button;
        int row;
        const char *key;
        int code;
    } cases[] = {{"Cmd(3)", 1, "13", 3}, {"Cmd(1)", 2, "11", 2}, {"Cmd(100)", 1, "", 0}};
    for (const Case &c : cases) {
        // Reset before each call so that the expected value must have been set by that call.
        giCtxType = 0;
        ModalHelper h("FrmRztStory", [&c](QWidget *w) {
            auto *f = static_cast<FrmRztStory *>(w);
            f->TG->setRow(c.row);
            clickButton(w, c.button);
        });
        vRztStory();
        EXPECT_TRUE(h.appeared());
        EXPECT_EQ(stDag.szPkSKey, c.key) << c.button;
        EXPECT_EQ(stDag.iStoReCo, c.code) << c.button;
        EXPECT_EQ(giCtxType, 2048);
    }
}

TEST_F(Story, DeleteRemovesBothRowsAndClosesWhenNoneIsLeft)
{
    // The answers are consumed in order: a No for the first delete, then a Yes for each of the
    // three deletes that follow.
    msgs.answers = {ui::kNo, ui::kYes, ui::kYes, ui::kYes};
    ModalHelper h("FrmRztStory", [this](QWidget *w) {
        auto *f = static_cast<FrmRztStory *>(w);
        // In date order, row 1 is entry 13. Selecting it sets stDag's key even though the delete
        // is then declined.
        f->TG->setRow(1);
        clickButton(w, "Cmd(2)"); // No: nothing
        EXPECT_EQ(f->iRows(), 3);
        EXPECT_EQ(stDag.szPkSKey, "13");
        clickButton(w, "Cmd(2)");
        EXPECT_EQ(column(f->xArr, 6), (std::vector<std::string>{"12", "11"}));
        EXPECT_EQ(f->TG->row(), 0);
        EXPECT_EQ(one("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt1 WHERE pkStoKey=13"), "0");
        EXPECT_EQ(one("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt0 WHERE pkStoKey=13"), "0");
        clickButton(w, "Cmd(2)");
        // That delete removes the last listed entry, so the picker closes, clears the key and
        // code, and reports no matching product. Entry 14 belongs to the other mode and is kept.
        clickButton(w, "Cmd(2)"); // the last one: the picker closes
    });
    vRztStory();
    EXPECT_TRUE(h.appeared());
    EXPECT_EQ(stDag.szPkSKey, "");
    EXPECT_EQ(stDag.iStoReCo, 0);
    EXPECT_EQ(errors(), std::vector<std::string>{"Nessun prodotto rispondente"});
    EXPECT_EQ(one("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt0"), "1"); // the one-circuit entry
    EXPECT_EQ(one("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt1"), "1");
}

TEST_F(Story, NoEntryForTheModeShowsNothingToChoose)
{
    exec("RZTLCL", "DELETE FROM TbLclRzt0 WHERE gbStereo=1");
    // Values left over from earlier are expected to be cleared even though no window opens.
    stDag.szPkSKey = "12";
    stDag.iStoReCo = 3;
    vRztStory(); // no window: it would wait for the helper that is not there
    EXPECT_EQ(errors(), std::vector<std::string>{"Nessun prodotto rispondente"});
    EXPECT_EQ(stDag.szPkSKey, "");
    EXPECT_EQ(stDag.iStoReCo, 0);
}

// ---- motor and fan viewer ------------------------------------------------------

namespace {

class MotVe : public SideFixture {
protected:
    void SetUp() override
    {
        SideFixture::SetUp();
        Start();
        // Reset so the tests can tell whether the viewer reports a catalogue change.
        lRztMotKey = 2; // curves with the fans 1, 2, 3, 4 and 6
        bRztCatChg = false;
    }
};

} // namespace

TEST_F(MotVe, ShowsTheMotorAndItsFansAndSortsThem)
{
    // A description that starts with a number sorts as text all the same.
    exec("VARNEL", "UPDATE TbRztVent SET szDesc='9 pale Ventola' WHERE pkVent=3");
    FrmRztMotVe f;
    f.load();
    EXPECT_EQ(f.Txt[0]->text().toStdString(), "Motore AC 8 poli 400V 50Hz");
    EXPECT_EQ(f.Txt[1]->text().toStdString(), "8");
    EXPECT_EQ(f.Txt[3]->text().toStdString(), szFmtUm(70, UM_TEMP));
    EXPECT_FALSE(f.Txt[0]->isEnabled());
    EXPECT_EQ(column(f.xArr, 7), (std::vector<std::string>{"1", "2", "3", "4", "6"}));
    EXPECT_EQ(column(f.xArr, 2)[4], "Soffiante");
    EXPECT_EQ(column(f.xArr, 2)[0], "Aspirante");

    f.TG->horizontalHeader()->sectionClicked(0);
    // The last key in this order is 2, and column 4 is expected to sort the diameters as numbers.
    EXPECT_EQ(column(f.xArr, 7), (std::vector<std::string>{"3", "4", "6", "1", "2"})); // as text
    f.TG->horizontalHeader()->sectionClicked(4);
    EXPECT_EQ(column(f.xArr, 4), (std::vector<std::string>{"800", "910", "1000", "1250", "1250"}));
    EXPECT_TRUE(errors().empty());
}

TEST_F(MotVe, DoubleClickPicksTheFanAndUscitaPicksNone)
{
    ModalHelper pick("FrmRztMotVe", [](QWidget *w) {
        auto *f = static_cast<FrmRztMotVe *>(w);
        // Row 2 of motor 2's fan list is fan 3, and that is what lRztMotVe returns.
        f->TG->setRow(2);
        emit f->TG->doubleClicked(f->TG->model()->index(2, 0));
    });
    EXPECT_EQ(lRztMotVe(), 3);
    EXPECT_TRUE(pick.appeared());

    // Leaving without a pick returns kRztNoVen and reports no catalogue change.
    ModalHelper leave("FrmRztMotVe", [](QWidget *w) { clickButton(w, "Cmd(100)"); });
    EXPECT_EQ(lRztMotVe(), kRztNoVen);
    EXPECT_FALSE(bRztCatChg);
}

TEST_F(MotVe, DeletingCurvesTellsTheConfiguratorAndTheLastOneCloses)
{
    lRztMotKey = 3; // curves with the fans 3 and 4
    msgs.answers = {ui::kYes, ui::kYes};
    ModalHelper h("FrmRztMotVe", [this](QWidget *w) {
        auto *f = static_cast<FrmRztMotVe *>(w);
        // Row 1 is fan 4. Once its curve is deleted, only fan 3 is left, and deleting that last
        // curve closes the viewer with the no-product message.
        f->TG->setRow(1);
        clickButton(w, "Cmd(0)");
        EXPECT_EQ(column(f->xArr, 7), std::vector<std::string>{"3"});
        EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztCurv WHERE pkMoto=3 AND pkVent=4"), "0");
        clickButton(w, "Cmd(0)");
    });
    EXPECT_EQ(lRztMotVe(), kRztNoVen);
    EXPECT_TRUE(h.appeared());
    EXPECT_TRUE(bRztCatChg);
    EXPECT_EQ(errors(), std::vector<std::string>{"Nessun prodotto rispondente"});
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztCurv WHERE pkMoto=3"), "0");
    EXPECT_EQ(one("VARNEL", "SELECT COUNT(*) FROM TbRztCurv WHERE pkMoto=2"), "5"); // other motors keep theirs
}

TEST_F(Story, AOneCircuitEntryShowsNoHtCapacity)
{
    // With gbStereo at 0 only entry 14 is listed, and its empty second-capacity column is hidden.
    gbStereo = 0;
    FrmRztStory f;
    f.load();
    EXPECT_EQ(column(f.xArr, 6), (std::vector<std::string>{"14"}));
    EXPECT_EQ(column(f.xArr, 4), (std::vector<std::string>{"50.000"}));
    EXPECT_EQ(column(f.xArr, 5), (std::vector<std::string>{""}));
    EXPECT_TRUE(f.TG->isColumnHidden(5));
}
