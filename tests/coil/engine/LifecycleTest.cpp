// Creation by class name, defaults of a new engine object, sub-objects, the
// current engine, and several engine objects side by side.
#include "EngineFixture.h"

#include <QFile>

using namespace OndrixCoil;
using enginetest::EngineTest;
using enginetest::errorOf;
using enginetest::setValidCoil;

TEST_F(EngineTest, FactoryCreatesEveryClassByItsProgramIdentifier)
{
    auto obj = CreateObjectAs<Calcoli>("OndrixCoil.Calcoli");
    EXPECT_EQ(currentCalcoli(), obj);
    EXPECT_EQ(obj->Batt()->TipoBatt(), "W");
    EXPECT_TRUE(CreateObjectAs<clBatteria>("OndrixCoil.clBatteria"));
    EXPECT_TRUE(CreateObjectAs<clRefrigeranti>("OndrixCoil.clRefrigeranti"));
    EXPECT_TRUE(CreateObjectAs<clCollettori>("OndrixCoil.clCollettori"));
    EXPECT_TRUE(CreateObjectAs<clVentilatori>("OndrixCoil.clVentilatori"));
    EXPECT_TRUE(CreateObjectAs<clTubi>("OndrixCoil.clTubi"));
    EXPECT_TRUE(CreateObjectAs<clAletta>("OndrixCoil.clAletta"));
    EXPECT_TRUE(CreateObjectAs<clCalcComuni>("OndrixCoil.clCalcComuni"));
    EXPECT_TRUE(CreateObjectAs<clbundle>("OndrixCoil.clbundle"));
    // A sub-object class is not an engine object, and unknown names fail.
    EXPECT_EQ(errorOf([] { CreateObjectAs<Calcoli>("OndrixCoil.clTubi"); }), 13);
    EXPECT_EQ(errorOf([] { CreateObject("OndrixCoil.Nothing"); }), 429);
}

TEST_F(EngineTest, MissingDatabaseFailsTheCreationWithAClearErrorUntilItIsBack)
{
    const auto before = currentCalcoli();
    const QString db = QString::fromStdString(dbPath());
    ASSERT_TRUE(QFile::rename(db, db + ".away"));
    try {
        CreateObject("OndrixCoil.Calcoli");
        FAIL() << "created without a database";
    } catch (const vb::RuntimeError &e) {
        EXPECT_NE(e.number(), 0);
        EXPECT_NE(e.description().find("The engine database cannot be opened"), std::string::npos)
            << e.description();
        // The engine's connection credentials never appear in a message.
        EXPECT_EQ(e.description().find("VODIRA"), std::string::npos);
        EXPECT_EQ(e.description().find("tavensu"), std::string::npos);
    }
    EXPECT_EQ(currentCalcoli(), before);
    ASSERT_TRUE(QFile::rename(db + ".away", db));
    auto again = Calcoli::Create();
    EXPECT_EQ(currentCalcoli(), again);
}

TEST_F(EngineTest, NewEngineObjectStartsSilentItalianAndEmpty)
{
    EXPECT_EQ(engine->Batt()->TipoBatt(), "W");
    EXPECT_EQ(engine->TypeErrorOutput(), 0);
    EXPECT_EQ(engine->typeoutput(), 0);
    EXPECT_EQ(engine->Batt()->Language(), 0);
    EXPECT_EQ(engine->resa(), 0);
    EXPECT_EQ(engine->Ncoll(), 0);
    EXPECT_EQ(engine->Ottim(), "");
    EXPECT_FALSE(engine->CTA());
    EXPECT_EQ(engine->Batt()->Lpacco(), 0);
    EXPECT_EQ(engine->Refrig()->Posrefr(), "");
    EXPECT_TRUE(sink->boxes.empty());
}

TEST_F(EngineTest, SubObjectsAreKeptReplacedAndShared)
{
    auto batt = engine->Batt();
    EXPECT_EQ(engine->Batt(), batt);
    engine->setBatt(nullptr);
    auto fresh = engine->Batt();
    EXPECT_NE(fresh, batt);
    EXPECT_EQ(fresh->TipoBatt(), ""); // "W" is set only when the engine is created

    auto other = newEngine();
    other->setRefrig(engine->Refrig());
    other->Refrig()->settingrfl(7.5f);
    EXPECT_EQ(engine->Refrig()->tingrfl(), 7.5f);
}

TEST_F(EngineTest, CurrentEngineIsTheLastCreatedAndIsKeptAlive)
{
    std::weak_ptr<Calcoli> a = engine;
    auto b = newEngine();
    std::weak_ptr<Calcoli> wb = b;
    EXPECT_EQ(currentCalcoli(), b);
    engine.reset();
    EXPECT_TRUE(a.expired()); // A ends when its client releases it
    b.reset();
    EXPECT_FALSE(wb.expired()); // B stays, as the current engine
    auto c = newEngine();
    EXPECT_TRUE(wb.expired()); // a newer engine ends B
    EXPECT_EQ(currentCalcoli(), c);
}

TEST_F(EngineTest, ApplicationSetsTheCoilOptionsOrIsRefused)
{
    auto batt = engine->Batt();
    engine->setApplicazione(2);
    EXPECT_EQ(engine->d28(), 1);
    EXPECT_EQ(batt->Normal(), 1.225f);
    engine->setApplicazione(3);
    ASSERT_EQ(sink->boxes.size(), 1u);
    EXPECT_EQ(sink->boxes[0].text, "Value out of range Max Value is 2");
    EXPECT_EQ(sink->boxes[0].title, "Error Application");
    EXPECT_EQ(engine->Applicazione(), 2);
    EXPECT_EQ(batt->Normal(), 1.225f);
    engine->setApplicazione(1);
    EXPECT_EQ(batt->ec(), 2);
    EXPECT_EQ(engine->d29(), 1);
    EXPECT_EQ(batt->Normal(), 0);

    engine->setOttim("7");
    EXPECT_EQ(engine->Ottim(), "07");
    engine->setOttim("12");
    EXPECT_EQ(engine->Ottim(), "12");
}

// Two engine objects set up one after the other, then calculated in turn:
// each calculates on its own coil and keeps its own properties and codes.
TEST_F(EngineTest, TwoEnginesKeepTheirOwnPropertiesAndCodes)
{
    auto a = engine;
    setValidCoil(*a);
    auto b = newEngine();
    auto sinkB = sinks.back();
    setValidCoil(*b);
    b->Batt()->setLpacco(0); // refused: 1007
    b->Batt()->setNalim(12);
    a->setTypeErrorOutput(1);
    b->setTypeErrorOutput(1);

    const int16_t codeA = a->Calcolo();
    EXPECT_TRUE(enginetest::passedChecks(codeA)) << codeA;
    EXPECT_EQ(b->Calcolo(), 1007);
    EXPECT_EQ(a->Calcolo(), codeA);
    EXPECT_EQ(b->Calcolo(), 1007);
    EXPECT_EQ(currentCalcoli(), b); // each call made its engine current only for the call

    EXPECT_FLOAT_EQ(a->Batt()->Lpacco(), 1.2f);
    EXPECT_EQ(a->Batt()->Nalim(), 8);
    EXPECT_EQ(b->Batt()->Nalim(), 12);
    EXPECT_EQ(a->Aletta()->Geometria(), "1022"); // A loaded its geometry itself
    ASSERT_FALSE(sinkB->boxes.empty());
    EXPECT_EQ(sinkB->boxes.back().text, "La lunghezza del pacco alettato deve essere maggiore di zero");

    // Designation codes come from each engine's own coil.
    EXPECT_EQ(a->siglaal(), "1022A2404120021WXX08");
    // B was refused before its geometry was loaded and its headers counted.
    EXPECT_EQ(b->siglaal(), "XXXX2404XXXX21WXX(BOO)");
}
