/*
 * Tests the cold-room catalogue lists of products, insulations, packagings and categories. Each
 * list is a singleton that SetUp empties and loadAll fills from the seed database. Each list keeps
 * a current entry, chosen by index, code or name, that its getters read; an index or code the list
 * lacks leaves nothing current. Name checks refuse duplicates and a list past its size, and
 * upper-case product names in place. Grid and combo loaders copy the lists into widgets, and the
 * last test installs the startup hooks and calls them directly.
 */
#include "support/CatalogFixture.h"

#include "app/catalog/ColdRoomLists.h"
#include "app/core/Units.h"
#include "platform/ui/Grid.h"
#include "platform/ui/XArray.h"

namespace {

class ColdRoomLists : public CatalogFixture {
protected:
    // The lists are singletons that outlive a test, so units and all four lists are reset before
    // each one.
    void SetUp() override
    {
        CatalogFixture::SetUp();
        // Metric units are set before vInitUm, so no test depends on the unit choice of the one
        // before it.
        stUsrCfg.iImperial = 0;
        vInitUm();
        for (auto *c : {&CPro::instance()})
            c->vClear();
        CCat::instance().vClear();
        CIso::instance().vClear();
        CImb::instance().vClear();
    }
    // Tests that need extra rows insert them into the tables before calling this.
    void loadAll()
    {
        CIso::instance().vLoadIso();
        CImb::instance().vLoadImb();
        CCat::instance().vLoadCat();
        CPro::instance().vLoadPro();
    }
};

TEST_F(ColdRoomLists, ListsLoadFromTheSeedData)
{
    loadAll();
    // Row counts of the seed tables.
    EXPECT_EQ(CIso::instance().count(), 6);
    EXPECT_EQ(CImb::instance().count(), 7);
    EXPECT_EQ(CCat::instance().count(), 5);
    CPro &pro = CPro::instance();
    ASSERT_EQ(pro.count(), 13);
    // Ordered by category, then name.
    EXPECT_EQ(pro.item(0).szDesTra, "Fragole");
    EXPECT_EQ(pro.item(0).iCodCate, 1);
    bool freezes = false, water = false;
    for (int i = 0; i < pro.count(); ++i) {
        const ST_PRO &p = pro.item(i);
        EXPECT_GT(p.flCalSp0, p.flCalSp1) << p.szDesTra; // more heat above freezing than below
        EXPECT_LT(p.flTConge, 0) << p.szDesTra;
        EXPECT_GT(p.flCalLat, 0) << p.szDesTra;
        // At least one product must set iFlag1 and one must set iFlag0.
        freezes = freezes || p.iFlag1 == 1;
        water = water || p.iFlag0 == 1;
    }
    EXPECT_TRUE(freezes);
    EXPECT_TRUE(water);
    // Fresh broccoli (ASHRAE Refrigeration 2006, ch. 9, table 3): -0.6 °C,
    // 4.01 and 1.82 kJ/(kg·K), 303 kJ/kg.
    pro.vSetPtr(2, "Broccoli");
    // vSetPtr picks the entry by category 2 and name, and vLoasStPro copies it into the global
    // stPro read below.
    pro.vLoasStPro();
    EXPECT_DOUBLE_EQ(stPro.flTConge, -0.6);
    EXPECT_DOUBLE_EQ(stPro.flCalSp0, 4.01);
    EXPECT_DOUBLE_EQ(stPro.flCalSp1, 1.82);
    EXPECT_DOUBLE_EQ(stPro.flCalLat, 303);
    EXPECT_GT(stPro.flCalRes, 0);
    EXPECT_EQ(pro.szGetDesPro(), "Broccoli");
    // The translated names were written back.
    db::Recordset rs;
    // After loading, all 13 rows have szDesTra equal to szDesPro.
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT COUNT(*) AS n FROM TbPro WHERE szDesTra=szDesPro", rs));
    EXPECT_EQ(rs["n"].toInteger(), 13);
}

TEST_F(ColdRoomLists, EveryRowLoadsAndBlankNamesAreSkipped)
{
    // One blank insulation name and one NULL name. The count stays at 6, so both are skipped.
    exec(kDbVarnel, {"INSERT INTO TbIso (szDesIso, flCondut) VALUES ('   ', 1), (NULL, 1)"});
    std::string sql = "INSERT INTO TbPro (iPri_Key, iCodCate, szDesPro, flCalSp0) VALUES ";
    // Adds 260 products in category 9 to the 13 seeded, 273 in all.
    for (int i = 0; i < 260; ++i)
        sql += (i ? "," : "") + ("(" + std::to_string(100 + i) + ", 9, 'Prodotto " + std::to_string(i) + "', 3)");
    exec(kDbVarnel, {sql});
    loadAll();
    EXPECT_EQ(CIso::instance().count(), 6);
    EXPECT_EQ(CPro::instance().count(), 273); // no row left out silently
    std::string name = "nuovo";
    // The list is past its cap, so even a name that is not yet defined is refused.
    EXPECT_EQ(CPro::instance().szChkPro(name), "Too much products defined");
}

TEST_F(ColdRoomLists, ChecksAndAdditions)
{
    loadAll();
    std::string name = "mele";
    // szChkPro upper-cases the name in place, so "mele" matches the stored MELE.
    EXPECT_EQ(CPro::instance().szChkPro(name), "Product already defined");
    EXPECT_EQ(name, "MELE");
    name = "Kiwi";
    EXPECT_EQ(CPro::instance().szChkPro(name), "");
    // stPro is the global record that vAddPro reads. It is reset so that no field from an earlier
    // product carries over.
    stPro = ST_PRO{};
    stPro.szDesTra = name;
    stPro.iCodCate = 1;
    stPro.iFlag1 = 1;
    CPro::instance().vAddPro();
    // The added product becomes current under its upper-cased name.
    EXPECT_EQ(CPro::instance().szGetDesPro(), "KIWI");
    name = "sughero";
    EXPECT_EQ(CIso::instance().szChkIso(name), "Insulating already defined");
    name = "Vetro";
    EXPECT_EQ(CImb::instance().szChkImb(name), "Packaging already defined");
    // The new insulation becomes the current entry.
    CIso::instance().vAddIso("Lana di vetro", 0.035);
    EXPECT_EQ(CIso::instance().szGetDesIso(), "Lana di vetro");
    EXPECT_DOUBLE_EQ(CIso::instance().flGetCondut(), 0.035);
    CIso::instance().iSetPtr(0);
    EXPECT_EQ(CIso::instance().szGetDesIso(), "Poliuretano espanso");
    // Index 100 is past the 7 entries, so the getters return empty text and 0.
    CIso::instance().iSetPtr(100); // no such entry: nothing current
    EXPECT_EQ(CIso::instance().szGetDesIso(), "");
    EXPECT_EQ(CIso::instance().flGetCondut(), 0);
}

TEST_F(ColdRoomLists, CategoriesAndTheirComboBox)
{
    loadAll();
    CCat &cat = CCat::instance();
    cmb.clear();
    cat.vLoadCatCbo(&cmb);
    ASSERT_EQ(cmb.count(), 5);
    // A combo item is the code right-aligned in three characters, " - ", then the name.
    EXPECT_EQ(cmb.itemText(4).toStdString(), "  5 - Latticini");
    EXPECT_EQ(cmb.currentIndex(), 0);
    // vSetPtr takes the category code: 4 here, and 42, which no category has, below.
    cat.vSetPtr(4);
    EXPECT_EQ(cat.szGetDesCat(), "Pesce");
    EXPECT_EQ(cat.iGetCodCat(), 4);
    cat.vSetPtr(42);
    EXPECT_EQ(cat.szGetDesCat(), "");
}

TEST_F(ColdRoomLists, GridsShowTheLists)
{
    loadAll();
    ui::Grid grd;
    ui::XArray arr;
    CCat::instance().vSetPtr(2);
    // The product grid lists only the current category; category 2 has four products.
    CPro::instance().vLoadProGrd(&grd, arr);
    ASSERT_EQ(arr.rowCount(), 4);
    EXPECT_EQ(arr.Value(0, 0), "Asparagi");
    EXPECT_EQ(arr.Value(0, 1), "");
    EXPECT_EQ(grd.model()->rowCount(), 4);
    EXPECT_EQ(grd.row(), 0);
    CCat::instance().vSetPtr(9); // a category without products
    CPro::instance().vLoadProGrd(&grd, arr);
    EXPECT_EQ(arr.rowCount(), 0);

    // The third argument is the grid row to select: 3 here.
    CIso::instance().vLoadIsoGrd(&grd, arr, 3);
    ASSERT_EQ(arr.rowCount(), 6);
    EXPECT_EQ(arr.Value(0, 0), "Poliuretano espanso");
    // The conductivity is written as text with the decimal point.
    EXPECT_EQ(arr.Value(0, 1), "0.023");
    EXPECT_EQ(grd.row(), 3);
    ui::XArray arr2;
    ui::Grid grd2;
    CImb::instance().vLoadImbGrd(&grd2, arr2, 40); // beyond the list: stays
    ASSERT_EQ(arr2.rowCount(), 7);
    EXPECT_EQ(arr2.Value(0, 0), "Cartone");
    EXPECT_EQ(arr2.Value(0, 1), "1.34");
    EXPECT_NE(grd2.row(), 40);
}

} // namespace

#include "app/catalog/CatRecords.h"
#include "app/catalog/CatalogHooks.h"
#include "app/catalog/ColdRoomRecords.h"
#include "app/core/Startup.h"

namespace {

TEST_F(ColdRoomLists, StartupHooksLoadTheListsAndResetTheRoom)
{
    // The hooks are cleared first and last, so no other test sees the callbacks installed here.
    startupHooks() = {};
    vInstallCatalogHooks();
    ASSERT_TRUE(startupHooks().loadCatalogueLists);
    startupHooks().loadCatalogueLists();
    EXPECT_EQ(CPro::instance().count(), 13);
    EXPECT_EQ(CIso::instance().count(), 6);
    stCellaUlt.bUltCalc = -1;
    stCellaUlt.flCarTot = 3;
    // Zeroes the last-calculation record and sets "0" as the room's first insulation code.
    vResetRoomRecords();
    EXPECT_EQ(stCellaUlt.bUltCalc, 0);
    EXPECT_EQ(stCellaUlt.flCarTot, 0);
    EXPECT_EQ(stCella.szIsolan[0], "0");
    startupHooks().loadLanguageRecord();
    EXPECT_FALSE(stLng.szCong.empty());
    startupHooks() = {};
}

} // namespace
