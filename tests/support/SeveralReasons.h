#pragma once
// The note of a result row outside several limits, as the grids join it:
// the reasons given and the longer remarks a row carries besides (the
// capacity band, a second flow that also meets the outlet). The sheets'
// paper tests print it in the note cell beside the chosen model.
#include "app/core/Dictionary.h"
#include "app/selection/RowMarks.h"
#include "app/selection/water/WaterGrid.h"

#include <initializer_list>
#include <string>

namespace testsupport {

inline std::string szSeveralReasons(std::initializer_list<SelLimit> reasons)
{
    CSelMarks m;
    for (SelLimit r : reasons)
        m.vAdd(r);
    m.vAddRemark(szTranslate("Capacità oltre la banda richiesta"));
    m.vAddRemark(szH2OSmallerFlowRemark(1814));
    return m.szNote();
}

} // namespace testsupport
