// The window contract (how a window checks its fields and closes) and the
// text boxes made by the control builders, driven as a user drives them.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/KeyFilter.h"
#include "platform/msg/MsgService.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct SepGuard {
    explicit SepGuard(const QString &sep) { ui::setDecimalSeparatorProvider([sep] { return sep; }); }
    ~SepGuard() { ui::setDecimalSeparatorProvider({}); }
};

// A window with Ok and Uscita whose check and Ok step the test decides.
class TwoButtons : public ui::Form {
public:
    TwoButtons()
    {
        setObjectName("TwoButtons");
        ui::addText(Txt, 0, this, 120, 120, 1500);
        ui::addButton(Cmd, ui::kCmdUscita, this, "&Uscita", 120, 600, 1500);
        ui::addButton(Cmd, ui::kCmdOk, this, "&Ok", 1800, 600, 1500);
        ui::addButton(Cmd, 5, this, "Altro", 3480, 600, 1500);
        Cmd.onClick([this](int i) { vCmdClose(i); });
    }
    ui::ControlArray<QLineEdit> Txt{"Txt"};
    ui::ControlArray<QPushButton> Cmd{"Cmd"};
    bool checksPass = true;
    bool okPasses = true;
    int frameCode = ui::kCmdUscita;
    int checks = 0, oks = 0;

protected:
    bool iOn_Check() override
    {
        ++checks;
        return checksPass;
    }
    bool Form_Ok() override
    {
        ++oks;
        return okPasses;
    }
    int Form_FrameClose() override { return frameCode; }
};

struct SinkGuard {
    int last = -999;
    SinkGuard()
    {
        ui::setRetCmdSink([this](int c) { last = c; });
    }
    ~SinkGuard() { ui::setRetCmdSink({}); }
};

// Shows the window modally, runs `act` on it once it is up, and returns the
// code showModal gave back (or -2 when the window never closed).
int runModal(TwoButtons &w, const std::function<void()> &act)
{
    QTimer::singleShot(0, &w, act);
    QTimer::singleShot(3000, &w, [&w] {
        if (w.isVisible()) {
            ADD_FAILURE() << "the window did not close";
            w.done(0);
        }
    });
    return w.showModal();
}

} // namespace

TEST(WindowContract, TheCloseDecidesTheCodeAndAnInnerValueNeverSurvives)
{
    struct Case {
        const char *how;
        std::function<void(TwoButtons &)> act;
        int code;
    };
    const Case cases[] = {
        {"Ok", [](TwoButtons &w) { w.Cmd[ui::kCmdOk]->click(); }, ui::kCmdOk},
        {"Uscita", [](TwoButtons &w) { w.Cmd[ui::kCmdUscita]->click(); }, ui::kCmdUscita},
        {"close box", [](TwoButtons &w) { w.close(); }, ui::kCmdUscita},
        {"Esc", [](TwoButtons &w) { QTest::keyClick(w.Txt[0], Qt::Key_Escape); }, ui::kCmdUscita},
    };
    for (const Case &c : cases) {
        SinkGuard sink;
        TwoButtons w;
        const int got = runModal(w, [&] {
            sink.last = ui::kCmdOk; // what an inner dialog's Ok left behind
            c.act(w);
        });
        EXPECT_EQ(got, c.code) << c.how;
        EXPECT_EQ(sink.last, c.code) << c.how;
        EXPECT_EQ(w.retCmd(), c.code) << c.how;
    }
}

TEST(WindowContract, OkClosesOnlyWhenTheChecksAndTheOkStepPass)
{
    SinkGuard sink;
    TwoButtons w;
    const int got = runModal(w, [&] {
        w.checksPass = false;
        w.Cmd[ui::kCmdOk]->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.oks, 0); // nothing done after a refused field
        EXPECT_EQ(sink.last, ui::kCmdOk); // the pressed button is known at once
        w.checksPass = true;
        w.okPasses = false;
        w.Cmd[ui::kCmdOk]->click();
        EXPECT_TRUE(w.isVisible());
        w.Cmd[5]->click(); // a button that does not close
        EXPECT_TRUE(w.isVisible());
        w.okPasses = true;
        w.Cmd[ui::kCmdOk]->click();
    });
    EXPECT_EQ(got, ui::kCmdOk);
    EXPECT_EQ(w.checks, 3);
    EXPECT_EQ(w.oks, 2);
}

TEST(WindowContract, AWindowGivesItsFrameCloseAnEffectOfItsOwn)
{
    TwoButtons w;
    const int got = runModal(w, [&] {
        w.frameCode = ui::kStayOpen;
        w.close();
        EXPECT_TRUE(w.isVisible());
        w.frameCode = 7;
        QTest::keyClick(w.Txt[0], Qt::Key_Escape);
    });
    EXPECT_EQ(got, 7);
}

TEST(ControlBuilders, NameAndPlaceInTwipsAndSetUpTheBoxes)
{
    QWidget w;
    ui::ControlArray<QLabel> lbl("Lbl");
    ui::ControlArray<QLineEdit> txt("Txt");
    QGroupBox *frm = ui::addFrame(&w, "Frm", "Cella", 120, 60, 5100, 1500);
    ui::addLabel(lbl, 3, frm, "Temperatura cella", 120, 300, 2880);
    QLineEdit *t = ui::addText(txt, 3, frm, 3060, 285, 1200);
    QLineEdit *d = ui::addText(txt, 4, frm, 120, 600, 4000, 285, {.align = Qt::AlignLeft, .maxLength = 50, .mask = "X"});
    QComboBox *cmb = ui::addCombo(frm, "Cmb", 120, 900, 3000);
    EXPECT_EQ(w.findChild<QGroupBox *>("Frm"), frm);
    EXPECT_EQ(frm->findChild<QLabel *>("Lbl(3)")->text(), "Temperatura cella");
    EXPECT_EQ(frm->findChild<QLineEdit *>("Txt(3)"), t);
    EXPECT_EQ(frm->findChild<QComboBox *>("Cmb"), cmb);
    EXPECT_EQ(ui::leftTwips(t), 3060);
    EXPECT_EQ(ui::topTwips(t), 285);
    EXPECT_EQ(ui::widthTwips(t), 1200);
    EXPECT_EQ(ui::heightTwips(t), 285);
    EXPECT_TRUE(t->alignment() & Qt::AlignRight);
    EXPECT_EQ(ui::maxLength(t), 20);
    EXPECT_EQ(ui::tag(t), "x");
    EXPECT_TRUE(d->alignment() & Qt::AlignLeft);
    EXPECT_EQ(ui::maxLength(d), 50);
    EXPECT_EQ(ui::tag(d), "X");
    QTest::keyClicks(d, "abc");
    EXPECT_EQ(d->text(), "ABC");
}

TEST(TextBoxes, TheLimitHoldsBackTypingButNeverCutsTheProgramsText)
{
    SepGuard sep(".");
    QWidget w;
    ui::ControlArray<QLineEdit> txt("Txt");
    QLineEdit *t = ui::addText(txt, 0, &w, 0, 0, 900, 285, {.maxLength = 5, .mask = "x"});
    t->setText("139.235");
    EXPECT_EQ(t->text(), "139.235");
    t->setText("145970");
    EXPECT_EQ(t->text(), "145970");
    t->clear();
    QTest::keyClicks(t, "abcdefg");
    EXPECT_EQ(t->text().toStdString(), "abcde");
}

TEST(TextBoxes, TheProgramsTextShowsFromItsStart)
{
    QWidget w;
    ui::ControlArray<QLineEdit> txt("Txt");
    QLineEdit *t = ui::addText(txt, 0, &w, 0, 0, 300);
    t->setText("67200.000");
    EXPECT_EQ(t->cursorPosition(), 0);
    ui::setBoxText(t, "1234567.000");
    EXPECT_EQ(t->cursorPosition(), 0);
}

TEST(TextBoxes, AValueIsGivenBackExactlyWhileTheBoxShowsItsText)
{
    QWidget w;
    ui::ControlArray<QLineEdit> txt("Txt");
    QLineEdit *t = ui::addText(txt, 0, &w, 0, 0, 900);
    EXPECT_FALSE(ui::boxValue(t));
    ui::setBoxValue(t, "3", 3.1545907 * 0.950664);
    ASSERT_TRUE(ui::boxValue(t));
    EXPECT_DOUBLE_EQ(*ui::boxValue(t), 3.1545907 * 0.950664);
    t->setText("4");
    EXPECT_FALSE(ui::boxValue(t));
    t->setText("3");
    EXPECT_TRUE(ui::boxValue(t)); // showing the program's text again
    t->selectAll();
    QTest::keyClicks(t, "30");
    EXPECT_FALSE(ui::boxValue(t));
}

// Every route by which a user puts text into a box goes through its mask.
TEST(TextBoxes, EveryPasteRouteGoesThroughTheMask)
{
    SepGuard sep(".");
    struct Route {
        const char *name;
        std::function<void(QLineEdit *)> paste;
    };
    const Route routes[] = {
        {"Ctrl+V", [](QLineEdit *t) { QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Ins", [](QLineEdit *t) { QTest::keyClick(t, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"context menu",
         [](QLineEdit *t) {
             QTimer::singleShot(0, [] {
                 auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                 ASSERT_NE(menu, nullptr);
                 for (QAction *a : menu->actions())
                     if (a->text().startsWith("&Paste"))
                         a->trigger();
                 menu->close();
             });
             QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(2, 2), t->mapToGlobal(QPoint(2, 2)));
             QApplication::sendEvent(t, &ev);
         }},
        {"drop",
         [](QLineEdit *t) {
             QMimeData mime;
             mime.setText(QApplication::clipboard()->text());
             QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(t, &enter);
             QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(t, &drop);
         }},
    };
    ui::ScopedRecordingMsgService msgs;
    for (const Route &r : routes) {
        QWidget w;
        ui::ControlArray<QLineEdit> txt("Txt");
        QLineEdit *len = ui::addText(txt, 0, &w, 0, 0, 1500, 285, {.maxLength = 7, .mask = "##0.000"});
        QLineEdit *addr = ui::addText(txt, 1, &w, 0, 400, 4000, 285, {.align = Qt::AlignLeft, .maxLength = 100});
        w.show();
        // A numeric box reads the pasted text whole: a number with either
        // mark, or nothing at all and a message.
        msgs.clear();
        QApplication::clipboard()->setText("1e200xy");
        r.paste(len);
        EXPECT_EQ(len->text().toStdString(), "") << r.name;
        EXPECT_EQ(msgs.boxes.size(), 1u) << r.name;
        QApplication::clipboard()->setText("12,5");
        r.paste(len);
        EXPECT_EQ(len->text().toStdString(), "12.5") << r.name;
        QApplication::clipboard()->setText("Via Roma 1\nInterno 2");
        r.paste(addr);
        EXPECT_EQ(addr->text().toStdString(), "Via Roma 1Interno 2") << r.name;
    }
}

// The middle-button paste of the X11 selection: a real one where the
// platform has a selection (the test runs again under an X server).
TEST(TextBoxes, X11SelectionPasteGoesThroughTheMask)
{
    if (!QApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no selection on this platform";
    SepGuard sep(".");
    QWidget w;
    ui::ControlArray<QLineEdit> txt("Txt");
    QLineEdit *len = ui::addText(txt, 0, &w, 0, 0, 1500, 285, {.maxLength = 7, .mask = "##0.000"});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::clipboard()->setText("1e200xy", QClipboard::Selection);
    for (int i = 0; i < 200 && QApplication::clipboard()->text(QClipboard::Selection) != "1e200xy"; ++i)
        QTest::qWait(10);
    ui::ScopedRecordingMsgService msgs;
    QTest::mouseClick(len, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(len->text().toStdString(), "");
    EXPECT_EQ(msgs.boxes.size(), 1u);
}
