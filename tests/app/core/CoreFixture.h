#pragma once
// A fresh program folder for each test, with the settings the tests need,
// message boxes recorded, a fixed printer list and "." as regional separator.
// Start() runs the program's start-up steps up to the main window.
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/print/Printer.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Regional.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedCwd = QDir::currentPath();
        folder = std::make_unique<testsupport::ProgramFolder>();
        folder->setCfg("SOCIETA", "ACME Freddo");
        folder->setCfg("SEPARATORE DECIMALE", ".");
        sys::setProgramFolder(folder->path().toStdString());
        sys::setProgramBaseName("Varnel32");
        prt::setPrinterListProvider([] { return std::vector<std::string>{"Laser A4", "PDF"}; });
        vResetState();
        vClearMainTools();
    }

    void TearDown() override
    {
        closeAll();
        vReleaseInstance();
        vSetTranslator({});
        prt::setPrinterListProvider({});
        sys::setProgramFolder("");
        sys::setProgramBaseName("");
        vResetState();
        vClearMainTools();
        startupHooks() = {};
        QDir::setCurrent(savedCwd); // start-up moved into the program folder
    }

    static void closeAll()
    {
        CDatabase &db = CDatabase::instance();
        db.CloseConnection("DICTIO");
        db.CloseConnection("RZTLCL");
        db.CloseConnection("VARNEL");
    }

    // Start-up up to (not including) the first window; true when it got there.
    bool Start()
    {
        if (!vInitApp() || !bOpenDatabases())
            return false;
        vInitDict();
        vInitGrdCap();
        return true;
    }

    QString cfgText() const { return readText(folder->file("Varnel32.CFG")); }
    static QString readText(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll());
    }

    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
    QString savedCwd;
};
