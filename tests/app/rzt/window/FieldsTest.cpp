// The fluid side of the input boxes: the flow and temperature rules with
// the message that two of flow, inlet and outlet must be given, and the
// flow type that sets the unit of both flow boxes.
#include "RztWinFixture.h"

#include "platform/vb/Text.h"

#include <QRadioButton>

using namespace rzttest;
using testsupport::childAs;
using testsupport::clickButton;

class RztFields : public RztWinFixture {};

TEST_F(RztFields, TwoOfFlowInletAndOutlet)
{
    Start();
    const std::string twoOfThree =
        "Indicare 2 voci tra Portata fluido, Temp. ingresso fluido e Temp. uscita fluido";
    struct Case {
        bool two;
        const char *flow, *in, *out, *htFlow;
        std::vector<std::string> shown;
    } cases[] = {
        // One circuit: a flow with both temperatures is one value too many.
        {false, "10", "58.4", "40", "", {twoOfThree}},
        {false, "-0.5", "58.4", "0", "", {"0 < Portata fluido"}},
        // Two circuits: an HT flow of 0 gives two boxes.
        {true, "170000", "58.4", "0", "0", {"Indicare la portata fluido", twoOfThree}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.flow) + " " + c.in + " " + c.out);
        msgs.boxes.clear();
        auto w = open(c.two);
        typeIn(w.get(), 0, "101");
        typeIn(w.get(), 101, c.flow);
        typeIn(w.get(), 102, c.in);
        typeIn(w.get(), 103, c.out);
        if (c.two)
            typeIn(w.get(), 201, c.htFlow);
        clickButton(w.get(), "Cmd(101)");
        EXPECT_EQ(c.shown, errors());
        EXPECT_EQ(0, w->conf().stCalOut.flLenPak);
    }
    // A flow with the inlet alone is accepted.
    msgs.boxes.clear();
    auto w = open(false);
    typeIn(w.get(), 0, "101");
    typeIn(w.get(), 101, "170000");
    typeIn(w.get(), 103, "0");
    clickButton(w.get(), "Cmd(101)");
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(RztFields, FlowTypeSetsTheUnitOfBothFlowBoxes)
{
    Start();
    auto w = open(true);
    typeIn(w.get(), 0, "101");
    clickButton(w.get(), "Cmd(101)");
    const double flowL = w->conf().stCalOut.flFluScL;
    ASSERT_GT(flowL, 0);
    auto unit = [&](int i) { return childAs<QLabel>(w.get(), QStringLiteral("Lbl(%1)").arg(i))->text().trimmed(); };
    list(w.get(), 101)->setCurrentIndex(2);
    EXPECT_TRUE(textOf(w.get(), 101).isEmpty());
    EXPECT_TRUE(textOf(w.get(), 201).isEmpty());
    EXPECT_EQ(2, w->conf().iPoFlTypL);
    EXPECT_EQ(2, w->conf().iPoFlTypH);
    EXPECT_DOUBLE_EQ(flowL * 60, w->conf().stCalOut.flFluScL);
    EXPECT_EQ(QString::fromStdString("[" + vb::Trim(stUm[UM_LIQ_FLOW_MIN].szUm) + "]"), unit(261));
    // The same type again changes nothing.
    typeIn(w.get(), 101, "2000");
    list(w.get(), 101)->setCurrentIndex(2);
    EXPECT_EQ("2000", textOf(w.get(), 101));
    EXPECT_DOUBLE_EQ(flowL * 60, w->conf().stCalOut.flFluScL);
}
