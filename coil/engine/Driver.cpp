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

void Calcoli::forgetEarlierRating()
{
    EngineState &state = *state_;
    // The run state, as a new engine holds it (the switches of the
    // engine's tests and the phase text, shown by a run-time error's box,
    // stay).
    {
        const bool walk = state.run.circuitWalk;
        const int refusePast = state.run.refuseFlowsGivenPast;
        const std::string_view fase = state.run.fase;
        state.run = RunState{};
        state.run.circuitWalk = walk;
        state.run.refuseFlowsGivenPast = refusePast;
        state.run.fase = fase;
    }

    const auto &b = Batt();
    const auto &r = Refrig();
    const auto &a = Aletta();
    const auto &t = Tubi();
    const auto &cc = CalcComuni();
    const bool ownFluid = r->Posrefr() == "-01";

    // The engine object's results and working figures.
    // The outlet wet bulb an earlier rating worked out (one the caller set
    // stays, as the property allows).
    if (state.tbuuscRated && m_myvartbuusc == state.tbuuscWritten)
        m_myvartbuusc = 0;
    state.tbuuscRated = false;
    m_tbuing = m_Volumetrica = m_PesoAppr = m_DpvSecca = m_AcquaCond = 0;
    m_firstloopresa = m_urariausc10 = m_A0 = m_xusc = m_urariausc = m_tariausc = m_dpv = 0;
    m_Media.clear();
    m_Calcol.clear();
    m_rearia = m_qqsens = m_deltat = m_leq = m_dpr = m_hil = m_nul = m_rel = m_prl = m_Ul = 0;
    m_SeveralFlows = false;
    m_SmallerFlow = 0;
    m_portpercirc = m_volglo = m_ub = m_ue = m_tmediasup = m_entusc = m_entingr = 0;
    m_npa = m_cpa = m_tr = m_praria = m_condaria = m_tmediaass = m_tuscresa = m_dtc = 0;
    m_umf = m_cparia = m_viscaria = m_stp = m_resa = m_raa0at = m_raala0 = m_deq = 0;
    m_a1aletta = m_Dh = m_ai = m_af = m_qqsens10 = m_volx = 0;
    // The fluid's properties at its temperature, where a rating works them
    // out (a fluid of the caller's own, "-01", has the caller's).
    if (!ownFluid)
        m_cpl = m_Denl = m_Viscl = m_condl = m_dt = m_hl = m_hv = m_cpv = m_psat = m_pcr = m_condv =
            m_viscv = m_denv = 0;
    // The inlet air's density and humidity ratio where the rating works
    // them out; the header count where the caller gave none.
    if (!m_CTA || m_DenariaCTA == 0 || m_DenariaCTA == 1)
        m_denaria = 0;
    if (b->UrBu() == 1 || (b->UrBu() == 0 && !cc->Air_superH()))
        m_xingr = 0;
    if (!state.ncollGiven)
        m_Ncoll = 0;

    // The coil: what a rating works out, and the quantities of the modes
    // that the caller does not give.
    b->setVolint(0);
    b->setNtubiutilizzati(0);
    b->setNtubitot(0);
    b->setAltPacco(0);
    b->setDpr10(0);
    b->setnts1(0);
    if (b->Flag1() == 0)
        b->setNtubi(0);
    if (b->Mass() <= 3) {
        if (b->Mass() != 0)
            b->setPortaria(0);
        if (b->Mass() != 1)
            b->setMassica(0);
        if (b->Mass() != 2)
            b->setVf(0);
    }
    if (b->UrBu() != 0)
        b->setUrariaingr(0);
    if (b->NalimNts() <= 2) {
        if (b->NalimNts() != 0)
            b->setNalim(0);
        if (b->NalimNts() != 1)
            b->setnts(0);
        if (b->NalimNts() != 2)
            b->setMaxDPR(0);
    }
    if (!b->NrReTusForce() && (b->NrReTus() == 1 || b->NrReTus() == 2))
        b->setnr(0);
    NominalRecord::startRating(*b);
    // An air-side factor the checks took as 1 is the caller's again.
    if (state.fkcorrTaken && b->FKCorr() == 1)
        b->setFKCorr(state.fkcorrGiven);
    state.fkcorrTaken = false;

    // The fluid: its flow, outlet and nominal figures where the rating works
    // them out, and the row a rating loads.
    r->setPortglo10(0);
    r->settuscflx(0);
    if (m_poscmbbatacqua <= 2) {
        if (m_poscmbbatacqua != 0)
            r->settuscfl(0);
        if (m_poscmbbatacqua != 1)
            r->setPortVolFlu(0);
        if (m_poscmbbatacqua != 2)
            r->setPortglo(0);
    }
    if (!ownFluid)
        FluidRowRecord::forget(*r);

    // The fin and tube data of the fin table, outside the free geometry (the
    // rating loads its row); the fin material's letter and conductivity from
    // the fin material code; the tube type's text.
    if (!m_vf1) {
        a->setposcombo(0);
        a->setPtr(0);
        a->setptr_st("");
        a->setdit_st("");
        a->setPalt(0);
        a->setGeometria("");
        a->setConf_St(0);
        a->setTipoAletta("");
        a->setConfig(0);
        a->setCgrande(0);
        a->setCc(0);
        a->setNn(0);
        a->setA(0);
        a->setN(0);
        a->setB(0);
        a->setmaxtubi(0);
        a->setmintubi(0);
        a->setmaxlp(0);
        a->setminlp(0);
        a->setmaxranghi(0);
        a->setminranghi(0);
        a->setmaterialialette("");
        a->setmaxpassoal1(0);
        a->setminpassoal1(0);
        a->setmaxpassoal2(0);
        a->setminpassoal2(0);
        a->setmaxpassoal3(0);
        a->setminpassoal3(0);
        a->setmaxpassoal4(0);
        a->setminpassoal4(0);
        a->setfkalfa(0);
        a->setfkdpv(0);
        t->setptr_st("");
        t->setcondtubi(0);
        t->setdia(0);
        if (!m_CTA) {
            a->setSpal(0);
            t->setSptub(0);
            t->setDit(0);
        }
    }
    if (b->TypAll() >= 1 && b->TypAll() <= 6) {
        a->setMatale("");
        a->setcondal(0);
    }
    t->setTipoTuboS("");

    // The headers' and the fans' figures of a rating.
    const auto &coll = Coll();
    coll->setVolintColl(0);
    coll->setProfSTD(0);
    Vent()->setPort1(0);
    Vent()->setPort2(0);
}

int16_t Calcoli::runChecks()
{
    const auto batt = Batt();
    const auto cc = CalcComuni();

    // 1. Start of the run: nothing of an earlier rating stays but what the
    // caller set; the skipped tubes are the caller's, and the headers the
    // caller's or none, whatever an earlier rating worked out.
    forgetEarlierRating();
    TubeCountRecord::startRating(*batt);
    HeaderRecord::forgetEngineHeader(*Coll());
    Coll()->setDPcoll(0);
    Coll()->setDpcoll10(0);
    state_->run.espattrito = -0.24f;
    m_firstloopresa = 0.1f;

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
            NominalRecord::setResa10(*b, 0);
        if (b->NrReTus() != 2)
            NominalRecord::setTariaUsc10(*b, 0);
    }
}

} // namespace OndrixCoil
