#include "app/core/SetupCommon.h"

#include "app/core/CDatabase.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/print/Printer.h"

const char *const kMsgRestart = "Affinchè le modifiche abbiano effetto é necessario uscire da programma";

void vLoadLngCmb(QComboBox *cmb, int16_t iLingua)
{
    cmb->clear();
    std::string sql = "SELECT szLng, i_Ndx FROM TbLng ORDER BY i_Ndx";
    db::Recordset rs;
    if (CDatabase::instance().RSOpen("DICTIO", sql, rs)) {
        while (!rs.Eof()) {
            cmb->addItem(QString::fromStdString(szVar2Str(rs.Fields("szLng"))),
                         QVariant(static_cast<int>(iVar2Int(rs.Fields("i_Ndx")))));
            rs.MoveNext();
        }
        rs.Close();
    }
    const int at = cmb->findData(QVariant(static_cast<int>(iLingua)));
    cmb->setCurrentIndex(at >= 0 ? at : (cmb->count() > 0 ? 0 : -1));
}

int16_t iLngOfCmb(const QComboBox *cmb, int16_t iDefault)
{
    if (cmb->currentIndex() < 0)
        return iDefault;
    return static_cast<int16_t>(cmb->currentData().toInt());
}

void vLoadPrnCmb(QComboBox *cmb)
{
    cmb->clear();
    for (const std::string &p : prt::installedPrinters())
        cmb->addItem(QString::fromStdString(p));
}
