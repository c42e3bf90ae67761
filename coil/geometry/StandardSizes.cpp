// Standard sizes of the coil range: tube outside diameter by geometry code
// (Tab19), tube wall by diameter, type and material (TabS05), fin thickness
// by fin material, pitch, geometry, rows and tubes (TabS06).
//
// A key that no table row covers is an invalid argument (run-time error 5):
// a zero diameter, wall or fin thickness would be stored and rated as if it
// were a size.
#include "OndrixCoil/clAletta.h"
#include "OndrixCoil/clCalcComuni.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <initializer_list>
#include <string_view>

namespace OndrixCoil {

namespace {

bool in(const std::string &s, std::initializer_list<std::string_view> keys)
{
    for (auto k : keys)
        if (s == k)
            return true;
    return false;
}

[[noreturn]] void noStandardSize(const std::string &what)
{
    vb::raise(vb::errInvalidCall, "No standard size: " + what);
}

std::string num(double x)
{
    return vb::numberText(x);
}

// A pitch range "a to b" (both ends) of a fin-thickness row, thickness in mm.
struct Range {
    double lo, hi, mm;
    bool belowHi = false; // "a to below b"
};

double pick(double pa10, std::initializer_list<Range> ranges)
{
    for (const Range &r : ranges)
        if (pa10 >= r.lo && (r.belowHi ? pa10 < r.hi : pa10 <= r.hi))
            return r.mm;
    return 0;
}


double finCopper(const std::string &g, double p)
{
    if (g == "1022")
        return pick(p, {{14, 36, 0.1}, {37, 55, 0.18}});
    if (g == "1032")
        return pick(p, {{16, 28, 0.1}, {29, 68, 0.18}});
    if (g == "1226")
        return pick(p, {{14, 32, 0.1}});
    if (in(g, {"1228qld", "1228qlf", "1535qda"}))
        return pick(p, {{18, 30, 0.11}, {31, 60, 0.2}});
    if (g == "1332")
        return pick(p, {{16, 32, 0.1}, {33, 70, 0.18}});
    return 0.1;
}

double finT(const std::string &g, double p)
{
    if (g == "1022")
        return pick(p, {{14, 36, 0.1}, {37, 55, 0.18}});
    if (g == "1226")
        return pick(p, {{14, 32, 0.1}});
    if (g == "1332")
        return pick(p, {{16, 32, 0.1}, {33, 70, 0.18}});
    return 0.1;
}

double finAluminium(const std::string &g, double p, double nr, double ntubi)
{
    const bool thinCoil = nr <= 1 && ntubi < 40;
    if (g == "0712")
        return pick(p, {{12, 30, 0.1}, {31, 42, 0.15}});
    if (in(g, {"0713", "0713sp"}))
        return pick(p, {{12, 20, 0.1}, {21, 28, 0.14}});
    if (g == "0714")
        return pick(p, {{12, 17, 0.11}, {18, 20, 0.15}});
    if (in(g, {"0722", "0722intake", "1019", "1022"})) {
        if (p >= 14 && p <= 38)
            return thinCoil ? 0.15 : 0.1;
        return pick(p, {{39, 60, 0.15}});
    }
    if (g == "0725")
        return pick(p, {{1, 32, 0.1}, {33, 40, 0.12}, {41, 60, 0.15}});
    if (g == "0812")
        return pick(p, {{12, 23, 0.1}, {24, 30, 0.14}});
    if (g == "0816")
        return pick(p, {{14, 25, 0.1}, {26, 30, 0.12}, {31, 39, 0.15}});
    if (g == "0817")
        return pick(p, {{12, 28, 0.1}, {29, 34, 0.12}, {35, 42, 0.14}});
    if (g == "0822")
        return pick(p, {{12, 28, 0.1}, {29, 38, 0.12}, {39, 53, 0.15}});
    if (g == "1012") {
        if (p >= 14 && p <= 25)
            return nr <= 2 ? 0.15 : 0.1;
        return pick(p, {{26, 35, 0.15}});
    }
    if (g == "1016")
        return pick(p, {{15, 28, 0.1}, {29, 32, 0.12}, {33, 42, 0.15}});
    if (g == "1022m")
        return thinCoil ? 0.15 : pick(p, {{14, 32, 0.1}});
    if (g == "1022mt")
        return thinCoil ? 0.15 : pick(p, {{14, 25, 0.1}});
    if (g == "1025")
        return pick(p, {{16, 38, 0.1}, {39, 60, 0.15}});
    if (g == "1026")
        return pick(p, {{12, 32, 0.1}});
    if (g == "1032")
        return pick(p, {{16, 30, 0.1}, {31, 55, 0.15}, {56, 70, 0.18}, {71, 83, 0.25}});
    if (g == "1035")
        return pick(p, {{30, 70, 0.15}, {71, 90, 0.18}, {91, 100, 0.23}, {101, 120, 0.28}});
    if (g == "1226")
        return pick(p, {{12, 32, 0.1}, {33, 36, 0.15}});
    if (in(g, {"1228qld", "1228qlf"}))
        return pick(p, {{18, 30, 0.12}, {31, 60, 0.25}});
    if (g == "1327")
        return pick(p, {{18, 25, 0.1}, {26, 42, 0.15}});
    if (g == "1332")
        return pick(p, {{16, 30, 0.1}, {31, 50, 0.15}, {51, 75, 0.2}, {76, 117, 0.25}});
    if (g == "1335")
        return pick(p, {{30, 60, 0.15}, {61, 80, 0.18}, {81, 100, 0.23}, {101, 120, 0.28}});
    if (g == "1535qda")
        return pick(p, {{18, 30, 0.18}, {31, 60, 0.25}});
    if (g == "1630")
        return pick(p, {{18, 30, 0.1}, {31, 35, 0.12}, {36, 75, 0.18}});
    if (g == "1643")
        return pick(p, {{40, 63, 0.15}, {64, 80, 0.18}, {81, 120, 0.3}});
    if (g == "1650")
        return pick(p, {{32, 80, 0.15}, {81, 100, 0.18}});
    return 0;
}

double finHydrophilic(const std::string &g, double p, double nr)
{
    const bool oneRow = nr <= 1;
    if (g == "0712")
        return pick(p, {{12, 30, 0.1}, {31, 42, 0.15}});
    if (in(g, {"0713", "0713sp"}))
        return pick(p, {{12, 20, 0.1}, {21, 25, 0.11}, {26, 28, 0.13}});
    if (g == "0714")
        return pick(p, {{12, 17, 0.11}, {18, 20, 0.15}});
    if (g == "0722") {
        if (p >= 14 && p <= 30)
            return oneRow ? 0.15 : 0.1;
        return pick(p, {{31, 60, 0.15}});
    }
    if (g == "0725")
        return pick(p, {{1, 32, 0.1}, {33, 60, 0.15}});
    if (g == "0812")
        return pick(p, {{12, 21, 0.1}, {22, 26, 0.11}, {27, 28, 0.13}});
    if (g == "0816")
        return pick(p, {{15, 23, 0.1}, {24, 25, 0.11}});
    if (g == "0817")
        return pick(p, {{12, 26, 0.1}, {27, 32, 0.12}});
    if (g == "1012") {
        if (p >= 14 && p <= 25)
            return nr <= 2 ? 0.15 : 0.1;
        return pick(p, {{26, 35, 0.15}});
    }
    if (g == "1016")
        return pick(p, {{15, 25, 0.1}, {26, 28, 0.11}});
    if (in(g, {"1019", "1022"})) {
        if (p >= 14 && p <= 38)
            return oneRow ? 0.15 : 0.1;
        return pick(p, {{39, 45, 0.15}});
    }
    if (g == "1025") {
        if (p >= 16 && p <= 38)
            return oneRow ? 0.15 : 0.1;
        return pick(p, {{39, 45, 0.15}});
    }
    if (g == "1226")
        return pick(p, {{16, 32, 0.1}});
    if (in(g, {"1228qld", "1228qlf"}))
        return pick(p, {{18, 30, 0.15}});
    if (g == "1332")
        return pick(p, {{16, 30, 0.1}});
    if (g == "1630")
        return pick(p, {{18, 25, 0.1}});
    return 0;
}

double finPrepainted(const std::string &g, double p, double nr)
{
    const bool oneRow = nr <= 1;
    if (g == "0712")
        return 0.1;
    if (g == "0714")
        return pick(p, {{12, 17, 0.11}, {18, 20, 0.15}});
    if (g == "0722")
        return oneRow ? 0.15 : pick(p, {{14, 38, 0.1}, {39, 50, 0.15}});
    if (g == "0725")
        return pick(p, {{16, 50, 0.15}});
    if (g == "1012")
        return pick(p, {{14, 32, 0.15}});
    if (in(g, {"1019", "1022"}))
        return oneRow ? 0.15 : pick(p, {{14, 25, 0.1}, {26, 50, 0.15}});
    if (g == "1025")
        return pick(p, {{16, 50, 0.15}});
    if (g == "1032")
        return pick(p, {{16, 28, 0.1}, {29, 68, 0.18, true}, {68, 80, 0.25}});
    if (g == "1035")
        return 0.1;
    if (g == "1226")
        return pick(p, {{12, 32, 0.1}, {33, 36, 0.15}});
    if (in(g, {"1228qld", "1228qlf"}))
        return pick(p, {{18, 30, 0.15}, {31, 60, 0.25}});
    if (g == "1327")
        return pick(p, {{18, 25, 0.1}});
    if (g == "1332")
        return pick(p, {{16, 30, 0.1}, {31, 60, 0.18}, {61, 105, 0.25}});
    if (g == "1535qda")
        return pick(p, {{18, 60, 0.25}});
    if (g == "1630")
        return pick(p, {{18, 30, 0.1}, {31, 70, 0.18}});
    if (g == "1643")
        return pick(p, {{40, 63, 0.15}, {64, 80, 0.18}, {81, 120, 0.3}});
    if (g == "1650")
        return pick(p, {{32, 100, 0.18}});
    return 0;
}

} // namespace

float clCalcComuni::Tab19(const std::string &Geometria)
{
    const std::string &g = Geometria;
    if (in(g, {"0713", "0713sp", "0714"}))
        return 7.0f;
    if (in(g, {"0712", "0722", "0722intake", "0725"}))
        return 7.2f;
    if (in(g, {"0812", "0816", "0817", "0822"}))
        return 7.94f;
    if (in(g, {"1012", "1016", "1019", "1022", "1022m", "1022mt", "1025", "1026", "1032", "1035"}))
        return 9.52f;
    if (g == "1226")
        return 12.0f;
    if (in(g, {"1228qld", "1228qlf"}))
        return 12.5f;
    if (in(g, {"1327", "1332", "1335"}))
        return 12.7f;
    if (g == "1535qda")
        return 15.0f;
    if (in(g, {"1630", "1643", "1650"}))
        return 15.87f;
    noStandardSize("tube diameter of geometry \"" + g + "\"");
}

float clCalcComuni::TabS05(float dia, float /*Ntubi*/, const std::string &TipoTubo,
                           std::string &Mattub)
{
    // The type is read as a number (13 Type mismatch when it is not one).
    const double t = vb::CDbl(vb::Variant(vb::LCase(TipoTubo)));
    auto finType = [] { return oCalcoli().Aletta()->TipoAletta(); };
    const bool c = Mattub == "C";
    const bool a = Mattub == "A";
    double w = 0;
    if (dia == 7.0f || dia == 7.2f || dia == 9.52f) {
        if (c) {
            if (dia == 7.0f)
                w = (t == 1 || t == 2) ? (vb::InStr(finType(), "0714") > 0 ? 0.25 : 0.33) : 0.25;
            else if (dia == 7.2f)
                w = (t == 1 || t == 2) ? 0.33 : 0.27;
            else
                w = t == 1 ? 0.34 : (t == 2 ? 0.37 : 0.3);
        } else if (a) {
            if (dia == 9.52f)
                w = t == 0 ? 0.6 : (t == 6 ? 0.775 : 0);
            else
                w = t == 0 ? 0.5 : (t == 5 ? 0.645 : 0);
        }
    } else if (dia == 7.94f) {
        w = t == 0 ? 0.28 : ((t == 1 || t == 2) ? 0.33 : 0);
    } else if (dia == 12.0f) {
        w = t == 0 ? 0.32 : ((t == 1 || t == 2) ? 0.4 : 0);
    } else if (dia == 12.5f) {
        w = 0.35;
    } else if (dia == 12.7f) {
        w = (t == 1 || t == 2 || t == 3) ? 0.43 : 0.35;
    } else if (dia == 15.0f) {
        w = 0.36;
    } else if (dia == 15.87f) {
        if (t == 0)
            w = vb::InStr(finType(), "1643") > 0 ? 0.35 : 0.38;
        else if (t == 1 || t == 2)
            w = 0.47;
    }
    if (w == 0)
        noStandardSize("tube wall for diameter " + num(dia) + " mm, tube type " + TipoTubo +
                       ", material \"" + Mattub + "\"");
    return vb::CSng(w);
}

float clCalcComuni::TabS06(const std::string &matal, float pa10, const std::string &Geometria,
                           float nr, float Ntubi)
{
    double mm = 0;
    if (matal == "C")
        mm = finCopper(Geometria, pa10);
    else if (matal == "T")
        mm = finT(Geometria, pa10);
    else if (matal == "A")
        mm = finAluminium(Geometria, pa10, nr, Ntubi);
    else if (matal == "H")
        mm = finHydrophilic(Geometria, pa10, nr);
    else if (matal == "P")
        mm = finPrepainted(Geometria, pa10, nr);
    if (mm == 0)
        noStandardSize("fin thickness for material \"" + matal + "\", geometry \"" + Geometria +
                       "\", pitch " + num(pa10 / 10.0) + " mm");
    return vb::CSng(mm / 1000.0);
}

} // namespace OndrixCoil
