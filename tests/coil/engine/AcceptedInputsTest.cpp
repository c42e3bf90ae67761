// Inputs the checks accept are rated without a crash, and every run ends with
// finite results (success) or cleared ones (any code).
#include "EngineFixture.h"

#include <cmath>
#include <random>

using namespace OndrixCoil;
using enginetest::EngineTest;
using enginetest::setValidCoil;

TEST_F(EngineTest, AcceptedInputsAreRatedWithoutACrash)
{
    std::mt19937 gen(20261212);
    auto uniform = [&](double lo, double hi) {
        return static_cast<float>(std::uniform_real_distribution<double>(lo, hi)(gen));
    };
    auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    const char *fluids[] = {"01", "11", "13", "15", "21", "23"};
    int rated = 0;
    for (int i = 0; i < 200; ++i) {
        engine = newEngine();
        setValidCoil(*engine);
        auto b = engine->Batt();
        auto r = engine->Refrig();
        b->setNtubi(static_cast<float>(whole(2, 80)));
        b->setnr(static_cast<float>(whole(1, 12)));
        b->setNalim(static_cast<float>(whole(1, 40)));
        b->setLpacco(uniform(200, 6000));
        b->setpa(uniform(1.4, 6.0));
        b->setTariaingr(uniform(-10, 45));
        b->setUrariaingr(uniform(0, 100));
        b->setPortaria(uniform(300, 30000));
        r->setPosrefr(fluids[whole(0, 5)]);
        const float ta = b->Tariaingr();
        const bool cooling = whole(0, 1) == 1;
        const float tin = cooling ? ta - uniform(2, 30) : ta + uniform(2, 60);
        r->settingrfl(tin);
        r->settuscfl(cooling ? tin + uniform(0.5, 10) : tin - uniform(0.5, 10));
        const int mode = whole(0, 2);
        engine->setposcmbbatacqua(static_cast<uint8_t>(mode));
        if (mode == 1)
            r->setPortVolFlu(uniform(100, 20000));
        if (mode == 2)
            r->setPortglo(uniform(0.02, 5));

        // Air flow as mass flow or face velocity, circuits as tubes per
        // circuit or largest pressure drop, rows from a nominal duty.
        const int air = whole(0, 2);
        b->setMass(static_cast<uint8_t>(air));
        if (air == 1)
            b->setMassica(uniform(0.1, 10));
        if (air == 2)
            b->setVf(uniform(0.5, 5));
        const int circuits = whole(0, 2);
        b->setNalimNts(static_cast<uint8_t>(circuits));
        if (circuits == 1)
            b->setnts(static_cast<float>(whole(1, 12)));
        if (circuits == 2)
            b->setMaxDPR(uniform(5, 80));
        if (whole(0, 3) == 0) {
            b->setNrReTus(1);
            b->setResa10(uniform(1, 60));
        }

        SCOPED_TRACE(i);
        const int16_t code = engine->Calcolo();
        // A circuit search that ends above the allowed drop keeps its results.
        if (code == 0 || code == ErrCircuitLimitDropAboveMax) {
            ++rated;
            for (float v : {engine->resa(), engine->qqsens(), engine->tariausc(),
                            engine->urariausc(), engine->dpr(), engine->dpv(), engine->Ul()})
                EXPECT_TRUE(std::isfinite(v));
        } else {
            EXPECT_EQ(engine->resa(), 0) << code;
            EXPECT_EQ(engine->tariausc(), 0) << code;
        }
    }
    EXPECT_GT(rated, 0);
}
