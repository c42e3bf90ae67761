#include "app/catalog/ItmEle.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/core/UnitTexts.h"

void vGetEleItm(double &flAmp, double &flWatt, double &flAmpMax, double &flWattMax, double &flRpm,
                const std::string &szCod, std::string &szAlim)
{
    flAmp = flWatt = flAmpMax = flWattMax = flRpm = 0;
    szAlim.clear();
    db::Recordset rs;
    if (!bCatOpen("VARNEL", "SELECT * From ItmAppo WHERE (szCod= ?)", rs, {vb::Variant(szCod)}))
        return;
    if (!rs.Eof()) {
        flAmp = flVar2Dbl(rs["flAssAmp"]);
        flWatt = flVar2Dbl(rs["flAsWatt"]);
        flAmpMax = flQuotaNum(szVar2Str(rs["szQuotaX"]));
        flWattMax = flQuotaNum(szVar2Str(rs["szQuotaY"]));
        flRpm = flVar2Dbl(rs["flGirMin"]);
        szAlim = szVar2Str(rs["szQuotaZ"]);
    }
    rs.Close();
}
