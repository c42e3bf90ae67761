/*
 * Maps the columns of catalogue and work-table rows onto ST_ITEM members by name. vItmWorkFields
 * gives every known column with its kind and a member accessor. Four fixed column lists (common,
 * hot, cold, work results) are resolved to those entries once, and vReadList reads a list from a
 * recordset through the statement's column map. vLoadStItm reads the common columns, clears the
 * kind-specific and result members, then reads the lists its kind selects. vResetStItm empties a
 * record but keeps its dimension flags, and bFindStItm loads one catalogue model into the record.
 */
#include "app/catalog/CatItem.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/catalog/ItmTable.h"
#include "platform/vb/Text.h"

#include <map>

// Each accessor is a captureless lambda that returns the address of one ST_ITEM member as void *.
// The entry's kind (Int, Dbl, Txt) decides which typed accessor, i, fl or sz, vReadField uses on
// it, so the kind must match the member's type.
#define FLD(n) [](ST_ITEM &s) -> void * { return &s.n; }

const std::vector<ItmField> &vItmWorkFields()
{
    // The table is built on the first call and never changed. The addresses of its entries and the
    // names they hold therefore stay valid for the index in fldByName and the cached vectors in
    // fieldsOf.
    static const std::vector<ItmField> fields = {
        {"iFami", ItmField::Int, FLD(iFami)},
        {"iGamm", ItmField::Int, FLD(iGamm)},
        {"szCod", ItmField::Txt, FLD(szCod)},
        {"szDes", ItmField::Txt, FLD(szDes)},
        {"szImgFre", ItmField::Txt, FLD(szImgFre)},
        {"szImgH2o", ItmField::Txt, FLD(szImgH2o)},
        {"szImgFrT", ItmField::Txt, FLD(szImgFrT)},
        {"szImgH2T", ItmField::Txt, FLD(szImgH2T)},
        {"szImgFrH", ItmField::Txt, FLD(szImgFrH)},
        {"szImgFrV", ItmField::Txt, FLD(szImgFrV)},
        {"szImgH2H", ItmField::Txt, FLD(szImgH2H)},
        {"szImgH2V", ItmField::Txt, FLD(szImgH2V)},
        {"szAtBaIn", ItmField::Txt, FLD(szAtBaIn)},
        {"szAtBaOu", ItmField::Txt, FLD(szAtBaOu)},
        {"szAtSbIn", ItmField::Txt, FLD(szAtSbIn)},
        {"szAtSbOu", ItmField::Txt, FLD(szAtSbOu)},
        {"szPasAle", ItmField::Txt, FLD(szPasAle)},
        {"flPasAle", ItmField::Dbl, FLD(flPasAle)},
        {"flResaUn", ItmField::Dbl, FLD(flResaUn)},
        {"flFrecci", ItmField::Dbl, FLD(flFrecci)},
        {"flPorAri", ItmField::Dbl, FLD(flPorAri)},
        {"flSupUni", ItmField::Dbl, FLD(flSupUni)},
        {"flVolInt", ItmField::Dbl, FLD(flVolInt)},
        {"flDiaVen", ItmField::Dbl, FLD(flDiaVen)},
        {"flGirMin", ItmField::Dbl, FLD(flGirMin)},
        {"flAssAmp", ItmField::Dbl, FLD(flAssAmp)},
        {"flAsWatt", ItmField::Dbl, FLD(flAsWatt)},
        {"flAsSbWt", ItmField::Dbl, FLD(flAsSbWt)},
        {"flAsSbLH", ItmField::Dbl, FLD(flAsSbLH)},
        {"fl__Peso", ItmField::Dbl, FLD(fl__Peso)},
        {"flLivSon", ItmField::Dbl, FLD(flLivSon)},
        {"flDbaMet", ItmField::Dbl, FLD(flDbaMet)},
        {"flPreSon", ItmField::Dbl, FLD(flPreSon)},
        {"flSonNor", ItmField::Dbl, FLD(flSonNor)},
        {"flLenPac", ItmField::Dbl, FLD(flLenPac)},
        {"flTMinMo", ItmField::Dbl, FLD(flTMinMo)},
        {"flTMaxMo", ItmField::Dbl, FLD(flTMaxMo)},
        {"flTMinEs", ItmField::Dbl, FLD(flTMinEs)},
        {"flFattC0", ItmField::Dbl, FLD(flFattC0)},
        {"flFattC1", ItmField::Dbl, FLD(flFattC1)},
        {"flPrisNH", ItmField::Dbl, FLD(flPrisNH)},
        {"flPrisEV", ItmField::Dbl, FLD(flPrisEV)},
        {"flPrisWW", ItmField::Dbl, FLD(flPrisWW)},
        {"iNdxVisu", ItmField::Int, FLD(iNdxVisu)},
        {"iDelStar", ItmField::Int, FLD(iDelStar)},
        {"iCalType", ItmField::Int, FLD(iCalType)},
        {"iSelMain", ItmField::Int, FLD(iSelMain)},
        {"iSel_Ndx", ItmField::Int, FLD(iSel_Ndx)},
        {"iSelFraM", ItmField::Int, FLD(iSelFraM)},
        {"iBatType", ItmField::Int, FLD(iBatType)},
        {"iItmType", ItmField::Int, FLD(iItmType)},
        {"iFluType", ItmField::Int, FLD(iFluType)},
        {"iNumTubi", ItmField::Int, FLD(iNumTubi)},
        {"iNumRang", ItmField::Int, FLD(iNumRang)},
        {"iNumMoto", ItmField::Int, FLD(iNumMoto)},
        {"iNumPoli", ItmField::Int, FLD(iNumPoli)},
        {"iGeometr", ItmField::Int, FLD(iGeometr)},
        {"iGeomCod", ItmField::Int, FLD(iGeomCod)},
        {"iCollega", ItmField::Int, FLD(iCollega)},
        {"iFlgScam", ItmField::Int, FLD(iFlgScam)},
        {"iFlgCarr", ItmField::Int, FLD(iFlgCarr)},
        {"iFlgAlim", ItmField::Int, FLD(iFlgAlim)},
        {"iFlgMoto", ItmField::Int, FLD(iFlgMoto)},
        {"iFlgSbri", ItmField::Int, FLD(iFlgSbri)},
        {"iStdAlim", ItmField::Int, FLD(iStdAlim)},
        {"iCollet0", ItmField::Int, FLD(iCollet0)},
        {"iCollet1", ItmField::Int, FLD(iCollet1)},
        {"iCollet2", ItmField::Int, FLD(iCollet2)},
        {"iCollet3", ItmField::Int, FLD(iCollet3)},
        {"iCollet4", ItmField::Int, FLD(iCollet4)},
        {"iCollet5", ItmField::Int, FLD(iCollet5)},
        {"iCollet6", ItmField::Int, FLD(iCollet6)},
        {"iCollet7", ItmField::Int, FLD(iCollet7)},
        {"iCollet8", ItmField::Int, FLD(iCollet8)},
        {"iCollet9", ItmField::Int, FLD(iCollet9)},
        {"iCircui0", ItmField::Int, FLD(iCircui0)},
        {"iCircui1", ItmField::Int, FLD(iCircui1)},
        {"iCircui2", ItmField::Int, FLD(iCircui2)},
        {"iCircui3", ItmField::Int, FLD(iCircui3)},
        {"iCircui4", ItmField::Int, FLD(iCircui4)},
        {"iCircui5", ItmField::Int, FLD(iCircui5)},
        {"iCircui6", ItmField::Int, FLD(iCircui6)},
        {"iCircui7", ItmField::Int, FLD(iCircui7)},
        {"iCircui8", ItmField::Int, FLD(iCircui8)},
        {"iCircui9", ItmField::Int, FLD(iCircui9)},
        {"iColleN0", ItmField::Int, FLD(iColleN0)},
        {"iColleN1", ItmField::Int, FLD(iColleN1)},
        {"iColleN2", ItmField::Int, FLD(iColleN2)},
        {"iColleN3", ItmField::Int, FLD(iColleN3)},
        {"iColleN4", ItmField::Int, FLD(iColleN4)},
        {"iColleN5", ItmField::Int, FLD(iColleN5)},
        {"iColleN6", ItmField::Int, FLD(iColleN6)},
        {"iColleN7", ItmField::Int, FLD(iColleN7)},
        {"iColleN8", ItmField::Int, FLD(iColleN8)},
        {"iColleN9", ItmField::Int, FLD(iColleN9)},
        {"iVerDimH", ItmField::Int, FLD(iVerDimH)},
        {"iVerDimL", ItmField::Int, FLD(iVerDimL)},
        {"iVerDimP", ItmField::Int, FLD(iVerDimP)},
        {"iHorDimH", ItmField::Int, FLD(iHorDimH)},
        {"iHorDimL", ItmField::Int, FLD(iHorDimL)},
        {"iHorDimP", ItmField::Int, FLD(iHorDimP)},
        {"szQuotaA", ItmField::Txt, FLD(szQuotaA)},
        {"szQuotaB", ItmField::Txt, FLD(szQuotaB)},
        {"szQuotaC", ItmField::Txt, FLD(szQuotaC)},
        {"szQuotaD", ItmField::Txt, FLD(szQuotaD)},
        {"szQuotaE", ItmField::Txt, FLD(szQuotaE)},
        {"szQuotaF", ItmField::Txt, FLD(szQuotaF)},
        {"szQuotaG", ItmField::Txt, FLD(szQuotaG)},
        {"szQuotaH", ItmField::Txt, FLD(szQuotaH)},
        {"szQuotaI", ItmField::Txt, FLD(szQuotaI)},
        {"szQuotaJ", ItmField::Txt, FLD(szQuotaJ)},
        {"szQuotaK", ItmField::Txt, FLD(szQuotaK)},
        {"szQuotaL", ItmField::Txt, FLD(szQuotaL)},
        {"szQuotaM", ItmField::Txt, FLD(szQuotaM)},
        {"szQuotaN", ItmField::Txt, FLD(szQuotaN)},
        {"szQuotaO", ItmField::Txt, FLD(szQuotaO)},
        {"szQuotaP", ItmField::Txt, FLD(szQuotaP)},
        {"szQuotaQ", ItmField::Txt, FLD(szQuotaQ)},
        {"szQuotaR", ItmField::Txt, FLD(szQuotaR)},
        {"szQuotaS", ItmField::Txt, FLD(szQuotaS)},
        {"szQuotaT", ItmField::Txt, FLD(szQuotaT)},
        {"szQuotaU", ItmField::Txt, FLD(szQuotaU)},
        {"szQuotaV", ItmField::Txt, FLD(szQuotaV)},
        {"szQuotaW", ItmField::Txt, FLD(szQuotaW)},
        {"szQuotaX", ItmField::Txt, FLD(szQuotaX)},
        {"szQuotaY", ItmField::Txt, FLD(szQuotaY)},
        {"szQuotaZ", ItmField::Txt, FLD(szQuotaZ)},
        {"szDesGe0", ItmField::Txt, FLD(szDesGe0)},
        {"szDesGe1", ItmField::Txt, FLD(szDesGe1)},
        {"iCollNdx", ItmField::Int, FLD(iCollNdx)},
        {"iCollett", ItmField::Int, FLD(iCollett)},
        {"iCircuit", ItmField::Int, FLD(iCircuit)},
        {"iSelType", ItmField::Int, FLD(iSelType)},
        {"iWarnTem", ItmField::Int, FLD(iWarnTem)},
        {"iNumUnit", ItmField::Int, FLD(iNumUnit)},
        {"flResaPu", ItmField::Dbl, FLD(flResaPu)},
        {"flPorFlu", ItmField::Dbl, FLD(flPorFlu)},
        {"flTUsFlu", ItmField::Dbl, FLD(flTUsFlu)},
        {"flMargin", ItmField::Dbl, FLD(flMargin)},
        {"flDtReal", ItmField::Dbl, FLD(flDtReal)},
        {"flSonTot", ItmField::Dbl, FLD(flSonTot)},
        {"flDeltaP", ItmField::Dbl, FLD(flDeltaP)},
        {"flDeltaS", ItmField::Dbl, FLD(flDeltaS)},
    };
    return fields;
}

namespace {

// The common columns that vLoadStItm reads from every row, in reading order.
const std::vector<std::string_view> kCatCols = {
    "iFami", "iGamm", "szCod", "szDes", "szImgFre", "szImgH2o",
    "szAtBaIn", "szAtBaOu", "szAtSbIn", "szAtSbOu", "szPasAle", "flPasAle",
    "flResaUn", "flFrecci", "flPorAri", "flSupUni", "flVolInt", "flDiaVen",
    "flGirMin", "flAssAmp", "flAsWatt", "flAsSbWt", "flAsSbLH", "fl__Peso",
    "flLivSon", "flDbaMet", "flPreSon", "flSonNor", "flLenPac", "flTMinMo",
    "flTMaxMo", "flTMinEs", "flFattC0", "flFattC1", "flPrisNH", "flPrisEV",
    "flPrisWW", "iNdxVisu", "iDelStar", "iCalType", "iSelMain", "iSel_Ndx",
    "iSelFraM", "iItmType", "iFluType", "iNumTubi", "iNumRang", "iNumMoto",
    "iGeometr", "iGeomCod", "iCollega", "iFlgScam", "iFlgCarr", "iFlgAlim",
    "iFlgMoto", "iFlgSbri", "iCollet0", "iCollet1", "iCollet2", "iCollet3",
    "iCollet4", "iCollet5", "iCollet6", "iCollet7", "iCollet8", "iCollet9",
    "iCircui0", "iCircui1", "iCircui2", "iCircui3", "iCircui4", "iCircui5",
    "iCircui6", "iCircui7", "iCircui8", "iCircui9", "iColleN0", "iColleN1",
    "iColleN2", "iColleN3", "iColleN4", "iColleN5", "iColleN6", "iColleN7",
    "iColleN8", "iColleN9", "iStdAlim", "szQuotaA", "szQuotaB", "szQuotaC",
    "szQuotaD", "szQuotaE", "szQuotaF", "szQuotaG", "szQuotaH", "szQuotaI",
    "szQuotaJ", "szQuotaK", "szQuotaL", "szQuotaM", "szQuotaN", "szQuotaO",
    "szQuotaP", "szQuotaQ", "szQuotaR", "szQuotaS", "szQuotaT", "szQuotaU",
    "szQuotaV", "szQuotaW", "szQuotaX", "szQuotaY", "szQuotaZ", "szDesGe0",
    "szDesGe1",
};
// The columns of the hot (condensers, dry coolers) and cold (unit and brine
// coolers) item tables, and the results of a work-table row.
const std::vector<std::string_view> kHotCols = {"szImgFrH", "szImgH2H", "szImgFrV", "szImgH2V", "iNumPoli", "iBatType"};
const std::vector<std::string_view> kColdCols = {"szImgFrT", "szImgH2T"};
const std::vector<std::string_view> kSelCols = {"iCollNdx", "iCollett", "iCircuit", "iSelType", "iWarnTem",
                                                "iNumUnit", "flResaPu", "flPorFlu", "flTUsFlu", "flMargin",
                                                "flDtReal", "flSonTot", "flDeltaP", "flDeltaS"};

const ItmField &fldByName(std::string_view name)
{
    // The index is built once from the static table. Its string_view keys point into the names
    // that table holds, and if a name were repeated the later entry would replace the earlier one.
    static const std::map<std::string_view, const ItmField *> index = [] {
        std::map<std::string_view, const ItmField *> m;
        for (const ItmField &f : vItmWorkFields())
            m[f.szName] = &f;
        return m;
    }();
    // at throws std::out_of_range for a name the table lacks, so every name in kCatCols, kHotCols,
    // kColdCols and kSelCols must appear in vItmWorkFields.
    return *index.at(name);
}

// The record's field of every name of a list, found once.
const std::vector<const ItmField *> &fieldsOf(const std::vector<std::string_view> &list)
{
    // The cache is keyed by the list's address, not its contents. Each static list is resolved on
    // its first use, and the same vector is returned by reference afterwards.
    static std::map<const void *, std::vector<const ItmField *>> found;
    auto it = found.find(&list);
    // The resolved vector keeps the order of the list, so fields[i] in vReadList belongs to the
    // same name as at[i].
    if (it == found.end()) {
        std::vector<const ItmField *> v;
        for (std::string_view n : list)
            v.push_back(&fldByName(n));
        it = found.emplace(&list, std::move(v)).first;
    }
    return it->second;
}

void vReadField(ST_ITEM &st, const vb::Variant &v, const ItmField &f)
{
    // Each kind converts the Variant with the matching helper: iVar2Int for Int, flVar2Dbl for Dbl
    // and szVar2Str for Txt.
    switch (f.kind) {
    case ItmField::Int: f.i(st) = iVar2Int(v); break;
    case ItmField::Dbl: f.fl(st) = flVar2Dbl(v); break;
    case ItmField::Txt: f.sz(st) = szVar2Str(v); break;
    }
}

// Reads the columns of a list into the record: the columns are looked up
// once per statement (its column map), not once per row. A column the rows
// lack raises 3265 with its name when `required`, else as the recordset
// raises it.
void vReadList(ST_ITEM &st, const db::Recordset &rs, const std::vector<std::string_view> &list, bool required)
{
    const db::ColumnMap *cols = rs.columns();
    // A recordset without a column map is closed, so reading from it raises 3704 instead of
    // returning empty values.
    if (!cols)
        vb::raise(3704, "Operation is not allowed when the object is closed.");
    // at[i] is the column index of list[i] in this statement, negative when the rows have no such
    // column.
    const std::vector<int> &at = cols->indexes(list);
    const std::vector<const ItmField *> &fields = fieldsOf(list);
    for (size_t i = 0; i < list.size(); ++i) {
        if (at[i] < 0) {
            // For the common columns a missing name raises 3265 with the column's name appended,
            // so a catalogue table lacking any of them fails the load at once.
            if (required)
                vb::raise(3265, std::string("Item cannot be found in the collection corresponding to the requested "
                                            "name or ordinal: ") +
                                    std::string(list[i]));
            (void)rs.Fields(std::string(list[i])); // raises, naming the column and the file
        }
        vReadField(st, rs.Fields(at[i]), *fields[i]);
    }
}

} // namespace

void vResetStItm(ST_ITEM &st)
{
    // The six vertical and horizontal dimension members are saved first, because assigning a fresh
    // ST_ITEM would reset them with everything else.
    const int16_t vd[6] = {st.iVerDimH, st.iVerDimL, st.iVerDimP, st.iHorDimH, st.iHorDimL, st.iHorDimP};
    st = ST_ITEM{};
    st.iVerDimH = vd[0];
    st.iVerDimL = vd[1];
    st.iVerDimP = vd[2];
    st.iHorDimH = vd[3];
    st.iHorDimL = vd[4];
    st.iHorDimP = vd[5];
}

// The hot, cold and result lists are read with required false, so a missing column raises through
// rs.Fields, naming the column and the file, rather than with the 3265 text.
void vLoadStItmHot(ST_ITEM &st, const db::Recordset &rs) { vReadList(st, rs, kHotCols, false); }

void vLoadStItmCold(ST_ITEM &st, const db::Recordset &rs) { vReadList(st, rs, kColdCols, false); }

void vLoadStItmSel(ST_ITEM &st, const db::Recordset &rs) { vReadList(st, rs, kSelCols, false); }

void vLoadStItm(ST_ITEM &st, const db::Recordset &rs, int16_t iKind)
{
    // Every column is fetched by name (through the statement's column map);
    // a missing one raises.
    vReadList(st, rs, kCatCols, true);
    // These members are cleared before the kind-specific lists are read. A record reused for a
    // different kind therefore keeps none of the previous row's hot or cold columns; a cold load,
    // for example, leaves iBatType and iNumPoli at 0.
    st.szImgFrT.clear();
    st.szImgH2T.clear();
    st.szImgFrH.clear();
    st.szImgFrV.clear();
    st.szImgH2H.clear();
    st.szImgH2V.clear();
    st.iBatType = 0;
    st.iNumPoli = 0;
    // Results are cleared; the unit count, the fluid outlet temperature and
    // the outlet air temperature survive (the scans set the count first).
    st.iWarnTem = st.iCollNdx = st.iCollett = st.iCircuit = st.iSelType = 0;
    // Clearing the results here means a catalogue row never carries a margin, pressure drop or
    // circuit of an earlier rating. A work-table row (kind 256) then reads them back from its own
    // columns.
    st.flResaPu = st.flPorFlu = st.flMargin = st.flDtReal = st.flSonTot = st.flDeltaP = st.flDeltaS = 0;
    // Kinds 2 and 4 add the hot columns, and 1 and 8 add the cold ones; 8 is the kind the brine
    // scans pass. Kind 256 adds the hot, cold and result columns of a work-table row such as one
    // read from H2OAppo. Any other kind reads only the common columns.
    switch (iKind) {
    case 2:
    case 4: vLoadStItmHot(st, rs); break;
    case 1:
    case 8: vLoadStItmCold(st, rs); break;
    case 256:
        vLoadStItmHot(st, rs);
        vLoadStItmCold(st, rs);
        vLoadStItmSel(st, rs);
        break;
    default: break;
    }
}

bool bFindStItm(ST_ITEM &st, int16_t iKind)
{
    const std::string szTable = szGetItmTable(iKind);
    // A kind with no item table gives an empty name, and the lookup fails without a query.
    if (szTable.empty())
        return false;
    db::Recordset rs;
    // The values bind in placeholder order: family, then the kind tested as a bit of iItmType,
    // then range, then the code with its surrounding blanks trimmed.
    std::string sql = "SELECT * FROM " + szTable + " WHERE iFami=? AND " + szBitSql("iItmType") + " AND iGamm=? AND szCod=?";
    // A failed open returns false before the record is touched, so st keeps the family, range and
    // code it came with.
    if (!bCatOpen(kDbVarnel, sql, rs, {st.iFami, iKind, st.iGamm, vb::Trim(st.szCod)}))
        return false;
    bool ok = false;
    // Only the first matching row is loaded into st; any further matches are ignored.
    if (!rs.Eof()) {
        vLoadStItm(st, rs, iKind);
        ok = true;
    }
    rs.Close();
    return ok;
}
