// The unit-cooler window, the capacity-table window and the printed sheet,
// filled as a user sees them, in Italian and in English: no caption, value
// or button text is wider than its control, and every text shown in English
// has its English words.
#include "AerFixture.h"

#include "app/unitcooler/FrmReseAeroe.h"
#include "app/unitcooler/FrmSelAeroe.h"
#include "support/TextFit.h"

#include <QCoreApplication>
#include <QFocusEvent>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace aertest;

namespace {

void leave(QWidget *w, const QString &name)
{
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(childAs<QLineEdit>(w, name), &out);
}

class AerTextFit : public AerFixture, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        AerFixture::SetUp();
        folder->setCfg("LINGUA", GetParam());
        Start();
    }
    void walk(QWidget *w)
    {
        for (const QString &line : testsupport::cutTexts(w))
            cut << line;
        ++walked;
    }
    QStringList cut;
    int walked = 0;
};

} // namespace

TEST_P(AerTextFit, WindowsAndSheet)
{
    // A large room of fresh storage: the duty with all its digits.
    stCella.bCalcOk = -1;
    stCella.flTemCell = 2;
    stCella.flCarOrar = 98765.4;
    stCella.iApplica = 0;
    FrmSelAeroe w;
    w.load();
    w.show();
    walk(&w);
    ASSERT_TRUE(chooseItem(&w, "Cmb(1)", "Aeroevaporatori industriali") ||
                chooseItem(&w, "Cmb(1)", "Industrial unit coolers"));
    ASSERT_TRUE(chooseItem(&w, "Cmb(2)", "Serie IN - passo 10 mm") ||
                chooseItem(&w, "Cmb(2)", "IN series - 10 mm fin pitch"));
    typeIn(&w, "Txt(1)", "7");
    leave(&w, "Txt(1)");
    clickButton(&w, "Cmd(101)");
    ASSERT_GT(w.grid().rowCount(), 0) << lastError();
    walk(&w);
    ModalHelper cus("FrmDefCus", [](QWidget *d) {
        typeIn(d, "Txt(0)", "Rossi Frutta e Verdura S.r.l.");
        clickButton(d, "Cmd(101)");
    });
    ModalHelper prt("PrtAeroE", [this](QWidget *p) {
        walk(p);
        clickButton(p, "Cmd(0)");
    });
    clickButton(&w, "Cmd(1)");
    EXPECT_TRUE(prt.appeared());

    // Verification mode shows the model list.
    chooseOpt(&w, "Opt(1)");
    walk(&w);

    FrmReseAeroe r;
    r.load();
    r.show();
    chooseOpt(&r, "Opt(2)");
    walk(&r);
    chooseOpt(&r, "Opt(0)");
    ASSERT_TRUE(chooseItem(&r, "Cmb(2)", "Serie CB - passo 7 mm") ||
                chooseItem(&r, "Cmb(2)", "CB series - 7 mm fin pitch"));
    clickButton(&r, "Cmd(101)");
    ASSERT_GT(r.grid().rowCount(), 0) << lastError();
    walk(&r);

    EXPECT_EQ(walked, 6);
    EXPECT_TRUE(cut.isEmpty()) << GetParam() << ":\n" << cut.join('\n').toStdString();

    // In English every text shown has its English words.
    if (std::string(GetParam()) == "1") {
        db::Recordset rs;
        ASSERT_TRUE(CDatabase::instance().RSOpen(
            "DICTIO", "SELECT szItalian FROM TBDICTIONARY WHERE szEnglish IS NULL OR szEnglish = ''", rs));
        QStringList missing;
        for (; !rs.Eof(); rs.MoveNext())
            missing << QString::fromStdString(szVar2Str(rs.Fields("szItalian")));
        rs.Close();
        EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AerTextFit, ::testing::Values("0", "1"),
                         [](const auto &info) { return std::string(info.param) == "0" ? "Italian" : "English"; });
