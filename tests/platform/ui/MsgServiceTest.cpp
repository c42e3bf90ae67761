#include "platform/ui/MsgService.h"

#include <gtest/gtest.h>

TEST(MsgService, RecordingServiceRecordsAndAnswers)
{
    ui::ScopedRecordingMsgService rec;
    rec.answers.push_back(ui::kNo);
    EXPECT_EQ(ui::msgService().show("Varnel", "Salvare?", ui::MsgIcon::Question, ui::MsgButtons::YesNo), ui::kNo);
    EXPECT_EQ(ui::msgService().show("Varnel", "Ancora?", ui::MsgIcon::Question, ui::MsgButtons::YesNo), ui::kYes);
    EXPECT_EQ(ui::msgService().show("Varnel", "Fatto", ui::MsgIcon::Information, ui::MsgButtons::Ok), ui::kOk);
    ASSERT_EQ(rec.boxes.size(), 3u);
    EXPECT_EQ(rec.boxes[0].text, "Salvare?");
    EXPECT_EQ(rec.last().icon, ui::MsgIcon::Information);
}
