#include "app/core/KeyPress.h"

#include "app/core/State.h"
#include "platform/ui/KeyFilter.h"

int vChkKeyPress(const QLineEdit *txt, int iKeyAscii)
{
    return ui::filterKey(iKeyAscii, ui::KeyFilter::stateOf(txt), QString::fromStdString(gszDecSep));
}
