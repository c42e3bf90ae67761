#include "app/coldroom/ColdRoomRoad.h"

#include "app/coldroom/ColdRoomTypes.h"
#include "app/coldroom/FrmDefCell.h"
#include "app/coldroom/FrmDefCellCong.h"
#include "app/coldroom/FrmDefCellCons.h"
#include "app/core/FrmMain.h"
#include "app/core/State.h"
#include "app/output/FrmHlp.h"

namespace coldroom {

void vShowDefCell()
{
    FrmDefCell f;
    f.showModal();
}

void vShowDefCellCong()
{
    FrmDefCellCong f;
    f.showModal();
}

void vShowDefCellCons()
{
    FrmDefCellCons f;
    f.showModal();
}

void vShowHlp()
{
    FrmHlp f;
    f.showModal();
}

void vWireColdRoom()
{
    RoomTools t;
    t.defCell = vShowDefCell;
    t.iApplica = [] { return stCella.iApplica; };
    t.hlp = vShowHlp;
    t.defCellCong = vShowDefCellCong;
    t.defCellCons = vShowDefCellCons;
    vSetRoomTools(std::move(t));
}

void vResetCellaRecords()
{
    vResetStCella(stCella);
    vResetStCella(stCellaUlt);
    stCella.bUltCalc = 0;
    stCellaUlt.bUltCalc = 0;
}

} // namespace coldroom
