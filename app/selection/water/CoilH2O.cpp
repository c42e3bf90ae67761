/*
 * Drives the OndrixCoil engine for the water-coil selections. It loads the header table TbCol,
 * checks the engine's database through a startup hook, and wraps the engine object so its message
 * boxes are collected instead of shown. iCalcCoilH2O sets the item's header variant, hands every
 * input to the engine and runs one rating. It turns the outputs into pressure drop, capacity, flow
 * and outlet temperatures in the ST_ITEM, corrected when the duty's flCo1 is above 1.
 * vReportMessages shows the gathered messages together, and flH2OSmallerFlow reads the same engine
 * run afterwards.
 */
#include "app/selection/water/CoilH2O.h"

#include "OndrixCoil.h"
#include "app/catalog/CatalogSupport.h"
#include "app/core/CDatabase.h"
#include "app/core/Helpers.h"
#include "app/core/Startup.h"
#include "app/selection/SelHelpers.h"
#include "platform/vb/Numbers.h"

#include <algorithm>
#include <cmath>

// ---- Header table ------------------------------------------------------------

bool H2OHeaders::bLoad()
{
    // Emptied first, so a failed open leaves no rows from an earlier load.
    rows_.clear();
    db::Recordset rs;
    if (!bCatOpen(kDbVarnel, "SELECT iCodColl, flDiaEst, szDiaGas FROM TbCol", rs))
        return false;
    for (; !rs.Eof(); rs.MoveNext()) {
        ST_COL col;
        col.iCodColl = iVar2Int(rs["iCodColl"]);
        col.flDiaEst = flVar2Dbl(rs["flDiaEst"]);
        col.szDiaGas = szVar2Str(rs["szDiaGas"]);
        rows_.push_back(col);
    }
    rs.Close();
    return true;
}

const ST_COL *H2OHeaders::find(int16_t iCodColl) const
{
    // The first row with the code wins; the pointer stays valid until the next bLoad.
    for (const ST_COL &c : rows_)
        if (c.iCodColl == iCodColl)
            return &c;
    return nullptr;
}

int16_t H2OHeaders::iCodeOfDiameter(double flDia) const
{
    for (const ST_COL &c : rows_)
        if (std::fabs(c.flDiaEst - flDia) < 0.05)
            return c.iCodColl;
    return 0;
}

// ---- Engine object -----------------------------------------------------------

bool bCheckEngineDb()
{
    const OndrixCoil::DatabaseFault f = OndrixCoil::CheckDatabase();
    if (f.sound())
        return true;
    std::string why = f.error;
    // A missing table or column is reported ahead of damage, and the engine's own error text is
    // the fallback.
    if (!f.table.empty())
        why = CDatabase::szSchemaGap(f.table, f.column);
    else if (f.damaged)
        why = CDatabase::szDamage(f.damage);
    CDatabase::vMsgUnusable(f.file, why);
    return false;
}

void vInstallEngineDbCheck() { startupHooks().checkEngineDatabase = bCheckEngineDb; }

class COndrix::Sink : public OndrixCoil::MessageSink {
public:
    int MsgBox(const std::string &text, int, const std::string &) override
    {
        // Each distinct text is kept once, in the order first seen; the engine always gets vbOK
        // back and nothing is shown here.
        if (std::find(texts.begin(), texts.end(), text) == texts.end())
            texts.push_back(text);
        return OndrixCoil::vbOK;
    }
    std::vector<std::string> texts;
};

COndrix::COndrix() : sink_(std::make_shared<Sink>()) {}
COndrix::~COndrix() = default;

OndrixCoil::Calcoli &COndrix::engine()
{
    // Created on the first call, with the sink attached before the engine is stored, so no run of
    // it goes without the sink.
    if (!engine_) {
        auto e = OndrixCoil::CreateObjectAs<OndrixCoil::Calcoli>("OndrixCoil.Calcoli");
        e->setMessageSink(sink_);
        engine_ = std::move(e);
    }
    return *engine_;
}

std::vector<std::string> COndrix::takeMessages()
{
    std::vector<std::string> t;
    // Swapping empties the sink, so each message is handed out once.
    t.swap(sink_->texts);
    return t;
}

void COndrix::vReportMessages()
{
    const std::vector<std::string> t = takeMessages();
    if (t.empty())
        return;
    std::string text;
    for (const std::string &s : t)
        text += (text.empty() ? "" : "\n") + s;
    vMsgErrRaw(text);
}

// ---- Rating ------------------------------------------------------------------

namespace {
// Counts calls of Calcolo, failed ones included; items refused by iSetCollVar are not counted.
int64_t glRatings = 0;
}

int64_t lH2ORatings() { return glRatings; }

bool bFlowLh(double flPortglo, double flDenl, double &flLh)
{
    if (!(flDenl > 0))
        return false;
    // Example: Portglo 0.5 and density 1000 give 0.5 / 1000 * 3600 * 1000 = 1800. The negated test
    // above also refuses a NaN density.
    const double v = flPortglo / flDenl * 3600.0 * 1000.0;
    if (!std::isfinite(v))
        return false;
    flLh = v;
    return true;
}

namespace {

constexpr double kExchDp = 0.97 * 0.97; // 0.9409

bool bFinite(double x) { return std::isfinite(x); }

// Steps 3 of the hand-over: every property, in the order the engine expects.
void vHandOver(OndrixCoil::Calcoli &eng, const ST_ITEM &st, int16_t n, int16_t iCatMode, const ST_H2O_DUTY &d,
               const H2OHeaders &hdr)
{
    const bool dry = d.line == H2OLine::Dry;
    auto b = eng.Batt();
    auto r = eng.Refrig();
    auto c = eng.Coll();

    eng.setCTA(false);
    r->setgol(0);
    b->setNalim(static_cast<float>(st.iCircuit));
    b->setNtubi(static_cast<float>(st.iNumTubi));
    b->setnr(static_cast<float>(st.iNumRang));
    // The capacity reserve is set only for an item with at least one row.
    if (st.iNumRang > 0)
        b->setRiservaDiResa(vb::CSng(d.flRiserva));
    b->setLpacco(vb::CSng(st.flLenPac));
    b->setpa(vb::CSng(st.flPasAle));
    b->setFKCorr(1.0f);
    if (!dry && st.flPasAle == 12.0) {
        // The 12 mm pitch is rated as 10 mm with a lower air-side coefficient.
        b->setpa(10.0f);
        b->setFKCorr(0.81f);
    }
    b->setTariaingr(vb::CSng(d.flTemAri));
    b->setUrariaingr(dry ? 0.0f : vb::CSng(d.flUmiRel));
    b->setMass(0);
    b->setPortaria(vb::CSng(st.flPorAri));
    b->setTypAll(dry ? vb::CByte(d.flCo1) : uint8_t{1});
    eng.setOttim(std::to_string(st.iGeomCod));
    r->settingrfl(vb::CSng(d.flTemIng));
    if (d.bFlowGiven) {
        eng.setposcmbbatacqua(1);
        // The engine rates one unit: the flow of one unit.
        r->setPortVolFlu(vb::CSng(st.iNumUnit > 0 ? d.flFluPor / st.iNumUnit : d.flFluPor));
    } else {
        eng.setposcmbbatacqua(0);
        r->settuscfl(vb::CSng(d.flTemUsc));
    }
    // A user fluid gets its properties directly, with wide temperature bounds; its viscosity is
    // divided by 1000000 before handing over.
    if (d.iCodFlu == iCodFluUsr) {
        r->setPosrefr("-01");
        r->settempmin(-1000.0f);
        r->settempmax(1000.0f);
        r->setNome(d.stFluUsr.szDes);
        eng.setDenl(vb::CSng(d.stFluUsr.flDen));
        eng.setcpl(vb::CSng(d.stFluUsr.flCSp));
        eng.setcondl(vb::CSng(d.stFluUsr.flCon));
        eng.setViscl(vb::CSng(d.stFluUsr.flVis / 1000000.0));
    } else {
        r->setPosrefr(vb::numberText(d.flMixF0));
    }
    b->setSeldiacoll(1);
    if (const ST_COL *col = hdr.find(st.iCollett)) {
        eng.setNcoll(vb::CByte(iCollVarCount(st, n)));
        // At least one header is handed over even when the variant counts none.
        if (eng.Ncoll() == 0)
            eng.setNcoll(1);
        c->setMatColl("CU");
        c->setDcollExt(vb::CSng(col->flDiaEst));
    } else {
        // No header of that code: the engine chooses the headers.
        c->setDcoll(0.0f);
        c->setDcollExt(0.0f);
        b->setSeldiacoll(2);
    }
    b->setec(0);
    b->setPatmoAlt(0);
    b->setAltitudine(dry ? vb::CSng(d.flAltitud) : 0.0f);
    if (dry) {
        b->setTubiNoUtil(0);
    } else {
        b->setTubiNoUtil(1);
        b->setntsalt(vb::CSng(st.flFattC1));
    }
    b->setFlag1(1);
    eng.setApplicazione(0);
    // Mode 2 overrides settings made above, so it stays after them.
    if (iCatMode == 2) {
        if (!dry)
            b->setTubiNoUtil(2);
        b->setNalimNts(2);
        b->setSeldiacoll(2);
        b->setMaxDPR(vb::CSng(d.flMaxDP));
        eng.setVarnel(1);
    } else {
        b->setNalimNts(0);
    }
    b->setLatoAlim(0);
    b->setNrReTus(0);
    eng.settypeoutput(0);
    eng.setTypeErrorOutput(0);
    eng.setLambri(1);
}

} // namespace

int16_t iCalcCoilH2O(OndrixCoil::Calcoli &eng, ST_ITEM &st, int16_t n, int16_t iCatMode, const ST_H2O_DUTY &d,
                     const H2OHeaders &hdr)
{
    // A 0 from iSetCollVar ends here with 0 too, before any hand-over, rating or count, and the
    // results in st stay as they were.
    if (iSetCollVar(st, n) == 0)
        return 0;

    vHandOver(eng, st, n, iCatMode, d, hdr);
    ++glRatings;
    const int16_t rc = eng.Calcolo();
    // An engine error code is returned as it is, with the results in st unchanged.
    if (rc != 0)
        return rc;

    const bool dry = d.line == H2OLine::Dry;
    auto r = eng.Refrig();
    const double dp = static_cast<double>(eng.Coll()->DPcoll()) + eng.dpr();
    const double resa = eng.resa();
    const double q = resa * d.flCo0;
    const double denl = eng.Denl();
    double flow = 0;
    // A non-finite drop or capacity, or a flow that bFlowLh refuses, makes the whole rating
    // unusable.
    if (!bFinite(dp) || !bFinite(q) || !bFlowLh(r->Portglo(), denl, flow))
        return kH2ORateUnusable;
    double tOut = r->tuscfl();
    double dtReal = dp;
    // A dry line keeps the margin to the allowed drop flMaxDP; other lines keep the drop itself.
    double deltaP = dry ? std::fabs(d.flMaxDP - dp) : dp;
    double tAirOut = dry ? static_cast<double>(eng.tariausc()) : st.flTArUsc;

    if (d.flCo1 > 1.0f) {
        // Exchanger correction: lower fluid pressure drop, fluid flow or outlet
        // temperature from the corrected capacity.
        dtReal *= kExchDp;
        deltaP *= kExchDp;
        // Example: cpl 4186 and density 1000 give m ≈ 0.001163. For q = 10 and a 5 K span, flow =
        // 10 / 0.005814 ≈ 1720 l/h.
        const double m = (1.0 / 3600.0) * 0.001 * eng.cpl() * 0.001 * denl; // kW per l/h and K
        if (dry) {
            const double air = eng.cparia() * st.flPorAri * eng.denaria() * 0.001 / 3600.0;
            if (!(air > 0))
                return kH2ORateUnusable;
            tAirOut = q / air + d.flTemAri;
        }
        if (d.bFlowGiven) {
            if (!(m * flow > 0))
                return kH2ORateUnusable;
            const double rise = q / (m * flow);
            // The corrected capacity sets the fluid's temperature change: a dry line subtracts it
            // from the inlet temperature, other lines add it.
            tOut = dry ? r->tingrfl() - rise : r->tingrfl() + rise;
        } else {
            const double span = std::fabs(d.flTemIng - tOut) * m;
            if (!(span > 0))
                return kH2ORateUnusable;
            flow = q / span;
        }
        if (!bFinite(tOut) || !bFinite(flow) || !bFinite(tAirOut))
            return kH2ORateUnusable;
    }

    // No result is written to st before this point, so every return above leaves the results as
    // they were apart from what iSetCollVar set.
    st.flDtReal = dtReal;
    st.flDeltaP = deltaP;
    // A dry line stores the engine capacity, other lines the capacity scaled by flCo0.
    st.flResaUn = dry ? resa : q;
    st.flResaPu = st.flResaUn;
    st.flPorFlu = flow;
    st.flTUsFlu = tOut;
    if (dry) {
        st.flTArUsc = tAirOut;
        st.flDeltaS = 0;
    }

    if (iCatMode == 2) {
        // The headers and circuits the engine chose stand in variant 0: the
        // header code of the chosen diameter (0 when TbCol has none), never
        // the diameter itself.
        st.iCollet0 = hdr.iCodeOfDiameter(eng.Coll()->DcollExt());
        st.iColleN0 = static_cast<int16_t>(eng.Ncoll());
        st.iCircui0 = vb::CInt(eng.Batt()->Nalim());
        st.iCollett = st.iCollet0;
        st.iCircuit = st.iCircui0;
    }
    return 0;
}

double flH2OSmallerFlow(OndrixCoil::Calcoli &eng, const ST_ITEM &st, const ST_H2O_DUTY &d)
{
    // Gives 0 when the flow was given or the engine found a single flow.
    if (d.bFlowGiven || !eng.SeveralFlows())
        return 0;
    const double portglo = eng.Refrig()->Portglo();
    const double smaller = eng.SmallerFlow();
    if (!(portglo > 0) || !(smaller > 0))
        return 0;
    // Example: flPorFlu 1800, Portglo 0.5 and a smaller flow of 0.4 give 1440 l/h. The result
    // relies on st.flPorFlu coming from the same engine run.
    const double lh = st.flPorFlu * smaller / portglo;
    return std::isfinite(lh) && lh > 0 ? lh : 0;
}
