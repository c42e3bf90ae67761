// Coil geometry formulas and the collar diameter.
#include "EngineFixture.h"

using namespace OndrixCoil;
using geomtest::EngineTest;
using geomtest::errorOf;

namespace {

struct DepthCase {
    uint8_t sel;
    float ptr, nr, dcollExt, mm;
};

class ProfSTDTest : public EngineTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(ProfSTDTest, NextMultipleOf50AboveTheDepth)
{
    const DepthCase &c = GetParam();
    EXPECT_EQ(cc->calc_profSTD(c.sel, c.ptr, c.nr, c.dcollExt), c.mm);
}

INSTANTIATE_TEST_SUITE_P(Depths, ProfSTDTest,
                         ::testing::Values(DepthCase{1, 0.025f, 4, 42, 150},  // x = 142
                                           DepthCase{1, 0.025f, 4, 48, 150},  // x = 101
                                           DepthCase{1, 0.025f, 10, 42, 300}, // x = 292
                                           DepthCase{1, 0.025f, 10, 50, 350}, // x = 300
                                           DepthCase{1, 0.025f, 1, 1, 50},    // x = 26
                                           DepthCase{0, 0.025f, 4, 42, 0}));

TEST_F(EngineTest, CollarDiameter)
{
    EXPECT_FLOAT_EQ(tubi->calc_dtc(0.0021f, 0.0095f, 0.00035f, 0.00012f), 0.01044f);
    EXPECT_FLOAT_EQ(tubi->calc_dtc(0, 0.0095f, 0.00035f, 0.00012f), 0.0102f);
}

TEST_F(EngineTest, SurfacesAndDiameters)
{
    const float dtc = 0.0102f;
    // Bare tubes: the outer surface of the tubes in use.
    EXPECT_FLOAT_EQ(cc->calc_supscambioalette(1.5f, 0, 10, 2, 0.02165f, 0.025f, dtc, 0, 3),
                    static_cast<float>(17 * 3.142 * dtc * 1.5f));
    // A finned metre of one tube, 2 mm pitch: 500 fins, both faces, plus the collar band.
    const double fin = 0.02165 * 0.025 - 3.142 * 0.0102 * 0.0102 / 4;
    EXPECT_NEAR(cc->calc_supscambioalette(1, 0.002f, 1, 1, 0.02165f, 0.025f, dtc, 0.0001f, 0),
                2 * 500 * (fin + 0.0019 * 3.142 * 0.0102 / 2), 1e-5);
    EXPECT_NEAR(cc->calc_supalette(1, 0.002f, 1, 1, 0.02165f, 0.025f, dtc), 2 * 500 * fin, 1e-5);
    EXPECT_EQ(errorOf([&] { cc->calc_supalette(1, 0, 1, 1, 0.02165f, 0.025f, dtc); }),
              vb::errDivisionByZero);
    EXPECT_NEAR(cc->calc_diametroequivalente(3.142f, 1), 2.0, 1e-6);
    EXPECT_EQ(errorOf([&] { cc->calc_diametroequivalente(1, 0); }), vb::errDivisionByZero);
    const float dh = cc->calc_diametroidraulico(0.002f, 0.0001f, 0.025f, dtc, 0.02165f);
    EXPECT_NEAR(dh, 4 * 0.0019 * (0.025 - 0.0102) * 0.02165 /
                        (2 * (0.025 * 0.02165 - 3.142 * 0.0102 * 0.0102 / 4) + 0.0019 * 3.142 * 0.0102),
                1e-7);
    EXPECT_EQ(cc->calc_stdalette(1), 0);
    EXPECT_EQ(cc->calc_stdtubi(1), 0);
}

TEST_F(EngineTest, VolumesAndWeight)
{
    // Every used tube a circuit inlet: no return bends.
    const double section = 0.0095 * 0.0095 * 3.142 / 4;
    EXPECT_NEAR(cc->calc_volint(0.0095f, 1.2f, 8, 0.025f, 8), section * 8 * 1.2 * 1000, 1e-6);
    EXPECT_NEAR(cc->calc_volint(0.0095f, 1.2f, 8, 0.025f, 2),
                section * (6 * 3.14 * 0.025 / 2 + 8 * 1.2) * 1000, 1e-6);
    EXPECT_EQ(cc->calc_VolintColl(0, 0.025f, 20, 0.05f), 0);
    EXPECT_NEAR(cc->calc_VolintColl(1, 0.025f, 20, 0.05f), 2 * 0.0025 * 3.142 / 4 * 0.5 * 1000, 1e-5);

    const float tubes = cc->calc_PesoAppr(0.0095f, 0.0003f, 20, 4, 1.2f, 0.025f, 0, 0.02165f, 0.0001f, 1);
    EXPECT_NEAR(tubes, (1.2 * 1.04 + 0.04) * 0.0095 * 3.142 * 0.0003 * 80 * 8900, 1e-4);
    const float alu = cc->calc_PesoAppr(0.0095f, 0.0003f, 20, 4, 1.2f, 0.025f, 0.002f, 0.02165f, 0.0001f, 1);
    const float cu = cc->calc_PesoAppr(0.0095f, 0.0003f, 20, 4, 1.2f, 0.025f, 0.002f, 0.02165f, 0.0001f, 2);
    EXPECT_NEAR((cu - tubes) / (alu - tubes), 8900.0 / 2700.0, 1e-4);
}

} // namespace
