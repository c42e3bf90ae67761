/*
 * Tests the RZT catalogue helpers against fixture rows that replace the seeded motor, fan, curve,
 * material, collector, diameter and coil tables. It covers the combo loaders, the fixed-width item
 * texts whose keys lGetCboKey and lGetCboKey2 read back, the single-record loaders for each table,
 * and the saved-calculation reader bLoadStRztConf with its resets. RztHistory builds a saved row
 * of key 4 from the live column list of TbLclRzt0 and TbLclRzt1, so every column carries a
 * recognisable value: integers from 2 to 51, reals ending in .25, and texts equal to the column
 * name with blanks around it. The tests then check which fields come from the row, which are
 * trimmed or rounded, and which are kept from the caller.
 */
#include "support/CatalogFixture.h"

#include "app/catalog/ComboItems.h"
#include "app/catalog/RztCodeCbo.h"
#include "app/catalog/RztConf.h"
#include "app/catalog/RztParts.h"

namespace {

// Fixture rows of the RZT catalogue tables (the line's own rows come with
// its own data).
class Rzt : public CatalogFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first; the deletes then leave only the rows inserted below.
        CatalogFixture::SetUp();
        // Only the fixture's rows, not the seed catalogue's.
        for (const char *t : {"TbRztMoto", "TbRztVent", "TbRztCurv", "TbRztMate", "TbRztNumC", "TbRztDiam", "TbRztBatt"})
            exec(kDbVarnel, {std::string("DELETE FROM ") + t});
        // Motor 8's name holds a literal % for the filter tests, motor 9 is off line with 0 and
        // motor 10 has NULL, and frequencies 50.5 and 51.5 test rounding. Fan 14 is off line, and
        // the curves link motor 7 to all three fans.
        exec(kDbVarnel,
             {"INSERT INTO TbRztMoto (pkMoto, szDesc, iNdxVi, flTMax, iNumPo, flVolt, flFreq, fl_Rpm, flCosF, flAmpe, "
              "i_Flag, bMotOn, szNote) VALUES "
              "(7, 'AB motore 4 poli', 1, 60, 4, 400, 50, 1400, 0.82, 2.1, 1, -1, ' nota '), "
              "(8, 'AB% motore 6 poli', 2, 60, 6, 400, 50.5, 900, 0.8, 1.2, 0, 1, ''), "
              "(9, 'CD motore 8 poli', 3, 60, 8, 400, 51.5, 700, 0.78, 0.9, 0, 0, ''), "
              "(10, 'AX motore EC', 4, 60, 0, 400, 60, 1500, 0.95, 3.0, 0, NULL, '')",
              "INSERT INTO TbRztVent (pkVent, szDesc, iNdxVi, iNumPa, iOrien, flAngl, flDiam, bVenOn, szNote) VALUES "
              "(12, 'V910 5 pale', 1, 5, 1, 30, 910, -1, ''), (13, 'V800 6 pale', 2, 6, 0, 25, 800, -1, ''), "
              "(14, 'V800 fuori linea', 3, 6, 0, 25, 800, 0, '')",
              "INSERT INTO TbRztCurv (pkMoto, pkVent, flSc, flM0, flM1, flM2, flM3, flP0, flP1, flP2, flP3, i_D0, i_D1, "
              "i_D2, i_D3, flW0, flW1, flW2, flW3) VALUES "
              "(7, 12, 1.5, 14000, 12000, 10000, 8000, 0, 50, 100, 150, 70, 71, 72, 73, 900, 950, 1000, 1050), "
              "(7, 13, 0, 9000, 8000, 7000, 6000, 0, 40, 80, 120, 65, 66, 67, 68, 500, 520, 540, 560), "
              "(7, 14, 0, 9000, 8000, 7000, 6000, 0, 40, 80, 120, 65, 66, 67, 68, 500, 520, 540, 560)",
              "INSERT INTO TbRztMate (pkCodMat, szDesMat, iNdxVisu, fl000Mat, i_000Mat, szTheMat) VALUES "
              "(1, 'Rame', 2, 0, 0, 'CU'), (2, 'Acciaio inox', 1, 0, 0, 'SS')",
              "INSERT INTO TbRztNumC (pkCodNum, szDesNum, iNdxVisu, fl000Num, i_000Num) VALUES (1, '1 collettore', 1, 1, 0)",
              "INSERT INTO TbRztDiam (pkCodDia, pkCodMat, szDesDia, iNdxVisu, fl000Dia, i_000Dia) VALUES "
              "(5, 1, '54 mm', 1, 54, 3), (6, 2, '42 mm', 1, 42, 2)",
              "INSERT INTO TbRztBatt (pkBatte, szGamma, iContai, iTubAlt, iNumVen, iLenPac, iNumRan, flPasAl, iDiaVen) "
              "VALUES (3, 'RZT', 1, 48, 4, 3600, 3, 2.1, 910)"});
    }
};

TEST_F(Rzt, MotorListItemsAndKeys)
{
    // Flag 0 with no filter lists every motor, as four items of the same fixed length.
    vLoadRztMotoCbo(&cmb, 0, "");
    const auto v = items(cmb);
    ASSERT_EQ(v.size(), 4u);
    for (const auto &s : v)
        EXPECT_EQ(len(s), kLenMotoItm);
    // The item is the description padded to 100, then the key, frequency, poles and flag, each in
    // a right-aligned column led by a dash.
    EXPECT_EQ(v[0], szCmbPadTxt("AB motore 4 poli", 100, 0) + "-        7" + "-       50" + "-    4" + "-    1");
    EXPECT_EQ(lGetCboKey(v[0]), 7);
    EXPECT_EQ(lGetCboKey2(v[0]), 50);
    EXPECT_EQ(lGetCboKey2(v[1]), 50); // 50.5 rounds to the even neighbour
    EXPECT_EQ(lGetCboKey2(v[2]), 52); // 51.5 too
    // Loading selects the first item.
    EXPECT_EQ(cmb.currentIndex(), 0);
    // An empty or too short text has no key columns, so it reads as 0.
    EXPECT_EQ(lGetCboKey(""), 0);
    EXPECT_EQ(lGetCboKey("short"), 0);
    EXPECT_EQ(lGetCboKey2("short"), 0);
    // On line only, description beginning with the filter; "%" matches itself.
    struct Case {
        int16_t onLine;
        const char *filter;
        std::vector<int32_t> keys;
    };
    // Flag -1 keeps motors 7 and 8 (bMotOn -1 and 1), so any nonzero value counts as on line.
    // "AB%" matches only motor 8 because % is taken literally, and "a" matches regardless of case,
    // taking motor 10 but not the CD motor 9.
    for (const Case &c : {Case{-1, "", {7, 8}}, Case{-1, "AB", {7, 8}}, Case{0, "AB%", {8}}, Case{0, "A%", {}},
                          Case{0, "a", {7, 8, 10}}}) {
        vLoadRztMotoCbo(&cmb, c.onLine, c.filter);
        std::vector<int32_t> keys;
        for (const auto &s : items(cmb))
            keys.push_back(lGetCboKey(s));
        EXPECT_EQ(keys, c.keys) << c.onLine << " " << c.filter;
        // The combo stays visible even when the list is empty.
        EXPECT_FALSE(cmb.isHidden());
    }
}

TEST_F(Rzt, FanListsOfAMotorAndOfTheEditor)
{
    // Motor 7 with flag -1 gives the fans linked through TbRztCurv that are on line; the keys are
    // sorted before the comparison, so only the set is checked.
    vLoadRztVentCbo(&cmb, 7, -1, "", "");
    std::vector<std::string> v = items(cmb);
    ASSERT_EQ(v.size(), 2u); // the fan off line is left out
    std::vector<int32_t> keys{lGetCboKey(v[0]), lGetCboKey(v[1])};
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<int32_t>{12, 13}));
    for (const auto &s : v) {
        EXPECT_EQ(len(s), kLenVentItm);
        // In this list the second key carries the fan diameter.
        EXPECT_EQ(lGetCboKey2(s), lGetCboKey(s) == 12 ? 910 : 800);
    }
    // The last argument filters by diameter, and 800 leaves only fan 13.
    vLoadRztVentCbo(&cmb, 7, -1, "", "800");
    ASSERT_EQ(cmb.count(), 1);
    EXPECT_EQ(lGetCboKey(items(cmb)[0]), 13);
    // The editor's list: every fan, no diameter in the item.
    vLoadRztVentCbo(&cmb, 0, 0, "", "800");
    v = items(cmb);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(lGetCboKey2(v[0]), 0);
    // The text filter matches the start of the description, so "V9" gives fan 12 only.
    vLoadRztVentCbo(&cmb, 0, 0, "V9", "");
    EXPECT_EQ(cmb.count(), 1);
    // A diameter that is no number matches no fan.
    vLoadRztVentCbo(&cmb, 0, 0, "", "800 OR 1=1");
    EXPECT_EQ(cmb.count(), 0);
    EXPECT_FALSE(cmb.isHidden());
}

TEST_F(Rzt, CodeListsAndTheirLoaders)
{
    // The query must name its columns pkCod and szDes; material 2 (display index 1) comes before
    // material 1 (display index 2).
    vLoadCodCbo(&cmb, "SELECT pkCodMat As pkCod, szDesMat As szDes FROM TbRztMate");
    auto v = items(cmb);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(len(v[0]), kLenCodItm);
    EXPECT_EQ(lGetCboKey(v[0]), 2); // display order
    // The ? is bound from the parameter list, here material 1, which gives its one diameter.
    vLoadCodCbo(&cmb, "SELECT pkCodDia As pkCod, szDesDia As szDes FROM TbRztDiam WHERE pkCodMat=?", {int64_t(1)});
    v = items(cmb);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(lGetCboKey(v[0]), 5);
    ST_RZT_DIAM dia;
    ASSERT_TRUE(bLoadStRztDiam(dia, lGetCboKey(v[0])));
    // The record's material field is pkCodMaD, filled from the pkCodMat column.
    EXPECT_EQ(dia.pkCodMaD, 1);
    EXPECT_DOUBLE_EQ(dia.fl000Dia, 54);
    EXPECT_EQ(dia.i_000Dia, 3);
    ST_RZT_MATE mat;
    ASSERT_TRUE(bLoadStRztMate(mat, 1));
    EXPECT_EQ(mat.szTheMat, "CU");
    EXPECT_EQ(mat.iNdxVMat, 2);
    // Key 99 fails and leaves the record from the previous load.
    EXPECT_FALSE(bLoadStRztMate(mat, 99));
    EXPECT_EQ(mat.szDesMat, "Rame"); // unchanged
    ST_RZT_NUMC num;
    ASSERT_TRUE(bLoadStRztNumC(num, 1));
    EXPECT_DOUBLE_EQ(num.fl000Num, 1);
    ST_RZT_BATT batt;
    ASSERT_TRUE(bLoadStRztBatt(batt, 3));
    EXPECT_EQ(batt.iLenPac, 3600);
    EXPECT_EQ(batt.iDiaVen, 910);
    EXPECT_DOUBLE_EQ(batt.flPasAl, 2.1);
}

TEST_F(Rzt, MotorFanAndCurveRecords)
{
    ST_RZT_MOTO m;
    // The motor key is read from the item text, so a padded description followed by the key column
    // is enough.
    vLoadStRztMotoCbo(szCmbPadTxt("x", 100, 0) + szCmbColLng(7), m);
    EXPECT_EQ(m.pkMoto, 7);
    // The stored note " nota " loads trimmed.
    EXPECT_EQ(m.szNote, "nota");
    EXPECT_EQ(m.bMotOn, -1);
    vLoadStRztMoto(10, m);
    EXPECT_EQ(m.bMotOn, 0); // Null: not on line
    vLoadStRztMoto(8, m);
    EXPECT_EQ(m.bMotOn, -1); // any value but 0
    vLoadStRztMotoCbo("", m); // key 0: not found, reset
    // The reset sets pkMoto to 1 and bMotOn to -1, not to zero.
    EXPECT_EQ(m.pkMoto, 1);
    EXPECT_EQ(m.bMotOn, -1);
    EXPECT_EQ(m.szDesc, "");
    ST_RZT_VENT f;
    vLoadStRztVent(12, f);
    EXPECT_EQ(f.iOrien, 1);
    // A missing fan resets the record the same way: iOrien 0 and pkVent 1.
    vLoadStRztVent(99, f);
    EXPECT_EQ(f.iOrien, 0);
    EXPECT_EQ(f.pkVent, 1);
    ST_RZT_CURV c;
    ASSERT_TRUE(bLoadStRztCurv(7, 12, c));
    EXPECT_DOUBLE_EQ(c.flSc, 1.5);
    EXPECT_EQ(c.i_D3, 73);
    EXPECT_DOUBLE_EQ(c.flW3, 1050);
    // Motor 8 has no curve with fan 12, so the load returns false and the record is cleared to
    // zeros.
    EXPECT_FALSE(bLoadStRztCurv(8, 12, c));
    EXPECT_EQ(c.flM0, 0);
    EXPECT_EQ(c.pkMoto, 0);
    EXPECT_TRUE(msgs.boxes.empty());
}

// ---- Saved calculations -----------------------------------------------------

class RztHistory : public Rzt {
protected:
    // A saved calculation of key 4: every column a value of its type (texts
    // with blanks around), then the given columns overwritten.
    void save(const std::vector<std::pair<std::string, std::string>> &set, bool results = true)
    {
        // The results table is skipped when results is false, which tests loading with no results
        // row.
        for (const char *tbl : {"TbLclRzt0", "TbLclRzt1"}) {
            if (std::string(tbl) == "TbLclRzt1" && !results)
                continue;
            db::Recordset rs;
            ASSERT_TRUE(bCatOpen(kDbRztLcl, std::string("SELECT name, type FROM pragma_table_info('") + tbl + "')", rs));
            std::string cols, vals;
            int n = 0;
            for (; !rs.Eof(); rs.MoveNext(), ++n) {
                const std::string name = rs["name"].toText();
                const std::string type = rs["type"].toText();
                // n counts the columns: INTEGER gets n % 50 + 2 (from 2 to 51, never 0 or 1), REAL
                // gets n plus .25, and text gets the column name with a blank on each side.
                std::string val = type == "INTEGER" ? std::to_string(n % 50 + 2)
                                  : type == "REAL"  ? std::to_string(n) + ".25"
                                                    : "' " + name + " '";
                if (name == "pkStoKey")
                    val = "4";
                if (name == "dtDataIns")
                    val = "'2026-12-01 10:00:00'";
                // Overrides are SQL literals applied last, so texts need their quotes and NULL
                // stays NULL.
                for (const auto &[k, v] : set)
                    if (k == name)
                        val = v;
                cols += (cols.empty() ? "" : ",") + name;
                vals += (vals.empty() ? "" : ",") + val;
            }
            exec(kDbRztLcl, {std::string("INSERT INTO ") + tbl + " (" + cols + ") VALUES (" + vals + ")"});
        }
    }
    double real(const std::string &col)
    {
        db::Recordset rs;
        // The added NULL row means the recordset always has at least one row.
        EXPECT_TRUE(bCatOpen(kDbRztLcl, "SELECT " + col + " FROM TbLclRzt0 UNION ALL SELECT NULL", rs));
        return rs.Fields(0).toNumber();
    }
};

TEST_F(RztHistory, SavedCalculationLoadsBack)
{
    // Reals in integer columns test rounding: 2.5 becomes 2 and 12.5 becomes 12, half to even.
    // bVeloMax 1 reads as true.
    save({{"i_FlagMot", "2.5"}, {"i_TubAlt", "12.5"}, {"bConWidth", "-1"}, {"bVeloMax", "1"},
          {"flTemAria", "35.5"}, {"iCodRFluL", "2"}, {"flF_0FluL", "3"}, {"szSiglaL", "'  AB12 '"},
          {"pkMotoMot", "7"}, {"pkVentVen", "12"}, {"pkMatAleH", "5"}, {"flResa_H", "123.5"}, {"iNumVent", "6"}});
    ST_RZT_CONF conf;
    ST_RZT_DAGG dag;
    dag.szPkSKey = "4";
    dag.pkTubo_L = 77;
    dag.iStoReCo = 3;
    ASSERT_TRUE(bLoadStRztConf(conf, dag));
    // Texts load trimmed, so " szSpoCode " comes back as the bare column name.
    EXPECT_EQ(conf.szSpoCode, "szSpoCode");
    EXPECT_EQ(conf.szSpoCod3, "szSpoCod3");
    EXPECT_DOUBLE_EQ(conf.flTemAria, 35.5);
    EXPECT_EQ(conf.st_Motore.pkMoto, 7);
    EXPECT_EQ(conf.st_Motore.i_Flag, 2);
    EXPECT_EQ(conf.st_Motore.szDesc, "szDescMot");
    // Flags stored with a generated nonzero integer load as -1.
    EXPECT_EQ(conf.st_Motore.bMotOn, -1);
    EXPECT_EQ(conf.st_Ventil.bVenOn, -1);
    // The curve's keys match the motor 7 and fan 12 saved in the row.
    EXPECT_EQ(conf.st__Curve.pkMoto, 7);
    EXPECT_EQ(conf.st__Curve.pkVent, 12);
    EXPECT_TRUE(conf.bConWidth);
    EXPECT_EQ(conf.stFluidoL.iCodR, 2);
    EXPECT_DOUBLE_EQ(conf.stFluidoL.flF_0, 3);
    EXPECT_EQ(conf.stFluidoH.stUsr.szDes, "szDesUsrH");
    // Both the thickness and the material records of side H take pkMatAleH.
    EXPECT_EQ(conf.stSpeAleH.pkMatAle, 5);
    EXPECT_EQ(conf.stMatAleH.pkMatAle, 5);
    EXPECT_EQ(conf.stDiaTubL.szDescri, "szDescTuL");
    // iGeometrH holds a generated real, so the expected value is read back through real().
    EXPECT_DOUBLE_EQ(conf.stDiaTubH.iGeometr, real("iGeometrH"));
    EXPECT_DOUBLE_EQ(conf.flMassica, real("flMassica"));
    EXPECT_EQ(conf.szNo1, "szNo1");
    EXPECT_EQ(dag.i_TubAlt, 12);
    EXPECT_TRUE(dag.bVeloMax);
    EXPECT_EQ(dag.szTPar_H, "szTPar_H");
    EXPECT_EQ(dag.stColDiaH.szDesDia, "szDesDiaH");
    EXPECT_EQ(dag.stCalTypL.szDesCal, "szDesCalL");
    EXPECT_DOUBLE_EQ(dag.flSpoInt, real("flSpoInt"));
    EXPECT_EQ(dag.pkTubo_L, 77); // not in the row
    EXPECT_EQ(dag.iStoReCo, 3);
    EXPECT_EQ(dag.szPkSKey, "4");
    EXPECT_EQ(conf.stCalOut.szSiglaL, "AB12");
    EXPECT_DOUBLE_EQ(conf.stCalOut.flResa_H, 123.5);
    EXPECT_EQ(conf.stCalOut.iNumVent, 6);
}

TEST_F(RztHistory, NullColumnReadsAsTheResetValue)
{
    // NULL columns load as the reset values: iCodR 1, a code of four blanks, pkCodCal 2, pkMoto 1
    // and false. The value 3.5 rounds to 4.
    save({{"iCodRFluL", "NULL"}, {"szSpoCod1", "NULL"}, {"pkCodCalH", "NULL"}, {"pkMotoMot", "NULL"},
          {"bConWidth", "NULL"}, {"i_FlagMot", "3.5"}},
         false);
    ST_RZT_CONF conf;
    ST_RZT_DAGG dag;
    // The key text is trimmed before it is used.
    dag.szPkSKey = " 4 ";
    ASSERT_TRUE(bLoadStRztConf(conf, dag));
    EXPECT_EQ(conf.stFluidoL.iCodR, 1);
    EXPECT_EQ(conf.szSpoCod1, "    ");
    EXPECT_EQ(dag.stCalTypH.pkCodCal, 2);
    EXPECT_EQ(conf.st_Motore.pkMoto, 1);
    EXPECT_FALSE(conf.bConWidth);
    EXPECT_EQ(conf.st_Motore.i_Flag, 4);
    // No results row: results reset.
    EXPECT_EQ(conf.stCalOut.iNumVent, 0);
    EXPECT_EQ(conf.stCalOut.szSiglaH, "");
}

TEST_F(RztHistory, MissingKeyResetsTheConfigurationAndKeepsTheAdditionalData)
{
    save({});
    // Key 5 has no row, "4 OR 1=1" is not taken as SQL, and an empty key finds nothing, so each
    // load returns false.
    for (const char *key : {"5", "4 OR 1=1", ""}) {
        ST_RZT_CONF conf;
        conf.flTemAria = 9;
        conf.st__Curve.flSc = 2.5;
        ST_RZT_DAGG dag;
        dag.szPkSKey = key;
        dag.flPcaAgg = 11;
        EXPECT_FALSE(bLoadStRztConf(conf, dag)) << key;
        // The failed load resets the configuration, with the spoke codes set to four blanks, and
        // leaves the additional data alone.
        EXPECT_EQ(conf.flTemAria, 0);
        EXPECT_EQ(conf.szSpoCod4, "    ");
        EXPECT_DOUBLE_EQ(conf.st__Curve.flSc, 2.5); // the curve is kept by the reset
        EXPECT_EQ(dag.flPcaAgg, 11);
    }
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(RztHistory, ResetsOfConfigurationAndAdditionalData)
{
    ST_RZT_DAGG dag;
    dag.bVeloMax = true;
    dag.flVelMax = 2.5;
    dag.pkTubM_L = 3;
    dag.szTPar_H = "CU";
    dag.flLenPac = 4000;
    dag.stCalTypL.pkCodCal = 1;
    // vResetStRztDagg keeps bVeloMax, flVelMax, pkTubM_L and szTPar_H, clears values such as
    // flLenPac, and sets pkCodCal to 2.
    vResetStRztDagg(dag);
    EXPECT_TRUE(dag.bVeloMax);
    EXPECT_DOUBLE_EQ(dag.flVelMax, 2.5);
    EXPECT_EQ(dag.pkTubM_L, 3);
    EXPECT_EQ(dag.szTPar_H, "CU");
    EXPECT_EQ(dag.flLenPac, 0);
    EXPECT_EQ(dag.stCalTypL.pkCodCal, 2);
    ST_RZT_CONF conf;
    conf.stFluidoH.iCodR = 99;
    conf.st_Ventil.iOrien = 1;
    conf.stCalOut.flRumore = 3;
    vResetStRztConf(conf);
    EXPECT_EQ(conf.stFluidoH.iCodR, 1);
    EXPECT_EQ(conf.st_Ventil.iOrien, 0);
    EXPECT_EQ(conf.stCalOut.flRumore, 0);
    // The six codes reset to blanks totalling 19 characters, so they do not all have the same
    // width.
    EXPECT_EQ(conf.szSpoCod0 + conf.szSpoCod1 + conf.szSpoCod2 + conf.szSpoCod3 + conf.szSpoCod4 + conf.szSpoCod5,
              std::string(19, ' '));
}

} // namespace
