#include "app/coldroom/FrmDefPro.h"

#include "app/coldroom/ColdRoomTypes.h"
#include "app/coldroom/ColdRoomUi.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <QEvent>

using namespace coldroom;

namespace {

const char *const kCaps[7] = {"Descrizione",
                              "Punto di congelamento",
                              "Contenuto acqua in %",
                              "Calore specifico prima del congelamento",
                              "Calore specifico dopo il congelamento",
                              "Calore latente di congelamento",
                              "Calore di respirazione"};
const int16_t kUm[7] = {-1, UM_TEMP, UM_PCT_2, UM_SPEC_HEAT, UM_SPEC_HEAT, UM_LAT_HEAT, UM_RESP_HEAT};

} // namespace

FrmDefPro::FrmDefPro(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmDefPro"));
    setWindowTitle(QStringLiteral("Nuovo prodotto"));
    ui::setClientSizeTwips(this, 7440, 3600);
    Frm = ui::addFrame(this, "Frm", "Categoria :", 120, 60, 7200, 2820);
    for (int n = 0; n < 7; ++n) {
        const int y = 300 + n * 345;
        ui::addLabel(Lbl, n, Frm, kCaps[n], 120, y, 3600);
        QLineEdit *t = ui::addText(Txt, n, Frm, 3780, y - 15, n == 0 ? 3300 : 1200);
        if (n > 0)
            ui::addLabel(Lbl, 60 + n, Frm, "", 5040, y, 2040);
        else {
            t->setAlignment(Qt::AlignLeft);
            ui::setMaxLength(t, 50);
        }
    }
    Txt[2]->setReadOnly(true);
    Txt[3]->installEventFilter(this);
    ui::addButton(Cmd, 100, this, "&Uscita", 120, 3060, 1500);
    ui::addButton(Cmd, 101, this, "&Ok", 5820, 3060, 1500);
    Cmd.onClick([this](int i) { vCmdClose(i); });
}

void FrmDefPro::Form_Load()
{
    vTranslateFrm(this);
    Frm->setTitle(Frm->title() + QLatin1Char(' ') + QString::fromStdString(CCat::instance().szGetDesCat()));
    for (int n = 1; n < 7; ++n) {
        vSetLblTxtUm(Lbl[60 + n], kUm[n], Txt[n]);
        Lbl[60 + n]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void FrmDefPro::Form_Activate() { vSetStsBar(FRM_DEF_PRO); }

bool FrmDefPro::eventFilter(QObject *o, QEvent *e)
{
    if (o == Txt[3] && e->type() == QEvent::FocusOut && !Txt[3]->text().isEmpty()) {
        if (iChkFld(3) == 0) {
            // Siebel: water content, specific heat below freezing, latent heat.
            const double w = (stPro.flCalSp0 - 0.837) / 0.0335;
            stPro.flUmReFr = w;
            setTxt(Txt[2], vb::CStr(w));
            stPro.flCalSp1 = w * 0.0126 + 0.837;
            vSetTxtVal(Txt[4], stPro.flCalSp1, UM_SPEC_HEAT);
            stPro.flCalLat = w * 3.34;
            vSetTxtVal(Txt[5], stPro.flCalLat, UM_LAT_HEAT);
        }
    }
    return ui::Form::eventFilter(o, e);
}

int16_t FrmDefPro::iChkFld(int n)
{
    QLineEdit *box = Txt[n];
    const std::string caption = cap(Lbl[n]);
    auto refuse = [box](const std::string &msg) -> int16_t {
        vMsgErrRaw(msg);
        refuseBox(box);
        return -1;
    };
    auto read = [&](double &field) {
        field = flTxtVal(box, kUm[n]);
        vSetTxtVal(box, field, kUm[n]);
    };
    switch (n) {
    case 0:
        stPro.szDesTra = vb::Trim(txt(box));
        if (stPro.szDesTra.empty())
            return refuse(caption + " " + szTranslate("obbligatorio"));
        return 0;
    case 1:
        read(stPro.flTConge);
        // The bound in the units shown (32 °F).
        if (!(stPro.flTConge < 0))
            return refuse(szCondMsg(0, caption, " > ", UM_TEMP, false));
        return 0;
    case 2: stPro.flUmReFr = flVar2Dbl(txt(box)); return 0;
    case 3: {
        read(stPro.flCalSp0);
        const std::string range = szLmtRefusal(stPro.flCalSp0, 0.837, 4.187, caption, UM_SPEC_HEAT);
        if (!range.empty())
            return refuse(range);
        vSetTxtVal(box, stPro.flCalSp0, kUm[n]);
        return 0;
    }
    case 4: read(stPro.flCalSp1); return 0;
    case 5: read(stPro.flCalLat); return 0;
    case 6: read(stPro.flCalRes); return 0;
    default: return 0;
    }
}

bool FrmDefPro::iOn_Check()
{
    for (int n : {0, 5, 6, 4, 1})
        if (iChkFld(n) != 0)
            return false;
    stPro.iCodCate = CCat::instance().iGetCodCat();
    stPro.flPesSpe = 0;
    stPro.flConCgl = 0;
    stPro.iFlag0 = 0;
    stPro.iFlag1 = 1;
    const std::string msg = CPro::instance().szChkPro(stPro.szDesTra);
    if (!msg.empty()) {
        vMsgErr(msg);
        Txt[0]->setFocus();
        return false;
    }
    for (int n : {3, 2})
        if (iChkFld(n) != 0)
            return false;
    return true;
}

bool FrmDefPro::Form_Ok()
{
    CPro::instance().vAddPro();
    return true;
}
