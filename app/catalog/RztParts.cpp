/*
 * Reads rows of the RZT catalogue tables into their records, one loader per table, each running a
 * parameterised query on the catalogue database and copying named columns into the record's
 * fields. Every loader goes through bLoadByKeys, which runs the query, hands the first row to a
 * per-table lambda and closes the recordset. The motor, fan, tube, pack-length, fin and curve
 * loaders reset the record before querying, so a missing row leaves defaults. The collector and
 * coil loaders do not, so a missing row leaves the caller's previous values.
 */
#include "app/catalog/RztParts.h"

#include "app/catalog/CatalogSupport.h"
#include "app/core/Helpers.h"

namespace {

// Turns any non-zero stored value into -1 and zero into 0: a column holding 1 or -1 reads back as
// -1, matching the -1 default of bMotOn and bVenOn.
int16_t bFlagOf(const vb::Variant &v) { return flVar2Dbl(v) != 0 ? -1 : 0; }

// Opens the row of a key (or keys) and reads it into the record; false (the
// record reset) when the query failed, false (the record as it was) when
// there is no such row.
template <typename Rec, typename Reset, typename Read>
bool bLoadByKeys(Rec &st, const std::string &szSql, const db::Params &keys, Reset reset, Read read)
{
    db::Recordset rs;
    // Only a failed open resets here. The read sees just the first row, so if a key matched
    // several rows the rest would be ignored.
    if (!bCatOpen(kDbVarnel, szSql, rs, keys)) {
        reset(st);
        return false;
    }
    bool ok = false;
    if (!rs.Eof()) {
        read(st, rs);
        ok = true;
    }
    rs.Close();
    return ok;
}

// Widens the single 32-bit key to the 64-bit integer the parameter list carries and forwards to
// bLoadByKeys.
template <typename Rec, typename Reset, typename Read>
bool bLoadByKey(Rec &st, const std::string &szSql, int32_t lKey, Reset reset, Read read)
{
    return bLoadByKeys(st, szSql, {static_cast<int64_t>(lKey)}, reset, read);
}

// The same widening as bLoadByKey, made into a Variant, for the loaders that build their key list
// themselves.
vb::Variant key(int32_t l) { return vb::Variant(static_cast<int64_t>(l)); }

} // namespace

bool bLoadStRztMoto(int32_t lKey, ST_RZT_MOTO &st)
{
    // Reset first: a key with no row leaves the reset record.
    vResetStRztMoto(st);
    // The reset passed here runs only when the query fails. It restores the defaults the line
    // above already set, so a failed query and a missing key both return false with a reset
    // record.
    return bLoadByKey(st, "SELECT * FROM TbRztMoto WHERE pkMoto=?", lKey, vResetStRztMoto,
               [](ST_RZT_MOTO &s, const db::Recordset &rs) {
                   s.pkMoto = lVar2Lng(rs["pkMoto"]);
                   s.szDesc = szVar2Str(rs["szDesc"]);
                   s.iNdxVi = iVar2Int(rs["iNdxVi"]);
                   s.flTMax = flVar2Dbl(rs["flTMax"]);
                   s.iNumPo = iVar2Int(rs["iNumPo"]);
                   s.flVolt = flVar2Dbl(rs["flVolt"]);
                   s.flFreq = flVar2Dbl(rs["flFreq"]);
                   s.fl_Rpm = flVar2Dbl(rs["fl_Rpm"]);
                   s.flCosF = flVar2Dbl(rs["flCosF"]);
                   s.flAmpe = flVar2Dbl(rs["flAmpe"]);
                   s.i_Flag = iVar2Int(rs["i_Flag"]);
                   // Stored flags of 1 or -1 both land as -1, so the -1 or 0 that bRztSaveMoto
                   // writes reads back unchanged.
                   s.bMotOn = bFlagOf(rs["bMotOn"]);
                   s.szNote = szVar2Str(rs["szNote"]);
               });
}

bool bLoadStRztVent(int32_t lKey, ST_RZT_VENT &st)
{
    vResetStRztVent(st);
    return bLoadByKey(st, "SELECT * FROM TbRztVent WHERE pkVent = ?", lKey, vResetStRztVent,
               [](ST_RZT_VENT &s, const db::Recordset &rs) {
                   s.pkVent = lVar2Lng(rs["pkVent"]);
                   s.szDesc = szVar2Str(rs["szDesc"]);
                   s.iNdxVi = iVar2Int(rs["iNdxVi"]);
                   s.iNumPa = iVar2Int(rs["iNumPa"]);
                   s.iOrien = iVar2Int(rs["iOrien"]);
                   s.flAngl = flVar2Dbl(rs["flAngl"]);
                   s.flDiam = flVar2Dbl(rs["flDiam"]);
                   s.bVenOn = bFlagOf(rs["bVenOn"]);
                   s.szNote = szVar2Str(rs["szNote"]);
               });
}

void vLoadStRztTubi(int32_t lKey, ST_RZT_TUBI &st)
{
    vResetStRztTubi(st);
    // The bool result is dropped: a missing or failed row shows only as the reset fields, for
    // example pkTubo back at 0.
    bLoadByKeys(st, "SELECT * FROM TbRztTubi WHERE pkTubo=?", {key(lKey)}, vResetStRztTubi,
                [](ST_RZT_TUBI &s, const db::Recordset &rs) {
                    s.pkTubo = lVar2Lng(rs["pkTubo"]);
                    s.szDescri = szVar2Str(rs["szDescri"]);
                    s.iNdxVisu = iVar2Int(rs["iNdxVisu"]);
                    s.flDiaExt = flVar2Dbl(rs["flDiaExt"]);
                    s.flGeomet = flVar2Dbl(rs["flGeomet"]);
                    // Read with flVar2Dbl, so a fractional stored value such as 0.5 keeps its
                    // fraction.
                    s.iGeometr = flVar2Dbl(rs["iGeometr"]);
                });
}

void vLoadStRztLepa(int32_t lKey, ST_RZT_LEPA &st)
{
    vResetStRztLepa(st);
    bLoadByKeys(st, "SELECT * FROM TbRztLePa WHERE pkLenPac=?", {key(lKey)}, vResetStRztLepa,
                [](ST_RZT_LEPA &s, const db::Recordset &rs) {
                    s.pkLenPac = lVar2Lng(rs["pkLenPac"]);
                    s.szDescri = szVar2Str(rs["szDescri"]);
                    s.iNdxVisu = iVar2Int(rs["iNdxVisu"]);
                    s.flLenPac = flVar2Dbl(rs["flLenPac"]);
                });
}

void vLoadStRztMAle(int32_t lKey, ST_RZT_MALE &st)
{
    vResetStRztMAle(st);
    bLoadByKeys(st, "SELECT * FROM TbRztMAle WHERE pkMatAle=?", {key(lKey)}, vResetStRztMAle,
                [](ST_RZT_MALE &s, const db::Recordset &rs) {
                    s.pkMatAle = lVar2Lng(rs["pkMatAle"]);
                    s.szDescri = szVar2Str(rs["szDescri"]);
                    s.flCoeThe = flVar2Dbl(rs["flCoeThe"]);
                    s.iNdxVisu = iVar2Int(rs["iNdxVisu"]);
                });
}

void vLoadStRztSAle(int32_t lKeyMat, int32_t lKeySpe, ST_RZT_SALE &st)
{
    vResetStRztSAle(st);
    // The two keys bind in placeholder order: the fin material first, then the thickness.
    bLoadByKeys(st, "SELECT * FROM TbRztSAle WHERE pkMatAle = ?   AND pkSpeAle = ?", {key(lKeyMat), key(lKeySpe)},
                vResetStRztSAle, [](ST_RZT_SALE &s, const db::Recordset &rs) {
                    s.pkMatAle = lVar2Lng(rs["pkMatAle"]);
                    s.pkSpeAle = lVar2Lng(rs["pkSpeAle"]);
                    s.szDescri = szVar2Str(rs["szDescri"]);
                    s.iNdxVisu = iVar2Int(rs["iNdxVisu"]);
                    s.flSpesso = flVar2Dbl(rs["flSpesso"]);
                });
}

bool bLoadStRztCurv(int32_t lKeyMoto, int32_t lKeyVent, ST_RZT_CURV &st)
{
    vResetStRztCurv(st);
    // The WHERE names pkVent before pkMoto, so the fan key is bound first even though the function
    // takes the motor key first. Swapping them would look up another pair.
    return bLoadByKeys(st, "SELECT * FROM TbRztCurv  WHERE pkVent = ? AND   pkMoto = ?",
                       {static_cast<int64_t>(lKeyVent), static_cast<int64_t>(lKeyMoto)}, vResetStRztCurv,
                       [](ST_RZT_CURV &s, const db::Recordset &rs) {
                           s.pkMoto = lVar2Lng(rs["pkMoto"]);
                           s.pkVent = lVar2Lng(rs["pkVent"]);
                           s.flSc = flVar2Dbl(rs["flSc"]);
                           // The four pointer tables line up the numbered fields so one loop reads
                           // them all: for i = 2 it fills flM2, flP2, i_D2 and flW2 from the
                           // columns of the same names.
                           double *m[4] = {&s.flM0, &s.flM1, &s.flM2, &s.flM3};
                           double *p[4] = {&s.flP0, &s.flP1, &s.flP2, &s.flP3};
                           int16_t *d[4] = {&s.i_D0, &s.i_D1, &s.i_D2, &s.i_D3};
                           double *w[4] = {&s.flW0, &s.flW1, &s.flW2, &s.flW3};
                           for (int i = 0; i < 4; ++i) {
                               const std::string n = std::to_string(i);
                               *m[i] = flVar2Dbl(rs["flM" + n]);
                               *p[i] = flVar2Dbl(rs["flP" + n]);
                               *d[i] = iVar2Int(rs["i_D" + n]);
                               *w[i] = flVar2Dbl(rs["flW" + n]);
                           }
                       });
}

bool bLoadStRztMate(ST_RZT_MATE &st, int32_t lKey)
{
    // There is no reset before the query: a key with no row returns false and leaves every field
    // as the caller had it.
    return bLoadByKey(st, "SELECT * FROM TbRztMate WHERE pkCodMat=?", lKey, vResetStRztMate,
                      [](ST_RZT_MATE &s, const db::Recordset &rs) {
                          s.pkCodMat = lVar2Lng(rs["pkCodMat"]);
                          s.szDesMat = szVar2Str(rs["szDesMat"]);
                          // The column is iNdxVisu while the field is iNdxVMat. The number and
                          // diameter loaders below rename it the same way.
                          s.iNdxVMat = iVar2Int(rs["iNdxVisu"]);
                          s.fl000Mat = flVar2Dbl(rs["fl000Mat"]);
                          s.i_000Mat = iVar2Int(rs["i_000Mat"]);
                          s.szTheMat = szVar2Str(rs["szTheMat"]);
                      });
}

bool bLoadStRztNumC(ST_RZT_NUMC &st, int32_t lKey)
{
    return bLoadByKey(st, "SELECT * FROM TbRztNumC WHERE pkCodNum=?", lKey, vResetStRztNumC,
                      [](ST_RZT_NUMC &s, const db::Recordset &rs) {
                          s.pkCodNum = lVar2Lng(rs["pkCodNum"]);
                          s.szDesNum = szVar2Str(rs["szDesNum"]);
                          s.iNdxVNum = iVar2Int(rs["iNdxVisu"]);
                          s.fl000Num = flVar2Dbl(rs["fl000Num"]);
                          s.i_000Num = iVar2Int(rs["i_000Num"]);
                      });
}

bool bLoadStRztDiam(ST_RZT_DIAM &st, int32_t lKey)
{
    return bLoadByKey(st, "SELECT * FROM TbRztDiam WHERE pkCodDia=?", lKey, vResetStRztDiam,
                      [](ST_RZT_DIAM &s, const db::Recordset &rs) {
                          s.pkCodDia = lVar2Lng(rs["pkCodDia"]);
                          // The diameter's material key comes from column pkCodMat into the field
                          // pkCodMaD.
                          s.pkCodMaD = lVar2Lng(rs["pkCodMat"]);
                          s.szDesDia = szVar2Str(rs["szDesDia"]);
                          s.iNdxVDia = iVar2Int(rs["iNdxVisu"]);
                          s.fl000Dia = flVar2Dbl(rs["fl000Dia"]);
                          s.i_000Dia = iVar2Int(rs["i_000Dia"]);
                      });
}

bool bLoadStRztBatt(ST_RZT_BATT &st, int32_t lKey)
{
    // As with the collector loaders, a coil key with no row leaves the record untouched.
    return bLoadByKey(st, "SELECT * FROM TbRztBatt WHERE pkBatte=?", lKey, vResetStRztBatt,
                      [](ST_RZT_BATT &s, const db::Recordset &rs) {
                          s.pkBatte = lVar2Lng(rs["pkBatte"]);
                          s.iContai = iVar2Int(rs["iContai"]);
                          s.iTubAlt = iVar2Int(rs["iTubAlt"]);
                          s.iNumVen = iVar2Int(rs["iNumVen"]);
                          s.iLenPac = iVar2Int(rs["iLenPac"]);
                          s.iNumRan = iVar2Int(rs["iNumRan"]);
                          s.flPasAl = flVar2Dbl(rs["flPasAl"]);
                          s.iDiaVen = iVar2Int(rs["iDiaVen"]);
                      });
}
