#pragma once
// A fresh program folder started up to the main window (settings,
// databases, dictionary, grid captions), the engine on the folder's engine
// database, "PDF" as the only printer, a fixed date, "." as separator and
// message boxes recorded: the set-up of the brine-cooler and dry-cooler
// window tests, whose windows share their thermal fields and fluid lists.
#include "OndrixCoil.h"
#include "app/catalog/ComboItems.h"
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
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"
#include "support/EngineSupport.h"
#include "support/ModalHelper.h"
#include "support/ProgramFolder.h"
#include "support/StartedProgram.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace watertest {

inline void typeIn(QWidget *w, const QString &name, const QString &text)
{
    testsupport::childAs<QLineEdit>(w, name)->setText(text);
}
inline std::string textOf(QWidget *w, const QString &name)
{
    return testsupport::childAs<QLineEdit>(w, name)->text().toStdString();
}
// Chooses the list item whose shown text (its first 100 characters)
// begins with `text`; false when there is none.
inline bool choose(QComboBox *cmb, const std::string &text)
{
    for (int i = 0; i < cmb->count(); ++i) {
        if (cmb->itemText(i).toStdString().rfind(text, 0) == 0) {
            cmb->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}
inline std::string shownText(const QComboBox *cmb) { return vb::Trim(vb::Left(szCmbText(cmb), 100)); }
inline std::vector<std::string> shownItems(const QComboBox *cmb)
{
    std::vector<std::string> v;
    for (int i = 0; i < cmb->count(); ++i)
        v.push_back(vb::Trim(vb::Left(cmb->itemText(i).toStdString(), 100)));
    return v;
}

} // namespace watertest

class WaterWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::make_unique<testsupport::ProgramFolder>();
        folder->setCfg("SEPARATORE DECIMALE", ".");
        folder->setCfg("SISTEMA METRICO", imperialUnits() ? "1" : "0");
        testsupport::vEnterProgramFolder(*folder);
        testsupport::useEngineDbOf(*folder);
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
        stCella.bCalcOk = 0;
    }

    void TearDown() override
    {
        testsupport::vStopProgram();
        ::unsetenv("ONDRIXCOIL_DB");
    }

    // Whether the program starts in imperial units (a fixture of a test run
    // in both unit systems says so).
    virtual bool imperialUnits() const { return false; }

    // The texts of the error boxes shown so far.
    std::vector<std::string> errors() const
    {
        std::vector<std::string> out;
        for (const auto &b : msgs.boxes)
            if (b.icon == ui::MsgIcon::Critical)
                out.push_back(b.text);
        return out;
    }

    // The duty of the thermal fields: capacity, fluid in, fluid out, air.
    template <class Window>
    static void duty(Window &w, const char *cap, const char *tIn, const char *tOut, const char *tAir)
    {
        using watertest::typeIn;
        typeIn(&w, "Txt(0)", cap);
        typeIn(&w, "Txt(1)", tIn);
        typeIn(&w, "Txt(2)", tOut);
        typeIn(&w, "Txt(3)", tAir);
    }
    // Ethylene glycol 30 % in the fluid lists.
    template <class Window>
    static void glycol(Window &w)
    {
        ASSERT_TRUE(watertest::choose(w.Cmb[1], "Glicole etilenico"));
        ASSERT_TRUE(watertest::choose(w.Cmb[2], "Glicole etilenico 30%"));
    }

    vb::ScopedRegional regional{".", ","};
    vb::ScopedClock clock{vb::DateSerial(2024, 3, 15)};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
};
