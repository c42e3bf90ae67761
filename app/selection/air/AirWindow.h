#pragma once
// The frame of the unit-cooler and condenser windows: the control arrays as
// the windows number them ("Txt(3)"), the result grid TG over its data
// array, and the catalogue records of the range, model and refrigerant
// chosen. AirSelWindow adds what the two selection windows share: the
// picture of the choice, the buttons below the grid and the buttons both
// handle alike.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>

#include "app/catalog/CatItem.h"
#include "app/catalog/CatRecords.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

namespace air {

class AirWindow : public ui::Form {
public:
    explicit AirWindow(QWidget *parent = nullptr);
    ~AirWindow() override;

    ui::ControlArray<QRadioButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QComboBox> Cmb{QStringLiteral("Cmb")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QGroupBox> Frm{QStringLiteral("Frm")};
    ui::Grid *TG = nullptr;

    // The grid's data array.
    const ui::XArray &grid() const { return xArrGrd_; }

    // An error left a handler: no row of the failed action stays on show.
    void Form_ActionFailed() override
    {
        if (TG)
            vClearGrid();
    }

protected:
    // The result grid TG inside `parent`, placed in twips. With onHead, a
    // click on a column header calls it with the column instead of
    // selecting the column.
    void vAddGrid(QWidget *parent, int left, int top, int width, int height, std::function<void(int)> onHead = {});
    // The grid without rows and without a current row.
    void vClearGrid();
    // The unit label 60 + index shows the unit iUm, and text box `index`
    // takes that unit's mask and length.
    void vSetUmFld(int index, int iUm);

    ST_GAM stGam_;
    ST_ITEM stItm_;
    ST_FRE stFre_;
    ui::XArray xArrGrd_;
    bool bInitDone_ = false;
};

class AirSelWindow : public AirWindow {
public:
    using AirWindow::AirWindow;

    QLabel *Img = nullptr;

    // "&Calcolo".
    virtual void vCalcolo() = 0;

protected:
    // The preview of the grid's current row.
    virtual void vPrint() = 0;

    // The picture box Img on the window, placed in twips.
    void vAddImg(int left, int top, int width, int height);
    // Shows in Img the picture named szName of the program's folder
    // "Img/<szFolder>" and keeps its name in the box's "picture" property;
    // false, the box unchanged, when the name is blank, no file has it or it
    // does not load.
    bool bShowImg(const char *szFolder, const std::string &szName);
    // The buttons below the grid at height `top`: "&Stampa" (1), "Scheda
    // &Tecnica" (0), "Stampa su &File" (3), the cart (2, captioned szCart)
    // and "&Uscita" (100, at iExitLeft); 0, 2 and 3 hidden.
    void vAddGridButtons(int top, const char *szCart, int iExitLeft);
    // The buttons both windows handle alike: "&Stampa" (1) previews the
    // current row when the grid has rows, "&Uscita" (100) closes,
    // "&Calcolo" (101), "&Limiti dimensionali" (104) opens the limits
    // dialog and then shows on its button whether limits are set, "?" (110)
    // the help. False for any other button (nothing done).
    bool bCmdShared(int index);
};

} // namespace air
