#include "app/rzt/calc/RztCircuit.h"

#include "app/core/Dictionary.h"

#include "platform/msg/MsgService.h"
#include "platform/vb/RuntimeError.h"

using OndrixCoil::Calcoli;

namespace rztcalc {

Circuit circuitL(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    return {.lt = true, .rows = p.iNumRangL, .pitch = p.flPasAleL, .perCaM = p.flPerCaML, .numTubi = p.iNumTubiL,
            .capReq = p.flCapReqL, .temIng = p.flTemIngL, .temUsc = p.flTemUscL, .porFlu = p.flPorFluL,
            .fluid = &p.stFluidoL, .tube = &p.stDiaTubL, .matAle = &p.stMatAleL, .calTyp = &dag.stCalTypL,
            .colNum = &dag.stColNumL, .colDia = &dag.stColDiaL, .colMat = &dag.stColMatL};
}

Circuit circuitH(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    return {.lt = false, .rows = p.iNumRangH, .pitch = p.flPasAleH, .perCaM = p.flPerCaMH, .numTubi = p.iNumTubiH,
            .capReq = p.flCapReqH, .temIng = p.flTemIngH, .temUsc = p.flTemUscH, .porFlu = p.flPorFluH,
            .fluid = &p.stFluidoH, .tube = &p.stDiaTubH, .matAle = &p.stMatAleH, .calTyp = &dag.stCalTypH,
            .colNum = &dag.stColNumH, .colDia = &dag.stColDiaH, .colMat = &dag.stColMatH};
}

bool bRefuse(bool condition, const char *message)
{
    if (condition)
        vRztMsg(szTranslate(message));
    return condition;
}

uint8_t iSetFluidSide(Calcoli &e, double flow, int16_t type, double tOut, std::optional<float> volume)
{
    Calcoli::Scope scope(e);
    auto r = e.Refrig();
    if (flow == 0) {
        e.setposcmbbatacqua(0);
        r->settuscfl(sng(tOut));
        return 0;
    }
    if (type == 0 || type == 2) {
        e.setposcmbbatacqua(1);
        r->setPortVolFlu(volume ? *volume : sng(type == 2 ? flow * 60 : flow));
        return 1;
    }
    e.setposcmbbatacqua(2);
    r->setPortglo(sng(flow));
    return 2;
}

int16_t iRztTrapped(int16_t failure, const std::function<int16_t()> &procedure)
{
    try {
        return procedure();
    } catch (const vb::RuntimeError &err) {
        ui::msgService().show("Varnel", std::to_string(err.number()) + " " + err.description(),
                              ui::MsgIcon::Critical, ui::MsgButtons::Ok);
    } catch (const std::exception &err) {
        ui::msgService().show("Varnel", std::string("0 ") + err.what(), ui::MsgIcon::Critical,
                              ui::MsgButtons::Ok);
    }
    return failure;
}

namespace {

void sheet(Calcoli &e, std::string &sigla, double &peso, double &alePt, double &tubDi, double &spCol)
{
    Calcoli::Scope scope(e);
    sigla = e.siglaal();
    peso = e.PesoAppr();
    alePt = e.Aletta()->Ptr();
    tubDi = e.Tubi()->dia();
    spCol = e.Coll()->SpColl();
}

} // namespace

void vGetRztSheetL(Calcoli &e, ST_RZT_CONF &p)
{
    ST_RZT_CAL_OUT &o = p.stCalOut;
    sheet(e, o.szSiglaL, o.flPesApL, o.flAlePtL, o.flTubDiL, o.flSpColL);
}

void vGetRztSheetH(Calcoli &e, ST_RZT_CONF &p)
{
    ST_RZT_CAL_OUT &o = p.stCalOut;
    sheet(e, o.szSiglaH, o.flPesApH, o.flAlePtH, o.flTubDiH, o.flSpColH);
}

} // namespace rztcalc
