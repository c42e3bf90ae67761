// The result sheet window: scrolling, the note and the picture, the
// pop-up menus, the header texts and when the window goes away.
#include "SheetFixture.h"

#include "platform/ui/Twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

using namespace sheettest;

namespace {

// Events keep being processed until ms have passed, so timers and queued events run. Each call
// waits at most 20 ms.
void wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A mouse press on a control of the sheet at a point in twips of it;
// returns the name of the pop-up menu it opened ("" for none), which is
// closed again.
QString press(QWidget *on, Qt::MouseButton button, int xTw, int yTw)
{
    QString popup;
    // A menu opened by the press may run its own event loop, so sendEvent would not return until
    // it closes. The timer fires inside that loop, records the menu's name and closes it.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *w = QApplication::activePopupWidget()) {
            popup = w->objectName();
            w->close();
        }
    });
    // The 300 ms timer fires before the 400 ms wait ends, so it never outlives this function's
    // stack frame.
    closer.start(300);
    // Twips become pixels at 15 per pixel: 4500 twips is 300 pixels.
    const QPointF local(xTw / 15.0, yTw / 15.0);
    QMouseEvent e(QEvent::MouseButtonPress, local, on->mapToGlobal(local), button, button, Qt::NoModifier);
    QApplication::sendEvent(on, &e);
    wait(400);
    return popup;
}

void key(QWidget *on, int k, Qt::KeyboardModifiers mods)
{
    // The key event is sent straight to the widget, so it does not need keyboard focus.
    QKeyEvent e(QEvent::KeyPress, k, mods);
    QApplication::sendEvent(on, &e);
}

// The defaulted == lets one EXPECT_EQ compare all four twip values at once.
struct Place {
    int left, top, width, height;
    bool operator==(const Place &) const = default;
};
Place placeOf(const QWidget *w)
{
    return {ui::leftTwips(w), ui::topTwips(w), ui::widthTwips(w), ui::heightTwips(w)};
}

// Notes and pictures can only be placed with vf1 set; without it their menus stay disabled.
const Tweak freeGeometry = [](Calcoli &e) { e.setvf1(true); };

TEST_F(SheetTest, OpensAtTheTopAndScrollsDownAndBack)
{
    // scrollOpened starts at -1 so that a callback that never ran fails the check against 0.
    int topOpened = 0, topDown = 0, topBack = 0, scrollOpened = -1;
    ASSERT_EQ(rateOnSheet(waterHeating(), nullptr, [&](MyForm &f) {
                  topOpened = ui::topTwips(f.fraStampa);
                  scrollOpened = f.VScroll1->value();
                  // Scrolling by 1650 moves the frame up by the same number of twips: 360 - 1650 =
                  // -1290.
                  f.VScroll1->setValue(1650);
                  topDown = ui::topTwips(f.fraStampa);
                  f.VScroll1->setValue(0);
                  topBack = ui::topTwips(f.fraStampa);
              }),
              0);
    EXPECT_EQ(topOpened, 360); // customer, date, project and logo in view
    EXPECT_EQ(scrollOpened, 0);
    EXPECT_EQ(shown.top("fraStampa"), 360);
    EXPECT_EQ(topDown, 360 - 1650);
    EXPECT_EQ(topBack, 360);
    EXPECT_TRUE(shown.visible("Command1(3)")); // "Stampa &Prezzo" shows and does nothing
}

TEST_F(SheetTest, ButtonsThatKeepTheSheetOpen)
{
    ASSERT_EQ(rateOnSheet(waterHeating(), nullptr, [](MyForm &f) {
                  // Clicking Command1(3) must leave the sheet visible and raise no message box.
                  testsupport::clickButton(&f, "Command1(3)");
                  EXPECT_TRUE(f.isVisible());
              }),
              0);
    EXPECT_TRUE(sink->boxes.empty());
}

TEST_F(SheetTest, OnlyTheSheetsOwnSurfaceOpensTheMenu)
{
    ASSERT_EQ(rateOnSheet(waterHeating(), freeGeometry, [](MyForm &f) {
                  // A right press on the sheet's own surface records the pointer in twips and
                  // opens mnuOptions.
                  EXPECT_EQ(press(f.fraStampa, Qt::RightButton, 4500, 600), "mnuOptions");
                  EXPECT_EQ(f.pointerX(), 4500);
                  EXPECT_EQ(f.pointerY(), 600);
                  EXPECT_EQ(press(f.lblOutput[0], Qt::RightButton, 30, 30), "");
                  EXPECT_EQ(press(f.fraBase, Qt::RightButton, 300, 300), "");
                  EXPECT_EQ(f.pointerX(), 4500); // a press on a frame is not the sheet's
                  EXPECT_TRUE(f.isVisible()); // its own menu does not close the sheet
              }),
              0);
}

TEST_F(SheetTest, OneNoteAtATimeMovedAndSizedByKeys)
{
    ASSERT_EQ(rateOnSheet(waterHeating(), freeGeometry, [](MyForm &f) {
                  // The left press fixes the point where the note is then placed.
                  press(f.fraStampa, Qt::LeftButton, 3000, 900);
                  ASSERT_TRUE(f.mnuNote->isEnabled());
                  f.mnuNote->trigger();
                  QPlainTextEdit *note = f.txtNote;
                  EXPECT_FALSE(note->isHidden());
                  // The note is placed at the press point with a default size of 2500 x 285.
                  EXPECT_EQ(placeOf(note), (Place{3000, 900, 2500, 285}));
                  EXPECT_FALSE(f.mnuNote->isEnabled()); // a second note cannot be placed
                  note->setPlainText("nota");

                  // Each key moves 60 twips; Shift changes the size, Ctrl the position. So {3000,
                  // 900, 2500, 285} becomes width 2560, height 345, left 2940 and top 960.
                  key(note, Qt::Key_Right, Qt::ShiftModifier);
                  key(note, Qt::Key_Down, Qt::ShiftModifier);
                  key(note, Qt::Key_Left, Qt::ControlModifier);
                  key(note, Qt::Key_Down, Qt::ControlModifier);
                  EXPECT_EQ(placeOf(note), (Place{2940, 960, 2560, 345}));
                  // Shift and Ctrl together change nothing.
                  key(note, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
                  EXPECT_EQ(placeOf(note), (Place{2940, 960, 2560, 345}));
                  // Five steps take 345 down to 45. The next step would go below zero, so the
                  // height stays at 45.
                  for (int i = 0; i < 10; ++i) // the height never vanishes
                      key(note, Qt::Key_Up, Qt::ShiftModifier);
                  EXPECT_EQ(placeOf(note).height, 45);

                  const double size = note->font().pointSizeF();
                  // Ctrl+F makes the font one point larger and Ctrl+B makes it bold.
                  key(note, Qt::Key_F, Qt::ControlModifier);
                  key(note, Qt::Key_B, Qt::ControlModifier);
                  EXPECT_EQ(note->font().pointSizeF(), size + 1);
                  EXPECT_TRUE(note->font().bold());

                  // Ctrl+Delete hides the note and enables the menu again.
                  key(note, Qt::Key_Delete, Qt::ControlModifier);
                  EXPECT_TRUE(note->isHidden());
                  EXPECT_TRUE(f.mnuNote->isEnabled());
                  EXPECT_EQ(note->toPlainText(), "nota"); // kept while hidden...
                  f.mnuNote->trigger();
                  EXPECT_EQ(note->toPlainText(), ""); // ...and emptied when placed again
              }),
              0);
}

TEST_F(SheetTest, NotesAndPicturesOnlyInFreeGeometry)
{
    ASSERT_EQ(rateOnSheet(waterHeating(), nullptr, [](MyForm &f) {
                  EXPECT_FALSE(f.mnuNote->isEnabled());
                  EXPECT_FALSE(f.mnuOggetto->isEnabled());
                  EXPECT_TRUE(f.Command1[2]->isHidden());
              }),
              0);
}

TEST_F(SheetTest, APictureChosenOrCancelled)
{
    // The temporary directory holds a 50 x 40 PNG and is removed when the test ends.
    QTemporaryDir dir;
    const QString png = dir.filePath("logo.png");
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(png));
    ASSERT_EQ(rateOnSheet(waterHeating(), freeGeometry, [&](MyForm &f) {
                  press(f.fraStampa, Qt::LeftButton, 5000, 2000);
                  {
                      // Each helper lives in its own block, so it ends before the next trigger.
                      // This first one rejects the dialog.
                      testsupport::ModalHelper cancel("ComDiagOggetto", [](QWidget *w) {
                          qobject_cast<QDialog *>(w)->reject();
                      });
                      f.mnuOggetto->trigger();
                  }
                  EXPECT_TRUE(f.MyImage->isHidden());
                  EXPECT_TRUE(f.mnuOggetto->isEnabled());
                  EXPECT_TRUE(f.isVisible()); // its own dialog does not close the sheet
                  {
                      testsupport::ModalHelper choose("ComDiagOggetto", [&](QWidget *w) {
                          auto *d = qobject_cast<QFileDialog *>(w);
                          // A file is selected first and the dialog is then accepted through
                          // invokeMethod.
                          d->selectFile(png);
                          QMetaObject::invokeMethod(d, "accept");
                      });
                      f.mnuOggetto->trigger();
                  }
                  EXPECT_FALSE(f.MyImage->isHidden());
                  // The picture is placed at the press point with a size of 2500 x 2000, whatever
                  // the size of the image.
                  EXPECT_EQ(placeOf(f.MyImage), (Place{5000, 2000, 2500, 2000}));
                  EXPECT_FALSE(f.MyImage->pixmap().isNull());
                  EXPECT_FALSE(f.mnuOggetto->isEnabled());
                  EXPECT_EQ(f.picturePath(), png.toStdString());
                  // Ctrl+Right moves the picture by 60 twips, from 5000 to 5060.
                  key(f.MyImage, Qt::Key_Right, Qt::ControlModifier);
                  EXPECT_EQ(placeOf(f.MyImage).left, 5060);
                  // A right press on the picture opens mnuLoad, not the sheet's mnuOptions.
                  EXPECT_EQ(press(f.MyImage, Qt::RightButton, 10, 10), "mnuLoad");
                  key(f.MyImage, Qt::Key_Delete, Qt::ControlModifier);
                  EXPECT_TRUE(f.MyImage->isHidden());
                  EXPECT_TRUE(f.mnuOggetto->isEnabled());
              }),
              0);
}

TEST_F(SheetTest, HeaderTextsGoBackToTheEngineWhenLeft)
{
    // The value is set before the rating, so the customer box opens with "Rossi".
    engine->setCustomer("Rossi");
    ASSERT_EQ(rateOnSheet(waterHeating(), nullptr, [](MyForm &f) {
                  EXPECT_EQ(f.txtCustomer->text(), "Rossi");
                  f.txtCustomer->setText("");
                  // Losing focus sends each box's text back to the engine. One event object serves
                  // both boxes.
                  QFocusEvent out(QEvent::FocusOut);
                  QApplication::sendEvent(f.txtCustomer, &out);
                  f.txtProject->setText("Cella 4");
                  QApplication::sendEvent(f.txtProject, &out);
              }),
              0);
    // Clearing the customer box writes the empty text back; it does not keep "Rossi".
    EXPECT_EQ(engine->Customer(), "");
    EXPECT_EQ(engine->Project(), "Cella 4");
}

TEST_F(SheetTest, MovingToAnotherWindowClosesTheSheet)
{
    bool closed = false;
    const int16_t rc = rateOnSheet(waterHeating(), nullptr, [&](MyForm &f) {
        // Once another top-level window is active, the sheet is polled for up to 3 s until it
        // hides. The other window is local and is destroyed when the lambda returns.
        QWidget other;
        other.setObjectName("other");
        other.show();
        other.activateWindow();
        QElapsedTimer t;
        t.start();
        while (f.isVisible() && t.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        closed = !f.isVisible();
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(closed);
}

} // namespace
