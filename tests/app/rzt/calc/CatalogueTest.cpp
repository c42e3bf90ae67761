// The seed catalogue rated by the engine: every fan curve finds its
// operating point on the modules the selections rate, and every ready coil
// verifies.
#include "RztFixture.h"

#include "app/rzt/calc/Rzt.h"

using OndrixCoil::Calcoli;

namespace {

class Catalogue : public RztFixture {
protected:
    // A block of the curve's fan on the given module, as the selections rate
    // their reference and block runs: fluid in at 90 degC, out 15 K above the air.
    int16_t rateModule(int16_t tubeKey, float rows, float length, float pitch, float fans, float &massica)
    {
        RztEngine e;
        vNewRztEngine(e);
        // The scope is held until return, so the setters, iRztCalcolo and the Massica read all run
        // inside it.
        Calcoli::Scope scope(*e);
        auto b = e->Batt();
        // With false, key 0 gives 60 tubes in height and key 3 gives 56, as
        // TubesInHeightAndSmallHelpers checks.
        b->setNtubi(iGetTubAlt(false, tubeKey));
        b->setNrReTus(0);
        b->setnr(rows);
        b->setLpacco(length);
        b->setpa(pitch);
        b->setNalimNts(1);
        vSetRztAirIn(*e, conf);
        e->Refrig()->settingrfl(90);
        // Mode 0 is the value vSetRztFlowMode picks for a zero flow.
        e->setposcmbbatacqua(0);
        // The outlet is derived from the block's air inlet, so vSetRztAirIn must run first: with
        // 40 degC air in, the fluid leaves at 55 degC.
        e->Refrig()->settuscfl(b->Tariaingr() + 15);
        vSetRztFluid(*e, conf.stFluidoL);
        e->setOttim(szRztPosText(conf.stDiaTubL.flGeomet));
        vSetRztAltOut(*e, conf.flAltitud);
        b->setTypAll(1);
        b->setNumeroFans(fans);
        vSetRztFanCurve(*e, conf.st__Curve);
        e->Vent()->setOrientvent(static_cast<uint8_t>(conf.st_Ventil.iOrien));
        b->setSeldiacoll(2);
        vSetRztCollMat(*e, dag.stColMatL);
        vSetRztTubesBlk(*e, conf, dag);
        // Massica is read whatever rc is, so a failed run still fills massica for the second
        // expectation.
        const int16_t rc = iRztCalcolo(*e);
        massica = b->Massica();
        return rc;
    }
};

TEST_F(Catalogue, EveryCurveFindsItsOperatingPoint)
{
    for (const auto &r : rows("SELECT pkMoto, pkVent FROM TbRztCurv")) {
        fan(static_cast<int32_t>(r[0].toInteger()), static_cast<int32_t>(r[1].toInteger()));
        // small is also true for the 1250 diameter, so 1000 and 1250 fans get a six-fan long pack
        // and every other diameter twelve; only the lengths depend on big.
        const bool big = conf.st_Ventil.flDiam == 1250;
        const bool small = big || conf.st_Ventil.flDiam == 1000;
        struct Module {
            float rows, length, pitch, fans;
        };
        // The reference modules of one fan, and the longest pack of six modules.
        const Module modules[] = {{2, big ? 2065.0f : 1770.0f, 6.0f, 1},
                                  {2, big ? 2250.0f : 1865.0f, 6.0f, 1},
                                  {9, big ? 2065.0f : 1770.0f, 2.1f, 1},
                                  {9, big ? 2250.0f : 1865.0f, 2.1f, 1},
                                  {9, big ? 13500.0f : 11190.0f, 2.1f, small ? 6.0f : 12.0f}};
        for (int16_t tube : {0, 1}) {
            this->tube(tube, conf.stDiaTubL, dag.flSpes_L, dag.flDInt_L, dag.szTPar_L);
            // vSetRztTubesBlk averages the L and H tube data, so copying L into H makes the block
            // rate exactly the L tube.
            conf.stDiaTubH = conf.stDiaTubL;
            dag.flSpes_H = dag.flSpes_L;
            dag.flDInt_H = dag.flDInt_L;
            for (const Module &m : modules) {
                float massica = 0;
                // The curve is named by its motor and fan keys, since one motor can drive several
                // fans.
                EXPECT_EQ(rateModule(tube, m.rows, m.length, m.pitch, m.fans, massica), 0)
                    << "curve " << r[0].toInteger() << "/" << r[1].toInteger() << " tube " << tube << " rows "
                    << m.rows << " length " << m.length;
                EXPECT_GT(massica, 0);
            }
        }
    }
    // Checked once after all curves: no rating of any module may have raised a message box.
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Catalogue, EveryMotorDrawsMoreThanItsFansShaftPower)
{
    // A three-phase motor's electrical input, sqrt(3) x V x A x cos phi,
    // above the largest shaft power of each curve it runs.
    const auto r = rows("SELECT c.pkMoto, c.pkVent, m.flVolt * m.flAmpe * m.flCosF * 1.7320508, "
                        "max(c.flW0, c.flW1, c.flW2, c.flW3) FROM TbRztCurv c JOIN TbRztMoto m ON m.pkMoto = c.pkMoto");
    // Without this an empty join would let the loop pass with nothing checked.
    ASSERT_FALSE(r.empty());
    for (const auto &c : r)
        EXPECT_GT(c[2].toNumber(), c[3].toNumber()) << "motor " << c[0].toInteger() << " fan " << c[1].toInteger();
}

TEST_F(Catalogue, EveryReadyCoilVerifies)
{
    for (const auto &c : rows("SELECT iContai, iGeomet, iTubAlt, iNumVen, iLenPac, iNumRan, flPasAl, iDiaVen FROM "
                              "TbRztBatt ORDER BY pkBatte")) {
        // Resets conf and dag for each coil, so no field set for one row carries into the next.
        defaults();
        // The first enabled fan of the coil's diameter, by iNdxVi order, supplies the curve.
        const auto fanRow = rows("SELECT c.pkMoto, c.pkVent FROM TbRztCurv c JOIN TbRztVent v ON v.pkVent=c.pkVent "
                                 "WHERE v.bVenOn<>0 AND v.flDiam=? ORDER BY v.iNdxVi",
                                 {c[7]});
        ASSERT_FALSE(fanRow.empty());
        fan(static_cast<int32_t>(fanRow[0][0].toInteger()), static_cast<int32_t>(fanRow[0][1].toInteger()));
        const auto tubeRow = rows("SELECT pkTubo FROM TbRztTubi WHERE iGeometr=?", {c[1]});
        // Exactly one tube per geometry, else the coil's tube would be ambiguous.
        ASSERT_EQ(tubeRow.size(), 1u);
        tube(static_cast<int32_t>(tubeRow[0][0].toInteger()), conf.stDiaTubL, dag.flSpes_L, dag.flDInt_L,
             dag.szTPar_L);
        conf.bConWidth = c[0].toInteger() != 0;
        dag.i_TubAlt = static_cast<int16_t>(c[2].toInteger());
        conf.iNumVenti = static_cast<int16_t>(c[3].toInteger());
        // With kLenPacUsr, iRztTubAltL takes dag.i_TubAlt, so the tubes in height set above only
        // count because of this length choice.
        conf.stLenPacc = {kLenPacUsr, "", 99, c[4].toNumber()};
        conf.iNumRangL = static_cast<int16_t>(c[5].toInteger());
        conf.flPasAleL = c[6].toNumber();
        conf.flPorFluL = 30000;
        // Cleared here so the next check sees only this coil's messages.
        msgs.clear();
        EXPECT_NE(iCalcVerRzt1(conf, dag), 0) << c[4].toNumber() << " " << c[7].toNumber();
        EXPECT_TRUE(msgs.boxes.empty()) << (msgs.boxes.empty() ? "" : msgs.last().text);
        EXPECT_GT(conf.stCalOut.flResa_L, 50);
        // flLenPak is in metres and the row's length in millimetres, so it is scaled by 1000 and
        // must match within half a millimetre.
        EXPECT_NEAR(conf.stCalOut.flLenPak * 1000, c[4].toNumber(), 0.5);
    }
}

} // namespace
