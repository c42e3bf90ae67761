#pragma once
// One service for every message box of the program. Code that asks the user
// or tells the user something calls msgService().show(); which service answers
// is chosen here: the one a test or a tool installed, else the program's
// default (the Qt boxes of platform/ui, set by the application object), else
// a plain one that writes the box to the error stream. Nothing here knows Qt,
// so calculation libraries ask their questions without linking any window code.
#include <deque>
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

// The service in use: the installed one, else the default one, else the
// plain one (the box on the error stream, answered OK, Cancel or No).
MsgService &msgService();
// Installs a service; nullptr returns to the default. The caller keeps ownership.
void setMsgService(MsgService *service);
// Sets the program's default service (the application object sets the Qt
// boxes); nullptr leaves the plain one. The caller keeps ownership.
void setDefaultMsgService(MsgService *service);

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
