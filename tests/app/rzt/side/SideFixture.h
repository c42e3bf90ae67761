#pragma once
// A fresh program folder started up as the program starts (settings, the
// three databases, dictionary, units, grid captions), message boxes recorded
// and answered, "PDF" the only printer, "." the decimal separator.
#include "app/catalog/CatalogSupport.h"
#include "app/catalog/RztConf.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/db/Database.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Regional.h"
#include "support/ModalHelper.h"
#include "support/ProgramFixture.h"
#include "support/ProgramFolder.h"
#include "support/StartedProgram.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class SideFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::make_unique<testsupport::ProgramFolder>();
        folder->setCfg("SEPARATORE DECIMALE", ".");
        testsupport::vEnterProgramFolder(*folder);
        stDag = ST_RZT_DAGG{};
    }
    void TearDown() override
    {
        testsupport::vStopProgram();
        stDag = ST_RZT_DAGG{};
    }
    // Start-up up to the main window (after any setting of the test).
    void Start()
    {
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
    }
    void exec(const std::string &db, const std::string &sql)
    {
        ASSERT_TRUE(CDatabase::instance().Execute(db, sql)) << sql;
    }
    // The rows of a query, each as texts.
    std::vector<std::vector<std::string>> rows(const std::string &db, const std::string &sql)
    {
        db::Recordset rs;
        EXPECT_TRUE(CDatabase::instance().RSOpen(db, sql, rs)) << sql;
        std::vector<std::vector<std::string>> out;
        for (; rs.isOpen() && !rs.Eof(); rs.MoveNext()) {
            std::vector<std::string> r;
            for (int i = 0; i < rs.FieldCount(); ++i)
                r.push_back(szVar2Str(rs.Fields(i)));
            out.push_back(r);
        }
        return out;
    }
    std::string one(const std::string &db, const std::string &sql)
    {
        const auto r = rows(db, sql);
        return r.empty() || r[0].empty() ? std::string("<none>") : r[0][0];
    }
    std::vector<std::string> errors() const { return testsupport::boxTexts(msgs, ui::MsgIcon::Critical); }

    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
};

inline void typeIn(QWidget *w, const QString &name, const QString &text)
{
    testsupport::childAs<QLineEdit>(w, name)->setText(text);
}
inline QString textOf(QWidget *w, const QString &name)
{
    return testsupport::childAs<QLineEdit>(w, name)->text();
}
// The shown part of an entry: its text column (100 characters, or 50 in the
// lists whose columns are narrower), trimmed.
inline std::string shownText(const QString &item)
{
    const QString t = item.left(100).trimmed();
    return (t.size() > 50 ? item.left(50).trimmed() : t).toStdString();
}
inline std::string shownOf(QWidget *w, const QString &name)
{
    return shownText(testsupport::childAs<QComboBox>(w, name)->currentText());
}
inline void choose(QWidget *w, const QString &name, const QString &shown)
{
    auto *c = testsupport::childAs<QComboBox>(w, name);
    for (int i = 0; i < c->count(); ++i)
        if (shownText(c->itemText(i)) == shown.toStdString()) {
            c->setCurrentIndex(i);
            return;
        }
    ADD_FAILURE() << "no entry " << shown.toStdString() << " in " << name.toStdString();
}
