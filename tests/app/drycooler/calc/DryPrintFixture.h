#pragma once
// A dry-cooler result as the grid shows it, for the tests of its print: a
// selection of 100 kW (ethylene glycol 30 % from 40 to 35 degC, air at
// 25 degC, sound pressure at 100 m) and two rows, the second marked for its
// pressure drop.
#include "app/drycooler/calc/DryResults.h"
#include "support/WaterLineChecks.h"
#include "support/WaterWindowFixture.h"

class DryPrint : public WaterWindowFixture {
protected:
    void SetUp() override
    {
        WaterWindowFixture::SetUp();
        ST_SEL_DRY &s = shown.sel;
        s.iSelMode = 0;
        s.flCapReq = 100;
        s.flTemIng = 40;
        s.flTemUsc = 35;
        s.iFluMod = 2;
        s.flTemAri = 25;
        s.flMaxDP = 70;
        s.flRiserva = -5;
        s.flAltitud = 1200;
        s.iMinMot = 2;
        s.iFluAri = 1;
        s.iCodFlu = 2;
        s.szFluDes = "Glicole etilenico";
        s.szMixDes = "Glicole etilenico 30%";
        s.iSonType = 2;
        s.flSonReq = 60;
        s.flSonDst = 100;
        s.szOpzScam = "Rame / rame";
        s.szOpzAlim = "400V / 3 / 50Hz";
        s.szOpzMoto = "Motori standard";
        s.szSfxCap = "CU - T";
        s.szCus = "Rossi Impianti";
        s.szNo0 = "Consegna in marzo";
        s.szNo1 = "Seconda nota";
        // Two rows as the grid shows them: the second marked for its pressure drop.
        watertest::fillArray(arr,
                             {{"  2 x", "DV-316N W16", "101.300", "1.3", "27.1", "18300.0", "31200", "396.8", "31.1",
                               "3 x 500", "86", "55 (100m)", "900", "B", "  6520.00", "30", "11", "DV-316N", "2", "",
                               "50.65"},
                              {"* 1 x", "DX-432N W32 lungo", "117.560", "17.6", "104.9", "21200.0", "58000", "512.4",
                               "30.2", "4 x 800", "93", "62 (100m)", "6400", "E", "* 9980.00", "30", "13", "DX-432N",
                               "3", "Perdita di carico fluido elevata", "117.56"}},
                             kDryCols);
    }

    DryShown shown;
    ui::XArray arr;
};
