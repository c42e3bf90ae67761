// The calculation driver of the engine object (Calcolo): the start of a run,
// the input checks, the options, the geometry limits and the
// air-handling-unit checks. A run that does not succeed leaves its results
// cleared.
#include "OndrixCoil.h"
#include "coil/engine/Driver.h"
#include "coil/base/EngineState.h"
#include "coil/base/cDizioDLL.h"
#include "platform/vb/Numbers.h"

namespace OndrixCoil {

int16_t Calcoli::runChecks()
{
    const auto batt = Batt();
    const auto cc = CalcComuni();

    // 1. Start of the run: the skipped tubes are the caller's, and the
    // headers the caller's or none, whatever an earlier rating worked out.
    TubeCountRecord::startRating(*batt);
    HeaderRecord::forgetEngineHeader(*Coll());
    Coll()->setDPcoll(0);
    // The figures at nominal conditions belong to a rating with a nominal
    // duty: none stays from an earlier rating.
    Coll()->setDpcoll10(0);
    batt->setDpr10(0);
    Refrig()->settuscflx(0);
    Refrig()->setPortglo10(0);
    m_volx = 0;
    m_qqsens10 = 0;
    m_urariausc10 = 0;
    state_->run.posrefrcaricata.clear();
    m_Media.clear();
    state_->run.espattrito = -0.24f;
    m_firstloopresa = 0.1f;
    state_->run.f_hum = 0;
    state_->run.sub_90000 = false;
    state_->run.z_90000 = 0;
    state_->run.severalFlows = false;
    state_->run.smallerFlow = 0;
    m_SeveralFlows = false;
    m_SmallerFlow = 0;

    // 2. Input checks.
    state_->run.ultimocodice = cc->Controlli();
    if (state_->run.ultimocodice != 0)
        return static_cast<int16_t>(state_->run.ultimocodice);

    // 3. Options.
    if (batt->Seldiacoll() != 1) {
        m_Ncoll = 1;
        state_->ncollGiven = false;
    }
    m_Calcol = "STD";
    if (batt->Flag1() == 0)
        batt->setNtubi(vb::CSng(vb::Round(vb::div(batt->Alt1Pacco(), Aletta()->Palt()))));
    cc->verifica(m_BlackBox);

    // 4. Geometry limits.
    if (!m_vf1 || !Aletta()->Geometria().empty()) {
        state_->run.ultimocodice = ControlloLimiti();
        if (state_->run.ultimocodice != 0)
            return static_cast<int16_t>(state_->run.ultimocodice);
    }

    // 5. Headers given by the caller (mode 1) for this rating: a header
    // diameter and a count, never those an earlier rating left.
    if (batt->Seldiacoll() == 1 && m_Applicazione != 1) {
        const auto coll = Coll();
        if (!HeaderRecord::given(*coll) || coll->Dcoll() <= 0 || !state_->ncollGiven ||
            m_Ncoll == 0) {
            cc->MyMsgBox(cc->InsertErrors(ErrHeaderNotDetermined), vbCritical, "Error");
            return ErrHeaderNotDetermined;
        }
    }

    // 6. Fan flows of the run.
    const auto vent = Vent();
    state_->run.contavent = 0;
    vent->setPort1(cc->calc_port1(vent->Mc1(), vb::CInt(vent->PercCurva()),
                                  vb::CInt(batt->NumeroFans())));
    vent->setPort2(cc->calc_port2(vent->Mc4(), vb::CInt(vent->PercCurva()),
                                  vb::CInt(batt->NumeroFans())));
    state_->run.fase = "Inizio";

    // 7. Air-handling-unit checks.
    if (m_CTA) {
        state_->run.ultimocodice = cc->ControlloValoriCTA();
        if (state_->run.ultimocodice != 0)
            return static_cast<int16_t>(state_->run.ultimocodice);
    }
    return 0;
}

int16_t Calcoli::Calcolo()
{
    Scope scope(*this);
    int16_t code = 0;
    try {
        // The dictionary follows the language of this engine's own coil.
        if (engineDictionary(*this).LanguageOUT() != Batt()->Language())
            Batt()->setLanguage(Batt()->Language());
        code = runChecks();
        if (code == 0)
            code = drv::rateAfterChecks(*this);
    } catch (const vb::RuntimeError &e) {
        // A silent engine (a selection rating many candidates) shows no box:
        // the code tells the caller.
        if (TypeErrorOutput() == 1)
            messages().MsgBox(std::to_string(e.number()) + " " + e.description() + "\n" +
                                  std::string(state_->run.fase),
                              vbCritical, "Error Calculate");
        code = 1024;
    } catch (const std::exception &e) {
        if (TypeErrorOutput() == 1)
            messages().MsgBox(std::string("0 ") + e.what() + "\n" + std::string(state_->run.fase),
                              vbCritical, "Error Calculate");
        code = 1024;
    }
    // A circuit search that ended at its limit keeps its results: the code
    // tells the caller the pressure drop is above the limit.
    if (code != 0 && code != ErrCircuitLimitDropAboveMax) {
        clearResults();
        // A refused or failed rating leaves no fin row or fluid type loaded,
        // as a finished one does: the next rating looks its fin row up again
        // (and is refused with 1016 when the table has none).
        Aletta()->setNome("");
        Refrig()->settiporef("");
    }
    // Headers given for this rating serve this rating only.
    HeaderRecord::markEngineHeader(*Coll());
    state_->ncollGiven = false;
    return code;
}

void Calcoli::clearResults()
{
    // What a rating writes as its results: a caller that misses the code
    // reads zeros, never the figures of an earlier coil.
    m_resa = 0;
    m_qqsens = 0;
    m_SeveralFlows = false;
    m_SmallerFlow = 0;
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
    m_hil = 0;
    m_rel = 0;
    m_nul = 0;
    m_prl = 0;
    m_portpercirc = 0;
    m_volglo = 0;
    m_leq = 0;
    auto coll = Coll();
    coll->setDPcoll(0);
    coll->setDpcoll10(0);
    coll->setVolintColl(0);
    coll->setProfSTD(0);
    // The fluid's flow and outlet temperature, and the nominal figures, where
    // the rating works them out (not where the caller gives them).
    auto r = Refrig();
    r->settuscflx(0);
    r->setPortglo10(0);
    if (m_poscmbbatacqua == 0 || m_poscmbbatacqua == 1)
        r->setPortglo(0);
    if (m_poscmbbatacqua == 1 || m_poscmbbatacqua == 2)
        r->settuscfl(0);
    auto b = Batt();
    b->setDpr10(0);
    b->setVolint(0);
    b->setNtubitot(0);
    b->setNtubiutilizzati(0);
    if (!b->NrReTusForce()) {
        if (b->NrReTus() != 1)
            b->setResa10(0);
        if (b->NrReTus() != 2)
            b->setTariaUsc10(0);
    }
}

} // namespace OndrixCoil
