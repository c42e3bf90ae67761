// The engine's tables in memory, and the set shared by the engines of one
// database file.
#include "coil/base/EngineTables.h"

#include "coil/base/EngineText.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <mutex>

namespace OndrixCoil {

namespace {

char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// SQLite's LIKE: "%" any run of characters, "_" any one, ASCII letters
// without regard to case.
bool like(const char *pattern, const char *text)
{
    // Walks the pattern and the text together. Each pattern character other than '%' uses up
    // exactly one text character, so "_a" matches "Xa" but not "a".
    for (; *pattern != '\0'; ++pattern, ++text) {
        // A run of '%' counts as one. If the run ends the pattern it matches whatever text is
        // left. Otherwise the rest of the pattern is tried against each remaining suffix of the
        // text. For example, "%ab" against "xAB" fails at "xAB" and matches at "AB".
        if (*pattern == '%') {
            while (*pattern == '%')
                ++pattern;
            if (*pattern == '\0')
                return true;
            for (; *text != '\0'; ++text)
                if (like(pattern, text))
                    return true;
            return false;
        }
        // The text ran out while a literal or '_' still needs a character, so there is no match.
        if (*text == '\0')
            return false;
        if (*pattern != '_' && foldAscii(*pattern) != foldAscii(*text))
            return false;
    }
    // The pattern is used up, so the text must be used up too: "ab" does not match "abc".
    return *text == '\0';
}

// "Null reads 0": an empty field gives 0, else the number it holds.
double numberOr0(const vb::Variant &v)
{
    return v.isNull() || v.isEmpty() ? 0.0 : vb::CDbl(v);
}

// "Null reads """: an empty field gives "", else its text.
std::string textOrEmpty(const vb::Variant &v)
{
    return v.isNull() || v.isEmpty() ? std::string() : vb::CStr(v);
}

bool holdsX(const vb::Variant &v)
{
    // Only a text value equal to "X" in either case gives true. A Null, a number or "XX" gives
    // false rather than raising.
    return v.isText() && equalNoCase(v.toText(), "X");
}

bool fieldBool(const vb::Variant &v)
{
    // A real Boolean is taken as it is. Any other value goes through CDbl, so 0 reads false and
    // every other number reads true.
    if (v.isBool())
        return v.toBool();
    return vb::CDbl(v) != 0; // Null raises 94, a text that is no number 13
}

RowError rowError(const vb::RuntimeError &e)
{
    // Keeps the number and description so that RowError::raise can later throw the same error.
    return RowError{e.number(), e.description()};
}

void readFamily(const db::Recordset &rs, const char *name, float (&c)[7])
{
    // Reads the seven columns name0 to name6 into c[0] to c[6]; "dt", for example, gives dt0 to
    // dt6. A failing conversion throws out to the row reader's catch.
    for (int i = 0; i <= 6; ++i)
        c[i] = vb::CSng(rs.Fields(name + std::to_string(i)));
}

FluidRow readFluid(const db::Recordset &rs)
{
    FluidRow r;
    // The whole row is read under one try. The first conversion that throws stops the reading and
    // leaves the later fields at their defaults. Its error is kept in r.error instead of ending
    // the load, so one bad row does not stop the other rows from loading.
    try {
        r.tiporef = vb::CStr(rs.Fields("tiporef"));
        r.Posizione = vb::CStr(rs.Fields("Posizione"));
        r.Nome = vb::CStr(rs.Fields("Nome"));
        r.glicole = fieldBool(rs.Fields("glicole"));
        r.gas = vb::CStr(rs.Fields("gas"));
        r.tempmin = vb::CSng(rs.Fields("tempmin"));
        r.tempmax = vb::CSng(rs.Fields("tempmax"));
        readFamily(rs, "dt", r.dt);
        readFamily(rs, "psat", r.psat);
        readFamily(rs, "hv", r.hv);
        readFamily(rs, "hl", r.hl);
        readFamily(rs, "condl", r.condl);
        readFamily(rs, "viscl", r.viscl);
        // The column is optional: FieldIndex gives a negative index when it is absent, and lnviscl
        // then stays false.
        if (const int i = rs.FieldIndex("lnviscl"); i >= 0)
            r.lnviscl = fieldBool(rs.Fields(i));
        readFamily(rs, "denl", r.denl);
        readFamily(rs, "cpl", r.cpl);
        readFamily(rs, "cpv", r.cpv);
        readFamily(rs, "pcr", r.pcr);
        readFamily(rs, "denv", r.denv);
        readFamily(rs, "viscv", r.viscv);
        readFamily(rs, "condv", r.condv);
        r.viscv0 = vb::CDbl(rs.Fields("viscv0"));
        const vb::Variant gas = rs.Fields("gas");
        // This test is exact and case-sensitive, unlike the table keys: "g" or "G " gives false.
        r.gasRow = gas.isText() && gas.toText() == "G";
    } catch (const vb::RuntimeError &e) {
        r.error = rowError(e);
    }
    return r;
}

FinRow readFin(const db::Recordset &rs)
{
    FinRow r;
    try {
        r.Posizione = vb::CStr(rs.Fields("Posizione"));
        r.mattub = textOrEmpty(rs.Fields("mattub"));
        r.forW = holdsX(rs.Fields("W"));
        r.forE = holdsX(rs.Fields("E"));
        r.forC = holdsX(rs.Fields("C"));
        // The flag is set only when Posizione reads as a number. A position that is not a number
        // leaves it false instead of raising.
        if (vb::IsNumeric(vb::Variant(r.Posizione))) {
            const double p = vb::CDbl(vb::Variant(r.Posizione));
            r.position30to32 = p == 30 || p == 31 || p == 32;
        }
        // The fields mix three rules. numberOr0 columns take Null as 0, and textOrEmpty columns
        // take it as "". Plain CSng, CInt, CByte and CStr fields have no such fallback, so a
        // failure there becomes the row's error.
        r.poscombo = vb::CByte(rs.Fields("poscombo"));
        r.Ptr = vb::CSng(numberOr0(rs.Fields("Ptr")));
        r.ptr_st = textOrEmpty(rs.Fields("ptr_st"));
        r.dit_st = textOrEmpty(rs.Fields("dit_st"));
        r.Palt = vb::CSng(numberOr0(rs.Fields("Palt")));
        r.Geometria = textOrEmpty(rs.Fields("Geometria"));
        const vb::Variant confSt = rs.Fields("Conf_St");
        // Conf_St reads a Null as 0, while TypAll below stays empty on a Null.
        r.Conf_St = confSt.isNull() ? 0 : vb::CByte(confSt);
        r.Nome = textOrEmpty(rs.Fields("Nome"));
        // Both names are trimmed and lowered once here, so callers can compare them directly.
        r.nome = vb::LCase(vb::Trim(r.Nome));
        r.tipoAletta = vb::LCase(vb::Trim(textOrEmpty(rs.Fields("TipoAletta"))));
        r.Config = vb::CSng(rs.Fields("Config"));
        r.Cgrande = vb::CSng(rs.Fields("Cgrande"));
        r.Cc = vb::CSng(rs.Fields("Cc"));
        r.Nn = vb::CSng(rs.Fields("Nn"));
        r.A = vb::CSng(rs.Fields("A"));
        r.N = vb::CSng(rs.Fields("N"));
        r.B = vb::CSng(rs.Fields("B"));
        r.maxtubi = vb::CInt(rs.Fields("maxtubi"));
        r.mintubi = vb::CInt(rs.Fields("mintubi"));
        r.maxlp = vb::CInt(rs.Fields("maxlp"));
        r.minlp = vb::CInt(rs.Fields("minlp"));
        r.maxranghi = vb::CInt(rs.Fields("maxranghi"));
        r.minranghi = vb::CInt(rs.Fields("minranghi"));
        r.materialialette = vb::CStr(rs.Fields("materialialette"));
        // The limit sets come from columns numbered from 1: maxpassoalette1 goes into
        // maxpassoal[0].
        for (int i = 0; i < 4; ++i) {
            r.maxpassoal[i] = vb::CSng(rs.Fields("maxpassoalette" + std::to_string(i + 1)));
            r.minpassoal[i] = vb::CSng(rs.Fields("minpassoalette" + std::to_string(i + 1)));
        }
        r.fkalfa = vb::CSng(rs.Fields("fkalfa"));
        r.fkdpv = vb::CSng(rs.Fields("fkdpv"));
        (void)vb::CStr(rs.Fields("ptr_st")); // the tube's copy: a Null raises
        r.condtubi = vb::CSng(numberOr0(rs.Fields("condtubi")));
        r.dia = vb::CSng(numberOr0(rs.Fields("dia")));
        r.Mattub = textOrEmpty(rs.Fields("Mattub"));
        r.Sptub = vb::CSng(numberOr0(rs.Fields("Sptub")));
        r.Dit = vb::CSng(numberOr0(rs.Fields("Dit")));
        r.Spal = vb::CSng(numberOr0(rs.Fields("Spal")));
        const vb::Variant typAll = rs.Fields("TypAll");
        if (!typAll.isNull())
            r.TypAll = vb::CByte(typAll);
        r.Matale = textOrEmpty(rs.Fields("Matale"));
        r.condal = vb::CSng(rs.Fields("condal"));
    } catch (const vb::RuntimeError &e) {
        r.error = rowError(e);
    }
    return r;
}

std::optional<double> optionalNumber(const vb::Variant &v)
{
    if (v.isNull() || v.isEmpty())
        return std::nullopt;
    return vb::CDbl(v);
}

// What identifies one version of a database file: its size, its time of
// change and SQLite's file change counter (bytes 24 to 27 of the header).
struct FileStamp {
    long long size = -1;
    long long mtimeNs = 0;
    long long inode = 0;
    uint32_t changeCounter = 0;
    bool operator==(const FileStamp &) const = default;
};

FileStamp stampOf(const std::string &path)
{
    // If stat fails, the stamp keeps size -1 and zeros. It still takes part in the comparison in
    // of, so an unreadable file compares equal to its last unreadable stamp.
    FileStamp s;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return s;
    s.size = static_cast<long long>(st.st_size);
    // The time is seconds times 10^9 plus the nanosecond part. Two writes within one second
    // therefore differ when the file system keeps sub-second times.
    s.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    s.inode = static_cast<long long>(st.st_ino);
    std::ifstream in(path, std::ios::binary);
    unsigned char header[28] = {};
    // The counter is read big-endian from bytes 24 to 27; for example, 00 00 01 02 gives 258. It
    // stays 0 when the file is shorter than 28 bytes.
    if (in.read(reinterpret_cast<char *>(header), sizeof header))
        s.changeCounter = (uint32_t(header[24]) << 24) | (uint32_t(header[25]) << 16) |
                          (uint32_t(header[26]) << 8) | uint32_t(header[27]);
    return s;
}

} // namespace

void raiseNoCurrentRecord()
{
    throw vb::RuntimeError(3021, "Either BOF or EOF is True, or the current record has been "
                                 "deleted. Requested operation requires a current record.");
}

bool equalNoCase(const std::string &a, const std::string &b)
{
    // Lengths are compared first. Then the bytes are compared after ASCII folding: "Aletta" equals
    // "ALETTA", but non-ASCII letters must match exactly.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    return true;
}

EngineTables::EngineTables(db::Connection &conn)
{
    // Runs one query on the shared connection and hands each row to row in the order the database
    // returns it. The vectors keep that order, and every first-match look-up below depends on it.
    const auto read = [&](const char *sql, auto &&row) {
        db::Recordset rs;
        rs.Open(sql, conn);
        for (; !rs.Eof(); rs.MoveNext())
            row(rs);
    };
    // Only the fluid and fin readers catch errors per row. An exception from Open, or from the
    // tipotubo, MnCollettori, Sp007 or InsertErrors readers, leaves the constructor, and no set is
    // made.
    read("SELECT * FROM Refrigeranti", [&](const db::Recordset &rs) { fluids_.push_back(readFluid(rs)); });
    read("SELECT * FROM Aletta", [&](const db::Recordset &rs) { fins_.push_back(readFin(rs)); });
    read("SELECT * FROM tipotubo", [&](const db::Recordset &rs) {
        TubeTypeRow r;
        r.TipoTubo = vb::CInt(rs.Fields("TipoTubo"));
        r.catipo = vb::CSng(rs.Fields("catipo"));
        r.ntipo = vb::CSng(rs.Fields("ntipo"));
        r.atipo = vb::CSng(rs.Fields("atipo"));
        r.btipo = vb::CSng(rs.Fields("btipo"));
        r.cakers = vb::CSng(rs.Fields("cakers"));
        r.nakers = vb::CSng(rs.Fields("nakers"));
        r.csaha = vb::CSng(rs.Fields("csaha"));
        r.nsaha = vb::CSng(rs.Fields("nsaha"));
        tubeTypes_.push_back(r);
    });
    read("SELECT * FROM MnCollettori", [&](const db::Recordset &rs) {
        HeaderSizeRow r;
        r.MN = vb::CStr(rs.Fields("MN"));
        r.MatColl = textOrEmpty(rs.Fields("MatColl"));
        r.CTA = vb::CInt(rs.Fields("CTA"));
        r.Diametro1 = numberOr0(rs.Fields("Diametro1"));
        r.Diametro2 = numberOr0(rs.Fields("Diametro2"));
        r.DcollEst = numberOr0(rs.Fields("DcollEst"));
        r.SpColl = numberOr0(rs.Fields("SpColl"));
        headerSizes_.push_back(r);
    });
    read("SELECT * FROM Sp007", [&](const db::Recordset &rs) {
        StandardHeaderRow r;
        r.Geometria = textOrEmpty(rs.Fields("Geometria"));
        r.nalimMin = numberOr0(rs.Fields("nalimMin"));
        r.nalimMax = numberOr0(rs.Fields("nalimMax"));
        r.MN = textOrEmpty(rs.Fields("MN"));
        r.MatColl = textOrEmpty(rs.Fields("MatColl"));
        for (int i = 0; i < 12; ++i)
            r.Ranghi[i] = optionalNumber(rs.Fields("Ranghi" + std::to_string(i + 1)));
        standardHeaders_.push_back(r);
    });
    read("SELECT * FROM InsertErrors", [&](const db::Recordset &rs) {
        static const char *const columns[] = {"szItalian", "szEnglish", "szFrench", "szGerman",
                                              "szSpanish"};
        ErrorRow r;
        r.id = vb::CLng(rs.Fields("id"));
        for (int i = 0; i < 5; ++i) {
            const vb::Variant v = rs.Fields(columns[i]);
            // A text field is kept as stored, untrimmed. Any other value goes through fieldText,
            // so a Null gives "" and a number gives its trimmed text.
            r.text[i] = v.isText() ? v.toText() : fieldText(v);
        }
        errors_.push_back(r);
    });
}

std::shared_ptr<const EngineTables> EngineTables::of(const std::string &path, db::Connection &conn)
{
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const EngineTables> tables;
    };
    static std::mutex mutex;
    static std::map<std::string, Entry> cache;

    // One lock covers the stamp, the look-up and any reload, so threads asking for the same file
    // at once read it only once. Calls for other files wait while a load runs.
    std::lock_guard<std::mutex> lock(mutex);
    const FileStamp stamp = stampOf(path);
    // operator[] adds an empty entry for a new path, and its null tables force the first load.
    Entry &e = cache[path];
    // The tables are reloaded when none are held yet or when any part of the stamp differs. A
    // replaced set stays alive for engines still holding its shared_ptr. If the load throws, the
    // entry keeps its old set and stamp, so the next call tries again.
    if (!e.tables || !(e.stamp == stamp)) {
        e.tables = std::make_shared<const EngineTables>(conn);
        e.stamp = stamp;
    }
    return e.tables;
}

const FluidRow *EngineTables::fluid(const std::string &posizione) const
{
    // Returns the first matching row in table order; a later row with the same position is never
    // returned.
    for (const FluidRow &r : fluids_)
        if (equalNoCase(r.Posizione, posizione))
            return &r;
    return nullptr;
}

const FinRow *EngineTables::fin(const std::string &posizione, const std::string &coilType,
                                bool anyType, const std::string &mattub) const
{
    // column selects the W, E or C flag, and -1 (anyType) skips the flag test. The coil type is
    // checked before the loop, so an unknown type raises even when no row would match.
    int column = -1;
    if (!anyType) {
        if (equalNoCase(coilType, "W"))
            column = 0;
        else if (equalNoCase(coilType, "E"))
            column = 1;
        else if (equalNoCase(coilType, "C"))
            column = 2;
        else
            throw vb::RuntimeError(1, "no such column: " + coilType);
    }
    for (const FinRow &r : fins_) {
        if (!equalNoCase(r.Posizione, posizione) || !equalNoCase(r.mattub, mattub))
            continue;
        // With column -1 every row passes. A coilType of "e" sets column 1 and skips rows without
        // 'X' in E.
        if (column == 0 ? !r.forW : column == 1 ? !r.forE : column == 2 ? !r.forC : false)
            continue;
        return &r;
    }
    return nullptr;
}

const FinRow *EngineTables::firstFin(const std::string &posizione) const
{
    // The table's key orders the rows of a position by tube material.
    const FinRow *first = nullptr;
    // Keeps the matching row with the smallest folded mattub. The strict < keeps the earlier row
    // on a tie: for "Cu", "al", "AL" the result is "al", because the later "AL" only ties.
    for (const FinRow &r : fins_) {
        if (!equalNoCase(r.Posizione, posizione))
            continue;
        if (first == nullptr)
            first = &r;
        else {
            std::string a = r.mattub, b = first->mattub;
            for (char &c : a)
                c = foldAscii(c);
            for (char &c : b)
                c = foldAscii(c);
            if (a < b)
                first = &r;
        }
    }
    return first;
}

const TubeTypeRow *EngineTables::tubeType(int tipoTubo) const
{
    for (const TubeTypeRow &r : tubeTypes_)
        if (r.TipoTubo == tipoTubo)
            return &r;
    return nullptr;
}

const HeaderSizeRow *EngineTables::headerBySize(const std::string &mn, int cta) const
{
    for (const HeaderSizeRow &r : headerSizes_)
        if (r.CTA == cta && equalNoCase(r.MN, mn))
            return &r;
    return nullptr;
}

const HeaderSizeRow *EngineTables::headerByDiameter(const std::string &matColl, double d1,
                                                    double d2, int cta) const
{
    for (const HeaderSizeRow &r : headerSizes_)
        if (r.CTA == cta && r.Diametro1 >= d1 && r.Diametro2 < d2 && equalNoCase(r.MatColl, matColl))
            return &r;
    return nullptr;
}

const HeaderSizeRow *EngineTables::headerByOutsideDiameter(double dcollEst) const
{
    // The comparison is exact double equality, so the value must equal the stored one precisely.
    for (const HeaderSizeRow &r : headerSizes_)
        if (r.DcollEst == dcollEst)
            return &r;
    return nullptr;
}

std::optional<StandardHeader> EngineTables::standardHeader(const std::string &geometria,
                                                           double nalim,
                                                           const std::string &matColl,
                                                           int rows) const
{
    // geometria goes into the pattern as it is. A '%' or '_' inside it acts as a wildcard, and an
    // empty geometria gives "%%", which matches every row.
    const std::string pattern = "%" + geometria + "%";
    for (const StandardHeaderRow &r : standardHeaders_) {
        // Both ends of the circuit band count: nalimMin <= nalim <= nalimMax.
        if (!(r.nalimMin <= nalim && r.nalimMax >= nalim) || !equalNoCase(r.MatColl, matColl) ||
            !like(pattern.c_str(), r.Geometria.c_str()))
            continue;
        StandardHeader h;
        h.MN = r.MN;
        // rows picks column Ranghi<rows>: 4 gives Ranghi4 at index 3. A Null there leaves ProfSTD
        // empty.
        h.ProfSTD = r.Ranghi[rows - 1];
        // The pipe of that size; of two (ordinary and air-handling units)
        // the ordinary one comes first.
        const HeaderSizeRow *pipe = nullptr;
        // Among pipes of the same size code, whatever their material, the one with the smallest
        // CTA wins, and the first is kept on a tie.
        for (const HeaderSizeRow &p : headerSizes_)
            if (equalNoCase(p.MN, r.MN) && (pipe == nullptr || p.CTA < pipe->CTA))
                pipe = &p;
        if (pipe != nullptr) {
            h.DcollEst = pipe->DcollEst;
            h.SpColl = pipe->SpColl;
            // The inside diameter is the outside diameter minus two walls: 42 and 1.5 give 39.
            h.Dcoll = pipe->DcollEst - pipe->SpColl * 2;
        }
        return h;
    }
    return std::nullopt;
}

std::optional<std::string> EngineTables::errorText(int32_t id, int language) const
{
    // Returns the first row with the id. language indexes the columns in the order szItalian,
    // szEnglish, szFrench, szGerman, szSpanish.
    for (const ErrorRow &r : errors_)
        if (r.id == id)
            return r.text[language];
    return std::nullopt;
}

} // namespace OndrixCoil
