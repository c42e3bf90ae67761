#pragma once
// A fresh program folder per test, started up to the main window: settings,
// databases, dictionary, units and grid captions, no cold room calculated.
// Message boxes are recorded, the printers are "PDF" alone; the regional
// decimal symbol and the unit system are chosen per test before Start().
#include "app/catalog/ColdRoomRecords.h"
#include "support/ProgramFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class ConFixture : public ProgramFixture {
protected:
    // Start-up up to the main window, with the decimal symbol `sep` and
    // imperial units when asked; no cold room calculated.
    void Start(const std::string &sep = ".", bool imperial = false)
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(sep, imperial));
        vResetStCella(stCella);
        vResetStCella(stCellaUlt);
    }

    // The rows of a catalogue query, each as its fields.
    static std::vector<std::vector<vb::Variant>> rows(const std::string &sql, const db::Params &params = {})
    {
        return testsupport::catRows(sql, params);
    }
    static void exec(const std::string &sql)
    {
        ASSERT_TRUE(CDatabase::instance().Execute(kDbVarnel, sql)) << sql;
    }
};
