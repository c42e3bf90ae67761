#pragma once
// A fresh program folder per test, started as the program starts before its
// main window shows: settings, databases, dictionary, units and grid
// captions. Message boxes are recorded, the printers are "PDF" alone; the
// regional decimal symbol and the unit system are chosen per test before
// Start(). No window opens: the calculations need none of the cold-room
// lists the window tests load besides.
#include "app/catalog/CatRecords.h"
#include "app/selection/Corrections.h"
#include "support/ProgramFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace aertest {

// The refrigerant correction of a seeded refrigerant at an evaporating
// temperature, for a calculation kind.
inline double corr(const char *fre, double te, int16_t kind)
{
    ST_FRE f;
    f.szDes = fre;
    EXPECT_TRUE(bLoadStFre(f)) << fre;
    return flCorrFre(te, kind, f);
}

} // namespace aertest

class AerCalcFixture : public ProgramFixture {
protected:
    // Start-up with the decimal symbol `sep` and imperial units when asked.
    void Start(const std::string &sep = ".", bool imperial = false)
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(sep, imperial));
    }
};
