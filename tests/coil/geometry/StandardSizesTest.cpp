// Standard tube and fin sizes of the coil range.
#include "EngineFixture.h"

using namespace OndrixCoil;
using geomtest::EngineTest;
using geomtest::errorOf;

namespace {

TEST_F(EngineTest, Tab19GivesTheTubeDiameterOfAGeometry)
{
    const std::pair<const char *, float> cases[] = {
        {"0713sp", 7.0f}, {"0722intake", 7.2f}, {"0816", 7.94f}, {"1022", 9.52f},
        {"1226", 12.0f},  {"1228qlf", 12.5f},   {"1332", 12.7f}, {"1535qda", 15.0f},
        {"1643", 15.87f}};
    for (const auto &[code, dia] : cases)
        EXPECT_EQ(cc->Tab19(code), dia) << code;
}

TEST_F(EngineTest, Tab19RaisesForAnUnknownCode)
{
    // Codes compare exactly: a trailing blank or another case is another code.
    for (const char *code : {"1022 ", "", "1022C", "9999"})
        EXPECT_EQ(errorOf([&] { cc->Tab19(code); }), vb::errInvalidCall) << '"' << code << '"';
}

struct WallCase {
    float dia;
    const char *type;
    const char *material;
    const char *finType;
    float mm;
};

class TabS05Test : public EngineTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(TabS05Test, Wall)
{
    const WallCase &c = GetParam();
    aletta->setTipoAletta(c.finType);
    std::string mat = c.material;
    EXPECT_FLOAT_EQ(cc->TabS05(c.dia, 20, c.type, mat), c.mm);
    EXPECT_EQ(mat, c.material);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, TabS05Test,
    ::testing::Values(WallCase{7, "1", "C", "1022c", 0.33f}, WallCase{7, "1", "C", "x0714y", 0.25f},
                      WallCase{7, "3", "C", "1022c", 0.25f}, WallCase{7, "5", "A", "", 0.645f},
                      WallCase{7.2f, "2", "C", "", 0.33f}, WallCase{7.2f, "0", "C", "", 0.27f},
                      WallCase{9.52f, "0", "C", "", 0.3f}, WallCase{9.52f, "2", "C", "", 0.37f},
                      WallCase{9.52f, "6", "A", "", 0.775f}, WallCase{7.94f, "1", "S", "", 0.33f},
                      WallCase{12, "0", "C", "", 0.32f}, WallCase{12.5f, "9", "C", "", 0.35f},
                      WallCase{12.7f, "3", "S", "", 0.43f}, WallCase{15, "4", "C", "", 0.36f},
                      WallCase{15.87f, "0", "C", "1643", 0.35f},
                      WallCase{15.87f, "0", "C", "1650", 0.38f},
                      WallCase{15.87f, "2", "C", "", 0.47f}));

TEST_F(EngineTest, TabS05RaisesWhereNoWallIsStandard)
{
    std::string s = "S", a = "A", c = "C";
    EXPECT_EQ(errorOf([&] { cc->TabS05(9.52f, 20, "6", s); }), vb::errInvalidCall);
    EXPECT_EQ(errorOf([&] { cc->TabS05(8, 20, "0", c); }), vb::errInvalidCall);
    EXPECT_EQ(errorOf([&] { cc->TabS05(7, 20, "1", a); }), vb::errInvalidCall);
    EXPECT_EQ(errorOf([&] { cc->TabS05(12, 20, "3", c); }), vb::errInvalidCall);
    EXPECT_EQ(errorOf([&] { cc->TabS05(9.52f, 20, "x", c); }), vb::errTypeMismatch);
}

struct FinCase {
    const char *material;
    float pa10;
    const char *geometry;
    float nr;
    float ntubi;
    float metres;
};

class TabS06Test : public EngineTest, public ::testing::WithParamInterface<FinCase> {};

TEST_P(TabS06Test, FinThickness)
{
    const FinCase &c = GetParam();
    EXPECT_FLOAT_EQ(cc->TabS06(c.material, c.pa10, c.geometry, c.nr, c.ntubi), c.metres);
}

INSTANTIATE_TEST_SUITE_P(
    Fins, TabS06Test,
    ::testing::Values(FinCase{"C", 10, "0713", 4, 20, 0.0001f}, FinCase{"C", 40, "1022", 4, 20, 0.00018f},
                      FinCase{"T", 20, "1332", 4, 20, 0.0001f},
                      FinCase{"A", 20, "1022", 1, 39, 0.00015f}, FinCase{"A", 20, "1022", 1, 40, 0.0001f},
                      FinCase{"A", 20, "1022", 2, 39, 0.0001f}, FinCase{"A", 20, "1012", 2, 60, 0.00015f},
                      FinCase{"A", 20, "1022m", 1, 10, 0.00015f},
                      FinCase{"P", 5, "1022", 1, 20, 0.00015f}, FinCase{"P", 68, "1032", 3, 20, 0.00025f},
                      FinCase{"P", 67, "1032", 3, 20, 0.00018f}, FinCase{"A", 80, "1335", 3, 20, 0.00018f},
                      FinCase{"A", 100, "1335", 3, 20, 0.00023f}, FinCase{"H", 20, "0722", 1, 20, 0.00015f},
                      FinCase{"H", 20, "0722", 2, 20, 0.0001f}, FinCase{"A", 55, "1535qda", 4, 20, 0.00025f}));

TEST_F(EngineTest, TabS06RaisesWhereNoFinIsStandard)
{
    const FinCase none[] = {{"C", 10, "1022", 4, 20, 0}, {"A", 38.5f, "1022", 4, 20, 0},
                            {"I", 20, "1022", 4, 20, 0}, {"a", 20, "1022", 4, 20, 0},
                            {"H", 20, "1032", 4, 20, 0}, {"P", 20, "1026", 4, 20, 0},
                            {"A", 20, "9999", 4, 20, 0}};
    for (const FinCase &c : none)
        EXPECT_EQ(errorOf([&] { cc->TabS06(c.material, c.pa10, c.geometry, c.nr, c.ntubi); }),
                  vb::errInvalidCall)
            << c.material << " " << c.geometry << " " << c.pa10;
}

} // namespace
