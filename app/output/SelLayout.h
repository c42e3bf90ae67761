#pragma once
// The cell grid of the selection layouts (the printed sheet of a chosen
// model): rows 285 twips apart, each half of the page with a caption cell, a
// value cell and a unit cell; the header band; the technical rows; the grid
// of dimension letters. The layouts of all four catalogue lines place their
// keyed labels with these (the namespace keeps the name it had when only the
// air lines used them).
#include <string>

class PrtLayout;

namespace air {

// Font size of the selection layouts' labels (points).
inline constexpr double kSelFont = 9.75;
// Distance of two rows, twips.
inline constexpr int kSelRow = 285;
// The customer row of the header band: "Riferimento Cliente" / "Customer
// reference" in its caption cell, the customer after it (up to the rule
// below the band: a long one takes a smaller font or two lines), the date on
// the right.
inline constexpr int kCliWidth = 1995;
inline constexpr int kCusX = 2160;
inline constexpr int kCusWidth = 6315;
inline constexpr int kCusHeight = 345;
// The smallest size a long customer or note is printed at (points).
inline constexpr double kFitMinFont = 6;
// Font size of the two warnings about fan speed controllers (points): the
// longest of them, in Italian, is one line of the page at this size.
inline constexpr double kSelWarnFont = 8.25;

// The header band: Ver, Ute, Usr, PRT (of the given width), Cli, Cus, Dat.
void vSelHeader(PrtLayout *l, int iPrtWidth);
// A row of one half (0 left, 1 right) at height y: the caption cell
// (3195 wide, left), the value cell (795, centred) and the unit cell (975,
// right; in the right half up to the frame's edge). An empty key leaves its
// cell out. A wider value cell takes its room from the unit cell.
void vSelRow(PrtLayout *l, int half, int y, const std::string &szCap, const std::string &szVal,
             const std::string &szUnit, int iValWidth = 795);
// A caption and a wide value cell (1815, left; in the right half up to the
// frame's edge) in one half.
void vSelWideRow(PrtLayout *l, int half, int y, const std::string &szCap, const std::string &szVal);
// A technical row "T rr c": caption c, value c + 2, unit c + 1 (c 0 for the
// left half, 3 for the right), as the technical block fills them.
void vSelTecRow(PrtLayout *l, int rr, int half, int y, int iValWidth = 795);
// The dimension letters: four rows from y, twelve cells of 840 per row (six
// per half), each dimension a pair of cells (letter centred, value right).
// Row 3 has six cells.
void vSelDimGrid(PrtLayout *l, int y);
// The fluid row of the brine and dry-cooler sheets (H030 caption, H031
// unit, H032 value), in the left half at height y: a caption for the fluid
// ("Fluido - Glicole propilenico"; with a user-defined fluid its name too,
// on two lines when long), a unit cell for the density of a user-defined
// fluid ("kg/m3") and a value cell for a mixture's name ("Glicole
// etilenico 30%") or that density.
void vSelFluidRow(PrtLayout *l, int y);
// A row of a user-defined fluid's property (specific heat, conductivity,
// viscosity; keys H rr 0, 1, 2) in a half: the caption, a unit cell that
// holds the imperial units ("Btu/(ft*h*°F)") and the value cell of the
// other rows.
void vSelFluidPropRow(PrtLayout *l, int rr, int half, int y);
// A full-width label (notes), 10335 wide; the warnings NO2 and NO3 in the
// smaller font kSelWarnFont.
void vSelNote(PrtLayout *l, const std::string &szKey, int y);

} // namespace air
