// Layout and circuiting rules: rows from the circuiting (verifica), tubes,
// feeds and tubes per circuit (Verifica2), their counting rules, and the
// inside diameter of an expanded tube (Aggdit).
#include "OndrixCoil/clAletta.h"
#include "OndrixCoil/clBatteria.h"
#include "OndrixCoil/clCalcComuni.h"
#include "coil/base/EngineState.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

namespace OndrixCoil {

namespace {

// A 16-bit count or product: Overflow (6) beyond -32768 .. 32767.
int16_t int16Checked(long long v)
{
    if (v < -32768 || v > 32767)
        vb::raise(vb::errOverflow);
    return static_cast<int16_t>(v);
}

// Tubes per circuit for the feed side: even with LatoAlim 0 (inlet and
// outlet on one side), odd otherwise.
void calc_ntsLato(int16_t Ntubitot, int32_t Nalim, uint8_t LatoAlim, int32_t &nts)
{
    const int16_t d = int16Checked(static_cast<long long>(vb::Int(vb::div(Ntubitot, Nalim))));
    const bool even = d % 2 == 0;
    if (LatoAlim == 0)
        nts = even ? d : d - 1;
    else
        nts = even ? d - 1 : d;
}

} // namespace

int16_t clCalcComuni::calc_nrTubi(float Alt1Pacco, float Palt)
{
    const int16_t n = vb::CInt(vb::div(Alt1Pacco, Palt));
    return int16Checked(static_cast<long long>(n) * 1000);
}

int16_t clCalcComuni::calc_nrRanghi(int16_t Ntubi, int16_t Nalim, uint8_t posalim)
{
    if (posalim != 0 && posalim != 1)
        return 1;
    const double need = posalim == 0 ? 2 : 1;
    int16_t r = 1;
    for (;;) {
        const int16_t product = int16Checked(static_cast<long long>(r) * Ntubi);
        if (vb::Int(vb::div(product, Nalim)) >= need)
            return r;
        r = int16Checked(static_cast<long long>(r) + 1);
    }
}

float clCalcComuni::Aggdit(float dia, float Sptub, float pa)
{
    const double w = 2.0 * Sptub * 1000.0;
    const bool finned = pa != 0;
    double od = 0;
    if (dia == 7.0f)
        od = finned ? (vb::InStr(oCalcoli().Aletta()->TipoAletta(), "0714") > 0 ? 7.05 : 7.37)
                    : 7.0;
    else if (dia == 7.2f)
        od = finned ? 7.59 : 7.2;
    else if (dia == 7.94f)
        od = finned ? 8.38 : 7.94;
    else if (dia == 9.52f)
        od = finned ? 9.95 : 9.52;
    else if (dia == 12.0f)
        od = finned ? 12.54 : 12.0;
    else if (dia == 12.5f)
        od = 13.3;
    else if (dia == 12.7f)
        od = finned ? 13.2 : 12.7;
    else if (dia == 15.0f)
        od = finned ? 15.52 : 15.0;
    else if (dia == 15.87f)
        od = finned ? (vb::InStr(oCalcoli().Aletta()->TipoAletta(), "1643") > 0 ? 16.35 : 16.56)
                    : 15.87;
    else
        vb::raise(vb::errInvalidCall,
                  "No standard size: expanded diameter of tube " + vb::numberText(dia) + " mm");
    return vb::CSng((od - w) / 1000.0);
}

int16_t clCalcComuni::verifica(bool BlackBox)
{
    if (BlackBox)
        return 0;
    Calcoli &engine = oCalcoli();
    auto batt = engine.Batt();
    RunState &rs = runState(engine);
    const uint8_t mode = batt->NalimNts();

    if (mode == 2) {
        rs.nts1min = batt->LatoAlim() == 0 ? 2.0f : 1.0f;
        if (!engine.vf1()) {
            if (batt->nr() == 8)
                rs.nts1min = 2;
            else if (batt->nr() == 10 || batt->nr() == 12)
                rs.nts1min = 4;
        }
        batt->setnts(rs.nts1min);
        batt->setnts1(rs.nts1min);
    }
    if (batt->NrReTus() == 0)
        return 0;

    if (mode == 0) {
        batt->setnr(calc_nrRanghi(vb::CInt(batt->Ntubi()), vb::CInt(batt->Nalim()),
                                  batt->LatoAlim()));
    } else if (mode == 1 || mode == 2) {
        int16_t k = 1;
        while (vb::CSng(static_cast<double>(k) * batt->Ntubi()) < batt->nts())
            k = int16Checked(static_cast<long long>(k) + 1);
        batt->setnr(k);
    }
    if (!engine.vf1()) {
        const float nr = batt->nr();
        if (nr == 7 || nr == 9 || nr == 11)
            batt->setnr(nr + 1);
    }
    return 0;
}

void clCalcComuni::Verifica2()
{
    Calcoli &engine = oCalcoli();
    auto batt = engine.Batt();
    RunState &rs = runState(engine);

    batt->setNtubitot(vb::CSng(static_cast<double>(batt->Ntubi()) * batt->nr()));
    const float tot = batt->Ntubitot();
    const uint8_t mode = batt->NalimNts();

    if (mode == 0) {
        if (batt->TubiNoUtil() == 2) {
            int32_t nts = 0;
            calc_ntsLato(vb::CInt(tot), vb::CLng(batt->Nalim()), batt->LatoAlim(), nts);
            batt->setnts(static_cast<float>(nts));
            TubeCountRecord::setRated(*batt, vb::CSng(tot - static_cast<double>(nts) * batt->Nalim()));
            batt->setNtubiutilizzati(vb::CSng(static_cast<double>(tot) - batt->ntsalt()));
        } else {
            batt->setNtubiutilizzati(vb::CSng(static_cast<double>(tot) - batt->ntsalt()));
            batt->setnts(vb::CSng(vb::div(batt->Ntubiutilizzati(), batt->Nalim())));
        }
        return;
    }

    const bool waterVariant = mode == 2 && batt->TipoBatt() == "W";
    if (mode == 1 || mode == 2) {
        const float p = batt->Nalim();
        const float perCircuit = waterVariant ? batt->nts1() : batt->nts();
        batt->setNalim(vb::CSng(vb::Int(vb::div(tot, perCircuit))));
        if (p > batt->Nalim())
            rs.NalimPrec = p;
        if (waterVariant) {
            TubeCountRecord::setRated(*batt, 0);
            batt->setNtubiutilizzati(tot);
            batt->setnts(vb::CSng(vb::div(batt->Ntubiutilizzati(), batt->Nalim())));
        } else {
            TubeCountRecord::setRated(*batt,
                                      vb::CSng(tot - static_cast<double>(batt->Nalim()) * batt->nts()));
            batt->setNtubiutilizzati(vb::CSng(static_cast<double>(tot) - batt->ntsalt()));
        }
        engine.setresa(vb::CSng(static_cast<double>(batt->Nalim()) * engine.firstloopresa()));
    }
}

} // namespace OndrixCoil
