#include "app/catalog/CatalogHooks.h"

#include "app/catalog/CatRecords.h"
#include "app/catalog/ColdRoomLists.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/core/Startup.h"

void vLoadColdRoomLists()
{
    CIso::instance().vLoadIso();
    CImb::instance().vLoadImb();
    CCat::instance().vLoadCat();
    CPro::instance().vLoadPro();
}

void vInstallCatalogHooks()
{
    StartupHooks &h = startupHooks();
    h.loadLanguageRecord = [] { vLoadStLng(); };
    h.loadCatalogueLists = [] { vLoadColdRoomLists(); };
    if (!h.resetRoomRecords) {
        h.resetRoomRecords = [] {
            vResetStCella(stCella);
            vResetStCella(stCellaUlt);
            stCella.bUltCalc = 0;
            stCellaUlt.bUltCalc = 0;
        };
    }
}
