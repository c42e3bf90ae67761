// Writes the seed SQL of a catalogue line rated by the coil engine (brine
// coolers, dry coolers) from a definition file, rating every model through
// the engine's public header with the same hand-over the selection uses, so
// that the catalogue and the engine never disagree.
//
//   make_h2o_catalogue <program folder> <definition file> <output .sql>
//
// The program folder is a built one (its Varnel.db gives TbCol and the
// columns of the item table; its engine library finds data/OndrixCoil.db).
//
// Definition file, one directive per line ("#" starts a comment; values with
// blanks between double quotes):
//   table ColdItem                       item table of the line
//   line brine                           hand-over: brine or dry
//   nominal tair=10 rh=85 fluid=13 tin=0 tout=4 [alt=0]
//                                        rating conditions of flResaUn
//   check name=water fluid=1 tin=7 tout=12 tair=20 rh=68 [dp=70]
//                                        duties reported per header variant
//   largest tbMaxBrine                   table of the largest model of each
//                                        kind, family and range (tbMaxBrine)
//                                        or of each range by its TbGam
//                                        description (tbMaxDryCo)
//   range col=value ...                  values of the following models
//   model col=value ... coll=code/circuits/headers,...
// Every column of the item table is written; a column no line names is 0 or
// ''. Computed: flResaUn (kW of one unit at the nominal conditions, with the
// first header variant whose fluid pressure drop keeps within the nominal
// dp=, 70 kPa when not given), flSupUni (the engine's outer surface, m²) and flVolInt (tubes
// and headers, dm³). The report on standard output gives, for every model,
// the capacity and the fluid pressure drop of each header variant at each
// check duty.
#include "OndrixCoil.h"
#include "app/catalog/CatItem.h"
#include "app/catalog/CatalogSupport.h"
#include "app/core/CConfig.h"
#include "app/core/CDatabase.h"
#include "app/core/State.h"
#include "app/selection/SelHelpers.h"
#include "app/selection/water/CoilH2O.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Text.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Values = std::map<std::string, std::string>;

struct Duty {
    std::string name;
    Values v;
};

struct Definition {
    std::string table;
    std::string line = "brine";
    Values nominal;
    std::vector<Duty> checks;
    std::string largest;
    std::vector<Values> models;
};

// Messages of the program go to the error output.
class ConsoleMsg : public ui::MsgService {
public:
    int show(const std::string &title, const std::string &text, ui::MsgIcon, ui::MsgButtons) override
    {
        std::cerr << title << ": " << text << "\n";
        return ui::kOk;
    }
};

[[noreturn]] void fail(const std::string &why)
{
    std::cerr << "make_h2o_catalogue: " << why << "\n";
    std::exit(1);
}

// Words of a line: blanks separate, double quotes keep blanks.
std::vector<std::string> words(const std::string &line)
{
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (ch == ' ' || ch == '\t')) {
            if (any || !cur.empty())
                out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += ch;
        }
    }
    if (quoted)
        fail("unterminated quote in: " + line);
    if (any || !cur.empty())
        out.push_back(cur);
    return out;
}

Values pairs(const std::vector<std::string> &w, size_t from)
{
    Values v;
    for (size_t i = from; i < w.size(); ++i) {
        const auto eq = w[i].find('=');
        if (eq == std::string::npos)
            fail("expected name=value, got: " + w[i]);
        v[w[i].substr(0, eq)] = w[i].substr(eq + 1);
    }
    return v;
}

Definition read(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        fail("cannot read " + path);
    Definition d;
    Values range;
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
        ++no;
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        const auto w = words(line);
        if (w.empty())
            continue;
        const std::string &k = w[0];
        if (k == "table" && w.size() == 2) {
            d.table = w[1];
        } else if (k == "line" && w.size() == 2) {
            d.line = w[1];
        } else if (k == "largest" && w.size() == 2) {
            d.largest = w[1];
        } else if (k == "nominal") {
            d.nominal = pairs(w, 1);
        } else if (k == "check") {
            Duty c{"", pairs(w, 1)};
            c.name = c.v["name"];
            d.checks.push_back(c);
        } else if (k == "range") {
            range = pairs(w, 1);
        } else if (k == "model") {
            Values m = range;
            for (const auto &[name, value] : pairs(w, 1))
                m[name] = value;
            d.models.push_back(m);
        } else {
            fail(path + ":" + std::to_string(no) + ": unknown line");
        }
    }
    if (d.table.empty() || d.nominal.empty())
        fail("the definition needs a table and nominal conditions");
    if (d.line != "brine" && d.line != "dry")
        fail("line is brine or dry");
    return d;
}

double num(const Values &v, const std::string &k, double def = 0)
{
    const auto it = v.find(k);
    return it == v.end() ? def : std::stod(it->second);
}

// "code/circuits/headers,..." into the ten header variants.
void vSetVariants(ST_ITEM &st, const std::string &text)
{
    int16_t *codes[] = {&st.iCollet0, &st.iCollet1, &st.iCollet2, &st.iCollet3, &st.iCollet4,
                        &st.iCollet5, &st.iCollet6, &st.iCollet7, &st.iCollet8, &st.iCollet9};
    int16_t *circ[] = {&st.iCircui0, &st.iCircui1, &st.iCircui2, &st.iCircui3, &st.iCircui4,
                       &st.iCircui5, &st.iCircui6, &st.iCircui7, &st.iCircui8, &st.iCircui9};
    int16_t *count[] = {&st.iColleN0, &st.iColleN1, &st.iColleN2, &st.iColleN3, &st.iColleN4,
                        &st.iColleN5, &st.iColleN6, &st.iColleN7, &st.iColleN8, &st.iColleN9};
    std::stringstream ss(text);
    std::string part;
    int n = 0;
    while (std::getline(ss, part, ',')) {
        if (n >= 10)
            fail("more than ten header variants: " + text);
        int a = 0, b = 0, c = 0;
        if (std::sscanf(part.c_str(), "%d/%d/%d", &a, &b, &c) != 3)
            fail("header variant is code/circuits/headers: " + part);
        *codes[n] = static_cast<int16_t>(a);
        *circ[n] = static_cast<int16_t>(b);
        *count[n] = static_cast<int16_t>(c);
        ++n;
    }
}

ST_ITEM item(const Values &v)
{
    ST_ITEM st;
    for (const ItmField &f : vItmWorkFields()) {
        const auto it = v.find(f.szName);
        if (it == v.end())
            continue;
        switch (f.kind) {
        case ItmField::Int: f.i(st) = static_cast<int16_t>(std::stoi(it->second)); break;
        case ItmField::Dbl: f.fl(st) = std::stod(it->second); break;
        case ItmField::Txt: f.sz(st) = it->second; break;
        }
    }
    if (const auto it = v.find("coll"); it != v.end())
        vSetVariants(st, it->second);
    return st;
}

ST_H2O_DUTY duty(const Definition &d, const Values &v)
{
    ST_H2O_DUTY r;
    r.line = d.line == "dry" ? H2OLine::Dry : H2OLine::Brine;
    r.flTemAri = num(v, "tair");
    r.flUmiRel = num(v, "rh");
    r.flMixF0 = num(v, "fluid");
    r.iCodFlu = static_cast<int16_t>(num(v, "code", 1));
    r.flTemIng = num(v, "tin");
    r.flTemUsc = num(v, "tout");
    r.flAltitud = num(v, "alt");
    r.flMaxDP = num(v, "dp", 70);
    r.flRiserva = 1;
    return r;
}

std::string sqlText(const std::string &s)
{
    std::string out = "'";
    for (char ch : s) {
        if (ch == '\'')
            out += "\xC2\xB4"; // stored texts carry an acute accent for an apostrophe
        else
            out += ch;
    }
    return out + "'";
}

// A stored number: whole numbers plainly, others with up to 6 significant digits.
std::string sqlNumber(double x)
{
    if (x == std::floor(x) && std::fabs(x) < 1e9)
        return std::to_string(static_cast<long long>(x));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", x);
    return buf;
}

double round2(double x) { return std::round(x * 100.0) / 100.0; }

struct Column {
    std::string name;
    ItmField::Kind kind;
};

std::vector<Column> columns(const std::string &table)
{
    std::map<std::string, ItmField::Kind> kinds;
    for (const ItmField &f : vItmWorkFields())
        kinds[f.szName] = f.kind;
    std::vector<Column> out;
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "PRAGMA table_info(" + table + ")", rs))
        fail("cannot read the columns of " + table);
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string name = rs["name"].toText();
        const std::string type = rs["type"].toText();
        ItmField::Kind k = type == "TEXT" ? ItmField::Txt : type == "REAL" ? ItmField::Dbl : ItmField::Int;
        if (const auto it = kinds.find(name); it != kinds.end())
            k = it->second;
        out.push_back({name, k});
    }
    rs.Close();
    if (out.empty())
        fail("no table " + table);
    return out;
}

std::string value(const ST_ITEM &st, const Values &v, const Column &c)
{
    for (const ItmField &f : vItmWorkFields()) {
        if (c.name != f.szName)
            continue;
        ST_ITEM &s = const_cast<ST_ITEM &>(st);
        switch (f.kind) {
        case ItmField::Int: return std::to_string(f.i(s));
        case ItmField::Dbl: return sqlNumber(f.fl(s));
        case ItmField::Txt: return sqlText(f.sz(s));
        }
    }
    if (const auto it = v.find(c.name); it != v.end())
        return c.kind == ItmField::Txt ? sqlText(it->second) : sqlNumber(std::stod(it->second));
    return c.kind == ItmField::Txt ? "''" : "0";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        fail("usage: make_h2o_catalogue <program folder> <definition> <output.sql>");
    ConsoleMsg msg;
    ui::setMsgService(&msg);
    sys::setProgramFolder(argv[1]);
    sys::setProgramBaseName("Varnel32");
    gszDecSep = ".";
    if (!CConfig::instance().LoadCFG("Varnel32") || !CDatabase::instance().OpenConnection(kDbVarnel, true))
        fail(std::string("cannot open the catalogue of ") + argv[1]);

    const Definition def = read(argv[2]);
    const std::vector<Column> cols = columns(def.table);
    H2OHeaders hdr;
    if (!hdr.bLoad())
        fail("cannot read TbCol");

    COndrix ondrix;
    // The pressure-drop band the selection's scan accepts, for the report.
    const double dpHigh = def.line == "dry" ? 1.2 : 1.1;
    std::ostringstream sql;
    std::map<std::string, std::pair<double, std::string>> largest; // kind/family/range -> capacity, code
    int failures = 0;

    sql << "-- " << def.table << " rows of the " << def.line << " line: written by make_h2o_catalogue from "
        << "data/tools/" << def.line << "-catalogue.def;\n-- do not edit by hand: edit the definition and rerun "
        << "the generator. flResaUn is the capacity of one unit, kW, rated\n-- by the coil engine at";
    for (const auto &[k, v] : def.nominal)
        sql << " " << k << "=" << v;
    sql << ",\n-- with the first header variant within the nominal fluid pressure drop; flSupUni is the engine's outer\n"
           "-- surface, m²; flVolInt the volume of tubes and headers, dm³.\n";

    std::ostringstream rows;
    for (size_t i = 0; i < def.models.size(); ++i) {
        ST_ITEM st = item(def.models[i]);
        st.iNumUnit = 1;
        const ST_H2O_DUTY nominal = duty(def, def.nominal);
        // The nominal capacity is that of the first header variant whose fluid
        // pressure drop keeps within the nominal limit (dp=, 70 kPa).
        int16_t rc = -1;
        try {
            for (int16_t n = 0; n < 10 && iCollVarCircuits(st, n) != 0; ++n) {
                ST_ITEM t = st;
                const int16_t r = iCalcCoilH2O(ondrix.engine(), t, n, 1, nominal, hdr);
                if (r == 0 && t.flDtReal <= nominal.flMaxDP) {
                    rc = 0;
                    st.flResaUn = t.flResaUn;
                    st.flDtReal = t.flDtReal;
                    st.iCircuit = t.iCircuit;
                    break;
                }
                // A rating above the nominal pressure drop is no nominal capacity.
                rc = r != 0 ? r : -1;
            }
        } catch (const vb::RuntimeError &e) {
            fail(st.szCod + ": " + std::to_string(e.number()) + " " + e.what());
        }
        if (rc != 0) {
            std::cerr << st.szCod << ": no header variant rates within the nominal pressure drop (last code " << rc
                      << ")\n";
            ++failures;
            continue;
        }
        auto &eng = ondrix.engine();
        st.flResaUn = round2(st.flResaUn);
        st.flSupUni = std::round(eng.A0() * 10.0) / 10.0;
        st.flVolInt = std::round((eng.Batt()->Volint() + eng.Coll()->VolintColl()) * 10.0) / 10.0;
        const ST_ITEM stored = st;

        std::cout << st.szCod << "  nominal W" << st.iCircuit << " " << st.flResaUn << " kW  dp " << round2(st.flDtReal)
                  << " kPa\n";
        for (const Duty &c : def.checks) {
            std::cout << "    " << c.name << ":";
            const ST_H2O_DUTY d = duty(def, c.v);
            for (int16_t n = 0; n < 10; ++n) {
                ST_ITEM t = stored;
                if (iCollVarCircuits(t, n) == 0)
                    break;
                const int16_t r = iCalcCoilH2O(eng, t, n, 1, d, hdr);
                const bool in = r == 0 && t.flDtReal >= 0.2 * d.flMaxDP && t.flDtReal <= dpHigh * d.flMaxDP;
                std::cout << "  W" << t.iCircuit << " ";
                if (r == 0)
                    std::cout << round2(t.flResaUn) << "kW/" << round2(t.flDtReal) << "kPa" << (in ? "*" : "");
                else
                    std::cout << "code " << r;
            }
            std::cout << "\n";
        }

        rows << (rows.tellp() > 0 ? ",\n  (" : "  (");
        for (size_t k = 0; k < cols.size(); ++k)
            rows << (k ? ", " : "") << value(stored, def.models[i], cols[k]);
        rows << ")";

        const std::string key = std::to_string(stored.iItmType) + "/" + std::to_string(stored.iFami) + "/" +
                                std::to_string(stored.iGamm);
        if (largest.find(key) == largest.end() || largest[key].first < stored.flResaUn)
            largest[key] = {stored.flResaUn, stored.szCod};
    }
    for (const auto &w : ondrix.takeMessages())
        std::cerr << "engine: " << w << "\n";
    if (failures)
        fail(std::to_string(failures) + " model(s) refused at the nominal conditions");

    sql << "INSERT INTO " << def.table << " (";
    for (size_t k = 0; k < cols.size(); ++k)
        sql << (k ? ", " : "") << cols[k].name;
    sql << ") VALUES\n" << rows.str() << ";\n";

    if (def.largest == "tbMaxBrine") {
        sql << "\n-- The largest model (highest nominal capacity) of each kind, family and range.\n"
            << "INSERT INTO tbMaxBrine (iType, iFami, iGamm, szCod) VALUES\n";
        bool first = true;
        for (const auto &[key, v] : largest) {
            int type = 0, fam = 0, gam = 0;
            std::sscanf(key.c_str(), "%d/%d/%d", &type, &fam, &gam);
            sql << (first ? "  (" : ",\n  (") << type << ", " << fam << ", " << gam << ", " << sqlText(v.second) << ")";
            first = false;
        }
        sql << ";\n";
    } else if (def.largest == "tbMaxDryCo") {
        sql << "\n-- The largest model (highest nominal capacity) of each range, by the range's description.\n"
            << "INSERT INTO tbMaxDryCo (szDes, szCod) VALUES\n";
        bool first = true;
        for (const auto &[key, v] : largest) {
            int type = 0, fam = 0, gam = 0;
            std::sscanf(key.c_str(), "%d/%d/%d", &type, &fam, &gam);
            db::Recordset rs;
            if (!bCatOpen(kDbVarnel, "SELECT szDes FROM TbGam WHERE iFami=? AND iGamm=?", rs, {fam, gam}) || rs.Eof())
                fail("no range " + std::to_string(fam) + "/" + std::to_string(gam) + " in TbGam");
            const std::string des = vb::Trim(rs["szDes"].toText());
            rs.Close();
            sql << (first ? "  (" : ",\n  (") << sqlText(des) << ", " << sqlText(v.second) << ")";
            first = false;
        }
        sql << ";\n";
    } else if (!def.largest.empty()) {
        fail("unknown largest-model table " + def.largest);
    }

    std::ofstream out(argv[3], std::ios::binary);
    out << sql.str();
    if (!out)
        fail(std::string("cannot write ") + argv[3]);
    CDatabase::instance().CloseConnection(kDbVarnel);
    ui::setMsgService(nullptr);
    return 0;
}
