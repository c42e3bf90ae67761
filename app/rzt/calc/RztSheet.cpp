/*
 * Works out the figures of the technical sheet's second page and the names of its drawings. Each
 * function reads the configuration and the result the engine left in its results part; none of
 * them writes anything back. The two coil weights share one formula and differ only in which
 * circuit's fields they pass to it. The sound level at 10 m builds on the overall length, the
 * depth and the minimum support height, so it follows any change to those three.
 */
#include "app/rzt/calc/RztSheet.h"

#include "app/core/State.h"
#include "app/rzt/calc/RztEngine.h"
#include "app/rzt/calc/RztFanCurve.h"
#include "platform/vb/Numbers.h"

#include <cmath>

// Reads the global circuit flag each time it is called, so the answer follows the latest circuit
// setting.
std::string szGetStereo() { return gbStereo != 0 ? "1" : "2"; }

namespace {

// VB's (x Mod 2 = 1): a negative count is even.
const char *oddEven(int16_t tubes) { return tubes % 2 == 1 ? "D" : "P"; }

} // namespace

std::string szGetImgLat(const ST_RZT_CONF &p, int16_t blk)
{
    if (blk != 0)
        return "_Blk";
    const ST_RZT_CAL_OUT &o = p.stCalOut;
    return std::string(p.bConWidth ? "C" : "S") + "H" + std::to_string(o.iNumColH) + oddEven(o.iNumTuSH) + "L" +
           std::to_string(o.iNumColL) + oddEven(o.iNumTuSL);
}

std::string szGetImgCe(const ST_RZT_CONF &p, int16_t blk)
{
    if (blk != 0)
        return "_BlkCentrale";
    const int16_t n = p.stCalOut.iNumVent;
    if (n == 0)
        return {};
    // Keeps only the last two characters. For example, 5 fans give "005" and so "05", 12 fans give
    // "0012" and so "12", and a pack of 11.25 gives 11.25 * 1000 / 5 = 2250, hence "2250x05".
    const std::string count = "00" + std::to_string(n);
    return vb::Format(p.stCalOut.flLenPak * 1000 / n, "#####") + "x" + count.substr(count.size() - 2);
}

namespace {

// Plates (steel, 7.85 kg/dm3) over rows x height x row pitch less the tube
// holes, the engine's coil weight, and the collector (copper, 8.93 kg/dm3)
// over the pack height. The engine gives the tube diameter in mm.
double weight(double rows, double altPak, double alePt, double tubeDiaMm, int16_t tubes, double colDiaMm,
              double colWallMm, double pesAp)
{
    const double dia = tubeDiaMm / 1000;
    // The hole area of each tube is dia² · 3.14 / 4, and it is taken away once per tube and per
    // row.
    const double plates = (rows * altPak * alePt - dia * dia * 3.14 / 4 * tubes * rows) * 10 / 100 * 7.85 * 1000;
    const double D = colDiaMm / 1000;
    const double t = colWallMm / 1000;
    // The cross-section of the collector wall is the outer disc less the inner one (D − 2t)
    // across, which is then stretched over the pack height.
    const double collector = (D * D - (D - 2 * t) * (D - 2 * t)) * 3.14 / 4 * altPak * 8.93 * 1000;
    return plates + pesAp + collector;
}

} // namespace

double flGetPesoL(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    const ST_RZT_CAL_OUT &o = p.stCalOut;
    return weight(o.flNumRaL, o.flAltPak, o.flAlePtL, o.flTubDiL, iRztTubAltL(p, dag), dag.stColDiaL.fl000Dia,
                  o.flSpColL, o.flPesApL);
}

double flGetPesoH(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    const ST_RZT_CAL_OUT &o = p.stCalOut;
    return weight(o.flNumRaH, o.flAltPak, o.flAlePtH, o.flTubDiH, iRztTubAltH(p, dag), dag.stColDiaH.fl000Dia,
                  o.flSpColH, o.flPesApH);
}

double flGetLenTot(const ST_RZT_CONF &p)
{
    // This is an exact floating-point comparison, so only a pack length of exactly 11250 takes
    // this branch.
    if (p.stLenPacc.flLenPac == 11250 && p.stCalOut.iNumVent != 5 && p.bConWidth)
        return p.stLenPacc.flLenPac + 650;
    return 12000;
}

double flGetProf(const ST_RZT_CONF &p)
{
    if (p.st_Ventil.flDiam == 1250)
        return p.bConWidth ? 2213 : 2363;
    return 0;
}

double flGetAltEscSup(const ST_RZT_CONF &p)
{
    const double geometry = p.stDiaTubL.flGeomet;
    if (geometry == 9)
        return p.stCalOut.flNumRaL < 5 ? 739 : 789;
    if (geometry == 37)
        return 789;
    return 0;
}

double flGetAltMinSup(const ST_RZT_CONF &p)
{
    const double len = p.stCalOut.flLenPak;
    const double alt = p.stCalOut.flAltPak;
    const double size = len + alt;
    // For example, with height 2 and length 11.25 the size is 13.25 and v = round(2 · 1000 · 11.25
    // / 26.5) = 849, so the result is 1200. A size of 0 gives v = 0, which avoids the division.
    const double v = size != 0 ? vb::Round(alt * 1000 * len / (size * 2)) : 0;
    if (v > 1200)
        return v - std::fmod(v, 50) + 50;
    return 1200;
}

double flGetRum10m(const ST_RZT_CONF &p)
{
    const int16_t n = p.stCalOut.iNumVent;
    if (n <= 0)
        return 0;
    // The unit's whole air flow; the sound level divides it by the fans.
    const double Q = p.stCalOut.flPoArSc * 3600 / 1.2;
    const double Lw = flGetRumore(p.st__Curve, Q, n);
    // The box's dimensions are taken in whole metres, so for example 12000 mm gives 12.
    const double L = vb::Round(flGetLenTot(p) / 1000);
    const double W = vb::Round(flGetProf(p) / 1000);
    const double H = vb::Round(flGetAltMinSup(p) / 1000);
    // The box reaches 10 m beyond the unit on every side but only upward in height, so length and
    // depth grow by 20 and height by 10.
    const double S = 2 * (H + 10) * (L + 20) + (W + 20) * (L + 20) + 2 * (W + 20) * (H + 10);
    // Dividing by ln 10 turns the natural log into log10.
    return Lw - 10 * std::log(S) / 2.302585092994049;
}
