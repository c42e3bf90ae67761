// The two cold-room reports in English, of a storage room and of a freezing
// room: no text of theirs is left in Italian.
#include "ColdRoomFixture.h"
#include "support/ReferenceRoom.h"

#include "app/coldroom/FrmDefCellCong.h"
#include "app/coldroom/FrmDefCellCons.h"
#include "support/SheetWords.h"

using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace coldroomtest;

namespace {

class SheetWords : public ColdRoomFixture {
protected:
    // Runs the calculation to its report and keeps the report's texts.
    template <class Window>
    void runToReport(Window &w, const char *layout)
    {
        // An empty customer makes the calculation ask for one through FrmDefCus, whose helper
        // below answers with a name and its Ok button, so each of the three runs takes the same
        // path to its report.
        stCella.szCliente.clear();
        ModalHelper cus("FrmDefCus", [](QWidget *d) {
            typeIn(d, "Txt(0)", "Rossi Frutta e Verdura S.r.l.");
            clickButton(d, "Cmd(101)");
        });
        // The layout's helper copies every text of the shown sheet into shown before closing it
        // with Cmd(0); reports counts the sheets that actually appeared, so a report that never
        // opens fails the final count of three.
        ModalHelper prt(layout, [this](QWidget *p) {
            for (const std::string &t : testsupport::sheetTexts(p))
                shown.push_back(t);
            ++reports;
            clickButton(p, "Cmd(0)");
        });
        EXPECT_EQ(0, w.iCalcCella()) << (errors().empty() ? "" : errors().back());
        EXPECT_TRUE(prt.appeared()) << layout;
    }
    std::vector<std::string> shown;
    int reports = 0;
};

TEST_F(SheetWords, EveryTextOfBothReportsIsInEnglish)
{
    // Set before Start so the program starts in English; the TextFit suite pairs "1" with English.
    folder->setCfg("LINGUA", "1");
    Start();
    {
        fillRoom(stCella);
        stCella.iApplica = 0;
        stPro = storageProduct();
        FrmDefCellCons w;
        w.load();
        for (auto [box, text] : {std::pair{"Txt(0)", "2"}, {"Txt(1)", "90"}, {"Txt(2)", "20"}, {"Txt(3)", "12"},
                                 {"Txt(7)", "100"}, {"Txt(8)", "15"}, {"Txt(9)", "2"}, {"Txt(10)", "4"},
                                 {"Txt(12)", "100"}, {"Txt(16)", "16"}})
            typeIn(&w, box, text);
        runToReport(w, "PrtCelCons");
    }
    // Case 3 clicks Cmd(1) to open the estimate section, so its boxes Txt(6) to Txt(11) are filled
    // and printed too; case 4 leaves it closed.
    for (int16_t app : {3, 4}) {
        // Freezing with the estimate, and blast chilling.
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
        runToReport(w, "PrtCelProc");
    }
    // One storage report plus one report for each of the two shift applications.
    EXPECT_EQ(reports, 3);
    std::string all;
    // Each text judged Italian becomes its own indented line, so the failure message lists them
    // all and an empty string means none was found.
    for (const std::string &t : testsupport::italianOnSheet(shown))
        all += "  " + t + "\n";
    EXPECT_TRUE(all.empty()) << all;
}

} // namespace
