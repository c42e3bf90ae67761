// Coils rated end to end through the engine's public interface.
#include "DriverFixture.h"

#include <cmath>

using namespace OndrixCoil;
using drvtest::Coil;
using drvtest::DriverTest;

TEST_F(DriverTest, SmokeWaterHeating)
{
    Coil k;
    const int16_t rc = rate(k);
    for (auto &b : sink->boxes)
        std::cerr << "box: " << b.title << ": " << b.text << "\n";
    std::cerr << "fase " << engine->run().fase << " resa " << engine->resa() << " qqsens "
              << engine->qqsens() << " tout " << engine->tariausc() << " dpr " << engine->dpr()
              << " dpcoll " << engine->Coll()->DPcoll() << " Portglo "
              << engine->Refrig()->Portglo() << " dpv " << engine->dpv() << "\n";
    EXPECT_EQ(rc, 0);
}
