#pragma once
// One service for every message box of the program: a Qt implementation for
// the program and a recording one that tests read and that answers for the user.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ui {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };

// VB's answer codes.
enum MsgAnswer : int { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

class MsgService {
public:
    virtual ~MsgService() = default;
    // Shows a modal box; returns the VB code of the pressed button.
    virtual int show(const std::string &title, const std::string &text, MsgIcon icon, MsgButtons buttons) = 0;
};

// The service in use (the Qt one unless a test installed another).
MsgService &msgService();
// Installs a service; nullptr restores the Qt one. The caller keeps ownership.
void setMsgService(MsgService *service);

class QtMsgService : public MsgService {
public:
    int show(const std::string &title, const std::string &text, MsgIcon icon, MsgButtons buttons) override;
};

// The words of the boxes' buttons, given in Italian ("Si", "No", "Annulla",
// "OK") and shown as this returns them, so that a box speaks the program's
// language rather than the platform's. Unset: the Italian words.
void setMsgButtonTranslator(std::function<std::string(const std::string &)> tr);
// A button's word as the boxes show it.
std::string szMsgButtonText(const std::string &italian);

// Records every box and answers from a queue (then with the default answer).
class RecordingMsgService : public MsgService {
public:
    struct Box {
        std::string title;
        std::string text;
        MsgIcon icon;
        MsgButtons buttons;
    };
    int show(const std::string &title, const std::string &text, MsgIcon icon, MsgButtons buttons) override;

    std::vector<Box> boxes;
    std::deque<int> answers;
    int defaultAnswer = kOk; // for Yes/No boxes with no queued answer: kYes unless set
    bool defaultYes = true;

    void clear() { boxes.clear(); answers.clear(); }
    const Box &last() const { return boxes.back(); }
};

// Installs a recording service for the lifetime of the object.
class ScopedRecordingMsgService : public RecordingMsgService {
public:
    ScopedRecordingMsgService() { setMsgService(this); }
    ~ScopedRecordingMsgService() override { setMsgService(nullptr); }
    ScopedRecordingMsgService(const ScopedRecordingMsgService &) = delete;
    ScopedRecordingMsgService &operator=(const ScopedRecordingMsgService &) = delete;
};

} // namespace ui
