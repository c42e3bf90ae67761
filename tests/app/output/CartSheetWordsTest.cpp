// The cart's order form in English: no text of it is left in Italian.
#include <gtest/gtest.h>

#include "app/core/Dictionary.h"
#include "app/output/Cart.h"
#include "app/output/FrmCart.h"
#include "app/output/PrtCart.h"
#include "support/SheetWords.h"
#include "OutputFixture.h"

namespace {

// Fixture for the English check. It adds nothing to SetUp because the test itself switches the
// dictionary language.
class CartSheetWords : public OutputFixture {
protected:
    // The dictionary is a single shared instance. Its output language is put back to 0 and
    // reloaded before the base TearDown, so the English chosen by the test does not reach later
    // tests.
    void TearDown() override
    {
        CDictionary &dict = CDictionary::instance();
        dict.vLanguageOUT(0);
        dict.Initialize();
        OutputFixture::TearDown();
    }
};

// Fills the order form directly through bFillOrderForm, without the cart window or the customer
// dialog. It then checks every text on the sheet for Italian.
TEST_F(CartSheetWords, EveryTextOfTheOrderFormIsInEnglish)
{
    CDictionary &dict = CDictionary::instance();
    dict.vLanguageIN(0);
    dict.vLanguageOUT(1);
    dict.Initialize();
    stUsrCfg.szSocieta = "Frigo Nord Srl";
    // One row for each iType value 1, 2, 4 and 8. Codes M1, M2, M4 and M8 give the form rows of
    // several kinds.
    for (int16_t kind : {1, 2, 4, 8}) {
        ST_CART st;
        st.iType = kind;
        st.iFami = 3;
        st.iGamm = 2;
        st.szCod = "M" + std::to_string(kind);
        st.szDes = "Model " + st.szCod;
        st.i_Qta = 2;
        st.szOpt = "PV - CI";
        st.szCus = "Rossi";
        ASSERT_TRUE(bAddCartRow(st));
    }
    // gszCus is set directly because no customer dialog runs in this test.
    gszCus = "Rossi Frutta e Verdura S.r.l.";
    PrtCart lay;
    lay.load();
    vPrtClear(&lay);
    int left = 0;
    ASSERT_TRUE(bFillOrderForm(&lay, left));
    const std::vector<std::string> shown = testsupport::sheetTexts(&lay);
    // More than ten texts rules out a blank or half-filled sheet passing the Italian check with
    // nothing to check.
    EXPECT_GT(shown.size(), 10u);
    std::string all;
    // Each Italian text found goes on its own indented line, so a failure lists all of them at
    // once.
    for (const std::string &t : testsupport::italianOnSheet(shown))
        all += "  " + t + "\n";
    EXPECT_TRUE(all.empty()) << all;
}

} // namespace
