#include "app/coldroom/FrmDefImb.h"

#include "app/coldroom/ColdRoomTypes.h"
#include "app/core/State.h"
#include "app/core/Units.h"

FrmDefImb::FrmDefImb(QWidget *parent)
    : FrmDefMaterial("FrmDefImb", "Nuovo imballo", "Calore specifico", UM_SPEC_HEAT, FRM_DEF_IMB, parent)
{
}

std::string FrmDefImb::szChk(std::string &name) { return CImb::instance().szChkImb(name); }

void FrmDefImb::vAdd(const std::string &name, double value) { CImb::instance().vAddImb(name, value); }
