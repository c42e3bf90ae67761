// The note beside the chosen model on the four selection sheets (why the
// model is marked: defrost, pressure drop, air too warm for the motors; a
// row outside several limits names them all), in Italian and in English:
// every note the sheets write reaches the paper whole, inside the page and
// clear of the other texts.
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
#include "support/SeveralReasons.h"
#include "support/StartedProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Parameterised by the LINGUA setting written into the program folder, so each test runs once for
// each language listed in the instantiation at the end.
class SheetNotes : public ::testing::TestWithParam<const char *> {
protected:
    // Builds a fresh program folder and starts the program in it; the settings must be written
    // before vEnterProgramFolder and vInitApp so that the start reads them.
    void SetUp() override
    {
        folder = std::make_unique<testsupport::ProgramFolder>();
        folder->setCfg("SEPARATORE DECIMALE", ".");
        folder->setCfg("LINGUA", GetParam());
        testsupport::vEnterProgramFolder(*folder);
        // An ASSERT failure in SetUp ends the test, so the sheets never print on a half-started
        // program.
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        // The test body reads gszGrdCap and translates notes, so the dictionary and the grid
        // captions are loaded here, after the databases open.
        vInitDict();
        vInitGrdCap();
        stUsrCfg.szPrnPref = "PDF";
        // Reports go under the test folder's own Report directory.
        stUsrCfg.szReportDir = folder->file("Report").toStdString();
        // With "PDF" as the only printer offered, the preference above is always available;
        // TearDown clears the provider with an empty one before the program stops.
        prt::setPrinterListProvider([] { return std::vector<std::string>{"PDF"}; });
    }
    void TearDown() override
    {
        prt::setPrinterListProvider({});
        testsupport::vStopProgram();
    }

    // Members are constructed before SetUp and destroyed after TearDown, so the regional symbols
    // and the recording message service cover both the start and the stop of the program.
    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
};

// The note of a row outside several limits, marked.
std::string szSeveral(std::initializer_list<SelLimit> reasons)
{
    // The reasons are joined by the test support helper and formatted by szSelFootnote, so the
    // note's text comes from the program's own formatter.
    return szSelFootnote("* 1 x", testsupport::szSeveralReasons(reasons));
}

TEST_P(SheetNotes, EveryNoteOfTheChosenModelPrintsWhole)
{
    // The combined notes are built first and kept alive in these strings, because the table below
    // stores only their c_str() pointers.
    const std::string aer = szSeveral({SelLimit::Frost});
    const std::string bri = szSeveral({SelLimit::DpOverMax, SelLimit::Frost});
    const std::string con = szSeveral({SelLimit::SoundOverMax, SelLimit::MotorAir});
    const std::string dry = szSeveral({SelLimit::DpOverMax, SelLimit::SoundOverMax, SelLimit::MotorAir});
    const struct {
        const char *name;
        std::function<std::unique_ptr<PrtLayout>()> make;
        const char *model; // the chosen model as the sheet heads it
        std::vector<const char *> notes;
    } sheets[] = {
        {"PrtAeroE", [] { return std::make_unique<PrtAeroE>(); }, "* 2 x   IN10-509 T - ED",
         {"*  Provvedere un sistema e un nr. sbrinamenti adeguato", aer.c_str()}},
        {"PrtBrine", [] { return std::make_unique<PrtBrine>(); }, "* 1 x   BI10-612A W24",
         {"*  Provvedere un sistema e un nr. sbrinamenti adeguato", "*  Perdita di carico elevata; sbrinamento adeguato",
          "*  Perdita di carico fluido elevata", bri.c_str()}},
        {"PrtConde", [] { return std::make_unique<PrtConde>(); }, "* 1 x   CA6-305V T",
         {"*  Temp. aria troppo elevata per i motori", con.c_str()}},
        {"PrtDryCo", [] { return std::make_unique<PrtDryCo>(); }, "* 1 x   DX-432N W32 CU - T",
         {"*  Perdita di carico e temp. aria elevate", "*  Perdita di carico fluido elevata",
          "*  Temp. aria troppo elevata per i motori", dry.c_str()}},
    };
    QStringList faults;
    // Each note gets a freshly made and loaded layout, so no label carries over into the next
    // check; 2 + 4 + 2 + 4 notes make 12 prints in each language.
    for (const auto &sheet : sheets)
        for (const char *note : sheet.notes) {
            std::unique_ptr<PrtLayout> lay = sheet.make();
            lay->load();
            vPrtClear(lay.get());
            lay->setLbl("F000", gszGrdCap[17] + ":  " + sheet.model);
            // The note is translated before it is set, so the English run measures the English
            // text.
            lay->setLbl("F155", szTranslate(note));
            // Faults are collected rather than asserted, so a single run reports every sheet and
            // note that fails.
            faults << testsupport::printedFaults(lay.get(), QString::fromLatin1(sheet.name));
        }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, SheetNotes, ::testing::Values("0", "1"),
                         [](const auto &info) { return std::string(info.param) == "0" ? "Italian" : "English"; });

} // namespace
