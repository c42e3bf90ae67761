#pragma once
// The cold-room lists (insulations, products, categories, processes) read
// afresh from the catalogue and the cold-room records reset, as the program
// has them once its main window shows.
#include "app/catalog/ColdRoomLists.h"
#include "app/coldroom/ColdRoomRoad.h"

namespace testsupport {

inline void vLoadColdRoomLists()
{
    CIso::instance().vClear();
    CImb::instance().vClear();
    CCat::instance().vClear();
    CPro::instance().vClear();
    CIso::instance().vLoadIso();
    CImb::instance().vLoadImb();
    CCat::instance().vLoadCat();
    CPro::instance().vLoadPro();
    coldroom::vResetCellaRecords();
}

} // namespace testsupport
