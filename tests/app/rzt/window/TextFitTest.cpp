// The configurator in Italian and in English, in both circuit modes, with a
// result on screen and the coil-load frame open: no text is wider than its
// control, and in English every text shown has its English words.
#include "RztWinFixture.h"

#include "support/TextFit.h"

#include <QRadioButton>

using testsupport::childAs;
using testsupport::clickButton;
using namespace rzttest;

class RztTextFit : public RztWinFixture, public ::testing::WithParamInterface<const char *> {};

TEST_P(RztTextFit, WindowInBothCircuitModes)
{
    folder->setCfg("LINGUA", GetParam());
    Start();
    QStringList cut;
    for (bool two : {true, false}) {
        auto w = open(two);
        typeIn(w.get(), 0, "101");
        clickButton(w.get(), "Cmd(101)");
        cut << testsupport::cutTexts(w.get());
        childAs<QRadioButton>(w.get(), "Opt(1)")->click();
        childAs<QCheckBox>(w.get(), "Chk(1)")->click();
        cut << testsupport::cutTexts(w.get());
        if (!two) {
            childAs<QCheckBox>(w.get(), "Chk(1)")->click();
            clickButton(w.get(), "Cmd(110)");
            cut << testsupport::cutTexts(w.get());
        }
    }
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
