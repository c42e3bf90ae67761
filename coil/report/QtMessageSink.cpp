#include "coil/report/QtMessageSink.h"

#include "coil/report/ReportSupport.h"

#include <QApplication>
#include <QMessageBox>

namespace OndrixCoil {

int QtMessageSink::MsgBox(const std::string &text, int buttons, const std::string &title)
{
    if (!onWindowThread()) {
        // An engine rating on a worker thread (or in a process without
        // windows) cannot open a window: the box goes to the error output.
        qWarning("%s: %s", title.c_str(), text.c_str());
        return vbOK;
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (buttons & 0x70) {
    case vbCritical: icon = QMessageBox::Critical; break;
    case vbExclamation: icon = QMessageBox::Warning; break;
    case vbInformation: icon = QMessageBox::Information; break;
    case 32: icon = QMessageBox::Question; break;
    default: break;
    }
    QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("OndrixCoilMsgBox"));
    box.exec();
    return vbOK;
}

std::shared_ptr<MessageSink> CreateWindowMessageSink()
{
    return std::make_shared<QtMessageSink>();
}

} // namespace OndrixCoil
