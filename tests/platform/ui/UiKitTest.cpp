// Twips, control arrays, the status bar, the XArray grid and form translation.
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormTranslate.h"
#include "platform/ui/Grid.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/XArray.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QMainWindow>
#include <gtest/gtest.h>

TEST(Twips, PlaceConvertsFifteenTwipsToAPixel)
{
    QWidget parent;
    QPushButton b(&parent);
    ui::place(&b, 120, 220, 1380, 300);
    EXPECT_EQ(b.geometry(), QRect(8, 15, 92, 20));
    EXPECT_EQ(ui::leftTwips(&b), 120);
    EXPECT_EQ(ui::widthTwips(&b), 1380);
}

TEST(ControlArray, NamesByIndexAndOneHandler)
{
    QWidget w;
    ui::ControlArray<QPushButton> cmd("Cmd");
    cmd.add(3, &w);
    cmd.add(101, &w);
    int clicked = -1;
    cmd.onClick([&](int i) { clicked = i; });
    auto *b = w.findChild<QPushButton *>("Cmd(101)");
    ASSERT_NE(b, nullptr);
    b->click();
    EXPECT_EQ(clicked, 101);
    EXPECT_EQ(cmd[3]->objectName(), "Cmd(3)");
    EXPECT_EQ(cmd.upperBound(), 101);
    EXPECT_THROW(cmd[4], std::out_of_range);
}

TEST(XArray, RowsFromZeroAndBounds)
{
    ui::XArray a;
    a.ReDim(-1, 2);
    EXPECT_EQ(a.UpperBound(1), -1);
    a.ReDim(1, 2);
    a.setValue(1, 2, "x");
    EXPECT_EQ(a.UpperBound(1), 1);
    EXPECT_EQ(a.Value(1, 2), "x");
    a.ReDimPreserve(2, 2);
    EXPECT_EQ(a.Value(1, 2), "x");
    EXPECT_THROW(a.Value(3, 0), std::out_of_range);
    a.DeleteRow(0);
    EXPECT_EQ(a.Value(0, 2), "x");
}

TEST(Grid, ShowsTheArrayAndTheCurrentRow)
{
    ui::XArray a(1, 1);
    a.setValue(0, 0, "A");
    a.setValue(1, 1, "B");
    ui::Grid g;
    g.setColumns({"Modello", "Capacita'"});
    g.setArray(&a);
    EXPECT_EQ(g.model()->rowCount(), 2);
    g.setRow(1);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.text(1), "B");
    a.ReDimPreserve(2, 1);
    g.Refresh();
    EXPECT_EQ(g.model()->rowCount(), 3);
}

TEST(StatusBar, PanelsTextWidthAndClock)
{
    ui::StatusBar::setClock([] { return QDateTime(QDate(2026, 12, 31), QTime(23, 5)); });
    ui::StatusBar s(5);
    s.setPanelWidth(2, 3000);
    s.setPanelText(2, "Main");
    s.setPanelStyle(5, ui::StatusBar::Style::Time);
    EXPECT_EQ(s.panelText(2), "Main");
    EXPECT_EQ(s.panelText(5), "23:05");
    EXPECT_EQ(s.panelWidth(2), 3000);
    s.setPanelVisible(3, false);
    EXPECT_TRUE(s.panelLabel(3)->isHidden());
    EXPECT_THROW(s.setPanelText(6, "x"), std::out_of_range);
    ui::StatusBar::setClock({});
}

TEST(StatusBar, PanelsTakeTheirWidthAndNeverWidenTheWindow)
{
    // As the main window sizes them: the first panel takes what the other
    // four leave of the window. The bar's own margins must not make the
    // window grow, resize after resize.
    QMainWindow w;
    auto *s = new ui::StatusBar(5, &w);
    w.setStatusBar(s);
    w.resize(793, 300);
    const int others[] = {3000, 1500, 1200, 1200};
    for (int i = 0; i < 4; ++i)
        s->setPanelWidth(i + 2, others[i]);
    w.show();
    for (int round = 0; round < 3; ++round) {
        s->setPanelWidth(1, ui::widthTwips(&w) - 6900);
        w.resize(w.size() + QSize(1, 0));
        QApplication::processEvents();
    }
    EXPECT_EQ(w.width(), 796);
    EXPECT_GE(s->panelLabel(2)->width(), 190);
    EXPECT_LE(s->panelLabel(2)->width(), 200);
}

TEST(FormTranslate, CaptionsTrimmedTextBoxesAndListsUntouched)
{
    QWidget w;
    w.setWindowTitle(" Titolo ");
    QLabel l(" Modello ", &w);
    QLineEdit t("Modello", &w);
    QComboBox c(&w);
    c.addItem("Modello");
    QGroupBox f("Modello", &w);
    QMenuBar mb(&w);
    QMenu *m = mb.addMenu("S&ervizio");
    QAction *a = m->addAction("&Setup");
    ui::Grid g(&w);
    g.setColumns({" Modello ", "1"});
    ui::translateForm(&w, [](const QString &s) { return s == "Modello" ? QString("Model") : "[" + s + "]"; });
    EXPECT_EQ(w.windowTitle(), "[ Titolo ]");
    EXPECT_EQ(l.text(), "Model");
    EXPECT_EQ(f.title(), "Model");
    EXPECT_EQ(t.text(), "Modello");
    EXPECT_EQ(c.itemText(0), "Modello");
    EXPECT_EQ(m->title(), "[S&ervizio]");
    EXPECT_EQ(a->text(), "[&Setup]");
    EXPECT_EQ(g.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Model");
}

namespace {
class RefusingForm : public ui::Form {
public:
    int loads = 0;
    int unloads = 0;
    bool allow = false;

protected:
    void Form_Load() override { ++loads; }
    bool Form_QueryUnload() override { return allow; }
    void Form_Unload() override { ++unloads; }
};
} // namespace

TEST(Form, ModalLoadQueryUnloadAndUnload)
{
    RefusingForm f;
    QTimer::singleShot(0, &f, [&] {
        f.close(); // refused: the window stays
        EXPECT_TRUE(f.isVisible());
        f.allow = true;
        f.close();
    });
    f.showModal();
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(f.unloads, 1);
    EXPECT_FALSE(f.isVisible());
}
