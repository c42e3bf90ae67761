#pragma once
// "Definizione Nome File di Stampa": the name of the print file. Hands back
// giRetCmd and gszFilePrt. The name is a plain file name: the file is
// written into the report folder.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

class FrmFileName : public ui::Form {
    Q_OBJECT
public:
    explicit FrmFileName(QWidget *parent = nullptr);

    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};
    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QLineEdit> Txt{QStringLiteral("Txt")};
    QGroupBox *Frm = nullptr;

protected:
    // An empty name, or one that names a folder, keeps the dialog open with
    // a message.
    bool iOn_Check() override;
    // Stores the name.
    bool Form_Ok() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void vCmdClick(int index);
};
