#pragma once
// "Visualizzazione Scheda Tecnica": the help picture of the screen help was
// asked from (giCtxType), in the configured language, or an apology when the
// picture is missing.
#include <QLabel>
#include <cstdint>

#include "platform/ui/Form.h"

class FrmHlp : public ui::Form {
    Q_OBJECT
public:
    explicit FrmHlp(QWidget *parent = nullptr);

    QLabel *Lbl = nullptr;
    QLabel *Img = nullptr;

    // Chooses and loads the picture of a context code.
    void vLoadHlpPicture(int16_t &iCtx);

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
