// "Stampa": the print dialog every time, the page it chooses, the sheets
// filled from the record (header, circuits, masks, notes) and the drawings
// of page 2 with their names and defaults.
#include "RztWinFixture.h"

#include "app/rzt/window/RztPrtFill.h"

#include <cmath>

#include "app/rzt/calc/RztSheet.h"
#include "platform/vb/Text.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QRadioButton>

using namespace rzttest;
using testsupport::childAs;
using testsupport::clickButton;

class RztPrint : public RztWinFixture {
protected:
    std::unique_ptr<FrmRztConfg> run(bool two)
    {
        auto w = open(two);
        typeIn(w.get(), 0, "101");
        clickButton(w.get(), "Cmd(101)");
        EXPECT_NE(0, w->conf().stCalOut.flLenPak) << (errors().empty() ? "" : errors().back());
        return w;
    }
    // A small picture under the name the sheet asks for.
    void drawing(const std::string &name)
    {
        const QString dir = folder->path() + "/Img/TecS/RZT";
        QDir().mkpath(dir);
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::gray);
        ASSERT_TRUE(img.save(dir + "/" + QString::fromStdString(name), "PNG"));
    }
};

TEST_F(RztPrint, PageOneOfASelectionAndOfAVerification)
{
    Start();
    auto w = run(true);
    const ST_RZT_CONF &p = w->conf();
    const ST_RZT_CAL_OUT &o = p.stCalOut;
    prtPage = 0;
    clickButton(w.get(), "Cmd(1)");
    ASSERT_EQ(1, sheetPage);
    EXPECT_EQ("Selezione Configurazione Rzt", sheet["PRT"]);
    EXPECT_EQ("Cliente Prova", sheet["Cus"]) << "the dialog's texts reach the sheet";
    EXPECT_EQ("Cliente Prova", p.szCus);
    EXPECT_EQ("ACME Freddo", sheet["Usr"]);
    EXPECT_EQ("LT", sheet["A022"]);
    EXPECT_EQ("HT", sheet["A023"]);
    EXPECT_EQ(szFmtUmFmt(o.flResa_L, UM_POWER_KW, o.flResa_L >= 100 ? "#####" : "#####.0"), sheet["A032"]);
    EXPECT_EQ(szFmtUmFmt(o.flResa_H, UM_POWER_KW, o.flResa_H >= 100 ? "#####" : "#####.0"), sheet["A033"]);
    EXPECT_EQ("Delta", sheet["A040"]);
    EXPECT_FALSE(sheet["A000"].empty());
    EXPECT_NE(sheet["B020"], sheet["A000"]) << "the row names the exchanger, not the air";
    // Fin pitch and thickness in millimetres, as their unit says.
    EXPECT_EQ(szFmtUmFmt(o.flPasAlL * 1000, UM_THICK, "#0.0"), sheet["D042"]);
    EXPECT_EQ("0.15", sheet["D052"]);
    EXPECT_EQ("mm", sheet["D051"]);
    // The notes line of the build: 50 + 10 + 10 characters.
    EXPECT_EQ(70u, vb::Len(sheet["NO0"]));
    EXPECT_EQ(szTranslate("Perdita di carico lato aria"), vb::Trim(vb::Left(sheet["NO0"], 50)));

    // Asked again each time: a closed dialog prints nothing, though the
    // record has a customer and an earlier page was chosen.
    prtPage = -1;
    sheetPage = 0;
    clickButton(w.get(), "Cmd(1)");
    EXPECT_EQ(2, askCount);
    EXPECT_EQ(0, sheetPage);

    // A verification: its title, no "Delta" row; one circuit: no HT cells.
    auto v = open(false);
    typeIn(v.get(), 0, "102");
    clickButton(v.get(), "Cmd(101)");
    ASSERT_NE(0, v->conf().stCalOut.flLenPak);
    childAs<QRadioButton>(v.get(), "Opt(1)")->click();
    choose(v.get(), 52, QString::number(std::lround(v->conf().stCalOut.flLenPak * 1000)));
    clickButton(v.get(), "Cmd(101)");
    ASSERT_NE(0, v->conf().stCalOut.flLenPak) << (errors().empty() ? "" : errors().back());
    prtPage = 0;
    clickButton(v.get(), "Cmd(1)");
    EXPECT_EQ("Verifica Configurazione Rzt", sheet["PRT"]);
    EXPECT_EQ("", sheet["A040"]);
    EXPECT_EQ("", sheet["A023"]);
    EXPECT_EQ("", sheet["A033"]);
    EXPECT_EQ("", sheet["C020"]);
    EXPECT_EQ("", sheet["B040"]);
}

TEST_F(RztPrint, PageTwoWithItsDrawings)
{
    Start();
    auto w = run(true);
    const ST_RZT_CONF &p = w->conf();
    const std::string side = szGetImgLat(p, 0);
    const std::string centre = szGetImgCe(p, 0);
    ASSERT_FALSE(centre.empty());
    EXPECT_EQ(std::lround(p.stCalOut.flLenPak * 1000 / p.stCalOut.iNumVent),
              std::stol(vb::Left(centre, vb::InStr(centre, "x") - 1)));

    // No view of the unit drawn (a program folder without the RZT drawings):
    // no picture, and the sheet says there is no drawing.
    ASSERT_TRUE(QDir(folder->path() + "/Img/TecS/RZT").removeRecursively());
    prtPage = 1;
    msgs.boxes.clear();
    clickButton(w.get(), "Cmd(1)");
    ASSERT_EQ(2, sheetPage);
    EXPECT_TRUE(sheetPictures.empty());
    EXPECT_EQ("Disegno tecnico non disponibile", sheet["TechNote"]);
    EXPECT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(szTranslate("Ventilatore"), sheet["A"]);
    EXPECT_EQ(vb::Trim(p.st_Motore.szDesc), sheet["B001"]);
    // The electrical input of the three-phase motor, not U x I: the first
    // motor of the catalogue (400 V, 4.2 A, cos phi 0.8) takes 2.33 kW.
    EXPECT_EQ(1, p.st_Motore.pkMoto);
    EXPECT_NEAR(2.328, flRztAbsPower(p.st_Motore), 0.0005);
    EXPECT_EQ(szFmtUm2(std::sqrt(3.0) * 400 * 4.2 * 0.8 / 1000, UM_POWER_KW), sheet["B052"]);
    EXPECT_FALSE(sheet["A032"].empty()) << "fan diameter";
    EXPECT_FALSE(sheet["A042"].empty()) << "blades";
    EXPECT_FALSE(sheet["A052"].empty()) << "blade angle";

    // Each view of the unit but one drawn, with the defaults of every view
    // there: still no drawing of this unit, and none of another printed.
    for (const std::string &f : {std::string("_DefDxNoConSize.gif"), std::string("_DefCentrale.gif"),
                                 std::string("_DefNoSiConSize.gif"), std::string("_DefDxSiConSize.gif"),
                                 std::string("_DefSxSiConSize.gif"), side + "A.gif", side + "B.gif"})
        drawing(f);
    clickButton(w.get(), "Cmd(1)");
    EXPECT_TRUE(sheetPictures.empty());
    EXPECT_EQ("Disegno tecnico non disponibile", sheet["TechNote"]);

    // The unit's own drawings.
    drawing(centre + ".gif");
    msgs.boxes.clear();
    clickButton(w.get(), "Cmd(1)");
    EXPECT_EQ((std::vector<std::string>{"TechImgDx", "TechImgCe", "TechImgSx"}), sheetPictures);
    EXPECT_EQ("", sheet["TechNote"]);
    EXPECT_TRUE(errors().empty()) << errors().front();

    // The mass-flow option prints the dimensions sheet instead.
    childAs<QRadioButton>(w.get(), "Opt(1)")->click();
    childAs<QCheckBox>(w.get(), "Chk(1)")->click();
    clickButton(w.get(), "Cmd(1)");
    EXPECT_EQ(4, sheetPage);
    EXPECT_EQ(szTranslate("Dimensioni Modello"), sheet["D"]);
    EXPECT_EQ("", sheet["A"]);
}

TEST_F(RztPrint, DrawingNames)
{
    ST_RZT_CONF p;
    p.bConWidth = true;
    p.stCalOut.iNumColH = 2;
    p.stCalOut.iNumTuSH = 3;
    p.stCalOut.iNumColL = 3;
    p.stCalOut.iNumTuSL = 4;
    p.stCalOut.flLenPak = 11.19;
    p.stCalOut.iNumVent = 6;
    EXPECT_EQ("CH2DL3P", szGetImgLat(p, 0));
    EXPECT_EQ("1865x06", szGetImgCe(p, 0));
    EXPECT_EQ("_Blk", szGetImgLat(p, -1));
    EXPECT_EQ("_BlkCentrale", szGetImgCe(p, -1));
}

TEST_F(RztPrint, FinPitchAndThicknessInTheUnitTheirCaptionNames)
{
    Start();
    stUsrCfg.iImperial = 1;
    vInitUm();
    auto w = run(true);
    const ST_RZT_CONF &p = w->conf();
    prtPage = 0;
    clickButton(w.get(), "Cmd(1)");
    ASSERT_EQ(1, sheetPage);
    const std::string unit = vb::Trim(stUm[UM_THICK].szUm);
    EXPECT_NE("mm", unit);
    EXPECT_EQ(unit, sheet["D041"]);
    EXPECT_EQ(unit, sheet["D051"]);
    EXPECT_EQ(szFmtUmFmt(p.stCalOut.flPasAlL * 1000, UM_THICK, "0.000"), sheet["D042"]);
    EXPECT_EQ(szFmtUmFmt(p.stSpeAleL.flSpesso, UM_THICK, "0.0000"), sheet["D052"]);
    EXPECT_NE(sheet["D042"], szFmtUmFmt(p.stCalOut.flPasAlL * 1000, UM_THICK, "#0.0")) << "converted, not mm";
}

TEST_F(RztPrint, EnglishAndImperialSheetsSayEveryFigureInItsCaptionsUnit)
{
    // The page heading in the program's language; K and the mean difference
    // give the capacity printed, per °F; materials by their names; a motor
    // name the dictionary does not know prints as typed and stays out of it.
    folder->setCfg("LINGUA", "1");
    Start();
    // The motor the configurator opens on, renamed.
    ASSERT_TRUE(CDatabase::instance().Execute(
        "VARNEL", "UPDATE TbRztMoto SET szDesc='Motore Prova XK' WHERE pkMoto=(SELECT pkMoto FROM TbRztMoto "
                  "WHERE bMotOn<>0 ORDER BY iNdxVi, szDesc LIMIT 1)"));
    stUsrCfg.iImperial = 1;
    vInitUm();
    auto p = run(true);
    ASSERT_EQ("Motore Prova XK", chosen(p.get(), 50).toStdString());
    prtPage = 0;
    clickButton(p.get(), "Cmd(1)");
    ASSERT_EQ(1, sheetPage);
    EXPECT_EQ("Cooler(s)", sheet["A"]);
    EXPECT_EQ(vb::Trim(stUm[UM_TEMP_DIFF].szUm), sheet["D091"]);
    EXPECT_EQ("Btu/ft2h°F", sheet["D101"]);
    EXPECT_EQ(vb::Trim(stUm[UM_POWER_KW].szUm), sheet["A031"]);
    for (const char *c : {"2", "3"}) {
        SCOPED_TRACE(c);
        auto num = [this](const std::string &key) { return std::stod(sheet[key]); };
        // Q = K x A x dT, in the units printed.
        const double q = num(std::string("D10") + c) * num(std::string("D08") + c) * num(std::string("D09") + c);
        EXPECT_NEAR(num(std::string("A03") + c), q, 0.03 * q);
    }
    EXPECT_NE(std::string::npos, sheet["NO0"].find(vb::Trim(stUm[UM_PRESS_KPA].szUm))) << sheet["NO0"];
    EXPECT_EQ("Copper", sheet["E021"]);
    EXPECT_EQ("Copper", sheet["E031"]);
    EXPECT_EQ("Aluminium", sheet["E041"]);
    prtPage = 1;
    clickButton(p.get(), "Cmd(1)");
    ASSERT_EQ(2, sheetPage);
    EXPECT_EQ("Motore Prova XK", sheet["B001"]);
    stUsrCfg.iImperial = 0;
    vInitUm();
    EXPECT_EQ(0u, rows("DICTIO", "SELECT ID FROM TBDICTIONARY WHERE szItalian='Motore Prova XK'").size());
}
