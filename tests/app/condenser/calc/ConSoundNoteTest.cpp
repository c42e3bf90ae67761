// The note of a selection whose sound search went beyond the level asked:
// the level of its rows, and for a sound-pressure request the distance it is
// heard at, in the units shown.
#include "ConFixture.h"

#include "app/condenser/calc/ConCalc.h"

using namespace condenser;

namespace {
class ConSoundNote : public ConFixture {};
} // namespace

TEST_F(ConSoundNote, LevelReachedAndTheDistanceOfAPressureRequest)
{
    Start();
    const std::string head = "Nessun modello al livello sonoro richiesto: livello aumentato a ";
    EXPECT_EQ(szSonRaisedMsg(76, 1, 0), head + "76 dB(A)");
    EXPECT_EQ(szSonRaisedMsg(48, 2, 10), head + "48 dB(A) (10 m)");
    // The level as the grid shows it, at the request's distance.
    EXPECT_EQ(szSonRaisedMsg(73.0103, 1, 0), head + "73 dB(A)");
    EXPECT_EQ(szSonRaisedMsg(45, 2, 5), head + "45 dB(A) (5 m)");
}

TEST_F(ConSoundNote, DistanceInFeetInImperialUnits)
{
    Start(".", true);
    const std::string head = "Nessun modello al livello sonoro richiesto: livello aumentato a ";
    EXPECT_EQ(szSonRaisedMsg(76, 1, 0), head + "76 dB(A)");
    EXPECT_EQ(szSonRaisedMsg(48, 2, 10), head + "48 dB(A) (33 ft)");
}
