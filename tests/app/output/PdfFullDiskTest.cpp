// A sheet printed to PDF on a full disk: the user reads that the print
// failed and which file could not be written, in the language of the
// program, and the report folder keeps only what it held before.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "app/core/Dictionary.h"
#include "app/output/Cart.h"
#include "app/output/FrmCart.h"
#include "app/output/PrtCart.h"
#include "platform/print/Printer.h"
#include "support/DiskFull.h"
#include "OutputFixture.h"

namespace {

// Same report folder and single PDF printer as the cart tests. TearDown also restores Italian
// output, because the test switches language.
class PdfFullDisk : public OutputFixture {
protected:
    void SetUp() override
    {
        OutputFixture::SetUp();
        stUsrCfg.szReportDir = folder->file("Report").toStdString();
        stUsrCfg.szPrnPref = "PDF";
        prt::setPrinterListProvider([] { return std::vector<std::string>{"PDF"}; });
    }
    void TearDown() override
    {
        prt::printer().killDoc();
        prt::setPrinterListProvider({});
        CDictionary &dict = CDictionary::instance();
        dict.vLanguageOUT(0);
        dict.Initialize();
        OutputFixture::TearDown();
    }
};

// One cart row is printed to PDF in Italian and then in English while disk space is limited. An
// earlier PDF in the report folder must survive both attempts unchanged.
TEST_F(PdfFullDisk, TheFailureNamesTheFileAndNoPdfStays)
{
    ST_CART st;
    st.iType = 8;
    st.iFami = 3;
    st.iGamm = 2;
    st.szCod = "BC45-2A";
    st.szDes = "Brine cooler";
    st.i_Qta = 2;
    st.szCus = "Rossi";
    ASSERT_TRUE(bAddCartRow(st));
    const QString report = folder->file("Report");
    ASSERT_TRUE(QDir().mkpath(report));
    QFile earlier(report + "/Varnel_20240101_120000.pdf");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("%PDF-1.4 earlier print");
    earlier.close();

    struct Case {
        int16_t lang;
        const char *said;
    } cases[] = {{0, "Stampa non riuscita: Impossibile scrivere il file "},
                 {1, "Print failed: The file cannot be written "}};
    // Each language gets a freshly filled layout. Boxes are cleared so the only message counted is
    // the print failure.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        CDictionary &dict = CDictionary::instance();
        dict.vLanguageIN(0);
        dict.vLanguageOUT(c.lang);
        dict.Initialize();
        PrtCart lay;
        lay.load();
        vPrtClear(&lay);
        int left = 0;
        ASSERT_TRUE(bFillOrderForm(&lay, left));
        msgs.boxes.clear();
        {
            testsupport::DiskFull full(2000); // a page with its fonts is larger
            lay.Cmd[1]->click();
        }
        ASSERT_EQ(msgs.boxes.size(), 1u);
        const QString text = QString::fromStdString(msgs.last().text);
        // Expected text: the language's prefix, the absolute report path, "Varnel_", eight digits,
        // "_", six digits, an optional "_n", then ".pdf (PDF)". For example,
        // "Varnel_20240101_120000_2.pdf (PDF)" matches.
        const QRegularExpression failed("^" + QRegularExpression::escape(QString::fromUtf8(c.said)) +
                                        QRegularExpression::escape(QDir(report).absolutePath() + "/") +
                                        "Varnel_\\d{8}_\\d{6}(_\\d+)?\\.pdf \\(PDF\\)$");
        EXPECT_TRUE(failed.match(text).hasMatch()) << text.toStdString();
        EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
        // Only the earlier file remains, so the partial new PDF is not left behind.
        EXPECT_EQ(QDir(report).entryList(QDir::Files), QStringList{"Varnel_20240101_120000.pdf"});
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), QByteArray("%PDF-1.4 earlier print"));
        earlier.close();
    }
}

} // namespace
