#pragma once
// clbundle: air-side correlations of a bank of bare tubes in cross-flow
// (Calcoli.bundle): Euler numbers of the Zukauskas correlations for
// staggered and in-line banks, their correction factors, the pressure-drop
// factor and the heat-transfer factor. Re is the air Reynolds number;
// lengths in m. It keeps no state.
#include "OndrixCoil/Calcoli.h"

#include <cstdint>

namespace OndrixCoil {

class clbundle : public Object {
public:
    // Euler numbers, staggered bank at transverse pitch a = 1.25, 1.5, 2, 2.5.
    float legge1_1(float rearia) const;
    float legge2_1(float rearia) const;
    float legge3_1(float rearia) const;
    float legge4_1(float rearia) const;
    float legge4k1(float rappbdl, float rearia) const;
    // Euler number, in-line bank at longitudinal pitch b = 2.5.
    float legge4_075(float rearia) const;
    float legge3k1(float rappbdl, float rearia) const;
    float legge3_075(float rearia) const;
    float legge2k1(float rappbdl, float rearia) const;
    float legge2_075(float rearia) const;
    float legge1k1(float rappbdl, float rearia) const;
    float legge1_075(float rearia) const;
    // Staggered correction factor k1 (rappbdl = a / b).
    float k1_1(float rearia, float rappbdl) const;
    // Pressure-drop factor of one row; Config 1 staggered, else in-line.
    // With no curve for the pitch shows "da definire" and returns 0.
    float calc_dpbdl(float rearia, float Dit, float Palt, float Sptub, int32_t nranghi,
                     uint8_t Config) const;
    // In-line correction factor k1 (rappbdl = (a - 1) / (b - 1)).
    float k1_075(float abdl, float bbdl, float rearia, float rappbdl) const;
    // Heat-transfer factor of the bank; pranghi the row pitch.
    float jbundle(float rearia, float Dit, float Palt, float pranghi, float Sptub,
                  int32_t nranghi, float Config) const;
};

} // namespace OndrixCoil
