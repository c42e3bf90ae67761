#include "app/coldroom/ColdRoomRoad.h"

#include "app/coldroom/ColdRoomTypes.h"
#include "app/coldroom/FrmDefCell.h"
#include "app/coldroom/FrmDefCellCong.h"
#include "app/coldroom/FrmDefCellCons.h"
#include "app/core/FrmMain.h"
#include "app/core/State.h"
#include "app/output/FrmHlp.h"

namespace coldroom {

namespace {

// stCella back to the last finished calculation, every field of it: the
// windows store each field as soon as it passes its check and the room
// definition starts from a reset record, so a road left half way would
// otherwise hand the selections a room that was never calculated, or none.
// (With nothing finished yet stCellaUlt is still the reset record.)
void vKeepLastCalc() { vCopyStCella(stCellaUlt, stCella); }

} // namespace

void vShowDefCell()
{
    FrmDefCell f;
    if (f.showModal() != CMD_OK)
        vKeepLastCalc();
}

void vShowDefCellCong()
{
    FrmDefCellCong f;
    if (f.showModal() != CMD_OK)
        vKeepLastCalc();
}

void vShowDefCellCons()
{
    FrmDefCellCons f;
    if (f.showModal() != CMD_OK)
        vKeepLastCalc();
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
