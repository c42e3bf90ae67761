#pragma once
// The About box: program name, version, release, the system it runs on.
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QLabel>
#include <QPushButton>

class FrmAbout : public ui::Form {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget *parent = nullptr);
    // The system information tool: there is none here, so the message says so.
    void vSysInfo();

    ui::ControlArray<QLabel> Lbl{QStringLiteral("Lbl")};
    ui::ControlArray<QPushButton> Cmd{QStringLiteral("Cmd")};

protected:
    void Form_Load() override;
};
