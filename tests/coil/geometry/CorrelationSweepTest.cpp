// Every seeded fin geometry rated across its fin pitches, rows and air
// velocities: the air-side j factor (chosen by the geometry codes as the
// engine's air-side step chooses it) and the dry and wet air pressure drop
// are finite and plausible; for the geometries on the general law, the
// seeded constants reproduce the Wang-Chi-Chang 2000 plain-fin correlation
// (Int. J. Heat Mass Transfer 43 (2000) 2693-2700) they were fitted to.
#include "EngineFixture.h"

#include "coil/base/EngineState.h"
#include "platform/vb/Numbers.h"

#include <cmath>

using namespace OndrixCoil;
using geomtest::EngineTest;

namespace {

struct Point {
    float pa, nr, vf;
    float dtc, Dh, raa0at, umf, Re, j, dpDry, dpWet;
};

class SweepTest : public EngineTest {
protected:
    // Standard sizes and surfaces of one coil, as the engine sets them up.
    Point rate(float pa, float nr, float vf)
    {
        Point p{pa, nr, vf, 0, 0, 0, 0, 0, 0, 0, 0};
        const float ntubi = 20, lpacco = 1;
        const std::string geo = aletta->Geometria();
        std::string mat = tubi->Mattub();
        tubi->setdia(cc->Tab19(geo));
        tubi->setSptub(cc->TabS05(tubi->dia(), ntubi, "0", mat) / 1000);
        tubi->setDit(cc->Aggdit(tubi->dia(), tubi->Sptub(), pa));
        aletta->setSpal(cc->TabS06("A", vb::CInt(pa * 10000.0), geo, nr, ntubi));
        batt->setpa(pa * 1000);
        batt->setnr(nr);
        batt->setNtubi(ntubi);
        batt->setVf(vf);
        p.dtc = tubi->calc_dtc(pa, tubi->Dit(), tubi->Sptub(), aletta->Spal());
        p.Dh = cc->calc_diametroidraulico(pa, aletta->Spal(), aletta->Palt(), p.dtc, aletta->Ptr());
        const float a0 = cc->calc_supscambioalette(lpacco, pa, ntubi, nr, aletta->Ptr(), aletta->Palt(),
                                                   p.dtc, aletta->Spal(), 0);
        p.raa0at = a0 / cc->calc_suptubi(ntubi, nr, lpacco, p.dtc);
        p.umf = cc->calc_umf(pa, vf, aletta->Palt(), p.dtc, aletta->Spal());
        const float rho = cc->denariaum(20, 50, 101.325f);
        p.Re = p.umf * rho * p.dtc / cc->calc_viscdinaria(20);

        engine->setdtc(p.dtc);
        engine->setDh(p.Dh);
        engine->setumf(p.umf);
        engine->setdenaria(rho);
        engine->setviscaria(cc->calc_viscdinaria(20));
        engine->setrearia(p.Re);
        engine->setraa0at(p.raa0at);
        p.j = colburn(p);

        // Pressure drop: a dry coil, then a dehumidifying one.
        runState(*engine).passolong = aletta->Ptr();
        engine->setresa(10);
        engine->setqqsens(10);
        cc->calc_dpv(0, false, 0);
        p.dpDry = engine->dpv();
        engine->setqqsens(7);
        cc->calc_dpv(0, false, 0);
        p.dpWet = engine->dpv();
        return p;
    }

    // The j factor by the fin codes (engine's air-side step, standard mode,
    // not a fan-coil application).
    float colburn(const Point &p)
    {
        const std::string tipo = aletta->TipoAletta(), geo = aletta->Geometria();
        auto is = [&](const char *code) { return tipo == code || geo == code; };
        const float config = aletta->Config();
        const float fdispo = (config == 1 && p.nr == 1) ? 0.75f : 1.0f;
        runState(*engine).fdispo = fdispo;
        float pa = p.pa, nr = p.nr;
        engine->setcpa(aletta->calc_cpa_fpaal(pa, tipo));
        engine->setnpa(aletta->calc_npa_fpaal(pa, tipo));
        if (is("0713sp"))
            return config * fdispo * cc->j0713sp(pa, p.Re, p.dtc, nr);
        if (is("1535qda"))
            return config * fdispo * cc->j1535qda(pa, p.Re, p.dtc, nr);
        if (is("0722intake"))
            return config * fdispo * cc->j0722intake(pa, p.Re, p.dtc, nr, p.Dh);
        if (is("1026")) {
            aletta->setA(cc->calc_A(geo, pa));
            aletta->setCgrande(cc->calc_Cgrande(geo, pa));
        } else if (is("1226")) {
            cc->j1226(pa);
        } else if (is("1643")) {
            const double x = static_cast<double>(pa) / p.dtc;
            return static_cast<float>(0.050820196455 * std::pow(p.Re, -0.20656) * std::pow(x, -0.502637) +
                                      0.0046248045 * std::log(x));
        } else if (geo == "1032") {
            return config * fdispo * cc->j1032(pa, p.Re, p.dtc, nr);
        }
        return static_cast<float>(std::pow(p.raa0at, aletta->B()) * config * fdispo * aletta->Cgrande() *
                                      std::pow(p.Re, engine->npa() * aletta->N()) * engine->cpa() +
                                  aletta->A());
    }

    std::vector<std::string> positions()
    {
        std::vector<std::string> out;
        db::Recordset rs = engineDb(*engine).query("SELECT Posizione FROM Aletta WHERE mattub = 'C' AND W = 'X'");
        for (; !rs.Eof(); rs.MoveNext())
            out.push_back(vb::CStr(rs.Fields("Posizione")));
        return out;
    }

    void load(const std::string &pos)
    {
        batt->setTipoBatt("W");
        batt->setTypAll(1);
        tubi->setMattub("C");
        ASSERT_EQ(aletta->CaricaGeometria(pos, "W"), 0);
    }
};

TEST_F(SweepTest, EveryGeometryGivesFiniteHeatTransferAndPressureDrop)
{
    const auto pos = positions();
    ASSERT_GE(pos.size(), 11u);
    for (const std::string &p : pos) {
        load(p);
        const std::string geo = aletta->Geometria();
        const float lo = aletta->minpassoal1() / 1000, hi = aletta->maxpassoal1() / 1000;
        for (float pa : {lo, (lo + hi) / 2, hi})
            for (float nr : {1.0f, 2.0f, 4.0f, static_cast<float>(aletta->maxranghi())})
                for (float vf : {0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
                    load(p); // the correlations may rewrite the fin's constants
                    SCOPED_TRACE(geo + " pa " + std::to_string(pa) + " nr " + std::to_string(nr) +
                                 " vf " + std::to_string(vf));
                    const Point r = rate(pa, nr, vf);
                    EXPECT_TRUE(std::isfinite(r.j));
                    EXPECT_GT(r.j, 0.002f);
                    EXPECT_LT(r.j, 0.1f);
                    EXPECT_TRUE(std::isfinite(r.dpDry));
                    EXPECT_GT(r.dpDry, 0.0f);
                    // Up to 12 rows at 5 m/s: within a few hundred Pa per row.
                    EXPECT_LT(r.dpDry / nr, 200.0f);
                    EXPECT_TRUE(std::isfinite(r.dpWet));
                    EXPECT_GE(r.dpWet, r.dpDry * 0.99f);
                }
    }
}

double wangJ(double re, double n, double fp, double dc, double dh, double pt, double pl)
{
    const double lr = std::log(re);
    const double p3 = -0.361 - 0.042 * n / lr + 0.158 * std::log(n * std::pow(fp / dc, 0.41));
    const double p4 = -1.224 - 0.076 * std::pow(pl / dh, 1.42) / lr;
    const double p5 = -0.083 + 0.058 * n / lr;
    const double p6 = -5.735 + 1.21 * std::log(re / n);
    return 0.086 * std::pow(re, p3) * std::pow(n, p4) * std::pow(fp / dc, p5) * std::pow(fp / dh, p6) *
           std::pow(fp / pt, -0.93);
}

double wangF(double re, double n, double fp, double dc, double pt, double pl)
{
    const double lr = std::log(re);
    const double f1 = -0.764 + 0.739 * pt / pl + 0.177 * fp / dc - 0.00758 / n;
    const double f2 = -15.689 + 64.021 / lr;
    const double f3 = 1.696 - 15.695 / lr;
    return 0.0267 * std::pow(re, f1) * std::pow(pt / pl, f2) * std::pow(fp / dc, f3);
}

TEST_F(SweepTest, GeneralLawReproducesWangChiChang2000)
{
    int geometries = 0;
    for (const std::string &p : positions()) {
        load(p);
        const std::string geo = aletta->Geometria();
        if (geo != "0722" && geo != "1022" && geo != "1332" && geo != "1650")
            continue;
        ++geometries;
        double sumJ = 0, sumDp = 0;
        int n = 0;
        const float lo = aletta->minpassoal1() / 1000, hi = aletta->maxpassoal1() / 1000;
        for (float pa : {lo, (lo + hi) / 2, hi})
            for (float nr : {2.0f, 3.0f, 4.0f})
                for (float vf : {1.0f, 2.0f, 3.0f}) {
                    load(p);
                    const Point r = rate(pa, nr, vf);
                    const double jw = wangJ(r.Re, nr, pa, r.dtc, r.Dh, aletta->Palt(), aletta->Ptr());
                    const double dpw = wangF(r.Re, nr, pa, r.dtc, aletta->Palt(), aletta->Ptr()) * 4 * nr *
                                       aletta->Ptr() / r.Dh * engine->denaria() * r.umf * r.umf / 2;
                    sumJ += std::fabs(r.j / jw - 1);
                    sumDp += std::fabs(r.dpDry / dpw - 1);
                    ++n;
                }
        EXPECT_LT(sumJ / n, 0.15) << geo;
        EXPECT_LT(sumDp / n, 0.25) << geo;
    }
    EXPECT_EQ(geometries, 4);
}

} // namespace
