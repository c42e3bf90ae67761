// The catalogue lists of the configurator: the pack lengths a fan, the
// container width and the circuit mode admit, and the congruence of fan
// diameter, pack length and number of fans.
#include "RztWinFixture.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace rzttest;
using testsupport::childAs;

namespace {

QStringList lengths(FrmRztConfg *w)
{
    QStringList out;
    QComboBox *c = list(w, 52);
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i).left(100).trimmed();
    return out;
}

} // namespace

class RztLists : public RztWinFixture {};

TEST_F(RztLists, PackLengthsOfTheFanTheContainerAndTheCircuitMode)
{
    Start();
    struct Case {
        bool two;
        const char *fan;
        bool container;
        const char *has, *hasNot;
    } cases[] = {
        {true, "Ventola 910", false, "1865", "2065"},   // small fans: their own lengths
        {true, "Ventola 1250", false, "12390", "1865"}, // a 1250 mm fan: its own
        {true, "Ventola 1250", true, "11500", "12390"}, // container width
        {false, "Ventola 1250", true, "11250", "11500"}, // 11500 is a two-circuit length
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.fan) + (c.two ? " two" : " one") + (c.container ? " container" : ""));
        auto w = open(c.two);
        childAs<QRadioButton>(w.get(), "Opt(1)")->click();
        choose(w.get(), 50, "Motore AC 8 poli 400V 50Hz");
        choose(w.get(), 51, c.fan);
        auto *chk = childAs<QCheckBox>(w.get(), "Chk(0)");
        if (chk->isChecked() != c.container)
            chk->click();
        const QStringList l = lengths(w.get());
        EXPECT_TRUE(l.contains(QString::fromLatin1(c.has))) << l.join(',').toStdString();
        EXPECT_FALSE(l.contains(QString::fromLatin1(c.hasNot))) << l.join(',').toStdString();
    }
}

TEST_F(RztLists, AnotherFanKeepsThePackLengthWhenItCan)
{
    Start();
    auto w = open(true);
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    choose(w.get(), 50, "Motore AC 8 poli 400V 50Hz");
    choose(w.get(), 51, "Ventola 800");
    choose(w.get(), 52, "5595");
    choose(w.get(), 51, "Ventola 910");
    EXPECT_EQ("5595", chosen(w.get(), 52));
    choose(w.get(), 51, "Ventola 1250");
    EXPECT_EQ(lengths(w.get()).at(1), chosen(w.get(), 52)) << "the second item when the length is gone";
}

TEST_F(RztLists, AnotherMotorsFanBringsItsOwnPackLengths)
{
    // A motor chosen shows the first of its fans: the pack lengths are that
    // fan's, as when the fan is chosen.
    Start();
    auto w = open(true);
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    choose(w.get(), 50, "Motore AC 8 poli 400V 50Hz");
    choose(w.get(), 51, "Ventola 1250 aspirante");
    choose(w.get(), 52, "4130");
    choose(w.get(), 50, "Motore AC 6 poli 400V 50Hz");
    ASSERT_EQ("Ventola 800 aspirante", chosen(w.get(), 51));
    const QStringList l = lengths(w.get());
    EXPECT_TRUE(l.contains("8850")) << l.join(',').toStdString();
    EXPECT_FALSE(l.contains("4130")) << l.join(',').toStdString();
    EXPECT_EQ(l.at(1), chosen(w.get(), 52)) << "the second item when the length is gone";
}

TEST_F(RztLists, CongruenceOfFanPackLengthAndFans)
{
    Start();
    // A pack length with decimals counts by its whole millimetres.
    ASSERT_TRUE(CDatabase::instance().Execute(
        "VARNEL", "INSERT INTO TbRztLePa (pkLenPac, szDescri, iNdxVisu, flLenPac, bDia1250, bDiaAltr, bLePaLCY, "
                  "bLePaLCN, bStereo) VALUES (40, '1864.6 x', 40, 1864.6, 0, 1, 1, 1, 3)"));
    auto w = open(true);
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    choose(w.get(), 50, "Motore AC 8 poli 400V 50Hz");
    struct Case {
        const char *fan, *length, *fans;
        bool ok;
    } cases[] = {
        {"Ventola 1000", "3730", "2", true},   {"Ventola 1000", "3730", "3", false},
        {"Ventola 910", "11190", "12", true},  {"Ventola 910", "11190", "6", false},
        {"Ventola 800", "1864.6", "2", true},  {"Ventola 1250", "11250", "5", true},
        {"Ventola 1250", "12390", "6", true},  {"Ventola 1250", "12390", "5", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.fan) + " " + c.length + " " + c.fans);
        choose(w.get(), 51, c.fan);
        choose(w.get(), 52, c.length);
        typeIn(w.get(), 5, c.fans);
        EXPECT_EQ(c.ok, w->bChkLenPac_DiaVen_NumMoto());
    }
    // The run refuses an incongruent unit before it starts.
    choose(w.get(), 51, "Ventola 1000");
    choose(w.get(), 52, "3730");
    typeIn(w.get(), 5, "3");
    typeIn(w.get(), 106, "50");
    typeIn(w.get(), 0, "101");
    testsupport::clickButton(w.get(), "Cmd(101)");
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ("Verificare la congruenza di Diametro Ventilatori, lunghezza pacco e numero motori", errors().back());
    EXPECT_EQ(0, w->conf().stCalOut.flLenPak);
}

TEST_F(RztLists, BackFromTheEditorTheChoicesStayWhileTheyAreListed)
{
    // The editor changed the catalogue (here: what `change` does): the
    // motor, fan and pack stay chosen; a pack that is gone is said.
    Start();
    std::string change;
    RztSideTools tools = rztSideTools();
    tools.defMot = [&change] {
        if (!change.empty()) {
            EXPECT_TRUE(CDatabase::instance().Execute("VARNEL", change));
        }
        return true;
    };
    vSetRztSideTools(tools);
    auto w = open(true);
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    choose(w.get(), 50, "Motore AC 8 poli 400V 50Hz");
    choose(w.get(), 51, "Ventola 910");
    choose(w.get(), 52, "5595");
    const QString fanBefore = chosen(w.get(), 51);
    msgs.boxes.clear();
    testsupport::clickButton(w.get(), "Cmd(103)");
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ("Motore AC 8 poli 400V 50Hz", chosen(w.get(), 50));
    EXPECT_EQ(fanBefore, chosen(w.get(), 51));
    EXPECT_EQ("5595", chosen(w.get(), 52));

    change = "DELETE FROM TbRztLePa WHERE flLenPac=5595";
    testsupport::clickButton(w.get(), "Cmd(103)");
    EXPECT_EQ(lengths(w.get()).at(0), chosen(w.get(), 52));
    ASSERT_EQ(1u, errors().size());
    EXPECT_NE(std::string::npos, errors().front().find("Lunghezza pacco")) << errors().front();
}
