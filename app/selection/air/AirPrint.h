#pragma once
// The print preview of a chosen result row, as the unit-cooler and
// condenser windows share it: the customer texts asked once per
// calculation, the header and notes of the layout, the label table that
// copies fields of the print record into keyed labels, the item keys of the
// chosen row, the logo and supply rules, and the selected-model line.
#include <cstdint>
#include <string>
#include <vector>

#include "app/catalog/CatItem.h"
#include "app/catalog/OpzCbo.h"
#include "app/output/PrtRecord.h"

class PrtLayout;

namespace air {

// The customer reference and the two notes of one calculation's prints.
struct CusTexts {
    std::string szCus, szNo0, szNo1;
    bool bGivenUp = false; // Esc in the dialog: no preview
};

// Asks the customer texts once per calculation: nothing when the reference
// is already set; otherwise the customer dialog opens with the texts held so
// far, and its "&Ok" keeps what it hands back, Esc gives the preview up
// (bGivenUp) and keeps the texts, while a close by the frame empties all
// three (the next preview asks again). Sets giCtxType first.
void vDefCus(int16_t iCtx, CusTexts &cus);

// Asks the customer texts of a selection request (its szCus, szNo0 and
// szNo1) as vDefCus does; the request keeps what the dialog handed back, and
// so does the result, for the layout's header.
template <class Sel>
CusTexts cusOfSel(int16_t iCtx, Sel &sel)
{
    CusTexts cus{sel.szCus, sel.szNo0, sel.szNo1};
    vDefCus(iCtx, cus);
    sel.szCus = cus.szCus;
    sel.szNo0 = cus.szNo0;
    sel.szNo1 = cus.szNo1;
    return cus;
}

// The header band and the customer block of a layout: Ver (field 0 and the
// catalogue's version), Ute, Usr, PRT, Dat (fields 1 to 4), Cli ("Riferimento
// Cliente" when there is a reference), Cus, NO0, NO1 (a layout without NO1
// shows no second note).
void vPrtHeader(PrtLayout *layout, const ST_PRT &stPrt, const CusTexts &cus);
// The two warning notes NO2, NO3: the electronically commutated fans' note
// when that option was chosen by the last calculation, else the two lines on
// speed controllers.
void vPrtFanNotes(PrtLayout *layout);

// Loads a preview's layout, empties its labels and writes the header band,
// the customer block (vPrtHeader) and the two fan notes (vPrtFanNotes).
void vPrtBegin(PrtLayout *layout, const ST_PRT &stPrt, const CusTexts &cus);
// Ends a preview of the chosen row's model: the logos by the model
// (bLogoForModel), its technical block with header variant 6, the defrost
// texts given and the supply text of szSupplyText; then shows the layout
// modally and takes the wait cursor away once it closes.
void vPrtEnd(PrtLayout *layout, ST_ITEM &itm, int16_t iKind, int16_t iOrient, const std::string &szDesSbr,
             const std::string &szCodSbr, int16_t iBitAlim, const ST_OPZ &stOpzAlim);

// One label of a preview's table: its key, the print-record field it
// shows, and whether a verification leaves it empty.
struct PrtLbl {
    const char *szKey;
    int iField;
    bool bSelOnly = false;
};
// Writes each label of the table from its field (empty for a selection-only
// label when bSelection is false).
void vPrtLabels(PrtLayout *layout, const ST_PRT &stPrt, const std::vector<PrtLbl> &table, bool bSelection);

// The item record of a chosen row: every field reset but the keys.
ST_ITEM stRowItem(const std::string &szFami, const std::string &szGamm, const std::string &szCod);
// Whether the logos are printed for a model: not for codes beginning "QXH".
bool bLogoForModel(const std::string &szCod);
// The supply text handed to the technical block: "" when the chosen supply
// option's bit is that of a fresh item (0), which makes the block show the
// model's own supply; else the option's description.
std::string szSupplyText(int16_t iBitAlim, const ST_OPZ &stOpzAlim);
// "Modello Selezionato" (grid caption 17), ":  ", the units text, three
// blanks, the model, a blank and the option suffixes.
std::string szSelModelLine(const std::string &szUnits, const std::string &szModel, const std::string &szSfx);

} // namespace air
