// The result sheet of the four kinds of rating: what a user reads on it.
#include "SheetFixture.h"

#include "OndrixCoil/clRefrigeranti.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"

#include <QApplication>

#include <thread>

using namespace sheettest;
using OndrixCoil::flRoundMag;

namespace {

// A figure as the sheet shows it: rounded by its magnitude, "." decimals
// (the tests run in the C locale).
QString mag(float x)
{
    // Expected figures are built here with flRoundMag and vb::CStr instead of being typed in, so
    // they follow whatever the engine computed. The point as separator holds only while the
    // regional setting stays at the C locale.
    return QString::fromStdString(vb::CStr(flRoundMag(x)));
}

// Literal expectations depend on the case that waterHeating() builds; the other figures are read
// back from the engine after the rating.
TEST_F(SheetTest, WaterHeatingCoil)
{
    // The rating's return code and the appeared flag are asserted first, since every label read
    // below assumes the sheet was shown.
    ASSERT_EQ(rateOnSheet(waterHeating()), 0);
    ASSERT_TRUE(appeared);
    EXPECT_EQ(shown.text("lblOutPutB(34)"), mag(engine->resa()));
    EXPECT_EQ(shown.text("lblOutPutB(16)"), mag(engine->tariausc()));
    // The designation code is compared as text, without going through mag.
    EXPECT_EQ(shown.text("lblOutPutB(3)"), QString::fromStdString(engine->siglaal()));
    EXPECT_EQ(shown.text("lblOutPutB(14)"), "20");
    EXPECT_EQ(shown.text("lblOutPutB(18)"), "5000");
    EXPECT_EQ(shown.text("lblHoC"), "Riscaldante");
    EXPECT_EQ(shown.text("lblApplicazione"), "(Generica)");
    EXPECT_EQ(shown.text("lblOutput(59)"), "LATO -  Acqua");
    // The fluid rows of a water coil.
    EXPECT_EQ(shown.text("lblOutput(25)"), "Temp. ingresso [°C]");
    EXPECT_EQ(shown.text("lblOutPutB(25)"), "70");
    EXPECT_EQ(shown.text("lblOutput(26)"), "Temp. uscita [°C]");
    EXPECT_EQ(shown.text("lblOutPutB(26)"), "60");
    EXPECT_EQ(shown.text("lblOutput(31)"), "Perdita di carico batteria [kPa]");
    EXPECT_EQ(shown.text("lblOutPutB(31)"), mag(engine->dpr()));
    // Row 32 must equal the header's DPcoll plus the coil's dpr, so a change to either drop moves
    // it.
    EXPECT_EQ(shown.text("lblOutPutB(32)"), mag(engine->Coll()->DPcoll() + engine->dpr()));
    EXPECT_FALSE(shown.visible("lblOutput(33)"));
    // The header row shows for a water coil, unlike the evaporator case below, where it is hidden.
    EXPECT_TRUE(shown.visible("lblOutPutB(48)"));
    // A heating coil condenses nothing; no nominal rating ran.
    EXPECT_EQ(shown.text("lblOutPutB(64)"), "0");
    // Streaming the label name makes a failure report which of the nominal cells was shown.
    for (const char *nominal : {"lblOutPutB(54)", "lblOutPutB(58)", "lblOutPutB(60)", "lblOutPutB(65)"})
        EXPECT_FALSE(shown.visible(nominal)) << nominal;
    EXPECT_FALSE(shown.visible("lblOutput(53)"));
    // The ice text is empty whenever the warning does not apply.
    EXPECT_EQ(shown.text("lblGhiaccio"), "");
    EXPECT_EQ(shown.text("lblOndrix"), "V1R1M8");
    EXPECT_EQ(shown.text("lblCustomer"), "BREVANT Zevaz");
}

// The Tweak runs on the engine before the rating: forcing the nominal run and giving Resa10 40
// makes the nominal column appear.
TEST_F(SheetTest, WetCoolingCoilWithItsNominalColumn)
{
    // The nominal rating runs with the coil: capacity and outlet air at the
    // required duty in the bold italic column.
    const Tweak nominal = [](Calcoli &e) {
        e.Batt()->setNrReTusForce(true);
        e.Batt()->setResa10(40);
    };
    ASSERT_EQ(rateOnSheet(wetCooling(), nominal), 0);
    ASSERT_TRUE(appeared);
    EXPECT_EQ(shown.text("lblHoC"), "Raffreddante");
    EXPECT_EQ(shown.text("lblOutPutB(34)"), mag(engine->resa()));
    EXPECT_EQ(shown.text("lblOutPutB(35)"), mag(engine->qqsens()));
    // A wet coil condenses water, so the sensible part qqsens stays below the total resa and
    // AcquaCond is above 0.
    EXPECT_LT(engine->qqsens(), engine->resa());
    EXPECT_TRUE(shown.visible("lblOutput(56)"));
    EXPECT_EQ(shown.text("lblOutPutB(64)"), mag(engine->AcquaCond()));
    EXPECT_GT(engine->AcquaCond(), 0);
    EXPECT_EQ(shown.text("lblOutput(28)"), "Portata volumetrica [l/h]");
    for (const char *nominal : {"lblOutPutB(54)", "lblOutPutB(55)", "lblOutPutB(58)", "lblOutPutB(59)",
                                "lblOutPutB(60)", "lblOutPutB(61)", "lblOutPutB(65)", "lblOutPutB(57)"})
        EXPECT_TRUE(shown.visible(nominal)) << nominal;
    EXPECT_FALSE(shown.visible("lblOutPutB(56)")); // temperatures given: the nominal flow shows
    EXPECT_FALSE(shown.visible("lblOutPutB(63)"));
    // Row 60 shows the nominal Resa10 and row 54 the nominal outlet air, both rounded like the
    // other figures.
    EXPECT_EQ(shown.text("lblOutPutB(60)"), mag(engine->Batt()->Resa10()));
    EXPECT_EQ(shown.text("lblOutPutB(54)"), mag(engine->Batt()->TariaUsc10()));
    // Row 65 is the margin over the nominal value: with resa 42 against Resa10 40 it would read
    // (42 / 40 - 1) * 100 = 5.
    EXPECT_EQ(shown.text("lblOutPutB(65)"), mag((engine->resa() / engine->Batt()->Resa10() - 1) * 100));
}

TEST_F(SheetTest, EvaporatorCoil)
{
    // The evaporator is rated, then the sheet is shown with evaporatorInputs, whose captions take
    // over rows 25 to 33.
    ASSERT_EQ(rateThenShowAs(evaporator(), nullptr, evaporatorInputs), 0);
    ASSERT_TRUE(appeared);
    // Each entry pairs a row's caption with its value, so one loop checks both labels and names
    // the row when it fails.
    const struct {
        int row;
        const char *caption;
        QString value;
    } rows[] = {
        {25, "T. condensazione liq. [°C]", "40"},
        {26, "Sottoraffreddamento liq. [°C]", "5"},
        {27, "T. evaporazione liq. [°C]", "6"},
        {28, "T. evaporazione gas [°C]", "5"},
        {29, "Surriscaldamento gas [°C]", "5"},
        {30, "Titolo Gas [kgv/kg]", "0.2"},
        {31, "Portata totale [kg/h]", mag(engine->Refrig()->Portglo() * 3600)},
        {32, "Perdita di carico [kPa]", mag(engine->dpr())},
        {33, "Pressione saturazione [bar]", mag(engine->psat() / 100)},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(shown.text(QString("lblOutput(%1)").arg(r.row)), r.caption) << r.row;
        EXPECT_EQ(shown.text(QString("lblOutPutB(%1)").arg(r.row)), r.value) << r.row;
    }
    // For an evaporator the application and heating-or-cooling labels are hidden.
    EXPECT_FALSE(shown.visible("lblApplicazione"));
    EXPECT_FALSE(shown.visible("lblHoC"));
    EXPECT_TRUE(shown.visible("lblOutput(55)"));
    EXPECT_EQ(shown.text("lblOutPutB(62)"), "8.5");
    // The header row stays hidden although it holds "0".
    EXPECT_FALSE(shown.visible("lblOutPutB(48)"));
    EXPECT_EQ(shown.text("lblOutPutB(48)"), "0");
    EXPECT_EQ(shown.text("lblOutPutB(34)"), mag(engine->resa()));
    EXPECT_TRUE(shown.visible("lblOutPutB(35)"));
}

TEST_F(SheetTest, CondenserCoil)
{
    // The condenser uses its own caption set, and two of the rows stay blank.
    ASSERT_EQ(rateThenShowAs(condenser(), nullptr, condenserInputs), 0);
    ASSERT_TRUE(appeared);
    EXPECT_EQ(shown.text("lblOutput(25)"), "Delta surriscaldamento [°C]");
    EXPECT_EQ(shown.text("lblOutPutB(25)"), "20");
    EXPECT_EQ(shown.text("lblOutput(26)"), "T. condensazione gas [°C]");
    EXPECT_EQ(shown.text("lblOutPutB(26)"), "45");
    EXPECT_EQ(shown.text("lblOutPutB(27)"), "42");
    EXPECT_EQ(shown.text("lblOutput(28)"), "Delta sottoraffreddamento [°C]");
    // The unused rows 29 and 30 keep a single space as caption and an empty value.
    for (int row : {29, 30}) {
        EXPECT_EQ(shown.text(QString("lblOutput(%1)").arg(row)), " ");
        EXPECT_EQ(shown.text(QString("lblOutPutB(%1)").arg(row)), "");
    }
    EXPECT_EQ(shown.text("lblOutput(32)"), "Perdita di carico [kPa]");
    EXPECT_EQ(shown.text("lblOutPutB(32)"), mag(engine->dpr()));
    // A condenser's sensible capacity is its total one: the row is hidden
    // and the engine keeps the value after the call.
    EXPECT_FALSE(shown.visible("lblOutput(35)"));
    EXPECT_FALSE(shown.visible("lblOutPutB(35)"));
    // Showing the sheet must leave qqsens equal to resa on the engine.
    EXPECT_EQ(engine->qqsens(), engine->resa());
    EXPECT_FALSE(shown.visible("lblApplicazione"));
    EXPECT_FALSE(shown.visible("lblOutput(56)"));
}

} // namespace

namespace {

// ---- Blocks, rows and markers of the filling, on the fixed coil -----------

TEST_F(SheetTest, ModelBlockHeightFollowsItsFilledFields)
{
    // Field 0 means no field is filled. Only Campo1 and Campo10 are set, so every other field
    // stays empty.
    const struct {
        const char *name;
        std::string code;
        int field; // 1 to 10, 0 none
        bool shown;
        int height;
    } cases[] = {
        {"no model code", "", 0, false, 0},
        {"model code, no field", "BRV 1234", 0, true, 735},
        {"first field", "BRV 1234", 1, true, 1155},
        {"last field", "BRV 1234", 10, true, 2355},
    };
    for (const auto &c : cases) {
        // The coil is reset on each pass, so fields from the previous case cannot carry over.
        setFixedCoil(*engine);
        auto b = engine->Batt();
        b->setCodiceCliente(c.code);
        b->setOxuCode("OXU-1");
        b->setCampo1(c.field == 1 ? "Campo uno" : "");
        b->setCampo10(c.field == 10 ? "Campo dieci" : "");
        showSheet();
        ASSERT_TRUE(appeared) << c.name;
        EXPECT_EQ(shown.visible("fraCodici"), c.shown) << c.name;
        // The base frame sits at 1320 plus the block height: 1320 with no model code, 2475 for the
        // first field, 3675 for the last.
        EXPECT_EQ(shown.top("fraBase"), 1320 + c.height) << c.name;
        if (c.shown) {
            EXPECT_EQ(shown.at("fraCodici").height, c.height) << c.name;
            EXPECT_EQ(shown.text("lblModel"), QString::fromStdString(c.code));
            EXPECT_EQ(shown.text("lblOxuCode"), "OXU-1");
        }
        // No fan: the property frame takes the fan frame's place, moved by
        // the block's height, and the materials frame follows it.
        EXPECT_FALSE(shown.visible("fraVentil"));
        // For the last field the property frame is at 9840 + 2355 = 12195, and the materials frame
        // 2220 lower at 14415.
        EXPECT_EQ(shown.top("fraUltDati"), 9840 + c.height) << c.name;
        EXPECT_EQ(shown.top("fraDatiMat"), 9840 + c.height + 2220) << c.name;
    }
}

TEST_F(SheetTest, PrintOptionsSwitchOnTheirBlocks)
{
    // The options are read by position, and missing characters count as off. "00100" switches on
    // only the weight, so its third character is the weight; a lone "1" and an empty string switch
    // on none of the four blocks.
    const struct {
        std::string options;
        bool materials, weight, dryDrop, depth;
    } cases[] = {
        {"", false, false, false, false},
        {"1", false, false, false, false},
        {"01111", true, true, true, true},
        {"00100", false, true, false, false},
    };
    for (const auto &c : cases) {
        setFixedCoil(*engine);
        engine->setvf1(false);
        engine->CalcComuni()->setOptStampa(c.options);
        showSheet();
        // Each failure is labelled with the options string that caused it.
        SCOPED_TRACE("options \"" + c.options + "\"");
        EXPECT_EQ(shown.visible("fraDatiMat"), c.materials);
        EXPECT_EQ(shown.visible("lblOutPutB(66)"), c.weight);
        // The weight value and its caption row are shown or hidden together.
        EXPECT_EQ(shown.visible("lblOutput(52)"), c.weight);
        EXPECT_EQ(shown.visible("lblOutPutB(67)"), c.dryDrop);
        EXPECT_EQ(shown.visible("lblOutPutB(50)"), c.depth);
        if (c.weight) {
            EXPECT_EQ(shown.text("lblOutPutB(66)"), "48.5");
        }
        if (c.dryDrop) {
            EXPECT_EQ(shown.text("lblOutPutB(67)"), "41.2");
        }
        if (c.materials) {
            EXPECT_EQ(shown.text("lblMatDatB(1)"), "Alluminio");
            EXPECT_EQ(shown.text("lblMatDatB(4)"), "Rame");
            EXPECT_EQ(shown.text("lblMatDatB(0)"), "0.12");
        }
    }
}

TEST_F(SheetTest, IceWarning)
{
    // Only the first case warns: the fin temperature must be below 0 and the sensible part below
    // the total.
    const struct {
        float finTemp, sensible;
        bool warns;
    } cases[] = {
        {-2, 0.8f, true},  // fluid at -5 degC against air at 2 degC
        {-2, 1.0f, false}, // all sensible
        {0, 0.8f, false},  // fins not below 0
    };
    for (const auto &c : cases) {
        setFixedCoil(*engine);
        // Air at 2 and fluid at -5 are the same in every case; only tmediasup and the sensible
        // share vary.
        engine->Batt()->setTariaingr(2);
        engine->Refrig()->settingrfl(-5);
        engine->settmediasup(c.finTemp);
        engine->setresa(10);
        // With resa 10, qqsens is 8 or 10, so 1.0 makes the coil all sensible.
        engine->setqqsens(10 * c.sensible);
        showSheet();
        EXPECT_EQ(shown.text("lblGhiaccio"), c.warns ? "Probabile formazione di ghiaccio sulle alette" : "")
            << c.finTemp << " " << c.sensible;
    }
}

TEST_F(SheetTest, RowsAndMarkersOfTheFixedCoil)
{
    setFixedCoil(*engine);
    // The spaces around "0%" do not stop it counting as zero.
    engine->setMedia("  0%  ");
    // With ursatura set and uraria 100, the outlet row gets the saturation mark.
    OndrixCoil::runState(*engine).ursatura = true;
    engine->seturariausc(100);
    showSheet();
    EXPECT_FALSE(shown.visible("lblOutPutB(53)")); // no reserve text for 0%
    EXPECT_EQ(shown.text("lblOutPutB(17)"), "100 '"); // outlet capped at saturation
    EXPECT_EQ(shown.text("lblOutPutB(10)"), "600 x 1200 x 87");
    EXPECT_EQ(shown.text("lblOutPutB(4)"), "25  X  21.65  Sfalsata");
    EXPECT_EQ(shown.text("lblOutPutB(5)"), "8.92  Liscio  C");
    EXPECT_EQ(shown.text("lblOutPutB(9)"), "11.07");
    EXPECT_EQ(shown.text("lblOutPutB(23)"), "101.325");
    EXPECT_EQ(shown.text("lblOutPutB(44)"), "1.3000E-06");
    EXPECT_EQ(shown.text("lblOutPutB(48)"), "4 x 35 mm CU");
    EXPECT_EQ(shown.text("lblOutPutB(28)"), "4501");
    EXPECT_EQ(shown.text("lblOutPutB(29)"), "563");
    EXPECT_EQ(shown.text("lblOutPutB(68)"), "geometry 1022 - 25 x 21.65 mm - tube 9.52 mm");
    EXPECT_EQ(shown.text("lblCalcStd"), "(STD)");
    EXPECT_EQ(shown.text("lbltipoaletta"), "1022");
    // The property frame stays hidden for a fluid from the table.
    EXPECT_FALSE(shown.visible("fraUltDati")); // a fluid of the table
    EXPECT_FALSE(shown.visible("lblMatDat(8)")); // no fouling
    EXPECT_EQ(shown.text("lblMatDatB(6)"), "0");
}

TEST_F(SheetTest, FiguresFollowTheRegionalSeparatorButNotTheDesignationCode)
{
    // Comma decimals apply to this test; the fixed coil's 21.65 must then read 21,65.
    vb::ScopedRegional comma(",", ".");
    setFixedCoil(*engine);
    engine->Batt()->setnr(2.5f); // a designation code with a decimal row count
    showSheet();
    ASSERT_TRUE(appeared);
    const QString code = QString::fromStdString(engine->siglaal());
    // The code must really contain a point, or the check that it keeps its point proves nothing.
    ASSERT_TRUE(code.contains(QLatin1Char('.'))) << code.toStdString();
    EXPECT_EQ(shown.text("lblOutPutB(3)"), code);
    EXPECT_EQ(shown.text("lblOutPutB(4)"), "25  X  21,65  Sfalsata");
    EXPECT_EQ(shown.text("lblOutPutB(9)"), "11,07");
    EXPECT_EQ(shown.text("lblOutPutB(23)"), "101,325");
    EXPECT_EQ(shown.text("lblOutPutB(44)"), "1,3000E-06");
    EXPECT_EQ(shown.text("lblOutPutB(34)"), "25,5");
}

TEST_F(SheetTest, AirHandlingUnitFanCurveAndTheClientsFluid)
{
    setFixedCoil(*engine);
    // Application 2 is shown as "(Air Handling Unit)". With Normal 1.2, row 23 hides and row 24
    // shows the inlet air density.
    engine->setApplicazione(2);
    engine->Batt()->setNormal(1.2f);
    auto b = engine->Batt();
    auto v = engine->Vent();
    b->setMass(3);
    // Two fans with name "EC" and model "450" read "2 x EC 450".
    b->setNumeroFans(2);
    v->setNome("EC");
    v->setModello("450");
    v->setPercPa(20);
    v->setPercBatt(10);
    v->setPercCurva(0);
    // Row 0's expected 130 matches dpv 100 with the 20 and 10 percent of PercPa and PercBatt
    // added; PercCurva adds nothing.
    engine->setdpv(100);
    // Position "-01" with a name of its own marks a fluid the client defines, so the property
    // frame shows.
    engine->Refrig()->setPosrefr("-01");
    engine->Refrig()->setNome("Fluido cliente");
    showSheet();
    EXPECT_FALSE(shown.visible("lblOutput(23)"));
    EXPECT_FALSE(shown.visible("lblOutPutB(23)"));
    EXPECT_EQ(shown.text("lblOutput(24)"), "Densità aria in ingresso [kg/mc]");
    EXPECT_EQ(shown.text("lblOutPutB(24)"), "1.2");
    EXPECT_EQ(shown.text("lblApplicazione"), "(Air Handling Unit)");
    // The fan block and the total air pressure drop with its extra drops.
    EXPECT_TRUE(shown.visible("fraVentil"));
    EXPECT_EQ(shown.text("lblVentilB(0)"), "2 x EC 450");
    EXPECT_TRUE(shown.visible("lblOutPutB(0)"));
    EXPECT_EQ(shown.text("lblOutPutB(0)"), "130");
    // With a fan, the property frame sits 1995 twips below the fanless base of 9840.
    EXPECT_EQ(shown.top("fraUltDati"), 9840 + 1995);
    // A fluid the client defines shows its own properties.
    EXPECT_TRUE(shown.visible("fraUltDati"));
    EXPECT_EQ(shown.text("lblOutPutB(2)"), "Fluido cliente");
    EXPECT_EQ(shown.text("lblOutPutB(42)"), "1000");
}

TEST_F(SheetTest, DivisionsWithoutADivisorLeaveTheirValueEmpty)
{
    setFixedCoil(*engine);
    // With Denl 0, rows 28 and 29 stay empty instead of showing a division by zero.
    engine->setDenl(0);
    engine->Batt()->setNrReTusForce(true); // a nominal rating without nominal capacity
    engine->Batt()->setResa10(0);
    // A depth beyond the 16-bit range.
    OndrixCoil::runState(*engine).passolong = 10;
    engine->Batt()->setnr(4);
    showSheet();
    ASSERT_TRUE(appeared);
    EXPECT_EQ(shown.text("lblOutPutB(28)"), "");
    EXPECT_EQ(shown.text("lblOutPutB(29)"), "");
    EXPECT_FALSE(shown.visible("lblOutPutB(65)"));
    // The depth of 40000 is past 32767, the largest signed 16-bit value, and still prints in full.
    EXPECT_TRUE(shown.text("lblOutPutB(10)").endsWith(" x 40000"));
    // No message box may be raised for any of these empty divisions.
    EXPECT_TRUE(sink->boxes.empty());
}

TEST_F(SheetTest, ACalculationWithoutCapacityEndsAsARuntimeError)
{
    setFixedCoil(*engine);
    // With resa 0, OutputVideo throws runtime error 11, and the loop checks that no MyForm window
    // is left open.
    engine->setresa(0);
    EXPECT_EQ(testsupport::errorOf([&] { engine->CalcComuni()->OutputVideo(); }), 11);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), "MyForm");
}

TEST_F(SheetTest, NoSheetOffTheWindowThread)
{
    // An engine rating on a worker thread cannot show a window: it says so
    // and the rating keeps its result.
    int16_t rc = -1;
    // These locals are written only on the worker and read after join, so no locking is needed.
    std::vector<testsupport::EngineBox> boxes;
    float resa = 0;
    std::thread worker([&] {
        // The worker builds its own engine and sink and shares nothing with the fixture's engine.
        auto e = Calcoli::Create();
        auto s = std::make_shared<drvtest::RecordingSink>();
        e->setMessageSink(s);
        drvtest::setCoil(*e, waterHeating());
        // Type of output 1 asks for the sheet. Off the window thread, the rating still returns 0
        // and a single box with the reason is recorded.
        e->settypeoutput(1);
        rc = e->Calcolo();
        resa = e->resa();
        // The boxes are copied out before the sink is destroyed at the end of the lambda.
        boxes = s->boxes;
    });
    worker.join();
    EXPECT_EQ(rc, 0);
    EXPECT_GT(resa, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Il foglio dei risultati non può essere mostrato: nessuna finestra disponibile");
}

} // namespace
