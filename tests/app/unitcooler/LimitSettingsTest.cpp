// A number of results in the settings beyond the range of a whole number
// (LMTNUMGASEVA of 32767.5 or more): the unit-cooler and capacity-table
// windows open and hold it at the end of the range instead of ending the
// program.
#include "AerFixture.h"

#include "app/unitcooler/calc/AerCalc.h"
#include "app/unitcooler/FrmReseAeroe.h"
#include "app/unitcooler/FrmSelAeroe.h"

#include <memory>

namespace {

class AerLimitSettings : public AerFixture {};

} // namespace

TEST_F(AerLimitSettings, WindowsOpenWithANumberOfResultsBeyondTheRange)
{
    const struct {
        const char *cfg;
        int16_t used;
    } cases[] = {{"15", 15}, {"32767", 32767}, {"32767.5", 32767}, {"40000", 32767}, {"1E+20", 32767},
                 {"-40000", -32768}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cfg);
        folder->setCfg("LMTNUMGASEVA", c.cfg);
        ASSERT_NO_FATAL_FAILURE(Start());
        giMaxUnitEva = 0;
        {
            FrmSelAeroe sel;
            sel.load();
            sel.show();
            EXPECT_EQ(giMaxUnitEva, c.used);
        }
        giMaxUnitEva = 0;
        {
            FrmReseAeroe rese;
            rese.load();
            rese.show();
            EXPECT_EQ(giMaxUnitEva, c.used);
        }
        testsupport::vStopProgram();
        testsupport::vEnterProgramFolder(*folder);
    }
}
