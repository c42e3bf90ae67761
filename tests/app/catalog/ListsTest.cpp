/*
 * Tests the catalogue combo lists for families, ranges, models, options, fluids, mixtures,
 * circuits and fin pitches. Each list is filled from the seed database with fixed-width items that
 * a matching parse function reads back into a record. A load picks a current item, may hide the
 * list, and leaves out any row whose number does not fit its column, with one message for that
 * load. Parsing a hidden list, or one with nothing selected, clears the chosen code and numbers.
 * The global giGamNdx carries a range position from one range list to the next, so TearDown resets
 * it.
 */
#include "support/CatalogFixture.h"

#include "app/catalog/ComboItems.h"
#include "app/catalog/FamGamItmCbo.h"
#include "app/catalog/OpzCbo.h"


namespace {

class Lists : public CatalogFixture {
protected:
    // giGamNdx is read by the range loader, so it must start at 0 in every test.
    void TearDown() override
    {
        giGamNdx = 0;
        CatalogFixture::TearDown();
    }
};

TEST_F(Lists, FamilyListOfAKind)
{
    // A last argument of -1 leaves the list shown; 0 hides it, as the cold-room load below does.
    vLoadFamCbo(&cmb, 1, -1);
    const auto v = items(cmb);
    ASSERT_EQ(v.size(), 7u); // "Tutti" and the six unit-cooler families
    EXPECT_EQ(v[0], "Tutti");
    EXPECT_EQ(cmb.currentIndex(), 0);
    EXPECT_FALSE(cmb.isHidden());
    for (size_t i = 1; i < v.size(); ++i)
        EXPECT_EQ(len(v[i]), kLenFamItm) << v[i];
    // The layout is the description padded to 100 characters, then four int columns.
    EXPECT_EQ(v[1], szCmbPadTxt("Aeroevaporatori cubici", 100, 0) + "-    1-    1-    0-    0");
    ST_FAM st;
    // "Tutti" parses as family 0 with the kind still set.
    vParseFamCbo(&cmb, 1, st);
    EXPECT_EQ(st.iType, 1);
    EXPECT_EQ(st.iFami, 0);
    vSetFamCbo(&cmb, 1, 5);
    vParseFamCbo(&cmb, 1, st);
    EXPECT_EQ(st.iFami, 5);
    EXPECT_EQ(st.szDes, "Aeroevaporatori a doppio flusso");
    // A code the list lacks leaves the last family; code 0 the all-entries item.
    vSetFamCbo(&cmb, 1, 77);
    EXPECT_EQ(cmb.currentIndex(), 6);
    vSetFamCbo(&cmb, 1, 0);
    EXPECT_EQ(cmb.currentIndex(), 0);
    // Hidden when asked; a kind without families (the cold room) has "Tutti" alone.
    vLoadFamCbo(&cmb, 16, 0);
    EXPECT_TRUE(cmb.isHidden());
    EXPECT_EQ(items(cmb), std::vector<std::string>{"Tutti"});
}

TEST_F(Lists, FamilyDescriptionParsedBackAsItsFirst50Characters)
{
    exec(kDbVarnel, {"INSERT INTO TbFam (iFami, iType, szDes, iFlag, iFlgT, iNdxV) VALUES (20, 1, '" +
                     std::string(60, 'F') + "', 3, 4, 9)"});
    vLoadFamCbo(&cmb, 1, -1);
    vSetFamCbo(&cmb, 1, 20);
    EXPECT_EQ(cmb.currentText().toStdString().substr(0, 60), std::string(60, 'F'));
    ST_FAM st;
    // The flags still parse as 3 and 4, so the long description does not shift the number columns.
    vParseFamCbo(&cmb, 1, st);
    EXPECT_EQ(st.szDes, std::string(50, 'F'));
    EXPECT_EQ(st.iFlag, 3);
    EXPECT_EQ(st.iFlgT, 4);
}

TEST_F(Lists, RangeListWithOptionBlock)
{
    vLoadGamCbo(&cmb, 1, 1, 0, 0);
    const auto v = items(cmb);
    ASSERT_EQ(v.size(), 2u);
    for (const auto &s : v)
        EXPECT_EQ(len(s), kLenGamItm);
    EXPECT_EQ(cmb.currentIndex(), 0);
    ST_GAM st;
    // vParseGamCboAll also fills the flag and default fields that vParseGamCbo does not read.
    vParseGamCboAll(&cmb, 1, st);
    EXPECT_EQ(st.iFami, 1);
    EXPECT_EQ(st.iGamm, 1);
    EXPECT_EQ(st.szDes, "Serie CB - passo 4.5 mm");
    EXPECT_EQ(st.iFlgF, 3);
    EXPECT_EQ(st.iFlgScam, 7);
    EXPECT_EQ(st.iFlgSbri, 15);
    EXPECT_EQ(st.iDefSbri, 2);
    EXPECT_EQ(st.iDefAlim, 1);
    // Variant bit 2 (low speed) leaves out the ranges without it.
    vLoadGamCbo(&cmb, 1, 2, 2, 0);
    EXPECT_EQ(cmb.count(), 0);
    // Parsing an empty list gives range 0 but keeps the kind.
    vParseGamCbo(&cmb, 1, st);
    EXPECT_EQ(st.iGamm, 0);
    EXPECT_EQ(st.iType, 1);
    // Family-58 flag ignores the family argument.
    vLoadGamCbo(&cmb, 2, 12, 0, -1);
    ASSERT_EQ(cmb.count(), 1);
    vParseGamCbo(&cmb, 2, st);
    EXPECT_EQ(st.iFami, 58);
}

TEST_F(Lists, RangeListRemembersPositionOnlyWhereItExists)
{
    vLoadGamCbo(&cmb, 1, 5, 0, 0); // family 5 selects its second range
    EXPECT_EQ(cmb.currentIndex(), 1);
    // Position 1 is kept because the new list has an item at that position.
    giGamNdx = 1;
    vLoadGamCbo(&cmb, 2, 0, 0, 0);
    EXPECT_EQ(cmb.currentIndex(), 1);
    // A position from another window's list that this list lacks selects nothing.
    giGamNdx = 7;
    vLoadGamCbo(&cmb, 1, 2, 0, 0);
    EXPECT_EQ(cmb.count(), 2);
    EXPECT_EQ(cmb.currentIndex(), -1);
    EXPECT_FALSE(cmb.isHidden());
    ST_GAM st;
    // With nothing selected, every range field parses as 0.
    vParseGamCboAll(&cmb, 1, st);
    EXPECT_EQ(st.iGamm, 0);
    EXPECT_EQ(st.iFlgScam, 0);
    // The choice of a range by model and code.
    ST_ITEM itm;
    itm.iFami = 2;
    vSetGamCbo(&cmb, 1, itm, 2);
    vParseGamCbo(&cmb, 1, st);
    EXPECT_EQ(st.iGamm, 2);
}

TEST_F(Lists, ModelListParsesBackIntoTheItem)
{
    vLoadItmCbo(&cmb, 1, 1, 1, 3, "", -1);
    const auto v = items(cmb);
    ASSERT_EQ(v.size(), 10u);
    for (const auto &s : v)
        EXPECT_EQ(len(s), kLenItmItm);
    // Index 6 is model CB45-407.
    vCmbSetIndex(&cmb, 6);
    ST_ITEM st;
    vParseItmCbo(&cmb, st);
    EXPECT_EQ(st.szCod, "CB45-407");
    EXPECT_EQ(st.iFami, 1);
    EXPECT_EQ(st.iGamm, 1);
    EXPECT_EQ(st.iFluType, 3);
    // The parsed item is checked field by field against the record bFindStItm fills, so the item
    // carries the header, circuit and flag data.
    ST_ITEM db;
    db.iFami = 1;
    db.iGamm = 1;
    db.szCod = st.szCod;
    ASSERT_TRUE(bFindStItm(db, 1));
    EXPECT_EQ(st.iCollet0, db.iCollet0);
    EXPECT_EQ(st.iCollet1, db.iCollet1);
    EXPECT_EQ(st.iCircui0, db.iCircui0);
    EXPECT_EQ(st.iCircui1, db.iCircui1);
    EXPECT_EQ(st.iFlgSbri, db.iFlgSbri);
    EXPECT_EQ(st.iStdAlim, db.iStdAlim);
    // Variant bit 2 keeps the models with the low speed (not the first two).
    vLoadItmCbo(&cmb, 1, 1, 1, 2, "", -1);
    EXPECT_EQ(cmb.count(), 8);
    // ...but not when the filter flag is clear.
    vLoadItmCbo(&cmb, 1, 1, 1, 2, "", 0);
    EXPECT_EQ(cmb.count(), 10);
}

TEST_F(Lists, ModelPrefixMatchesAsTypedWithItsWildcardCharacters)
{
    // Codes containing '%', '_' and a quote. A prefix must match them as literal characters and
    // without regard to case.
    exec(kDbVarnel, {"INSERT INTO ColdItem (iFami, iGamm, szCod, szDes, iItmType, iNdxVisu) VALUES "
                     "(1, 1, 'AB%1', 'a', 1, 1), (1, 1, 'AB_2', 'b', 1, 2), (1, 1, 'ABX3', 'c', 1, 3), "
                     "(1, 1, 'ab''4', 'd', 1, 4)"});
    struct Case {
        const char *prefix;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"AB%", {"AB%1"}},
        {"AB_", {"AB_2"}},
        {"ab", {"AB%1", "AB_2", "ABX3", "ab'4"}},
        {"ab'", {"ab'4"}},
        {"CB45-1", {"CB45-101", "CB45-102"}},
        {"%", {}},
    };
    for (const Case &c : cases) {
        vLoadItmCbo(&cmb, 1, 1, 1, 3, c.prefix, -1);
        std::vector<std::string> got;
        for (const auto &s : items(cmb))
            got.push_back(vb::Trim(s.substr(0, 100)));
        EXPECT_EQ(got, c.codes) << c.prefix;
    }
    // No prefix, the quote included, raised an error box.
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(Lists, HiddenModelListIsNotRefilledAndParsesAsNoChoice)
{
    vLoadItmCbo(&cmb, 2, 10, 1, 3, "", -1);
    ASSERT_EQ(cmb.count(), 10);
    cmb.hide();
    // A hidden list keeps its ten items even though family 58 is asked for.
    vLoadItmCbo(&cmb, 2, 58, 1, 3, "", -1);
    EXPECT_EQ(cmb.count(), 10);
    EXPECT_TRUE(cmb.isHidden());
    ST_ITEM st;
    st.iCircui0 = 5;
    st.szCod = "x";
    vParseItmCbo(&cmb, st);
    EXPECT_EQ(st.szCod, "");
    EXPECT_EQ(st.iCircui0, 0);
    // A visible list with nothing selected is no choice either (no error).
    cmb.show();
    cmb.setCurrentIndex(-1);
    vParseItmCbo(&cmb, st);
    EXPECT_EQ(st.iFami, 0);
}

TEST_F(Lists, FillingRaisesNoHandlerWhileHidden)
{
    int calls = 0;
    // Counts only the handler calls made while the list is visible; the fills and sets must make
    // none.
    QObject::connect(&cmb, &QComboBox::currentIndexChanged, [&] {
        if (!cmb.isHidden())
            ++calls;
    });
    vLoadFamCbo(&cmb, 1, -1);
    vLoadGamCbo(&cmb, 1, 0, 0, 0);
    vSetFamCbo(&cmb, 1, 2);
    EXPECT_EQ(calls, 0);
}

TEST_F(Lists, FanSpeedList)
{
    cmb.addItem("Alta velocita´");
    cmb.addItem("Bassa velocita´");
    // A first argument of 1 hides the list. With 3 the list is shown, and speed 2 selects index 1
    // while speed 1 selects index 0.
    vSetVelCbo(&cmb, 1, 1);
    EXPECT_TRUE(cmb.isHidden());
    vSetVelCbo(&cmb, 3, 2);
    EXPECT_FALSE(cmb.isHidden());
    EXPECT_EQ(cmb.currentIndex(), 1);
    vSetVelCbo(&cmb, 3, 1);
    EXPECT_EQ(cmb.currentIndex(), 0);
}

TEST_F(Lists, OptionListByMaskAndPreset)
{
    int16_t preset = 8; // bit value 8: option with bit number 3
    vLoadOpzCbo(&cmb, 1, 0, preset);
    // The preset is converted in place from a bit value to a bit number.
    EXPECT_EQ(preset, 3);
    const auto v = items(cmb);
    // Mask 0: every exchanger option of the catalogue.
    db::Recordset rs;
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT COUNT(*) FROM TbOpz WHERE iOpzT=1", rs));
    ASSERT_GE(rs.Fields(0).toInteger(), 4);
    // Mask 0 lists as many options as TbOpz has with iOpzT 1, which must be at least 4.
    ASSERT_EQ(static_cast<int64_t>(v.size()), rs.Fields(0).toInteger());
    rs.Close();
    for (const auto &s : v)
        EXPECT_EQ(len(s), kLenOpzItm);
    // Bit number 3 selects item 3.
    EXPECT_EQ(cmb.currentIndex(), 3);
    ST_OPZ st;
    vParseOpzCbo(&cmb, st);
    EXPECT_EQ(st.szDes, "Tubi in acciaio inox");
    EXPECT_EQ(st.iBitP, 3);
    EXPECT_EQ(st.iStop, 1);
    EXPECT_EQ(st.szSfx, "IX");
    EXPECT_FLOAT_EQ(st.flCo0, 0.85f);
    EXPECT_FLOAT_EQ(st.flCoP, 0.6f);
    EXPECT_EQ(st.iNoPz, 1);
    EXPECT_EQ(st.szMsP, "Prezzo su richiesta");
    // The stop option is refused with its message and the list goes back to item 0.
    EXPECT_TRUE(bChkOpzStop(&cmb, st, "Scambiatore"));
    ASSERT_EQ(msgs.boxes.size(), 1u);
    EXPECT_EQ(msgs.last().text, "Scambiatore\r\nTubi in acciaio inox\r\nContattare Uff. Tecnico");
    EXPECT_EQ(cmb.currentIndex(), 0);
    // After the reset to item 0 the stop option is no longer current, so the check passes.
    EXPECT_FALSE(bChkOpzStop(&cmb, st, "Scambiatore"));
    // Mask 5: bits 0 and 2 only; preset 0 selects the option of bit 0.
    preset = 0;
    vLoadOpzCbo(&cmb, 1, 5, preset);
    // Mask 5 is binary 101, bits 0 and 2, which gives two options.
    ASSERT_EQ(cmb.count(), 2);
    vCmbSetIndex(&cmb, 1);
    vParseOpzCbo(&cmb, st);
    EXPECT_EQ(st.iBitP, 2);
    // A preset no option has selects item 0.
    preset = 64;
    vLoadOpzCbo(&cmb, 2, 0, preset);
    // 64 is bit 6, and it is converted even though no option has it.
    EXPECT_EQ(preset, 6);
    EXPECT_EQ(cmb.currentIndex(), 0);
}

TEST_F(Lists, OptionSuffixesJoinIntoTheCodeSuffix)
{
    QComboBox c[5];
    // Each list kind, 1 to 5, gets its preset as a bit value.
    int16_t p[5] = {2, 2, 2, 1024, 4};
    for (int i = 0; i < 5; ++i) {
        c[i].show();
        vLoadOpzCbo(&c[i], static_cast<int16_t>(i + 1), 0, p[i]);
    }
    // A single suffix ends with " - ", while the join puts " - " only between suffixes.
    EXPECT_EQ(szGetOpzSfx(&c[0]), "PV - ");
    EXPECT_EQ(szJoinCodCmb(5, &c[0], &c[1], &c[2], &c[3], &c[4]), "PV - CI - T - EC - WD");
    // A count of 3 joins only the first three lists.
    EXPECT_EQ(szJoinCodCmb(3, &c[0], &c[1], &c[2], &c[3], &c[4]), "PV - CI - T");
    for (auto &x : c)
        vCmbSetIndex(&x, 0);
    // Item 0 adds no suffix, so all lists at item 0 give empty text.
    EXPECT_EQ(szJoinCodCmb(5, &c[0], &c[1], &c[2], &c[3], &c[4]), "");
    c[0].hide();
    // A hidden list adds no suffix.
    EXPECT_EQ(szGetOpzSfx(&c[0]), "");
}

TEST_F(Lists, FluidAndMixtureLists)
{
    QComboBox mix;
    mix.show();
    vLoadH2oCbo(&cmb);
    const auto v = items(cmb);
    ASSERT_EQ(v.size(), 4u);
    for (const auto &s : v)
        EXPECT_EQ(len(s), kLenH2oItm);
    // Item 1 is the fluid whose five mixtures are loaded next.
    vCmbSetIndex(&cmb, 1);
    vLoadH2oMixCbo(&cmb, &mix);
    ASSERT_EQ(mix.count(), 5);
    for (const auto &s : items(mix))
        EXPECT_EQ(len(s), kLenMixItm);
    vCmbSetIndex(&mix, 2);
    ST_REF_H2O st;
    vParseH2oMixCbo(&mix, st);
    EXPECT_EQ(st.iCodi, 2);
    EXPECT_EQ(st.szDes, "Glicole etilenico 30%");
    EXPECT_DOUBLE_EQ(st.flF1, 30);
    EXPECT_DOUBLE_EQ(st.flF2, -14);
    EXPECT_GT(st.flF0, 0);
    // Nothing selected in the fluid list: the mixtures of code 0 (none).
    cmb.setCurrentIndex(-1);
    vLoadH2oMixCbo(&cmb, &mix);
    EXPECT_EQ(mix.count(), 0);
    vParseH2oMixCbo(&mix, st);
    EXPECT_EQ(st.iCodi, 0);
    // An empty fluid list leaves the mixture list untouched.
    mix.addItem("x");
    QComboBox empty;
    // An empty fluid list leaves the mixture list as it was.
    vLoadH2oMixCbo(&empty, &mix);
    EXPECT_EQ(mix.count(), 1);
}

TEST_F(Lists, CircuitList)
{
    ST_ITEM st;
    st.iCircui0 = 4;
    st.iCircui2 = 6;
    vLoadCircuiCbo(&cmb, st);
    // Only nonzero circuit counts become items, each "W" plus the count.
    EXPECT_EQ(items(cmb), (std::vector<std::string>{"W4", "W6"}));
    EXPECT_EQ(cmb.currentIndex(), 0);
    // With no circuits the list is empty but still shown.
    vLoadCircuiCbo(&cmb, ST_ITEM{});
    EXPECT_EQ(cmb.count(), 0);
    EXPECT_FALSE(cmb.isHidden());
}

TEST_F(Lists, FinPitchListOrderedByTheNumberUnderADecimalComma)
{
    vb::ScopedRegional comma{",", "."};
    // Brine-cooler fixture rows (kind 8).
    exec(kDbVarnel, {"INSERT INTO ColdItem (iFami, iGamm, szCod, iItmType, iFluType, szPasAle, flPasAle) VALUES "
                     "(30, 1, 'B1', 8, 1, '4.5', 4.5), (30, 1, 'B2', 8, 1, '4.5', 4.50001), "
                     "(30, 1, 'B3', 8, 1, '10', 10), (30, 1, 'B4', 8, 2, '2,1', 2.1), (30, 2, 'B5', 8, 1, '7', 7)"});
    // B2 shares the text "4.5" with B1 and appears once; B5 is in range 2 and left out.
    vLoadPasAleCbo(&cmb, 30, 1, 3, 0);
    std::vector<std::string> v = items(cmb);
    ASSERT_EQ(v.size(), 4u);
    // "Tutti" is right-aligned in 20 characters.
    EXPECT_EQ(v[0], std::string(15, ' ') + "Tutti");
    EXPECT_EQ(vb::Trim(v[1]), "2,1");
    EXPECT_EQ(vb::Trim(v[2]), "4.5");
    EXPECT_EQ(vb::Trim(v[3]), "10"); // by the number, not the text
    EXPECT_EQ(cmb.currentIndex(), 0);
    db::Recordset rs;
    // The working table stores flPasAle as a real, so the order follows the number rather than the
    // text.
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT typeof(flPasAle) AS t FROM TbPasApp", rs));
    for (; !rs.Eof(); rs.MoveNext())
        EXPECT_EQ(rs["t"].toText(), "real");
    // With these arguments there is no "Tutti" item, only three pitches with 4.5 first.
    vLoadPasAleCbo(&cmb, 30, 0, 1, -1);
    v = items(cmb);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(vb::Trim(v[0]), "4.5");
}

} // namespace

namespace {

TEST_F(Lists, RowWithANumberTooWideForItsColumnIsLeftOutAndReported)
{
    // -12345 and -20000 each need 6 characters, one more than an int column's 5.
    exec(kDbVarnel, {"INSERT INTO TbFam (iFami, iType, szDes, iFlag, iFlgT, iNdxV) VALUES (21, 1, 'Larga', -12345, 0, 0)",
                     "INSERT INTO ColdItem (iFami, iGamm, szCod, iItmType, iNdxVisu, iCircui0) VALUES "
                     "(1, 1, 'CB45-\\1', 1, 99, -20000)"});
    vLoadFamCbo(&cmb, 1, -1);
    EXPECT_EQ(cmb.count(), 7); // "Tutti" and the six good families
    ASSERT_EQ(msgs.boxes.size(), 1u);
    // The message is the runtime error number 6 and its text "Overflow".
    EXPECT_EQ(msgs.last().text, "6 Overflow");
    for (const auto &s : items(cmb))
        EXPECT_TRUE(s == "Tutti" || len(s) == kLenFamItm);
    msgs.clear();
    vLoadItmCbo(&cmb, 1, 1, 1, 3, "CB45-", -1);
    // The bad model row is left out and the ten good ones remain.
    EXPECT_EQ(cmb.count(), 10);
    EXPECT_EQ(msgs.boxes.size(), 1u);
    // Every item the program built parses without error.
    for (int i = 0; i < cmb.count(); ++i) {
        vCmbSetIndex(&cmb, i);
        ST_ITEM st;
        EXPECT_NO_THROW(vParseItmCbo(&cmb, st));
        EXPECT_EQ(st.iFami, 1);
    }
    // A backslash in the prefix is a plain character too.
    msgs.clear();
    vLoadItmCbo(&cmb, 1, 1, 1, 3, "CB45-\\", -1);
    // The backslash prefix matches only the bad row, which is refused, so the list is empty.
    EXPECT_EQ(cmb.count(), 0);
    EXPECT_EQ(msgs.boxes.size(), 1u); // the row is found, and refused
}

} // namespace
