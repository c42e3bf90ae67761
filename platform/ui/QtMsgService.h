#pragma once
// The message boxes of the program as Qt shows them: the default service of
// platform/msg once the application object exists.
#include "platform/msg/MsgService.h"

#include <functional>
#include <string>

namespace ui {

class QtMsgService : public MsgService {
public:
    int show(const std::string &title, const std::string &text, MsgIcon icon, MsgButtons buttons) override;
};

// The program's one Qt service, made the default by ui::Application.
QtMsgService &qtMsgService();

// The words of the boxes' buttons, given in Italian ("Si", "No", "Annulla",
// "OK") and shown as this returns them, so that a box speaks the program's
// language rather than the platform's. Unset: the Italian words.
void setMsgButtonTranslator(std::function<std::string(const std::string &)> tr);
// A button's word as the boxes show it.
std::string szMsgButtonText(const std::string &italian);

} // namespace ui
