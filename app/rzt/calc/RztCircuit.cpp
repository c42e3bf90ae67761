#include "app/rzt/calc/RztCircuit.h"

#include "platform/ui/MsgService.h"
#include "platform/vb/RuntimeError.h"

using OndrixCoil::Calcoli;

namespace rztcalc {

Circuit circuitL(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    Circuit c;
    c.lt = true;
    c.rows = p.iNumRangL;
    c.pitch = p.flPasAleL;
    c.perCaM = p.flPerCaML;
    c.numTubi = p.iNumTubiL;
    c.capReq = p.flCapReqL;
    c.temIng = p.flTemIngL;
    c.temUsc = p.flTemUscL;
    c.porFlu = p.flPorFluL;
    c.fluid = &p.stFluidoL;
    c.tube = &p.stDiaTubL;
    c.matAle = &p.stMatAleL;
    c.calTyp = &dag.stCalTypL;
    c.colNum = &dag.stColNumL;
    c.colDia = &dag.stColDiaL;
    c.colMat = &dag.stColMatL;
    return c;
}

Circuit circuitH(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    Circuit c;
    c.lt = false;
    c.rows = p.iNumRangH;
    c.pitch = p.flPasAleH;
    c.perCaM = p.flPerCaMH;
    c.numTubi = p.iNumTubiH;
    c.capReq = p.flCapReqH;
    c.temIng = p.flTemIngH;
    c.temUsc = p.flTemUscH;
    c.porFlu = p.flPorFluH;
    c.fluid = &p.stFluidoH;
    c.tube = &p.stDiaTubH;
    c.matAle = &p.stMatAleH;
    c.calTyp = &dag.stCalTypH;
    c.colNum = &dag.stColNumH;
    c.colDia = &dag.stColDiaH;
    c.colMat = &dag.stColMatH;
    return c;
}

bool bRefuse(bool condition, const char *message)
{
    if (condition)
        vRztMsg(message);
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
