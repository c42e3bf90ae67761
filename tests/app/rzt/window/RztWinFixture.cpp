/*
 * Helpers and a fixture for driving the RZT configurator window in tests. The helpers find
 * controls by their names "Txt(i)" and "Cmb(i)". RztSheet is a print layout with one label per
 * sheet key. SetUp installs side tools whose lambdas answer the print dialog, the history picker
 * and the layouts, and record their call counts and the last sheet shown in fixture fields.
 * TearDown stops the program and clears those tools before the clock is released.
 */
#include "RztWinFixture.h"

#include "app/catalog/RztCodeCbo.h"
#include "platform/vb/Text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace rzttest {

void typeIn(QWidget *w, int i, const QString &text)
{
    QLineEdit *b = box(w, i);
    // Focus comes first, and the text is replaced without keystrokes. Only the FocusOut below runs
    // the box's leaving code.
    b->setFocus();
    b->setText(text);
    // Leaving the box: its FocusOut runs as when the user tabs on.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(b, &out);
}

void choose(QWidget *w, int i, const QString &shown)
{
    QComboBox *c = list(w, i);
    for (int k = 0; k < c->count(); ++k) {
        // Items are compared on their first 100 characters, trimmed, as chosen() reads them. The
        // first prefix match wins, so "12" can pick an item "120" that comes before "12".
        if (c->itemText(k).left(100).trimmed().startsWith(shown)) {
            c->setCurrentIndex(k);
            return;
        }
    }
    // With no match the test is marked failed but continues, and the current index stays as it
    // was.
    ADD_FAILURE() << "Cmb(" << i << ") has no item " << shown.toStdString();
}

QString chosen(QWidget *w, int i) { return list(w, i)->currentText().left(100).trimmed(); }

RztSheet::RztSheet(int page)
{
    setObjectName(QStringLiteral("PrtRZN%1").arg(page));
    for (const char *k : {"Ver", "Ute", "Usr", "PRT", "CLI", "Cus", "Dat", "NO0", "NO1", "NO2", "NO3"})
        addLabel(k, 0, 0, 600, 255);
    // Each letter A–E gets its own label plus 64 keys: a two-digit row 00–15 and a column 0–3. For
    // example, B with row 7 gives "B070" to "B073".
    for (char s : std::string("ABCDE")) {
        addLabel(std::string(1, s).c_str(), 0, 0, 600, 255);
        for (int r = 0; r <= 15; ++r)
            for (char c : std::string("0123")) {
                // r / 10 and r % 10 give the two row digits, and the fifth char ends the string.
                char key[5] = {s, static_cast<char>('0' + r / 10), static_cast<char>('0' + r % 10), c, 0};
                addLabel(key, 0, 0, 600, 255);
            }
    }
    for (const char *k : {"D03A", "D03B", "D03C", "D03D"})
        addLabel(k, 0, 0, 600, 255);
    // Only page 2 gets the three picture labels and the tech note. hasPicture finds those labels
    // by name.
    if (page == 2) {
        for (const char *img : {"TechImgSx", "TechImgCe", "TechImgDx"}) {
            auto *l = new QLabel(fraTop);
            l->setObjectName(QString::fromLatin1(img));
            l->setScaledContents(true);
            l->setProperty("prtImage", true);
        }
        addTechNote(5258, 11937);
    }
}

std::string RztSheet::at(const std::string &key) const
{
    QLabel *l = lbl(key);
    return l ? l->text().toStdString() : std::string();
}

bool RztSheet::hasPicture(const char *img) const
{
    auto *l = findChild<QLabel *>(QString::fromLatin1(img));
    return l && !l->pixmap().isNull();
}

} // namespace rzttest

using namespace rzttest;

void RztWinFixture::SetUp()
{
    folder = std::make_unique<testsupport::ProgramFolder>();
    folder->setCfg("SEPARATORE DECIMALE", ".");
    testsupport::vEnterProgramFolder(*folder);
    testsupport::useEngineDbOf(*folder);
    clock = std::make_unique<vb::ScopedClock>(vb::DateTimeSerial(2026, 3, 14, 9, 26, 53));

    RztSideTools tools;
    tools.askPrt = [this] {
        ++askCount;
        EXPECT_EQ(CMD_USCITA, giRetCmd) << "a stale code before the print dialog";
        // A negative prtPage leaves giRetCmd untouched, as when the dialog is closed without a
        // choice.
        if (prtPage < 0)
            return; // closed by its frame: nothing chosen
        giRetCmd = static_cast<int16_t>(prtPage);
        // The customer text is padded with two spaces on each side.
        gszCus = "  " + prtCus + "  ";
        gszNo0 = "Nota uno";
        gszNo1 = "Nota due";
    };
    tools.story = [this] {
        ++storyCount;
        stDag.szPkSKey = storyKey;
        stDag.iStoReCo = storyCode;
    };
    tools.layout = [this](int page) -> std::unique_ptr<PrtLayout> {
        auto lay = std::make_unique<RztSheet>(page);
        QPointer<RztSheet> p = lay.get();
        // Read the sheet once it shows, then close it.
        QTimer::singleShot(0, [this, p, page] {
            if (!p)
                return;
            // Each shown sheet replaces what the previous one left in sheet, sheetPictures and
            // sheetPage.
            sheet.clear();
            sheetPictures.clear();
            sheetPage = page;
            for (QLabel *l : p->findChildren<QLabel *>())
                if (!l->objectName().isEmpty())
                    sheet[l->objectName().toStdString()] = l->text().toStdString();
            for (const char *img : {"TechImgDx", "TechImgCe", "TechImgSx"})
                if (p->hasPicture(img))
                    sheetPictures.push_back(img);
            p->closeWith(ui::kCmdUscita);
        });
        return lay;
    };
    vSetRztSideTools(tools);
}

void RztWinFixture::TearDown()
{
    testsupport::vStopProgram();
    // Tools are cleared after the program stops, so that no lambda holding this outlives the
    // fixture.
    vSetRztSideTools({});
    clock.reset();
}

void RztWinFixture::Start()
{
    ASSERT_TRUE(vInitApp());
    ASSERT_TRUE(bOpenDatabases());
    vInitDict();
    vInitGrdCap();
}

std::unique_ptr<FrmRztConfg> RztWinFixture::open(bool two)
{
    // -1 selects two circuits and 0 selects one.
    gbStereo = two ? -1 : 0;
    auto w = std::make_unique<FrmRztConfg>();
    w->load();
    return w;
}

std::vector<std::string> RztWinFixture::errors() const { return testsupport::boxTexts(msgs, ui::MsgIcon::Critical); }

std::vector<std::vector<vb::Variant>> RztWinFixture::rows(const char *db, const std::string &sql, const db::Params &p)
{
    std::vector<std::vector<vb::Variant>> out;
    db::Recordset rs;
    // A failed query is recorded as a test failure and yields no rows.
    if (!bCatOpen(db, sql, rs, p)) {
        ADD_FAILURE() << sql;
        return out;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<vb::Variant> r;
        for (int i = 0; i < rs.FieldCount(); ++i)
            r.push_back(rs.Fields(i));
        out.push_back(r);
    }
    rs.Close();
    return out;
}
