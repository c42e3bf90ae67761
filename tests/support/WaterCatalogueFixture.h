#pragma once
// A fresh program folder with its settings read and the catalogue open, "."
// as decimal separator, message boxes recorded and the engine on the
// folder's engine database: the set-up of the brine-cooler and dry-cooler
// calculation tests, which need no window.
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "app/core/State.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/MsgService.h"
#include "support/EngineSupport.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>

class WaterCatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::make_unique<testsupport::ProgramFolder>();
        folder->setCfg("SEPARATORE DECIMALE", ".");
        sys::setProgramFolder(folder->path().toStdString());
        sys::setProgramBaseName("Varnel32");
        ASSERT_TRUE(CConfig::instance().LoadCFG("Varnel32"));
        ASSERT_TRUE(CDatabase::instance().OpenConnection("VARNEL", true));
        gszDecSep = ".";
        testsupport::useEngineDbOf(*folder);
    }
    void TearDown() override
    {
        ::unsetenv("ONDRIXCOIL_DB");
        CDatabase::instance().CloseConnection("VARNEL");
        sys::setProgramFolder("");
        sys::setProgramBaseName("");
    }

    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
};
