#pragma once
// "Nuovo imballo": a new packaging with its specific heat, added to the
// packaging list for the rest of the run.
#include "app/coldroom/FrmSelIso.h"

class FrmDefImb : public FrmDefMaterial {
    Q_OBJECT
public:
    explicit FrmDefImb(QWidget *parent = nullptr);

protected:
    std::string szChk(std::string &name) override;
    void vAdd(const std::string &name, double value) override;
};
