// The product code built from the controls, segment by segment, and its
// checks before a verification.
#include "RztWinFixture.h"

#include "app/rzt/window/RztSpoCode.h"
#include "platform/ui/Controls.h"
#include "platform/vb/Text.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QRadioButton>

using namespace rzttest;
using testsupport::childAs;
using testsupport::clickButton;

class RztCode : public RztWinFixture {
protected:
    // An EC motor of 8 poles at 50 Hz running the 800 mm fan.
    void addEcMotor()
    {
        CDatabase &db = CDatabase::instance();
        ASSERT_TRUE(db.Execute("VARNEL",
                               "INSERT INTO TbRztMoto (pkMoto, szDesc, iNdxVi, flTMax, iNumPo, flVolt, flFreq, fl_Rpm, "
                               "flCosF, flAmpe, i_Flag, bMotOn, szNote) VALUES "
                               "(7, 'Motore EC 8 poli 400V 50Hz', 7, 65, 8, 400, 50, 700, 0.95, 1.6, 0, -1, '')"));
        ASSERT_TRUE(db.Execute("VARNEL", "INSERT INTO TbRztCurv SELECT 7, pkVent, flSc, flM0, flM1, flM2, flM3, flP0, "
                                         "flP1, flP2, flP3, i_D0, i_D1, i_D2, i_D3, flW0, flW1, flW2, flW3 "
                                         "FROM TbRztCurv WHERE pkMoto=1 AND pkVent=1"));
    }
};

TEST_F(RztCode, BuiltFromTheControls)
{
    Start();
    addEcMotor();
    auto w = open(true);
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    typeIn(w.get(), 106, "0"); // the tubes in series are typed

    choose(w.get(), 50, "Motore EC 8 poli");
    choose(w.get(), 51, "Ventola 800");
    list(w.get(), 105)->setCurrentIndex(0);
    list(w.get(), 205)->setCurrentIndex(1);
    if (childAs<QCheckBox>(w.get(), "Chk(0)")->isChecked())
        childAs<QCheckBox>(w.get(), "Chk(0)")->click();
    typeIn(w.get(), 5, "3");
    typeIn(w.get(), 108, "4");
    typeIn(w.get(), 111, "2.15");
    typeIn(w.get(), 112, "0");
    typeIn(w.get(), 208, "3");
    typeIn(w.get(), 211, "6.5");
    typeIn(w.get(), 212, "5");

    const char *expected[kSpoSegs] = {"WD", "3331", "410", "395", "5081", "111"};
    for (int s = 0; s < kSpoSegs; ++s) {
        EXPECT_EQ(QString::fromLatin1(expected[s]), textOf(w.get(), 20 + s)) << "segment " << s;
        EXPECT_FALSE(bChkSpoCod(s, expected[s])) << "segment " << s;
    }

    // Container width: a wide unit takes "1" and keeps "1" or "2", a narrow
    // one takes "3".
    auto *wide = childAs<QCheckBox>(w.get(), "Chk(0)");
    wide->click();
    EXPECT_EQ("3131", textOf(w.get(), 21));
    ui::setBoxText(box(w.get(), 21), "3231");
    wide->click();
    EXPECT_EQ("3331", textOf(w.get(), 21));
    ui::setBoxText(box(w.get(), 21), "3231");
    wide->click();
    EXPECT_EQ("3231", textOf(w.get(), 21));
    // A 1250 mm fan turns a model digit of the smaller fans into "1".
    choose(w.get(), 50, "Motore AC 8 poli 400V 50Hz");
    EXPECT_EQ("5082", textOf(w.get(), 24));
    choose(w.get(), 51, "Ventola 1250");
    EXPECT_EQ("1234", textOf(w.get(), 21));
}

TEST_F(RztCode, EveryFanCountOfTheCatalogueHasItsCharacter)
{
    Start();
    auto w = open(true);
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    typeIn(w.get(), 106, "0");
    struct Case {
        const char *typed, *chr;
    } cases[] = {{"7", "7"}, {"8", "8"}, {"9", "9"}, {"10", "A"}, {"11", "B"}, {"12", "C"}, {"13", " "}, {"0", " "}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        typeIn(w.get(), 5, c.typed);
        const std::string seg = textOf(w.get(), 21).toStdString();
        EXPECT_EQ(c.chr, seg.substr(2, 1));
        EXPECT_EQ(std::string(c.chr) == " ", bChkSpoCod(1, seg));
    }
    // A typed code reads back to the same count, a small letter as its
    // capital.
    for (const char *k : {"3", "9", "a", "B", "c"}) {
        SCOPED_TRACE(k);
        ui::setBoxText(box(w.get(), 21), "33");
        QLineEdit *b = box(w.get(), 21);
        b->setFocus();
        b->end(false);
        QTest::keyClicks(b, QString::fromLatin1(k));
        const int16_t n = iSpoFanCount(static_cast<char32_t>(k[0]));
        EXPECT_EQ(QString::number(n), textOf(w.get(), 5));
        EXPECT_EQ(QString::fromStdString("33" + szSpoFanCount(n)), textOf(w.get(), 21));
    }
    ui::setBoxText(box(w.get(), 21), "33");
    box(w.get(), 21)->end(false);
    QTest::keyClicks(box(w.get(), 21), QStringLiteral("D"));
    EXPECT_EQ("33", textOf(w.get(), 21)) << "no count for D";
    // A blank is refused before a verification runs.
    typeIn(w.get(), 0, "101");
    typeIn(w.get(), 5, "13");
    clickButton(w.get(), "Cmd(101)");
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ("Codice parlante NON valido", errors().front());
    EXPECT_TRUE(textOf(w.get(), 21).isEmpty());
}

TEST_F(RztCode, SegmentChecks)
{
    Start(); // the units of the fin-pitch boxes
    struct Case {
        int seg;
        const char *text;
        bool refused;
    } cases[] = {
        {0, "WD", false}, {0, "W", true},      {0, "WX", true},    {1, "3331", false}, {1, "1331", true},
        {1, "1334", false}, {1, "3334", true}, {1, "3381", false}, {1, "33C1", false}, {1, "33D1", true}, {1, "33c1", true}, {1, "3301", true},  {2, "410", false},  {3, "410", true},
        {3, "411", false},  {4, "5081", false}, {4, " 081", true}, {4, "5071", true},  {4, "5121", false},
        {5, "112", false},  {5, "113", true},  {5, "1012", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.refused, bChkSpoCod(c.seg, c.text)) << c.seg << " [" << c.text << "]";
    // Fin pitch and its digit, both ways.
    EXPECT_EQ("0", szCodFromPasAle("2.1"));
    EXPECT_EQ("1", szCodFromPasAle("2.15"));
    EXPECT_EQ("1", szCodFromPasAle("2.2"));
    EXPECT_EQ("9", szCodFromPasAle("6.0"));
    EXPECT_EQ("9", szCodFromPasAle("6.5"));
    EXPECT_EQ("6.0", szPasAleFromCod(9));
    EXPECT_EQ("2.1", szPasAleFromCod(0));
}

// Known units: the selection's code, and a verification of the unit typed
// in by that code meets the duty per unit and the pressure-drop limits.
TEST_F(RztCode, SelectedUnitsCarryTheirCodeAndVerifyByIt)
{
    Start();
    struct Case {
        const char *capL, *capH, *flowL, *flowH;
        const char *code[kSpoSegs];
    } cases[] = {
        {"2226", "3247", "170000", "118000", {"WW", "33C1", "203", "376", "5062", "111"}}, // 12 fans
        {"1800", "2600", "135000", "95000", {"WW", "33A1", "314", "477", "5062", "111"}},  // 10 fans
        {"900", "1300", "70000", "48000", {"WW", "3381", "315", "479", "5062", "111"}},    // 8 fans
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.capL);
        msgs.boxes.clear();
        auto w = open(true);
        typeIn(w.get(), 0, "101");
        typeIn(w.get(), 100, c.capL);
        typeIn(w.get(), 200, c.capH);
        typeIn(w.get(), 101, c.flowL);
        typeIn(w.get(), 201, c.flowH);
        clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << errors().back();
        for (int s = 0; s < kSpoSegs; ++s) {
            EXPECT_EQ(QString::fromLatin1(c.code[s]), textOf(w.get(), 20 + s)) << "segment " << s;
            EXPECT_FALSE(bChkSpoCod(s, c.code[s]));
        }
        const ST_RZT_CONF sel = w->conf();

        // The unit by its code: no maximum pressure drop, the code typed in.
        childAs<QRadioButton>(w.get(), "Opt(1)")->click();
        typeIn(w.get(), 106, "0");
        for (int s = 0; s < kSpoSegs; ++s) {
            QLineEdit *b = box(w.get(), 20 + s);
            ui::setBoxText(b, QString());
            b->setFocus();
            QTest::keyClicks(b, QString::fromLatin1(c.code[s]));
            EXPECT_EQ(QString::fromLatin1(c.code[s]), textOf(w.get(), 20 + s));
        }
        clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << errors().back();
        const ST_RZT_CONF &ver = w->conf();
        EXPECT_EQ(sel.stCalOut.iNumVent, ver.stCalOut.iNumVent);
        EXPECT_DOUBLE_EQ(sel.stCalOut.flLenPak, ver.stCalOut.flLenPak);
        EXPECT_GE(ver.stCalOut.flResa_L * ver.iNumUnita, std::stod(c.capL));
        EXPECT_GE(ver.stCalOut.flResa_H * ver.iNumUnita, std::stod(c.capH));
        EXPECT_LE(ver.stCalOut.flPerCaL, sel.flPerCaML);
        EXPECT_LE(ver.stCalOut.flPerCaH, sel.flPerCaMH);
    }
}

// A table of selections, with counts of tubes in series the code has no
// character for, a small one-circuit duty, suction and blowing fans, glycol
// and a high altitude: the unit verifies as selected from its boxes, and its
// code typed back gives the same unit, or has a blank where it cannot hold a
// count, with the reason beside it.
TEST_F(RztCode, EverySelectedUnitVerifiesAsSelected)
{
    Start();
    struct Case {
        bool two;
        const char *capL, *flowL, *capH, *flowH;
        const char *motor = nullptr, *fan = nullptr; // the configurator's first ones when null
        bool glycol = false;
        const char *altitude = nullptr;
    } cases[] = {
        {true, "2226", "170000", "3247", "118000"},
        {true, "1500", "170000", "2200", "50000"},
        {false, "20", "1500", nullptr, nullptr},
        {true, "2226", "170000", "3247", "118000", "Motore AC 6 poli", "Ventola 910 premente"},
        {true, "1500", "170000", "2200", "50000", "Motore AC 8 poli 400V 50Hz", "Ventola 1250 premente", true, "3000"},
        {true, "1500", "170000", "2200", "50000", "Motore AC 8 poli 400V 50Hz", "Ventola 1250 aspirante", true, "3000"},
        {false, "20", "1500", nullptr, nullptr, "Motore AC 6 poli", "Ventola 910 premente"},
    };
    int manyTubes = 0; // units whose code cannot hold their tubes in series
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.two ? "two circuits " : "one circuit ") + c.capL + " " + (c.fan ? c.fan : "") +
                     (c.glycol ? " glycol" : "") + (c.altitude ? std::string(" at ") + c.altitude + " m" : ""));
        msgs.boxes.clear();
        auto w = open(c.two);
        typeIn(w.get(), 0, "101");
        if (c.motor) {
            choose(w.get(), 50, c.motor);
            choose(w.get(), 51, c.fan);
        }
        if (c.glycol)
            for (int i : {104, 204}) {
                if (!c.two && i == 204)
                    continue;
                choose(w.get(), i, "Glicole etilenico");
                choose(w.get(), i + 40, "Glicole etilenico 30%");
            }
        if (c.altitude)
            typeIn(w.get(), 3, c.altitude);
        typeIn(w.get(), 100, c.capL);
        typeIn(w.get(), 101, c.flowL);
        if (c.two) {
            typeIn(w.get(), 200, c.capH);
            typeIn(w.get(), 201, c.flowH);
        }
        clickButton(w.get(), "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << errors().back();
        const ST_RZT_CONF sel = w->conf();
        const ST_RZT_CAL_OUT &s = sel.stCalOut;
        EXPECT_EQ(QString::number(std::lround(s.flLenPak * 1000)), chosen(w.get(), 52)) << "a pack of the list";
        if (c.fan) {
            EXPECT_EQ(c.fan, vb::Trim(sel.st_Ventil.szDesc));
        }

        // The code: every character names the unit, or is blank with the
        // reason beside it.
        std::string code[kSpoSegs];
        for (int k = 0; k < kSpoSegs; ++k)
            code[k] = textOf(w.get(), 20 + k).toStdString();
        QString why;
        if (c.two) {
            const int16_t tubes[2] = {s.iNumTuSL, s.iNumTuSH};
            for (int k = 0; k < 2; ++k) {
                const std::string ch = code[2 + k].substr(2, 1);
                EXPECT_EQ(tubes[k] <= 9 ? std::to_string(tubes[k]) : std::string(" "), ch) << "segment " << 2 + k;
                if (tubes[k] > 9) {
                    EXPECT_TRUE(childAs<QLabel>(w.get(), "Lbl(19)")->text().contains(QString::number(tubes[k])));
                }
            }
            why = childAs<QLabel>(w.get(), "Lbl(19)")->text();
            manyTubes += s.iNumTuSL > 9 || s.iNumTuSH > 9;
            EXPECT_EQ(s.iNumTuSL > 9 || s.iNumTuSH > 9, !why.isEmpty()) << why.toStdString();
        }

        // Verified from its boxes: no maximum pressure drop, the tubes in
        // series the selection gave.
        childAs<QRadioButton>(w.get(), "Opt(1)")->click();
        typeIn(w.get(), 106, "0");
        EXPECT_EQ(QString::number(s.iNumTuSL), textOf(w.get(), 112));
        if (c.two) {
            EXPECT_EQ(QString::number(s.iNumTuSH), textOf(w.get(), 212));
        }
        auto verify = [&](const char *how) {
            SCOPED_TRACE(how);
            msgs.boxes.clear();
            clickButton(w.get(), "Cmd(101)");
            ASSERT_TRUE(errors().empty()) << errors().back();
            const ST_RZT_CAL_OUT &v = w->conf().stCalOut;
            EXPECT_EQ(s.iNumVent, v.iNumVent);
            EXPECT_DOUBLE_EQ(s.flLenPak, v.flLenPak);
            EXPECT_EQ(s.iNumTuSL, v.iNumTuSL);
            EXPECT_EQ(s.flNumRaL, v.flNumRaL);
            // The verification rates the fans' own air flow on the unit.
            EXPECT_NEAR(s.flResa_L, v.flResa_L, 0.05 * s.flResa_L);
            if (c.two) {
                EXPECT_EQ(s.iNumTuSH, v.iNumTuSH);
                EXPECT_EQ(s.flNumRaH, v.flNumRaH);
                EXPECT_NEAR(s.flResa_H, v.flResa_H, 0.05 * s.flResa_H);
            }
        };
        verify("from the boxes");
        if (!c.two)
            continue;

        // Typed back by its code; a count the code has no character for is
        // typed in its own box.
        for (int k = 0; k < kSpoSegs; ++k) {
            QLineEdit *b = box(w.get(), 20 + k);
            ui::setBoxText(b, QString());
            b->setFocus();
            QTest::keyClicks(b, QString::fromStdString(vb::Trim(code[k])));
        }
        for (auto [i, n] : {std::pair<int, int16_t>{112, s.iNumTuSL}, {212, s.iNumTuSH}})
            if (n > 9)
                typeIn(w.get(), i, QString::number(n));
        for (int k = 0; k < kSpoSegs; ++k)
            EXPECT_EQ(code[k], textOf(w.get(), 20 + k).toStdString()) << "segment " << k;
        verify("by its code");
    }
    EXPECT_GT(manyTubes, 0) << "the table holds a unit with 10 or more tubes in series";
}
