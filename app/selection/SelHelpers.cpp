/*
 * Small helpers shared by the selection windows. They check input boxes and build their refusal
 * messages, fill and read the fan-speed list, and copy a model's option flags into a range record.
 * They also ask the out-of-catalogue Yes/No question, look up a fin pitch's limit temperature, and
 * mark the end of a model's header variants while clearing the next variant's result slot.
 */
#include "app/selection/SelHelpers.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/CollVar.h"
#include "app/catalog/ItmEle.h"
#include "app/core/Helpers.h"
#include "app/core/Dictionary.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/msg/MsgService.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/NumberText.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <QComboBox>
#include <QLineEdit>

bool bEndCollVar(int16_t n, const ST_ITEM &st, ST_COL_CALC (&arr)[11])
{
    // Slot n + 1 is reset rather than slot n, so slot 0 is never touched. For example, n = 2
    // resets arr[3] and checks iCollVarCode(st, 3). For n = 9 nothing is reset, and slot 10 keeps
    // its content.
    if (n >= 0 && n <= 8) {
        vResetStColCalc(arr[n + 1]);
        return iCollVarCode(st, n + 1) == 0;
    }
    return n == 9;
}

bool bBoxBlank(const QLineEdit *box) { return vb::Trim(box->text().toStdString()).empty(); }

bool bBoxNotNumber(const QLineEdit *box)
{
    const ui::NumberKind k = ui::readNumberText(box->text(), ui::decimalSeparator()).kind;
    // Text that the reader finds ambiguous under the current separator is refused just like text
    // that is no number at all.
    return k == ui::NumberKind::NotNumber || k == ui::NumberKind::Ambiguous;
}

std::string szNotNumberFieldMsg(const std::string &szCaption)
{
    // The decimal symbol in effect is appended in quotes, so the user sees which separator is
    // expected.
    return szCaption + ": " + szTranslate(ui::numberRefusalText(ui::NumberKind::NotNumber)) + " \"" +
           ui::decimalSeparator().toStdString() + "\"";
}

std::string szBoxTextMsg(const QLineEdit *box, const std::string &szCaption)
{
    // Blankness is tested first, so an empty box gets the blank-field message and never the
    // not-a-number one.
    if (bBoxBlank(box))
        return szBlankFieldMsg(szCaption);
    if (bBoxNotNumber(box))
        return szNotNumberFieldMsg(szCaption);
    return {};
}

int16_t iGetVelVen(const QComboBox *cmb)
{
    // A missing list is treated the same as a hidden one.
    if (cmb == nullptr || cmb->isHidden())
        return 3;
    return cmb->currentText().toStdString() == vb::Trim(szTranslate("Alta velocita'")) ? 1 : 2;
}

void vFillVelVen(QComboBox *cmb)
{
    // Signals are blocked during the clear, the additions and the selection, so the list's handler
    // does not run on these intermediate states. They are unblocked when the blocker leaves scope.
    const QSignalBlocker block(cmb);
    cmb->clear();
    cmb->addItem(QString::fromStdString(szTranslate("Alta velocita'")));
    cmb->addItem(QString::fromStdString(szTranslate("Bassa velocita'")));
    cmb->setCurrentIndex(0);
}

void vGamOpzOfItm(ST_GAM &gam, const ST_ITEM &itm)
{
    // The reset comes first, so every field that ST_ITEM does not supply starts from its default.
    vResetStGamOpz(gam);
    gam.iFlgScam = itm.iFlgScam;
    gam.iFlgCarr = itm.iFlgCarr;
    gam.iFlgAlim = itm.iFlgAlim;
    gam.iFlgMoto = itm.iFlgMoto;
    gam.iFlgSbri = itm.iFlgSbri;
    gam.iDefAlim = itm.iStdAlim;
}

bool bAskNoContinue(int16_t iKind)
{
    const std::string szMsg = std::string(iKind == 4 ? "Dry Cooler" : "Brine") + "\r\nSi desidera Continuare???";
    return ui::msgService().show("Varnel", szMsg, ui::MsgIcon::Question, ui::MsgButtons::YesNo) == ui::kNo;
}

double flGetLimTem(double flPasAle)
{
    db::Recordset rs;
    double fl = 0;
    // The recordset is closed only when the query opened it. When a pitch has several rows, the
    // first one is used.
    if (bCatOpen(kDbVarnel, "SELECT flLimTem FROM TabLimTem WHERE flPassAl=" + szDbl2Sql(flPasAle), rs)) {
        if (!rs.Eof())
            fl = flVar2Dbl(rs["flLimTem"]);
        rs.Close();
    }
    return fl;
}


std::string szCapOneUnit(const std::string &szCaption) { return szCaption + " / " + szTranslate("unita'"); }
