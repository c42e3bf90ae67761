// Circuit-count check: the limit capacity of the inlet air, the required
// nominal capacity, and one more row or the derived circuiting when the
// rated coil falls short of it with its reserve.
#include "OndrixCoil/clAletta.h"
#include "OndrixCoil/clBatteria.h"
#include "OndrixCoil/clCalcComuni.h"
#include "OndrixCoil/clRefrigeranti.h"
#include "coil/base/EngineState.h"
#include "platform/vb/Numbers.h"

#include <cmath>

namespace OndrixCoil {

uint8_t clCalcComuni::CheckNrRetus(bool &bTwoZone, float &flZoneFactor, float &t_air_conf)
{
    Calcoli &engine = oCalcoli();
    auto batt = engine.Batt();
    auto refrig = engine.Refrig();
    RunState &rs = runState(engine);
    const std::string &tipo = batt->TipoBatt();

    // Limit capacity (kW) of the inlet air against the fluid's reference temperature.
    auto sensibleLimit = [&] {
        return vb::CSng(std::fabs(static_cast<double>(batt->Tariaingr()) - rs.tfluidorif) *
                        engine.cparia() * batt->Massica() / 1000.0);
    };
    if (tipo == "W") {
        rs.tfluidorif = refrig->tingrfl();
        if (refrig->tingrfl() < batt->Tariaingr() && engine.tr() > rs.tfluidorif) {
            const double hSat = calc_ent(rs.tfluidorif, 100, batt->Patm());
            const double hIn = Air_superH() ? calc_ent2(batt->Tariaingr(), engine.xingr())
                                            : calc_ent(batt->Tariaingr(), batt->Urariaingr(),
                                                       batt->Patm());
            rs.ResaMax = vb::CSng(std::fabs(hIn - hSat) * batt->Massica());
        } else {
            rs.ResaMax = sensibleLimit();
        }
    } else if (tipo == "E") {
        rs.tfluidorif = refrig->teva();
        if (engine.tr() >= refrig->teva()) {
            const double hIn = calc_ent(batt->Tariaingr(), batt->Urariaingr(), batt->Patm());
            const double hSat = calc_ent(rs.tfluidorif, 100, batt->Patm());
            rs.ResaMax = vb::CSng(std::fabs(hIn - hSat) * batt->Massica());
        } else {
            rs.ResaMax = sensibleLimit();
        }
    } else if (tipo == "C") {
        rs.tfluidorif = refrig->tcond();
        rs.ResaMax = sensibleLimit();
    }

    if (batt->NrReTus() == 0 && !batt->NrReTusForce())
        return 0;

    // Required nominal capacity, kW.
    const double dtOut = std::fabs(static_cast<double>(batt->TariaUsc10()) - batt->Tariaingr());
    if (batt->NrReTus() == 2 && !bTwoZone) {
        NominalRecord::setResa10(*batt, vb::CSng(
            vb::div(dtOut * engine.cparia() * batt->Massica() / 1000.0, rs.rapsens)));
    } else if (batt->NrReTus() == 2) {
        const double wet =
            vb::div(std::fabs(static_cast<double>(batt->TariaUsc10()) - t_air_conf) / 1000.0,
                    flZoneFactor);
        const double dry = std::fabs(static_cast<double>(t_air_conf) - batt->Tariaingr()) / 1000.0;
        NominalRecord::setResa10(*batt, vb::CSng((wet + dry) * engine.cparia() * batt->Massica()));
    } else if (batt->NrReTusForce() && batt->Resa10() == 0) {
        NominalRecord::setResa10(*batt, vb::CSng(
            vb::div(dtOut * engine.cparia() * batt->Massica() / 1000.0, rs.rapsens)));
    }

    if (batt->Resa10() > rs.ResaMax)
        return 3;
    if (batt->NrReTusForce())
        return 0;
    const float required =
        vb::CSng((1.0 + static_cast<double>(batt->RiservaDiResa()) / 100.0) * batt->Resa10());
    if (!(required > engine.resa()))
        return 0;

    // The coil falls short: first the circuiting derived from the feeds, then
    // one more row at each further shortfall.
    if (batt->nts() > 2 && rs.marca != "ok" && batt->NalimNts() == 3) {
        batt->setNalim(rs.NalimPrec);
        batt->setTubiNoUtil(2);
        rs.marca = "ok";
        batt->setNalimNts(0);
        return 1;
    }
    if (rs.marca == "ok")
        batt->setNalimNts(2);
    float nr = batt->nr() + 1;
    if (nr == 7 || nr == 9 || nr == 11)
        nr += 1;
    batt->setnr(nr);
    if (nr > engine.Aletta()->maxranghi() && !engine.vf1())
        return 2;
    if (batt->NalimNts() == 2 || batt->NalimNts() == 3) {
        rs.marca = "";
        if (!engine.vf1()) {
            if (nr == 8)
                rs.nts1min = 2;
            else if (nr == 10 || nr == 12)
                rs.nts1min = 4;
        }
        batt->setnts(rs.nts1min);
        batt->setnts1(rs.nts1min);
    }
    return 1;
}

} // namespace OndrixCoil
