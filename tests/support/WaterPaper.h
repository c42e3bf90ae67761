#pragma once
// The paper test of the coil-engine selection sheets (brine coolers, dry
// coolers): the water window set-up started again in the language and the
// unit system of the case, and the sheet of the current row printed with the
// longest customer texts and judged from its PDF and the printer's record.
#include "app/output/PrtLayout.h"
#include "support/PaperFit.h"
#include "support/SeveralReasons.h"
#include "support/WaterWindowFixture.h"

#include <QAbstractButton>
#include <functional>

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

    // The fluid of the user's own, chosen in the window's fluid list and
    // defined in its dialog as a user types it: the longest name the dialog
    // takes and a water-like fluid, each value in the units in use.
    template <class Window>
    static void userFluid(Window &w)
    {
        testsupport::ModalHelper def("FrmDefRef", [](QWidget *d) {
            const QString values[] = {QString::fromLatin1(kLongFluidName), inUnits(993, UM_DENSITY),
                                      inUnits(4178, UM_SPEC_HEAT_J), inUnits(0.628, UM_CONDUCT),
                                      inUnits(0.658, UM_VISCOSITY)};
            for (int i = 0; i < 5; ++i)
                watertest::typeIn(d, QStringLiteral("Txt(%1)").arg(i), values[i]);
            testsupport::clickButton(d, "Cmd(101)");
        });
        ASSERT_TRUE(watertest::choose(w.Cmb[1], szTranslate("Fluido dell´utente")));
        ASSERT_TRUE(def.appeared());
    }
    // Marks the grid's current row as outside several limits, with the note
    // the grid writes for it in the note column `iNoteCol`; returns the note.
    template <class Window>
    static std::string markSeveral(Window &w, int iNoteCol, std::initializer_list<SelLimit> reasons)
    {
        const int r = w.TG->row();
        const std::string note = testsupport::szSeveralReasons(reasons);
        w.arr.setValue(r, 0, "* " + vb::Trim(w.arr.Value(r, 0)));
        w.arr.setValue(r, iNoteCol, note);
        return note;
    }
    // A user's fluid of the 50 characters the dialog takes.
    static constexpr const char *kLongFluidName = "Salamoia di cloruro di calcio 25% per tunnel n. 12";
    // A value in the units in use, as a user types it.
    static QString inUnits(double si, int16_t um) { return QString::fromStdString(szFmtUm(si, um)).trimmed(); }

    // "&Stampa" of the window on its current row: the customer dialog with
    // the longest texts, then the sheet `szPrt`, printed and judged.
    // `look` reads the filled sheet before it is printed.
    template <class Window>
    QStringList printedSheet(Window &w, const char *szPrt, const std::function<void(PrtLayout *)> &look = {})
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
            if (look)
                look(static_cast<PrtLayout *>(p));
            // Named after the test and its case ("PrtDryCo_UserFluidSheetReadsWhole_English_SI").
            const QString test =
                QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()).section('/', 0, 0);
            faults = testsupport::printedFaults(p, QString::fromUtf8(szPrt) + "_" + test + "_" +
                                                       QString::fromStdString(paperCaseName(GetParam())));
            testsupport::clickButton(p, "Cmd(0)");
        });
        w.Cmd[1]->click();
        if (!shown)
            faults << QStringLiteral("the sheet was not shown");
        return faults;
    }
};
