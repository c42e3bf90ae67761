/*
 * Saves a configurator calculation through lRztInsertCalc, stamped once with the current time, and
 * tells the user whether it was saved, returning the new key or 0.
 */
#include "app/rzt/window/RztHistory.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/RztQueries.h"
#include "app/core/Helpers.h"
#include "app/rzt/calc/RztSheet.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"

#include <cstdint>

int32_t lSaveRztCalc(const ST_RZT_CONF &conf, const ST_RZT_DAGG &dag)
{
    // The time of the save, taken once.
    const std::string szWhen = vb::toIso(vb::Now());
    const int32_t lKey = lRztInsertCalc(conf, dag, std::stoi(szGetStereo()), szWhen);
    if (lKey == kRztNoSaveKey) {
        vMsgErr("Calcolo non salvato");
        return 0;
    }
    // Any other non-positive key is reported with the details of the history database.
    if (lKey <= 0) {
        vMsgErrDb("Calcolo non salvato", kDbRztLcl);
        return 0;
    }
    vMsgInfo("Calcolo salvato");
    return lKey;
}
