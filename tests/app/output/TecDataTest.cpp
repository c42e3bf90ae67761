#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "OutputFixture.h"
#include "app/catalog/CatItem.h"
#include "app/output/PrtLayout.h"
#include "app/output/TecData.h"
#include "app/selection/Pictures.h"
#include "app/selection/SelHelpers.h"
#include "platform/print/Printer.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Text.h"

namespace {

// A product layout with every key of the technical block.
class TecPrt : public PrtLayout {
public:
    TecPrt()
    {
        int y = 3000;
        for (int i = 0; i <= 175; ++i) {
            const std::string key = QString::asprintf("T%03d", i).toStdString();
            addLabel(key.c_str(), 300 + (i % 6) * 1700, y + (i / 6) * 260, 1600, 255);
        }
        for (int i = 0; i <= 303; ++i) {
            const std::string key = QString::asprintf("Q%03d", i).toStdString();
            addLabel(key.c_str(), 300, 12000, 400, 255);
        }
        addLabel("P003", 300, 14000, 9000, 255);
        addLabel("P013", 300, 14300, 9000, 255);
        addTechImg(6000, 9000, 4500, 3000);
        addTechNote(8250, 10000);
        load();
        vPrtClear(this);
    }
    std::string t(const char *key) const { return lbl(key)->text().toStdString(); }
};

ST_ITEM item(int16_t fami, int16_t gamm, const char *cod)
{
    ST_ITEM st;
    st.iFami = fami;
    st.iGamm = gamm;
    st.szCod = cod;
    return st;
}

// Dry coolers and brine coolers of a test family: 4 tubes a row, 3 rows,
// three header variants (3, 4, 5 circuits with 1, 2, 3 headers).
const char *const kWaterRows[] = {
    "INSERT INTO Hot_Item (iFami, iGamm, szCod, iItmType, iNumTubi, iNumRang, flFattC0, szImgH2H, szImgH2V, "
    "iCollet0, iCircui0, iColleN0, iCollet1, iCircui1, iColleN1, iCollet2, iCircui2, iColleN2, flAsWatt, iDelStar, "
    "szQuotaA, szQuotaB, szQuotaG, szQuotaH, szQuotaR, szPasAle) VALUES "
    "(90, 1, 'DRY-1', 4, 4, 3, 16, '_OLDH', 'DRYV', 2, 3, 1, 3, 4, 2, 1, 5, 3, 1000, 2, "
    "'1200', '800', '300', '450', '90', '2.5')",
    "INSERT INTO Hot_Item (iFami, iGamm, szCod, iItmType, iNumTubi, iNumRang, flFattC0, iCollet0, iCircui0, iColleN0) "
    "VALUES (90, 1, 'RZQ-1', 4, 4, 3, 16, 2, 3, 1)",
    "INSERT INTO ColdItem (iFami, iGamm, szCod, iItmType, iNumTubi, iNumRang, flFattC0, flAsSbLH, szAtSbOu, "
    "iCollet0, iCircui0, iColleN0, flPreSon, flDbaMet) "
    "VALUES (91, 1, 'BRI-1', 8, 4, 3, 16, 250, 'G 1 1/4', 4, 6, 1, 44.5, 5)",
};

// A unit cooler and a condenser of known values (the seeded catalogue may
// change its numbers; these rows do not).
const char *const kProductRows[] = {
    "INSERT INTO ColdItem (iFami, iGamm, szCod, iItmType, szImgFrT, szAtBaIn, szAtBaOu, szAtSbOu, szPasAle, "
    "fl__Peso, flSupUni, flVolInt, flFattC0, flAsSbWt, iNumMoto, flDiaVen, flPorAri, flFrecci, flGirMin, flAssAmp, "
    "flAsWatt, flPreSon, flDbaMet, iStdAlim, szQuotaA, szQuotaB, szQuotaC) VALUES "
    "(1, 1, 'TST-AE', 1, 'NESSUN_DISEGNO', '12 mm', '16 mm', 'G 1', '4.5', 37, 20.8, 2.3, 1.49, 670, 1, 300, "
    "1750, 13, 1350.4, 0.41, 75, 50, 3, 1, '800', '450', '500')",
    "INSERT INTO Hot_Item (iFami, iGamm, szCod, iItmType, iDelStar, iNumPoli, flAsWatt, flFattC1, flLivSon, iStdAlim) "
    "VALUES (10, 1, 'TST-CO', 2, 1, 4, 550, 560, 70, 2)",
};

} // namespace

using TecDataTest = OutputFixture;

TEST_F(TecDataTest, SeededModelIsReloadedFromTheCatalogue)
{
    TecPrt lay;
    ST_ITEM st = item(1, 1, "CB45-101");
    std::string alim;
    vPrtTecData(&lay, st, 1, 0, "", "", 0, alim);
    ASSERT_GT(st.fl__Peso, 0); // the catalogue's row
    EXPECT_EQ(lay.t("T000"), "Peso");
    EXPECT_EQ(lay.t("T002"), szFmtUm(st.fl__Peso, UM_MASS_0));
    EXPECT_EQ(lay.t("T025"), st.szAtBaIn);
    EXPECT_FALSE(lay.TechImg->pixmap().isNull());
}

TEST_F(TecDataTest, UnitCoolerRows)
{
    exec({kProductRows[0]});
    TecPrt lay;
    ST_ITEM st = item(1, 1, "TST-AE");
    std::string alim;
    vPrtTecData(&lay, st, 1, 0, "Elettrico", "ed", 0, alim);

    EXPECT_EQ(alim, "230V / 1 / 50Hz"); // the standard supply of the model
    EXPECT_EQ(st.flPorAri, 1750);       // reloaded from the catalogue
    const std::pair<const char *, std::string> expected[] = {
        {"T000", "Peso"}, {"T001", "kg"}, {"T002", "37"}, // whole kilograms
        {"T020", "Superficie esterna"}, {"T022", szFmtUm(20.8, UM_AREA)},
        {"T023", "Attacco entrata"}, {"T025", "12 mm"}, {"T033", "Attacco uscita"}, {"T035", "16 mm"},
        {"T040", "Passo alette"}, {"T041", "mm"}, {"T042", "4.5"},
        {"T050", "Superficie interna"}, {"T052", szFmtUm(1.49, UM_AREA)},
        {"T043", "Attacco scarico"}, {"T045", "G 1"},
        {"T060", "Sbrinamento"}, {"T061", "ed"}, {"T062", "Elettrico"}, {"T064", stUm[UM_POWER_W].szUm},
        {"T065", szFmtUm(670, UM_POWER_W)},
        {"T080", "Ventilatori"}, {"T082", "1"}, {"T093", "Freccia"}, {"T094", "m"},
        {"T103", "Velocita' di rotazione"}, {"T105", "1350"}, {"T110", "Alimentazione"}, {"T112", "230V / 1 / 50Hz"},
        {"T120", "Ventil."}, {"T121", "A"}, {"T122", "0.41"}, {"T123", "Potenza totale"}, {"T125", szFmtUm(75, UM_POWER_W)},
        {"T153", "Press. son. tot. 3 m."}, {"T155", "50"},
        {"T003", ""}, {"T100", ""}, {"T113", ""}, {"T150", ""}, {"T140", ""}, {"T160", ""}, {"T170", ""},
        {"Q000", "A"}, {"Q001", "800"}, {"Q002", "B"}, {"Q003", "450"}, {"Q004", "C"}, {"Q005", "500"},
        {"Q006", ""}, {"Q210", ""}, {"P003", ""},
    };
    for (const auto &[key, value] : expected)
        EXPECT_EQ(lay.t(key), value) << key;
    // No drawing of the model: no picture, the note alone, centred on its
    // place.
    EXPECT_TRUE(lay.TechImg->pixmap().isNull());
    EXPECT_EQ(lay.TechNote->text(), "Disegno tecnico non disponibile");
    EXPECT_NEAR(ui::leftTwips(lay.TechNote) + ui::widthTwips(lay.TechNote) / 2.0, 8250, 15);
    EXPECT_GT(ui::widthTwips(lay.TechNote),
              prt::textWidth("Disegno tecnico non disponibile", {true, false, lay.TechNote->font().pointSizeF()}));
}

TEST_F(TecDataTest, CondenserRowsAndEfficiencyClass)
{
    exec({kProductRows[1]});
    TecPrt lay;
    ST_ITEM st = item(10, 1, "TST-CO");
    std::string alim = "230V speciale";
    gflResaPrt = 100; // kW: 100 / 0.55 kW = 182 gives A+
    vPrtTecData(&lay, st, 2, 1, "", "ED", 0, alim);
    const std::pair<const char *, std::string> expected[] = {
        {"T003", "Flusso aria"}, {"T005", "V"}, {"T100", "Collegamento"}, {"T102", "Delta"},
        {"T113", "Numero di poli"}, {"T115", "4"}, {"T112", "230V speciale"},
        {"T160", "Potenza nominale"}, {"T162", szFmtUm(560, UM_POWER_W)}, {"T123", "Potenza assorbita"},
        {"T130", "Potenza sonora"}, {"T132", szFmtUm(70, UM_DBA)},
        {"T150", "Classe di efficienza"}, {"T152", "A+"},
        {"T043", ""}, {"T060", ""}, {"T093", ""}, {"T153", ""}, {"T140", ""},
    };
    for (const auto &[key, value] : expected)
        EXPECT_EQ(lay.t(key), value) << key;
    EXPECT_EQ(alim, "230V speciale"); // a supply given is kept

    // A range 1001 model keeps the caption but has no class; no power, no class.
    exec({"INSERT INTO Hot_Item (iFami, iGamm, szCod, iItmType, flAsWatt) VALUES (10, 1001, 'CA4-X', 2, 500)",
          "INSERT INTO Hot_Item (iFami, iGamm, szCod, iItmType, flAsWatt) VALUES (10, 1, 'CA4-0W', 2, 0)"});
    for (const auto &[gamm, cod] : {std::pair<int16_t, const char *>{1001, "CA4-X"}, {1, "CA4-0W"}}) {
        TecPrt l2;
        ST_ITEM s2 = item(10, gamm, cod);
        vPrtTecData(&l2, s2, 2, 0, "", "", 0, alim);
        EXPECT_EQ(l2.t("T150"), "Classe di efficienza") << cod;
        EXPECT_EQ(l2.t("T152"), "") << cod;
        EXPECT_EQ(l2.t("T005"), "H");
    }
    gflResaPrt = 0;
}

TEST_F(TecDataTest, EcMotorsTakeTheCandidatesElectricalData)
{
    exec({kProductRows[1], "INSERT INTO ItmAppo (szCod, flAssAmp, flAsWatt, flGirMin, szQuotaX, szQuotaY, szQuotaZ) "
                           "VALUES ('TST-CO', 1.2, 480, 1180, '2.5', '700', ' 400V EC ')"});
    TecPrt lay;
    ST_ITEM st = item(10, 1, "TST-CO");
    std::string alim;
    gbMotoEC = true;
    gflResaPrt = 100;
    vPrtTecData(&lay, st, 2, 0, "", "", 0, alim);
    gbMotoEC = false;
    gflResaPrt = 0;
    EXPECT_EQ(gflMaxAmpEC, 2.5);
    EXPECT_EQ(gflMaxWattEC, 700);
    const std::pair<const char *, std::string> expected[] = {
        {"T105", "1180"}, {"T112", "400V EC"}, {"T122", "1.2"}, {"T113", ""}, {"T115", ""},
        {"T162", szFmtUm(480, UM_POWER_W)}, {"T125", szFmtUm(480, UM_POWER_W)}, {"T152", "A+"}, // 100 / 0.48 kW = 208
        {"T170", "Potenza Max EC"}, {"T172", szFmtUm(700, UM_POWER_W)}, {"T173", "Assorbimento Max EC"},
        {"T174", "A"}, {"T175", "2.5"},
    };
    for (const auto &[key, value] : expected)
        EXPECT_EQ(lay.t(key), value) << key;

    // A code without a candidate row reads zeros.
    double a = 9, w = 9, am = 9, wm = 9, r = 9;
    std::string s = "x";
    vGetEleItm(a, w, am, wm, r, "NESSUNO", s);
    EXPECT_EQ(a + w + am + wm + r, 0);
    EXPECT_EQ(s, "");
}

TEST_F(TecDataTest, DryCoolerHeadersAndOutletSide)
{
    exec({kWaterRows[0], kWaterRows[1]});
    struct Case {
        int16_t variant;
        const char *outlet;
        const char *header;
        const char *circuits;
    };
    // 4 tubes x 3 rows over 3, 4, 5 circuits: 4, 3 and 2 passes.
    const Case cases[] = {
        {0, "Attacco uscita", "22 mm", "3"},
        {1, "Attacco uscita sul lato opposto", "2 x 28 mm", "4"},
        {2, "Attacco uscita", "3 x 16 mm", "5"},
    };
    for (const Case &c : cases) {
        TecPrt lay;
        ST_ITEM st = item(90, 1, "DRY-1");
        std::string alim;
        vPrtTecData(&lay, st, 4, 0, "", "", c.variant, alim);
        EXPECT_EQ(st.iCollNdx, c.variant);
        EXPECT_EQ(lay.t("T033"), c.outlet) << c.variant;
        EXPECT_EQ(lay.t("T025"), c.header) << c.variant;
        EXPECT_EQ(lay.t("T035"), c.header) << c.variant;
        EXPECT_EQ(lay.t("T140"), "Circuiti");
        EXPECT_EQ(lay.t("T142"), c.circuits);
        EXPECT_EQ(lay.t("T052"), szFmtUm(10, UM_AREA)); // 16 / 1.6
        EXPECT_EQ(lay.t("T100"), "");                   // no connection shown
        // Horizontal drawing of an old range: the dimensions as two strings.
        EXPECT_EQ(lay.t("P003"), "A 1200  B 800  G 300");
        EXPECT_EQ(lay.t("P013"), "H 450  R 90");
    }
    TecPrt lay;
    ST_ITEM st = item(90, 1, "DRY-1");
    std::string alim;
    vPrtTecData(&lay, st, 4, 1, "", "", 0, alim); // vertical drawing: no strings
    EXPECT_EQ(lay.t("P003"), "");

    TecPrt rzq;
    ST_ITEM r = item(90, 1, "RZQ-1");
    vPrtTecData(&rzq, r, 4, 0, "", "", 0, alim);
    EXPECT_EQ(rzq.t("T052"), szFmtUm(16, UM_AREA));
}

TEST_F(TecDataTest, BrineCoolerWaterDefrost)
{
    exec({kWaterRows[2]});
    TecPrt lay;
    ST_ITEM st = item(91, 1, "BRI-1");
    std::string alim;
    vPrtTecData(&lay, st, 8, 0, "Acqua", "WD", 0, alim);
    const std::pair<const char *, std::string> expected[] = {
        {"T052", szFmtUm(10, UM_AREA)}, {"T025", "35 mm"}, {"T033", "Attacco uscita"}, {"T045", "G 1 1/4"},
        {"T060", "Sbrinamento"}, {"T061", "WD"}, {"T064", stUm[UM_LIQ_FLOW].szUm}, {"T065", szFmtUm(250, UM_LIQ_FLOW)},
        {"T142", "6"}, {"T153", "Press. son. tot. 5 m."}, {"T155", "44.5"}, {"T003", ""}, {"T150", ""},
    };
    for (const auto &[key, value] : expected)
        EXPECT_EQ(lay.t(key), value) << key;
}

TEST_F(TecDataTest, ModelNotInTheCatalogueWritesOnlyTheLetters)
{
    TecPrt lay;
    lay.setLbl("T172", "vecchio");
    ST_ITEM st = item(1, 1, "NESSUNO");
    st.szQuotaA = "900";
    std::string alim;
    vPrtTecData(&lay, st, 1, 0, "", "ED", 0, alim);
    EXPECT_EQ(lay.t("T000"), "");
    EXPECT_EQ(lay.t("T172"), "");
    EXPECT_EQ(lay.t("Q001"), "900");
    EXPECT_EQ(alim, "");
    EXPECT_TRUE(lay.TechImg->pixmap().isNull());
}

TEST_F(TecDataTest, StandardSupplyCircuitsAndHeaderSize)
{
    exec({"INSERT INTO TbOpz (iOpzT, iBitP, szDes, szSfx) VALUES (3, 3, ' 480V / 3 / 60Hz ', 'X')"});
    ST_ITEM st;
    for (const auto &[alim, text] : {std::pair<int16_t, const char *>{8, "480V / 3 / 60Hz"}, {12, "480V / 3 / 60Hz"},
                                     {0, ""}, {-4, ""}, {1, "230V / 1 / 50Hz"}, {16, ""}}) {
        st.iStdAlim = alim;
        EXPECT_EQ(szGetDesOpz3(st), text) << alim;
    }
    st.iCircuit = 12;
    EXPECT_EQ(szDesCircuit(st), " W12");
    st.iCircuit = 0;
    EXPECT_EQ(szDesCircuit(st), " W0");
    st.iCollett = 5;
    EXPECT_EQ(szGetDesColl(st), "42 mm");
    st.iCollett = 99;
    EXPECT_EQ(szGetDesColl(st), "");
}

TEST_F(TecDataTest, DrawingOfTheModelFoundWithoutRegardToCase)
{
    exec({"INSERT INTO ColdItem (iFami, iGamm, szCod, iItmType, szImgFrT) VALUES (1, 1, 'CB-DRW', 1, ' cb45_t3 ')",
          "INSERT INTO ColdItem (iFami, iGamm, szCod, iItmType, szImgFrT) VALUES (1, 1, 'CB-OUT', 1, '../Outside')"});
    ASSERT_TRUE(QFile::copy(folder->file("Img/TecS/CB45_T3.gif"), folder->file("Img/Outside.gif")));
    TecPrt lay;
    ST_ITEM st = item(1, 1, "CB-DRW");
    std::string alim;
    vPrtTecData(&lay, st, 1, 0, "", "", 0, alim);
    EXPECT_FALSE(lay.TechImg->pixmap().isNull()); // Img/TecS/CB45_T3.gif
    EXPECT_EQ(lay.TechNote->text(), "");

    // A name that leaves the drawings' folder is not followed: no drawing.
    TecPrt out;
    ST_ITEM o = item(1, 1, "CB-OUT");
    vPrtTecData(&out, o, 1, 0, "", "", 0, alim);
    EXPECT_TRUE(out.TechImg->pixmap().isNull());
    EXPECT_EQ(out.TechNote->text(), "Disegno tecnico non disponibile");
}

TEST_F(TecDataTest, EveryModelsDrawingShowsItsOwnFans)
{
    // Each model with a drawing names the one of its fan count, and that
    // drawing is in the drawings' folder (the brine coolers have none).
    const char *const queries[] = {
        "SELECT szCod, szImgFrT, iNumMoto FROM ColdItem WHERE (iItmType/1)%2=1",
        "SELECT szCod, szImgFrH, iNumMoto FROM Hot_Item WHERE (iItmType/2)%2=1",
        "SELECT szCod, szImgFrV, iNumMoto FROM Hot_Item WHERE (iItmType/2)%2=1",
        "SELECT szCod, szImgH2H, iNumMoto FROM Hot_Item WHERE (iItmType/4)%2=1",
        "SELECT szCod, szImgH2V, iNumMoto FROM Hot_Item WHERE (iItmType/4)%2=1",
    };
    int drawn = 0;
    for (const char *sql : queries) {
        db::Recordset rs;
        ASSERT_TRUE(CDatabase::instance().RSOpen("VARNEL", sql, rs)) << sql;
        for (; !rs.Eof(); rs.MoveNext()) {
            const std::string cod = rs.Fields(0).toText(), name = vb::Trim(rs.Fields(1).toText());
            if (name.empty())
                continue;
            const std::string fans = std::to_string(rs.Fields(2).toInteger());
            EXPECT_EQ(name.substr(name.size() - fans.size()), fans) << cod << " " << name;
            if (QFileInfo(folder->file(QString::fromStdString("Img/TecS/" + name + ".gif"))).isFile())
                ++drawn;
        }
    }
    EXPECT_GT(drawn, 100);
}
