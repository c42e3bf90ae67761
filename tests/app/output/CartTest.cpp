// The cart: rows added from a selection's record, listed, deleted and
// emptied in the cart window, the order form printed, the rows kept across
// a restart.
#include <QProcess>
#include <gtest/gtest.h>

#include "app/core/Dictionary.h"
#include "app/core/FrmMain.h"
#include "app/output/Cart.h"
#include "app/output/FrmCart.h"
#include "app/output/PrtCart.h"
#include "platform/print/LayoutPage.h"
#include "platform/print/Printer.h"
#include "platform/vb/DateTime.h"
#include "support/ModalHelper.h"
#include "support/RecorderScope.h"
#include "support/TextFit.h"
#include "OutputFixture.h"

namespace {

using testsupport::clickButton;
using testsupport::ModalHelper;

// Each test gets version V3R14M2, company "Frigo Nord Srl", a report folder inside the fresh
// program folder and "PDF" as both the preferred printer and the only printer listed. TearDown
// ends any print document left open before removing the printer list.
class Cart : public OutputFixture {
protected:
    void SetUp() override
    {
        OutputFixture::SetUp();
        stApp.szVersion = "V3R14M2";
        stUsrCfg.szSocieta = "Frigo Nord Srl";
        stUsrCfg.szReportDir = folder->file("Report").toStdString();
        stUsrCfg.szPrnPref = "PDF";
        prt::setPrinterListProvider([] { return std::vector<std::string>{"PDF"}; });
    }
    void TearDown() override
    {
        prt::printer().killDoc();
        prt::setPrinterListProvider({});
        OutputFixture::TearDown();
    }
    // Builds a row of type 8, family 3, range 2. It has options "PV - CI", note "nota", and
    // description "Brine cooler " followed by the code. The customer is "Rossi" unless given.
    static ST_CART product(const std::string &cod, int16_t qta, const std::string &cus = "Rossi")
    {
        ST_CART st;
        st.iType = 8;
        st.iFami = 3;
        st.iGamm = 2;
        st.szCod = cod;
        st.szDes = "Brine cooler " + cod;
        st.i_Qta = qta;
        st.szOpt = "PV - CI";
        st.szCus = cus;
        st.szNo0 = "nota";
        return st;
    }
    // Adds without the window.
    static int16_t add(ST_CART st)
    {
        // bAddCartRow writes the row number into the copy it receives. add returns that number,
        // which the tests compare against 1, 2, 3.
        EXPECT_TRUE(bAddCartRow(st));
        return st.iRowN;
    }
    // Lists the stored rows as "code#rowNumber" in the order bReadCart gives them. The tests show
    // this order follows the code, not the row number: C, A, B added give A#2, B#3, C#1.
    static std::vector<std::string> codes()
    {
        std::vector<CartRow> rows;
        EXPECT_TRUE(bReadCart(rows));
        std::vector<std::string> v;
        for (const CartRow &r : rows)
            v.push_back(r.szCod + "#" + r.szRowN);
        return v;
    }
    // Display text of the grid's model at a row and column; column 3 holds the customer.
    static std::string cell(FrmCart *f, int row, int col)
    {
        return f->TG->model()->data(f->TG->model()->index(row, col), Qt::DisplayRole).toString().toStdString();
    }
};

// vAddCart stores the row and then opens the cart window modally. While it is open, the main title
// carries " Carrello" and the grid shows the single row. The row number given in advance is
// replaced by 1.
TEST_F(Cart, AddedRowOpensTheCartAndIsListed)
{
    FrmMain main;
    main.setWindowTitle("Varnel32 V3R14M2");
    ST_CART st = product("BC 32-L'A", 2, "Bar dell'Angolo");
    st.iRowN = 7; // overwritten
    std::string title;
    int shownRows = -1;
    std::string shownCus;
    int cols = 0;
    ModalHelper cart(QStringLiteral("FrmCart"), [&](QWidget *w) {
        auto *f = static_cast<FrmCart *>(w);
        title = main.windowTitle().toStdString();
        shownRows = f->TG->model()->rowCount();
        cols = f->TG->model()->columnCount();
        shownCus = cell(f, 0, 3);
        // Cmd(100) ends the modal window so vAddCart can return and the checks can run.
        clickButton(w, QStringLiteral("Cmd(100)"));
    });
    vAddCart(st);
    EXPECT_TRUE(cart.appeared());
    EXPECT_EQ(st.iRowN, 1);
    EXPECT_EQ(title, "Varnel32 V3R14M2 Carrello");
    EXPECT_EQ(shownRows, 1);
    EXPECT_EQ(cols, 4); // quantity, model, options, customer
    EXPECT_EQ(shownCus, "Bar dell'Angolo");
    // Adding to an empty cart asks no question and shows no message.
    EXPECT_TRUE(msgs.boxes.empty());
    db::Recordset rs;
    ASSERT_TRUE(CDatabase::instance().RSOpen("VARNEL", "SELECT * FROM TbCart", rs));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["szCod"].toText(), "BC 32-L'A");
    EXPECT_EQ(rs["szDes"].toText(), "Brine cooler BC 32-L'A");
    EXPECT_EQ(rs["szNo0"].toText(), "nota");
    EXPECT_EQ(rs["iType"].toNumber(), 8);
    EXPECT_EQ(rs["i_Qta"].toNumber(), 2);
}

TEST_F(Cart, RowNumbersCountTheRowsAndDeleteRemovesTheChosenOne)
{
    // Row numbers follow the order of adding, not the code: C gets 1, A gets 2, B gets 3.
    EXPECT_EQ(add(product("C", 1)), 1);
    EXPECT_EQ(add(product("A", 1)), 2);
    EXPECT_EQ(add(product("B", 1)), 3);
    EXPECT_EQ(codes(), (std::vector<std::string>{"A#2", "B#3", "C#1"}));
    FrmCart f;
    f.load();
    ASSERT_EQ(f.TG->model()->rowCount(), 3);
    EXPECT_EQ(f.TG->row(), 0); // the first row is the current one on opening
    f.TG->setRow(0); // "A", row number 2
    // Answers are consumed by the next question boxes in order. The first delete is answered No,
    // the second Yes.
    msgs.answers = {ui::kNo};
    f.Cmd[2]->click();
    EXPECT_EQ(codes().size(), 3u); // "No" changes nothing
    msgs.answers = {ui::kYes};
    f.Cmd[2]->click();
    EXPECT_EQ(msgs.last().text, "Confermi l'eliminazione dal carrello della riga corrente ?");
    EXPECT_EQ(codes(), (std::vector<std::string>{"B#3", "C#1"}));
    // The count gives 3 again: two rows share the number, alike in every
    // column of the delete condition; deleting one keeps the other.
    EXPECT_EQ(add(product("B", 1, "Verdi")), 3);
    // vLoadCart rereads the table, so the grid shows the new row. The order is then B Rossi, B
    // Verdi, C, and grid row 1 is the Verdi row.
    f.vLoadCart();
    ASSERT_EQ(f.TG->model()->rowCount(), 3);
    EXPECT_EQ(cell(&f, 1, 3), "Verdi");
    f.TG->setRow(1);
    msgs.answers = {ui::kYes};
    f.Cmd[2]->click();
    EXPECT_EQ(codes(), (std::vector<std::string>{"B#3", "C#1"}));
    // Rossi still at the top shows that only the chosen row of the two with number 3 was deleted.
    EXPECT_EQ(cell(&f, 0, 3), "Rossi");
}

// A header record with no cart rows still counts as an empty cart. The test also shows that
// emptying the cart clears HdrCarr.
TEST_F(Cart, EmptyCartAndEmptying)
{
    // The header is inserted by hand, with no product rows behind it.
    exec({"INSERT INTO HdrCarr (iRowN, szCus) VALUES (1, 'x')"});
    {
        FrmCart f;
        f.load();
        ASSERT_EQ(msgs.boxes.size(), 1u);
        EXPECT_EQ(msgs.last().text, "Nessun prodotto nel carrello!");
        EXPECT_EQ(f.TG->model()->rowCount(), 0);
        msgs.clear();
        for (int i : {1, 2, 3})
            f.Cmd[i]->click(); // nothing to act on: no question, no window
        EXPECT_TRUE(msgs.boxes.empty());
    }
    add(product("A", 1));
    add(product("B", 4));
    FrmCart f;
    f.load();
    msgs.answers = {ui::kNo};
    // Emptying answered No leaves both rows in place.
    f.Cmd[3]->click();
    EXPECT_EQ(codes().size(), 2u);
    msgs.clear();
    msgs.answers = {ui::kYes};
    f.Cmd[3]->click();
    ASSERT_EQ(msgs.boxes.size(), 1u); // the question only
    EXPECT_EQ(msgs.last().text, "Confermi lo svuotamento del carrello ?");
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(f.TG->model()->rowCount(), 0);
    db::Recordset rs;
    ASSERT_TRUE(CDatabase::instance().RSOpen("VARNEL", "SELECT * FROM HdrCarr", rs));
    EXPECT_EQ(rs.RecordCount(), 0);
}

// Closing and reopening the VARNEL connection shows the rows are read back from the database, not
// held in memory.
TEST_F(Cart, RowsSurviveARestart)
{
    add(product("A", 1));
    add(product("B", 2));
    CDatabase::instance().CloseConnection("VARNEL");
    ASSERT_TRUE(CDatabase::instance().OpenConnection("VARNEL", true));
    EXPECT_EQ(codes(), (std::vector<std::string>{"A#1", "B#2"}));
}

// Twelve rows added from M12 down to M01, each with quantity equal to its number and its own
// customer. The form fills ten slots in code order and reports two left out. Slot 1 holds quantity
// "1", code with options, and "Cliente 1"; slot 10 holds M10. The header customer fields stay
// empty even though gszCus is set.
TEST_F(Cart, OrderFormSlotsAndNoLogo)
{
    // Zero padding (M01 … M12) makes code order match numeric order.
    for (int i = 12; i >= 1; --i)
        add(product("M" + std::string(i < 10 ? "0" : "") + std::to_string(i), static_cast<int16_t>(i),
                    "Cliente " + std::to_string(i)));
    gszCus = "Dal dialogo";
    PrtCart lay;
    lay.load();
    vPrtClear(&lay);
    int left = 0;
    ASSERT_TRUE(bFillOrderForm(&lay, left));
    // 12 rows minus 10 slots gives 2 left.
    EXPECT_EQ(left, 2);
    EXPECT_EQ(lay.lbl("H011")->text(), "1");
    EXPECT_EQ(lay.lbl("H012")->text(), "M01 PV - CI");
    EXPECT_EQ(lay.lbl("H013")->text(), "Cliente 1"); // each row's own customer
    EXPECT_EQ(lay.lbl("H102")->text(), "M10 PV - CI");
    EXPECT_EQ(lay.lbl("Cus")->text(), "");
    EXPECT_EQ(lay.lbl("Cli")->text(), "");
    EXPECT_EQ(lay.lbl("Usr")->text(), "Frigo Nord Srl");
    EXPECT_EQ(lay.lbl("Ver")->text(), "V3R14M2");
    EXPECT_EQ(lay.lbl("PRT")->text(), "Stampa Modulo d'ordine");
    EXPECT_FALSE(lay.Logo0->isHidden());
    // Printed: labels and lines, never a logo.
    testsupport::RecorderScope scope;
    const prt::Recorder &rec = scope.recorder();
    // gbLogoPrt is set true before printing. No picture is recorded, and the flag is still true
    // afterwards.
    gbLogoPrt = true;
    lay.Cmd[1]->click();
    ASSERT_EQ(rec.documents.size(), 1u);
    EXPECT_TRUE(rec.pictures().empty());
    EXPECT_NE(rec.findText("M10 PV - CI"), nullptr);
    // Exactly five lines are drawn: the form's rules.
    EXPECT_EQ(rec.lines().size(), 5u);
    EXPECT_TRUE(gbLogoPrt);
}

// Eleven rows against ten slots. Before the preview, one message reports a single row left out.
// After printing, a second message names the PDF, whose text must hold the first and tenth rows
// but not Z11.
TEST_F(Cart, OrderFormPrintedToPdf)
{
    for (int i = 1; i <= 11; ++i)
        add(product("Z" + std::string(i < 10 ? "0" : "") + std::to_string(i), 1, "Cliente 'Z'"));
    FrmCart f;
    f.load();
    // The customer dialog is confirmed with Cmd(101) without typing anything.
    ModalHelper cus(QStringLiteral("FrmDefCus"), [](QWidget *w) { clickButton(w, QStringLiteral("Cmd(101)")); });
    std::vector<std::string> before;
    ModalHelper preview(QStringLiteral("PrtCart"), [&](QWidget *w) {
        // Copies the messages shown before the preview so they can be told apart from the one that
        // follows printing.
        for (const auto &b : msgs.boxes)
            before.push_back(b.text);
        // Cmd(1) prints the form and Cmd(0) closes the preview.
        clickButton(w, QStringLiteral("Cmd(1)"));
        clickButton(w, QStringLiteral("Cmd(0)"));
    });
    f.Cmd[1]->click();
    EXPECT_TRUE(cus.appeared());
    EXPECT_TRUE(preview.appeared());
    // Before the preview: how many rows the form leaves out.
    ASSERT_EQ(before.size(), 1u);
    EXPECT_NE(before[0].find(": 1"), std::string::npos) << before[0];
    // After printing: where the PDF went.
    ASSERT_EQ(msgs.boxes.size(), 2u);
    const std::string text = msgs.last().text;
    // The PDF path is everything after the first newline of the last message.
    const auto nl = text.find('\n');
    ASSERT_NE(nl, std::string::npos) << text;
    QProcess pdftotext;
    // "-layout" keeps columns on their lines, and "-" sends the extracted text to standard output.
    pdftotext.start("pdftotext", {"-layout", QString::fromStdString(text.substr(nl + 1)), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString pdf = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char *t : {"Z01 PV - CI", "Z10 PV - CI", "Cliente 'Z'", "Frigo Nord Srl", "Stampa Modulo d'ordine"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("Z11"))) << pdf.toStdString();
}

} // namespace

namespace {

// The cart menu item starts hidden and disabled. vSetCartTool installs the callback the item
// calls, and here the callback opens and closes the cart window.
TEST_F(Cart, MainWindowItemStaysHiddenAndOpensTheCart)
{
    FrmMain main;
    main.setWindowTitle("Varnel32");
    EXPECT_FALSE(main.mnuSrv[0]->isVisible());
    EXPECT_FALSE(main.mnuSrv[0]->isEnabled());
    bool opened = false;
    vSetCartTool([&] {
        opened = true;
        FrmCart f(&main);
        ModalHelper cart(QStringLiteral("FrmCart"), [](QWidget *w) { clickButton(w, QStringLiteral("Cmd(100)")); });
        f.showModal();
    });
    main.mnuSrv[0]->trigger(); // disabled: nothing happens
    EXPECT_FALSE(opened);
    main.mnuSrv[0]->setEnabled(true);
    main.mnuSrv[0]->trigger();
    EXPECT_TRUE(opened);
    // The callback is cleared because its lambda captures this test's local variables.
    vSetCartTool({});
}

} // namespace

namespace {

// The cart window's captions fit their controls, in Italian and in English.
TEST_F(Cart, CaptionsFitTheirControls)
{
    // Runs once in Italian and once in English. Rows persist in the database, so the English pass
    // shows two rows "A".
    CDictionary &dict = CDictionary::instance();
    for (int16_t lang : {0, 1}) {
        dict.vLanguageIN(0);
        dict.vLanguageOUT(lang);
        dict.Initialize();
        add(product("A", 1));
        FrmCart f;
        f.load();
        const QStringList cut = testsupport::cutTexts(&f);
        EXPECT_TRUE(cut.empty()) << cut.join(QLatin1Char('\n')).toStdString();
        PrtCart lay;
        lay.load();
        vPrtClear(&lay);
        int left = 0;
        ASSERT_TRUE(bFillOrderForm(&lay, left));
        const QStringList cutLay = testsupport::cutTexts(&lay);
        EXPECT_TRUE(cutLay.empty()) << cutLay.join(QLatin1Char('\n')).toStdString();
        if (lang == 1) {
            // The "&" marks the shortcut letter of the button caption.
            EXPECT_EQ(f.Cmd[3]->text(), QStringLiteral("E&mpty cart"));
            EXPECT_EQ(f.TG->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Qty"));
        }
    }
    // Restores Italian output, because the dictionary is shared by later tests.
    dict.vLanguageOUT(0);
    dict.Initialize();
}

} // namespace
