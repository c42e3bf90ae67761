// Geometry limits of the fin geometry (ControlloLimiti).
#include "OndrixCoil.h"
#include "coil/base/EngineText.h"
#include "platform/vb/Numbers.h"

namespace OndrixCoil {

// Returns 0 when every limit passes or the checks are skipped; otherwise it shows the text of the
// first failing check and returns its code.
int32_t Calcoli::ControlloLimiti()
{
    const auto aletta = Aletta();
    const auto batt = Batt();
    const auto cc = CalcComuni();
    // Shows the error text of the code with the suffix appended, then returns the code so that
    // each check can return it directly.
    auto refuse = [&](int32_t code, const std::string &suffix = {}) {
        cc->MyMsgBox(cc->InsertErrors(code) + suffix, vbCritical, "Error");
        return code;
    };

    if (aletta->Geometria().empty())
        return 0;
    // When m_vf1 is set, every limit is skipped.
    if (m_vf1)
        return 0;

    // Tubes in height: counted (Flag1 1) or worked out from the height (0).
    const float ntubi = batt->Ntubi();
    const float maxtubi = aletta->maxtubi();
    const float mintubi = aletta->mintubi();
    // Height of n tubes in mm.
    auto height = [&](int16_t n) {
        // Worked example: Palt 0.025 and n 40 give Int(250.5 * 40 / 10) = 1002.
        return vb::Int((static_cast<double>(aletta->Palt()) * 10000 + 0.5) * n / 10);
    };
    // A Flag1 other than 0 or 1 skips the tube limits.
    if (batt->Flag1() == 1) {
        if (ntubi > maxtubi)
            return refuse(1030, leadingSpace(static_cast<double>(aletta->maxtubi())));
        if (ntubi < mintubi)
            return refuse(1031, leadingSpace(static_cast<double>(aletta->mintubi())));
    } else if (batt->Flag1() == 0) {
        // In the height mode the message quotes the limit as a height in mm, not as a tube count.
        if (ntubi > maxtubi)
            return refuse(1032, leadingSpace(height(aletta->maxtubi())));
        if (ntubi < mintubi)
            return refuse(1033, leadingSpace(height(aletta->mintubi())));
    }

    // Finned pack length in mm.
    const float lengthMm = vb::CSng(static_cast<double>(batt->Lpacco()) * 1000);
    if (lengthMm > static_cast<float>(aletta->maxlp()))
        return refuse(1034, plainNumber(aletta->maxlp()));
    if (lengthMm < static_cast<float>(aletta->minlp()))
        return refuse(1035, plainNumber(aletta->minlp()));

    // Rows, when they were given.
    if (batt->NrReTus() == 0) {
        if (batt->nr() > static_cast<float>(aletta->maxranghi()))
            return refuse(1036, plainNumber(aletta->maxranghi()));
        if (batt->nr() < static_cast<float>(aletta->minranghi()))
            return refuse(1037, plainNumber(aletta->minranghi()));
    }

    // Fin-pitch limits of the fin material's set.
    float largest = 0;
    float smallest = 0;
    const std::string &matale = aletta->Matale();
    // Any other material, such as "I", leaves both pitch limits at 0 and is refused with 1038.
    if (matale == "A") {
        largest = aletta->maxpassoal1();
        smallest = aletta->minpassoal1();
    } else if (matale == "C" || matale == "T") {
        largest = aletta->maxpassoal2();
        smallest = aletta->minpassoal2();
    } else if (matale == "P") {
        largest = aletta->maxpassoal3();
        smallest = aletta->minpassoal3();
    } else if (matale == "H") {
        largest = aletta->maxpassoal4();
        smallest = aletta->minpassoal4();
    }
    if (largest == 0 || smallest == 0)
        return refuse(1038);

    const float pitchMm = vb::CSng(static_cast<double>(batt->pa()) * 1000);
    if (largest < pitchMm)
        return refuse(1039, leadingSpace(largest));
    // The lower bound allows 0.01 mm: with smallest 1.6, a pitch of 1.59 passes and 1.58 is
    // refused.
    if (vb::CSng(static_cast<double>(smallest) - 0.01) > pitchMm)
        return refuse(1040, leadingSpace(smallest));
    return 0;
}

} // namespace OndrixCoil
