// A unit rated on a catalogue pack after the user's pack length was chosen
// (a selection, a recalled user-length check run again, a verification on a
// catalogue length): the code shown, saved and printed is the code of the
// boxes rated, and page 2 takes that unit's own drawings, not those of a
// user-length block.
#include "RztWinFixture.h"

#include "app/catalog/RztCodeCbo.h"
#include "app/catalog/RztParts.h"
#include "app/rzt/calc/RztSheet.h"
#include "app/rzt/window/RztSpoCode.h"
#include "platform/vb/Text.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QRadioButton>

#include <cmath>
#include <functional>

using namespace rzttest;
using testsupport::childAs;
using testsupport::clickButton;

class RztUserPackLeft : public RztWinFixture {
protected:
    // The pack-length dialog: a block of 9000 mm with 56 tubes in height.
    void vAnswerPackDialog()
    {
        RztSideTools tools = rztSideTools();
        tools.defLenPac = [] {
            stDag.flLenPac = 9000;
            stDag.i_TubAlt = 56;
        };
        vSetRztSideTools(tools);
    }
    // A box typed with a value given in SI, in the unit the box shows.
    static void typeSi(FrmRztConfg &w, int i, double v, int iUm)
    {
        typeIn(&w, i, QString::fromStdString(vb::Trim(szFmtUm(v, iUm))));
    }
    void run(FrmRztConfg &w)
    {
        msgs.boxes.clear();
        clickButton(&w, "Cmd(101)");
        ASSERT_TRUE(errors().empty()) << errors().front();
        ASSERT_NE(0, w.conf().stCalOut.flLenPak);
    }
    // A verification of a catalogue unit: 1250 mm fans, 10325 mm, 5 fans.
    void checkCatalogueUnit(FrmRztConfg &w)
    {
        childAs<QRadioButton>(&w, "Opt(1)")->click();
        typeIn(&w, 0, "101");
        list(&w, 101)->setCurrentIndex(0);
        // The catalogue's names, as the lists show them in the language in use.
        choose(&w, 50, QString::fromStdString(szTranslateKnown("Motore AC 8 poli 400V 50Hz")));
        choose(&w, 51, QString::fromStdString(szTranslateKnown("Ventola 1250 aspirante")));
        choose(&w, 52, "10325");
        typeIn(&w, 5, "5");
        typeSi(w, 101, 30000, UM_LIQ_FLOW);
        typeSi(w, 201, 20000, UM_LIQ_FLOW);
        run(w);
    }
    // The user-defined item of the pack-length list chosen.
    void userPack(FrmRztConfg &w)
    {
        QComboBox *packs = list(&w, 52);
        for (int i = 0; i < packs->count(); ++i)
            if (lGetCboKey(packs->itemText(i).toStdString()) == kLenPacUsr)
                packs->setCurrentIndex(i);
        ASSERT_TRUE(w.bUsrLenPac());
    }
    // "Selezione" for the duty of the defaults, `units` units.
    void select(FrmRztConfg &w, const char *units)
    {
        childAs<QRadioButton>(&w, "Opt(0)")->click();
        typeIn(&w, 4, units);
        typeSi(w, 100, 2226, UM_POWER_KW);
        typeSi(w, 200, 3247, UM_POWER_KW);
        typeSi(w, 101, 170000, UM_LIQ_FLOW);
        typeSi(w, 201, 118000, UM_LIQ_FLOW);
        run(w);
    }
    int32_t lastKey()
    {
        const auto r = rows("RZTLCL", "SELECT MAX(pkStoKey) FROM TbLclRzt0");
        return r.empty() ? 0 : lVar2Lng(r[0][0]);
    }
    std::vector<std::string> savedCode(int32_t key)
    {
        const auto r = rows("RZTLCL", "SELECT szSpoCod0, szSpoCod1, szSpoCod2, szSpoCod3, szSpoCod4, szSpoCod5 "
                                      "FROM TbLclRzt0 WHERE pkStoKey=" + std::to_string(key));
        std::vector<std::string> out;
        if (!r.empty())
            for (const vb::Variant &v : r[0])
                out.push_back(szVar2Str(v));
        return out;
    }
    std::vector<std::string> shownCode(FrmRztConfg &w)
    {
        std::vector<std::string> out;
        for (int s = 0; s < kSpoSegs; ++s)
            out.push_back(textOf(&w, 20 + s).toStdString());
        return out;
    }
    // Page 2 printed; its drawings that have a picture and its note.
    void printPage2(FrmRztConfg &w)
    {
        prtPage = 1;
        sheetPage = 0;
        clickButton(&w, "Cmd(1)");
        ASSERT_EQ(2, sheetPage);
    }
    QString drawings() const { return folder->path() + "/Img/TecS/RZT/"; }
    void drawing(const std::string &name)
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::gray);
        ASSERT_TRUE(img.save(drawings() + QString::fromStdString(name), "PNG"));
    }

    // The saved checks: on the user's length, and on the catalogue's.
    int32_t userRow = 0, catalogueRow = 0;
};

namespace {

// The characters each position of the code may hold for the unit the boxes
// show after a run: tubes, container width, fans, fan diameter, rows, fin
// pitch and tubes in series of both circuits, motor, collectors, flanges.
// The model digit is the user's, within what the fan diameter allows.
std::vector<std::string> codeRated(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag, int iTubeL, int iTubeH)
{
    const ST_RZT_CAL_OUT &o = p.stCalOut;
    const double d = p.st_Ventil.flDiam;
    const std::string fan = d == 800 ? "1" : d == 910 ? "2" : d == 1250 ? "4" : "3";
    auto pitch = [](double m) { return szCodFromPasAle(szFmtUm(m * 1000, UM_FIN_PITCH)); };
    auto circuit = [&pitch](double rows, double m, int16_t tubes) {
        return std::to_string(std::lround(rows)) + pitch(m) + std::to_string(tubes);
    };
    const std::string poles = p.st_Motore.iNumPo < 10 ? "0" + std::to_string(p.st_Motore.iNumPo)
                                                      : std::to_string(p.st_Motore.iNumPo);
    return {szSpoTubChr(iTubeL) + szSpoTubChr(iTubeH),
            std::string(fan == "4" ? "[12]" : "[34]") + (p.bConWidth ? "[12]" : "[345]") +
                szSpoFanCount(o.iNumVent) + fan,
            circuit(o.flNumRaL, o.flPasAlL, o.iNumTuSL),
            circuit(o.flNumRaH, o.flPasAlH, o.iNumTuSH),
            std::to_string(std::lround(p.st_Motore.flFreq / 10)) + poles + (p.st_Motore.i_Flag == 0 ? "1" : "2"),
            std::to_string(dag.stColDiaL.i_000Dia) + std::to_string(dag.stColDiaH.i_000Dia) +
                std::to_string(dag.iAnsiDin + 1)};
}

// A segment against its expected characters ("[..]" a choice of them).
bool bFits(const std::string &seg, const std::string &pattern)
{
    size_t k = 0;
    for (size_t i = 0; i < pattern.size(); ++i, ++k) {
        if (k >= seg.size())
            return false;
        if (pattern[i] == '[') {
            const size_t end = pattern.find(']', i);
            if (pattern.substr(i + 1, end - i - 1).find(seg[k]) == std::string::npos)
                return false;
            i = end;
        } else if (pattern[i] != seg[k]) {
            return false;
        }
    }
    return k == seg.size();
}

} // namespace

TEST_F(RztUserPackLeft, ACatalogueUnitAfterTheUsersPackLengthCarriesItsOwnCode)
{
    struct Case {
        const char *what;
        const char *language; // "0" Italian, "1" English
        bool imperial;
        // From the window as it opens to a finished run on a catalogue pack;
        // and the same run reached without the user's length.
        std::function<void(FrmRztConfg &)> road, twin;
    } cases[] = {
        {"a check, the user's length, then a selection of 8 units", "1", true,
         [this](FrmRztConfg &w) {
             checkCatalogueUnit(w);
             ASSERT_EQ("1354", textOf(&w, 21));
             userPack(w);
             select(w, "8");
         },
         [this](FrmRztConfg &w) {
             checkCatalogueUnit(w);
             select(w, "8");
         }},
        {"a user-length check recalled, then Selezione", "0", false,
         [this](FrmRztConfg &w) {
             storyKey = std::to_string(userRow);
             storyCode = 3;
             clickButton(&w, "Cmd(106)");
             ASSERT_TRUE(w.bUsrLenPac());
             select(w, "1");
         },
         [this](FrmRztConfg &w) {
             storyKey = std::to_string(catalogueRow);
             storyCode = 3;
             clickButton(&w, "Cmd(106)");
             select(w, "1");
         }},
        {"a user-length check recalled, Selezione, then Verifica", "0", false,
         [this](FrmRztConfg &w) {
             storyKey = std::to_string(userRow);
             storyCode = 3;
             clickButton(&w, "Cmd(106)");
             select(w, "1");
             childAs<QRadioButton>(&w, "Opt(1)")->click();
             run(w);
         },
         [this](FrmRztConfg &w) {
             storyKey = std::to_string(catalogueRow);
             storyCode = 3;
             clickButton(&w, "Cmd(106)");
             select(w, "1");
             childAs<QRadioButton>(&w, "Opt(1)")->click();
             run(w);
         }},
        {"the user's length, then the container width's catalogue length", "1", false,
         [this](FrmRztConfg &w) {
             checkCatalogueUnit(w);
             userPack(w);
             // The pack lengths of a container are listed anew: the first
             // one of the list is chosen.
             childAs<QCheckBox>(&w, "Chk(0)")->click();
             ASSERT_EQ("2065", chosen(&w, 52));
             typeIn(&w, 5, "1");
             // Flows that take at most 9 tubes in series, which the code
             // has a character for.
             typeSi(w, 101, 60000, UM_LIQ_FLOW);
             typeSi(w, 201, 60000, UM_LIQ_FLOW);
             run(w);
         },
         [this](FrmRztConfg &w) {
             checkCatalogueUnit(w);
             childAs<QCheckBox>(&w, "Chk(0)")->click();
             typeIn(&w, 5, "1");
             typeSi(w, 101, 60000, UM_LIQ_FLOW);
             typeSi(w, 201, 60000, UM_LIQ_FLOW);
             run(w);
         }},
        {"the user's length, then the catalogue length chosen again", "0", false,
         [this](FrmRztConfg &w) {
             checkCatalogueUnit(w);
             userPack(w);
             choose(&w, 52, "10325");
             run(w);
         },
         [this](FrmRztConfg &w) { checkCatalogueUnit(w); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::vStopProgram();
        folder->setCfg("LINGUA", c.language);
        testsupport::vEnterProgramFolder(*folder);
        Start();
        stUsrCfg.iImperial = c.imperial ? 1 : 0;
        vInitUm();
        vAnswerPackDialog();
        ASSERT_TRUE(CDatabase::instance().Execute("RZTLCL", "DELETE FROM TbLclRzt1"));
        ASSERT_TRUE(CDatabase::instance().Execute("RZTLCL", "DELETE FROM TbLclRzt0"));
        // A check on the user's length saved, and a catalogue unit after it
        // (the window opens on the newest).
        {
            auto u = open(true);
            checkCatalogueUnit(*u);
            userPack(*u);
            run(*u);
            EXPECT_EQ(std::vector<std::string>(kSpoSegs, ""), shownCode(*u)) << "a user length has no code";
            clickButton(u.get(), "Cmd(105)");
            userRow = lastKey();
            ASSERT_EQ(std::vector<std::string>(kSpoSegs, ""), savedCode(userRow));
            auto k = open(true);
            checkCatalogueUnit(*k);
            clickButton(k.get(), "Cmd(105)");
            catalogueRow = lastKey();
            ASSERT_NE(userRow, catalogueRow);
        }
        // The same unit reached without the user's length, in a window that
        // opens as the road's does.
        std::vector<std::string> twinCode;
        double twinLen = 0;
        {
            auto t = open(true);
            c.twin(*t);
            if (::testing::Test::HasFatalFailure())
                return;
            twinCode = shownCode(*t);
            twinLen = t->conf().stCalOut.flLenPak;
        }
        auto w = open(true);
        c.road(*w);
        if (::testing::Test::HasFatalFailure())
            return;
        const ST_RZT_CONF &p = w->conf();

        // The pack rated is a catalogue one, and the list shows it.
        EXPECT_NE(kLenPacUsr, p.stLenPacc.pkLenPac);
        EXPECT_EQ(QString::number(std::lround(p.stCalOut.flLenPak * 1000)), chosen(w.get(), 52));
        EXPECT_FALSE(w->bUsrLenPac());

        // Shown: the code of the boxes rated.
        const std::vector<std::string> shown = shownCode(*w);
        const std::vector<std::string> rated =
            codeRated(p, stDag, list(w.get(), 105)->currentIndex(), list(w.get(), 205)->currentIndex());
        for (int s = 0; s < kSpoSegs; ++s) {
            EXPECT_TRUE(bFits(shown[s], rated[s])) << "segment " << s << ": [" << shown[s] << "], the unit rated "
                                                   << rated[s];
            EXPECT_FALSE(bChkSpoCod(s, shown[s])) << "segment " << s << ": [" << shown[s] << "]";
        }
        EXPECT_EQ(QString::number(p.stCalOut.iNumVent), textOf(w.get(), 5));
        EXPECT_EQ(twinLen, p.stCalOut.flLenPak);
        EXPECT_EQ(twinCode, shown) << "the code of the same unit reached without the user's length";

        // Saved: the same code.
        msgs.boxes.clear();
        clickButton(w.get(), "Cmd(105)");
        ASSERT_EQ(szTranslate("Calcolo salvato"), msgs.boxes.back().text);
        EXPECT_EQ(shown, savedCode(lastKey()));

        // Printed: page 2 takes the drawings of the unit rated. Without its
        // own drawings, none (the user-length block's are there)...
        const std::string side = szGetImgLat(p, 0), centre = szGetImgCe(p, 0);
        QFile::remove(drawings() + QString::fromStdString(centre + ".gif"));
        ASSERT_TRUE(QFile::exists(drawings() + "_BlkCentrale.gif"));
        printPage2(*w);
        EXPECT_EQ(szTranslate("Disegno tecnico non disponibile"), sheet["TechNote"]);
        EXPECT_TRUE(sheetPictures.empty());
        // ... and with them, those, when the block's are gone.
        for (const std::string &f : {side + "A.gif", centre + ".gif", side + "B.gif"})
            drawing(f);
        for (const char *f : {"_BlkA.gif", "_BlkCentrale.gif", "_BlkB.gif"})
            QFile::remove(drawings() + f);
        printPage2(*w);
        EXPECT_EQ("", sheet["TechNote"]);
        EXPECT_EQ((std::vector<std::string>{"TechImgDx", "TechImgCe", "TechImgSx"}), sheetPictures);
        // The next case's folder holds the block's drawings again.
        for (const char *f : {"_BlkA.gif", "_BlkCentrale.gif", "_BlkB.gif"})
            drawing(f);
    }
}
