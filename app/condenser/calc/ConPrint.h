#pragma once
// The texts of a condenser's printed sheet: the input block, the captions
// and units of the result columns and the chosen result row, written into
// the print record before the preview copies them into the labels of
// PrtConde.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/catalog/SelRecords.h"
#include "app/output/PrtRecord.h"

namespace condenser {

// The captions of the window's fields as the window shows them (translated
// when it loaded).
struct ConInputCaps {
    std::string szTemAri, szTemEva, szTemCon, szCapFri, szScam, szAlim, szMoto;
    bool bTemConShown = true;
};

// Fields 5 to 79: outside air, evaporating and condensing temperatures,
// refrigeration capacity and compressor (refrigeration basis only),
// refrigerant, altitude, air flow, the sound request, the three options and
// the condenser capacity.
void vPrtInput(ST_PRT &stPrt, const ST_SEL_CON &st, const ConInputCaps &caps);
// Fields 131 to 151: the captions and units of the printed result columns.
void vPrtColCap(ST_PRT &stPrt, const ST_SEL_CON &st);

// What the chosen result row leaves for the preview besides the record.
struct ConPrtRow {
    std::string szSonDist; // the distance part of the sound-pressure cell
};
// Fields 307 to 324 and 435 from the cells of the chosen row (the grid's
// array columns 1 to 21 as cells[0] to cells[20]): the selected-model line,
// the row's figures and the note of motors not rated for the air, which is
// printed only when this row carries the mark.
ConPrtRow vPrtResult(ST_PRT &stPrt, const ST_SEL_CON &st, const std::vector<std::string> &cells, bool bFam8Gam1);

// The texts of the sheet's labels beyond those the preview copies from the
// record, in the order they are written, as label key and text: the EC
// motors' text of field 60 translated (with the EC motors only), the
// desuperheating row, the sound cell with its distance, the caption of the
// limit temperature, the gas inlet temperature (condensing temperature plus
// desuperheating) and the motors' note, printed only when the chosen row
// carries the mark.
std::vector<std::pair<std::string, std::string>> vPrtSheetLabels(const ST_PRT &stPrt, const ST_SEL_CON &st,
                                                                  const ConPrtRow &row);

// The option suffixes of the selected-model line: for a model whose code
// begins with "JVD" or holds "MF" (its coil is the microchannel one) the
// "MF" suffix is left out and the separators closed up.
std::string szSfxForModel(const std::string &szSfx, const std::string &szCod);
// The two capacities of a two-circuit model as one text, "a/b": each loses
// its last two decimals (three-decimal kW texts keep one), a text without
// them is kept whole.
std::string szCapPair(const std::string &szCap1, const std::string &szCap2);

} // namespace condenser
