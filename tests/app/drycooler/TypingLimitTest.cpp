// What a box of the dry-cooler window takes as a user types into it, in SI
// and imperial units: the whole value, however long, and a value beyond the
// field's range is refused with the range rather than cut into it (a maximum
// pressure drop of 1000 kPa is not 100 kPa, an altitude of 99999 m is not
// 9999 m, a duty of 20 000 000 Btu/h is not a tenth of it).
#include "app/drycooler/FrmSelDryCo.h"
#include "app/core/Units.h"
#include "support/StartedProgram.h"
#include "support/UserTyping.h"

#include "app/core/Startup.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class DryTypingLimits : public ::testing::Test {
protected:
    void start(bool imperial)
    {
        stop();
        folder = std::make_unique<testsupport::ProgramFolder>();
        folder->setCfg("SEPARATORE DECIMALE", ".");
        folder->setCfg("SISTEMA METRICO", imperial ? "1" : "0");
        testsupport::vEnterProgramFolder(*folder);
        ASSERT_TRUE(vInitApp());
        ASSERT_TRUE(bOpenDatabases());
        vInitDict();
        vInitGrdCap();
        w = std::make_unique<FrmSelDryCo>();
        w->load();
    }
    void stop()
    {
        if (!folder)
            return;
        w.reset();
        testsupport::vStopProgram();
        folder.reset();
    }
    void TearDown() override { stop(); }

    vb::ScopedRegional regional{".", ","};
    vb::ScopedClock clock{vb::DateSerial(2024, 3, 15)};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
    std::unique_ptr<FrmSelDryCo> w;
};

} // namespace

TEST_F(DryTypingLimits, FieldsTakeTheWholeValueTypedAndRefuseWhatLiesBeyondTheirRange)
{
    struct Case {
        bool imperial;
        int box;
        const char *typed;
        const char *msg; // "" when the value passes
    };
    const Case cases[] = {
        {false, 5, "1000", "0 < Max perdita di carico <= 150.0"},
        {false, 5, "150", ""},
        {false, 6, "99999", "0 <= Altitudine <= 9999 m"},
        {false, 6, "9999", ""},
        {false, 0, "999999.999", ""},
        {true, 5, "1000", "0 < Max perdita di carico <= 21.76"}, // 150 kPa in lbf/in2
        {true, 5, "21.75", ""},
        {true, 6, "99999", "0 <= Altitudine <= 32805 ft"},           // 9999 m in ft
        {true, 6, "32805", ""},
        {true, 0, "20000000", ""},                                // 5861 kW
    };
    bool running = false, imperial = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.imperial ? "imperial, box " : "SI, box ") + std::to_string(c.box) + ": " + c.typed);
        if (!running || imperial != c.imperial) {
            ASSERT_NO_FATAL_FAILURE(start(c.imperial));
            running = true;
            imperial = c.imperial;
        }
        msgs.clear();
        testsupport::keyIn(w->Txt[c.box], c.typed);
        EXPECT_EQ(w->Txt[c.box]->text().toStdString(), c.typed);
        EXPECT_EQ(w->iCheckInput(c.box), *c.msg == '\0' ? 0 : -1);
        if (*c.msg != '\0') {
            ASSERT_EQ(msgs.boxes.size(), 1u);
            EXPECT_EQ(msgs.last().text, c.msg);
        } else {
            EXPECT_TRUE(msgs.boxes.empty());
        }
    }
    // The imperial duty read whole: 20 000 000 Btu/h.
    EXPECT_NEAR(w->calc.stSel.flCapReq, 20000000 * 0.29307107 / 1000, 1e-6);
}
