#pragma once
// A fresh program folder with the catalogue, history and dictionary
// databases open, "." as regional separator and message boxes recorded.
#include "app/catalog/CatalogSupport.h"
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "app/core/State.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"
#include "support/CatalogueFolder.h"
#include "support/ProgramFolder.h"

#include <QComboBox>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class CatalogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testsupport::vOpenCatalogueFolder(folder));
        CDatabase &db = CDatabase::instance();
        ASSERT_TRUE(db.OpenConnection("RZTLCL", false));
        ASSERT_TRUE(db.OpenConnection("DICTIO", false));
        gszDecSep = ".";
        cmb.show(); // a list box is visible unless the program hides it
    }

    void TearDown() override
    {
        CDatabase &db = CDatabase::instance();
        db.CloseConnection("DICTIO");
        db.CloseConnection("RZTLCL");
        testsupport::vCloseCatalogueFolder();
    }

    // Runs statements on a database; fails the test when one fails.
    static void exec(const std::string &szDb, const std::vector<std::string> &sql)
    {
        for (const std::string &s : sql)
            ASSERT_TRUE(CDatabase::instance().Execute(szDb, s)) << s;
    }
    static std::vector<std::string> items(const QComboBox &c)
    {
        std::vector<std::string> v;
        for (int i = 0; i < c.count(); ++i)
            v.push_back(c.itemText(i).toStdString());
        return v;
    }
    // Characters (code points) of a text.
    static long len(const std::string &s) { return vb::Len(s); }

    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
    QComboBox cmb;
};
