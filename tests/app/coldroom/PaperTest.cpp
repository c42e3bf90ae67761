// The cold-room sheets on paper, in Italian and English, SI and imperial: a
// large storage room (every figure with all its digits) and the freezing and
// blast-chilling rooms, each with the longest customer text; every text
// whole, inside its box and the printable area, clear of the other texts,
// the rules and the logos.
#include "ColdRoomFixture.h"
#include "support/ReferenceRoom.h"

#include "app/coldroom/FrmDefCellCong.h"
#include "app/coldroom/FrmDefCellCons.h"
#include "support/PaperFit.h"

using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace coldroomtest;

namespace {

class ColdRoomPaper : public ColdRoomFixture, public ::testing::WithParamInterface<testsupport::PaperCase> {
protected:
    void SetUp() override
    {
        ColdRoomFixture::SetUp();
        folder->setCfg("LINGUA", GetParam().lingua);
        folder->setCfg("SISTEMA METRICO", GetParam().imperial ? "1" : "0");
        Start();
    }
    // A value typed in the units in use.
    static QString inUnits(double si, int16_t um) { return QString::fromStdString(szFmtUm(si, um)).trimmed(); }

    // The calculation of the window run to its report, printed and judged.
    template <class Window>
    void runToPaper(Window &w, const char *layout)
    {
        stCella.szCliente.clear();
        ModalHelper cus("FrmDefCus", [](QWidget *d) {
            typeIn(d, "Txt(0)", testsupport::kLongCustomer);
            clickButton(d, "Cmd(101)");
        });
        bool shown = false;
        ModalHelper prt(layout, [&](QWidget *p) {
            shown = true;
            faults << testsupport::printedFaults(p, QString::fromUtf8(layout) + "_" + QString::number(stCella.iApplica) +
                                                        "_" + QString::fromStdString(paperCaseName(GetParam())));
            clickButton(p, "Cmd(0)");
        });
        EXPECT_EQ(0, w.iCalcCella()) << (errors().empty() ? "" : errors().back());
        if (!shown)
            faults << QString::fromUtf8(layout) + ": not shown";
    }
    QStringList faults;
};

TEST_P(ColdRoomPaper, SheetsReadWhole)
{
    {
        // Storage: a large room, so that the loads have all their digits.
        fillRoom(stCella);
        stCella.flLunCell = 30;
        stCella.flLarCell = 20;
        stCella.flAltCell = 12;
        stCella.iApplica = 0;
        stPro = storageProduct();
        FrmDefCellCons w;
        w.load();
        const std::pair<const char *, QString> boxes[] = {
            {"Txt(0)", inUnits(2, UM_TEMP)},     {"Txt(1)", inUnits(90, UM_PCT)},   {"Txt(2)", inUnits(20, UM_TEMP)},
            {"Txt(3)", inUnits(12, UM_HOURS)},   {"Txt(7)", inUnits(100, UM_MASS)}, {"Txt(8)", inUnits(15, UM_TEMP)},
            {"Txt(9)", "2"},                     {"Txt(10)", inUnits(4, UM_HOURS)}, {"Txt(12)", inUnits(100, UM_POWER_W)},
            {"Txt(16)", "16"}};
        for (const auto &[box, text] : boxes)
            typeIn(&w, box, text);
        runToPaper(w, "PrtCelCons");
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
        const std::pair<const char *, QString> boxes[] = {
            {"Txt(0)", inUnits(app == 3 ? -30 : 0, UM_TEMP)}, {"Txt(1)", inUnits(10, UM_TEMP)},
            {"Txt(2)", inUnits(app == 3 ? -18 : 3, UM_TEMP)}, {"Txt(3)", inUnits(1000, UM_MASS)},
            {"Txt(4)", inUnits(100, UM_POWER_W)},             {"Txt(5)", inUnits(5.29, UM_HOURS)},
            {"Txt(6)", inUnits(50, UM_THICK)},                {"Txt(7)", inUnits(500, UM_THICK)},
            {"Txt(8)", inUnits(500, UM_THICK)},               {"Txt(9)", inUnits(3, UM_SPEED)},
            {"Txt(10)", inUnits(1.5, UM_CONDUCT)},            {"Txt(11)", inUnits(1000, UM_DENSITY_2)}};
        for (const auto &[box, text] : boxes)
            typeIn(&w, box, text);
        runToPaper(w, "PrtCelProc");
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paper, ColdRoomPaper, ::testing::ValuesIn(testsupport::kPaperCases),
                         [](const auto &info) { return testsupport::paperCaseName(info.param); });

} // namespace
