// The note of a selection whose sound search went beyond the level asked:
// the level reached, and for a sound-pressure request the distance of 10 m
// it is given at, in the units shown.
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
    EXPECT_EQ(szSonRaisedMsg(76, 1), head + "76 dB(A)");
    EXPECT_EQ(szSonRaisedMsg(48, 2), head + "48 dB(A) (10 m)");
}

TEST_F(ConSoundNote, DistanceInFeetInImperialUnits)
{
    Start(".", true);
    const std::string head = "Nessun modello al livello sonoro richiesto: livello aumentato a ";
    EXPECT_EQ(szSonRaisedMsg(76, 1), head + "76 dB(A)");
    EXPECT_EQ(szSonRaisedMsg(48, 2), head + "48 dB(A) (33 ft)");
}
