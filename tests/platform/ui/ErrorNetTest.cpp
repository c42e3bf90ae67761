// The application's net for errors that leave a handler: the error box with
// number and description, the window's hook to drop what the failed action
// half built, the wait cursor put back, and the window working on.
#include "platform/ui/ErrorNet.h"
#include "platform/ui/Form.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/RuntimeError.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

class FailingForm : public ui::Form {
public:
    FailingForm()
    {
        button = new QPushButton(QStringLiteral("&Calcolo"), this);
        button->setGeometry(10, 10, 100, 25);
        connect(button, &QPushButton::clicked, this, [this] {
            QApplication::setOverrideCursor(Qt::WaitCursor); // left set by the raise
            ++clicks;
            if (bRaise)
                vb::raise(vb::errOverflow);
            QApplication::restoreOverrideCursor();
        });
    }
    void Form_ActionFailed() override { ++dropped; }

    QPushButton *button = nullptr;
    bool bRaise = true;
    int clicks = 0;
    int dropped = 0;
};

TEST(ErrorNet, EscapedErrorShownWindowDropsItsHalfAndGoesOn)
{
    ASSERT_NE(dynamic_cast<ui::Application *>(QCoreApplication::instance()), nullptr);
    ui::ScopedRecordingMsgService msgs;
    FailingForm f;
    f.show();
    QTest::mouseClick(f.button, Qt::LeftButton);
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().title, "Varnel");
    EXPECT_EQ(msgs.last().text, "6 Overflow");
    EXPECT_EQ(msgs.last().icon, ui::MsgIcon::Critical);
    EXPECT_EQ(f.dropped, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A queued call of the window's own raises the same way.
    QTimer::singleShot(0, &f, [] { throw std::runtime_error("bad row"); });
    QCoreApplication::processEvents();
    ASSERT_EQ(msgs.boxes.size(), 2u);
    EXPECT_EQ(msgs.last().text, "51 Internal error: bad row");
    EXPECT_EQ(f.dropped, 2);

    // The window still takes its clicks.
    f.bRaise = false;
    QTest::mouseClick(f.button, Qt::LeftButton);
    EXPECT_EQ(f.clicks, 2);
    EXPECT_EQ(msgs.boxes.size(), 2u);
    EXPECT_TRUE(f.isVisible());
}

TEST(ErrorNetText, NumberAndDescriptionOfEveryKindOfError)
{
    const auto text = [](auto raise) {
        try {
            raise();
        } catch (...) {
            return ui::szEscapedError(std::current_exception());
        }
        return std::string();
    };
    EXPECT_EQ(text([] { vb::raise(vb::errOverflow); }), "6 Overflow");
    EXPECT_EQ(text([] { throw std::bad_alloc(); }), "7 Out of memory");
    EXPECT_EQ(text([] { throw std::out_of_range("vector"); }), "51 Internal error: vector");
    EXPECT_EQ(text([] { throw 1; }), "51 Internal error");
}

} // namespace
