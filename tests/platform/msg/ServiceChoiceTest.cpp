// Which service answers a box: the installed one, else the program's default
// (the Qt boxes, once the application object exists), else the plain one.
#include "platform/msg/MsgService.h"
#include "platform/ui/QtMsgService.h"

#include <gtest/gtest.h>

namespace {

// Puts the default back whatever a test does to it.
struct DefaultBack {
    ~DefaultBack() { ui::setDefaultMsgService(&ui::qtMsgService()); }
};

} // namespace

TEST(MsgServiceChoice, TheApplicationMakesTheQtBoxesTheDefault)
{
    EXPECT_EQ(&ui::msgService(), &ui::qtMsgService());
    {
        ui::ScopedRecordingMsgService rec;
        EXPECT_EQ(&ui::msgService(), &rec);
    }
    EXPECT_EQ(&ui::msgService(), &ui::qtMsgService()) << "a test's service gone, the default again";
}

// A program with no windows and no service of its own: each box is answered
// with the button that changes nothing.
TEST(MsgServiceChoice, WithoutADefaultTheAnswerChangesNothing)
{
    DefaultBack back;
    ui::setDefaultMsgService(nullptr);
    struct Case {
        ui::MsgButtons buttons;
        int answer;
    } const cases[] = {
        {ui::MsgButtons::Ok, ui::kOk},
        {ui::MsgButtons::OkCancel, ui::kCancel},
        {ui::MsgButtons::YesNo, ui::kNo},
        {ui::MsgButtons::YesNoCancel, ui::kCancel},
    };
    testing::internal::CaptureStderr();
    for (const Case &c : cases)
        EXPECT_EQ(ui::msgService().show("Varnel", "Continuare?", ui::MsgIcon::Question, c.buttons), c.answer);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Varnel: Continuare?"), std::string::npos) << err;
}
