// The product code built from the controls, segment by segment, and its
// checks before a verification.
#include "RztWinFixture.h"

#include "app/rzt/window/RztSpoCode.h"
#include "platform/ui/Controls.h"

#include <QCheckBox>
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

TEST_F(RztCode, FanCountsTheCodeCannotHold)
{
    Start();
    auto w = open(true);
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    typeIn(w.get(), 106, "0");
    for (const char *n : {"7", "12", "0"}) {
        SCOPED_TRACE(n);
        typeIn(w.get(), 5, n);
        const std::string seg = textOf(w.get(), 21).toStdString();
        EXPECT_EQ(std::string(n) == "7" ? "7" : " ", seg.substr(2, 1));
    }
    // The blank is refused before a verification runs.
    typeIn(w.get(), 0, "101");
    typeIn(w.get(), 5, "12");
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
        {1, "1334", false}, {1, "3334", true}, {1, "3381", true},  {2, "410", false},  {3, "410", true},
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
