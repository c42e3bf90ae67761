/*
 * Helpers the selection windows share. vSetLmtDelta loads a product kind's capacity band from the
 * user settings into the shared gflLmtInf and gflLmtSup. szGetLmtDimSql turns stLmtDim into extra
 * WHERE conditions, and vSetBtnLmtDim styles the limits button.
 */
#include "app/selection/Limits.h"

#include <QPushButton>

#include "app/catalog/ColdRoomRecords.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"


void vSetLmtDelta(int16_t iKind)
{
    double inf = 0;
    double sup = 0;
    switch (iKind) {
    case 1: inf = stUsrCfg.flLmtInfGasEva; sup = stUsrCfg.flLmtSupGasEva; break;
    case 2: inf = stUsrCfg.flLmtInfGasCon; sup = stUsrCfg.flLmtSupGasCon; break;
    case 8: inf = stUsrCfg.flLmtInfH2OBri; sup = stUsrCfg.flLmtSupH2OBri; break;
    case 4: inf = stUsrCfg.flLmtInfH2ODry; sup = stUsrCfg.flLmtSupH2ODry; break;
    default: return;
    }
    // Settings hold per cent: an upper limit of 10 becomes 0.10.
    gflLmtInf = inf / 100;
    gflLmtSup = sup / 100;
}

std::string szGetLmtDimSql(bool bVertical)
{
    std::string sql;
    const ST_LMT_DIM &l = stLmtDim;
    const char *dir = bVertical ? "Ver" : "Hor";
    // Example: gflLmtH 1500 with bVertical false gives " AND iHorDimH <=1500"; a limit of 0 adds
    // nothing.
    if (l.gflLmtH != 0)
        sql += std::string(" AND i") + dir + "DimH <=" + szDbl2Sql(l.gflLmtH);
    if (l.gflLmtL != 0)
        sql += std::string(" AND i") + dir + "DimL <=" + szDbl2Sql(l.gflLmtL);
    if (l.gflLmtP != 0)
        sql += std::string(" AND i") + dir + "DimP <=" + szDbl2Sql(l.gflLmtP);
    if (l.gflLmtVol != 0)
        sql += " AND flVolInt <=" + szDbl2Sql(l.gflLmtVol);
    if (l.gflLmtDiaVen != 0)
        sql += " AND flDiaVen >=" + szDbl2Sql(l.gflLmtDiaVen);
    return sql;
}

void vSetBtnLmtDim(QPushButton *cmd, bool bOn)
{
    if (cmd == nullptr)
        return;
    cmd->setText(QString::fromStdString(stFrmTitle[FRM_LMT_DIM].szTitle)); // translated at start-up
    QFont f = cmd->font();
    f.setBold(bOn);
    f.setUnderline(bOn);
    cmd->setFont(f);
    // The inactive title bar's colour of the system (Windows' default), or
    // the button face of the style in use.
    QPalette pal = cmd->palette();
    const QColor face = QPalette().color(QPalette::Button);
    pal.setColor(QPalette::Button, bOn ? QColor(191, 205, 219) : face);
    cmd->setPalette(pal);
    // The background is painted from the palette only while limits are on; when they are off, the
    // style draws the button as usual.
    cmd->setAutoFillBackground(bOn);
    cmd->update();
}
