#pragma once
// A fresh program folder per test, started up to the main window: settings,
// databases, dictionary, units, grid captions and the cold-room records.
// Message boxes are recorded, the printers are "PDF" alone; the regional
// decimal symbol and the unit system are chosen per test before Start().
#include "app/catalog/ColdRoomRecords.h"
#include "support/ColdRoomLists.h"
#include "support/ProgramFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <string>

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
    return testsupport::chooseItem(testsupport::childAs<QComboBox>(w, name), text);
}

} // namespace aertest

class AerFixture : public ProgramFixture {
protected:
    // Start-up up to the main window, with the decimal symbol `sep` and
    // imperial units when asked; the cold-room lists and records.
    void Start(const std::string &sep = ".", bool imperial = false)
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(sep, imperial));
        testsupport::vLoadColdRoomLists();
    }
};
