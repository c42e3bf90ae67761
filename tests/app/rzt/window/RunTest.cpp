// "&Calcolo" with the real engine: the checks before a run, a selection and a
// verification in each circuit mode, the results in the boxes and the grid,
// and the messages of a run that finds nothing.
#include "RztWinFixture.h"

#include "platform/ui/Controls.h"
#include "platform/vb/Text.h"
#include "support/UserTyping.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace rzttest;
using testsupport::childAs;
using testsupport::clickButton;

namespace {

void verification(FrmRztConfg *w) { childAs<QRadioButton>(w, "Opt(1)")->click(); }

} // namespace

class RztRun : public RztWinFixture {
protected:
    std::string lastError() const { return errors().empty() ? std::string() : errors().back(); }
};

TEST_F(RztRun, SelectionInEachCircuitMode)
{
    Start();
    for (bool two : {true, false}) {
        SCOPED_TRACE(two ? "two circuits" : "one circuit");
        msgs.boxes.clear();
        auto w = open(two);
        const QString required = textOf(w.get(), 100);
        typeIn(w.get(), 0, "101");
        clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << lastError();
        const ST_RZT_CONF &p = w->conf();
        ASSERT_NE(0, p.stCalOut.flLenPak);
        EXPECT_EQ("LT", cell(w.get(), 0, 0));
        EXPECT_EQ(two ? "HT" : "", cell(w.get(), 1, 0));
        EXPECT_EQ(QString::fromStdString(vb::Trim(p.stCalOut.szSiglaL)), cell(w.get(), 0, 2));
        EXPECT_FALSE(cell(w.get(), 0, 2).isEmpty());
        EXPECT_EQ(QString::fromStdString(szFmtUm(p.stCalOut.flResa_L, UM_POWER_KW)), cell(w.get(), 0, 3));
        EXPECT_EQ(QString::fromStdString(szFmtUm((p.stCalOut.flDtResL - 1) * 100, UM_PCT_2)), cell(w.get(), 0, 4));
        EXPECT_GE(p.stCalOut.flDtResL, 1.0) << "a selection meets the requirement";
        // The air flow of the result is a mass flow, caption and value alike.
        EXPECT_EQ(QString::fromStdString(szFmtUm(p.stCalOut.flPoArSc, UM_MASS_FLOW)), cell(w.get(), 0, 7));
        EXPECT_TRUE(w->TG->model()->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString().contains(
            QString::fromStdString(vb::Trim(stUm[UM_MASS_FLOW].szUm))));
        // The boxes keep the requirement; the result is in the grid.
        EXPECT_EQ(required, textOf(w.get(), 100));
        EXPECT_EQ(QString::fromStdString(szFmtUm(p.flPreSono, UM_DBA)), textOf(w.get(), 6));
        EXPECT_EQ(QString::number(p.stCalOut.iNumVent), textOf(w.get(), 5));
        // The outlet of each unit is in the grid; the outlet box keeps the
        // duty as given (0: not given).
        EXPECT_EQ(QString::fromStdString(szFmtUm(p.stCalOut.flTemUsL, UM_TEMP)), cell(w.get(), 0, 6));
        EXPECT_EQ(QString::fromStdString(szFmtUm(0, UM_TEMP)), textOf(w.get(), 103));
        EXPECT_EQ(QString::fromStdString(szFmtUm(170000, UM_LIQ_FLOW)), textOf(w.get(), 101)) << "the total flow";
        EXPECT_EQ(lVar2Lng(vb::Variant(p.stCalOut.flLenPak * 1000)),
                  lVar2Lng(vb::Variant(vb::Trim(vb::Left(chosen(w.get(), 52).toStdString(), 100)))));
        if (two) {
            for (int i = 20; i <= 25; ++i)
                EXPECT_FALSE(textOf(w.get(), i).trimmed().isEmpty()) << "code segment " << i - 20;
        }
    }
}

TEST_F(RztRun, VerificationOfTheSelectedUnit)
{
    Start();
    for (bool two : {true, false}) {
        SCOPED_TRACE(two ? "two circuits" : "one circuit");
        auto w = open(two);
        typeIn(w.get(), 0, "101");
        clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << lastError();
        const ST_RZT_CONF sel = w->conf();

        // The selected build stays in the boxes, its pack chosen in the list
        // of a verification: rate it as it is.
        verification(w.get());
        EXPECT_EQ(QString::number(std::lround(sel.stCalOut.flLenPak * 1000)), chosen(w.get(), 52));
        clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << lastError();
        const ST_RZT_CONF &ver = w->conf();
        EXPECT_EQ(1, ver.iCalcType);
        EXPECT_EQ(sel.stCalOut.iNumVent, ver.stCalOut.iNumVent);
        EXPECT_DOUBLE_EQ(sel.stCalOut.flLenPak, ver.stCalOut.flLenPak);
        EXPECT_NEAR(sel.stCalOut.flResa_L, ver.stCalOut.flResa_L, 0.05 * sel.stCalOut.flResa_L);
        EXPECT_TRUE(cell(w.get(), 0, 4).isEmpty()) << "no margin in a verification";
        EXPECT_TRUE(w->TG->isColumnHidden(4));
        EXPECT_EQ(two ? QString::fromStdString(szFmtUm(ver.stCalOut.flResa_H, UM_POWER_KW)) : QString(),
                  cell(w.get(), 1, 3));
        // The same curve and fans, no 32 dB taken off in a verification.
        EXPECT_EQ(sel.stCalOut.iNumVent, sel.iNumVenti);
        EXPECT_NEAR(sel.flPreSono + 32.0, ver.flPreSono, 1.5);
        EXPECT_NEAR(sel.stCalOut.flShaPwr, ver.stCalOut.flShaPwr, 0.1 * ver.stCalOut.flShaPwr);
    }
}

TEST_F(RztRun, AirWarmerThanTheHtInletNamesTheHtCircuit)
{
    Start();
    // The HT inlet worked out from its outlet (flow and capacity given) lies
    // below the air.
    struct Case {
        const char *air, *ltIn, *ltOut, *htIn, *htOut;
        int label;
    } cases[] = {{"55", "58.4", "0", "0", "30", 202}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        msgs.boxes.clear();
        auto w = open(true);
        typeIn(w.get(), 0, "101");
        typeIn(w.get(), 1, c.air);
        typeIn(w.get(), 102, c.ltIn);
        typeIn(w.get(), 103, c.ltOut);
        typeIn(w.get(), 202, c.htIn);
        typeIn(w.get(), 203, c.htOut);
        clickButton(w.get(), "Cmd(101)");
        const auto e = errors();
        ASSERT_EQ(2u, e.size()) << lastError();
        auto cap = [&](int i) { return childAs<QLabel>(w.get(), QStringLiteral("Lbl(%1)").arg(i))->text().toStdString(); };
        EXPECT_EQ(cap(1) + " < " + cap(c.label), e[0]);
        EXPECT_EQ(szTranslate("Nessun prodotto rispondente"), e[1]);
        EXPECT_EQ(0, w->TG->model()->rowCount());
        EXPECT_EQ(QString::fromStdString(szFmtUm(std::stod(c.air), UM_TEMP)), textOf(w.get(), 1)) << "the inputs stay";
    }
}

TEST_F(RztRun, AVerificationRefusesAFluidColderThanTheAirReachingIt)
{
    // 800 mm suction fans, 8 units of 12, pack 10 620, LT 3 rows at 3.0 mm
    // with 5 tubes in series, HT 3 rows at 5.5 mm with 6, air at 40 degC:
    // the LT circuit warms the air to near 50 degC before the HT rows. A
    // circuit whose fluid enters colder than the air reaching it is refused
    // with the selection's words; the inputs stay.
    Start();
    struct Case {
        bool two;
        const char *ltIn, *htIn;
        int label; // the inlet named, 0 when the unit rates
    } cases[] = {
        {true, "58.4", "30", 202},  // below the outdoor air
        {true, "58.4", "45", 202},  // above the outdoor air, below the air leaving LT
        {true, "35", "90", 102},
        {false, "35", "90", 102},
        {true, "58.4", "90", 0},
        {false, "58.4", "90", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.two ? "two circuits, " : "one circuit, ") + c.ltIn + " / " + c.htIn);
        msgs.boxes.clear();
        auto w = open(c.two);
        verification(w.get());
        typeIn(w.get(), 0, "101");
        choose(w.get(), 50, "Motore AC 8 poli 400V 50Hz");
        choose(w.get(), 51, "Ventola 800 aspirante");
        choose(w.get(), 52, "10620");
        typeIn(w.get(), 4, "8");
        typeIn(w.get(), 5, "12");
        typeIn(w.get(), 1, "40");
        typeIn(w.get(), 106, "0");
        typeIn(w.get(), 108, "3");
        typeIn(w.get(), 111, "3.0");
        typeIn(w.get(), 112, "5");
        typeIn(w.get(), 102, c.ltIn);
        if (c.two) {
            typeIn(w.get(), 206, "0");
            typeIn(w.get(), 208, "3");
            typeIn(w.get(), 211, "5.5");
            typeIn(w.get(), 212, "6");
            typeIn(w.get(), 202, c.htIn);
        }
        clickButton(w.get(), "Cmd(101)");
        const ST_RZT_CAL_OUT &o = w->conf().stCalOut;
        if (c.label == 0) {
            ASSERT_TRUE(errors().empty()) << lastError();
            ASSERT_NE(0, o.flLenPak);
            if (c.two) {
                EXPECT_GT(o.flTArUsL, 45.5) << "the air reaching the HT rows";
            }
            continue;
        }
        auto cap = [&](int i) { return childAs<QLabel>(w.get(), QStringLiteral("Lbl(%1)").arg(i))->text().toStdString(); };
        EXPECT_EQ(std::vector<std::string>{cap(1) + " < " + cap(c.label)}, errors());
        EXPECT_EQ(0, o.flLenPak);
        EXPECT_EQ(0, w->TG->model()->rowCount());
        EXPECT_EQ(szFmtUm(std::stod(c.label == 102 ? c.ltIn : c.htIn), UM_TEMP), textOf(w.get(), c.label).toStdString())
            << "the inputs stay";
    }
}

TEST_F(RztRun, ChecksBeforeARun)
{
    Start();
    struct Case {
        bool two, verify;
        int box;
        const char *typed;
        std::string message; // "" for none
    } cases[] = {
        {true, false, 0, "", "0 < Id"},
        {true, false, 2, "100", "0 < Umidita' relativa"},
        {true, false, 2, "0", "0 < Umidita' relativa"},
        {true, false, 3, "-1", "0 < Altitudine"},
        {true, false, 106, "150", "0 < Max perdita di carico < 150"},
        {true, true, 111, "6.01", "Passo compreso tra 2.1 e 6"},
        {true, true, 108, "9", "Nr. ranghi compreso tra 1 e 8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " " + c.typed);
        msgs.boxes.clear();
        auto w = open(c.two);
        if (c.verify)
            verification(w.get());
        typeIn(w.get(), 0, "101");
        typeIn(w.get(), c.box, c.typed);
        clickButton(w.get(), "Cmd(101)");
        ASSERT_FALSE(errors().empty());
        EXPECT_EQ(c.message, errors().front());
        EXPECT_TRUE(textOf(w.get(), c.box).isEmpty()) << "a refused box is emptied";
        EXPECT_EQ(0, w->conf().stCalOut.flLenPak) << "no run";
    }
    // Humidity 99.9 passes its check (the box holds decimals).
    msgs.boxes.clear();
    auto w = open(false);
    typeIn(w.get(), 0, "101");
    typeIn(w.get(), 2, "99.9");
    clickButton(w.get(), "Cmd(101)");
    EXPECT_DOUBLE_EQ(99.9, w->conf().flUmiRela);
    EXPECT_EQ("99.90", textOf(w.get(), 2));
}

namespace {

// A configurator's boxes typed key by key in one unit system: each keeps the
// whole value typed, and a value beyond its field's range is refused with
// the range rather than cut into it.
struct LimitCase {
    int box;
    const char *typed;
    const char *msg; // "" when the value passes
};

} // namespace

class RztTypingLimits : public RztWinFixture {
protected:
    void run(bool imperial, const std::vector<LimitCase> &cases)
    {
        folder->setCfg("SISTEMA METRICO", imperial ? "1" : "0");
        Start();
        auto w = open(true);
        for (const LimitCase &c : cases) {
            SCOPED_TRACE(std::to_string(c.box) + " " + c.typed);
            msgs.boxes.clear();
            QLineEdit *b = testsupport::childAs<QLineEdit>(w.get(), QStringLiteral("Txt(%1)").arg(c.box));
            b->setFocus();
            testsupport::keyIn(b, c.typed);
            EXPECT_EQ(b->text().toStdString(), c.typed);
            // The box's check, as "&Calcolo" runs it.
            EXPECT_EQ(w->bChkTxtErr(c.box), *c.msg != '\0');
            if (*c.msg == '\0')
                EXPECT_TRUE(errors().empty()) << lastErr();
            else
                EXPECT_EQ(lastErr(), c.msg);
        }
        if (imperial) {
            EXPECT_NEAR(w->conf().flCapReqL, 20000000 * 0.29307107 / 1000, 1e-6); // 20 000 000 Btu/h, whole
        }
    }
    std::string lastErr() const
    {
        const auto e = errors();
        return e.empty() ? std::string() : e.back();
    }
};

TEST_F(RztTypingLimits, SI)
{
    run(false, {{3, "99999", "Altitudine compreso tra 0 e 9999"}, {3, "9999", ""}, {100, "999999.999", ""}});
}

TEST_F(RztTypingLimits, Imperial)
{
    run(true, {{3, "99999", "Altitudine compreso tra 0 e 32805"}, {3, "32805", ""}, {100, "20000000", ""}});
}

TEST_F(RztRun, AnImpossibleDutyGivesItsReason)
{
    Start();
    // Air at 40 degC, the fluid entering at 41 degC: the capacity would make
    // the fluid leave below the air, with any number of units.
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "two circuits" : "one circuit");
        msgs.boxes.clear();
        auto w = open(two);
        typeIn(w.get(), 0, "101");
        typeIn(w.get(), 102, "41");
        clickButton(w.get(), "Cmd(101)");
        std::vector<std::string> all;
        for (const auto &b : msgs.boxes)
            all.push_back(b.text);
        ASSERT_FALSE(all.empty());
        EXPECT_NE(std::find_if(all.begin(), all.end(),
                               [](const std::string &t) {
                                   return t.find("il fluido dovrebbe uscire a una temperatura inferiore") !=
                                          std::string::npos;
                               }),
                  all.end());
        EXPECT_EQ(szTranslate("Nessun prodotto rispondente"), all.back());
        EXPECT_EQ(0, w->TG->model()->rowCount());
    }
}

TEST_F(RztRun, AnImpossibleDutyGivesItsReasonInEnglish)
{
    folder->setCfg("LINGUA", "1");
    Start();
    auto w = open(false);
    typeIn(w.get(), 0, "101");
    typeIn(w.get(), 102, "41");
    clickButton(w.get(), "Cmd(101)");
    std::vector<std::string> all;
    for (const auto &b : msgs.boxes)
        all.push_back(b.text);
    EXPECT_NE(std::find(all.begin(), all.end(),
                        "The required capacity is impossible: the fluid would have to leave below the temperature "
                        "of the entering air"),
              all.end());
}

TEST_F(RztRun, TheAirMassFlowIsReadInTheUnitOfItsCaption)
{
    // The air flow of a selected unit typed in lb/s and in kg/s rates the
    // same unit; the box shows its unit whole, and a recalled calculation
    // shows the flow in it.
    constexpr double kLbPerKg = 2.2046226218;
    folder->setCfg("LINGUA", "1");
    Start();
    double capacity[2] = {0, 0};
    double kgs = 0;
    for (int imperial : {0, 1}) {
        SCOPED_TRACE(imperial ? "imperial" : "SI");
        stUsrCfg.iImperial = static_cast<int16_t>(imperial);
        vInitUm();
        auto w = open(true);
        typeIn(w.get(), 0, "111");
        for (int i : {106, 206})
            typeIn(w.get(), i, QString::fromStdString(szFmtUm(70, UM_PRESS_KPA)));
        clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << lastError();
        if (kgs == 0)
            kgs = std::round(w->conf().stCalOut.flPoArSc / w->conf().stCalOut.iModelli * 10) / 10;
        verification(w.get());
        childAs<QCheckBox>(w.get(), "Chk(1)")->click();
        auto *unit = childAs<QLabel>(w.get(), "Lbl(71)");
        const QString um = QString::fromStdString(vb::Trim(stUm[UM_MASS_FLOW].szUm));
        EXPECT_TRUE(unit->text().contains(um)) << unit->text().toStdString();
        EXPECT_LE(unit->geometry().right(), unit->parentWidget()->contentsRect().right()) << "inside its frame";
        typeIn(w.get(), 11, QString::number(imperial ? kgs * kLbPerKg : kgs, 'f', 6));
        clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << lastError();
        EXPECT_NEAR(kgs, w->conf().flMassica, 1e-5);
        capacity[imperial] = w->conf().stCalOut.flResa_L + w->conf().stCalOut.flResa_H;
        ASSERT_GT(capacity[imperial], 0);
        if (imperial) {
            clickButton(w.get(), "Cmd(105)");
            auto again = open(true);
            EXPECT_NEAR(kgs, flUm2SI(textOf(again.get(), 11).toStdString(), UM_MASS_FLOW), 0.01)
                << textOf(again.get(), 11).toStdString();
        }
    }
    stUsrCfg.iImperial = 0;
    vInitUm();
    EXPECT_NEAR(capacity[0], capacity[1], 1e-4 * capacity[1]);
}

TEST_F(RztRun, ARunThatDoesNotFinishLeavesNothingToPrintOrSave)
{
    // After a good run, a run whose motor cannot be read (gone from the
    // catalogue, or the catalogue not readable), or a verification refused
    // by a box: no results on screen, nothing to print, nothing saved.
    const char *breaks[] = {"ALTER TABLE TbRztMoto RENAME TO TbRztMotoAway", nullptr, "DELETE FROM TbRztMoto"};
    Start();
    for (const char *breakIt : breaks) {
        SCOPED_TRACE(breakIt ? breakIt : "refused verification");
        msgs.boxes.clear();
        auto w = open(true);
        typeIn(w.get(), 0, "121");
        clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << lastError();
        ASSERT_NE(0, w->conf().stCalOut.flLenPak);
        const QString code = textOf(w.get(), 22);
        if (breakIt) {
            ASSERT_TRUE(CDatabase::instance().Execute("VARNEL", breakIt));
        } else {
            verification(w.get());
            ASSERT_EQ(code, textOf(w.get(), 22));
            typeIn(w.get(), 108, "9");
        }
        const QString typed = textOf(w.get(), 22);
        msgs.boxes.clear();
        clickButton(w.get(), "Cmd(101)");
        EXPECT_FALSE(errors().empty());
        EXPECT_EQ(0, w->conf().stCalOut.flLenPak);
        for (int i : {6, 107, 207, 113, 213})
            EXPECT_TRUE(textOf(w.get(), i).isEmpty()) << "Txt(" << i << ")";
        EXPECT_EQ(0, w->TG->model()->rowCount());
        // A selection's code named the unit it found; a verification's is
        // the user's own.
        EXPECT_EQ(breakIt ? QString() : typed, textOf(w.get(), 22));
        const int asked = askCount;
        prtPage = 1;
        clickButton(w.get(), "Cmd(1)");
        EXPECT_EQ(asked, askCount) << "nothing to print";
        const auto before = rows("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt0");
        msgs.boxes.clear();
        clickButton(w.get(), "Cmd(105)");
        EXPECT_EQ(std::vector<std::string>{szTranslate("Nessun calcolo da salvare: eseguire il calcolo")}, errors());
        EXPECT_EQ(szVar2Str(before[0][0]), szVar2Str(rows("RZTLCL", "SELECT COUNT(*) FROM TbLclRzt0")[0][0]));
        if (breakIt && std::string(breakIt).rfind("ALTER", 0) == 0) {
            ASSERT_TRUE(CDatabase::instance().Execute("VARNEL", "ALTER TABLE TbRztMotoAway RENAME TO TbRztMoto"));
        }
    }
}
