#include "app/core/FrmSetupExt.h"

#include "app/core/CConfig.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <algorithm>
#include <cmath>

double *pLmtField(int i)
{
    ST_USR_CFG &u = stUsrCfg;
    double *f[12] = {&u.flLmtInfGasEva, &u.flLmtSupGasEva, &u.flLmtInfGasCon, &u.flLmtSupGasCon,
                     &u.flLmtInfH2OBri, &u.flLmtSupH2OBri, &u.flLmtInfH2ODry, &u.flLmtSupH2ODry,
                     &u.flLmtNumGasEva, &u.flLmtNumGasCon, &u.flLmtNumH2OBri, &u.flLmtNumH2ODry};
    return (i >= 0 && i < 12) ? f[i] : nullptr;
}

const char *szLmtKey(int i)
{
    static const char *const keys[12] = {"LMTINFGASEVA", "LMTSUPGASEVA", "LMTINFGASCON", "LMTSUPGASCON",
                                         "LMTINFH2OBRI", "LMTSUPH2OBRI", "LMTINFH2ODRY", "LMTSUPH2ODRY",
                                         "LMTNUMGASEVA", "LMTNUMGASCON", "LMTNUMH2OBRI", "LMTNUMH2ODRY"};
    return (i >= 0 && i < 12) ? keys[i] : "";
}

bool bLmtAccepted(int i, double v)
{
    if (!std::isfinite(v))
        return false;
    if (i < 8)
        return v >= 0 && v <= 100;
    return v >= 1 && v == std::floor(v) && v <= 32767;
}

std::string szLmtOutOfRange()
{
    std::string out;
    for (int i = 0; i < 12; ++i) {
        const double v = *pLmtField(i);
        if (bLmtAccepted(i, v))
            continue;
        out += vb::vbCrLf + std::string(szLmtKey(i)) + " = " + vb::Trim(vb::CStr(v)) +
               (i < 8 ? "   (0 - 100)" : "   (1 - 32767)");
    }
    return out;
}

int16_t iLmtNum(double flLmt)
{
    return vb::CInt(std::isnan(flLmt) ? 0.0 : std::clamp(flLmt, -32768.0, 32767.0));
}

FrmSetupExt::FrmSetupExt(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmSetupExt"));
    setWindowTitle(QStringLiteral("Setup Esteso Applicazione"));
    ui::setClientSizeTwips(this, 5370, 3435);

    ui::addButton(Cmd, 100, this, "&Uscita", 120, 120, 1215, 375);
    ui::addButton(Cmd, 101, this, "&Ok", 1440, 120, 1215, 375);
    Cmd.onClick([this](int i) { Cmd_Click(i); });

    Frm = ui::addFrame(this, "Frm", "Setup esteso", 120, 600, 5130, 2715);
    QFont normal = font();
    normal.setBold(false); // explicit, so the frame's bold does not reach its children
    QFont bold = normal;
    bold.setBold(true);
    Frm->setFont(bold);

    auto label = [&](int i, const char *caption, int left, int top, int width) {
        ui::addLabel(Lbl, i, Frm, caption, left, top, width)->setFont(normal);
    };
    label(0, "Delta  -", 1800, 240, 1000);
    label(1, "Delta  +", 2880, 240, 1000);
    label(11, "Nr. risultati", 3960, 240, 1100);
    const struct {
        int lbl;
        const char *caption;
        int t0, t1, t2;
    } rows[] = {{10, "Evaporatori", 0, 1, 8}, {2, "Condensatori", 2, 3, 9}, {4, "Brine", 4, 5, 10}, {6, "Dry coolers", 6, 7, 11}};
    int top = 540;
    for (const auto &r : rows) {
        label(r.lbl, r.caption, 120, top + 30, 1600);
        const int ts[3] = {r.t0, r.t1, r.t2};
        for (int k = 0; k < 3; ++k)
            ui::addText(Txt, ts[k], Frm, 1800 + k * 1080, top, 960, 315, {.maxLength = 100, .selectOnEntry = false})
                ->setFont(normal);
        top += 390;
    }
    label(7, "N.B.", 120, top + 60, 600);
    label(9, "Esprimere i delta in numeri interi", 720, top + 60, 4200);
}

void FrmSetupExt::Form_Load()
{
    vTranslateFrm(this);
    vInitForm();
}

void FrmSetupExt::Form_Activate() { vSetStsBar(FRM_SETUP_EXT); }

void FrmSetupExt::vInitForm()
{
    gbLmtConfirmed = false;
    for (int i = 0; i < 12; ++i)
        Txt[i]->setText(QString::fromStdString(vb::Trim(vb::CStr(*pLmtField(i)))));
}

bool FrmSetupExt::iOn_Check()
{
    double values[12] = {};
    for (int i = 0; i < 12; ++i) {
        const std::string t = vb::Trim(Txt[i]->text().toStdString());
        double v = 0;
        const bool number = vb::parseRegional(t, v) && std::isfinite(v);
        const bool ok = number && bLmtAccepted(i, v);
        if (i < 8) {
            if (!ok) {
                vMsgErr(" 0 <= Delta <= 100 ");
                Txt[i]->setFocus();
                return false;
            }
        } else {
            if (!ok) {
                vMsgErr("Il numero di risultati deve essere un numero intero positivo");
                Txt[i]->setFocus();
                return false;
            }
        }
        values[i] = v;
    }
    for (int i = 0; i < 12; ++i)
        *pLmtField(i) = values[i];
    return true;
}

void FrmSetupExt::vStoreCfg()
{
    CConfig &cfg = CConfig::instance();
    for (int i = 0; i < 12; ++i)
        cfg.SetCfg(szLmtKey(i), vb::Trim(vb::CStr(*pLmtField(i))));
}

bool FrmSetupExt::Form_Ok()
{
    gbLmtConfirmed = true;
    vStoreCfg();
    return true;
}

void FrmSetupExt::Cmd_Click(int index) { vCmdClose(index); }
