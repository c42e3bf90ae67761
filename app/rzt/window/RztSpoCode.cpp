/*
 * Checks the six segments of the RZT product code position by position, and makes or reads back
 * single characters of the code. These are the motor segment, the fan-diameter and fan-count
 * characters, the tube-type character, and the fin-pitch digit with its pitch. szSpoFit and
 * vPutSpoChr size a text to a segment's width and overwrite one 1-based position.
 */
#include "app/rzt/window/RztSpoCode.h"

#include "app/catalog/ComboItems.h"
#include "app/catalog/RztCodeCbo.h"
#include "app/core/Helpers.h"
#include "app/core/Units.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace {

// Characters each position of a segment allows.
const char *const kAllowed[kSpoSegs][4] = {
    {"DWL", "DWL", nullptr, nullptr},
    {"1234", "12345", "123456789ABC", "1234"},
    {"12345678", "0123456789", "0123456789", nullptr},
    {"12345678", "0123456789", "123456789", nullptr},
    {"356", "01", nullptr, "12"},
    {"123456", "123456", "12", nullptr},
};

// A one-character text counts only when it is found in the set; an empty text never does.
bool inSet(const std::string &ch, const char *set) { return !ch.empty() && vb::InStr(set, ch) > 0; }

} // namespace

// Returns true for an invalid segment, including any index outside 0 to 5; a null set leaves its
// position unchecked.
bool bChkSpoCod(int iSeg, const std::string &szSeg)
{
    if (iSeg < 0 || iSeg >= kSpoSegs)
        return true;
    const int n = kSpoSegLen[iSeg];
    if (vb::Len(vb::Trim(szSeg)) != n)
        return true;
    for (int k = 1; k <= n; ++k) {
        const char *set = kAllowed[iSeg][k - 1];
        if (set == nullptr)
            continue;
        if (!inSet(vb::Mid(szSeg, k, 1), set))
            return true;
    }
    // Example: in "3234" position 4 is "4", so position 1 must be "1" or "2", and the segment
    // fails.
    if (iSeg == 1) {
        // The model digit goes with the fan diameter: "1" or "2" for 1250 mm
        // fans, "3" or "4" for the others.
        const bool big = vb::Mid(szSeg, 4, 1) == "4";
        if (!inSet(vb::Mid(szSeg, 1, 1), big ? "12" : "34"))
            return true;
    }
    // Positions 2 and 3 must appear in "060812"; "5082" passes.
    if (iSeg == 4 && vb::InStr("060812", vb::Mid(szSeg, 2, 2)) == 0)
        return true;
    return false;
}

// Items shorter than 100 characters are padded to 136 so that columns 112, 122 and 128 can be
// read. The result is always four characters: frequency 50, poles 8 and flag 1 give "5082".
std::string szSpoMotCode(const std::string &szMotItem)
{
    std::string s = szMotItem;
    if (vb::Len(s) < 100)
        s = szCmbPad(s, 136);
    const int32_t freq = lVar2Lng(vb::Variant(vb::Mid(s, 112, 9)));
    const int16_t poles = iVar2Int(vb::Variant(vb::Mid(s, 122, 5)));
    const int16_t flag = iVar2Int(vb::Variant(vb::Mid(s, 128, 5)));
    std::string out;
    out += freq == 30 ? "3" : freq == 50 ? "5" : freq == 60 ? "6" : " ";
    out += poles == 6 ? "06" : poles == 8 ? "08" : poles == 12 ? "12" : "  ";
    out += flag == 0 ? "1" : flag == 1 ? "2" : " ";
    return out;
}

// Any diameter other than the four listed gives "3", the same as 1000.
std::string szSpoVenCode(const std::string &szVenItem)
{
    switch (lGetCboKey2(szVenItem)) {
    case 800: return "1";
    case 910: return "2";
    case 1000: return "3";
    case 1250: return "4";
    default: return "3";
    }
}

// Example: 11 gives 'A' + 1, "B"; 0 or 13 gives a blank.
std::string szSpoFanCount(int16_t iNumVen)
{
    if (iNumVen >= 1 && iNumVen <= 9)
        return std::to_string(iNumVen);
    if (iNumVen >= 10 && iNumVen <= 12)
        return std::string(1, static_cast<char>('A' + (iNumVen - 10)));
    return std::string(" ");
}

// "b" and "B" both give 11; a blank gives 0.
int16_t iSpoFanCount(char32_t c)
{
    if (c >= U'1' && c <= U'9')
        return static_cast<int16_t>(c - U'0');
    if (c >= U'A' && c <= U'C')
        return static_cast<int16_t>(10 + (c - U'A'));
    if (c >= U'a' && c <= U'c')
        return static_cast<int16_t>(10 + (c - U'a'));
    return 0;
}

std::string szSpoTubChr(int iPos)
{
    switch (iPos) {
    case 0: return "W";
    case 1: return "D";
    case 2: return "L";
    default: return "";
    }
}

int iSpoTubPos(char32_t c)
{
    switch (c) {
    case U'W': case U'w': return 0;
    case U'D': case U'd': return 1;
    case U'L': case U'l': return 2;
    default: return -1;
    }
}

namespace {
// The steps are ascending, as the first-step search in szCodFromPasAle needs.
const double kPitchSteps[9] = {2.1, 2.5, 2.8, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5};
}

std::string szPasAleFromCod(int16_t iCod)
{
    const double mm = iCod >= 0 && iCod <= 8 ? kPitchSteps[iCod] : 6.0;
    return szFmtUm(mm, UM_FIN_PITCH);
}

std::string szCodFromPasAle(const std::string &szPitch)
{
    // Example: 3.2 is above 3.0 but not above 3.5, giving "4"; 5.6 gives "9", which
    // szPasAleFromCod reads back as 6.0.
    const double p = flUm2SI(vb::Variant(szPitch), UM_FIN_PITCH);
    for (int i = 0; i < 9; ++i)
        if (p <= kPitchSteps[i])
            return std::to_string(i);
    return "9";
}

// Example: "AB" with n 3 gives "AB "; "ABCD" gives "ABC".
std::string szSpoFit(const std::string &szTxt, int n)
{
    const long l = vb::Len(szTxt);
    return l >= n ? vb::Left(szTxt, n) : szTxt + vb::Space(n - l);
}

void vPutSpoChr(std::string &s, int k, const std::string &x)
{
    // A k below 1 also leaves s unchanged.
    if (x.empty() || k < 1)
        return;
    s = vb::Left(s, k - 1) + vb::Left(x, 1) + vb::Mid(s, k + 1);
}
