#pragma once
// What the engine's tests share: a message sink that records the boxes an
// engine shows, the error number a call raises, and pointing the engine at
// the database of a test's program folder.
#include "OndrixCoil.h"
#include "platform/vb/RuntimeError.h"
#include "support/ProgramFolder.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace testsupport {

struct EngineBox {
    std::string text;
    int buttons;
    std::string title;
};

class RecordingEngineSink : public OndrixCoil::MessageSink {
public:
    int MsgBox(const std::string &text, int buttons, const std::string &title) override
    {
        boxes.push_back({text, buttons, title});
        return OndrixCoil::vbOK;
    }
    std::vector<EngineBox> boxes;
};

// The run-time error number a call raises, 0 when it raises none.
template <class F>
int errorOf(F &&f)
{
    try {
        f();
    } catch (const vb::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

// Engines created from now on open the engine database of this folder.
inline void useEngineDbOf(const ProgramFolder &folder)
{
    ::setenv("ONDRIXCOIL_DB", folder.file("data/OndrixCoil.db").toStdString().c_str(), 1);
}

} // namespace testsupport
