#pragma once
// Engine objects on a fresh copy of the built engine database, each with a
// sink that records the boxes it shows, and a coil that passes every check.
#include "OndrixCoil.h"
#include "coil/base/EngineState.h"
#include "platform/vb/RuntimeError.h"
#include "support/EngineSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace enginetest {

using Box = testsupport::EngineBox;
using RecordingSink = testsupport::RecordingEngineSink;
using testsupport::errorOf;

// True when no input check, limit or air-handling-unit check refused the
// run: the code is 0 or one of the rating stages.
inline bool passedChecks(int code)
{
    const bool input = (code >= 1001 && code <= 1022) || code == 1029 ||
                       (code >= 1041 && code <= 1048 && code != 1043);
    const bool limits = code >= 1030 && code <= 1040;
    const bool cta = code >= 1054 && code <= 1059;
    return !(input || limits || cta);
}

// A water coil on fin geometry "04" (1022, 25 x 21.65 mm; tubes 2 to 80,
// length 200 to 6000 mm, rows 1 to 12, aluminium pitch 1.4 to 6 mm) cooling
// air at 25 degC with water 7 -> 12 degC.
inline void setValidCoil(OndrixCoil::Calcoli &e)
{
    auto b = e.Batt();
    b->setNrReTus(0);
    b->setnr(4);
    b->setNalimNts(0);
    b->setNalim(8);
    b->setLpacco(1200); // mm
    b->setpa(2.1f);     // mm
    b->setFlag1(1);
    b->setNtubi(24);
    b->setTypAll(1);
    b->setMass(0);
    b->setPortaria(5000);
    b->setTariaingr(25);
    b->setUrariaingr(50);
    b->setPatm(101.325f);
    e.setposcmbbatacqua(0);
    e.setOttim("04");
    auto r = e.Refrig();
    r->setPosrefr("01");
    r->settingrfl(7);
    r->settuscfl(12);
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv(OndrixCoil::kEngineDbEnv, dbPath().c_str(), 1);
        engine = newEngine();
        sink = sinks.back();
    }

    std::string dbPath() const { return folder.file("data/OndrixCoil.db").toStdString(); }

    // A new engine object (it becomes the current one) with its own recorder
    // (sinks.back()).
    std::shared_ptr<OndrixCoil::Calcoli> newEngine()
    {
        auto e = OndrixCoil::Calcoli::Create();
        auto s = std::make_shared<RecordingSink>();
        e->setMessageSink(s);
        sinks.push_back(s);
        return e;
    }

    testsupport::ProgramFolder folder;
    std::vector<std::shared_ptr<RecordingSink>> sinks;
    std::shared_ptr<OndrixCoil::Calcoli> engine;
    std::shared_ptr<RecordingSink> sink;
};

} // namespace enginetest
