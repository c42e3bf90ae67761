#pragma once
// A fresh program folder per test, started up to the main window: settings,
// databases, dictionary, units, the cold-room lists and room records. Message
// boxes are recorded, the printers are "PDF" alone, "." is the separator.
#include "app/coldroom/ColdRoomRoad.h"
#include "app/coldroom/ColdRoomTypes.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/core/Helpers.h"
#include "app/core/Startup.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/print/Printer.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Grid.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Regional.h"
#include "support/ColdRoomLists.h"
#include "support/ModalHelper.h"
#include "support/ProgramFixture.h"
#include "support/StartedProgram.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace coldroomtest {

inline void typeIn(QWidget *w, const QString &name, const QString &text)
{
    testsupport::childAs<QLineEdit>(w, name)->setText(text);
}
inline QString textOf(QWidget *w, const QString &name)
{
    return testsupport::childAs<QLineEdit>(w, name)->text();
}
inline void chooseOpt(QWidget *w, const QString &name)
{
    testsupport::childAs<QRadioButton>(w, name)->setChecked(true);
}
inline void pressEsc(QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }
// Puts the grid's cursor on the row whose first cell reads `name`.
inline bool selectRow(ui::Grid *g, const QString &name)
{
    for (int r = 0; r < g->model()->rowCount(); ++r)
        if (g->model()->data(g->model()->index(r, 0), Qt::DisplayRole).toString() == name) {
            g->setRow(r);
            return true;
        }
    return false;
}

// Names every modal window other than `allowed` that opens while it lives,
// and closes it: a window that should not open cannot hang the test.
class ModalWatch {
public:
    explicit ModalWatch(QStringList allowed = {}) : allowed_(std::move(allowed))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *m = QApplication::activeModalWidget();
            if (m && !allowed_.contains(m->objectName())) {
                seen << m->objectName();
                m->close();
                m->hide();
            }
        });
        timer_.start(20);
    }
    QStringList seen;

private:
    QStringList allowed_;
    QTimer timer_;
};

} // namespace coldroomtest

class ColdRoomFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::make_unique<testsupport::ProgramFolder>();
        folder->setCfg("SEPARATORE DECIMALE", ".");
        testsupport::vEnterProgramFolder(*folder);
    }

    void TearDown() override
    {
        testsupport::vStopProgram();
    }

    // Start-up up to the main window; the cold-room lists and records.
    void Start()
    {
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
        testsupport::vLoadColdRoomLists();
    }

    // The texts of the error boxes shown so far.
    std::vector<std::string> errors() const { return testsupport::boxTexts(msgs, ui::MsgIcon::Critical); }

    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
};
