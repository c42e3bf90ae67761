#pragma once
// A fresh program folder with the catalogue open, the engine pointed at the
// folder's engine database, message boxes recorded, and a configuration of
// the RZT line built from the seed catalogue as the configurator builds its
// defaults.
#include "app/catalog/CatalogSupport.h"
#include "app/catalog/RztConf.h"
#include "app/catalog/RztParts.h"
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "app/core/State.h"
#include "app/rzt/calc/RztEngine.h"
#include "platform/db/Database.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Regional.h"
#include "support/EngineSupport.h"
#include "support/ProgramFixture.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The inputs an engine object held when it was rated, and its code.
struct RztRun {
    uint8_t mass, nrReTus, nalimNts, mode;
    float fans, rows, pitchMm, lengthMm, tubes, nts, nalim, airIn, massica, fluidIn, volume, mass2, fluidOut;
    bool dual;
    float dualAir;
    int16_t code;
};

class RztFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testsupport::vOpenCatalogueFolder(folder));
        testsupport::useEngineDbOf(*folder);
        gbStereo = 0;
        defaults();
    }

    void TearDown() override
    {
        setRztRater({});
        testsupport::vCloseCatalogueFolder();
    }

    // The rows of a query on the catalogue.
    std::vector<std::vector<vb::Variant>> rows(const std::string &sql, const db::Params &params = {})
    {
        return testsupport::catRows(sql, params);
    }

    // A tube of the catalogue with its first material and wall, as the
    // configurator completes the tube data before a run.
    void tube(int32_t key, ST_RZT_TUBI &t, double &wall, double &inside, std::string &material)
    {
        const auto r = rows("SELECT t.flDiaExt, t.flGeomet, t.iGeometr, x.flDInt, s.flSpes, m.szTPar FROM TbRztTubi t "
                            "JOIN TbRztTubX x ON x.pkTubo=t.pkTubo JOIN TbRztTubS s ON s.pkTubS=x.pkTubS "
                            "JOIN TbRztTubM m ON m.pkTubM=x.pkTubM WHERE t.pkTubo=? ORDER BY x.pkTubM, x.pkTubS",
                            {int64_t(key)});
        ASSERT_FALSE(r.empty()) << key;
        t.pkTubo = key;
        t.flDiaExt = r[0][0].toNumber();
        t.flGeomet = r[0][1].toNumber();
        t.iGeometr = r[0][2].toNumber();
        inside = r[0][3].toNumber();
        wall = r[0][4].toNumber();
        material = r[0][5].toText();
    }

    // The fan and motor of the pair, with its curve.
    void fan(int32_t moto, int32_t vent)
    {
        vLoadStRztMoto(moto, conf.st_Motore);
        vLoadStRztVent(vent, conf.st_Ventil);
        ASSERT_TRUE(bLoadStRztCurv(moto, vent, conf.st__Curve)) << moto << " " << vent;
    }

    // The configurator's defaults of a new configuration, with the first items
    // of the catalogue lists: motor 1 with the 800 mm suction fan, water, the
    // 15 mm tube, aluminium fins of 0.15 mm, copper collectors chosen by the
    // engine, a velocity limit of 1.5 m/s.
    void defaults()
    {
        conf = ST_RZT_CONF{};
        dag = ST_RZT_DAGG{};
        conf.flTemAria = 40;
        conf.flUmiRela = 80;
        conf.flAltitud = 30;
        conf.iNumUnita = 1;
        conf.iNumVenti = 2;
        conf.flCapReqL = 2226;
        conf.flPorFluL = 170000;
        conf.flTemIngL = 58.4;
        conf.flPerCaML = 70;
        conf.iNumRangL = 2;
        conf.flPasAleL = 2.1;
        conf.flCapReqH = 3247;
        conf.flPorFluH = 118000;
        conf.flTemIngH = 90;
        conf.flPerCaMH = 70;
        conf.iNumRangH = 5;
        conf.flPasAleH = 2.1;
        fan(1, 1);
        conf.stLenPacc = {1, "1770", 1, 1770};
        for (ST_RZT_FLUI *f : {&conf.stFluidoL, &conf.stFluidoH}) {
            f->szDes = "Acqua";
            f->iCodR = 1;
            f->flF_0 = 1;
        }
        tube(0, conf.stDiaTubL, dag.flSpes_L, dag.flDInt_L, dag.szTPar_L);
        tube(0, conf.stDiaTubH, dag.flSpes_H, dag.flDInt_H, dag.szTPar_H);
        conf.stMatAleL = {1, "Alluminio", 1, 1};
        conf.stMatAleH = conf.stMatAleL;
        conf.stSpeAleL = {1, 1, "0.15 mm", 1, 0.15};
        conf.stSpeAleH = conf.stSpeAleL;
        dag.flVelMax = 1.5;
        ASSERT_TRUE(bLoadStRztMate(dag.stColMatL, 1));
        dag.stColMatH = dag.stColMatL;
        ASSERT_TRUE(bLoadStRztNumC(dag.stColNumL, 1));
        dag.stColNumH = dag.stColNumL;
        ASSERT_TRUE(bLoadStRztDiam(dag.stColDiaL, 1));
        dag.stColDiaH = dag.stColDiaL;
    }

    // Rates every engine object with the given script (the real engine when
    // it returns nothing), recording each run's inputs.
    void record(std::function<std::optional<int16_t>(OndrixCoil::Calcoli &, size_t)> script = {})
    {
        runs.clear();
        setRztRater([this, script](OndrixCoil::Calcoli &e) {
            auto b = e.Batt();
            auto r = e.Refrig();
            RztRun run{b->Mass(), b->NrReTus(), b->NalimNts(), e.poscmbbatacqua(), b->NumeroFans(), b->nr(),
                       b->pa() * 1000, b->Lpacco() * 1000, b->Ntubi(), b->nts(), b->Nalim(), b->Tariaingr(),
                       b->Massica(), r->tingrfl(), r->PortVolFlu(), r->Portglo(), r->tuscfl(), b->Dual(),
                       e.Vent()->TariaUscDual(), 0};
            const size_t index = runs.size();
            runs.push_back(run);
            std::optional<int16_t> code;
            if (script)
                code = script(e, index);
            runs[index].code = code ? *code : e.Calcolo();
            return runs[index].code;
        });
    }

    std::vector<RztRun> runs;
    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
    ST_RZT_CONF conf;
    ST_RZT_DAGG dag;
};
