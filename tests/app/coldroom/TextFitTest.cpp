// Every window and print layout of the program, built and filled as a user
// sees it, in Italian and in English: no caption, value or button text is
// wider than its control, and in English every text has its English words.
#include "ColdRoomFixture.h"
#include "support/ReferenceRoom.h"

#include "app/coldroom/FrmDefCell.h"
#include "app/coldroom/calc/FreezeTime.h"
#include "app/coldroom/FrmDefCellCong.h"
#include "app/coldroom/FrmDefCellCons.h"
#include "app/coldroom/FrmDefImb.h"
#include "app/coldroom/FrmDefPro.h"
#include "app/coldroom/FrmSelIso.h"
#include "app/core/FrmAbout.h"
#include "app/core/FrmMiniCfg.h"
#include "app/core/FrmSetup.h"
#include "app/core/FrmSetupExt.h"
#include "app/output/FrmDefCus.h"
#include "app/output/FrmFileName.h"
#include "app/output/FrmHlp.h"
#include "support/TextFit.h"

#include <QGroupBox>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace coldroomtest;

namespace {

struct Language {
    const char *name;
    const char *lingua;
};

} // namespace

class TextFit : public ColdRoomFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        ColdRoomFixture::SetUp();
        folder->setCfg("LINGUA", GetParam().lingua);
        Start();
    }
    // Records the cut texts of a window under its name.
    void walk(QWidget *w)
    {
        for (const QString &line : testsupport::cutTexts(w))
            cut << line;
        ++walked;
    }
    // A storage or freezing calculation run to its report, whose layout is
    // walked while it is shown.
    template <class Window>
    void runToReport(Window &w, const char *layout)
    {
        stCella.szCliente.clear();
        ModalHelper cus("FrmDefCus", [this](QWidget *d) {
            typeIn(d, "Txt(0)", "Rossi Frutta e Verdura S.r.l.");
            walk(d);
            clickButton(d, "Cmd(101)");
        });
        ModalHelper prt(layout, [this](QWidget *p) {
            walk(p);
            clickButton(p, "Cmd(0)");
        });
        EXPECT_EQ(0, w.iCalcCella()) << (errors().empty() ? "" : errors().back());
        EXPECT_TRUE(prt.appeared()) << layout;
    }
    QStringList cut;
    int walked = 0;
};

TEST_P(TextFit, EveryWindowAndLayout)
{
    {
        FrmMain main;
        main.Form_Load();
        walk(&main);
    }
    {
        FrmAbout f;
        f.load();
        walk(&f);
    }
    {
        FrmSetup f;
        f.load();
        walk(&f);
        FrmSetupExt e;
        e.load();
        walk(&e);
        FrmMiniCfg m;
        m.load();
        walk(&m);
    }
    {
        FrmDefCell f;
        f.load();
        fillRoom(stCellaUlt);
        stCellaUlt.bCalcOk = -1;
        clickButton(&f, "Cmd(7)"); // the reloaded room fills every box
        walk(&f);
        FrmSelIso s;
        s.load();
        walk(&s);
        FrmDefIso i;
        i.load();
        walk(&i);
        FrmDefImb b;
        b.load();
        walk(&b);
        FrmDefPro p;
        p.load();
        typeIn(&p, "Txt(3)", "3.5");
        walk(&p);
    }
    {
        // Storage: a large room, so that the capacity has all its digits.
        fillRoom(stCella);
        stCella.flLunCell = 30;
        stCella.flLarCell = 20;
        stCella.flAltCell = 12;
        stCella.iApplica = 0;
        stPro = storageProduct();
        FrmDefCellCons w;
        w.load();
        for (auto [box, text] : {std::pair{"Txt(0)", "2"}, {"Txt(1)", "90"}, {"Txt(2)", "20"}, {"Txt(3)", "12"},
                                 {"Txt(7)", "100"}, {"Txt(8)", "15"}, {"Txt(9)", "2"}, {"Txt(10)", "4"},
                                 {"Txt(12)", "100"}, {"Txt(16)", "16"}})
            typeIn(&w, box, text);
        walk(&w);
        runToReport(w, "PrtCelCons");
    }
    for (int16_t app : {3, 4}) {
        // Freezing with the estimate section open, and blast chilling.
        stCella.iApplica = app;
        stPro = storageProduct();
        stPro.flTConge = -2;
        stPro.iFlag1 = 1;
        FrmDefCellCong w;
        w.load();
        if (app == 3)
            clickButton(&w, "Cmd(1)");
        for (auto [box, text] : {std::pair{"Txt(0)", app == 3 ? "-30" : "0"}, {"Txt(1)", "10"},
                                 {"Txt(2)", app == 3 ? "-18" : "3"}, {"Txt(3)", "1000"}, {"Txt(4)", "100"},
                                 {"Txt(5)", "5.29"}, {"Txt(6)", "50"}, {"Txt(7)", "500"}, {"Txt(8)", "500"},
                                 {"Txt(9)", "3"}, {"Txt(10)", "1.5"}, {"Txt(11)", "1000"}})
            typeIn(&w, box, text);
        walk(&w);
        runToReport(w, "PrtCelProc");
    }
    {
        gflTRaff = 0.24655;
        gflTCong = 3.8766;
        gflTSott = 1.1623;
        gflTMin = 5.2854;
        FrmDefTrn t;
        t.load();
        walk(&t);
        FrmDefCus c;
        c.load();
        walk(&c);
        FrmFileName n;
        n.load();
        walk(&n);
        giCtxType = 3;
        FrmHlp h;
        h.load();
        walk(&h);
    }
    EXPECT_GE(walked, 20);
    EXPECT_TRUE(cut.isEmpty()) << GetParam().name << ":\n" << cut.join('\n').toStdString();

    // Every text shown in English has its English words in the dictionary.
    if (std::string(GetParam().lingua) == "1") {
        db::Recordset rs;
        ASSERT_TRUE(CDatabase::instance().RSOpen(
            "DICTIO", "SELECT szItalian FROM TBDICTIONARY WHERE szEnglish IS NULL OR szEnglish = ''", rs));
        QStringList missing;
        while (!rs.Eof()) {
            missing << QString::fromStdString(szVar2Str(rs.Fields("szItalian")));
            rs.MoveNext();
        }
        rs.Close();
        EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         ::testing::Values(Language{"Italiano", "0"}, Language{"English", "1"}),
                         [](const auto &info) { return std::string(info.param.lingua) == "0" ? "Italian" : "English"; });
