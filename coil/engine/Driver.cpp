// The calculation driver of the engine object (Calcolo): the start of a run,
// the input checks, the options, the geometry limits and the
// air-handling-unit checks. A run that does not succeed leaves its results
// cleared.
#include "OndrixCoil.h"
#include "coil/engine/Driver.h"
#include "coil/engine/cDizioDLL.h"
#include "platform/vb/Numbers.h"

namespace OndrixCoil {

int16_t Calcoli::runChecks()
{
    const auto batt = Batt();
    const auto cc = CalcComuni();

    // 1. Start of the run.
    Coll()->setDPcoll(0);
    run_.posrefrcaricata.clear();
    m_Media.clear();
    run_.espattrito = -0.24f;
    m_firstloopresa = 0.1f;
    run_.f_hum = 0;
    run_.sub_90000 = false;
    run_.z_90000 = 0;

    // 2. Input checks.
    run_.ultimocodice = cc->Controlli();
    if (run_.ultimocodice != 0)
        return static_cast<int16_t>(run_.ultimocodice);

    // 3. Options.
    if (batt->Seldiacoll() != 1)
        m_Ncoll = 1;
    m_Calcol = "STD";
    if (batt->Flag1() == 0)
        batt->setNtubi(vb::CSng(vb::Round(vb::div(batt->Alt1Pacco(), Aletta()->Palt()))));
    cc->verifica(m_BlackBox);

    // 4. Geometry limits.
    if (!m_vf1 || !Aletta()->Geometria().empty()) {
        run_.ultimocodice = ControlloLimiti();
        if (run_.ultimocodice != 0)
            return static_cast<int16_t>(run_.ultimocodice);
    }

    // 6. Fan flows of the run.
    const auto vent = Vent();
    run_.contavent = 0;
    vent->setPort1(cc->calc_port1(vent->Mc1(), vb::CInt(vent->PercCurva()),
                                  vb::CInt(batt->NumeroFans())));
    vent->setPort2(cc->calc_port2(vent->Mc4(), vb::CInt(vent->PercCurva()),
                                  vb::CInt(batt->NumeroFans())));
    run_.fase = "Inizio";

    // 7. Air-handling-unit checks.
    if (m_CTA) {
        run_.ultimocodice = cc->ControlloValoriCTA();
        if (run_.ultimocodice != 0)
            return static_cast<int16_t>(run_.ultimocodice);
    }
    return 0;
}

int16_t Calcoli::Calcolo()
{
    Scope scope(*this);
    int16_t code = 0;
    try {
        // The dictionary follows the language of this engine's own coil.
        if (oDizio().LanguageOUT() != Batt()->Language())
            Batt()->setLanguage(Batt()->Language());
        code = runChecks();
        if (code == 0)
            code = drv::rateAfterChecks(*this);
    } catch (const vb::RuntimeError &e) {
        // A silent engine (a selection rating many candidates) shows no box:
        // the code tells the caller.
        if (TypeErrorOutput() == 1)
            messages().MsgBox(std::to_string(e.number()) + " " + e.description() + "\n" + run_.fase,
                              vbCritical, "Error Calculate");
        code = 1024;
    } catch (const std::exception &e) {
        if (TypeErrorOutput() == 1)
            messages().MsgBox(std::string("0 ") + e.what() + "\n" + run_.fase, vbCritical,
                              "Error Calculate");
        code = 1024;
    }
    if (code != 0)
        clearResults();
    return code;
}

void Calcoli::clearResults()
{
    // What a rating writes as its results: a caller that misses the code
    // reads zeros, never the figures of an earlier coil.
    m_resa = 0;
    m_qqsens = 0;
    m_tariausc = 0;
    m_urariausc = 0;
    m_xusc = 0;
    m_dpr = 0;
    m_dpv = 0;
    m_DpvSecca = 0;
    m_Ul = 0;
    m_A0 = 0;
    m_ai = 0;
    m_af = 0;
    m_AcquaCond = 0;
    m_PesoAppr = 0;
    m_tbuing = 0;
    // myvartbuusc (tbuusc) is left: a client may set it, and it keeps that
    // value until a successful run replaces it.
    m_Volumetrica = 0;
    m_volx = 0;
    m_qqsens10 = 0;
    m_urariausc10 = 0;
    m_tr = 0;
    m_tmediasup = 0;
    Coll()->setDPcoll(0);
    Coll()->setDpcoll10(0);
    Refrig()->settuscflx(0);
    Refrig()->setPortglo10(0);
}

} // namespace OndrixCoil
