// The cart's order form on paper, in Italian and English: ten slots of the
// longest model code of the catalogue with the longest option suffixes, each
// with the longest customer reference; every text whole, inside its box and
// the printable area, clear of the other texts and the rules. The order form
// prints no figure with a unit, so the unit system does not change it.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "OutputFixture.h"
#include "app/core/CDatabase.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/output/Cart.h"
#include "app/output/FrmCart.h"
#include "app/output/PrtCart.h"
#include "platform/print/Printer.h"
#include "support/ModalHelper.h"
#include "support/PaperFit.h"

namespace {

class CartPaper : public OutputFixture, public ::testing::WithParamInterface<int16_t> {
protected:
    void SetUp() override
    {
        OutputFixture::SetUp();
        stApp.szVersion = "V3R14M2";
        stUsrCfg.szSocieta = "Refrigerazione Padana S.r.l.";
        stUsrCfg.szReportDir = folder->file("Report").toStdString();
        stUsrCfg.szPrnPref = "PDF";
        prt::setPrinterListProvider([] { return std::vector<std::string>{"PDF"}; });
        CDictionary &dict = CDictionary::instance();
        dict.vLanguageIN(0);
        dict.vLanguageOUT(GetParam());
        dict.Initialize();
    }
    void TearDown() override
    {
        CDictionary &dict = CDictionary::instance();
        dict.vLanguageOUT(0);
        dict.Initialize();
        prt::setPrinterListProvider({});
        OutputFixture::TearDown();
    }
    // The longest text of a catalogue column.
    static std::string longest(const std::string &sql)
    {
        db::Recordset rs;
        std::string best;
        EXPECT_TRUE(CDatabase::instance().RSOpen("VARNEL", sql, rs)) << sql;
        for (; rs.isOpen() && !rs.Eof(); rs.MoveNext()) {
            const std::string v = szVar2Str(rs.Fields(0));
            if (QString::fromStdString(v).size() > QString::fromStdString(best).size())
                best = v;
        }
        return best;
    }
};

TEST_P(CartPaper, OrderFormReadsWhole)
{
    const std::string cod = longest("SELECT szCod FROM ColdItem UNION ALL SELECT szCod FROM Hot_Item");
    std::string opt;
    for (int t = 1; t <= 5; ++t) {
        const std::string sfx = longest("SELECT szSfx FROM TbOpz WHERE iOpzT=" + std::to_string(t));
        if (!sfx.empty())
            opt += (opt.empty() ? "" : " - ") + sfx;
    }
    ASSERT_FALSE(cod.empty());
    for (int i = 1; i <= 10; ++i) {
        ST_CART st;
        st.iType = 8;
        st.iFami = 3;
        st.iGamm = 2;
        st.szCod = cod;
        st.szDes = cod;
        st.i_Qta = static_cast<int16_t>(990 + i);
        st.szOpt = opt;
        st.szCus = testsupport::kLongCustomer;
        st.szNo0 = testsupport::kLongNote;
        ASSERT_TRUE(bAddCartRow(st));
    }
    FrmCart f;
    f.load();
    testsupport::ModalHelper cus(QStringLiteral("FrmDefCus"), [](QWidget *w) {
        testsupport::childAs<QLineEdit>(w, "Txt(0)")->setText(testsupport::kLongCustomer);
        testsupport::clickButton(w, QStringLiteral("Cmd(101)"));
    });
    QStringList faults;
    testsupport::ModalHelper preview(QStringLiteral("PrtCart"), [&](QWidget *w) {
        faults = testsupport::printedFaults(w, GetParam() == 0 ? "PrtCart_Italian" : "PrtCart_English");
        testsupport::clickButton(w, QStringLiteral("Cmd(0)"));
    });
    f.Cmd[1]->click();
    EXPECT_TRUE(preview.appeared());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paper, CartPaper, ::testing::Values(int16_t{0}, int16_t{1}),
                         [](const auto &info) { return info.param == 0 ? "Italian" : "English"; });

} // namespace
