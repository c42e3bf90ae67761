#pragma once
// "Definizione Motori": the editor of the RZT catalogue's motors, fans and
// fan curves (TbRztMoto, TbRztVent, TbRztCurv). Three frames, each with its
// mode: browsing (0), adding (3, motors and fans) or modifying (4). The
// curve frame always shows the curve of the motor and fan selected; a pair
// without a curve opens it for entry. "Combinazioni" shows the fans that
// have a curve with the motor and jumps to the one picked there.
//
// Every save attempt and every delete raises bRztCatChg. A save or delete
// the database refuses changes nothing and says so; deleting a motor or a
// fan deletes its curves and the saved calculations that use it, all or
// nothing, after a question that tells how many saved calculations go.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/catalog/RztParts.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

// The modes of the editor's frames: browsing, adding (motors and fans; the
// index of the "Aggiungi" buttons) and modifying (the "Modifica" buttons).
inline constexpr int16_t kRztModeBrowse = 0;
inline constexpr int16_t kRztModeAdd = 3;
inline constexpr int16_t kRztModeEdit = 4;

class FrmRztDefMot : public ui::Form {
    Q_OBJECT
public:
    explicit FrmRztDefMot(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QComboBox> Cmb{QStringLiteral("Cmb")};
    ui::ControlArray<QCheckBox> Chk{QStringLiteral("Chk")};
    ui::ControlArray<QRadioButton> Opt{QStringLiteral("Opt")};
    ui::ControlArray<QGroupBox> Frm{QStringLiteral("Frm")};

    const ST_RZT_MOTO &moto() const { return stMoto; }
    const ST_RZT_VENT &vent() const { return stVent; }
    const ST_RZT_CURV &curv() const { return stCurv; }
    int16_t iModeMoto = kRztModeBrowse, iModeVent = kRztModeBrowse, iModeCurv = kRztModeBrowse;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void vCmdClick(int index);
    void vCmbClick(int index);
    bool bNoEditMode() const
    {
        return iModeMoto == kRztModeBrowse && iModeVent == kRztModeBrowse && iModeCurv == kRztModeBrowse;
    }
    void vInitEditor();
    bool bChkField(int i);
    // A number box by the program's reading rule, in SI, within its field's
    // range; false (message shown) when refused.
    bool bReadNum(int i, double &v);
    bool bChkMoto();
    bool bChkVent();
    bool bChkCurv();
    // Saves the motor (bMoto) or the fan of the boxes: as a new one
    // (bInsert) or over the one shown. Nothing changes when a box is refused
    // or the catalogue refuses the write (which is said).
    bool bSavePart(bool bMoto, bool bInsert);
    bool bSaveCurv();
    void vShowMoto();
    void vShowVent();
    void vShowCurv();
    void vLoadCurv();
    void vLockMoto(bool bLock, int iBtn);
    void vLockVent(bool bLock, int iBtn);
    void vLockCurv(bool bLock);
    void vLoadDiamCbo();
    void vLoadMotoList();
    void vLoadVentList();
    std::string szGetDiamSel() const;
    // Asks to delete a motor (bMoto) or a fan, naming the saved calculations
    // that use it, and deletes it with them: false when nothing was asked or
    // the user said no.
    bool bAskDelPart(bool bMoto, int32_t lKey);
    void vSelMotoKey(int32_t lKey);
    void vSelVentKey(int32_t lKey);
    void vCombinazioni();

    ST_RZT_MOTO stMoto;
    ST_RZT_VENT stVent;
    ST_RZT_CURV stCurv;
    bool bCurvFound_ = false;
};
