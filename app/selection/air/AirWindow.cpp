/*
 * Builds the shared parts of the unit-cooler and condenser windows at run time: the grid with an
 * optional header handler, the picture box and the row of buttons under the grid. It also handles
 * the buttons both selection windows share. bCmdShared returns false for any other button, so the
 * window handles that one itself.
 */
#include "app/selection/air/AirWindow.h"

#include <QFrame>
#include <QHeaderView>
#include <QPixmap>

#include "app/catalog/ColdRoomRecords.h"
#include "app/core/Units.h"
#include "app/output/FrmHlp.h"
#include "app/selection/FrmLmtDim.h"
#include "app/selection/Limits.h"
#include "app/selection/Pictures.h"
#include "app/selection/air/AirGrid.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Controls.h"
#include "platform/vb/Text.h"

namespace air {

AirWindow::AirWindow(QWidget *parent) : ui::Form(parent) {}

AirWindow::~AirWindow() = default;

void AirWindow::vAddGrid(QWidget *parent, int left, int top, int width, int height, std::function<void(int)> onHead)
{
    TG = ui::addControl<ui::Grid>(parent, "TG", left, top, width, height);
    if (!onHead)
        return;
    QHeaderView *head = TG->horizontalHeader();
    // The grid's own handlers for a pressed or dragged-over header are cut off. A header click
    // then no longer selects the column and only reaches onHead with the section index.
    disconnect(head, &QHeaderView::sectionPressed, TG, nullptr);
    disconnect(head, &QHeaderView::sectionEntered, TG, nullptr);
    head->setSectionsClickable(true);
    connect(head, &QHeaderView::sectionClicked, this, std::move(onHead));
}

void AirWindow::vClearGrid() { air::vClearGrid(TG, xArrGrd_); }

// Example: index 3 puts the unit on Lbl(63) and its mask and length on Txt(3).
void AirWindow::vSetUmFld(int index, int iUm) { vSetLblTxtUm(Lbl[60 + index], iUm, Txt[index]); }

void AirSelWindow::vAddImg(int left, int top, int width, int height)
{
    Img = ui::addControl<QLabel>(this, "Img", left, top, width, height);
    Img->setScaledContents(true);
    Img->setFrameShape(QFrame::Box);
}

bool AirSelWindow::bShowImg(const char *szFolder, const std::string &szName)
{
    if (vb::Trim(szName).empty())
        return false;
    const std::string path = szFindPicture(sys::programFolder() + "/Img/" + szFolder, szName);
    // An empty path from szFindPicture means no file has the name.
    if (path.empty())
        return false;
    QPixmap pix(QString::fromStdString(path));
    if (pix.isNull())
        return false;
    Img->setPixmap(pix);
    Img->setProperty("picture", QString::fromStdString(vb::Trim(szName)));
    return true;
}

void AirSelWindow::vAddGridButtons(int top, const char *szCart, int iExitLeft)
{
    ui::addButton(Cmd, 1, this, "&Stampa", 120, top, 1500);
    ui::addButton(Cmd, 0, this, "Scheda &Tecnica", 1740, top, 1500);
    ui::addButton(Cmd, 3, this, "Stampa su &File", 3360, top, 1500);
    ui::addButton(Cmd, 2, this, szCart, 4980, top, 1800);
    ui::addButton(Cmd, 100, this, "&Uscita", iExitLeft, top, 1500);
    for (int i : {0, 2, 3})
        Cmd[i]->setHidden(true);
}

bool AirSelWindow::bCmdShared(int index)
{
    switch (index) {
    case 1:
        if (bXArrNotEmpty(xArrGrd_))
            vPrint();
        // The button counts as handled even with an empty grid, so the window does nothing more
        // for it.
        return true;
    case 100: closeWith(ui::kCmdUscita); return true;
    case 101: vCalcolo(); return true;
    case 104: {
        FrmLmtDim f(this);
        f.showModal();
        // The button is updated after the dialog closes, from the flag the dialog may have
        // changed.
        vSetBtnLmtDim(Cmd[104], stLmtDim.gbLmtDim != 0);
        return true;
    }
    case 110: {
        FrmHlp f(this);
        f.showModal();
        return true;
    }
    default: return false;
    }
}

} // namespace air
