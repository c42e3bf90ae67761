#pragma once
// The tables of the engine database that a rating reads, held in memory:
// working fluids (Refrigeranti), fin geometries (Aletta), tube inner-surface
// types (tipotubo), header pipes (MnCollettori), standard headers (Sp007) and
// the texts of the error codes (InsertErrors).
//
// They never change while the engine runs: every engine object of the
// process that opens the same database file shares one read-only set, read
// from the file when the first of them is created (EngineTables::of, safe
// when several threads create engines at once). A file that has changed
// since (tests write rows into their copy) is read again for the engines
// created afterwards; an engine keeps the set it was created with.
//
// The look-ups answer as the engine's queries on the file did: text keys
// compared without regard to case (ASCII), the first row in the order the
// database returned it.
#include "platform/db/Database.h"
#include "platform/vb/RuntimeError.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OndrixCoil {

// A field value that may raise when the row is used: the conversion error
// of a value the row's reader could not take (a Null where a number is
// needed), raised by the look-up as the recordset's reader would have.
struct RowError {
    int number = 0;
    std::string description;
    [[noreturn]] void raise() const { throw vb::RuntimeError(number, description); }
};

// One row of Refrigeranti: the fluid's texts, range (degC) and its property
// polynomials, coefficient i multiplying t^i.
struct FluidRow {
    std::string Posizione, tiporef, Nome, gas;
    bool glicole = false;
    bool gasRow = false; // column gas holds the text "G"
    float tempmin = 0, tempmax = 0;
    // viscl gives the natural logarithm of the kinematic viscosity (column
    // lnviscl; a database without the column holds plain polynomials).
    bool lnviscl = false;
    float dt[7]{}, psat[7]{}, hv[7]{}, hl[7]{}, condl[7]{}, viscl[7]{}, denl[7]{}, cpl[7]{};
    float cpv[7]{}, pcr[7]{}, denv[7]{}, viscv[7]{}, condv[7]{};
    double viscv0 = 0;
    std::optional<RowError> error;
};

// One row of Aletta, its values as the fin loader takes them.
struct FinRow {
    std::string Posizione;       // as stored
    std::string mattub;          // tube material of the row
    bool forW = false, forE = false, forC = false; // columns W, E, C hold 'X'
    bool position30to32 = false; // Posizione reads as 30, 31 or 32
    uint8_t poscombo = 0;
    float Ptr = 0, Palt = 0;     // m
    std::string ptr_st, dit_st, Geometria;
    uint8_t Conf_St = 0;
    std::string Nome;            // as stored
    std::string nome;            // trimmed, lower case
    std::string tipoAletta;      // trimmed, lower case
    float Config = 0, Cgrande = 0, Cc = 0, Nn = 0, A = 0, N = 0, B = 0;
    int16_t maxtubi = 0, mintubi = 0, maxlp = 0, minlp = 0, maxranghi = 0, minranghi = 0;
    std::string materialialette;
    float maxpassoal[4]{}, minpassoal[4]{}; // mm, limit sets 1 to 4
    float fkalfa = 0, fkdpv = 0;
    float condtubi = 0, dia = 0, Sptub = 0, Dit = 0, Spal = 0;
    std::string Mattub;
    std::optional<uint8_t> TypAll;
    std::string Matale;
    float condal = 0;
    std::optional<RowError> error;
};

// One row of tipotubo.
struct TubeTypeRow {
    int TipoTubo = 0;
    float catipo = 0, ntipo = 0, atipo = 0, btipo = 0, cakers = 0, nakers = 0, csaha = 0,
          nsaha = 0;
};

// One row of MnCollettori: size code, material, air-handling flag, the band
// Diametro2 < D <= Diametro1 of required inside diameters (mm), outside
// diameter and wall (mm).
struct HeaderSizeRow {
    std::string MN, MatColl;
    int CTA = 0;
    double Diametro1 = 0, Diametro2 = 0, DcollEst = 0, SpColl = 0;
};

// One row of Sp007: standard header by geometry and circuit count, and the
// standard header depth for 1 to 12 rows (empty when the column is Null).
struct StandardHeaderRow {
    std::string Geometria, MN, MatColl;
    double nalimMin = 0, nalimMax = 0;
    std::array<std::optional<double>, 12> Ranghi;
};

// The standard header of a geometry and circuit count, with its pipe (the
// pipe's values are empty when MnCollettori has no row of that size).
struct StandardHeader {
    std::string MN;
    std::optional<double> DcollEst, SpColl, Dcoll; // mm
    std::optional<double> ProfSTD;
};

class EngineTables {
public:
    // The tables of the database file at path, read from conn (an open
    // connection to that file) when no engine has read this version of the
    // file yet.
    static std::shared_ptr<const EngineTables> of(const std::string &path, db::Connection &conn);

    // Reads the tables through an open connection.
    explicit EngineTables(db::Connection &conn);

    // The fluid of a position; nullptr when the table has none.
    const FluidRow *fluid(const std::string &posizione) const;
    // The fin row of a position and tube material for a coil type: when
    // anyType is false the coil type names the column that must hold 'X'
    // (W, E or C; another name raises the database's error for an unknown
    // column). nullptr when no row matches.
    const FinRow *fin(const std::string &posizione, const std::string &coilType, bool anyType,
                      const std::string &mattub) const;
    // The first fin row of a position (by tube material); nullptr when none.
    const FinRow *firstFin(const std::string &posizione) const;
    const TubeTypeRow *tubeType(int tipoTubo) const;
    // Header pipes: by size code and air-handling flag; by material and the
    // band that holds a required diameter (Diametro1 >= d1, Diametro2 < d2);
    // by outside diameter (mm, exact).
    const HeaderSizeRow *headerBySize(const std::string &mn, int cta) const;
    const HeaderSizeRow *headerByDiameter(const std::string &matColl, double d1, double d2,
                                          int cta) const;
    const HeaderSizeRow *headerByOutsideDiameter(double dcollEst) const;
    // The first standard header whose Geometria is LIKE %geometria% and
    // whose circuit band holds nalim, of the material; rows 1 to 12.
    std::optional<StandardHeader> standardHeader(const std::string &geometria, double nalim,
                                                 const std::string &matColl, int rows) const;
    // The text of an error code in a language column (0 Italian .. 4
    // Spanish): empty when the table has no row for the code, "" for a Null.
    std::optional<std::string> errorText(int32_t id, int language) const;

    size_t fluidCount() const { return fluids_.size(); }

private:
    std::vector<FluidRow> fluids_;
    std::vector<FinRow> fins_;
    std::vector<TubeTypeRow> tubeTypes_;
    std::vector<HeaderSizeRow> headerSizes_;
    std::vector<StandardHeaderRow> standardHeaders_;
    struct ErrorRow {
        int32_t id = 0;
        std::array<std::string, 5> text;
    };
    std::vector<ErrorRow> errors_;
};

// Raises the error of reading a row that is not there (3021, as the
// recordset reader raises it).
[[noreturn]] void raiseNoCurrentRecord();

// Text equality without regard to ASCII case, as the tables' keys compare.
bool equalNoCase(const std::string &a, const std::string &b);

} // namespace OndrixCoil
