#pragma once
// A fresh program folder with the catalogue open, "." as decimal separator,
// message boxes recorded, the engine on the folder's engine database, and
// the brine-cooler models of the seed catalogue at hand.
#include "OndrixCoil.h"
#include "app/catalog/CatalogSupport.h"
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "app/core/State.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/water/CoilH2O.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/MsgService.h"
#include "platform/vb/Regional.h"
#include "support/EngineSupport.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>

class WaterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::make_unique<testsupport::ProgramFolder>();
        folder->setCfg("SEPARATORE DECIMALE", ".");
        sys::setProgramFolder(folder->path().toStdString());
        sys::setProgramBaseName("Varnel32");
        ASSERT_TRUE(CConfig::instance().LoadCFG("Varnel32"));
        ASSERT_TRUE(CDatabase::instance().OpenConnection("VARNEL", true));
        gszDecSep = ".";
        testsupport::useEngineDbOf(*folder);
        ASSERT_TRUE(hdr.bLoad());
    }
    void TearDown() override
    {
        ::unsetenv("ONDRIXCOIL_DB");
        CDatabase::instance().CloseConnection("VARNEL");
        sys::setProgramFolder("");
        sys::setProgramBaseName("");
    }

    // A brine-cooler model of the seed catalogue, one unit.
    static ST_ITEM model(const std::string &szCod)
    {
        ST_ITEM st;
        db::Recordset rs;
        EXPECT_TRUE(bCatOpen(kDbVarnel, "SELECT * FROM ColdItem WHERE szCod=?", rs, {szCod}));
        EXPECT_FALSE(rs.Eof()) << szCod;
        if (!rs.Eof())
            vLoadStItm(st, rs, 8);
        st.iNumUnit = 1;
        return st;
    }

    // Chilled water from 7 to 12 degC cooling air at 20 degC, 68 %.
    static ST_H2O_DUTY water()
    {
        ST_H2O_DUTY d;
        d.flTemIng = 7;
        d.flTemUsc = 12;
        d.flTemAri = 20;
        d.flUmiRel = 68;
        d.flMaxDP = 70;
        d.flRiserva = 1;
        d.iCodFlu = 1;
        d.flMixF0 = 1;
        return d;
    }
    // Ethylene glycol 30 % from -4 to 0 degC, air at 5 degC, 85 %.
    static ST_H2O_DUTY glycol()
    {
        ST_H2O_DUTY d = water();
        d.flTemIng = -4;
        d.flTemUsc = 0;
        d.flTemAri = 5;
        d.flUmiRel = 85;
        d.iCodFlu = 2;
        d.flMixF0 = 13;
        return d;
    }

    vb::ScopedRegional regional{".", ","};
    ui::ScopedRecordingMsgService msgs;
    std::unique_ptr<testsupport::ProgramFolder> folder;
    H2OHeaders hdr;
};
