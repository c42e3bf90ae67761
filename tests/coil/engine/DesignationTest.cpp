// The coil designation code.
#include "EngineFixture.h"

using namespace OndrixCoil;
using enginetest::EngineTest;

namespace {

// The example coil: tube code 10, row-pitch code 22, aluminium fins, 24
// tubes, 4 rows, 1200 mm, 2.1 mm pitch, one header, 12 circuits.
void setExample(Calcoli &e)
{
    auto a = e.Aletta();
    a->setdit_st("10");
    a->setptr_st("22");
    a->setGeometria("1022");
    a->setPtr(0.02165f);
    a->setMatale("A");
    e.Tubi()->setDit(0.00935f);
    auto b = e.Batt();
    b->setNtubi(24);
    b->setnr(4);
    b->setLpacco(1200);
    b->setpa(2.1f);
    b->setNalim(12);
    e.setNcoll(1);
}

} // namespace

TEST_F(EngineTest, DesignationOfANewAndOfTheExampleCoil)
{
    EXPECT_EQ(engine->siglaal(), "XXXXXXXXXXXXXXXWXX(BOO)");
    EXPECT_EQ(engine->Aletta()->dit_st(), "XX");
    setExample(*engine);
    EXPECT_EQ(engine->siglaal(), "1022A2404120021WXX12");
}

TEST_F(EngineTest, DesignationFields)
{
    struct Case {
        const char *what;
        std::function<void(Calcoli &)> change;
        std::string code;
    };
    using E = Calcoli &;
    const std::vector<Case> cases = {
        {"nine tubes", [](E e) { e.Batt()->setNtubi(9); }, "1022A0904120021WXX12"},
        {"1332c splits above 64",
         [](E e) { e.Aletta()->setTipoAletta("1332c"); e.Batt()->setNtubi(64); },
         "1022A6404120021WXX12"},
        {"1332c 65 tubes", [](E e) { e.Aletta()->setTipoAletta("1332c"); e.Batt()->setNtubi(65); },
         "1022A(32+33)04120021WXX12"},
        {"1332c 70 tubes", [](E e) { e.Aletta()->setTipoAletta("1332c"); e.Batt()->setNtubi(70); },
         "1022A(35+35)04120021WXX12"},
        {"1022c 97 tubes", [](E e) { e.Aletta()->setTipoAletta("1022c"); e.Batt()->setNtubi(97); },
         "1022A(48+49)04120021WXX12"},
        {"other fins never split", [](E e) { e.Aletta()->setTipoAletta("1332"); e.Batt()->setNtubi(97); },
         "1022A9704120021WXX12"},
        {"one row of 1022", [](E e) { e.Batt()->setnr(1); }, "1025A2401120021WXX12"},
        {"row pitch 0", [](E e) { e.Aletta()->setPtr(0); }, "10XXA2404120021WXX12"},
        {"50 mm", [](E e) { e.Batt()->setLpacco(50); }, "1022A2404005021WXX12"},
        {"600 mm", [](E e) { e.Batt()->setLpacco(600); }, "1022A2404060021WXX12"},
        {"no length", [](E e) { e.Batt()->setLpacco(0); }, "1022A2404XXXX21WXX12"},
        {"2.25 mm", [](E e) { e.Batt()->setpa(2.25f); }, "1022A2404120022WXX12"},
        {"2.35 mm", [](E e) { e.Batt()->setpa(2.35f); }, "1022A2404120023WXX12"},
        {"2.5 mm", [](E e) { e.Batt()->setpa(2.5f); }, "1022A2404120025WXX12"},
        {"10 mm", [](E e) { e.Batt()->setpa(10); }, "1022A24041200100WXX12"},
        {"12.5 mm", [](E e) { e.Batt()->setpa(12.5f); }, "1022A24041200125WXX12"},
        {"0.5 mm", [](E e) { e.Batt()->setpa(0.5f); }, "1022A240412005WXX12"},
        {"no fins", [](E e) { e.Batt()->setpa(0); }, "1022X24041200XXWXX12"},
        {"no tubes, no rows", [](E e) { e.Batt()->setNtubi(0); e.Batt()->setnr(0); },
         "1022AXXXX120021WXX12"},
        {"no inside diameter", [](E e) { e.Tubi()->setDit(0); }, "XX22A2404120021WXX12"},
        {"no geometry", [](E e) { e.Aletta()->setGeometria(""); }, "XXXXA2404120021WXX12"},
        {"8 circuits", [](E e) { e.Batt()->setNalim(8); }, "1022A2404120021WXX08"},
        {"2 headers 7 circuits", [](E e) { e.setNcoll(2); e.Batt()->setNalim(7); },
         "1022A2404120021WXX(3+4)"},
        {"2 headers 8 circuits", [](E e) { e.setNcoll(2); e.Batt()->setNalim(8); },
         "1022A2404120021WXX(4+4)"},
        {"3 headers", [](E e) { e.setNcoll(3); e.Batt()->setNalim(10); },
         "1022A2404120021WXX(3+3+4)"},
        {"4 headers", [](E e) { e.setNcoll(4); e.Batt()->setNalim(10); },
         "1022A2404120021WXX(2+2+2+4)"},
        {"5 headers", [](E e) { e.setNcoll(5); }, "1022A2404120021WXX(BOO)"},
        {"evaporator", [](E e) { e.Batt()->setTipoBatt("E"); }, "1022A2404120021EXX12"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        engine = newEngine();
        setExample(*engine);
        c.change(*engine);
        EXPECT_EQ(engine->siglaal(), c.code);
    }
}

TEST_F(EngineTest, DesignationChangesNothingElse)
{
    setExample(*engine);
    engine->setresa(3.5f);
    const std::string first = engine->siglaal();
    EXPECT_EQ(engine->siglaal(), first);
    EXPECT_EQ(engine->resa(), 3.5f);
    EXPECT_EQ(engine->Batt()->Ntubi(), 24);
}
