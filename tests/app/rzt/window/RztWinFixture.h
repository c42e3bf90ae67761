#pragma once
// A fresh program folder started up to the main window, the engine pointed
// at the folder's engine database, message boxes recorded, a fixed clock,
// and stand-ins for the side windows of the configurator: a print dialog
// that answers with a page, a history picker that answers with an entry, and
// layouts that hold a label for every key of the RZT sheet.
#include "app/catalog/CatalogSupport.h"
#include "app/catalog/ComboItems.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/output/PrtLayout.h"
#include "app/rzt/window/FrmRztConfg.h"
#include "app/rzt/window/RztSideTools.h"
#include "platform/ui/Grid.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"
#include "support/EngineSupport.h"
#include "support/ModalHelper.h"
#include "support/ProgramFixture.h"
#include "support/ProgramFolder.h"
#include "support/StartedProgram.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rzttest {

inline QLineEdit *box(QWidget *w, int i) { return testsupport::childAs<QLineEdit>(w, QStringLiteral("Txt(%1)").arg(i)); }
inline QComboBox *list(QWidget *w, int i) { return testsupport::childAs<QComboBox>(w, QStringLiteral("Cmb(%1)").arg(i)); }
inline QString textOf(QWidget *w, int i) { return box(w, i)->text(); }
// Types into a box as a user does: the box gets the focus, the text is
// replaced, the focus moves on (the box's leaving runs).
void typeIn(QWidget *w, int i, const QString &text);
// Chooses the first item of a list whose shown text begins with `shown`.
void choose(QWidget *w, int i, const QString &shown);
// The shown text (first 100 characters, trimmed) of a list's chosen item.
QString chosen(QWidget *w, int i);
// A cell of the result grid as shown ("" outside its rows and columns).
inline QString cell(FrmRztConfg *w, int row, int col)
{
    auto *m = w->TG->model();
    if (row >= m->rowCount() || col >= m->columnCount())
        return {};
    return m->data(m->index(row, col), Qt::DisplayRole).toString();
}

// A layout with a label for every key of the RZT sheets and the three
// drawing places of page 2.
class RztSheet : public PrtLayout {
public:
    explicit RztSheet(int page);
    // The caption of a key ("" for a key it has no label for).
    std::string at(const std::string &key) const;
    bool hasPicture(const char *img) const;
};

} // namespace rzttest

class RztWinFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Start-up up to the main window (the language of the settings).
    void Start();
    // The configurator as the main window's buttons open it: two circuits or
    // one, loaded but not shown.
    std::unique_ptr<FrmRztConfg> open(bool two);
    // The texts of the error boxes shown so far.
    std::vector<std::string> errors() const;
    // Rows of a query.
    std::vector<std::vector<vb::Variant>> rows(const char *db, const std::string &sql, const db::Params &p = {});

    // The side windows: what they answer.
    int prtPage = 0;                       // giRetCmd of the print dialog
    std::string prtCus = "Cliente Prova";  // its texts
    int askCount = 0;
    std::string storyKey;                  // the history picker's entry
    int16_t storyCode = 0;                 // and its code
    int storyCount = 0;
    std::map<std::string, std::string> sheet; // the last layout shown: key -> caption
    int sheetPage = 0;
    std::vector<std::string> sheetPictures;   // its drawings that have a picture

    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
    std::unique_ptr<vb::ScopedClock> clock;
};
