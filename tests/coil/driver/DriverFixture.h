#pragma once
// An engine object on a copy of the built engine database, with a message
// sink that records the boxes, and the inputs of a few typical coils.
#include "CoilInputs.h"
#include "OndrixCoil.h"
#include "coil/base/EngineState.h"
#include "support/EngineSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace drvtest {

using Box = testsupport::EngineBox;
using RecordingSink = testsupport::RecordingEngineSink;

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::useEngineDbOf(folder);
        engine = OndrixCoil::Calcoli::Create();
        sink = std::make_shared<RecordingSink>();
        engine->setMessageSink(sink);
    }

    // Sets the inputs of a coil on the engine, as the selections do.
    void set(const Coil &k) { setCoil(*engine, k); }

    int16_t rate(const Coil &k)
    {
        set(k);
        return engine->Calcolo();
    }

    testsupport::ProgramFolder folder;
    std::shared_ptr<OndrixCoil::Calcoli> engine;
    std::shared_ptr<RecordingSink> sink;
};

} // namespace drvtest
