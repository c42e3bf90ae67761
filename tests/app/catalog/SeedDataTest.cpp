#include "support/CatalogFixture.h"

#include "OndrixCoil.h"
#include "app/selection/Pricing.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/water/CoilH2O.h"
#include "platform/vb/Numbers.h"
#include "support/EngineSupport.h"

#include <QFile>
#include <QFileInfo>
#include <map>
#include <set>

namespace {

// The catalogue's rows name rows of other tables, and of the engine's
// database: each name must be there.
class SeedData : public CatalogFixture {
protected:
    std::vector<std::vector<vb::Variant>> rows(const std::string &sql) { return testsupport::catRows(sql); }
    long count(const std::string &sql) { return static_cast<long>(rows(sql).size()); }
};

TEST_F(SeedData, ModelsAreConsistentWithTheCatalogue)
{
    for (const char *t : {"ColdItem", "Hot_Item"}) {
        const std::string tbl = t;
        // Every model of a range of its own kind, with a fin pitch TabLimTem knows.
        EXPECT_EQ(count("SELECT szCod FROM " + tbl + " i WHERE NOT EXISTS (SELECT 1 FROM TbGam g WHERE g.iFami=i.iFami "
                        "AND g.iGamm=i.iGamm AND (g.iType/i.iItmType)%2=1)"),
                  0)
            << tbl;
        EXPECT_EQ(count("SELECT szCod FROM " + tbl + " WHERE flPasAle NOT IN (SELECT flPassAl FROM TabLimTem)"), 0);
        EXPECT_EQ(count("SELECT szCod FROM " + tbl + " WHERE NOT (flPorAri>0 AND flAsWatt>0 AND flResaUn>0)"), 0);
        for (int i = 0; i < 10; ++i) {
            const std::string c = "iCollet" + std::to_string(i);
            EXPECT_EQ(count("SELECT szCod FROM " + tbl + " WHERE " + c + "<>0 AND " + c +
                            " NOT IN (SELECT iCodColl FROM TbCol)"),
                      0);
        }
        // Option masks within the range's, supply standard among them.
        EXPECT_EQ(count("SELECT szCod FROM " + tbl + " WHERE (iFlgAlim/iStdAlim)%2<>1"), 0);
    }
    // About ten models per range.
    for (const auto &r : rows("SELECT COUNT(*) FROM ColdItem GROUP BY iFami, iGamm UNION ALL "
                              "SELECT COUNT(*) FROM Hot_Item GROUP BY iFami, iGamm"))
        EXPECT_EQ(r[0].toInteger(), 10);
    // Every range's default option is one its mask allows.
    for (const char *w : {"Scam", "Carr", "Alim", "Moto", "Sbri"}) {
        const std::string m = std::string("iFlg") + w, d = std::string("iDef") + w;
        EXPECT_EQ(count("SELECT iGamm FROM TbGam WHERE " + d + "<>0 AND (" + m + "/" + d + ")%2<>1"), 0) << w;
    }
}

// An option's price is a share of the list price added to it: the standard
// option of each kind adds nothing, and only an option quoted on request has
// no price.
TEST_F(SeedData, OptionPricesAreSharesOfTheListPrice)
{
    for (const auto &r : rows("SELECT iOpzT, iBitP, flCoP, iNoPz, szMsP FROM TbOpz")) {
        const std::string key = std::to_string(r[0].toInteger()) + "/" + std::to_string(r[1].toInteger());
        EXPECT_GE(r[2].toNumber(), 0.0) << key;
        EXPECT_LT(r[2].toNumber(), 1.0) << key;
        if (r[1].toInteger() == 0) {
            EXPECT_EQ(r[2].toNumber(), 0.0) << key;
        }
        EXPECT_EQ(r[3].toInteger() != 0, !r[4].toText().empty()) << key;
    }
}

TEST_F(SeedData, RefrigerantsAreThoseTheCorrectionsKnow)
{
    const std::set<std::string> known{"R134a", "R22",   "R404A", "R449A", "R452A", "R513A", "R450A",
                                      "R448A", "R407C", "R507A", "R410A", "R407F", "R454C", "CO2", "NH3"};
    const auto fre = rows("SELECT szDes, flVT0, flVT8, bFlag FROM TbFre");
    ASSERT_GE(fre.size(), 10u);
    int flagged = 0;
    for (const auto &r : fre) {
        EXPECT_TRUE(known.count(r[0].toText())) << r[0].toText();
        EXPECT_LT(r[1].toNumber(), r[2].toNumber());
        flagged += r[3].toNumber() != 0;
    }
    EXPECT_EQ(flagged, 2);
}

TEST_F(SeedData, NamesOfTheEngineDatabaseExist)
{
    db::Connection eng;
    eng.Open(folder->file("data/OndrixCoil.db").toStdString());
    db::Recordset rs;
    // Fluid positions of the mixtures (two characters, "-01" for the caller's fluid).
    for (const auto &r : rows("SELECT flF0, szDes FROM BdyRefH2o")) {
        const double pos = r[0].toNumber();
        if (pos < 0)
            continue;
        std::string code = vb::CStr(static_cast<int>(pos));
        if (code.size() < 2)
            code = "0" + code;
        rs.Open("SELECT Nome FROM Refrigeranti WHERE Posizione=?", eng, {code});
        ASSERT_EQ(rs.RecordCount(), 1) << code;
        EXPECT_EQ(rs["Nome"].toText(), r[1].toText());
    }
    // Collector diameters are copper header sizes.
    for (const auto &r : rows("SELECT flDiaEst FROM TbCol")) {
        rs.Open("SELECT MN FROM MnCollettori WHERE MatColl='C' AND abs(DcollEst-?)<0.001", eng, {r[0]});
        EXPECT_GE(rs.RecordCount(), 1) << r[0].toNumber();
    }
    // Fin geometries hold the models' fin pitches (brine coolers hand a 12 mm pitch over as 10 mm).
    for (const char *t : {"ColdItem", "Hot_Item"}) {
        for (const auto &r : rows(std::string("SELECT DISTINCT iGeomCod, flPasAle, (iItmType/8)%2 FROM ") + t)) {
            const std::string pos = (r[0].toInteger() < 10 ? "0" : "") + std::to_string(r[0].toInteger());
            const double pitch = r[2].toInteger() == 1 && r[1].toNumber() == 12.0 ? 10.0 : r[1].toNumber();
            rs.Open("SELECT Posizione FROM Aletta WHERE Posizione=? AND minpassoalette1<=? AND maxpassoalette1>=?", eng,
                    {pos, pitch, pitch});
            EXPECT_GE(rs.RecordCount(), 1) << t << " " << pos << " " << pitch;
        }
    }
}

// ---- Lines rated by the coil engine: every model is one the engine rates -----

// A catalogue line written by the catalogue generator from its definition
// file: the brine coolers and the dry coolers are checked by the same rules.
struct H2OLineSeed {
    const char *name;
    const char *def;   // the definition file, from the source folder
    const char *table; // item table
    int16_t kind;      // product kind
    H2OLine line;
    double dpHigh; // the upper end of the scan's pressure-drop band, x the largest drop
};

std::ostream &operator<<(std::ostream &os, const H2OLineSeed &l) { return os << l.name; }

const H2OLineSeed kH2OLines[] = {
    {"brine", "data/tools/brine-catalogue.def", "ColdItem", 8, H2OLine::Brine, 1.1},
    {"dry", "data/tools/drycooler-catalogue.def", "Hot_Item", 4, H2OLine::Dry, 1.2},
};

// A duty of the catalogue's definition file: the nominal conditions of the
// rated capacities and the duties the selections are tested with.
struct DefDuty {
    std::string name;
    ST_H2O_DUTY d;
};

std::vector<DefDuty> defDuties(const H2OLineSeed &l, const std::string &kind)
{
    QFile f(testsupport::sourceFile(QString::fromLatin1(l.def)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << l.def;
    std::vector<DefDuty> out;
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QStringList w = line.section(QLatin1Char('#'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.isEmpty() || w[0].toStdString() != kind)
            continue;
        std::map<std::string, double> v;
        DefDuty dd;
        for (int i = 1; i < w.size(); ++i) {
            const QString key = w[i].section(QLatin1Char('='), 0, 0), val = w[i].section(QLatin1Char('='), 1);
            if (key == QLatin1String("name"))
                dd.name = val.toStdString();
            else
                v[key.toStdString()] = val.toDouble();
        }
        dd.d.line = l.line;
        dd.d.flTemAri = v["tair"];
        dd.d.flUmiRel = v["rh"];
        dd.d.flMixF0 = v["fluid"];
        dd.d.iCodFlu = static_cast<int16_t>(v["code"]);
        dd.d.flTemIng = v["tin"];
        dd.d.flTemUsc = v["tout"];
        dd.d.flAltitud = v["alt"];
        dd.d.flMaxDP = v.count("dp") ? v["dp"] : 70;
        dd.d.flRiserva = 1;
        out.push_back(dd);
    }
    EXPECT_FALSE(out.empty()) << kind;
    return out;
}

// The engine's fin geometry position of a model ("08").
std::string geomPos(int16_t iGeomCod) { return (iGeomCod < 10 ? "0" : "") + std::to_string(iGeomCod); }

class H2OSeed : public SeedData, public ::testing::WithParamInterface<H2OLineSeed> {
protected:
    void SetUp() override
    {
        SeedData::SetUp();
        testsupport::useEngineDbOf(*folder);
        ASSERT_TRUE(hdr.bLoad());
        db::Recordset rs;
        ASSERT_TRUE(bCatOpen(kDbVarnel, std::string("SELECT * FROM ") + line().table + " WHERE (iItmType/" + kind() +
                                            ")%2=1 ORDER BY iFami, iGamm",
                             rs));
        for (; !rs.Eof(); rs.MoveNext()) {
            ST_ITEM st;
            vLoadStItm(st, rs, line().kind);
            models.push_back(st);
        }
        ASSERT_GE(models.size(), 30u);
    }
    void TearDown() override
    {
        ::unsetenv("ONDRIXCOIL_DB");
        SeedData::TearDown();
    }
    const H2OLineSeed &line() const { return GetParam(); }
    std::string kind() const { return std::to_string(line().kind); }
    // The fin pitch the rating hands over (brine coolers rate a 12 mm pitch as 10 mm).
    double pitch(const ST_ITEM &st) const
    {
        return line().line == H2OLine::Brine && st.flPasAle == 12.0 ? 10.0 : st.flPasAle;
    }
    // Rates one unit of the model with header variant n.
    int16_t rate(ST_ITEM st, int16_t n, const ST_H2O_DUTY &d, ST_ITEM *out = nullptr)
    {
        st.iNumUnit = 1;
        const int16_t rc = iCalcCoilH2O(ondrix.engine(), st, n, 1, d, hdr);
        if (out)
            *out = st;
        return rc;
    }
    // The largest model of a range: tbMaxBrine by kind, family and range;
    // tbMaxDryCo by the range's description.
    std::vector<std::vector<vb::Variant>> largest(int16_t iFami, int16_t iGamm)
    {
        if (line().line == H2OLine::Brine)
            return rows("SELECT szCod FROM tbMaxBrine WHERE iType=" + kind() + " AND iFami=" + std::to_string(iFami) +
                        " AND iGamm=" + std::to_string(iGamm));
        return rows("SELECT m.szCod FROM tbMaxDryCo m JOIN TbGam g ON g.szDes=m.szDes WHERE (g.iType/4)%2=1 AND "
                    "g.iFami=" +
                    std::to_string(iFami) + " AND g.iGamm=" + std::to_string(iGamm));
    }

    H2OHeaders hdr;
    COndrix ondrix;
    std::vector<ST_ITEM> models;
};

TEST_P(H2OSeed, ModelsFitTheFinGeometryAndTheirCircuitsTheTubes)
{
    db::Connection eng;
    eng.Open(folder->file("data/OndrixCoil.db").toStdString());
    for (const ST_ITEM &st : models) {
        SCOPED_TRACE(st.szCod);
        const double pa = pitch(st);
        db::Recordset rs;
        rs.Open("SELECT Posizione FROM Aletta WHERE Posizione=? AND W='X' AND Mattub='C' AND mintubi<=? AND "
                "maxtubi>=? AND minranghi<=? AND maxranghi>=? AND minlp<=? AND maxlp>=? AND minpassoalette1<=? AND "
                "maxpassoalette1>=?",
                eng,
                {geomPos(st.iGeomCod), st.iNumTubi, st.iNumTubi, st.iNumRang, st.iNumRang, st.flLenPac, st.flLenPac,
                 pa, pa});
        EXPECT_EQ(rs.RecordCount(), 1);
        EXPECT_GT(iCollVarCircuits(st, 0), 0);
        for (int n = 0; n < 10; ++n) {
            const int c = iCollVarCircuits(st, n);
            EXPECT_LE(c, st.iNumTubi * st.iNumRang - st.flFattC1) << "variant " << n;
            EXPECT_EQ(c != 0, iCollVarCode(st, n) != 0) << "variant " << n;
            EXPECT_TRUE(c == 0 || hdr.find(iCollVarCode(st, n))) << "variant " << n;
        }
    }
}

// Every model has a variant within the pressure-drop band of each test duty,
// or its variants straddle the band where the fluid leaves the turbulent
// branch: one variant rated on the largest of several flows that meet the
// outlet lies above the band, and the next, with more circuits, laminar
// below it (no circuit count lies between; the selections step over it).
TEST_P(H2OSeed, EveryModelHasAVariantWithinThePressureDropOfTheTestDuties)
{
    for (const DefDuty &dd : defDuties(line(), "check")) {
        const double low = 0.2 * dd.d.flMaxDP, high = line().dpHigh * dd.d.flMaxDP;
        for (const ST_ITEM &st : models) {
            SCOPED_TRACE(dd.name + " " + st.szCod);
            bool within = false, straddle = false;
            bool aboveOnSeveralFlows = false; // the variant before
            for (int16_t n = 0; n < 10 && iCollVarCircuits(st, n) != 0 && !within; ++n) {
                ST_ITEM r;
                if (rate(st, n, dd.d, &r) != 0) {
                    aboveOnSeveralFlows = false;
                    continue;
                }
                within = r.flDtReal >= low && r.flDtReal <= high;
                straddle = straddle || (aboveOnSeveralFlows && r.flDtReal < low);
                aboveOnSeveralFlows = r.flDtReal > high && ondrix.engine().SeveralFlows();
            }
            EXPECT_TRUE(within || straddle);
        }
    }
}

TEST_P(H2OSeed, RatedCapacitiesAreTheEnginesAtTheNominalConditions)
{
    const ST_H2O_DUTY nominal = defDuties(line(), "nominal").at(0).d;
    for (const ST_ITEM &st : models) {
        SCOPED_TRACE(st.szCod + ": rerun the catalogue generator (cmake --build <build> --target " +
                     (line().line == H2OLine::Brine ? "brine" : "drycooler") + "_catalogue)");
        ST_ITEM r;
        int16_t n = 0;
        for (; n < 10 && iCollVarCircuits(st, n) != 0; ++n)
            if (rate(st, n, nominal, &r) == 0 && r.flDtReal <= nominal.flMaxDP)
                break;
        ASSERT_LT(n, 10);
        ASSERT_NE(iCollVarCircuits(st, n), 0);
        EXPECT_NEAR(r.flResaUn, st.flResaUn, 0.006);
        EXPECT_NEAR(ondrix.engine().A0(), st.flSupUni, 0.051);
    }
}

TEST_P(H2OSeed, LargestModelOfEveryRangeRates)
{
    const auto duties = defDuties(line(), "check");
    for (const auto &g : rows(std::string("SELECT DISTINCT iFami, iGamm FROM ") + line().table + " WHERE (iItmType/" +
                              kind() + ")%2=1")) {
        SCOPED_TRACE(std::to_string(g[0].toInteger()) + "/" + std::to_string(g[1].toInteger()));
        ST_ITEM st;
        st.iFami = static_cast<int16_t>(g[0].toInteger());
        st.iGamm = static_cast<int16_t>(g[1].toInteger());
        const auto max = largest(st.iFami, st.iGamm);
        ASSERT_EQ(max.size(), 1u);
        st.szCod = max[0][0].toText();
        ASSERT_TRUE(bFindStItm(st, line().kind)) << st.szCod;
        // No model of the range rates more than the largest one.
        for (const ST_ITEM &m : models) {
            if (m.iFami == st.iFami && m.iGamm == st.iGamm) {
                EXPECT_LE(m.flResaUn, st.flResaUn) << m.szCod;
            }
        }
        for (const DefDuty &dd : duties)
            EXPECT_EQ(rate(st, 0, dd.d), 0) << dd.name;
    }
}

TEST_P(H2OSeed, TestDutiesLieInTheFluidsRange)
{
    db::Connection eng;
    eng.Open(folder->file("data/OndrixCoil.db").toStdString());
    auto duties = defDuties(line(), "check");
    duties.push_back(defDuties(line(), "nominal").at(0));
    for (const DefDuty &dd : duties) {
        SCOPED_TRACE(dd.name);
        db::Recordset rs;
        const int pos = static_cast<int>(dd.d.flMixF0);
        rs.Open("SELECT tempmin, tempmax FROM Refrigeranti WHERE Posizione=?", eng,
                {(pos < 10 ? "0" : "") + std::to_string(pos)});
        ASSERT_EQ(rs.RecordCount(), 1);
        for (double t : {dd.d.flTemIng, dd.d.flTemUsc}) {
            EXPECT_GE(t, rs["tempmin"].toNumber());
            EXPECT_LE(t, rs["tempmax"].toNumber());
        }
        // The mixture of the duty is one the fluid lists offer.
        EXPECT_EQ(count("SELECT szDes FROM BdyRefH2o WHERE iCodi=" + std::to_string(dd.d.iCodFlu) +
                        " AND flF0=" + std::to_string(pos)),
                  1);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, H2OSeed, ::testing::ValuesIn(kH2OLines),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Dry coolers: what the dry-cooler selection reads of its catalogue ------

class DrySeed : public SeedData {};

TEST_F(DrySeed, ExchangerOptionsHandTheEngineAFinMaterialOfTheModelsPitch)
{
    db::Connection eng;
    eng.Open(folder->file("data/OndrixCoil.db").toStdString());
    // The fin-pitch set of each fin material: 1 aluminium, 2 copper (also 5,
    // tinned copper), 3 pre-painted, 4 hydrophilic.
    const std::map<int, int> pitchSet{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 2}};
    std::set<int> materials;
    for (const auto &m : rows("SELECT szCod, iFlgScam, iGeomCod, flPasAle FROM Hot_Item WHERE (iItmType/4)%2=1")) {
        SCOPED_TRACE(m[0].toText());
        const auto opts = rows("SELECT iBitP, flCo1 FROM TbOpz WHERE iOpzT=1 AND iStop=0");
        int offered = 0;
        for (const auto &o : opts) {
            if ((m[1].toInteger() >> o[0].toInteger()) % 2 != 1)
                continue;
            ++offered;
            const double co1 = o[1].toNumber();
            ASSERT_EQ(co1, static_cast<double>(vb::CByte(co1))) << "option " << o[0].toInteger();
            ASSERT_TRUE(pitchSet.count(static_cast<int>(co1))) << "option " << o[0].toInteger();
            materials.insert(static_cast<int>(co1));
            const std::string set = std::to_string(pitchSet.at(static_cast<int>(co1)));
            db::Recordset rs;
            rs.Open("SELECT Posizione FROM Aletta WHERE Posizione=? AND minpassoalette" + set + "<=? AND maxpassoalette" +
                        set + ">=?",
                    eng, {geomPos(static_cast<int16_t>(m[2].toInteger())), m[3], m[3]});
            EXPECT_GE(rs.RecordCount(), 1) << "option " << o[0].toInteger();
        }
        EXPECT_GE(offered, 4);
    }
    // Every fin material of the engine but the stainless one is offered.
    EXPECT_EQ(materials, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(DrySeed, RangesOrientationsConnectionsAndLargestModels)
{
    // Every range of kind 4 lets its models' air flows through its own bits,
    // and has its largest model under its description.
    const auto gams = rows("SELECT iFami, iGamm, iFlgF, szDes FROM TbGam WHERE (iType/4)%2=1");
    std::set<int> flows, gammas;
    for (const auto &g : gams) {
        SCOPED_TRACE(g[3].toText());
        flows.insert(static_cast<int>(g[2].toInteger()));
        gammas.insert(static_cast<int>(g[1].toInteger()));
        const std::string key = " WHERE iFami=" + std::to_string(g[0].toInteger()) +
                                " AND iGamm=" + std::to_string(g[1].toInteger()) + " AND (iItmType/4)%2=1";
        EXPECT_EQ(count("SELECT szCod FROM Hot_Item" + key + " AND (iFluType & ~" +
                        std::to_string(g[2].toInteger()) + ")<>0"),
                  0);
        EXPECT_EQ(count("SELECT szCod FROM Hot_Item" + key + " AND iFluType NOT IN (1, 2, 3)"), 0);
        // Both connections, so that "Delta" and "Star" each find models.
        EXPECT_GE(count("SELECT szCod FROM Hot_Item" + key + " AND iDelStar=1"), 1);
        EXPECT_GE(count("SELECT szCod FROM Hot_Item" + key + " AND iDelStar=0"), 1);
        const auto max = rows("SELECT szCod FROM tbMaxDryCo WHERE szDes='" + g[3].toText() + "'");
        ASSERT_EQ(max.size(), 1u);
        EXPECT_EQ(count("SELECT szCod FROM Hot_Item" + key + " AND szCod='" + max[0][0].toText() + "'"), 1);
    }
    EXPECT_EQ(flows, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(gammas.count(13) && gammas.count(1001));
    // Every row of tbMaxDryCo names a dry-cooler range.
    EXPECT_EQ(count("SELECT szDes FROM tbMaxDryCo WHERE szDes NOT IN (SELECT szDes FROM TbGam WHERE (iType/4)%2=1)"), 0);
}

TEST_F(DrySeed, FanPowersSpreadTheModelsOverTheEnergyClassesAndEcMotorsArePriced)
{
    std::set<std::string> classes;
    for (const auto &m : rows("SELECT szCod, szDes, iFami, iGamm, flDiaVen, iDelStar, flResaUn, flAsWatt, iFlgAlim, "
                              "iFlgMoto, flLivSon, flSonNor, flPreSon, flDbaMet FROM Hot_Item WHERE (iItmType/4)%2=1")) {
        SCOPED_TRACE(m[0].toText());
        classes.insert(szClsEff(m[6].toNumber() / (m[7].toNumber() / 1000.0)));
        // The EC motors (option 10) have a price row for the model's fans.
        EXPECT_EQ((m[9].toInteger() >> 10) % 2, 1);
        std::string let;
        ASSERT_TRUE(bGetLetVen(4, static_cast<int16_t>(m[2].toInteger()), static_cast<int16_t>(m[3].toInteger()),
                               m[1].toText(), m[0].toText(), let));
        EXPECT_EQ(count("SELECT flPreVen FROM TbPreMot WHERE iFami=" + std::to_string(m[2].toInteger()) +
                        " AND iGamm=" + std::to_string(m[3].toInteger()) + " AND flDiaVen=" +
                        std::to_string(static_cast<long>(m[4].toNumber())) + " AND szLetVen='" + let +
                        "' AND iDelStar=" + std::to_string(m[5].toInteger()) + " AND flPreVen>0"),
                  1);
        // Sound: power above pressure, the pressure given at the catalogue's distance.
        EXPECT_GT(m[10].toNumber(), m[11].toNumber());
        EXPECT_GT(m[12].toNumber(), 0);
        EXPECT_GT(m[13].toNumber(), 0);
    }
    EXPECT_GE(classes.size(), 5u);
    // Models sold only with the EC motors exist, in ranges that offer them.
    EXPECT_GE(count("SELECT szCod FROM Hot_Item WHERE (iItmType/4)%2=1 AND iFlgAlim=2048"), 1);
}

TEST_F(DrySeed, PicturesTheRowsNameExist)
{
    const QString img = folder->file("Img");
    std::vector<std::string> pics{"DefH2OH.jpg"};
    for (const char *sql : {"SELECT szImg FROM TbFam WHERE (iType/4)%2=1", "SELECT szImg FROM TbGam WHERE (iType/4)%2=1",
                            "SELECT DISTINCT szImgH2o FROM Hot_Item WHERE (iItmType/4)%2=1"})
        for (const auto &r : rows(sql))
            pics.push_back(r[0].toText());
    for (const auto &p : pics)
        EXPECT_TRUE(QFileInfo(img + "/H2OH/" + QString::fromStdString(p)).isFile()) << p;
    // Technical drawings of each air flow the model offers.
    for (const auto &r : rows("SELECT szCod, iFluType, szImgH2V, szImgH2H FROM Hot_Item WHERE (iItmType/4)%2=1")) {
        for (int bit : {1, 2}) {
            if ((r[1].toInteger() / bit) % 2 != 1)
                continue;
            const std::string n = r[bit == 1 ? 2 : 3].toText();
            EXPECT_TRUE(QFileInfo(img + "/TecS/" + QString::fromStdString(n) + ".gif").isFile())
                << r[0].toText() << " " << n;
        }
    }
}

} // namespace

namespace {

// The RZT catalogue hands the engine fin geometries, fin materials, tubes,
// headers and pack lengths: the engine's data must admit all of them, and
// the pack lengths must agree with the fans they are listed for.
TEST_F(SeedData, RztRowsAreConsistentWithTheEngine)
{
    db::Connection eng;
    eng.Open(folder->file("data/OndrixCoil.db").toStdString());
    db::Recordset rs;
    const double longest = rows("SELECT MAX(flLenPac) FROM TbRztLePa")[0][0].toNumber();
    EXPECT_GE(longest, 13500);
    // Fin-pitch limit set of each fin-material code (1 A, 2 C, 3 P, 4 H, 5 T as C).
    const char *sets[] = {"", "1", "2", "3", "4", "2"};
    const auto materials = rows("SELECT flCoeThe FROM TbRztMAle");
    ASSERT_FALSE(materials.empty());
    for (const auto &m : materials) {
        EXPECT_GE(m[0].toNumber(), 1);
        EXPECT_LE(m[0].toNumber(), 5);
    }
    for (const auto &t : rows("SELECT DISTINCT t.flGeomet, m.szTPar FROM TbRztTubi t JOIN TbRztTubX x ON "
                              "x.pkTubo=t.pkTubo JOIN TbRztTubM m ON m.pkTubM=x.pkTubM")) {
        const int geo = static_cast<int>(t[0].toNumber());
        EXPECT_TRUE(geo == 9 || geo == 37) << geo;
        const std::string pos = (geo < 10 ? "0" : "") + std::to_string(geo);
        rs.Open("SELECT * FROM Aletta WHERE Posizione=? AND Mattub=? AND W='X'", eng, {pos, t[1]});
        ASSERT_EQ(rs.RecordCount(), 1) << pos << " " << t[1].toText();
        EXPECT_GE(rs["maxtubi"].toNumber(), 60) << pos;
        EXPECT_LE(rs["mintubi"].toNumber(), 52) << pos;
        EXPECT_GE(rs["maxlp"].toNumber(), longest) << pos;
        EXPECT_LE(rs["minlp"].toNumber(), 1770) << pos;
        EXPECT_GE(rs["maxranghi"].toNumber(), 9) << pos;
        EXPECT_LE(rs["minranghi"].toNumber(), 1) << pos;
        for (const auto &m : materials) {
            const std::string set = sets[static_cast<int>(m[0].toNumber())];
            EXPECT_LE(rs["minpassoalette" + set].toNumber(), 2.1) << pos << " set " << set;
            EXPECT_GE(rs["maxpassoalette" + set].toNumber(), 6.0) << pos << " set " << set;
        }
    }
    // Tube and fin data within the engine's air-handling-unit checks (mm).
    EXPECT_EQ(count("SELECT * FROM TbRztTubM WHERE szTPar<>'C'"), 0);
    EXPECT_EQ(count("SELECT * FROM TbRztTubS WHERE flSpes<0.27 OR flSpes>1"), 0);
    EXPECT_EQ(count("SELECT * FROM TbRztTubX WHERE flDInt<7 OR flDInt>15.5"), 0);
    EXPECT_EQ(count("SELECT * FROM TbRztSAle WHERE flSpesso<0.09 OR flSpesso>1"), 0);
    EXPECT_EQ(count("SELECT * FROM TbRztTubi WHERE flDiaExt<9.52 OR flDiaExt>16"), 0);
    EXPECT_EQ(count("SELECT * FROM TbRztSAle s WHERE NOT EXISTS (SELECT 1 FROM TbRztMAle m WHERE "
                    "m.pkMatAle=s.pkMatAle) OR NOT EXISTS (SELECT 1 FROM TbRztTubi t WHERE t.pkTubo=s.pkTubo)"),
              0);
    // Collectors: the engine's materials, and diameters among its header sizes of that material.
    EXPECT_EQ(count("SELECT * FROM TbRztMate WHERE szTheMat NOT IN ('CU', 'FE')"), 0);
    for (const auto &d : rows("SELECT d.fl000Dia, m.szTheMat FROM TbRztDiam d JOIN TbRztMate m ON "
                              "m.pkCodMat=d.pkCodMat")) {
        rs.Open("SELECT MN FROM MnCollettori WHERE MatColl=? AND abs(DcollEst-?)<0.001", eng,
                {d[1].toText().substr(0, 1), d[0]});
        EXPECT_GE(rs.RecordCount(), 1) << d[0].toNumber() << " " << d[1].toText();
    }
    EXPECT_EQ(count("SELECT * FROM TbRztDiam d WHERE NOT EXISTS (SELECT 1 FROM TbRztMate m WHERE "
                    "m.pkCodMat=d.pkCodMat)"),
              0);
    // Curves: four rising flows, falling pressures down to 0, for motors and
    // fans that exist; every fan on line has a curve.
    EXPECT_EQ(count("SELECT * FROM TbRztCurv WHERE NOT (0<flM0 AND flM0<flM1 AND flM1<flM2 AND flM2<flM3 "
                    "AND flP0>flP1 AND flP1>flP2 AND flP2>flP3 AND flP3=0 AND i_D0<=i_D1 AND i_D1<=i_D2 AND "
                    "i_D2<=i_D3 AND flW0>0)"),
              0);
    EXPECT_EQ(count("SELECT * FROM TbRztCurv c WHERE NOT EXISTS (SELECT 1 FROM TbRztMoto m WHERE "
                    "m.pkMoto=c.pkMoto) OR NOT EXISTS (SELECT 1 FROM TbRztVent v WHERE v.pkVent=c.pkVent)"),
              0);
    EXPECT_EQ(count("SELECT * FROM TbRztVent v WHERE bVenOn<>0 AND NOT EXISTS (SELECT 1 FROM TbRztCurv c "
                    "WHERE c.pkVent=v.pkVent)"),
              0);
    EXPECT_EQ(count("SELECT * FROM TbRztVent WHERE flDiam NOT IN (800, 910, 1000, 1250)"), 0);
    // Motors run in air well above the configurator's default of 40 degC.
    EXPECT_EQ(count("SELECT * FROM TbRztMoto WHERE flTMax<60"), 0);
    // Pack lengths and their flags as the fans' pack tables and the
    // congruence of diameter, length and fans hold them.
    // Fan modules of each length (a module: 2 fans of 800 or 910 mm, 1 of 1000 or 1250 mm).
    const std::map<int, int> other{{1770, 1}, {1865, 1}, {3540, 2},  {3730, 2},  {5310, 3},  {5595, 3},
                                   {7080, 4}, {7460, 4}, {8850, 5},  {9325, 5},  {10620, 6}, {11190, 6}};
    const std::map<int, int> big{{2065, 1},  {2250, 1},  {4130, 2},  {4500, 2},  {6195, 3},  {6750, 3},  {8260, 4},
                                 {9000, 4},  {10325, 5}, {11250, 5}, {11500, 5}, {12390, 6}, {13500, 6}};
    for (const auto &r : rows("SELECT flLenPac, bDia1250, bDiaAltr, bLePaLCY, bLePaLCN, bStereo FROM TbRztLePa "
                              "WHERE pkLenPac<>24444444")) {
        const int len = static_cast<int>(r[0].toNumber());
        EXPECT_EQ(r[1].toInteger() != 0, big.count(len) == 1) << len;
        EXPECT_EQ(r[2].toInteger() != 0, other.count(len) == 1) << len;
        if (big.count(len)) {
            EXPECT_EQ(r[3].toInteger() != 0, len <= 11500) << len; // container width up to 5 modules
            EXPECT_EQ(r[4].toInteger() != 0, len != 11500) << len;
        }
        EXPECT_GE(r[5].toInteger(), 1);
        EXPECT_LE(r[5].toInteger(), 3);
    }
    ASSERT_EQ(rows("SELECT bDia1250, bDiaAltr, bLePaLCY, bLePaLCN, bStereo FROM TbRztLePa WHERE pkLenPac=24444444")
                  .size(),
              1u);
    // Ready coils: a geometry of a tube, sizes the geometry admits, fans congruent with the length.
    for (const auto &c : rows("SELECT iGeomet, iTubAlt, iLenPac, iNumRan, flPasAl, iDiaVen, iNumVen, iContai "
                              "FROM TbRztBatt")) {
        const int geo = static_cast<int>(c[0].toInteger());
        EXPECT_EQ(count("SELECT * FROM TbRztTubi WHERE iGeometr=" + std::to_string(geo)), 1) << geo;
        rs.Open("SELECT * FROM Aletta WHERE Posizione=? AND Mattub='C'", eng,
                {std::string(geo < 10 ? "0" : "") + std::to_string(geo)});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_LE(c[1].toNumber(), rs["maxtubi"].toNumber());
        EXPECT_LE(c[2].toNumber(), rs["maxlp"].toNumber());
        EXPECT_LE(c[3].toNumber(), rs["maxranghi"].toNumber());
        EXPECT_GE(c[4].toNumber(), 2.1);
        EXPECT_LE(c[4].toNumber(), 6.0);
        const int d = static_cast<int>(c[5].toInteger());
        const int len = static_cast<int>(c[2].toInteger());
        const int fans = static_cast<int>(c[6].toInteger());
        const auto &table = d == 1250 ? big : other;
        ASSERT_EQ(table.count(len), 1u) << len;
        EXPECT_EQ(fans, d == 800 || d == 910 ? 2 * table.at(len) : table.at(len)) << len << " " << d;
        EXPECT_GT(count("SELECT * FROM TbRztVent WHERE bVenOn<>0 AND flDiam=" + std::to_string(d)), 0) << d;
        if (c[7].toInteger() != 0) {
            EXPECT_LE(c[1].toInteger(), 52); // container width
        }
    }
    // Fluids: the selections' reference runs take a fluid in at 90 degC.
    for (const char *pos : {"01", "11", "13", "15", "21", "23", "24"}) {
        rs.Open("SELECT tempmax FROM Refrigeranti WHERE Posizione=?", eng, {std::string(pos)});
        ASSERT_EQ(rs.RecordCount(), 1) << pos;
        EXPECT_GE(rs["tempmax"].toNumber(), 90) << pos;
    }
}

} // namespace
