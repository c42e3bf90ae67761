#pragma once
// The insulation dialogs: FrmSelIso picks an insulating material for a
// surface of the room definition (or defines a new one through FrmDefIso).
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

class FrmSelIso : public ui::Form {
    Q_OBJECT
public:
    explicit FrmSelIso(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::Grid *TG = nullptr;

    // Shows FrmDefIso and refills the grid after a new material.
    void vAddNewIso();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // "&Ok": the grid's row becomes the current insulation.
    bool Form_Ok() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Cmd_Click(int index);
    ui::XArray arr_;
};

// A new material of one of the two cold-room lists: a description and a
// value (FrmDefIso: conductivity; FrmDefImb: specific heat).
class FrmDefMaterial : public ui::Form {
    Q_OBJECT
public:
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};

protected:
    // The description, then the list's own check, then the value; a refusal
    // shows its message with the focus on the field.
    bool iOn_Check() override;
    // Adds the material to its list.
    bool Form_Ok() override;
    FrmDefMaterial(const char *name, const char *caption, const char *valueCaption, int16_t iUm, int16_t iFrmTitle,
                   QWidget *parent);
    void Form_Load() override;
    void Form_Activate() override;
    // The list's check of a new description ("" when it may be added).
    virtual std::string szChk(std::string &name) = 0;
    virtual void vAdd(const std::string &name, double value) = 0;

private:
    int16_t iUm_;
    int16_t iFrmTitle_;
};

class FrmDefIso : public FrmDefMaterial {
    Q_OBJECT
public:
    explicit FrmDefIso(QWidget *parent = nullptr);

protected:
    std::string szChk(std::string &name) override;
    void vAdd(const std::string &name, double value) override;
};
