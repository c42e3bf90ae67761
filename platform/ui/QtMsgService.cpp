#include "platform/ui/QtMsgService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {
std::function<std::string(const std::string &)> gButtonTr;

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

QtMsgService &qtMsgService()
{
    static QtMsgService qtService;
    return qtService;
}

void setMsgButtonTranslator(std::function<std::string(const std::string &)> tr) { gButtonTr = std::move(tr); }

std::string szMsgButtonText(const std::string &italian) { return gButtonTr ? gButtonTr(italian) : italian; }

int QtMsgService::show(const std::string &title, const std::string &text, MsgIcon icon, MsgButtons buttons)
{
    QMessageBox box(qtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    const std::pair<QMessageBox::StandardButton, const char *> words[] = {
        {QMessageBox::Ok, "OK"}, {QMessageBox::Cancel, "Annulla"}, {QMessageBox::Yes, "Si"}, {QMessageBox::No, "No"}};
    for (const auto &[which, italian] : words)
        if (QAbstractButton *b = box.button(which))
            b->setText(QString::fromStdString(szMsgButtonText(italian)));
    switch (box.exec()) {
    case QMessageBox::Yes: return kYes;
    case QMessageBox::No: return kNo;
    case QMessageBox::Cancel: return kCancel;
    default: return kOk;
    }
}

} // namespace ui
