// Selection helpers: header variants, fan speed, the continue question, fin
// pitch limit temperatures, pictures, the capacity band, the dimension-limit
// filter and the limits button.
#include <QPushButton>

#include "app/catalog/ColdRoomRecords.h"
#include "app/core/Dictionary.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "platform/vb/Regional.h"
#include "app/selection/Limits.h"
#include "app/selection/Pictures.h"
#include "app/selection/SelHelpers.h"
#include "support/CatalogFixture.h"

namespace {

using SelHelpers = CatalogFixture;

// When only iCollet0 is set, variant 0 is the last one, so bEndCollVar(0, ...) ends the loop.
// Ending the loop zeroes flColResa of the next slot only. Every slot is first filled with 5, so
// that reset can be told apart from the slots left alone.
TEST(CollVar, EndOfTheVariantLoop)
{
    ST_ITEM st;
    st.iCollet0 = 12;
    st.iCircui0 = 4;
    ST_COL_CALC arr[11];
    for (auto &a : arr)
        a.flColResa = 5;
    // For variant 0, iSetCollVar gives that variant's circuit count, iCircui0 (4 here).
    EXPECT_EQ(iSetCollVar(st, 0), 4);
    EXPECT_TRUE(bEndCollVar(0, st, arr)); // only variant 0
    EXPECT_EQ(arr[1].flColResa, 0);       // the next slot is reset
    EXPECT_EQ(arr[2].flColResa, 5);
    // All ten variants present: the loop ends at 9.
    ST_ITEM all;
    all.iCollet0 = all.iCollet1 = all.iCollet2 = all.iCollet3 = all.iCollet4 = 1;
    all.iCollet5 = all.iCollet6 = all.iCollet7 = all.iCollet8 = all.iCollet9 = 1;
    // With all ten header codes set, each variant from 0 to 8 has a successor, so the loop goes
    // on.
    for (int16_t n = 0; n <= 8; ++n)
        EXPECT_FALSE(bEndCollVar(n, all, arr)) << n;
    EXPECT_TRUE(bEndCollVar(9, all, arr));
    // The slots are refilled before the out-of-range calls so that the check below sees only what
    // those calls change.
    for (auto &a : arr)
        a.flColResa = 5;
    // An index outside 0..9, on either side, neither ends the loop nor resets any slot.
    EXPECT_FALSE(bEndCollVar(-1, all, arr));
    EXPECT_FALSE(bEndCollVar(10, all, arr));
    for (const auto &a : arr)
        EXPECT_EQ(a.flColResa, 5); // nothing reset
}

// Index 0 holds exactly the trimmed translated text, which gives speed 1. Index 2 holds the same
// text with a trailing blank and gives 2, so the match is on the exact combo text. A hidden combo
// gives 3 whatever is selected.
TEST_F(SelHelpers, FanSpeedChoice)
{
    const std::string high = vb::Trim(szTranslate("Alta velocita'"));
    cmb.addItem(QString::fromStdString(high));
    cmb.addItem(QStringLiteral("Bassa velocita'"));
    cmb.addItem(QString::fromStdString(high + " "));
    cmb.setCurrentIndex(0);
    EXPECT_EQ(iGetVelVen(&cmb), 1);
    cmb.setCurrentIndex(1);
    EXPECT_EQ(iGetVelVen(&cmb), 2);
    cmb.setCurrentIndex(2);
    EXPECT_EQ(iGetVelVen(&cmb), 2);
    cmb.setCurrentIndex(0);
    cmb.hide();
    EXPECT_EQ(iGetVelVen(&cmb), 3);
}

TEST_F(SelHelpers, ContinueQuestionIsAskedUntranslated)
{
    // The recorded answers are used in order. The first box gets Yes, so the call returns false;
    // the second gets No, so it returns true.
    msgs.answers = {ui::kYes, ui::kNo};
    EXPECT_FALSE(bAskNoContinue(4));
    EXPECT_TRUE(bAskNoContinue(8));
    ASSERT_EQ(msgs.boxes.size(), 2u);
    // Kind 4 heads the question with "Dry Cooler" and kind 8 with "Brine". The question itself is
    // passed untranslated.
    EXPECT_EQ(msgs.boxes[0].text, "Dry Cooler\r\nSi desidera Continuare???");
    EXPECT_EQ(msgs.boxes[1].text, "Brine\r\nSi desidera Continuare???");
    EXPECT_EQ(msgs.boxes[1].title, "Varnel");
    EXPECT_EQ(msgs.boxes[1].icon, ui::MsgIcon::Question);
    EXPECT_EQ(msgs.boxes[1].buttons, ui::MsgButtons::YesNo);
}

TEST_F(SelHelpers, LimitTemperatureOfAFinPitch)
{
    // Under a comma decimal separator, the pitch is still found: 4.5 gives -5 and 12 gives -45. A
    // pitch with no entry, such as 4.4, gives 0 and shows no message.
    vb::ScopedRegional comma{",", "."};
    gszDecSep = ",";
    EXPECT_EQ(flGetLimTem(4.5), -5);
    EXPECT_EQ(flGetLimTem(12), -45);
    EXPECT_EQ(flGetLimTem(4.4), 0);
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(SelHelpers, FamilyRangeAndModelPictures)
{
    ST_FAM fam;
    fam.iType = 1;
    fam.iFami = 2;
    // Type 1 with family 2 gives FamIN.jpg. Type 2 gives an empty name even for the same family
    // number.
    EXPECT_EQ(szGetImgFam(fam), "FamIN.jpg");
    fam.iType = 2; // the family is not a condenser family
    EXPECT_EQ(szGetImgFam(fam), "");
    ST_GAM gam;
    gam.iType = 2;
    gam.iFami = 10;
    gam.iGamm = 2;
    EXPECT_EQ(szGetImgGam(gam), "GamCA6.jpg");
    // Range 99 has no picture, so the name is empty.
    gam.iGamm = 99;
    EXPECT_EQ(szGetImgGam(gam), "");
    EXPECT_EQ(szGetImgItm(1, 1, 1, "CB45-101"), "CB45.jpg");
    // Kind 2 looks the code up in Hot_Item, where CB45-101 is absent.
    EXPECT_EQ(szGetImgItm(2, 1, 1, "CB45-101"), ""); // not in Hot_Item
    // The new code holds an apostrophe, so the lookup must quote it. The picture name is padded
    // with blanks, so the result must come back trimmed. A NULL family picture must read as an
    // empty name.
    exec(kDbVarnel, {"UPDATE TbFam SET szImg=NULL WHERE iFami=1",
                     "UPDATE ColdItem SET szCod='AB''C 123', szImgH2o=' Br.jpg ' WHERE szCod='CB45-102'"});
    fam.iType = 1;
    fam.iFami = 1;
    EXPECT_EQ(szGetImgFam(fam), "");
    // Kind 8 finds a picture only once the row's iItmType is 9.
    EXPECT_EQ(szGetImgItm(8, 1, 1, "AB'C 123"), "");      // kind 8: a brine cooler row is needed
    exec(kDbVarnel, {"UPDATE ColdItem SET iItmType=9 WHERE szCod='AB''C 123'"});
    EXPECT_EQ(szGetImgItm(8, 1, 1, "AB'C 123"), "Br.jpg"); // the water picture, trimmed
    // Kind 16 has no item table, so no picture is found.
    EXPECT_EQ(szGetImgItm(16, 1, 1, "AB'C 123"), "");
    EXPECT_TRUE(msgs.boxes.empty());
}

TEST_F(SelHelpers, CapacityBandOfEachKind)
{
    // Each stored tolerance is a percentage that is divided by 100: for example, 15 becomes a band
    // edge of 0.15.
    stUsrCfg.flLmtInfGasEva = 15;
    stUsrCfg.flLmtSupGasEva = 25;
    stUsrCfg.flLmtInfGasCon = 10;
    stUsrCfg.flLmtSupGasCon = 30;
    stUsrCfg.flLmtInfH2OBri = 8;
    stUsrCfg.flLmtSupH2OBri = 16;
    stUsrCfg.flLmtInfH2ODry = 5;
    stUsrCfg.flLmtSupH2ODry = 12;
    const struct {
        int16_t kind;
        double inf, sup;
    } cases[] = {{1, 0.15, 0.25}, {8, 0.08, 0.16}, {2, 0.10, 0.30}, {4, 0.05, 0.12}};
    for (const auto &c : cases) {
        vSetLmtDelta(c.kind);
        EXPECT_DOUBLE_EQ(gflLmtInf, c.inf) << c.kind;
        EXPECT_DOUBLE_EQ(gflLmtSup, c.sup) << c.kind;
    }
    // A tolerance stored in the settings is used from the next scan on.
    stUsrCfg.flLmtInfGasEva = 20;
    vSetLmtDelta(1);
    EXPECT_DOUBLE_EQ(gflLmtInf, 0.20);
}

TEST_F(SelHelpers, DimensionLimitFilter)
{
    vb::ScopedRegional comma{",", "."};
    gszDecSep = ",";
    // After a reset no limit is set, and both orientations give an empty filter.
    vResetStLmtDim(stLmtDim);
    EXPECT_EQ(szGetLmtDimSql(true), "");
    EXPECT_EQ(szGetLmtDimSql(false), "");
    // The fan diameter is a lower bound and is written the same way for both orientations.
    stLmtDim.gflLmtDiaVen = 250;
    EXPECT_EQ(szGetLmtDimSql(true), " AND flDiaVen >=250");
    EXPECT_EQ(szGetLmtDimSql(false), " AND flDiaVen >=250");
    stLmtDim = {};
    stLmtDim.gflLmtH = 1500;
    stLmtDim.gflLmtP = 800;
    // With true, the bounds go to the iVerDim columns, and only the non-zero limits (H and P)
    // appear.
    EXPECT_EQ(szGetLmtDimSql(true), " AND iVerDimH <=1500 AND iVerDimP <=800");
    stLmtDim.gflLmtH = 1200.5;
    stLmtDim.gflLmtL = 2000;
    stLmtDim.gflLmtVol = 12.5;
    stLmtDim.gflLmtDiaVen = 450;
    // With false, the bounds go to the iHorDim columns in the order H, L, P, then volume, then fan
    // diameter. 1200.5 keeps its "." even though the regional separator is a comma.
    EXPECT_EQ(szGetLmtDimSql(false),
              " AND iHorDimH <=1200.5 AND iHorDimL <=2000 AND iHorDimP <=800 AND flVolInt <=12.5 AND flDiaVen >=450");
    // The filter works on the catalogue as it is written.
    db::Recordset rs;
    stLmtDim = {};
    stLmtDim.gflLmtH = 500;
    stLmtDim.gflLmtL = 1250;
    // On the fixture catalogue, family 1 range 1 with H ≤ 500 and L ≤ 1250 leaves 4 models.
    ASSERT_TRUE(bCatOpen(kDbVarnel, "SELECT szCod FROM ColdItem WHERE iFami=1 AND iGamm=1" + szGetLmtDimSql(true), rs));
    EXPECT_EQ(rs.RecordCount(), 4);
    // The limits are global, so they are cleared for the tests that follow.
    vResetStLmtDim(stLmtDim);
}

TEST_F(SelHelpers, LimitsButtonLook)
{
    vInitTab();
    QPushButton cmd(QStringLiteral("&Limiti dimensionali"));
    // The button face colour is taken before any call, so the inactive look can be compared with
    // it.
    const QColor face = cmd.palette().color(QPalette::Button);
    // The active look drops the "&" from the text, sets bold and underline, and changes the face
    // colour.
    vSetBtnLmtDim(&cmd, true);
    EXPECT_EQ(cmd.text(), QStringLiteral("Limiti dimensionali"));
    EXPECT_TRUE(cmd.font().bold());
    EXPECT_TRUE(cmd.font().underline());
    EXPECT_NE(cmd.palette().color(QPalette::Button), face);
    // The inactive look keeps the text without "&" and restores the plain font and the original
    // colour.
    vSetBtnLmtDim(&cmd, false);
    EXPECT_EQ(cmd.text(), QStringLiteral("Limiti dimensionali"));
    EXPECT_FALSE(cmd.font().bold());
    EXPECT_FALSE(cmd.font().underline());
    EXPECT_EQ(cmd.palette().color(QPalette::Button), face);
}

} // namespace

namespace {

// The units table of a unit system, "." as the decimal symbol.
struct UnitSystem {
    // Members are built before the constructor body runs, so the "." regional setting is already
    // in place when vInitUm reads the flag and gszDecSep.
    explicit UnitSystem(int imperial)
    {
        stUsrCfg.iImperial = static_cast<int16_t>(imperial);
        gszDecSep = ".";
        vInitUm();
    }
    // vResetState runs in the destructor body, before the regional member is destroyed and the
    // earlier separators come back.
    ~UnitSystem() { vResetState(); }
    vb::ScopedRegional regional{".", ","};
};

} // namespace

// What the sheets and grids show of catalogue figures in millimetres and of
// electrical power: the catalogue's own texts in SI; in imperial mode inches
// with their unit, and watts in both.
TEST(CatalogueFigures, MillimetresAndWattsInEitherUnitSystem)
{
    // In imperial mode, a leading millimetre figure is divided by 25.4: 800 gives 31.496, shown as
    // "31.5 in", and 76.1 gives 2.996, shown as "3.00 in". Thread sizes, an empty text and a bare
    // "mm" pass through unchanged.
    struct Case {
        const char *text, *si, *imperial;
    } quotas[] = {
        {"800", "800", "31.5 in"},      {"1250", "1250", "49.2 in"}, {"12 mm", "12 mm", "0.47 in"},
        {"76.1 mm", "76.1 mm", "3.00 in"}, {"0,45", "0,45", "0.02 in"}, {"G 1", "G 1", "G 1"},
        {"G 1 1/4", "G 1 1/4", "G 1 1/4"}, {"", "", ""},            {"mm", "mm", "mm"},
    };
    for (int imperial : {0, 1}) {
        UnitSystem units(imperial);
        for (const Case &c : quotas)
            EXPECT_EQ(szFmtQuota(c.text), imperial ? c.imperial : c.si) << c.text;
        EXPECT_EQ(szFmtWatt(75), "75");
        EXPECT_EQ(szFmtWatt(0), "0");
        EXPECT_EQ(szWattUm(), "Watt");
        // An 800 mm fan shows as 31.5 in imperial mode. Its unit caption, "n x in", exists only in
        // that mode.
        EXPECT_EQ(szFmtFanDia(800), imperial ? "31.5" : "800");
        EXPECT_EQ(szFanDiaUm(), imperial ? "n x in" : ""); // fans times their diameter
        // The caption adds the watt unit in brackets on a second line.
        EXPECT_EQ(szCapWatt("Ventil."), "Ventil.\r\n[ Watt ]");
    }
}
