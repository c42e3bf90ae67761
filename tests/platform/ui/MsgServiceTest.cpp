#include "platform/ui/QtMsgService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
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

// A box's buttons carry the program's words, not the platform's: the words
// are given in Italian and shown as the button translator returns them.
TEST(MsgService, ButtonsSpeakTheProgramsLanguage)
{
    ui::setMsgButtonTranslator([](const std::string &s) {
        return s == "Si" ? std::string("Yes") : s == "Annulla" ? std::string("Cancel") : s;
    });
    QStringList shown;
    int polls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (++polls > 200) // 10 s: no box appeared
                poll.stop();
            return;
        }
        poll.stop();
        for (QAbstractButton *b : box->buttons())
            shown << b->text();
        box->button(QMessageBox::No)->click();
    });
    poll.start(50);
    ui::QtMsgService qt;
    const int answer = qt.show("Varnel", "Salvare?", ui::MsgIcon::Question, ui::MsgButtons::YesNoCancel);
    ui::setMsgButtonTranslator(nullptr);
    EXPECT_EQ(answer, ui::kNo);
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"Cancel", "No", "Yes"}));
    EXPECT_EQ(ui::szMsgButtonText("Si"), "Si") << "unset, the Italian words";
}
