#pragma once
// The program started in a test's own program folder and stopped again, for
// the tests of the application's windows (they link the application's
// libraries; this header is their part of the support):
//
//   void SetUp() override    { testsupport::vEnterProgramFolder(*folder); ... }
//   void TearDown() override { testsupport::vStopProgram(); }
#include "app/core/CDatabase.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "platform/print/Printer.h"
#include "platform/sys/ProgramFolder.h"
#include "support/ModalHelper.h"
#include "support/ProgramFolder.h"

#include <string>
#include <vector>

namespace testsupport {

// The folder becomes the program's, with the company "ACME Freddo", "PDF" as
// the only printer and the preferred one, and the program's state as at launch.
inline void vEnterProgramFolder(ProgramFolder &folder)
{
    folder.setCfg("SOCIETA", "ACME Freddo");
    folder.setCfg("DEFAULT PRINTER", "PDF");
    sys::setProgramFolder(folder.path().toStdString());
    sys::setProgramBaseName("Varnel32");
    prt::setPrinterListProvider([] { return std::vector<std::string>{"PDF"}; });
    vResetState();
    vClearMainTools();
}

// Closes what a test left open (windows, databases, the instance lock) and
// puts the program's state back as at launch.
inline void vStopProgram()
{
    closeModalWindows();
    CDatabase &db = CDatabase::instance();
    db.CloseConnection("DICTIO");
    db.CloseConnection("RZTLCL");
    db.CloseConnection("VARNEL");
    vReleaseInstance();
    vSetTranslator({});
    prt::setPrinterListProvider({});
    sys::setProgramFolder("");
    sys::setProgramBaseName("");
    vResetState();
    vClearMainTools();
    startupHooks() = {};
    stUsrCfg.iImperial = 0;
}

} // namespace testsupport
