#pragma once
// Filling the layouts of the RZT technical sheet from a configuration with
// its results and the additional data: page 1 (PrtRZN1: conditions, circuits,
// exchanger, materials, notes), page 2 (PrtRZN2: fan, motor, noise,
// dimensions, weight and three drawings) and the reduced page 2 (PrtRZN4:
// dimensions and weight). Each filler loads and clears its layout, then
// writes its labels by key; showing the layout is the caller's.
//
// The fillers choose the logos themselves (the RZT sheet prints them).
#include "app/catalog/RztConf.h"

#include <string>

class PrtLayout;

// What the fillers take of the configurator: the captions of its labels (as
// translated on screen) and whether the chosen pack length is the user's.
struct RztPrtCaptions {
    std::string szTemAria; // Lbl(1) "Temperatura aria"
    std::string szUmiRela; // Lbl(2) "Umidita' relativa"
    std::string szAltitud; // Lbl(3) "Altitudine"
    std::string szNumRang; // Lbl(108) "Nr. ranghi"
    std::string szSpessor; // Lbl(210) "Spessore"
    std::string szPasso;   // Lbl(211) "Passo"
    std::string szAlette;  // Frm(6) "Alette"
    bool bUsrLenPac = false;
};

// The electrical input of a motor, kW: every motor of the catalogue is
// three-phase, so sqrt(3) x U x I x cos(phi) / 1000.
double flRztAbsPower(const ST_RZT_MOTO &m);

// The captions as the configurator shows them, for a caller that has no
// configurator open.
RztPrtCaptions rztPrtCaptions(bool bUsrLenPac);

// bSel: the configuration is a selection (its title and the "Delta" row).
void vFillPrtRzn1(PrtLayout &lay, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag, bool bSel, const RztPrtCaptions &cap);
void vFillPrtRzn2(PrtLayout &lay, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag, bool bSel, const RztPrtCaptions &cap);
void vFillPrtRzn4(PrtLayout &lay, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag, bool bSel, const RztPrtCaptions &cap);

// The drawing of page 2, the unit's three views (TechImgDx, TechImgCe,
// TechImgSx) from the program's folder Img/TecS/RZT. Where a view of the unit
// is not drawn (a fan count or pack without its centre view, a result
// without fans), no view is printed and the note of the drawing's place
// (TechNote) says "Disegno tecnico non disponibile" in the sheet's language:
// a view of another unit is never printed in its place.
void vLoadRztTechImg(PrtLayout &lay, const ST_RZT_CONF &p, bool bUsrLenPac);
