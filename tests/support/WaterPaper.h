#pragma once
// The paper test of the coil-engine selection sheets (brine coolers, dry
// coolers): the water window set-up started again in the language and the
// unit system of the case, and the sheet of the current row printed with the
// longest customer texts and judged from its PDF and the printer's record.
#include "support/PaperFit.h"
#include "support/WaterWindowFixture.h"

#include <QAbstractButton>

class WaterPaperFixture : public WaterWindowFixture, public ::testing::WithParamInterface<testsupport::PaperCase> {
protected:
    void SetUp() override
    {
        WaterWindowFixture::SetUp();
        CDatabase &db = CDatabase::instance();
        db.CloseConnection("DICTIO");
        db.CloseConnection("RZTLCL");
        db.CloseConnection("VARNEL");
        vReleaseInstance();
        folder->setCfg("LINGUA", GetParam().lingua);
        folder->setCfg("SISTEMA METRICO", GetParam().imperial ? "1" : "0");
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
    }
    bool imperial() const { return GetParam().imperial; }

    // "&Stampa" of the window on its current row: the customer dialog with
    // the longest texts, then the sheet `szPrt`, printed and judged.
    template <class Window>
    QStringList printedSheet(Window &w, const char *szPrt)
    {
        QStringList faults;
        testsupport::ModalHelper cus("FrmDefCus", [](QWidget *d) {
            watertest::typeIn(d, "Txt(0)", testsupport::kLongCustomer);
            watertest::typeIn(d, "Txt(1)", testsupport::kLongNote);
            testsupport::clickButton(d, "Cmd(101)");
        });
        bool shown = false;
        testsupport::ModalHelper prt(QString::fromUtf8(szPrt), [&](QWidget *p) {
            shown = true;
            faults = testsupport::printedFaults(p, QString::fromUtf8(szPrt) + "_" +
                                                       QString::fromStdString(paperCaseName(GetParam())));
            testsupport::clickButton(p, "Cmd(0)");
        });
        w.Cmd[1]->click();
        if (!shown)
            faults << QStringLiteral("the sheet was not shown");
        return faults;
    }
};
