#pragma once
// A fresh engine object on a copy of the built engine database, with a
// message sink that records the boxes the engine shows.
#include "OndrixCoil.h"
#include "coil/base/EngineState.h"
#include "platform/vb/RuntimeError.h"
#include "support/EngineSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace geomtest {

using Box = testsupport::EngineBox;
using RecordingSink = testsupport::RecordingEngineSink;
using testsupport::errorOf;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::useEngineDbOf(folder);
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

} // namespace geomtest
