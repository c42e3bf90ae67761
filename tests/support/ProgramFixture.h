#pragma once
// A fresh program folder per test, started up to the main window: settings,
// databases, dictionary, units and grid captions. Message boxes are
// recorded, the printers are "PDF" alone; the regional decimal symbol and
// the unit system are chosen per test before the start. A line's fixture
// derives from it and adds what its start-up loads besides:
//
//   class XyzFixture : public ProgramFixture {
//   protected:
//       void Start(const std::string &sep = ".", bool imperial = false)
//       {
//           ASSERT_NO_FATAL_FAILURE(StartProgram(sep, imperial));
//           ... // the line's own records
//       }
//   };
#include "app/catalog/CatalogSupport.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Regional.h"
#include "support/CatalogueFolder.h"
#include "support/ModalHelper.h"
#include "support/ProgramFolder.h"
#include "support/StartedProgram.h"

#include <QComboBox>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The texts of the boxes recorded so far with an icon.
inline std::vector<std::string> boxTexts(const ui::ScopedRecordingMsgService &msgs, ui::MsgIcon icon)
{
    std::vector<std::string> out;
    for (const auto &b : msgs.boxes)
        if (b.icon == icon)
            out.push_back(b.text);
    return out;
}

// Chooses the item of a list whose trimmed text begins with `text`; false
// when there is none.
inline bool chooseItem(QComboBox *c, const QString &text)
{
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).trimmed().startsWith(text)) {
            c->setCurrentIndex(i);
            return true;
        }
    return false;
}

} // namespace testsupport

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::make_unique<testsupport::ProgramFolder>();
        testsupport::vEnterProgramFolder(*folder);
    }

    void TearDown() override
    {
        testsupport::vStopProgram();
    }

    // Start-up up to the main window, with the decimal symbol `sep` and
    // imperial units when asked.
    void StartProgram(const std::string &sep, bool imperial)
    {
        // The settings of an earlier start are put back first: replaced in
        // one step, the old scope would restore its own over the new.
        regional.reset();
        regional = std::make_unique<vb::ScopedRegional>(sep, sep == "," ? "." : ",");
        folder->setCfg("SEPARATORE DECIMALE", QString::fromStdString(sep));
        folder->setCfg("SISTEMA METRICO", imperial ? "1" : "0");
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
    }

    // The texts of the boxes shown so far with an icon.
    std::vector<std::string> boxes(ui::MsgIcon icon) const { return testsupport::boxTexts(msgs, icon); }
    // The texts of the error boxes shown so far.
    std::vector<std::string> errors() const { return boxes(ui::MsgIcon::Critical); }
    std::string lastError() const
    {
        const auto e = errors();
        return e.empty() ? std::string() : e.back();
    }

    std::unique_ptr<vb::ScopedRegional> regional;
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
};
