#pragma once
// A fresh engine object on a copy of the built engine database, with a
// message sink that records the boxes the engine shows.
#include "OndrixCoil.h"
#include "platform/vb/RuntimeError.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace geomtest {

struct Box {
    std::string text;
    int buttons;
    std::string title;
};

class RecordingSink : public OndrixCoil::MessageSink {
public:
    int MsgBox(const std::string &text, int buttons, const std::string &title) override
    {
        boxes.push_back({text, buttons, title});
        return OndrixCoil::vbOK;
    }
    std::vector<Box> boxes;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("ONDRIXCOIL_DB", folder.file("data/OndrixCoil.db").toStdString().c_str(), 1);
        engine = OndrixCoil::Calcoli::Create();
        sink = std::make_shared<RecordingSink>();
        engine->setMessageSink(sink);
        batt = engine->Batt();
        aletta = engine->Aletta();
        tubi = engine->Tubi();
        coll = engine->Coll();
        vent = engine->Vent();
        cc = engine->CalcComuni();
    }

    testsupport::ProgramFolder folder;
    std::shared_ptr<OndrixCoil::Calcoli> engine;
    std::shared_ptr<RecordingSink> sink;
    std::shared_ptr<OndrixCoil::clBatteria> batt;
    std::shared_ptr<OndrixCoil::clAletta> aletta;
    std::shared_ptr<OndrixCoil::clTubi> tubi;
    std::shared_ptr<OndrixCoil::clCollettori> coll;
    std::shared_ptr<OndrixCoil::clVentilatori> vent;
    std::shared_ptr<OndrixCoil::clCalcComuni> cc;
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

} // namespace geomtest
