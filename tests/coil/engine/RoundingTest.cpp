// Rounding of shown figures by magnitude.
#include "OndrixCoil.h"
#include "platform/vb/RuntimeError.h"

#include <gtest/gtest.h>

using OndrixCoil::flRoundMag;
using OndrixCoil::flRoundMag10;

TEST(RoundingByMagnitude, KeepsFewerDecimalsTheLargerTheFigure)
{
    struct Case {
        float x, mag, mag10;
    };
    const Case cases[] = {
        {1234.56f, 1235, 1234.6f}, {99.96f, 100, 100},   {12.34f, 12.3f, 12.3f},
        {2.345f, 2.35f, 2.35f},    {3.456f, 3.46f, 3.46f}, {0.12345f, 0.123f, 0.123f},
        {0, 0, 0},                 {0.0625f, 0.063f, 0.063f}, {100.5f, 101, 100.5f},
        {-100.5f, -101, -100.5f},  {-0.5f, -0.5f, -0.5f},  {-9.96f, -10, -10},
        {-99.5f, -100, -99.5f},    {250, 250, 250},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(flRoundMag(c.x), c.mag);
        EXPECT_EQ(flRoundMag10(c.x), c.mag10);
    }
}

TEST(RoundingByMagnitude, OverflowsBeyondA32BitMagnitude)
{
    try {
        flRoundMag(3e9f);
        FAIL();
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), 6);
    }
}
