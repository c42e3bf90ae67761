#include "platform/msg/MsgService.h"

#include <iostream>

namespace ui {

namespace {
MsgService *gService = nullptr;
MsgService *gDefault = nullptr;

// For a program that shows no windows and installed no service: the box goes
// to the error stream and the answer is the one that changes nothing.
class PlainMsgService : public MsgService {
public:
    int show(const std::string &title, const std::string &text, MsgIcon, MsgButtons buttons) override
    {
        std::cerr << title << (title.empty() ? "" : ": ") << text << '\n';
        switch (buttons) {
        case MsgButtons::Ok: return kOk;
        case MsgButtons::YesNo: return kNo;
        case MsgButtons::OkCancel:
        case MsgButtons::YesNoCancel: return kCancel;
        }
        return kOk;
    }
};
} // namespace

MsgService &msgService()
{
    static PlainMsgService plain;
    if (gService)
        return *gService;
    return gDefault ? *gDefault : plain;
}

void setMsgService(MsgService *service) { gService = service; }

void setDefaultMsgService(MsgService *service) { gDefault = service; }

int RecordingMsgService::show(const std::string &title, const std::string &text, MsgIcon icon, MsgButtons buttons)
{
    boxes.push_back({title, text, icon, buttons});
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    if (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel)
        return defaultYes ? kYes : kNo;
    return defaultAnswer;
}

} // namespace ui
