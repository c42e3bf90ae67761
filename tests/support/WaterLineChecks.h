#pragma once
// The checks the brine-cooler and dry-cooler window tests share: the rows
// of ItmAppo against the duty and a fresh rating, the cart, the print to
// file, the print record's array, the print file against its golden copy,
// the texts that need their English row, and the start-up in a language.
#include "app/catalog/CatalogSupport.h"
#include "app/core/CDatabase.h"
#include "app/output/PrtFile.h"
#include "app/selection/Limits.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/water/CoilH2O.h"
#include "app/selection/water/WaterPrintFile.h"
#include "app/selection/water/WaterScan.h"
#include "platform/ui/XArray.h"
#include "support/Golden.h"
#include "support/ModalHelper.h"
#include "support/ProgramFolder.h"
#include "support/SheetWords.h"
#include "support/TextFit.h"
#include "support/WaterWindowFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace watertest {

// A row of ItmAppo as the window tests read it.
struct ItmAppoRow {
    std::string szCod;
    int16_t iNumUnit, iCollNdx;
    double flResaUn, flDtReal, flPorFlu, flLivSon, flSonNor;
};

// ItmAppo in price order, as the grid shows it.
inline std::vector<ItmAppoRow> itmAppo()
{
    std::vector<ItmAppoRow> out;
    db::Recordset rs;
    EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ItmAppo ORDER BY flPzoApp", rs));
    for (; rs.isOpen() && !rs.Eof(); rs.MoveNext())
        out.push_back({rs["szCod"].toText(), static_cast<int16_t>(rs["iNumUnit"].toInteger()),
                       static_cast<int16_t>(rs["iCollNdx"].toInteger()), rs["flResaUn"].toNumber(),
                       rs["flDtReal"].toNumber(), rs["flPorFlu"].toNumber(), rs["flLivSon"].toNumber(),
                       rs["flSonNor"].toNumber()});
    return out;
}

// Where a line's grid keeps what the road checks read.
struct GridLayout {
    int16_t iKind;     // the line's product kind
    double flDpHigh;   // the pressure-drop band's top, times the largest
    int iColCap;       // the capacity of all units
    int iColFam;       // family, range, code
    bool bUnitsPadded; // the units cell as "  n x" (else compared trimmed)
};

// Every row meets the duty within the capacity band and the pressure-drop
// band; the grid shows them in price order; the first row's model,
// re-rated alone through the engine with the same inputs, gives the same
// capacity, pressure drop and fluid flow.
template <class Window>
void checkRoadRows(Window &w, const GridLayout &g, double cap, double maxDP)
{
    vSetLmtDelta(g.iKind);
    const double low = cap * (1 - gflLmtInf), high = (cap + cap / 100) * (1 + gflLmtSup);
    const auto rows = itmAppo();
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(w.arr.rowCount(), static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const ItmAppoRow &r = rows[i];
        SCOPED_TRACE(r.szCod);
        EXPECT_GE(r.iNumUnit * r.flResaUn, low);
        EXPECT_LE(r.iNumUnit * r.flResaUn, high);
        EXPECT_GE(r.flDtReal, 0.2 * maxDP);
        EXPECT_LE(r.flDtReal, g.flDpHigh * maxDP);
        EXPECT_EQ(w.arr.Value(static_cast<int>(i), g.iColFam + 2), r.szCod);
        if (g.bUnitsPadded) {
            EXPECT_EQ(w.arr.Value(static_cast<int>(i), 0), "  " + std::to_string(r.iNumUnit) + " x");
        } else {
            EXPECT_EQ(vb::Trim(w.arr.Value(static_cast<int>(i), 0)), std::to_string(r.iNumUnit) + " x");
        }
        EXPECT_EQ(w.arr.Value(static_cast<int>(i), g.iColCap), szFmtUm(r.iNumUnit * r.flResaUn, UM_POWER_KW));
    }

    ST_ITEM st;
    st.iFami = static_cast<int16_t>(std::stoi(w.arr.Value(0, g.iColFam)));
    st.iGamm = static_cast<int16_t>(std::stoi(w.arr.Value(0, g.iColFam + 1)));
    st.szCod = rows[0].szCod;
    ASSERT_TRUE(bFindStItm(st, g.iKind));
    st.iNumUnit = rows[0].iNumUnit;
    H2OHeaders hdr;
    ASSERT_TRUE(hdr.bLoad());
    COndrix fresh;
    ASSERT_EQ(iCalcCoilH2O(fresh.engine(), st, rows[0].iCollNdx, 1, w.calc.stDuty(), hdr), 0);
    EXPECT_DOUBLE_EQ(st.flResaUn, rows[0].flResaUn);
    EXPECT_DOUBLE_EQ(st.flDtReal, rows[0].flDtReal);
    EXPECT_DOUBLE_EQ(st.flPorFlu, rows[0].flPorFlu);
}

// The models of a catalogue query ("SELECT * FROM ..." with its values),
// loaded as product kind iKind.
inline std::vector<ST_ITEM> catalogueModels(const std::string &szSql, int16_t iKind, const db::Params &params = {})
{
    std::vector<ST_ITEM> out;
    db::Recordset rs;
    EXPECT_TRUE(bCatOpen(kDbVarnel, szSql, rs, params));
    for (; rs.isOpen() && !rs.Eof(); rs.MoveNext()) {
        ST_ITEM st;
        vLoadStItm(st, rs, iKind);
        out.push_back(st);
    }
    return out;
}

// The fewest units, from 1 to uMax, at which one of the models meets the
// duty d on one of its header variants, each rated on a fresh engine: the
// capacity of its units in the band and its pressure drop in its band. 0
// when none does.
inline int16_t fewestUnitsMeetingDuty(const std::vector<ST_ITEM> &models, const ST_H2O_DUTY &d, const H2OBand &band,
                                      int16_t uMax)
{
    H2OHeaders hdr;
    EXPECT_TRUE(hdr.bLoad());
    COndrix fresh;
    for (int16_t u = 1; u <= uMax; ++u)
        for (const ST_ITEM &m : models)
            for (int16_t n = 0; n <= 9 && (n == 0 || iCollVarCode(m, n) != 0); ++n) {
                ST_ITEM st = m;
                st.iNumUnit = u;
                if (iCalcCoilH2O(fresh.engine(), st, n, 1, d, hdr) == 0 && band.bCapOk(st.flResaUn, u) &&
                    band.bDpOk(st.flDtReal))
                    return u;
            }
    return 0;
}

// "&Aggiungi al Carrello" on the current row: the customer is asked once,
// then the cart window opens; the cart holds that one row (and, when
// iQty >= 0, its quantity).
template <class Window>
void addToCart(Window &w, const char *szCus, const std::string &szCod, int iKind, int iQty = -1)
{
    {
        testsupport::ModalHelper cus("FrmDefCus", [szCus](QWidget *d) {
            typeIn(d, "Txt(0)", szCus);
            testsupport::clickButton(d, "Cmd(101)");
        });
        testsupport::ModalHelper cart("FrmCart", [](QWidget *c) { testsupport::clickButton(c, "Cmd(100)"); });
        w.Cmd[2]->click();
        EXPECT_TRUE(cus.appeared());
        EXPECT_TRUE(cart.appeared());
    }
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM TbCart", rs));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["szCod"].toText(), szCod);
    EXPECT_EQ(rs["iType"].toInteger(), iKind);
    EXPECT_EQ(rs["szCus"].toText(), szCus);
    if (iQty >= 0) {
        EXPECT_EQ(rs["i_Qta"].toInteger(), iQty);
    }
    rs.Close();
}

// "Stampa su &File" to the file szName of the report folder: the name
// asked, the file's text read back.
template <class Window>
void printToFile(Window &w, const char *szName, QString &text)
{
    {
        testsupport::ModalHelper name("FrmFileName", [szName](QWidget *d) {
            typeIn(d, "Txt(0)", szName);
            testsupport::clickButton(d, "Cmd(101)");
        });
        w.Cmd[3]->click();
        EXPECT_TRUE(name.appeared());
    }
    QFile f(QDir(QString::fromStdString(szReportDir())).filePath(QString::fromUtf8(szName)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    text = QString::fromUtf8(f.readAll());
}

// The array filled with the rows as the grid shows them.
inline void fillArray(ui::XArray &arr, const std::vector<std::vector<std::string>> &rows, int nCols)
{
    arr.ReDim(static_cast<int>(rows.size()) - 1, nCols - 1);
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < nCols; ++c)
            arr.setValue(static_cast<int>(r), c, rows[r][static_cast<size_t>(c)]);
}

// The print file's lines written into `path`, read back into `text`.
inline void writePrintFile(const std::string &path, const ST_PRT &p, const H2OPrintFile &f, QByteArray &text)
{
    PrtFile file;
    ASSERT_TRUE(file.open(path));
    EXPECT_TRUE(bH2OWritePrtLines(file, p, f));
    ASSERT_TRUE(file.close());
    QFile got(QString::fromStdString(path));
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    text = got.readAll();
}

// A language of the text-fit cases.
struct Language {
    const char *name;
    const char *lingua;
};
inline auto languages() { return ::testing::Values(Language{"Italiano", "0"}, Language{"English", "1"}); }
inline std::string languageName(const ::testing::TestParamInfo<Language> &info)
{
    return std::string(info.param.lingua) == "0" ? "Italian" : "English";
}

// Prints the sheet of the window's first row in English through the
// customer dialog and the layout `prt`, and expects no text of it left in
// Italian (the mixture's name is copied as the window's list shows it).
template <class Window>
void expectSheetInEnglish(Window &w, const QString &prt, const QString &customer)
{
    std::vector<std::string> shown;
    testsupport::ModalHelper cus("FrmDefCus", [&customer](QWidget *d) {
        typeIn(d, "Txt(0)", customer);
        testsupport::clickButton(d, "Cmd(101)");
    });
    testsupport::ModalHelper sheet(prt, [&shown](QWidget *p) {
        shown = testsupport::sheetTexts(p);
        testsupport::clickButton(p, "Cmd(0)");
    });
    w.Cmd[1]->click();
    ASSERT_TRUE(sheet.appeared());
    EXPECT_GT(shown.size(), 40u);
    std::string all;
    const std::set<std::string> fromWindow{shownText(w.Cmb[2])};
    for (const std::string &t : testsupport::italianOnSheet(shown, {}, fromWindow))
        all += "  " + t + "\n";
    EXPECT_TRUE(all.empty()) << all;
}

} // namespace watertest

// The road of a user through a line's window: opened from the main window,
// and the first row of a selection verified alone.
class WaterRoadFixture : public WaterWindowFixture {
protected:
    // Opens the window as the user does, by the main window's button `tool`;
    // `body` runs on it, then "&Uscita" closes it.
    template <class Window>
    void runFromMainWindow(int tool, const char *szName, const std::function<void(Window &)> &body)
    {
        FrmMain main;
        vSetMainTool(tool, [] {
            Window f;
            f.showModal();
        });
        main.vEnableTools();
        ASSERT_TRUE(main.Cmd[tool]->isEnabled());
        bool checked = false;
        testsupport::ModalHelper win(QString::fromUtf8(szName), [&](QWidget *p) {
            auto &w = *static_cast<Window *>(p);
            body(w);
            if (HasFatalFailure())
                return;
            checked = true;
            testsupport::clickButton(&w, "Cmd(100)");
        });
        testsupport::clickButton(&main, QStringLiteral("Cmd(%1)").arg(tool));
        EXPECT_TRUE(win.appeared());
        EXPECT_TRUE(checked);
    }

    // Where "Verifica" finds a model: the search box, the model list, the
    // header-variant list; and the grid's margin column.
    struct VerifyControls {
        const char *szSearch;
        int iCmbModel, iCmbVariant, iColMargin;
    };
    // In "Verifica", the model of a selection's row found by its code and
    // rated alone: one unit of the row's header variant, the row's capacity
    // when it had one unit, and no margin without a required capacity.
    template <class Window>
    void verifyAlone(Window &w, const watertest::ItmAppoRow &first, const VerifyControls &v)
    {
        watertest::typeIn(&w, v.szSearch, QString::fromStdString(first.szCod));
        ASSERT_EQ(watertest::shownText(w.Cmb[v.iCmbModel]), first.szCod);
        ASSERT_FALSE(w.Cmb[v.iCmbVariant]->isHidden());
        w.Cmb[v.iCmbVariant]->setCurrentIndex(first.iCollNdx);
        w.Cmd[101]->click();
        ASSERT_TRUE(errors().empty()) << errors().front();
        const auto ver = watertest::itmAppo();
        ASSERT_EQ(ver.size(), 1u);
        EXPECT_EQ(ver[0].szCod, first.szCod);
        EXPECT_EQ(ver[0].iNumUnit, 1);
        EXPECT_EQ(ver[0].iCollNdx, first.iCollNdx);
        if (first.iNumUnit == 1) {
            EXPECT_DOUBLE_EQ(ver[0].flResaUn, first.flResaUn);
        }
        EXPECT_EQ(w.arr.Value(0, v.iColMargin), ""); // no margin without a required capacity
    }
};

// The window tests started again in the language of the case, and the texts
// cut by their controls collected.
class WaterTextFitFixture : public WaterWindowFixture, public ::testing::WithParamInterface<watertest::Language> {
protected:
    void SetUp() override
    {
        // Start-up again with the language of the case.
        WaterWindowFixture::SetUp();
        CDatabase &db = CDatabase::instance();
        db.CloseConnection("DICTIO");
        db.CloseConnection("RZTLCL");
        db.CloseConnection("VARNEL");
        vReleaseInstance();
        folder->setCfg("LINGUA", GetParam().lingua);
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
    }
    void walk(QWidget *w)
    {
        for (const QString &line : testsupport::cutTexts(w))
            cut << line;
    }
    // The window with its grid filled, the customer dialog (szCus typed)
    // and the sheet szPrt of its print, then the window in "Verifica": no
    // text cut anywhere.
    template <class Window>
    void walkWindowAndSheet(Window &w, const char *szPrt, const char *szCus)
    {
        walk(&w);
        testsupport::ModalHelper cus("FrmDefCus", [this, szCus](QWidget *d) {
            watertest::typeIn(d, "Txt(0)", szCus);
            walk(d);
            testsupport::clickButton(d, "Cmd(101)");
        });
        testsupport::ModalHelper prt(QString::fromUtf8(szPrt), [this](QWidget *p) {
            walk(p);
            testsupport::clickButton(p, "Cmd(0)");
        });
        w.Cmd[1]->click();
        EXPECT_TRUE(prt.appeared());
        w.Opt[1]->click();
        walk(&w);
        // Every fluid of the list whole in the closed box (the list's own
        // handler, which asks for a user-defined fluid, left out).
        QComboBox *fluids = w.Cmb[1];
        const int chosen = fluids->currentIndex();
        for (int k = 0; k < fluids->count(); ++k) {
            const QSignalBlocker quiet(fluids);
            fluids->setCurrentIndex(k);
            walk(&w);
        }
        {
            const QSignalBlocker quiet(fluids);
            fluids->setCurrentIndex(chosen);
        }
        cut.removeDuplicates();
        EXPECT_TRUE(cut.isEmpty()) << GetParam().name << ":\n" << cut.join('\n').toStdString();
    }
    QStringList cut;
};

// The texts of a line that need their English row in the dictionary.
class WaterWordsFixture : public WaterWindowFixture {
protected:
    // The English text of an Italian one, "" when the dictionary has none.
    static std::string english(const std::string &it)
    {
        std::string key = it;
        for (size_t p = 0; (p = key.find('\'', p)) != std::string::npos;)
            key.replace(p, 1, "\xC2\xB4");
        db::Recordset rs;
        if (!bCatOpen(kDbDictio, "SELECT szEnglish FROM TBDICTIONARY WHERE szItalian=? OR szItalian=?", rs, {key, it}))
            return {};
        std::string en;
        for (; !rs.Eof() && en.empty(); rs.MoveNext())
            en = vb::Trim(rs["szEnglish"].toText());
        return en;
    }
    // A text that needs words: not a unit ("[kW]"), and with a small letter
    // (model codes, header variants and option suffixes have none).
    static bool wordy(const std::string &t)
    {
        if (t.empty() || t.rfind("[", 0) == 0)
            return false;
        return std::any_of(t.begin(), t.end(), [](unsigned char c) { return std::islower(c); });
    }
    // Every caption, button text, frame title, list item and the title of
    // the window.
    void collect(QWidget *w)
    {
        for (QLabel *l : w->findChildren<QLabel *>())
            add(l->text().toStdString());
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            add(b->text().toStdString());
        for (QGroupBox *g : w->findChildren<QGroupBox *>())
            add(g->title().toStdString());
        for (QComboBox *c : w->findChildren<QComboBox *>())
            for (int i = 0; i < c->count(); ++i)
                add(vb::Left(c->itemText(i).toStdString(), 100));
        add(w->windowTitle().toStdString());
    }
    // Each line of a text that needs words.
    void add(const std::string &t)
    {
        for (const QString &line : QString::fromStdString(t).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
            const std::string s = vb::Trim(line.toStdString());
            if (wordy(s))
                texts.insert(s);
        }
    }
    // The first field of every row of a catalogue query.
    void rows(const std::string &sql)
    {
        db::Recordset rs;
        ASSERT_TRUE(bCatOpen(kDbVarnel, sql, rs));
        for (; !rs.Eof(); rs.MoveNext())
            add(rs.Fields(0).toText());
    }
    // The collected texts without an English row.
    std::vector<std::string> untranslated() const
    {
        std::vector<std::string> out;
        for (const std::string &t : texts)
            if (english(t).empty())
                out.push_back(t);
        return out;
    }
    std::set<std::string> texts;
};
