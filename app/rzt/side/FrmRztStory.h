#pragma once
// "Configurazione RZT" history picker: the calculations saved for the
// configurator's circuit mode, oldest first, sortable by a click on a
// column header; hands back the chosen entry in stDag.szPkSKey and what to
// do with it in stDag.iStoReCo (0 nothing, 2 print, 3 recall). "Elimina"
// deletes an entry after a question; the picker closes when none is left.
#include <QGroupBox>
#include <QPushButton>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

class FrmRztStory : public ui::Form {
    Q_OBJECT
public:
    explicit FrmRztStory(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    QGroupBox *Frm = nullptr;
    ui::Grid *TG = nullptr;
    ui::XArray xArr;

    // Rows listed by the last load.
    int iRows() const { return xArr.rowCount(); }
    // A click on the header of column `col`.
    void vSortGrid(int col);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    int Form_FrameClose() override;

private:
    void vInitStory();
    int iLoadStory();
    void vCmdClick(int index);
    void vStoExit();

    bool bNothing_ = false;
};
