#pragma once
// A fresh program folder with the catalogue open, "." as decimal separator,
// message boxes recorded, the engine on the folder's engine database, and
// the brine-cooler models of the seed catalogue at hand.
#include "OndrixCoil.h"
#include "app/catalog/CatalogSupport.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/water/CoilH2O.h"
#include "platform/vb/Regional.h"
#include "support/WaterCatalogueFixture.h"

#include <string>

class WaterFixture : public WaterCatalogueFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WaterCatalogueFixture::SetUp());
        ASSERT_TRUE(hdr.bLoad());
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
    H2OHeaders hdr;
};
