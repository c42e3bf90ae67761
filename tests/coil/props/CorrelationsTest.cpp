// Fin efficiency, air-side correlations and pressure drop, bare tube banks,
// coil flows and refrigerant charge.
#include "OndrixCoil.h"
#include "coil/base/Bessel.h"
#include "coil/base/EngineState.h"
#include "platform/vb/RuntimeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <math.h>
#include <string>
#include <vector>

using namespace OndrixCoil;

namespace {

class RecordingSink : public MessageSink {
public:
    int MsgBox(const std::string &text, int, const std::string &) override
    {
        texts.push_back(text);
        return vbOK;
    }
    std::vector<std::string> texts;
};

class Correlations : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = Calcoli::Create();
        cc = engine->CalcComuni();
        fin = engine->Aletta();
        sink = std::make_shared<RecordingSink>();
        engine->setMessageSink(sink);
    }
    std::shared_ptr<Calcoli> engine;
    std::shared_ptr<clCalcComuni> cc;
    std::shared_ptr<clAletta> fin;
    std::shared_ptr<RecordingSink> sink;
};

TEST_F(Correlations, BesselFunctionsMatchReferenceValues)
{
    // Reference values of the modified Bessel functions; the old fits were
    // off by up to 82 % (I0, I1 just above 4) and 29 % (K0, K1 at 8).
    struct Row {
        float x;
        double i0, i1, k0, k1;
    };
    const Row rows[] = {
        {0.1f, 1.002501563, 0.05006252605, 2.427069025, 9.853844781},
        {1, 1.2660658778, 0.5651591040, 0.4210244382, 0.6019072302},
        {4.1f, 12.32357012, 10.68774184, 0.009980007228, 0.01113627763},
        {5, 27.2398718236, 24.3356421425, 0.0036910983, 0.0040446134},
        {8, 427.5641157, 399.8731368, 1.464707052e-4, 1.553692118e-4},
        {12, 18948.92535, 18141.34878, 2.200825397e-6, 2.290757465e-6},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.x);
        EXPECT_NEAR(fin->bi0(r.x) / r.i0, 1, 2e-6);
        EXPECT_NEAR(fin->bi1(r.x) / r.i1, 1, 2e-6);
        EXPECT_NEAR(fin->bk0(r.x) / r.k0, 1, 2e-6);
        EXPECT_NEAR(fin->bk1(r.x) / r.k1, 1, 2e-6);
    }
    // Outside the domain each function answers 0.
    for (float x : {0.0f, -1.0f}) {
        EXPECT_EQ(fin->bi0(x), 0);
        EXPECT_EQ(fin->bi1(x), 0);
        EXPECT_EQ(fin->bk0(x), 0);
        EXPECT_EQ(fin->bk1(x), 0);
    }
}

TEST_F(Correlations, AnnularFinEfficiencyStaysBelowOneAndFinite)
{
    // Efficiency of an annular fin, inner argument ub = m ri, radius ratio
    // 2.5: ratio of the Bessel terms times 2 / ((1 - (ue/ub)^2) ub).
    const auto efficiency = [](double ub) {
        const double ue = 2.5 * ub;
        return 2.0 / ((1.0 - 6.25) * ub) * OndrixCoil::num::annularFinRatio(ub, ue);
    };
    // Small m r: close to but below 1 (the fits gave 1.0049 here).
    EXPECT_LT(efficiency(0.02), 1.0);
    EXPECT_GT(efficiency(0.02), 0.99);
    EXPECT_NEAR(efficiency(0.1), 0.988255, 2e-6);
    // Falling with m r, finite far beyond the range of the unscaled functions,
    // where it tends to 2 ri / (m (ro^2 - ri^2)) = 2 / (5.25 ub).
    double last = 1;
    for (double ub : {0.05, 0.5, 1.0, 4.0, 8.0, 50.0, 400.0, 800.0, 5000.0}) {
        SCOPED_TRACE(ub);
        const double eta = efficiency(ub);
        EXPECT_TRUE(std::isfinite(eta));
        EXPECT_LT(eta, last);
        last = eta;
    }
    EXPECT_NEAR(efficiency(5000.0) * 5.25 * 5000.0 / 2.0, 1.0, 1e-3);
    // Arguments outside the domain are a run-time error, as before.
    EXPECT_THROW(OndrixCoil::num::annularFinRatio(0, 1), vb::RuntimeError);
}

// The scaled functions against the standard library's exact ones (long
// double), from far below to far above the fin's arguments.
TEST(Bessel, ScaledFunctionsAgreeWithTheExactOnes)
{
    double worst = 0;
    for (int i = 0; i <= 2000; ++i) {
        const double x = 1e-3 * std::pow(7e5, i / 2000.0); // 0.001 to 700
        const long double xl = x;
        for (int n : {0, 1}) {
            const long double iExact = std::cyl_bessel_il(n, xl) * std::exp(-xl);
            const long double kExact = std::cyl_bessel_kl(n, xl) * std::exp(xl);
            const double ei = std::fabs(static_cast<double>(num::besselIScaled(n, x) / iExact - 1));
            const double ek = std::fabs(static_cast<double>(num::besselKScaled(n, x) / kExact - 1));
            worst = std::max({worst, ei, ek});
            ASSERT_LT(ei, 1e-14) << "I" << n << "(" << x << ")";
            ASSERT_LT(ek, 1e-14) << "K" << n << "(" << x << ")";
        }
    }
    RecordProperty("largest relative error", testing::PrintToString(worst));
    // Beyond the unscaled range the scaled forms go on: e^-x I(x) sqrt(2 pi x)
    // and e^x K(x) sqrt(2 x / pi) tend to 1.
    for (double x : {1e3, 1e5, 1e8}) {
        EXPECT_NEAR(num::besselIScaled(0, x) * std::sqrt(2 * M_PI * x), 1, 1.0 / (4 * x));
        EXPECT_NEAR(num::besselKScaled(1, x) * std::sqrt(2 * x / M_PI), 1, 1.0 / x);
    }
    EXPECT_EQ(num::besselIScaled(0, 0), 0);
    EXPECT_EQ(num::besselKScaled(1, -1), 0);
}

// The efficiency of an annular fin, 2 / ((1 - (ue/ub)^2) ub) times the
// Bessel ratio, within a millionth of the one the exact functions give, over
// m r from 0.0025 to 8 and radius ratios from 1.5 to 4, and never above 1.
TEST(Bessel, AnnularFinEfficiencyIsWithinAMillionthOfTheExactOne)
{
    double worst = 0;
    for (int i = 0; i <= 400; ++i) {
        for (int j = 0; j <= 10; ++j) {
            // float arguments, as the engine hands them over
            const double ub = static_cast<float>(0.0025 * std::pow(3200.0, i / 400.0));
            const double ue = static_cast<float>(ub * (1.5 + 0.25 * j));
            const double factor = 2.0 / ((1.0 - (ue / ub) * (ue / ub)) * ub);
            const double eta = factor * num::annularFinRatio(ub, ue);
            const long double b = ub, e = ue;
            const long double i0b = std::cyl_bessel_il(0, b), i1b = std::cyl_bessel_il(1, b);
            const long double k0b = std::cyl_bessel_kl(0, b), k1b = std::cyl_bessel_kl(1, b);
            const long double i1e = std::cyl_bessel_il(1, e), k1e = std::cyl_bessel_kl(1, e);
            const long double exact = factor * (i1b * k1e - k1b * i1e) / (k0b * i1e + i0b * k1e);
            const double err = std::fabs(eta - static_cast<double>(exact));
            worst = std::max(worst, err);
            ASSERT_LE(err, 1e-6) << "ub " << ub << ", ue " << ue;
            ASSERT_LE(eta, 1.0) << "ub " << ub << ", ue " << ue;
            ASSERT_GT(eta, 0.0) << "ub " << ub << ", ue " << ue;
        }
    }
    RecordProperty("largest efficiency error", testing::PrintToString(worst));
}

// The functions keep no state: the standard library's I writes the
// process-wide lgamma sign (signgam), a race between engines on two threads.
TEST(Bessel, FunctionsLeaveTheLgammaSignAlone)
{
    signgam = 12345;
    for (double x : {0.05, 1.5, 3.0, 9.0, 40.0}) {
        num::annularFinRatio(x, 2.5 * x);
        num::besselI(0, x);
        num::besselK(1, x);
    }
    EXPECT_EQ(signgam, 12345);
}

TEST_F(Correlations, FinPitchFactors)
{
    // "0722cold" below 1.8 mm works at 1.8 mm and sets the fin's A.
    fin->setA(0);
    const double p = 1.8f;
    const double expected =
        0.360384218518395 / (std::exp(0.866053066266035 * p) - 2.48548218827605 * std::sqrt(p)) + 0.21;
    EXPECT_NEAR(fin->calc_cpa_fpaal(0.0015f, "0722cold"), expected, 1e-6);
    EXPECT_NEAR(fin->A(), -0.002 - 0.0585687961676586 / std::pow(p, 4) -
                              0.0852871869031837 / std::exp(1.51037599419282 * p),
                1e-7);
    EXPECT_NEAR(fin->calc_cpa_fpaal(0.004f, "0712p"),
                1 / (0.001268 * std::pow(2.5, 8.63201) + 0.132372), 1e-6);
    EXPECT_EQ(fin->calc_npa_fpaal(0.002f, "0722cold"), 1);
    EXPECT_EQ(fin->calc_cpa_fpaal(0, "1022t"), 1);
    EXPECT_EQ(fin->calc_cpa_fpaal(0.002f, "0722COLD"), 1); // codes are exact

    float config = 1, d27 = 0;
    engine->Batt()->setnr(2);
    EXPECT_NEAR(fin->calc_cpaavalut(config, d27), 0.83, 1e-6);
    EXPECT_EQ(d27, 60);
    d27 = 0;
    engine->Batt()->setnr(1);
    EXPECT_NEAR(fin->calc_cpaavalut(config, d27), 0.9301, 1e-6);
}

TEST_F(Correlations, FitsAndClampsOfTheAirSide)
{
    EXPECT_NEAR(cc->calc_Cgrande("1026", 0.0012f), 0.767468441 * std::pow(1.6f, -1.3764421), 1e-6);
    EXPECT_NEAR(cc->calc_A("1026", 0.003f), 0.01433331 * std::log(2.5f) - 0.01535796, 1e-7);
    EXPECT_EQ(cc->calc_cc("1026", 0.002f), 0);
    EXPECT_EQ(cc->calc_Cgrande("1022mt", 0.002f), 0);

    // The clamped pitch is written back into the caller's variable.
    engine->setumf(3);
    engine->setdenaria(1.2f);
    engine->setdtc(0.01f);
    engine->setviscaria(1.8e-5f);
    float pa = 0.003f;
    const float j = cc->j0722intake(pa, 2000, 0.01f, 4, 0.003f);
    EXPECT_EQ(pa, static_cast<float>(2.5 / 1000));
    float pa2 = 0.0025f;
    EXPECT_EQ(cc->j0722intake(pa2, 2000, 0.01f, 4, 0.003f), j);
    float pa3 = 0.001f;
    cc->f0722intake(pa3, 2000, 0.01f, 4);
    EXPECT_EQ(pa3, static_cast<float>(1.5 / 1000));

    // Unknown coil type: the larger of 0 and the fallback expression.
    engine->Batt()->setTipoBatt("X");
    float pa4 = 0.002f;
    const double rt = 3 * 1.2 * 0.01 / 1.8e-5;
    EXPECT_NEAR(cc->j0722intake(pa4, 2000, 0.01f, 4, 0.003f),
                std::max(0.0, 0.25 * std::pow(rt, -0.375) - 0.00163897), 1e-6);

    engine->Batt()->setTipoBatt("C");
    float rows = 6;
    cc->j1535qda(0.002f, 2000, 0.01f, rows);
    EXPECT_EQ(rows, 4);
    engine->Batt()->setTipoBatt("W");
    rows = 6;
    cc->j1535qda(0.002f, 2000, 0.01f, rows);
    EXPECT_EQ(rows, 6);
    rows = 10;
    const float j8 = cc->j1228qld(0.002f, 2000, 0.01f, rows);
    EXPECT_EQ(rows, 8);
    float eight = 8;
    EXPECT_EQ(cc->j1228qld(0.002f, 2000, 0.01f, eight), j8);
}

TEST_F(Correlations, CoefficientsOfGeometry1226AndFkCorr)
{
    engine->Batt()->setTipoBatt("E");
    cc->j1226(0.001f);
    EXPECT_NEAR(engine->cpa(), 1 / 0.9115, 1e-6);
    EXPECT_EQ(fin->N(), 1);
    engine->Batt()->setTipoBatt("C");
    cc->j1226(0.001f);
    const float k = static_cast<float>(1.610916011 / (0.181205461526446 * 1.8f + 1.21845387657989));
    EXPECT_NEAR(fin->A(), k * 0.00596173, 1e-9);
    EXPECT_EQ(engine->npa(), 1);

    for (auto [code, fk] : {std::pair<const char *, float>{"22", 0.8f}, {"23", 1.4f}, {"022", 1},
                            {"", 1}, {" 22", 1}}) {
        engine->setOttim(code);
        cc->SetFKCorrOttim();
        EXPECT_EQ(engine->Batt()->FKCorr(), fk) << code;
    }
}

TEST_F(Correlations, ExpressionsRaiseOnImpossibleInput)
{
    // ln R = 0 divides by zero; a zero collar diameter too.
    EXPECT_THROW(cc->j0713sp(0.002f, 1, 0.01f, 4), vb::RuntimeError);
    EXPECT_THROW(cc->f1032(0.002f, 2000, 0), vb::RuntimeError);
    EXPECT_THROW(cc->calc_vf(3600, 0), vb::RuntimeError);
    EXPECT_THROW(cc->calc_umf(0.002f, 2, 0.025f, 0.025f, 0.0001f), vb::RuntimeError);
}

// A finned "W" coil of a plain geometry, rated dry or wet by rapsens.
class PressureDrop : public Correlations {
protected:
    void SetUp() override
    {
        Correlations::SetUp();
        auto batt = engine->Batt();
        batt->setTipoBatt("W");
        batt->setpa(2.5f); // mm
        batt->setnr(4);
        batt->setNtubi(20);
        batt->setVf(2.5f);
        fin->setGeometria("1332");
        fin->setTipoAletta("1332c");
        fin->setConfig(1);
        fin->setCc(0.05f);
        fin->setNn(1.7f);
        fin->setPalt(0.033f);
        fin->setPtr(0.0286f);
        fin->setSpal(0.00012f);
        fin->setfkdpv(1.1f);
        engine->setdenaria(1.2f);
        engine->setumf(4.0f);
        engine->setrearia(2500);
        engine->setdtc(0.0125f);
        engine->setDh(0.0035f);
        runState(*engine).fdispo = 1;
        runState(*engine).passolong = 0.0286f;
        engine->setresa(10);
    }
    float wetDpv(float rapsens)
    {
        engine->setqqsens(10 * rapsens);
        cc->calc_dpv(0, false, 0);
        return engine->dpv();
    }
};

TEST_F(PressureDrop, DryWetAndBlendedCoil)
{
    const float dry = wetDpv(1); // no wet step
    EXPECT_EQ(runState(*engine).rapsens, 1);
    EXPECT_NEAR(dry, 1.1 * engine->DpvSecca(), 1e-3);
    const double G = std::pow(4.0, 1.7) * 1.2 * 1 * 1 * 0.05 * 4 / (2 * 0.0035);
    EXPECT_NEAR(engine->DpvSecca(), G, G * 1e-5);

    const float wet = wetDpv(0.8f);
    EXPECT_GT(wet, dry);
    EXPECT_NEAR(wetDpv(0.9f), wet, wet * 1e-4);
    const float half = wetDpv(0.95f);
    EXPECT_NEAR(half, (dry + wet) / 2, wet * 1e-4);
}

TEST_F(PressureDrop, CondenserStaysDryAndAhuRows)
{
    engine->Batt()->setTipoBatt("C");
    engine->setqqsens(5);
    cc->calc_dpv(0, false, 0);
    EXPECT_EQ(runState(*engine).rapsens, 1);
    EXPECT_NEAR(engine->dpv(), 1.1 * engine->DpvSecca(), 1e-3);

    // One-row "1022" water coil in the air-handling unit: 0.75 rows up to the
    // tube limit, 2 above it.
    auto batt = engine->Batt();
    batt->setTipoBatt("W");
    batt->setnr(1);
    batt->setTypAll(2);
    fin->setGeometria("1022");
    engine->setd28(1);
    engine->setqqsens(10);
    batt->setNtubi(36);
    cc->calc_dpv(0, false, 0);
    const float at36 = engine->DpvSecca();
    batt->setNtubi(37);
    cc->calc_dpv(0, false, 0);
    EXPECT_NEAR(engine->DpvSecca() / at36, 2 / 0.75, 1e-4);
}

TEST_F(PressureDrop, PartlyWetCoil)
{
    cc->calc_dpv(0, true, 0);
    const float dryPart = engine->dpv();
    EXPECT_NEAR(dryPart, 1.1 * engine->DpvSecca(), 1e-3);
    cc->calc_dpv(1, true, 0);
    EXPECT_GT(engine->dpv(), dryPart);
}

TEST_F(PressureDrop, BareTubesAndZeroCapacity)
{
    engine->setresa(0);
    EXPECT_THROW(cc->calc_dpv(0, false, 0), vb::RuntimeError);

    engine->setresa(10);
    engine->setqqsens(10);
    auto batt = engine->Batt();
    batt->setpa(0);
    batt->setnr(3);
    auto tubes = engine->Tubi();
    tubes->setDit(0.0152f);
    tubes->setSptub(0.0004f);
    engine->setDpvSecca(-1);
    const float Do = 0.0152f + 2 * 0.0004f;
    fin->setPalt(1.5f * Do);
    fin->setConfig(0.75f); // counts as staggered (1)
    cc->calc_dpv(0, false, 0);
    const float e = engine->bundle()->calc_dpbdl(2500, 0.0152f, 1.5f * Do, 0.0004f, 3, 1);
    EXPECT_NEAR(engine->dpv(), 1.1 * 16 * 1.2 * e * 3 / 2, 1e-3);
    EXPECT_EQ(engine->DpvSecca(), -1); // not written for bare tubes
}

TEST_F(Correlations, BareTubeBank)
{
    auto b = engine->bundle();
    EXPECT_EQ(b->legge1_1(1000), 0);
    EXPECT_EQ(b->legge1_1(3), 0);
    EXPECT_NEAR(b->legge4_075(1e4f), 0.177 - 0.00311 + 0.000117, 1e-7);
    EXPECT_EQ(b->k1_1(5000, 1.155f), 1);
    EXPECT_EQ(b->k1_075(2, 2, 5000, 1), 1);

    // Staggered bank at a = 1.375 (between the curves 1.25 and 1.5).
    fin->setPtr(0.03f);
    const float Dit = 0.0152f, Sp = 0.0004f, Do = Dit + 2 * Sp;
    const float re = 5000;
    const float a = 1.375f * Do;
    const float mean = (b->legge1_1(re) + b->legge2_1(re)) / 2;
    const float k1 = b->k1_1(re, (a / Do) / (0.03f / Do));
    EXPECT_NEAR(b->calc_dpbdl(re, Dit, a, Sp, 3, 1), mean * k1, 1e-4);
    EXPECT_TRUE(sink->texts.empty());

    // a = 3 has no curve: message box and 0.
    EXPECT_EQ(b->calc_dpbdl(re, Dit, 3 * Do, Sp, 3, 1), 0);
    ASSERT_EQ(sink->texts.size(), 1u);
    EXPECT_EQ(sink->texts[0], "da definire");

    // Heat-transfer factor: a 40 degree layout and Re from 1e5 give 0.
    const float pr = 0.02f;
    const float palt40 = static_cast<float>(2 * pr * std::tan(40 * 3.142 / 180));
    EXPECT_EQ(b->jbundle(5000, Dit, palt40, pr, Sp, 3, 1), 0);
    const float palt30 = static_cast<float>(2 * pr * std::tan(30 * 3.142 / 180));
    EXPECT_GT(b->jbundle(5000, Dit, palt30, pr, Sp, 3, 1), 0);
    EXPECT_EQ(b->jbundle(2e5f, Dit, palt30, pr, Sp, 3, 1), 0);
    EXPECT_EQ(b->jbundle(2e5f, Dit, 0.03f, pr, Sp, 3, 0), 0);
}

TEST_F(Correlations, FlowsSurfacesAndCharge)
{
    EXPECT_FLOAT_EQ(cc->calc_vf(3600, 1), 1);
    EXPECT_FLOAT_EQ(cc->calc_massica(3600, 1.2f), 1.2f);
    EXPECT_FLOAT_EQ(cc->calc_portaria(1.2f, 1.2f), 3600);
    EXPECT_FLOAT_EQ(cc->calc_portariavf(1, 1), 3600);
    EXPECT_FLOAT_EQ(cc->calc_umf(0.002f, 2, 0.025f, 0.01f, 0.0001f),
                    static_cast<float>(0.002 * 0.025 * 2 / (0.015 * 0.0019)));
    EXPECT_FLOAT_EQ(cc->calc_umf(0, 2, 0.025f, 0.01f, 0.5f), 10.0f / 3);
    EXPECT_FLOAT_EQ(cc->calc_suptubi(1, 1, 1, 1), 3.142f);
    EXPECT_FLOAT_EQ(cc->calc_supint(0.01f, 1, 10, 2, 4), static_cast<float>(16 * 0.01 * 3.142));
    EXPECT_FLOAT_EQ(cc->calc_AcquaCond(1, 1000, 0.010f, 0.008f), 7.2f);

    // Equal qualities: no two-phase part; only the subcooled liquid and vapour.
    const float volint = 2, den = 1200, dev = 30;
    EXPECT_NEAR(cc->CaricaCondFunc(0.5f, 0.5f, dev, den, volint, 4, 4, 0),
                (volint * 0.2 * 4 / 4 / 1000 * dev) * 1000, 1e-3);
    EXPECT_NEAR(cc->CaricaCondFunc(0.5f, 0.5f, dev, den, volint, 4, 0, 1),
                (1.0 / 4 * volint / 1000 * den) * 1000, 1e-3);
    // Evaporator without superheat: the homogeneous two-phase integral,
    // den b ln((b + xu)/(b + xi)) with b = a/(1 - a), a = dev/den.
    const double aa = dev / den, bb = aa / (1 - aa);
    const double T = den * bb * std::log((bb + 1) / (bb + 0.2));
    EXPECT_NEAR(cc->CaricaEVAFunc(0.2f, 1, dev, den, volint, 4, 4, 0), T * volint, T * volint * 1e-4);
    EXPECT_THROW(cc->CaricaEVAFunc(0.2f, 1, den, den, volint, 4, 4, 0), vb::RuntimeError);
}

} // namespace
