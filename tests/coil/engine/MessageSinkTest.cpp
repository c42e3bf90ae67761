// Where the engine's boxes go: its own sink, the library's default sink, or
// a modal window.
#include "EngineFixture.h"
#include "support/ModalHelper.h"

#include <QMessageBox>

using namespace OndrixCoil;
using enginetest::EngineTest;
using enginetest::RecordingSink;

TEST_F(EngineTest, EnginesWithoutASinkUseTheDefaultOne)
{
    auto fallback = std::make_shared<RecordingSink>();
    setDefaultMessageSink(fallback);
    auto e = Calcoli::Create();
    e->setApplicazione(5);
    setDefaultMessageSink(nullptr);
    ASSERT_EQ(fallback->boxes.size(), 1u);
    EXPECT_EQ(fallback->boxes[0].title, "Error Application");
    e->setApplicazione(5); // no sink at all: nothing is shown, nothing fails
    EXPECT_EQ(fallback->boxes.size(), 1u);
    EXPECT_TRUE(sink->boxes.empty()); // the other engine keeps its own sink
}

TEST_F(EngineTest, WindowSinkShowsAModalErrorBox)
{
    engine->setMessageSink(CreateWindowMessageSink());
    std::string text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    testsupport::ModalHelper helper("OndrixCoilMsgBox", [&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        text = box->text().toStdString();
        title = box->windowTitle().toStdString();
        icon = box->icon();
        box->accept();
    });
    engine->setApplicazione(3);
    EXPECT_TRUE(helper.appeared());
    EXPECT_EQ(text, "Value out of range Max Value is 2");
    EXPECT_EQ(title, "Error Application");
    EXPECT_EQ(icon, QMessageBox::Critical);
}
