#include "app/output/PrtRecord.h"

#include <QLabel>
#include <QWidget>

#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "platform/print/LayoutPage.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"


void vInitStPrt(ST_PRT &stPrt, int16_t iCtx, int16_t iSel)
{
    stPrt[0] = vb::Trim(stApp.szVersion);
    stPrt[1] = szTranslate("Utente");
    stPrt[2] = vb::Trim(stUsrCfg.szSocieta);
    if (iCtx == 16)
        stPrt[3] = szGetDesType(16);
    else if (iCtx == PRT_CTX_RESE)
        stPrt[3] = "Calcolo resa";
    else
        stPrt[3] = szTranslate(iSel != 0 ? "Selezione" : "Verifica") + " " + szGetDesType(iCtx);
    stPrt[4] = vb::FormatDate(vb::Today(), "Short Date");
    for (int i = 5; i < kPrtFields; ++i)
        stPrt[i].clear();
}

int iPrtKeyField(const std::string &szKey)
{
    if (szKey.size() != 4)
        return -1;
    for (int i = 1; i < 4; ++i)
        if (szKey[i] < '0' || szKey[i] > '9')
            return -1;
    const int rr = (szKey[1] - '0') * 10 + (szKey[2] - '0');
    const int c = szKey[3] - '0';
    int field = -1;
    switch (szKey[0]) {
    case 'H':
        field = 5 + 6 * rr + c;
        if (field > 130)
            field = -1;
        break;
    case 'B':
        field = 131 + 11 * rr + c;
        if (field > 306)
            field = -1;
        break;
    case 'F':
        field = rr == 0 ? 307 + c : rr == 1 ? 315 + c : 310 + 8 * rr + c;
        break;
    default:
        break;
    }
    return field >= 0 && field < kPrtFields ? field : -1;
}

std::string szPrtFieldKey(int iField)
{
    auto key = [](char letter, int rr, int c) {
        std::string k(1, letter);
        k += static_cast<char>('0' + rr / 10);
        k += static_cast<char>('0' + rr % 10);
        k += static_cast<char>('0' + c);
        return k;
    };
    if (iField >= 5 && iField <= 130)
        return key('H', (iField - 5) / 6, (iField - 5) % 6);
    if (iField >= 131 && iField <= 306) {
        // Columns 0-9 only have a one-digit key; column 10 has none.
        const int c = (iField - 131) % 11;
        return c <= 9 ? key('B', (iField - 131) / 11, c) : std::string();
    }
    if (iField >= 307 && iField <= 314)
        return key('F', 0, iField - 307);
    if (iField >= 315 && iField <= 325) {
        const int c = iField - 315;
        return c <= 9 ? key('F', 1, c) : std::string();
    }
    if (iField >= 326 && iField < kPrtFields)
        return key('F', (iField - 310) / 8, (iField - 310) % 8);
    return {};
}

void vPrtSetLabels(QWidget *layout, const ST_PRT &stPrt)
{
    static const char *const fixed[] = {"Ver", "Ute", "Usr", "PRT", "Dat"};
    for (QLabel *l : layout->findChildren<QLabel *>()) {
        const std::string name = l->objectName().toStdString();
        int field = iPrtKeyField(name);
        for (int i = 0; i < 5 && field < 0; ++i)
            if (name == fixed[i])
                field = i;
        if (field >= 0)
            prt::setCaption(l, QString::fromStdString(stPrt[field]));
    }
}
