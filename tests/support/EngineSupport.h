#pragma once
// What the engine's tests share: a message sink that records the boxes an
// engine shows, the error number a call raises, and pointing the engine at
// the database of a test's program folder.
#include "OndrixCoil.h"
#include "platform/vb/RuntimeError.h"
#include "support/ProgramFolder.h"

#include <cstdlib>
#include <string>
#include <utility>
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

// The range (tempmin, tempmax, °C) the engine rates the fluid of a
// position in, read on an engine of its own through the public header.
inline std::pair<float, float> fluidRange(const std::string &szPosrefr)
{
    auto eng = OndrixCoil::CreateObjectAs<OndrixCoil::Calcoli>("OndrixCoil.Calcoli");
    const OndrixCoil::Calcoli::Scope scope(*eng);
    const auto &r = eng->Refrig();
    r->setPosrefr(szPosrefr);
    r->Refral(20.0f, r->Posrefr());
    return {r->tempmin(), r->tempmax()};
}

} // namespace testsupport
