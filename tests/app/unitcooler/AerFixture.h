#pragma once
// A fresh program folder per test, started up to the main window: settings,
// databases, dictionary, units, grid captions and the cold-room records.
// Message boxes are recorded, the printers are "PDF" alone; the regional
// decimal symbol and the unit system are chosen per test before Start().
#include "app/catalog/CatRecords.h"
#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ColdRoomLists.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/coldroom/ColdRoomRoad.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/selection/Corrections.h"
#include "platform/print/Printer.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/MsgService.h"
#include "platform/vb/Regional.h"
#include "support/ModalHelper.h"
#include "support/ProgramFolder.h"
#include "support/StartedProgram.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace aertest {

inline void typeIn(QWidget *w, const QString &name, const QString &text)
{
    testsupport::childAs<QLineEdit>(w, name)->setText(text);
}
inline QString textOf(QWidget *w, const QString &name) { return testsupport::childAs<QLineEdit>(w, name)->text(); }
inline QString labelOf(QWidget *w, const QString &name) { return testsupport::childAs<QLabel>(w, name)->text(); }
inline void chooseOpt(QWidget *w, const QString &name) { testsupport::childAs<QRadioButton>(w, name)->click(); }
// Chooses the item of a list whose text begins with `text`; false when none.
inline bool chooseItem(QWidget *w, const QString &name, const QString &text)
{
    auto *c = testsupport::childAs<QComboBox>(w, name);
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).trimmed().startsWith(text)) {
            c->setCurrentIndex(i);
            return true;
        }
    return false;
}

// The refrigerant correction of a seeded refrigerant at an evaporating
// temperature, for a calculation kind.
inline double corr(const char *fre, double te, int16_t kind)
{
    ST_FRE f;
    f.szDes = fre;
    EXPECT_TRUE(bLoadStFre(f)) << fre;
    return flCorrFre(te, kind, f);
}

} // namespace aertest

class AerFixture : public ::testing::Test {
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
    void Start(const std::string &sep = ".", bool imperial = false)
    {
        regional = std::make_unique<vb::ScopedRegional>(sep, sep == "," ? "." : ",");
        folder->setCfg("SEPARATORE DECIMALE", QString::fromStdString(sep));
        folder->setCfg("SISTEMA METRICO", imperial ? "1" : "0");
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
        CIso::instance().vClear();
        CImb::instance().vClear();
        CCat::instance().vClear();
        CPro::instance().vClear();
        CIso::instance().vLoadIso();
        CImb::instance().vLoadImb();
        CCat::instance().vLoadCat();
        CPro::instance().vLoadPro();
        coldroom::vResetCellaRecords();
    }

    // The texts of the error boxes shown so far.
    std::vector<std::string> errors() const
    {
        std::vector<std::string> out;
        for (const auto &b : msgs.boxes)
            if (b.icon == ui::MsgIcon::Critical)
                out.push_back(b.text);
        return out;
    }
    std::string lastError() const
    {
        const auto e = errors();
        return e.empty() ? std::string() : e.back();
    }

    std::unique_ptr<vb::ScopedRegional> regional;
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
};
