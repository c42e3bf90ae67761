// Saving a calculation into the history and reading it back: the same
// configuration field by field, the date of the save, one transaction for
// both tables, the newest calculation of the circuit mode on opening, and
// "Storia" with the picker's codes 2 (print page 1) and 3 (recall).
#include "RztWinFixture.h"

#include "app/rzt/window/RztHistory.h"

#include "platform/vb/Text.h"

#include <QRadioButton>

using namespace rzttest;
using testsupport::childAs;
using testsupport::clickButton;

namespace {

// Every stored field of two configurations, side by side (name, a, b).
void expectSameConf(const ST_RZT_CONF &a, const ST_RZT_CONF &b)
{
#define SAME(f) EXPECT_EQ(a.f, b.f) << #f
#define NEAR(f) EXPECT_NEAR(a.f, b.f, 1e-9 * (1 + std::abs(a.f))) << #f
    SAME(iCalcType); SAME(szSpoCode); SAME(szSpoCod0); SAME(szSpoCod1); SAME(szSpoCod2); SAME(szSpoCod3);
    SAME(szSpoCod4); SAME(szSpoCod5); NEAR(flTemAria); NEAR(flUmiRela); NEAR(flAltitud);
    SAME(st_Motore.pkMoto); SAME(st_Motore.szDesc); SAME(st_Motore.iNumPo); NEAR(st_Motore.flFreq);
    SAME(st_Motore.i_Flag); SAME(st_Ventil.pkVent); SAME(st_Ventil.szDesc); NEAR(st_Ventil.flDiam);
    NEAR(st__Curve.flM0); NEAR(st__Curve.flM3); SAME(st__Curve.i_D2); NEAR(st__Curve.flW1);
    SAME(iNumUnita); SAME(bConWidth); SAME(iNumVenti); SAME(stLenPacc.pkLenPac); NEAR(stLenPacc.flLenPac);
    NEAR(flPreSono);
    NEAR(flCapReqL); SAME(iPoFlTypL); NEAR(flPorFluL); NEAR(flTemIngL); NEAR(flTemUscL); SAME(stFluidoL.szDes);
    SAME(stFluidoL.szCon); SAME(stFluidoL.iCodR); SAME(stFluidoL.iCodC); NEAR(stFluidoL.flF_0);
    SAME(stDiaTubL.pkTubo); NEAR(stDiaTubL.flGeomet); NEAR(flPerCaML); SAME(iNumRangL); NEAR(flPasAleL);
    SAME(stMatAleL.pkMatAle); SAME(stSpeAleL.pkSpeAle); NEAR(stSpeAleL.flSpesso); SAME(iNumTubiL);
    NEAR(flCapReqH); NEAR(flPorFluH); NEAR(flTemIngH); SAME(stFluidoH.szDes); SAME(stDiaTubH.pkTubo);
    SAME(iNumRangH); NEAR(flPasAleH); SAME(stSpeAleH.pkSpeAle); SAME(iNumTubiH);
    NEAR(flMassica); SAME(i_Massica); SAME(szCus); SAME(szNo0); SAME(szNo1);
    const ST_RZT_CAL_OUT &x = a.stCalOut, &y = b.stCalOut;
    EXPECT_EQ(x.iNumVent, y.iNumVent);
    EXPECT_EQ(x.iModelli, y.iModelli);
    EXPECT_EQ(x.szSiglaL, y.szSiglaL);
    EXPECT_EQ(x.szSiglaH, y.szSiglaH);
    EXPECT_EQ(x.iNumTuSL, y.iNumTuSL);
    EXPECT_EQ(x.iNumColH, y.iNumColH);
    for (auto m : {&ST_RZT_CAL_OUT::flShaPwr, &ST_RZT_CAL_OUT::flResa_L, &ST_RZT_CAL_OUT::flResa_H,
                   &ST_RZT_CAL_OUT::flDtResL, &ST_RZT_CAL_OUT::flPoArSc, &ST_RZT_CAL_OUT::flFluScH,
                   &ST_RZT_CAL_OUT::flTemUsL, &ST_RZT_CAL_OUT::flPerCaH, &ST_RZT_CAL_OUT::flLenPak,
                   &ST_RZT_CAL_OUT::flAltPak, &ST_RZT_CAL_OUT::flDiaCoL, &ST_RZT_CAL_OUT::flDt_LmH,
                   &ST_RZT_CAL_OUT::flDpvOut, &ST_RZT_CAL_OUT::flMassic, &ST_RZT_CAL_OUT::flSpColH})
        EXPECT_DOUBLE_EQ(x.*m, y.*m);
#undef SAME
#undef NEAR
}

} // namespace

class RztHistory : public RztWinFixture {
protected:
    int32_t lastKey()
    {
        const auto r = rows("RZTLCL", "SELECT MAX(pkStoKey) FROM TbLclRzt0");
        return r.empty() ? 0 : lVar2Lng(r[0][0]);
    }
    long count(const char *table)
    {
        const auto r = rows("RZTLCL", std::string("SELECT COUNT(*) FROM ") + table);
        return r.empty() ? -1 : lVar2Lng(r[0][0]);
    }
    // A selection run and saved; the window stays open.
    std::unique_ptr<FrmRztConfg> saved(bool two, const char *id)
    {
        auto w = open(two);
        typeIn(w.get(), 0, id);
        clickButton(w.get(), "Cmd(101)");
        EXPECT_NE(0, w->conf().stCalOut.flLenPak) << (errors().empty() ? "" : errors().back());
        clickButton(w.get(), "Cmd(105)");
        EXPECT_EQ("Calcolo salvato", msgs.boxes.back().text);
        return w;
    }
};

TEST_F(RztHistory, SavedCalculationReadsBackFieldByField)
{
    Start();
    auto w = open(true);
    typeIn(w.get(), 0, "101");
    typeIn(w.get(), 1, "32.5");
    // Additional data the run works with (a save stores the inputs of the
    // results it saves).
    stDag.iAnsiDin = 1;
    stDag.flPcaAgg = 12.5;
    stDag.szTPar_H = "C";
    clickButton(w.get(), "Cmd(101)");
    ASSERT_NE(0, w->conf().stCalOut.flLenPak);
    // Texts of the print dialog with apostrophes and blanks around.
    prtPage = 0;
    prtCus = "Rossi d'Italia S.p.A.";
    clickButton(w.get(), "Cmd(1)");
    ASSERT_EQ(1, askCount);
    const ST_RZT_DAGG dagSaved = stDag;
    clickButton(w.get(), "Cmd(105)");
    ASSERT_EQ("Calcolo salvato", msgs.boxes.back().text);
    const int32_t key = lastKey();
    ASSERT_GT(key, 0);

    ST_RZT_CONF back;
    ST_RZT_DAGG dag;
    dag.szPkSKey = std::to_string(key);
    ASSERT_TRUE(bLoadStRztConf(back, dag));
    EXPECT_EQ("Rossi d'Italia S.p.A.", back.szCus);
    EXPECT_EQ("Nota uno", back.szNo0);
    expectSameConf(w->conf(), back);
    // The additional data, and the time of the save as a date.
    EXPECT_EQ(vb::DateTimeSerial(2026, 3, 14, 9, 26, 53), dag.dtDataIns);
    EXPECT_EQ(1, dag.iAnsiDin);
    EXPECT_DOUBLE_EQ(12.5, dag.flPcaAgg);
    EXPECT_EQ("C", dag.szTPar_H);
    EXPECT_EQ(dagSaved.pkTubM_L, dag.pkTubM_L);
    EXPECT_DOUBLE_EQ(dagSaved.flDInt_L, dag.flDInt_L);
    EXPECT_EQ(dagSaved.stColDiaL.i_000Dia, dag.stColDiaL.i_000Dia);
    EXPECT_EQ(dagSaved.stColMatH.szTheMat, dag.stColMatH.szTheMat);
}

TEST_F(RztHistory, OpeningShowsTheNewestCalculationOfItsCircuitMode)
{
    Start();
    {
        auto w = saved(true, "201");
    }
    {
        auto w = saved(true, "202");
    }
    // The other mode has none: its defaults.
    {
        auto w = open(false);
        EXPECT_TRUE(textOf(w.get(), 0).isEmpty());
        EXPECT_EQ(0, w->conf().stCalOut.flLenPak);
        EXPECT_EQ("2226.000", textOf(w.get(), 100));
    }
    // Imperial units: the same record, shown in the imperial units.
    stUsrCfg.iImperial = 1;
    vInitUm();
    auto w = open(true);
    EXPECT_EQ("202", textOf(w.get(), 0));
    EXPECT_NE(0, w->conf().stCalOut.flLenPak);
    EXPECT_EQ(QString::fromStdString(szFmtUm(w->conf().flTemAria, UM_TEMP)), textOf(w.get(), 1));
    EXPECT_EQ(QString::fromStdString(szFmtUm(w->conf().flCapReqL, UM_POWER_KW)), textOf(w.get(), 100))
        << "the requirement, not the result";
    EXPECT_EQ("LT", w->TG->model()->data(w->TG->model()->index(0, 0), Qt::DisplayRole).toString());
    // Run again on what the boxes show: the inputs come back as they were.
    const ST_RZT_CONF before = w->conf();
    clickButton(w.get(), "Cmd(101)");
    EXPECT_NEAR(before.flTemAria, w->conf().flTemAria, 0.05);
    EXPECT_NEAR(before.flCapReqL, w->conf().flCapReqL, 0.01 * before.flCapReqL);
    EXPECT_NEAR(before.flPorFluL, w->conf().flPorFluL, 0.01 * before.flPorFluL);
}

TEST_F(RztHistory, AFailedSaveLeavesNoHalfOfTheCalculation)
{
    Start();
    auto w = saved(true, "301");
    const long rows0 = count("TbLclRzt0"), rows1 = count("TbLclRzt1");
    ASSERT_EQ(1, rows0);
    ASSERT_TRUE(CDatabase::instance().Execute(
        "RZTLCL", "CREATE TRIGGER NoResults BEFORE INSERT ON TbLclRzt1 BEGIN SELECT RAISE(ABORT, 'full'); END"));
    msgs.boxes.clear();
    clickButton(w.get(), "Cmd(105)");
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(0u, errors().back().rfind("Calcolo non salvato\r\n", 0)) << errors().back();
    EXPECT_NE(std::string::npos, errors().back().find("full")) << "the reason is given";
    EXPECT_EQ(rows0, count("TbLclRzt0"));
    EXPECT_EQ(rows1, count("TbLclRzt1"));
    // Once the tables take rows again, the next key follows the last one.
    ASSERT_TRUE(CDatabase::instance().Execute("RZTLCL", "DROP TRIGGER NoResults"));
    clickButton(w.get(), "Cmd(105)");
    EXPECT_EQ(2, lastKey());
    EXPECT_EQ(2, count("TbLclRzt1"));
}

TEST_F(RztHistory, StoriaRecallsAndPrints)
{
    Start();
    {
        auto w = saved(true, "401");
    }
    const int32_t first = lastKey();
    auto w = saved(true, "402");
    // Saved calculations of the other mode only: nothing to pick.
    {
        auto one = open(false);
        msgs.boxes.clear();
        clickButton(one.get(), "Cmd(106)");
        ASSERT_EQ(1u, errors().size());
        EXPECT_EQ("Nessun prodotto rispondente", errors().front());
        EXPECT_EQ(0, storyCount);
    }
    gbStereo = -1; // back to the two-circuit window, as its button would set it

    // Code 3: the chosen calculation comes back into the window.
    storyKey = std::to_string(first);
    storyCode = 3;
    clickButton(w.get(), "Cmd(106)");
    EXPECT_EQ(1, storyCount);
    EXPECT_EQ("401", textOf(w.get(), 0));
    EXPECT_EQ("401", w->conf().szSpoCode);
    EXPECT_NE(0, w->conf().stCalOut.flLenPak);

    // No choice: nothing changes.
    storyKey.clear();
    clickButton(w.get(), "Cmd(106)");
    EXPECT_EQ("401", textOf(w.get(), 0));

    // Code 2: page 1 of the chosen calculation without the print dialog, then
    // a fresh record under the recalled controls.
    storyKey = std::to_string(first + 1);
    storyCode = 2;
    clickButton(w.get(), "Cmd(106)");
    EXPECT_EQ(0, askCount);
    EXPECT_EQ(1, sheetPage);
    EXPECT_EQ("LT", sheet["A022"]);
    EXPECT_FALSE(sheet["A032"].empty());
    EXPECT_EQ("402", textOf(w.get(), 0));
    EXPECT_EQ(0, w->conf().stCalOut.flLenPak) << "the record is reset";
}

// A calculation saved in Italian comes back in English with its mixture: the
// list shows the names in the language in use, and the saved mixture is found
// by what it stands for, not by its Italian name.
TEST_F(RztHistory, AMixtureSavedInOneLanguageComesBackInTheOther)
{
    Start();
    {
        auto w = open(true);
        choose(w.get(), 104, "Glicole etilenico");
        choose(w.get(), 144, "Glicole etilenico 30%");
        ASSERT_EQ("Glicole etilenico 30%", chosen(w.get(), 144).toStdString());
        typeIn(w.get(), 0, "501");
        clickButton(w.get(), "Cmd(101)");
        clickButton(w.get(), "Cmd(105)");
        ASSERT_EQ("Calcolo salvato", msgs.boxes.back().text);
    }
    // The program started again in English on the same folder.
    testsupport::vStopProgram();
    folder->setCfg("LINGUA", "1");
    testsupport::vEnterProgramFolder(*folder);
    Start();
    auto w = open(true);
    EXPECT_EQ("501", textOf(w.get(), 0));
    EXPECT_EQ("Ethylene glycol 30%", chosen(w.get(), 144).toStdString());
}

TEST_F(RztHistory, AKeyPastTheLongIsRefusedWithoutAWrite)
{
    Start();
    auto w = open(true);
    typeIn(w.get(), 0, "601");
    clickButton(w.get(), "Cmd(101)");
    ASSERT_NE(0, w->conf().stCalOut.flLenPak);
    ASSERT_TRUE(CDatabase::instance().Execute(
        "RZTLCL", "INSERT INTO TbLclRzt0 (pkStoKey, gbStereo) VALUES (2147483647, 1)"));
    msgs.boxes.clear();
    EXPECT_EQ(0, lSaveRztCalc(w->conf(), stDag));
    EXPECT_EQ(std::vector<std::string>{"Calcolo non salvato"}, errors());
    EXPECT_EQ(1, count("TbLclRzt0"));
    EXPECT_EQ(0, count("TbLclRzt1"));
    // One below the last Long still takes the last key.
    ASSERT_TRUE(CDatabase::instance().Execute("RZTLCL", "UPDATE TbLclRzt0 SET pkStoKey=2147483646"));
    msgs.boxes.clear();
    EXPECT_EQ(2147483647, lSaveRztCalc(w->conf(), stDag));
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(ui::MsgIcon::Information, msgs.boxes.back().icon) << "a save is no error";
}
