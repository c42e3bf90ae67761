#pragma once
// A fresh program folder made the program's own, "." as its decimal
// separator, its settings read and the catalogue open; and the rows of a
// catalogue query. The set-up of the tests that need the catalogue but no
// started program.
#include "app/catalog/CatalogSupport.h"
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "platform/sys/ProgramFolder.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// Call with ASSERT_NO_FATAL_FAILURE: a failure ends the set-up.
inline void vOpenCatalogueFolder(std::unique_ptr<ProgramFolder> &folder)
{
    folder = std::make_unique<ProgramFolder>();
    folder->setCfg("SEPARATORE DECIMALE", ".");
    sys::setProgramFolder(folder->path().toStdString());
    sys::setProgramBaseName("Varnel32");
    ASSERT_TRUE(CConfig::instance().LoadCFG("Varnel32"));
    ASSERT_TRUE(CDatabase::instance().OpenConnection("VARNEL", true));
}

// Closes the catalogue and lets the program folder go.
inline void vCloseCatalogueFolder()
{
    CDatabase::instance().CloseConnection("VARNEL");
    sys::setProgramFolder("");
    sys::setProgramBaseName("");
}

// The rows of a catalogue query, each as its fields.
inline std::vector<std::vector<vb::Variant>> catRows(const std::string &sql, const db::Params &params = {})
{
    db::Recordset rs;
    EXPECT_TRUE(bCatOpen(kDbVarnel, sql, rs, params)) << sql;
    std::vector<std::vector<vb::Variant>> out;
    for (; rs.isOpen() && !rs.Eof(); rs.MoveNext()) {
        std::vector<vb::Variant> r;
        for (int i = 0; i < rs.FieldCount(); ++i)
            r.push_back(rs.Fields(i));
        out.push_back(r);
    }
    return out;
}

} // namespace testsupport
