#pragma once
// The engine's message boxes as modal Qt windows: the sink the program sets
// as the engine's default (OndrixCoil::CreateWindowMessageSink()).
#include "OndrixCoil/Calcoli.h"

namespace OndrixCoil {

class QtMessageSink : public MessageSink {
public:
    // Shows text with VB's icon flags (16 critical, 48 exclamation, 64
    // information) and one OK button; returns vbOK. Off the application's
    // thread, or without a QApplication, the box is written to the error
    // output instead of shown.
    int MsgBox(const std::string &text, int buttons, const std::string &title) override;
};

} // namespace OndrixCoil
