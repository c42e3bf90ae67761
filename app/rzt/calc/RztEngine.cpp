#include "app/rzt/calc/RztEngine.h"

#include "app/core/Dictionary.h"
#include "app/core/State.h"
#include "platform/msg/MsgService.h"
#include "platform/vb/Numbers.h"

#include <cmath>
#include <vector>

using OndrixCoil::Calcoli;

namespace {

RztRater &rater()
{
    static RztRater r;
    return r;
}

RztEngineCounts &counts()
{
    static RztEngineCounts c;
    return c;
}

std::string programTitle()
{
    return stApp.szPrgName.empty() ? std::string("Varnel32") : stApp.szPrgName;
}

// The engine's own boxes (a missing collector size, for instance) go through
// the program's message service like every other box of a calculation, under
// the program's title (the engine's "Error" is not in the program's language).
class RztEngineSink : public OndrixCoil::MessageSink {
public:
    // While set, the boxes are caught there instead of shown.
    std::vector<std::string> *caught = nullptr;

    int MsgBox(const std::string &text, int buttons, const std::string & /*title*/) override
    {
        if (caught) {
            caught->push_back(text);
            return OndrixCoil::vbOK;
        }
        ui::MsgIcon icon = ui::MsgIcon::None;
        switch (buttons & 0x70) {
        case 16: icon = ui::MsgIcon::Critical; break;
        case 32: icon = ui::MsgIcon::Question; break;
        case 48: icon = ui::MsgIcon::Exclamation; break;
        case 64: icon = ui::MsgIcon::Information; break;
        default: break;
        }
        ui::msgService().show(programTitle(), text, icon, ui::MsgButtons::Ok);
        return OndrixCoil::vbOK;
    }
};

std::shared_ptr<RztEngineSink> sink()
{
    static auto s = std::make_shared<RztEngineSink>();
    return s;
}

} // namespace

void vNewRztEngine(RztEngine &engine)
{
    engine.reset();
    engine = OndrixCoil::CreateObjectAs<Calcoli>("OndrixCoil.Calcoli");
    ++counts().created;
    Calcoli::Scope scope(*engine);
    engine->setMessageSink(sink());
    auto cc = engine->CalcComuni();
    cc->setSocety("Varnel");
    cc->setCodeId("RZT");
    cc->setClientCode("Varnel32");
    engine->Batt()->setFlag1(1);
}

namespace {

Calcoli &opened(RztEngine &engine)
{
    vNewRztEngine(engine);
    return *engine;
}

} // namespace

RztOpenEngine::RztOpenEngine(RztEngine &engine) : e_(opened(engine)), scope_(e_), parts{e_, e_.Batt(), e_.Refrig()} {}

void vFreeRztEngine(RztEngine &engine)
{
    if (engine)
        engine.reset();
}

int16_t iRztCalcolo(Calcoli &e)
{
    ++counts().rated;
    if (rater()) {
        Calcoli::Scope scope(e);
        return rater()(e);
    }
    return e.Calcolo();
}

void setRztRater(RztRater r) { rater() = std::move(r); }

RztEngineCounts rztEngineCounts() { return counts(); }

std::string szRztRefusalText(Calcoli &e, int16_t code)
{
    // The engine gives its texts in the language of its coil, Italian until
    // it is told: they are asked in the program's language and the engine is
    // left as it was.
    Calcoli::Scope scope(e);
    const auto batt = e.Batt();
    const uint8_t keepLang = batt->Language();
    const uint8_t keepOut = e.TypeErrorOutput();
    const int16_t lang = CDictionary::instance().iLanguageOUT();
    batt->setLanguage(static_cast<uint8_t>(lang >= 0 && lang <= 4 ? lang : 0));
    // The text of the code (row 1000 for 1001), which the engine's own box
    // begins with.
    const std::string head = e.CalcComuni()->InsertErrors(code == OndrixCoil::ErrRowsNotPositive ? 1000 : code);
    // A silent engine gives the code alone; the figure of a refused limit
    // is joined to the text only in the box the engine shows itself. The
    // refused inputs are rated once more with the boxes on, each caught and
    // none shown: the rating starts from the inputs alone, so it refuses as
    // before. Not counted as a rating of the calculation.
    std::vector<std::string> caught;
    const std::shared_ptr<RztEngineSink> s = sink();
    e.setMessageSink(s);
    s->caught = &caught;
    e.setTypeErrorOutput(1);
    int16_t again = 0;
    try {
        again = e.Calcolo();
    } catch (...) {
        again = 0;
    }
    e.setTypeErrorOutput(keepOut);
    s->caught = nullptr;
    batt->setLanguage(keepLang);
    if (again == code) {
        for (auto it = caught.rbegin(); it != caught.rend(); ++it)
            if (it->size() > head.size() && it->compare(0, head.size(), head) == 0)
                return *it;
    }
    return head;
}

void vRztEngineMsg(Calcoli &e, int16_t code)
{
    ui::msgService().show(programTitle(), std::to_string(code) + " " + szRztRefusalText(e, code),
                          ui::MsgIcon::Critical, ui::MsgButtons::Ok);
}

void vRztMsg(const std::string &text)
{
    ui::msgService().show(programTitle(), text, ui::MsgIcon::None, ui::MsgButtons::Ok);
}

std::string szRztPosText(double x) { return vb::numberText(x); }

// ---- Hand-over ------------------------------------------------------------

void vSetRztFluid(Calcoli &e, const ST_RZT_FLUI &f)
{
    Calcoli::Scope scope(e);
    auto r = e.Refrig();
    if (f.iCodR != kRztFluUsr) {
        r->setPosrefr(szRztPosText(f.flF_0));
        return;
    }
    r->setPosrefr("-01");
    r->settempmin(-1000);
    r->settempmax(1000);
    r->setNome(f.stUsr.szDes);
    e.setDenl(sng(f.stUsr.flDen));
    e.setcpl(sng(f.stUsr.flCSp));
    e.setcondl(sng(f.stUsr.flCon));
    e.setViscl(sng(f.stUsr.flVis / 1000000.0));
}

void vSetRztCollMat(Calcoli &e, const ST_RZT_MATE &m)
{
    Calcoli::Scope scope(e);
    e.Coll()->setMatColl(m.szTheMat.empty() ? std::string("CU") : m.szTheMat);
}

namespace {

void setTubes(Calcoli &e, const std::string &material, double wallMm, double insideMm, double finMm)
{
    Calcoli::Scope scope(e);
    e.setCTA(true);
    e.Tubi()->setMattub(material);
    e.Tubi()->setSptub(sng(wallMm / 1000.0));
    e.Tubi()->setDit(sng(insideMm / 1000.0));
    e.Aletta()->setSpal(sng(finMm / 1000.0));
}

} // namespace

void vSetRztTubesL(Calcoli &e, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    setTubes(e, dag.szTPar_L, dag.flSpes_L, dag.flDInt_L, p.stSpeAleL.flSpesso);
}

void vSetRztTubesH(Calcoli &e, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    setTubes(e, dag.szTPar_H, dag.flSpes_H, dag.flDInt_H, p.stSpeAleH.flSpesso);
}

void vSetRztTubesBlk(Calcoli &e, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    // The mean of the two circuits, in mm: (H + L) / 2000 m.
    Calcoli::Scope scope(e);
    e.setCTA(true);
    e.Tubi()->setMattub(dag.szTPar_L);
    e.Tubi()->setSptub(sng((dag.flSpes_H + dag.flSpes_L) / 2000.0));
    e.Tubi()->setDit(sng((dag.flDInt_H + dag.flDInt_L) / 2000.0));
    e.Aletta()->setSpal(sng((p.stSpeAleH.flSpesso + p.stSpeAleL.flSpesso) / 2000.0));
}

void vSetRztFanCurve(Calcoli &e, const ST_RZT_CURV &c)
{
    Calcoli::Scope scope(e);
    auto v = e.Vent();
    v->setMc1(sng(c.flM0));
    v->setMc2(sng(c.flM1));
    v->setMc3(sng(c.flM2));
    v->setMc4(sng(c.flM3));
    v->setPa1(sng(c.flP0));
    v->setPa2(sng(c.flP1));
    v->setPa3(sng(c.flP2));
    v->setPa4(sng(c.flP3));
}

void vSetRztAirIn(Calcoli &e, const ST_RZT_CONF &p)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    b->setnts(1);
    b->setTariaingr(sng(p.flTemAria));
    b->setUrariaingr(sng(p.flUmiRela));
    b->setMass(3);
}

void vSetRztAirInMass(Calcoli &e, const ST_RZT_CONF &p, double mode)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    b->setTariaingr(sng(p.flTemAria));
    b->setUrariaingr(sng(p.flUmiRela));
    b->setMass(vb::CByte(mode));
}

void vSetRztFlowMode(Calcoli &e, double flow, int16_t type)
{
    Calcoli::Scope scope(e);
    e.setposcmbbatacqua(flow == 0 ? 0 : (type == 1 ? 2 : 1));
}

void vSetRztAltOut(Calcoli &e, double altitude)
{
    Calcoli::Scope scope(e);
    e.Batt()->setAltitudine(sng(altitude));
    e.settypeoutput(0);
    e.Batt()->setAlt1Pacco(0);
    e.setTypeErrorOutput(0);
}

// ---- Read-back ------------------------------------------------------------

double flRztLmtd(float tFluIn, float tAirOut, float tFluOut, float tAirIn)
{
    if (tAirOut == 0 || tFluOut == 0)
        return 1.0;
    const double dT1 = static_cast<double>(tFluIn) - tAirOut;
    const double dT2 = static_cast<double>(tFluOut) - tAirIn;
    if (dT1 == dT2)
        return dT1;
    const double ratio = dT1 * dT2 > 0 ? dT1 / dT2 : 0;
    if (!(ratio > 0))
        return 0;
    return (dT1 - dT2) / std::log(ratio);
}

namespace {

struct ResFields {
    double &sup, &temIn, &tArUs, &umiRe, &velFl, &pasAl, &numRa;
    int16_t &numTuS, &numCol;
    double &diaCo, &volSc, &dtLm;
};

void readBack(Calcoli &e, ST_RZT_CONF &p, const ResFields &f)
{
    Calcoli::Scope scope(e);
    auto b = e.Batt();
    auto r = e.Refrig();
    auto c = e.Coll();
    f.sup = e.A0();
    f.temIn = r->tingrfl();
    f.tArUs = e.tariausc();
    f.umiRe = e.urariausc();
    f.velFl = e.Ul();
    f.pasAl = b->pa();
    f.numRa = b->nr();
    f.numTuS = vb::CInt(b->nts());
    f.numCol = e.Ncoll();
    f.diaCo = c->DcollExt();
    f.volSc = static_cast<double>(c->VolintColl()) + b->Volint();
    f.dtLm = flRztLmtd(r->tingrfl(), e.tariausc(), r->tuscfl(), b->Tariaingr());
    p.stCalOut.flLenPak = b->Lpacco();
    p.stCalOut.flAltPak = b->AltPacco();
}

} // namespace

void vGetRztResL(Calcoli &e, ST_RZT_CONF &p)
{
    ST_RZT_CAL_OUT &o = p.stCalOut;
    readBack(e, p, {o.flSupScL, o.flTemInL, o.flTArUsL, o.flUmiReL, o.flVelFlL, o.flPasAlL, o.flNumRaL,
                    o.iNumTuSL, o.iNumColL, o.flDiaCoL, o.flVolScL, o.flDt_LmL});
}

void vGetRztResH(Calcoli &e, ST_RZT_CONF &p)
{
    ST_RZT_CAL_OUT &o = p.stCalOut;
    readBack(e, p, {o.flSupScH, o.flTemInH, o.flTArUsH, o.flUmiReH, o.flVelFlH, o.flPasAlH, o.flNumRaH,
                    o.iNumTuSH, o.iNumColH, o.flDiaCoH, o.flVolScH, o.flDt_LmH});
}

// ---- Tubes in height and numeric helpers ------------------------------------

int16_t iGetTubAlt(bool bConWidth, int32_t pkTubo)
{
    const int set = (bConWidth ? 1 : 0) + (pkTubo != 0 ? 1 : 0);
    return set == 2 ? 52 : set == 1 ? 56 : 60;
}

int16_t iRztTubAltL(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    if (p.stLenPacc.pkLenPac == kLenPacUsr)
        return dag.i_TubAlt;
    return iGetTubAlt(p.bConWidth, p.stDiaTubL.pkTubo);
}

int16_t iRztTubAltH(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    if (p.stLenPacc.pkLenPac == kLenPacUsr)
        return dag.i_TubAlt;
    return iGetTubAlt(p.bConWidth, p.stDiaTubH.pkTubo);
}

float flMax(float a, float b) { return a > b ? a : b; }

float flMin(float a, float b) { return a >= b ? b : a; }

float flRztCpAria(double t)
{
    static constexpr float c[6] = {1057.5f, -0.4489f, 0.0011407f, -7.9999e-7f, 1.9327e-10f, 0.0f};
    const float T = vb::CSng(t + 273.15);
    float sum = 0;
    for (int k = 0; k < 6; ++k)
        sum = static_cast<float>(static_cast<double>(sum) + static_cast<double>(c[k]) * std::pow(static_cast<double>(T), k));
    return sum / 1000.0f;
}
