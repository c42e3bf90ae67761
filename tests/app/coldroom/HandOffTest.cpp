// What the cold-room road hands to the selections: the room of the last
// finished calculation, whole, whichever way a later road is left without
// finishing; and a finished road hands on its own figures.
#include "ColdRoomFixture.h"

#include "app/condenser/FrmSelConde.h"
#include "app/unitcooler/FrmSelAeroe.h"
#include "platform/ui/Grid.h"

#include <QComboBox>
#include <QTest>
#include <functional>
#include <sstream>

using testsupport::childAs;
using testsupport::clickButton;
using testsupport::ModalHelper;
using namespace coldroomtest;

namespace {

// A 6 × 4 × 3 m room, 32 °C / 50 % outside, polyurethane everywhere, with
// broccoli (they may be frozen and carry water) and the application's option.
void typeRoom(QWidget *w, const char *application)
{
    const char *dims[] = {"6", "4", "3", "32", "50"};
    for (int i = 0; i < 5; ++i)
        typeIn(w, QStringLiteral("Txt(%1)").arg(i), QString::fromLatin1(dims[i]));
    {
        ModalHelper iso("FrmSelIso", [](QWidget *d) {
            ASSERT_TRUE(selectRow(childAs<ui::Grid>(d, "TG"), "Poliuretano espanso"));
            clickButton(d, "Cmd(101)");
        });
        clickButton(w, "Cmd(0)");
    }
    for (int i = 0; i < 6; ++i)
        typeIn(w, QStringLiteral("Txt(%1)").arg(110 + i), "32");
    auto *cmb = childAs<QComboBox>(w, "Cmb");
    cmb->setCurrentIndex(cmb->findText(QStringLiteral("Verdura"), Qt::MatchEndsWith));
    ASSERT_TRUE(selectRow(childAs<ui::Grid>(w, "TG"), "Broccoli"));
    chooseOpt(w, QString::fromLatin1(application));
}

// The second step's "&Ok" that finishes the run: the report is closed; a
// customer, when asked for, is "Rossi Frutta".
void finishStep(QWidget *w)
{
    std::unique_ptr<ModalHelper> cus;
    if (stCella.szCliente.empty())
        cus = std::make_unique<ModalHelper>("FrmDefCus", [](QWidget *d) {
            typeIn(d, "Txt(0)", "Rossi Frutta");
            clickButton(d, "Cmd(101)");
        });
    ModalHelper prt("PrtCelCons", [](QWidget *p) { clickButton(p, "Cmd(0)"); });
    clickButton(w, "Cmd(101)");
}

// Frozen storage at −20 °C, loading at −18 °C, finished from the main window.
void finishFrozenRoom(FrmMain &main)
{
    ModalHelper def("FrmDefCell", [](QWidget *w) {
        typeRoom(w, "Opt(6)");
        clickButton(w, "Cmd(101)");
    });
    ModalHelper cons("FrmDefCellCons", [](QWidget *w) {
        const char *v[][2] = {{"Txt(0)", "-20"}, {"Txt(2)", "-18"}, {"Txt(3)", "12"}, {"Txt(7)", "100"},
                              {"Txt(8)", "15"},  {"Txt(9)", "2"},   {"Txt(10)", "4"}, {"Txt(12)", "100"},
                              {"Txt(16)", "16"}};
        for (const auto &kv : v)
            typeIn(w, QString::fromLatin1(kv[0]), QString::fromLatin1(kv[1]));
        finishStep(w);
    });
    clickButton(&main, "Cmd(0)");
}

// What the unit-cooler and the condenser windows offer when they open: room
// temperature and capacity, capacity and outside air.
struct Duty {
    QString aerRoom, aerKw, conKw, conAir;
    std::string text() const
    {
        return (aerRoom + " / " + aerKw + " | " + conKw + " / " + conAir).toStdString();
    }
};

Duty dutyOffered(FrmMain &main)
{
    Duty d;
    {
        ModalHelper sel("FrmSelAeroe", [&](QWidget *w) {
            d.aerRoom = textOf(w, "Txt(0)");
            d.aerKw = textOf(w, "Txt(4)");
            w->close();
        });
        clickButton(&main, "Cmd(1)");
    }
    {
        ModalHelper sel("FrmSelConde", [&](QWidget *w) {
            d.conKw = textOf(w, "Txt(0)");
            d.conAir = textOf(w, "Txt(3)");
            w->close();
        });
        clickButton(&main, "Cmd(2)");
    }
    return d;
}

// The room of a record as far as a selection or a reload can see it: the
// flag, the application, the room, its conditions, the inputs and the loads.
std::string roomOf(const ST_CELLA &c)
{
    std::ostringstream s;
    s.precision(17);
    s << "ok " << c.bCalcOk << " app " << c.iApplica << " room " << c.flLunCell << 'x' << c.flLarCell << 'x'
      << c.flAltCell << " outside " << c.flTemEste << '/' << c.flUmiEste << " surfaces";
    for (int i = 0; i < 6; ++i)
        s << ' ' << c.szIsolan[i] << ':' << c.flSpeIso[i] << ':' << c.flTemEstP[i] << ':' << c.flCarPar[i];
    s << " T " << c.flTemCell << " load T " << c.flTemCari << " RH " << c.flUmiCell << " hours " << c.flOreRaff
      << '/' << c.flOreComp << " daily " << c.flCarGior << " water " << c.flAcqGior << '@' << c.flTemAcqu
      << " persons " << c.iNumPers << " other " << c.flAltroCar << " total " << c.flCarTot << " hourly "
      << c.flCarOrar << " customer " << c.szCliente;
    return s.str();
}

// A way to leave the road without finishing, driven from the main window.
struct Leave {
    const char *name;
    bool reload;         // needs a finished calculation to reload
    const char *refusal; // the message on the way, or ""
    std::function<void(FrmMain &)> road;
};

const Leave kLeaves[] = {
    {"a new room typed, then \"Uscita\" at the room definition", false, "",
     [](FrmMain &main) {
         ModalHelper def("FrmDefCell", [](QWidget *w) {
             typeRoom(w, "Opt(5)");
             typeIn(w, "Txt(3)", "40");
             clickButton(w, "Cmd(100)");
         });
         clickButton(&main, "Cmd(0)");
     }},
    {"a reload, another outside air, then Esc at the room definition", true, "",
     [](FrmMain &main) {
         ModalHelper def("FrmDefCell", [](QWidget *w) {
             clickButton(w, "Cmd(7)");
             typeIn(w, "Txt(3)", "40");
             pressEsc(w);
         });
         clickButton(&main, "Cmd(0)");
     }},
    {"a new room, then \"Uscita\" at the second step after a refused loading", false, "T Carico >= T Cella",
     [](FrmMain &main) {
         ModalHelper def("FrmDefCell", [](QWidget *w) {
             typeRoom(w, "Opt(5)");
             clickButton(w, "Cmd(101)");
         });
         ModalHelper cons("FrmDefCellCons", [](QWidget *w) {
             typeIn(w, "Txt(0)", "2");
             typeIn(w, "Txt(1)", "90");
             typeIn(w, "Txt(2)", "1");
             clickButton(w, "Cmd(101)");
             clickButton(w, "Cmd(100)");
         });
         clickButton(&main, "Cmd(0)");
     }},
    {"a reload as \"Calcolo libero\" at -0.8 C, a refused loading, then \"Uscita\"", true, "T Carico >= T Cella",
     [](FrmMain &main) {
         ModalHelper def("FrmDefCell", [](QWidget *w) {
             clickButton(w, "Cmd(7)");
             ASSERT_FALSE(childAs<QWidget>(w, "Opt(10)")->isHidden());
             chooseOpt(w, "Opt(10)");
             clickButton(w, "Cmd(101)");
         });
         ModalHelper cons("FrmDefCellCons", [](QWidget *w) {
             typeIn(w, "Txt(0)", "-0.8");
             typeIn(w, "Txt(1)", "90");
             typeIn(w, "Txt(2)", "-5");
             clickButton(w, "Cmd(101)");
             clickButton(w, "Cmd(100)");
         });
         clickButton(&main, "Cmd(0)");
     }},
    {"a reload with another outside air, Ok, then the second step closed by Esc", true, "",
     [](FrmMain &main) {
         ModalHelper def("FrmDefCell", [](QWidget *w) {
             clickButton(w, "Cmd(7)");
             typeIn(w, "Txt(3)", "40");
             clickButton(w, "Cmd(101)");
         });
         ModalHelper cons("FrmDefCellCons", [](QWidget *w) { pressEsc(w); });
         clickButton(&main, "Cmd(0)");
     }},
    {"a freezing room, the help picture, then Esc at the freezing window", false, "",
     [](FrmMain &main) {
         ModalHelper def("FrmDefCell", [](QWidget *w) {
             typeRoom(w, "Opt(8)");
             clickButton(w, "Cmd(101)");
         });
         ModalHelper hlp("FrmHlp", [](QWidget *h) { h->close(); });
         ModalHelper cong("FrmDefCellCong", [](QWidget *w) {
             typeIn(w, "Txt(0)", "-30");
             pressEsc(w);
         });
         clickButton(&main, "Cmd(0)");
     }},
};

} // namespace

class ColdRoomHandOff : public ColdRoomFixture {
protected:
    void SetUp() override
    {
        ColdRoomFixture::SetUp();
        // The company of the maker's group: "Calcolo libero" is offered.
        folder->setCfg("SOCIETA", "OXU Group");
    }

    void Open()
    {
        Start();
        main = std::make_unique<FrmMain>();
        coldroom::vWireColdRoom();
        vWireUnitCooler();
        vWireCondenser();
        main->vEnableTools();
    }

    // The refusal the road met on its way, and no other message.
    void expectRefusal(const Leave &l)
    {
        const std::vector<std::string> shown = errors();
        if (*l.refusal == '\0')
            EXPECT_TRUE(shown.empty()) << l.name << ": " << shown.front();
        else
            EXPECT_EQ(std::vector<std::string>{l.refusal}, shown) << l.name;
    }

    std::unique_ptr<FrmMain> main;
};

// After a finished room, every way of leaving a later road unfinished leaves
// the selections the finished room: its temperature with its own load, and
// the record whole, as the next reload shows it.
TEST_F(ColdRoomHandOff, ALeftRoadHandsOnTheLastFinishedRoom)
{
    Open();
    finishFrozenRoom(*main);
    ASSERT_TRUE(errors().empty()) << errors().front();
    ASSERT_EQ(-1, stCella.bCalcOk);
    const std::string finished = roomOf(stCella);
    ASSERT_EQ(finished, roomOf(stCellaUlt));
    const Duty duty = dutyOffered(*main);
    ASSERT_EQ("-20.0", duty.aerRoom.toStdString());
    ASSERT_EQ(szFmtUm(stCella.flCarOrar / 1000, UM_POWER_KW), duty.aerKw.toStdString());
    ASSERT_EQ(duty.aerKw, duty.conKw);
    ASSERT_EQ("32.0", duty.conAir.toStdString());

    for (const Leave &l : kLeaves) {
        msgs.clear();
        {
            ModalWatch watch({"FrmDefCell", "FrmSelIso", "FrmDefCellCons", "FrmHlp", "FrmDefCellCong"});
            l.road(*main);
            EXPECT_TRUE(watch.seen.isEmpty()) << l.name << ": " << watch.seen.join(',').toStdString();
        }
        EXPECT_NE(CMD_OK, giRetCmd) << l.name;
        expectRefusal(l);
        EXPECT_EQ(finished, roomOf(stCella)) << l.name;
        EXPECT_EQ(finished, roomOf(stCellaUlt)) << l.name;
        EXPECT_EQ(duty.text(), dutyOffered(*main).text()) << l.name;
    }
}

// With no finished calculation, a road left unfinished hands on nothing:
// the selections open as in a fresh program and the record is a reset one.
TEST_F(ColdRoomHandOff, ALeftRoadWithNothingFinishedHandsOnNoRoom)
{
    Open();
    const Duty fresh = dutyOffered(*main);
    ASSERT_TRUE(fresh.aerRoom.isEmpty()) << fresh.text();
    ASSERT_TRUE(fresh.aerKw.isEmpty()) << fresh.text();
    ST_CELLA none;
    vResetStCella(none);
    for (const Leave &l : kLeaves) {
        if (l.reload)
            continue;
        msgs.clear();
        {
            ModalWatch watch({"FrmDefCell", "FrmSelIso", "FrmDefCellCons", "FrmHlp", "FrmDefCellCong"});
            l.road(*main);
            EXPECT_TRUE(watch.seen.isEmpty()) << l.name << ": " << watch.seen.join(',').toStdString();
        }
        expectRefusal(l);
        EXPECT_EQ(roomOf(none), roomOf(stCella)) << l.name;
        EXPECT_EQ(fresh.text(), dutyOffered(*main).text()) << l.name;
    }
}

// A finished road hands on its own figures, also one that began from a
// reload; a road left afterwards keeps that one, not an older room.
TEST_F(ColdRoomHandOff, TheLastFinishedRoomIsTheOneHandedOn)
{
    Open();
    finishFrozenRoom(*main);
    ASSERT_EQ(-1, stCella.bCalcOk);
    const double first = stCella.flCarOrar;

    // Reloaded and finished again two degrees warmer.
    {
        ModalHelper def("FrmDefCell", [](QWidget *w) {
            clickButton(w, "Cmd(7)");
            clickButton(w, "Cmd(101)");
        });
        ModalHelper cons("FrmDefCellCons", [](QWidget *w) {
            typeIn(w, "Txt(0)", "-18");
            typeIn(w, "Txt(2)", "-15");
            finishStep(w);
        });
        clickButton(main.get(), "Cmd(0)");
    }
    ASSERT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(-1, stCella.bCalcOk);
    EXPECT_EQ(-18.0, stCella.flTemCell);
    EXPECT_NE(first, stCella.flCarOrar);
    const std::string second = roomOf(stCella);
    EXPECT_EQ(second, roomOf(stCellaUlt));
    const std::string kw = szFmtUm(stCella.flCarOrar / 1000, UM_POWER_KW);
    const Duty duty = dutyOffered(*main);
    EXPECT_EQ("-18.0", duty.aerRoom.toStdString());
    EXPECT_EQ(kw, duty.aerKw.toStdString());
    EXPECT_EQ(kw, duty.conKw.toStdString());
    EXPECT_EQ("32.0", duty.conAir.toStdString());

    // The reproducer's road, left: still the second room.
    kLeaves[3].road(*main);
    EXPECT_EQ(second, roomOf(stCella));
    EXPECT_EQ(duty.text(), dutyOffered(*main).text());
}
