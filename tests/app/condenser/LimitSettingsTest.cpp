// A number of results in the settings beyond the range of a whole number
// (LMTNUMGASCON of 32767.5 or more): the condenser window opens and holds
// it at the end of the range instead of ending the program.
#include "ConFixture.h"

#include "app/condenser/calc/ConCalc.h"
#include "app/condenser/FrmSelConde.h"

namespace {

class ConLimitSettings : public ConFixture {};

} // namespace

TEST_F(ConLimitSettings, WindowOpensWithANumberOfResultsBeyondTheRange)
{
    const struct {
        const char *cfg;
        int16_t used;
    } cases[] = {{"15", 15}, {"32767.5", 32767}, {"40000", 32767}, {"-40000", -32768}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cfg);
        folder->setCfg("LMTNUMGASCON", c.cfg);
        ASSERT_NO_FATAL_FAILURE(Start());
        giMaxRowCon = 0;
        {
            FrmSelConde w;
            w.load();
            w.show();
            EXPECT_EQ(giMaxRowCon, c.used);
        }
        testsupport::vStopProgram();
        testsupport::vEnterProgramFolder(*folder);
    }
}
