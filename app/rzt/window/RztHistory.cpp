#include "app/rzt/window/RztHistory.h"

#include "app/catalog/CatalogSupport.h"
#include "app/catalog/RztColumns.h"
#include "app/core/CDatabase.h"
#include "app/core/Helpers.h"
#include "app/rzt/calc/RztSheet.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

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
    void S(const std::string &col, const std::string &v) { add(col, vb::Variant(vb::Trim(v))); }
    // An Integer (the reader rounds it from a number).
    void R(const std::string &col, int16_t v) { I(col, v); }
    // A flag: 1 when set, 0 when clear.
    void F(const std::string &col, bool v) { add(col, vb::Variant(static_cast<int64_t>(v ? 1 : 0))); }
    void V(const std::string &col, vb::Variant v) { add(col, std::move(v)); }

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

private:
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
RowWriter rowInputs(int32_t lKey, const std::string &szWhen, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    RowWriter w;
    w.L("pkStoKey", lKey);
    w.V("gbStereo", vb::Variant(static_cast<int64_t>(std::stoi(szGetStereo()))));
    w.V("dtDataIns", vb::Variant(szWhen));
    vRztInputColumns(w, p, dag);
    return w;
}

RowWriter rowResults(int32_t lKey, const ST_RZT_CAL_OUT &o)
{
    RowWriter w;
    w.L("pkStoKey", lKey);
    vRztResultColumns(w, o);
    return w;
}

} // namespace

int32_t lSaveRztCalc(const ST_RZT_CONF &conf, const ST_RZT_DAGG &dag)
{
    // The time of the save, taken once.
    const std::string szWhen = vb::toIso(vb::Now());
    CDatabase &db = CDatabase::instance();
    int32_t lKey = 0;
    bool ok = false;
    {
        CDbTrans trans(db, kDbRztLcl);
        if (trans.bActive()) {
            db::Recordset rs;
            if (db.RSOpen(kDbRztLcl, "SELECT MAX(pkStoKey) AS lPriKey FROM TbLclRzt0 ", rs)) {
                // An empty table gives Null, read as 0: the first key is 1.
                // The next key is worked out beyond the Long's range: past
                // it the calculation is not saved.
                const double next = rs.Eof() ? 1 : std::floor(flVar2Dbl(rs.Fields(0))) + 1;
                rs.Close();
                if (!(next >= 1 && next <= INT32_MAX)) {
                    vMsgErr("Calcolo non salvato");
                    return 0;
                }
                lKey = static_cast<int32_t>(next);
                const RowWriter in = rowInputs(lKey, szWhen, conf, dag);
                const RowWriter out = rowResults(lKey, conf.stCalOut);
                ok = db.Execute(kDbRztLcl, in.szInsert("TbLclRzt0"), in.params()) &&
                     db.Execute(kDbRztLcl, out.szInsert("TbLclRzt1"), out.params()) && trans.bCommit();
            }
        }
    }
    if (!ok) {
        vMsgErrDb("Calcolo non salvato", kDbRztLcl);
        return 0;
    }
    vMsgInfo("Calcolo salvato");
    return lKey;
}
