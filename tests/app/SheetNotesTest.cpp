// The note beside the chosen model on the four selection sheets (why the
// model is marked: defrost, pressure drop, air too warm for the motors), in
// Italian and in English: every note the sheets write reaches the paper
// whole, inside the page and clear of the other texts.
#include "app/brine/PrtBrine.h"
#include "app/condenser/PrtConde.h"
#include "app/core/Dictionary.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "app/drycooler/PrtDryCo.h"
#include "app/output/PrtLayout.h"
#include "app/unitcooler/PrtAeroE.h"
#include "platform/msg/MsgService.h"
#include "platform/print/Printer.h"
#include "platform/vb/Regional.h"
#include "support/PaperFit.h"
#include "support/ProgramFolder.h"
#include "support/StartedProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class SheetNotes : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        folder = std::make_unique<testsupport::ProgramFolder>();
        folder->setCfg("SEPARATORE DECIMALE", ".");
        folder->setCfg("LINGUA", GetParam());
        testsupport::vEnterProgramFolder(*folder);
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
        stUsrCfg.szPrnPref = "PDF";
        stUsrCfg.szReportDir = folder->file("Report").toStdString();
        prt::setPrinterListProvider([] { return std::vector<std::string>{"PDF"}; });
    }
    void TearDown() override
    {
        prt::setPrinterListProvider({});
        testsupport::vStopProgram();
    }

    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
};

TEST_P(SheetNotes, EveryNoteOfTheChosenModelPrintsWhole)
{
    const struct {
        const char *name;
        std::function<std::unique_ptr<PrtLayout>()> make;
        const char *model; // the chosen model as the sheet heads it
        std::vector<const char *> notes;
    } sheets[] = {
        {"PrtAeroE", [] { return std::make_unique<PrtAeroE>(); }, "* 2 x   IN10-509 T - ED",
         {"*  Provvedere un sistema e un nr. sbrinamenti adeguato"}},
        {"PrtBrine", [] { return std::make_unique<PrtBrine>(); }, "* 1 x   BI10-612A W24",
         {"*  Provvedere un sistema e un nr. sbrinamenti adeguato", "*  Perdita di carico elevata; sbrinamento adeguato",
          "*  Perdita di carico fluido elevata"}},
        {"PrtConde", [] { return std::make_unique<PrtConde>(); }, "* 1 x   CA6-305V T",
         {"*  Temp. aria troppo elevata per i motori"}},
        {"PrtDryCo", [] { return std::make_unique<PrtDryCo>(); }, "* 1 x   DX-432N W32 CU - T",
         {"*  Perdita di carico e temp. aria elevate", "*  Perdita di carico fluido elevata",
          "*  Temp. aria troppo elevata per i motori"}},
    };
    QStringList faults;
    for (const auto &sheet : sheets)
        for (const char *note : sheet.notes) {
            std::unique_ptr<PrtLayout> lay = sheet.make();
            lay->load();
            vPrtClear(lay.get());
            lay->setLbl("F000", gszGrdCap[17] + ":  " + sheet.model);
            lay->setLbl("F155", szTranslate(note));
            faults << testsupport::printedFaults(lay.get(), QString::fromLatin1(sheet.name));
        }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, SheetNotes, ::testing::Values("0", "1"),
                         [](const auto &info) { return std::string(info.param) == "0" ? "Italian" : "English"; });

} // namespace
