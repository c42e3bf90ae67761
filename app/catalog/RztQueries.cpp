/*
 * Carries out the RZT configurator's database work: code lists for combo boxes, tube, collector
 * and ready-coil lookups, saving and deleting motors, fans and curves in the catalogue, and the
 * history of saved calculations in the RZTLCL database. Most reads go through small helpers
 * (firstField, vecFirstFields, vecCodRows) that open a parameterised query, walk the rows and
 * close the recordset, giving Null or an empty list when the open fails. New keys come from MAX
 * plus 1 computed as a double, so an exhausted key range is caught before anything is written.
 * RowWriter collects column names and values in parallel; it builds the history INSERTs and lets
 * vecRztSaveDiff compare two configurations column by column. Deletions that touch both databases
 * open one transaction per database and commit the catalogue first.
 */
#include "app/catalog/RztQueries.h"

#include <optional>

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/RztCodeCbo.h"
#include "app/catalog/RztColumns.h"
#include "app/core/CDatabase.h"
#include "app/core/Helpers.h"
#include "platform/vb/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// Widens a 32-bit key to the 64-bit integer Variant that the query parameters carry.
vb::Variant key(int32_t l) { return vb::Variant(static_cast<int64_t>(l)); }

// The first field of the first row of a query, or Null.
vb::Variant firstField(const char *szDb, const std::string &szSql, const db::Params &params = {})
{
    // Starts as Null and stays Null when the open fails or the query has no row, so callers cannot
    // tell these cases from a stored Null. The converter they wrap the result in decides the final
    // value.
    vb::Variant v{vb::Null{}};
    db::Recordset rs;
    if (bCatOpen(szDb, szSql, rs, params)) {
        if (!rs.Eof())
            v = rs.Fields(0);
        rs.Close();
    }
    return v;
}

// The first field of every row of a query of the catalogue, as `as` reads it.
template <class T, class As>
std::vector<T> vecFirstFields(const std::string &szSql, const db::Params &params, As as)
{
    // A failed open returns the same empty vector as a query with no rows.
    std::vector<T> v;
    db::Recordset rs;
    if (bCatOpen(kDbVarnel, szSql, rs, params)) {
        for (; !rs.Eof(); rs.MoveNext())
            v.push_back(as(rs.Fields(0)));
        rs.Close();
    }
    return v;
}

// Key and description of every row of a query of the catalogue.
std::vector<ST_RZT_COD_ROW> vecCodRows(const std::string &szSql, const db::Params &params, const char *szKey,
                                       const char *szDes)
{
    // Columns are read by name, so the query must alias its key and description columns to the
    // names passed as szKey and szDes.
    std::vector<ST_RZT_COD_ROW> v;
    db::Recordset rs;
    if (bCatOpen(kDbVarnel, szSql, rs, params)) {
        for (; !rs.Eof(); rs.MoveNext())
            v.push_back({lVar2Lng(rs[szKey]), szVar2Str(rs[szDes])});
        rs.Close();
    }
    return v;
}

// "sz" and a column's two digits: a column of TbSort.
std::string szRztSortColName(int col)
{
    // Pads with zeros and keeps the last two characters: column 7 gives "007", then "07" and
    // "sz07"; column 12 gives "sz12".
    const std::string n = "00" + std::to_string(col);
    return "sz" + n.substr(n.size() - 2);
}

// The largest key in use plus 1 (1 for an empty table), worked out beyond
// the key's own range; 0 when the query failed or the next key would pass
// lMax.
int32_t lNewKey(const std::string &szSql, int32_t lMax)
{
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, szSql, rs))
        return 0;
    // For example, a MAX of 41 gives 42, while a MAX of 999999999 with lMax 999999999 gives
    // 1000000000 and so 0. floor drops any fraction in a stored key. A 0 result is the signal that
    // bRztSaveMoto and bRztSaveVent check before writing.
    const double next = rs.Eof() ? 1 : std::floor(flVar2Dbl(rs.Fields(0))) + 1;
    rs.Close();
    return next >= 1 && next <= lMax ? static_cast<int32_t>(next) : 0;
}

// The largest key of a motor or fan: the editor's lists hold a key in a
// column of 9 characters, so a longer one could not be read back from them.
constexpr int32_t kMaxListKey = 999999999;

// The columns of one row and their values, in the order they are added.
class RowWriter {
public:
    void L(const std::string &col, int32_t v) { add(col, vb::Variant(static_cast<int64_t>(v))); }
    void I(const std::string &col, int16_t v) { add(col, vb::Variant(static_cast<int64_t>(v))); }
    // A number that is not finite is stored as Null (it reads back as 0).
    void D(const std::string &col, double v)
    {
        add(col, std::isfinite(v) ? vb::Variant(v) : vb::Variant(vb::Null{}));
    }
    // Text is trimmed before binding, so a blank-filled value such as the two-space product-code
    // part is stored as empty text.
    void S(const std::string &col, const std::string &v) { add(col, vb::Variant(vb::Trim(v))); }
    // An Integer (the reader rounds it from a number).
    void R(const std::string &col, int16_t v) { I(col, v); }
    // A flag: 1 when set, 0 when clear.
    void F(const std::string &col, bool v) { add(col, vb::Variant(static_cast<int64_t>(v ? 1 : 0))); }
    // Binds a prepared Variant unchanged, as used for the stereo flag and the time of the save.
    void V(const std::string &col, vb::Variant v) { add(col, std::move(v)); }

    // Builds one placeholder per column in the order added: columns a and b on table T give
    // "insert Into T (a,b) values (?,?)". params() supplies the values in the same order.
    std::string szInsert(const std::string &table) const
    {
        std::string cols, marks;
        for (size_t i = 0; i < cols_.size(); ++i) {
            cols += (i ? "," : "") + cols_[i];
            marks += i ? ",?" : "?";
        }
        return "insert Into " + table + " (" + cols + ") values (" + marks + ")";
    }
    const db::Params &params() const { return vals_; }
    const std::vector<std::string> &cols() const { return cols_; }

private:
    // This is the only place that grows the two lists, so cols_ and vals_ always have equal length
    // and index i of one pairs with index i of the other.
    void add(const std::string &col, vb::Variant v)
    {
        cols_.push_back(col);
        vals_.push_back(std::move(v));
    }
    std::vector<std::string> cols_;
    db::Params vals_;
};

// The inputs row: the key, the stereo flag, the time of the save, then the
// unit, the two circuits and the additional data.
RowWriter rowInputs(int32_t lKey, int64_t iStereo, const std::string &szWhen, const ST_RZT_CONF &p,
                    const ST_RZT_DAGG &dag)
{
    // The key, stereo flag and time come first and the shared column writer follows. Two rows
    // built here therefore list their columns in the same order, which vecRztSaveDiff relies on.
    RowWriter w;
    w.L("pkStoKey", lKey);
    w.V("gbStereo", vb::Variant(iStereo));
    w.V("dtDataIns", vb::Variant(szWhen));
    vRztInputColumns(w, p, dag);
    return w;
}

// The results row carries the same key as the inputs row, which ties TbLclRzt1 to TbLclRzt0.
RowWriter rowResults(int32_t lKey, const ST_RZT_CAL_OUT &o)
{
    RowWriter w;
    w.L("pkStoKey", lKey);
    vRztResultColumns(w, o);
    return w;
}

} // namespace

// ---- Code lists ------------------------------------------------------------------

void vLoadRztTubiCbo(QComboBox *cmb) { vLoadCodCbo(cmb, "SELECT pkTubo As pkCod, szDescri As szDes FROM TbRztTubi"); }

void vLoadRztMAleCbo(QComboBox *cmb)
{
    vLoadCodCbo(cmb, "SELECT pkMatAle As pkCod, szDescri As szDes FROM TbRztMAle");
}

void vLoadRztMateCbo(QComboBox *cmb) { vLoadCodCbo(cmb, "SELECT pkCodMat As pkCod, szDesMat As szDes FROM TbRztMate"); }

void vLoadRztNumCCbo(QComboBox *cmb) { vLoadCodCbo(cmb, "SELECT pkCodNum As pkCod, szDesNum As szDes FROM TbRztNumC"); }

// The fin thicknesses offered depend on both the fin material and the tube; the keys bind in that
// order.
void vLoadRztSAleCbo(QComboBox *cmb, int32_t lMatAle, int32_t lTubo)
{
    vLoadCodCbo(cmb, "SELECT pkSpeAle As pkCod, szDescri As szDes FROM TbRztSAle WHERE pkMatAle = ? AND   pkTubo   = ?",
                {key(lMatAle), key(lTubo)});
}

void vLoadRztDiamCbo(QComboBox *cmb, int32_t lCodMat)
{
    vLoadCodCbo(cmb, "SELECT pkCodDia As pkCod, szDesDia As szDes FROM TbRztDiam WHERE pkCodMat=?",
                {static_cast<int64_t>(lCodMat)});
}

void vLoadRztLePaCbo(QComboBox *cmb) { vLoadCodCbo(cmb, "SELECT pkLenPac As pkCod, szDescri As szDes FROM TbRztLePa"); }

void vLoadRztLePaCbo(QComboBox *cmb, bool bDia1250, bool bConWidth, int64_t iStereo)
{
    // The diameter and constant-width flags each choose which boolean column must be set. The last
    // test, with integer division, keeps rows whose bStereo has the bit iStereo stands for: with
    // iStereo 4, a bStereo of 5 gives 5/4 = 1, odd, so the row is kept, while 3 gives 0 and the
    // row is dropped.
    const std::string szDia = bDia1250 ? "bDia1250=1" : "bDiaAltr=1";
    const std::string szCon = bConWidth ? "bLePaLCY=1" : "bLePaLCN=1";
    vLoadCodCbo(cmb,
                "SELECT pkLenPac As pkCod, szDescri As szDes FROM TbRztLePa WHERE " + szDia + " AND " + szCon +
                    " AND (bStereo/?)%2 = 1",
                {vb::Variant(iStereo)});
}

// ---- Tubes -------------------------------------------------------------------

std::vector<ST_RZT_COD_ROW> vecRztTubM(int32_t lTubo)
{
    // Lists the tube materials reachable from the tube through the link table TbRztTubX, sorted by
    // description. The selected pkTubo column is not read.
    return vecCodRows("SELECT TbRztTubX.pkTubo, TbRztTubM.pkTubM AS pkTubM, TbRztTubM.szDesM AS szDesM FROM TbRztTubM "
                      "INNER JOIN TbRztTubX ON TbRztTubM.pkTubM = TbRztTubX.pkTubM "
                      "WHERE TbRztTubX.pkTubo =? ORDER BY  TbRztTubM.szDesM",
                      {static_cast<int64_t>(lTubo)}, "pkTubM", "szDesM");
}

std::vector<ST_RZT_COD_ROW> vecRztTubS(int32_t lTubo, int32_t lTubM)
{
    return vecCodRows("SELECT TbRztTubX.pkTubo, TbRztTubS.pkTubS AS pkTubS, TbRztTubS.szDesS AS szDesS FROM TbRztTubS "
                      " INNER JOIN TbRztTubX ON TbRztTubS.pkTubS = TbRztTubX.pkTubS "
                      " WHERE TbRztTubX.pkTubo =? AND   TbRztTubX.pkTubM =? ORDER BY  TbRztTubS.szDesS",
                      {static_cast<int64_t>(lTubo), static_cast<int64_t>(lTubM)}, "pkTubS", "szDesS");
}

// Picks the lowest key, not the description order of vecRztTubM, so this default need not be the
// first entry the list shows.
int32_t lRztFirstTubM(int32_t lTubo)
{
    return lVar2Lng(firstField(kDbVarnel,
                               "SELECT TbRztTubX.pkTubM FROM TbRztTubM INNER JOIN TbRztTubX ON "
                               "TbRztTubM.pkTubM = TbRztTubX.pkTubM WHERE TbRztTubX.pkTubo = ? "
                               "ORDER BY TbRztTubX.pkTubM",
                               {key(lTubo)}));
}

int32_t lRztFirstTubS(int32_t lTubo, int32_t lTubM)
{
    return lVar2Lng(firstField(kDbVarnel,
                               "SELECT TbRztTubS.pkTubS FROM TbRztTubS INNER JOIN TbRztTubX ON "
                               "TbRztTubS.pkTubS = TbRztTubX.pkTubS WHERE TbRztTubX.pkTubo = ? AND "
                               "TbRztTubX.pkTubM = ? ORDER BY TbRztTubS.pkTubS",
                               {key(lTubo), key(lTubM)}));
}

// Returns the internal diameter of one exact tube, material and thickness triple from the link
// table.
double flRztTubDInt(int32_t lTubo, int32_t lTubM, int32_t lTubS)
{
    return flVar2Dbl(firstField(kDbVarnel, "SELECT flDInt FROM TbRztTubX WHERE pkTubo = ? AND pkTubM = ? AND pkTubS = ?",
                                {key(lTubo), key(lTubM), key(lTubS)}));
}

double flRztTubSpes(int32_t lTubS)
{
    return flVar2Dbl(firstField(kDbVarnel, "SELECT flSpes FROM TbRztTubS WHERE pkTubS = ?", {key(lTubS)}));
}

std::string szRztTubTPar(int32_t lTubM)
{
    return szVar2Str(firstField(kDbVarnel, "SELECT szTPar FROM TbRztTubM WHERE pkTubM = ?", {key(lTubM)}));
}

// ---- Collectors -----------------------------------------------------------------

int32_t lRztFirstMate() { return lVar2Lng(firstField(kDbVarnel, "SELECT pkCodMat FROM TbRztMate ORDER BY iNdxVisu")); }

// Like lRztFirstMate, takes the first row by display index iNdxVisu rather than by key.
int32_t lRztFirstNumC() { return lVar2Lng(firstField(kDbVarnel, "SELECT pkCodNum  FROM TbRztNumC ORDER BY iNdxVisu")); }

// The same display-order choice, limited to the diameters of one collector material.
int32_t lRztFirstDiam(int32_t lCodMat)
{
    return lVar2Lng(
        firstField(kDbVarnel, "SELECT pkCodDia FROM TbRztDiam WHERE pkCodMat=? ORDER BY iNdxVisu", {key(lCodMat)}));
}

// ---- Ready coils ----------------------------------------------------------------

std::string szRztBattFilter(int16_t iFeatMask)
{
    // Bits 7 to 10 of the feature mask admit the coil ranges of group 1, 2,
    // 4 and 8.
    std::string s;
    // For example, a mask with bits 7 and 9 set (640) gives " WHERE iBitWis = 1 OR iBitWis = 4". A
    // mask with none of bits 7 to 10 gives an empty filter, which admits every coil.
    int n = 0;
    for (int bit = 7; bit <= 10; ++bit) {
        if ((iFeatMask & (1 << bit)) == 0)
            continue;
        s += (n == 0 ? " WHERE " : " OR ") + std::string("iBitWis = ") + std::to_string(1 << (bit - 7));
        ++n;
    }
    return s;
}

std::vector<std::string> vecRztGammas(const std::string &szFilter)
{
    // The filter is pasted after the table name, so it must be empty or begin with a space, as
    // szRztBattFilter's output does.
    return vecFirstFields<std::string>("SELECT distinct szGamma FROM TbRztBatt" + szFilter + " ORDER BY szGamma", {},
                                       [](const vb::Variant &v) { return szVar2Str(v); });
}

std::vector<int16_t> vecRztBattDiams(const std::string &szGamma)
{
    return vecFirstFields<int16_t>("SELECT distinct iDiaVen FROM TbRztBatt WHERE szGamma=? ORDER BY iDiaVen",
                                   {vb::Variant(szGamma)}, [](const vb::Variant &v) { return iVar2Int(v); });
}

bool bRztBattRows(const ST_RZT_BATT_KEY &k, std::vector<ST_RZT_BATT_ROW> &rows)
{
    // The list is cleared first, so a failed open returns false with an empty list.
    rows.clear();
    db::Params params{vb::Variant(k.szGamma), vb::Variant(static_cast<int64_t>(k.iDiaVen))};
    std::string sql = "Select * from TbRztBatt WHERE szGamma=? AND iDiaVen=?";
    // A fan count of 0 or less drops that condition and matches coils with any fan count. Each
    // parameter is added right after its placeholder, which keeps the two in the same order.
    if (k.iNumVen > 0) {
        sql += " AND iNumVen=?";
        params.emplace_back(static_cast<int64_t>(k.iNumVen));
    }
    sql += " AND iContai=?";
    params.emplace_back(static_cast<int64_t>(k.iContai));
    sql += " AND iGeomet=?";
    params.emplace_back(k.flGeomet);
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, sql, rs, params))
        return false;
    for (; !rs.Eof(); rs.MoveNext())
        rows.push_back({szVar2Str(rs["szModel"]), iVar2Int(rs["iTubAlt"]), iVar2Int(rs["iNumRan"]),
                        iVar2Int(rs["iLenPac"]), lVar2Lng(rs["pkBatte"])});
    rs.Close();
    return true;
}

bool bRztFirstMotVent(int16_t iDiam, int32_t &lMoto, int32_t &lVent)
{
    db::Recordset rs;
    // Only enabled fans of the given diameter that have at least one curve qualify. The first by
    // display index, then description, wins.
    if (!bCatOpen(kDbVarnel,
                  "SELECT TbRztCurv.pkMoto AS pkMoto, TbRztVent.pkVent AS pkVent FROM TbRztVent "
                  "INNER JOIN TbRztCurv ON TbRztVent.pkVent = TbRztCurv.pkVent "
                  "WHERE TbRztVent.flDiam= ?  AND TbRztVent.bVenOn<>0 ORDER BY TbRztVent.iNdxVi, TbRztVent.szDesc",
                  rs, {vb::Variant(static_cast<int64_t>(iDiam))}))
        return false;
    const bool found = !rs.Eof();
    // lMoto and lVent are written only when a row is found.
    if (found) {
        lMoto = lVar2Lng(rs["pkMoto"]);
        lVent = lVar2Lng(rs["pkVent"]);
    }
    rs.Close();
    return found;
}

// ---- Motors, fans and curves --------------------------------------------------------

std::vector<int16_t> vecRztVentDiams()
{
    return vecFirstFields<int16_t>("SELECT distinct flDiam FROM TbRztVent ORDER BY flDiam", {},
                                   [](const vb::Variant &v) { return iVar2Int(v); });
}

// iDiam is written only for a found row. A failed open or an unknown fan returns false and leaves
// iDiam as it was.
bool bRztVentDiam(int32_t lVent, int16_t &iDiam)
{
    db::Recordset rs;
    bool found = false;
    if (bCatOpen(kDbVarnel, "SELECT  flDiam FROM TbRztVent where pkVent=?", rs, {static_cast<int64_t>(lVent)})) {
        if (!rs.Eof()) {
            iDiam = iVar2Int(rs["flDiam"]);
            found = true;
        }
        rs.Close();
    }
    return found;
}

bool bRztSaveMoto(ST_RZT_MOTO &st, bool bInsert)
{
    int32_t key = st.pkMoto;
    int16_t ndx = st.iNdxVi;
    // On insert both the key and the display index are taken as the next free values. The index is
    // capped at INT16_MAX so that it fits iNdxVi.
    if (bInsert) {
        key = lNewKey("SELECT MAX(pkMoto) AS lPriKey FROM TbRztMoto", kMaxListKey);
        ndx = static_cast<int16_t>(lNewKey("SELECT MAX(iNdxVi) FROM TbRztMoto", INT16_MAX));
    }
    // One value order serves both statements: the INSERT lists pkMoto last and the UPDATE binds it
    // last in its WHERE, so the key must stay at the end. bMotOn is stored as -1 or 0.
    const db::Params values{std::string(vb::Trim(st.szDesc)), static_cast<int64_t>(ndx), st.flTMax,
                            static_cast<int64_t>(st.iNumPo), st.flVolt, st.flFreq, st.fl_Rpm,
                            st.flCosF, st.flAmpe, static_cast<int64_t>(st.i_Flag),
                            static_cast<int64_t>(st.bMotOn != 0 ? -1 : 0), std::string(vb::Trim(st.szNote)),
                            static_cast<int64_t>(key)};
    // A 0 from lNewKey means there is no key. An update with a non-positive key is also refused
    // without running any statement.
    bool ok = key > 0 && (!bInsert || ndx > 0);
    if (ok && bInsert)
        ok = bCatExec(kDbVarnel,
                      "INSERT INTO TbRztMoto (szDesc, iNdxVi, flTMax, iNumPo, flVolt, flFreq, fl_Rpm, flCosF, flAmpe, "
                      "i_Flag, bMotOn, szNote, pkMoto) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                      values);
    else if (ok)
        ok = bCatExec(kDbVarnel,
                      "UPDATE TbRztMoto SET szDesc=?, iNdxVi=?, flTMax=?, iNumPo=?, flVolt=?, flFreq=?, fl_Rpm=?, "
                      "flCosF=?, flAmpe=?, i_Flag=?, bMotOn=?, szNote=? WHERE pkMoto=?",
                      values);
    if (!ok)
        return false;
    // The record takes its new key and index only after the statement succeeds; a failed insert
    // leaves them unchanged.
    st.pkMoto = key;
    st.iNdxVi = ndx;
    return true;
}

bool bRztSaveVent(ST_RZT_VENT &st, bool bInsert)
{
    // No display index is written: an insert leaves iNdxVi to the table, and an update keeps the
    // stored value.
    const int32_t key = bInsert ? lNewKey("SELECT MAX(pkVent) AS lKey FROM TbRztVent", kMaxListKey) : st.pkVent;
    const db::Params values{std::string(vb::Trim(st.szDesc)), static_cast<int64_t>(st.iNumPa),
                            static_cast<int64_t>(st.iOrien), st.flAngl, st.flDiam,
                            static_cast<int64_t>(st.bVenOn != 0 ? -1 : 0), std::string(vb::Trim(st.szNote)),
                            static_cast<int64_t>(key)};
    bool ok = key > 0;
    if (ok && bInsert)
        ok = bCatExec(kDbVarnel,
                      "INSERT INTO TbRztVent (szDesc,iNumPa,iOrien,flAngl,flDiam,bVenOn,szNote,pkVent) "
                      "values (?,?,?,?,?,?,?,?)",
                      values);
    else if (ok)
        ok = bCatExec(kDbVarnel,
                      "UPDATE TbRztVent SET szDesc=?, iNumPa=?, iOrien=?, flAngl=?, flDiam=?, bVenOn=?, szNote=? "
                      "WHERE pkVent=?",
                      values);
    if (!ok)
        return false;
    st.pkVent = key;
    return true;
}

bool bRztSaveCurv(const ST_RZT_CURV &c, bool bExists)
{
    // pkMoto and pkVent come last, where the UPDATE's WHERE and the INSERT's column list both
    // expect them.
    const db::Params values{c.flSc,  c.flM0, c.flM1, c.flM2, c.flM3, c.flP0, c.flP1, c.flP2, c.flP3,
                            static_cast<int64_t>(c.i_D0), static_cast<int64_t>(c.i_D1), static_cast<int64_t>(c.i_D2),
                            static_cast<int64_t>(c.i_D3), c.flW0, c.flW1, c.flW2, c.flW3,
                            static_cast<int64_t>(c.pkMoto), static_cast<int64_t>(c.pkVent)};
    // The pair holds one curve: it is updated when it exists, added when not.
    return bExists
               ? bCatExec(kDbVarnel,
                          "UPDATE TbRztCurv SET flSc=?, flM0=?, flM1=?, flM2=?, flM3=?, flP0=?, flP1=?, flP2=?, flP3=?, "
                          "i_D0=?, i_D1=?, i_D2=?, i_D3=?, flW0=?, flW1=?, flW2=?, flW3=? WHERE pkMoto=? AND pkVent=?",
                          values)
               : bCatExec(kDbVarnel,
                          "INSERT INTO TbRztCurv (flSc, flM0, flM1, flM2, flM3, flP0, flP1, flP2, flP3, i_D0, i_D1, "
                          "i_D2, i_D3, flW0, flW1, flW2, flW3, pkMoto, pkVent) values "
                          "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                          values);
}

bool bRztDelCurv(int32_t lMoto, int32_t lVent)
{
    // Removes the curve of one motor and fan pair; the motor and fan rows themselves stay.
    return bCatExec(kDbVarnel, "DELETE FROM TbRztCurv  WHERE pkMoto=?   AND pkVent=?",
                    {static_cast<int64_t>(lMoto), static_cast<int64_t>(lVent)});
}

bool bRztSavedUsing(bool bMoto, int32_t lKey, std::vector<int64_t> &keys)
{
    // The list is cleared first. Calculations are found in the history through the motor or fan
    // key stored in each inputs row.
    keys.clear();
    db::Recordset rs;
    if (!bCatOpen(kDbRztLcl,
                  bMoto ? "SELECT pkStoKey FROM TbLclRzt0 WHERE pkMotoMot=? ORDER BY pkStoKey"
                        : "SELECT pkStoKey FROM TbLclRzt0 WHERE pkVentVen=? ORDER BY pkStoKey",
                  rs, {static_cast<int64_t>(lKey)}))
        return false;
    for (; !rs.Eof(); rs.MoveNext())
        keys.push_back(lVar2Lng(rs.Fields(0)));
    rs.Close();
    return true;
}

bool bRztNameUsed(bool bMoto, const std::string &szDesc, int32_t lExceptKey)
{
    db::Recordset rs;
    // A failed query or a missing count row answers true, so a name check that could not run
    // blocks the name. The stored text is trimmed and compared without regard to case, while
    // szDesc is used as given. lExceptKey keeps the record being edited from matching itself.
    if (!bCatOpen(kDbVarnel,
                  bMoto ? "SELECT COUNT(*) FROM TbRztMoto WHERE trim(szDesc)=? COLLATE NOCASE AND pkMoto<>?"
                        : "SELECT COUNT(*) FROM TbRztVent WHERE trim(szDesc)=? COLLATE NOCASE AND pkVent<>?",
                  rs, {szDesc, static_cast<int64_t>(lExceptKey)}) ||
        rs.Eof())
        return true;
    const bool used = lVar2Lng(rs.Fields(0)) > 0;
    rs.Close();
    return used;
}

std::string szRztTubMDesc(int32_t lTubM)
{
    return szVar2Str(firstField(kDbVarnel, "SELECT szDesM FROM TbRztTubM WHERE pkTubM=?", {static_cast<int64_t>(lTubM)}));
}

bool bRztOpenMotoVents(int32_t lMoto, db::Recordset &rs)
{
    // The recordset is left open for the caller to walk and close. Each row is a fan that has a
    // curve with the motor, with all of the fan's columns.
    return bCatOpen(kDbVarnel,
                    "SELECT TbRztCurv.pkMoto AS pkMoto, TbRztVent.pkVent AS pkVent, TbRztVent.* FROM TbRztVent "
                    "INNER JOIN TbRztCurv ON TbRztVent.pkVent = TbRztCurv.pkVent "
                    "WHERE TbRztCurv.pkMoto = ? ORDER BY iNdxVi, szDesc",
                    rs, {static_cast<int64_t>(lMoto)});
}

namespace {

std::vector<RztDeletedPart> &deletedParts()
{
    // A function-local static, created on first use and kept for the rest of the run. It lists
    // every part whose catalogue deletion was committed.
    static std::vector<RztDeletedPart> parts;
    return parts;
}

} // namespace

int16_t iDelRztPart(bool bMoto, int32_t lKey, const std::vector<int64_t> &storyKeys)
{
    const db::Params key{static_cast<int64_t>(lKey)};
    CDatabase &db = CDatabase::instance();
    // The catalogue transaction always opens; the history transaction opens only when story keys
    // are given.
    CDbTrans cat(db, kDbVarnel);
    // The history is written only for the calculations named.
    std::optional<CDbTrans> his;
    if (!storyKeys.empty())
        his.emplace(db, kDbRztLcl);
    // Both transactions must be active. After that, each statement runs only while every earlier
    // one has succeeded.
    bool ok = cat.bActive() && (!his || his->bActive());
    ok = ok && bCatExec(kDbVarnel, bMoto ? "delete from TbRztMoto where pkMoto=?" : "delete from TbRztVent where pkVent=?",
                        key);
    ok = ok && bCatExec(kDbVarnel, bMoto ? "delete from TbRztCurv where pkMoto=?" : "delete from TbRztCurv where pkVent=?",
                        key);
    for (const int64_t k : storyKeys) {
        // For each calculation, the results row is deleted before its inputs row.
        ok = ok && bCatExec(kDbRztLcl, "DELETE FROM TbLclRzt1 WHERE pkStoKey=?", {k});
        ok = ok && bCatExec(kDbRztLcl, "DELETE FROM TbLclRzt0 WHERE pkStoKey=?", {k});
    }
    // The catalogue first: should the history then fail, its rows stay and
    // can still be recalled, since they hold a copy of the motor and fan.
    if (!ok || !cat.bCommit())
        return kRztDelNone;
    // This is reached only after the catalogue has committed, so the part is recorded even when
    // the history commit then fails and kRztDelCatalogueOnly is returned.
    deletedParts().push_back({bMoto, lKey});
    return !his || his->bCommit() ? kRztDelDone : kRztDelCatalogueOnly;
}

const std::vector<RztDeletedPart> &vecRztDeletedParts() { return deletedParts(); }

// ---- The history of saved calculations ------------------------------------------

int32_t lRztSavedCount(int64_t iStereo)
{
    return lVar2Lng(firstField(kDbRztLcl, "Select count(pkStoKey) as lNumRec FROM TbLclRzt0 WHERE gbStereo=?",
                               {vb::Variant(iStereo)}));
}

vb::Variant vRztLastSavedKey(int64_t iStereo)
{
    // Returned as a Variant: Null when no calculation with this stereo value exists or the query
    // fails, otherwise the highest key.
    return firstField(kDbRztLcl, "Select max(pkStoKey) as l_Key  FROM TbLclRzt0 WHERE gbStereo=?", {vb::Variant(iStereo)});
}

bool bRztOpenStory(const std::string &szStereo, db::Recordset &rs)
{
    // The recordset stays open for the caller and is ordered by time of save. The stereo value is
    // bound as text here.
    return CDatabase::instance().RSOpen(kDbRztLcl,
                                        "Select pkStoKey, gbStereo, dtDataIns, szSpoCode, szDescMot, szDescVen, "
                                        "flCapReqL, flCapReqH FROM TbLclRzt0 WHERE gbStereo=? Order By dtDataIns",
                                        rs, {szStereo});
}

bool bRztDelSaved(int32_t lKey)
{
    const db::Params key{static_cast<int64_t>(lKey)};
    CDbTrans t(CDatabase::instance(), kDbRztLcl);
    // The inputs and results of one calculation are deleted in one transaction; any failed step
    // skips the commit.
    return t.bActive() && bCatExec(kDbRztLcl, "DELETE FROM TbLclRzt0 WHERE pkStoKey=?", key) &&
           bCatExec(kDbRztLcl, "DELETE FROM TbLclRzt1 WHERE pkStoKey=?", key) && t.bCommit();
}

int32_t lRztInsertCalc(const ST_RZT_CONF &conf, const ST_RZT_DAGG &dag, int64_t iStereo, const std::string &szWhen)
{
    CDatabase &db = CDatabase::instance();
    // The highest key is read inside the write transaction, so the chosen key and the two rows
    // inserted under it form one unit of work.
    CDbTrans trans(db, kDbRztLcl);
    if (!trans.bActive())
        return 0;
    db::Recordset rs;
    if (!db.RSOpen(kDbRztLcl, "SELECT MAX(pkStoKey) AS lPriKey FROM TbLclRzt0 ", rs))
        return 0;
    // An empty table gives Null, read as 0: the first key is 1. The next key
    // is worked out beyond the Long's range: past it nothing is saved.
    const double next = rs.Eof() ? 1 : std::floor(flVar2Dbl(rs.Fields(0))) + 1;
    rs.Close();
    // For example, a MAX of 2147483647 gives 2147483648, past INT32_MAX, so kRztNoSaveKey is
    // returned and nothing is written. A failed open or write returns 0 instead.
    if (!(next >= 1 && next <= INT32_MAX))
        return kRztNoSaveKey;
    const auto lKey = static_cast<int32_t>(next);
    const RowWriter in = rowInputs(lKey, iStereo, szWhen, conf, dag);
    const RowWriter out = rowResults(lKey, conf.stCalOut);
    // Inputs go to TbLclRzt0 and results to TbLclRzt1 under the same key. The second insert and
    // the commit run only if the step before succeeded.
    const bool ok = db.Execute(kDbRztLcl, in.szInsert("TbLclRzt0"), in.params()) &&
                    db.Execute(kDbRztLcl, out.szInsert("TbLclRzt1"), out.params()) && trans.bCommit();
    return ok ? lKey : 0;
}

std::vector<std::string> vecRztSaveDiff(const ST_RZT_CONF &a, const ST_RZT_DAGG &dagA, const ST_RZT_CONF &b,
                                        const ST_RZT_DAGG &dagB)
{
    // The texts that are part of the calculation: its Id, the product code,
    // the material codes handed to the engine and the coils' designations.
    // Every other text names a choice whose key and figures are compared
    // (motor, fan, tube, fin, fluid, collector), or is a note or the
    // sheet's customer.
    static const std::vector<std::string> kTexts{"szSpoCode", "szSpoCod0", "szSpoCod1", "szSpoCod2",
                                                 "szSpoCod3", "szSpoCod4", "szSpoCod5", "szTPar_L",
                                                 "szTPar_H",  "szTheMatL", "szTheMatH", "szSiglaL",
                                                 "szSiglaH"};
    std::vector<std::string> diff;
    auto compare = [&](const RowWriter &x, const RowWriter &y) {
        // Columns are paired by position up to the shorter row. This works because both rows come
        // from the same builder.
        for (size_t i = 0; i < x.cols().size() && i < y.cols().size(); ++i) {
            const std::string &col = x.cols()[i];
            const vb::Variant &u = x.params()[i];
            const vb::Variant &v = y.params()[i];
            // The place of a row in its list.
            if (col.rfind("iNdx", 0) == 0 || col.rfind("iN_dx", 0) == 0)
                continue;
            // A text value on either side is skipped unless its column is one of the calculation's
            // texts: a changed customer is not reported, a changed szSiglaL is.
            if ((u.isText() || v.isText()) && std::find(kTexts.begin(), kTexts.end(), col) == kTexts.end())
                continue;
            if (!(u == v))
                diff.push_back(col);
        }
    };
    // Key 0, stereo 0 and an empty time on both sides keep those three columns equal, so only
    // configuration and result columns can be reported, inputs first and then results.
    compare(rowInputs(0, 0, std::string(), a, dagA), rowInputs(0, 0, std::string(), b, dagB));
    compare(rowResults(0, a.stCalOut), rowResults(0, b.stCalOut));
    return diff;
}

// ---- The sorting table TbSort ----------------------------------------------------------

std::string szRztSortCol(int col, bool bNumber)
{
    // Builds expressions for the ORDER BY of bRztReadTbSort: column 3 as a number gives "val(
    // sz03)", as text "sz03".
    return bNumber ? "val( " + szRztSortColName(col) + ")" : szRztSortColName(col);
}

std::string szRztSortDate(int col) { return "cdate( " + szRztSortColName(col) + " )"; }

void vRztWriteTbSort(const std::vector<std::vector<std::string>> &rows, int nCols)
{
    // For example, nCols 3 gives "INSERT INTO TbSort (sz00,sz01,sz02) values (?,?,?)".
    std::string sql = "INSERT INTO TbSort (";
    std::string marks;
    for (int c = 0; c < nCols; ++c) {
        sql += (c ? "," : "") + szRztSortColName(c);
        marks += c ? ",?" : "?";
    }
    sql += ") values (" + marks + ")";
    for (const auto &row : rows) {
        db::Params params;
        // Rows shorter than nCols are padded with empty text and longer ones are cut at nCols.
        // Each row is inserted on its own, and a failed insert is not reported.
        for (int c = 0; c < nCols; ++c)
            params.emplace_back(c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)] : std::string());
        bCatExec(kDbVarnel, sql, params);
    }
}

bool bRztReadTbSort(const std::string &szOrder, int nCols, std::vector<std::vector<std::string>> &rows)
{
    rows.clear();
    db::Recordset rs;
    // szOrder is pasted into the statement, so it must be an expression of the kind szRztSortCol
    // or szRztSortDate builds.
    if (!bCatOpen(kDbVarnel, "SELECT * FROM TbSort ORDER BY " + szOrder, rs))
        return false;
    for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<std::string> r;
        // Each row reads the columns sz00 up to column nCols-1 by name, as text.
        for (int c = 0; c < nCols; ++c)
            r.push_back(szVar2Str(rs[szRztSortColName(c)]));
        rows.push_back(std::move(r));
    }
    rs.Close();
    return true;
}
