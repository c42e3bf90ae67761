#include "coil/report/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>

namespace OndrixCoil {

int QtMessageSink::MsgBox(const std::string &text, int buttons, const std::string &title)
{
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
