#pragma once
// A fresh program folder with its settings read and the catalogue open, "."
// as decimal separator, message boxes recorded and the engine on the
// folder's engine database: the set-up of the brine-cooler and dry-cooler
// calculation tests, which need no window.
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "app/core/State.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "support/CatalogueFolder.h"
#include "support/EngineSupport.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>

class WaterCatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testsupport::vOpenCatalogueFolder(folder));
        gszDecSep = ".";
        testsupport::useEngineDbOf(*folder);
    }
    void TearDown() override
    {
        ::unsetenv("ONDRIXCOIL_DB");
        testsupport::vCloseCatalogueFolder();
    }

    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
};
