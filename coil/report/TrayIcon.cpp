// The tray icon shown while a calculation runs (clCalcComuni::CaricaLogo).
// It stands in the notification area where the desktop has one and the
// engine runs in a program with windows, on the program's window thread;
// elsewhere nothing is shown. Showing it does not wait: a selection that
// rates many coils in a row is not slowed down.
#include "OndrixCoil/clCalcComuni.h"
#include "coil/report/ReportSupport.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QStyle>
#include <QSystemTrayIcon>

namespace OndrixCoil {

namespace {

// The icon of the calculations of this process (one at a time); it belongs
// to the application object and goes with it.
QPointer<QSystemTrayIcon> &trayIcon()
{
    static QPointer<QSystemTrayIcon> icon;
    return icon;
}

bool trayUsable()
{
    return onWindowThread() && QSystemTrayIcon::isSystemTrayAvailable();
}

void addIcon()
{
    if (!trayUsable())
        return;
    auto &icon = trayIcon();
    if (!icon) {
        icon = new QSystemTrayIcon(QCoreApplication::instance());
        icon->setIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
        icon->setToolTip(QStringLiteral("BREVANT dll calculate program"));
    }
    icon->show();
}

void removeIcon()
{
    auto &icon = trayIcon();
    if (icon && trayUsable())
        icon->hide();
}

} // namespace

void clCalcComuni::CaricaLogo(uint8_t Cippo)
{
    if (Cippo > 1)
        return;
    const auto engine = currentCalcoli();
    if (engine && engine->Lambri() == 1)
        return;
    if (Cippo == 1)
        addIcon();
    else
        removeIcon();
}

} // namespace OndrixCoil
