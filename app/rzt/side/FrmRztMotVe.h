#pragma once
// "Visualizzazione Motori/Ventilatori": one motor of the RZT catalogue
// (lRztMotKey) and every fan that has a curve with it. A double click on a
// fan hands its key back in lRztVenKey and closes; "&Cancellazione Riga"
// deletes the curve of the current row (and raises bRztCatChg, so that the
// configurator reloads its lists). A motor without curves shows "Nessun
// prodotto rispondente" and the viewer closes.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/catalog/RztParts.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

class FrmRztMotVe : public ui::Form {
    Q_OBJECT
public:
    explicit FrmRztMotVe(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    QGroupBox *Frm = nullptr;
    ui::Grid *TG = nullptr;
    ui::XArray xArr;

    // Rows listed by the last load.
    int iRows() const { return xArr.rowCount(); }
    void vSortGrid(int col);
    // The double click on the grid: picks the current row's fan.
    void vPickFan();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void vLoadMotVe();
    void vShowMotore();
    int iLoadVentList(int32_t lKey);
    void vDelCurvRow();

    ST_RZT_MOTO stMoto_;
    bool bNothing_ = false;
};

// Opens the viewer on lRztMotKey (lRztVenKey is set to kRztNoVen first);
// returns the key of the fan picked, or kRztNoVen.
int32_t lRztMotVe(QWidget *parent = nullptr);
