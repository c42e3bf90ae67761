/*
 * Base fixture for the output tests. SetUp runs in order: reset state, new folder with its
 * configuration, program folder and base name, load configuration, open VARNEL and then DICTIO,
 * then build the tables, units and grid captions. TearDown closes the connections in reverse and
 * clears folder, name and state. The member objects are built before SetUp and destroyed after
 * TearDown, so they cover both.
 */
#pragma once
// A fresh program folder with its databases open, "." as the regional
// separator, the start-up tables built and message boxes recorded.
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Regional.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class OutputFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        vResetState();
        folder = std::make_unique<testsupport::ProgramFolder>();
        folder->setCfg("SEPARATORE DECIMALE", ".");
        sys::setProgramFolder(folder->path().toStdString());
        sys::setProgramBaseName("Varnel32");
        ASSERT_TRUE(CConfig::instance().LoadCFG("Varnel32"));
        CDatabase &db = CDatabase::instance();
        ASSERT_TRUE(db.OpenConnection("VARNEL", true));
        ASSERT_TRUE(db.OpenConnection("DICTIO", false));
        gszDecSep = ".";
        vInitTab();
        vInitUm();
        vInitGrdCap();
    }
    void TearDown() override
    {
        CDatabase &db = CDatabase::instance();
        db.CloseConnection("DICTIO");
        db.CloseConnection("VARNEL");
        sys::setProgramFolder("");
        sys::setProgramBaseName("");
        vResetState();
    }
    // A failing ASSERT here returns only from exec, not from the calling test. The statements
    // after the failed one are skipped.
    static void exec(const std::vector<std::string> &sql)
    {
        for (const std::string &s : sql)
            ASSERT_TRUE(CDatabase::instance().Execute("VARNEL", s)) << s;
    }

    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
    // Holds the fresh program folder; SetUp creates a new one for each test.
    std::unique_ptr<testsupport::ProgramFolder> folder;
};
