// Filling the result sheet (clCalcComuni::OutputVideo) and the sheet's
// report properties.
#include "OndrixCoil.h"
#include "coil/base/EngineState.h"
#include "coil/base/Num.h"
#include "coil/base/cDizioDLL.h"
#include "coil/report/EngineVersion.h"
#include "coil/report/MyForm.h"
#include "coil/report/ReportSupport.h"
#include "platform/ui/FormTranslate.h"
#include "platform/ui/Twips.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"

#include <algorithm>

namespace OndrixCoil {

namespace {

using num::sng;

// ---- Value forms of the sheet.
std::string plain(float x)
{
    // Converts the value as it is, with no rounding; the sheet uses it mostly for the inputs it
    // echoes back.
    return vb::CStr(x);
}
std::string mag(float x)
{
    // Passes the value through flRoundMag before converting it; most computed results use this
    // form.
    return vb::CStr(flRoundMag(x));
}
std::string mag10(float x)
{
    // Same as mag but through flRoundMag10; only the fin-spacing value uses it, when NalimNts is
    // not 1.
    return vb::CStr(flRoundMag10(x));
}
void setText(QLabel *l, const std::string &text)
{
    l->setText(QString::fromStdString(text));
}
void show(QLabel *l, bool visible = true)
{
    // With visible false this hides the label, so show(l, condition) sets visibility both ways in
    // one call.
    l->setHidden(!visible);
}
void hide(QLabel *l)
{
    l->hide();
}

// Character p (from 1) of the print options is "1".
bool option(const std::string &optStampa, size_t p)
{
    // p counts from 1 and must be at least 1. A string that is too short gives false: with "0101",
    // option 2 is true and option 5 is false.
    return optStampa.size() >= p && optStampa[p - 1] == '1';
}

bool nominalRan(clBatteria &b)
{
    // The nominal column counts as run when NrReTus is nonzero or the run is forced; steps 8, 12
    // and waterSide all use this test.
    return b.NrReTus() != 0 || b.NrReTusForce();
}

// The coil is not one of the standard sizes of its fin geometry.
bool notStandard(clBatteria &b, clAletta &a)
{
    // This is the exact complement of the "(STD)" test in step 13, so the "(STD)" mark and the
    // forced materials rows never appear together.
    return !b.spalSTD().empty() || !b.sptubSTD().empty() || a.Geometria().empty();
}

void translateSheet(MyForm &f, Calcoli &c)
{
    cDizioDLL &dizio = engineDictionary(c);
    // A pass-through dictionary leaves every caption in its designed text.
    if (dizio.isPassThrough())
        return;
    // The whole form is translated first; the two menus are then handled apart from it.
    ui::translateForm(&f, [&](const QString &s) {
        return QString::fromStdString(dizio.Translate(s.toStdString()));
    });
    for (QMenu *m : {f.mnuOptions, f.mnuLoad}) {
        // Titles and entries are trimmed before the lookup, so padded menu texts still match their
        // dictionary keys.
        m->setTitle(QString::fromStdString(dizio.Translate(m->title().trimmed().toStdString())));
        for (QAction *a : m->actions())
            a->setText(QString::fromStdString(dizio.Translate(a->text().trimmed().toStdString())));
    }
}

// ---- Fluid side by coil type.

void waterSide(MyForm &f, Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clRefrigeranti &r = *c.Refrig();
    clCollettori &coll = *c.Coll();
    auto &cap = f.lblOutput;
    auto &val = f.lblOutPutB;

    show(f.lblHoC);
    // Warmer inlet air than fluid means the coil cools the air; equal temperatures fall to
    // "Riscaldante".
    setText(f.lblHoC, b.Tariaingr() > r.tingrfl() ? tr("Raffreddante") : tr("Riscaldante"));
    // With Air_superH the humidity rows show specific humidity, otherwise relative humidity; step
    // 10 fills their values on the same test.
    if (c.CalcComuni()->Air_superH()) {
        setText(cap[15], tr("US Ingresso [kg/kg]"));
        setText(cap[17], tr("US uscita [kg/kg]"));
    } else {
        setText(cap[15], tr("UR Ingresso [%]"));
        setText(cap[17], tr("UR uscita [%]"));
    }
    setText(cap[25], tr("Temp. ingresso [°C]"));
    setText(cap[26], tr("Temp. uscita [°C]"));
    setText(cap[27], tr("Portata massica [kg/h]"));
    setText(cap[28], tr("Portata volumetrica [l/h]"));
    setText(cap[29], tr("Portata per circuito [l/h]"));
    setText(cap[30], tr("Velocita [m/s]"));
    setText(cap[31], tr("Perdita di carico batteria [kPa]"));
    setText(cap[32], tr("Perdita di carico totale [kPa]"));
    // Row 33 (saturation pressure) has no meaning for a water coil, so both its caption and its
    // value are hidden.
    hide(cap[33]);
    hide(val[33]);
    setText(val[25], plain(r.tingrfl()));
    setText(val[26], mag(r.tuscfl()));
    // Portglo times 3600: 0.5 gives 1800 on the kg/h row.
    setText(val[27], mag(sng(r.Portglo() * 3600.0)));
    // Rows 28 and 29 have no value without a density or circuits.
    const double portglo = r.Portglo(), denl = c.Denl(), nalim = b.Nalim();
    // Example: Portglo 0.5 and Denl 1000 give 0.0005 × 3600 × 1000 = 1800 l/h; with Nalim 10, row
    // 29 shows 180.
    setText(val[28], denl == 0 ? std::string() : mag(sng(portglo / denl * 3600 * 1000)));
    setText(val[29], denl == 0 || nalim == 0 ? std::string() : mag(sng(portglo / denl * 3600 / nalim * 1000)));
    setText(val[30], mag(c.Ul()));
    setText(val[31], mag(c.dpr()));
    // The total drop is the collector drop plus the coil drop dpr.
    setText(val[32], mag(sng(static_cast<double>(coll.DPcoll()) + c.dpr())));
    setText(val[43], mag(c.cpl()));

    show(val[48]);
    // The collector count is doubled: Ncoll 1 and DcollExt 28 give "2 x 28 mm " followed by
    // MatColl.
    if (b.Seldiacoll() != 0)
        setText(val[48], std::to_string(2 * c.Ncoll()) + " x " + plain(coll.DcollExt()) + " mm " + coll.MatColl());
    else
        setText(val[48], "");
    setText(val[50], plain(coll.ProfSTD()));

    const bool n = nominalRan(b);
    const uint8_t p = c.poscmbbatacqua();
    // Positions 1 and 2 show the nominal outlet temperature, position 0 the nominal volume; both
    // need the nominal run.
    show(val[56], n && (p == 1 || p == 2));
    show(val[57], n && p == 0);
    setText(val[56], mag(r.tuscflx()));
    setText(val[57], mag(c.volx()));
    // Each part is rounded before the sum, so the shown total can differ slightly from rounding
    // the exact sum.
    setText(val[59], vb::CStr(sng(static_cast<double>(flRoundMag(b.Dpr10())) + flRoundMag(coll.Dpcoll10()))));

    show(cap[56]);
    show(val[64]);
    setText(val[64], mag(c.AcquaCond()));
    f.Line9->show();
    // The three extras are summed, and their rows show only when that sum is nonzero.
    const bool fouling = sng(static_cast<double>(b.fouling_internal()) + b.fouling_external() +
                             b.SurfaceOverDim()) != 0;
    for (int i = 8; i <= 10; ++i)
        f.lblMatDat[i]->setHidden(!fouling);
    for (int i = 6; i <= 8; ++i)
        f.lblMatDatB[i]->setHidden(!fouling);
    setText(f.lblMatDatB[6], plain(b.fouling_internal()));
    setText(f.lblMatDatB[7], plain(b.fouling_external()));
    setText(f.lblMatDatB[8], plain(b.SurfaceOverDim()));
}

// "/" for an option of the evaporator, else the temperature to one decimal.
std::string liquidLine(Calcoli &c, float t)
{
    // Any nonzero device shows "/" in place of the liquid-line value.
    if (c.device() != 0)
        return "/";
    // Rounds to one decimal: 4.26 gives 42.6 + 0.5 = 43.1, Int gives 43, and the row shows 4.3.
    return mag(sng(vb::Int(t * 10.0 + 0.5) / 10.0));
}

void evaporatorSide(MyForm &f, Calcoli &c)
{
    clRefrigeranti &r = *c.Refrig();
    auto &cap = f.lblOutput;
    auto &val = f.lblOutPutB;
    hide(f.lblApplicazione);
    setText(cap[25], tr("T. condensazione liq. [°C]"));
    setText(cap[26], tr("Sottoraffreddamento liq. [°C]"));
    setText(cap[27], tr("T. evaporazione liq. [°C]"));
    setText(cap[28], tr("T. evaporazione gas [°C]"));
    setText(cap[29], tr("Surriscaldamento gas [°C]"));
    setText(cap[30], tr("Titolo Gas [kgv/kg]"));
    setText(cap[31], tr("Portata totale [kg/h]"));
    setText(cap[32], tr("Perdita di carico [kPa]"));
    setText(cap[33], tr("Pressione saturazione [bar]"));
    setText(val[25], liquidLine(c, r.tcond()));
    setText(val[26], liquidLine(c, r.sott()));
    setText(val[27], mag(r.tevaingr()));
    setText(val[28], mag(r.teva()));
    setText(val[29], mag(r.surr()));
    setText(val[30], mag(r.xi()));
    setText(val[31], mag(sng(r.Portglo() * 3600.0)));
    setText(val[32], mag(c.dpr()));
    // psat is divided by 100 for the bar row: 850 shows 8.5.
    setText(val[33], mag(sng(c.psat() / 100.0)));
    // Refrigerant coils show "0" in the three collector rows.
    for (int i : {48, 49, 50})
        setText(val[i], "0");
    show(cap[55]);
    show(val[62]);
    setText(val[62], mag(c.ugas()));
    setText(val[63], mag(c.ugas0()));
    show(cap[56]);
    // This undoes step 8, which shows value 59 whenever the nominal run exists.
    hide(val[59]);
    show(val[64]);
    setText(val[64], mag(c.AcquaCond()));
}

void condenserSide(MyForm &f, Calcoli &c)
{
    clRefrigeranti &r = *c.Refrig();
    auto &cap = f.lblOutput;
    auto &val = f.lblOutPutB;
    hide(f.lblApplicazione);
    // A condenser's sensible capacity is its total capacity.
    c.setqqsens(c.resa());
    setText(cap[25], tr("Delta surriscaldamento [°C]"));
    setText(cap[26], tr("T. condensazione gas [°C]"));
    setText(cap[27], tr("T. condensazione liq. [°C]"));
    setText(cap[28], tr("Delta sottoraffreddamento [°C]"));
    // A single space blanks the caption while keeping the label's text non-empty.
    setText(cap[29], " ");
    setText(cap[30], " ");
    setText(cap[31], tr("Portata totale [kg/h]"));
    setText(cap[32], tr("Perdita di carico [kPa]"));
    setText(cap[33], tr("Pressione saturazione [bar]"));
    setText(val[25], mag(r.desurr()));
    setText(val[26], mag(r.tcond()));
    setText(val[27], mag(c.tcusc()));
    setText(val[28], mag(r.sott()));
    setText(val[29], "");
    setText(val[30], "");
    setText(val[31], mag(sng(r.Portglo() * 3600.0)));
    setText(val[32], mag(c.dpr()));
    setText(val[33], mag(sng(c.psat() / 100.0)));
    for (int i : {48, 49, 50})
        setText(val[i], "0");
    hide(val[59]);
    hide(cap[35]);
    hide(val[35]);
}

void fluidSide(MyForm &f, Calcoli &c)
{
    clRefrigeranti &r = *c.Refrig();
    // Heads the fluid block with the translated, trimmed fluid name.
    setText(f.lblOutput[59], tr("LATO -  ") + tr(vb::Trim(r.Nome())));
    const std::string &type = c.Batt()->TipoBatt();
    // A coil type other than W, E or C leaves rows 25 to 33 as the sheet was designed.
    if (type == "W")
        waterSide(f, c);
    else if (type == "E")
        evaporatorSide(f, c);
    else if (type == "C")
        condenserSide(f, c);
}

// ---- The filling, in its order.

void fillSheet(MyForm &f, Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clAletta &a = *c.Aletta();
    clTubi &t = *c.Tubi();
    clCollettori &coll = *c.Coll();
    clVentilatori &v = *c.Vent();
    clRefrigeranti &r = *c.Refrig();
    clCalcComuni &cc = *c.CalcComuni();
    const RunState &rs = runState(c);
    auto &cap = f.lblOutput;
    auto &val = f.lblOutPutB;
    const std::string &type = b.TipoBatt();
    const std::string opt = cc.OptStampa();

    // 1. Translation (the sheet is loaded first).
    f.load();
    translateSheet(f, c);

    // 2. Head of the page.
    f.txtCustomer->setText(QString::fromStdString(c.Customer()));
    // Puts the cursor at 0 so that long texts show from their start.
    f.txtCustomer->setCursorPosition(0);
    setText(f.lblCustomer, "BREVANT Zevaz");
    setText(val[1], vb::FormatShortDate(vb::Today()));
    f.txtProject->setText(QString::fromStdString(c.Project()));
    f.txtProject->setCursorPosition(0);
    setText(f.lblOndrix, cc.Version());

    // 3. Fin geometry name.
    if (!a.Geometria().empty()) {
        show(val[68]);
        // Drops that byte sequence from the name, then trims and translates it.
        setText(val[68], tr(vb::Trim(vb::Replace(a.Nome(), "\xE2\x82\xAC", ""))));
    }

    // 4. Ice warning (the capacity is not 0: OutputVideo checked it).
    float tin = rs.tfluidorif;
    if (type == "E")
        tin = r.teva();
    else if (type == "C")
        tin = r.tcond();
    else if (type == "W")
        tin = r.tingrfl();
    // Ice is likely when the mean surface is below 0, the fluid is colder than the inlet air, and
    // part of the capacity is latent: qqsens 8 over resa 10 is 0.8, which is below 1.
    const bool ice = c.tmediasup() < 0 && tin < b.Tariaingr() && sng(num::div(c.qqsens(), c.resa())) < 1;
    setText(f.lblGhiaccio, ice ? tr("Probabile formazione di ghiaccio sulle alette") : std::string());

    // 5, 6. Designation code and application.
    setText(val[3], cc.siglaalCom());
    // Any other application code leaves the label with its designed text.
    switch (c.Applicazione()) {
    case 0: setText(f.lblApplicazione, tr("(Generica)")); break;
    case 1: setText(f.lblApplicazione, tr("(Fan Coil)")); break;
    case 2: setText(f.lblApplicazione, tr("(Air Handling Unit)")); break;
    default: break;
    }

    // 7. Model and code block.
    int H = 0;
    if (!b.CodiceCliente().empty()) {
        setText(f.lblOxuCode, b.OxuCode());
        setText(f.lblModel, b.CodiceCliente());
        const std::string fields[10] = {b.Campo1(), b.Campo2(), b.Campo3(), b.Campo4(), b.Campo5(),
                                        b.Campo6(), b.Campo7(), b.Campo8(), b.Campo9(), b.Campo10()};
        for (int i = 0; i < 10; ++i)
            setText(f.lblCampo1[i], fields[i]);
        f.fraCodici->show();
        // moveTopTwips takes a difference, so the frame ends up with its top at 1320.
        ui::moveTopTwips(f.fraCodici, 1320 - ui::topTwips(f.fraCodici));
        int L = 300, R = 300;
        // L and R hold the top of the last non-blank field in the even-index and odd-index
        // columns, starting from 300.
        for (int i = 0; i < 10; ++i) {
            if (vb::Trim(f.lblCampo1[i]->text().toStdString()).empty())
                continue;
            (i % 2 == 0 ? L : R) = ui::topTwips(f.lblCampo1[i]);
        }
        // Example: the last filled field has its top at 1500, so H = 1500 + 435 = 1935 and
        // fraBase's top goes to 3255. With every field blank, H is 735.
        H = std::max(L, R) + 735 - 300;
        ui::place(f.fraCodici, ui::leftTwips(f.fraCodici), 1320, ui::widthTwips(f.fraCodici), H);
        ui::moveTopTwips(f.fraBase, H + 1320 - ui::topTwips(f.fraBase));
    } else {
        f.fraCodici->hide();
        ui::moveTopTwips(f.fraBase, 1320 - ui::topTwips(f.fraBase));
    }

    // 8. Nominal column.
    for (int i = 54; i <= 61; ++i)
        hide(val[i]);
    hide(cap[55]);
    for (int i : {62, 63, 64, 69, 48})
        hide(val[i]);
    hide(cap[56]);
    const bool nominal = nominalRan(b);
    if (nominal) {
        for (int i : {54, 58, 59, 60})
            show(val[i]);
        if (type != "C") {
            show(val[55]);
            show(val[61]);
        }
        if (type == "E")
            show(val[63]);
    }

    // 9. Coil rows.
    setText(val[4], plain(sng(a.Palt() * 1000.0)) + "  X  " + plain(sng(a.Ptr() * 1000.0)) + "  " +
                        tr(rs.disposizione));
    setText(val[5], plain(sng(t.Dit() * 1000.0)) + "  " + tr(t.TipoTuboS()) + "  " + t.Mattub());
    setText(val[6], tr(r.Nome()));
    setText(val[7], plain(b.Ntubiutilizzati()));
    setText(val[8], plain(b.ntsalt()));
    setText(val[9], plain(sng(static_cast<double>(flRoundMag(b.Volint())) + flRoundMag(coll.VolintColl()))));
    // The depth as a whole number of millimetres (32-bit: a deep coil does
    // not overflow).
    const vb::Long depth = vb::CLng(b.nr() * static_cast<double>(rs.passolong) * 1000.0);
    setText(val[10], plain(sng(a.Palt() * 1000.0 * b.Ntubi())) + " x " + plain(sng(b.Lpacco() * 1000.0)) +
                         " x " + std::to_string(depth));
    setText(val[11], mag(c.A0()));
    setText(val[12], mag(c.af()));
    setText(val[13], mag(c.ai()));

    // 10. Air side.
    setText(val[14], plain(b.Tariaingr()));
    setText(val[16], mag(c.tariausc()));
    if (cc.Air_superH()) {
        setText(val[15], mag(c.xingr()));
        setText(val[17], mag(c.xusc()));
    } else {
        setText(val[15], plain(b.Urariaingr()));
        // The mark is added when the run state records saturation.
        setText(val[17], mag(c.urariausc()) + (rs.ursatura ? " '" : ""));
    }
    setText(val[18], plain(b.Portaria()));
    setText(val[19], mag(b.Massica()));
    setText(val[20], mag(b.Vf()));
    setText(val[21], mag(c.dpv()));
    // Fan mode with any of the three percentages set. Example: dpv 100, PercBatt 10 and PercPa 20
    // give 100 × 1.1 + 20 = 130. PercCurva only decides whether the row shows.
    if (b.Mass() == 3 && sng(static_cast<double>(v.PercBatt()) + v.PercCurva() + v.PercPa()) != 0) {
        show(val[0]);
        setText(val[0], mag(sng(c.dpv() * (1 + v.PercBatt() / 100.0) + v.PercPa())));
    } else {
        hide(val[0]);
    }
    // With NalimNts 1 the raw value is shown; otherwise it goes through mag10.
    setText(val[22], b.NalimNts() == 1 ? plain(b.nts()) : mag10(b.nts()));
    setText(val[23], vb::Format(b.Patm(), "0.000"));
    // When pressure is given in place of altitude, the altitude row shows "/".
    setText(val[24], b.PatmoAlt() != 0 ? std::string("/") : plain(b.Altitudine()));
    // The pressure rows stay only for water coils outside application 2 and for E and C coils;
    // otherwise row 24 becomes the inlet air density.
    if (!((type == "W" && c.Applicazione() != 2) || type == "E" || type == "C")) {
        hide(cap[23]);
        hide(val[23]);
        setText(cap[24], tr("Densità aria in ingresso [kg/mc]"));
        setText(val[24], plain(b.Normal()));
    }

    // 11. Fluid side.
    fluidSide(f, c);

    // 12. Calculation type, inclined air and reserve.
    switch (b.ec()) {
    case 0: setText(val[52], tr("Controcorrente")); break;
    case 1: setText(val[52], tr("Equicorrente")); break;
    case 2: setText(val[52], tr("Flussi incrociati")); break;
    default: break;
    }
    setText(val[51], c.d29() != 0 ? tr("Aria inclinata") : std::string());
    const std::string media = vb::Trim(c.Media());
    // An empty reserve or "0%" hides the row.
    if (media.empty() || media == "0%") {
        hide(val[53]);
    } else {
        show(val[53]);
        setText(val[53], "(" + c.Media() + ")");
    }
    if (nominal) {
        // Without a nominal capacity there is no margin over it.
        show(val[65], b.Resa10() != 0);
        if (b.Resa10() != 0)
            setText(val[65], mag(sng((c.resa() / static_cast<double>(b.Resa10()) - 1) * 100)));
    } else {
        hide(cap[53]);
        hide(val[65]);
    }

    // 13. Results and property values.
    setText(val[34], mag(c.resa()));
    setText(val[35], mag(c.qqsens()));
    setText(val[36], mag(c.denaria()));
    setText(val[37], mag(c.cparia()));
    setText(val[38], mag(c.tr()));
    setText(val[39], mag(c.xingr()));
    setText(val[40], mag(c.xusc()));
    setText(val[41], mag(c.tmediasup()));
    setText(val[42], mag(c.Denl()));
    setText(val[43], mag(c.cpl()));
    setText(val[44], vb::Format(c.Viscl(), "0.0000E+00"));
    setText(val[45], mag(c.condl()));
    setText(val[46], plain(b.FKCorr()));
    setText(val[47], plain(b.Lungeqagg()));
    setText(f.lbltipoaletta, a.TipoAletta());
    // Marks a standard coil: a geometry is set and neither STD thickness string is.
    setText(f.lblCalcStd,
            !a.Geometria().empty() && b.sptubSTD().empty() && b.spalSTD().empty() ? "(STD)" : "");

    // 14. Nominal values.
    setText(val[54], mag(b.TariaUsc10()));
    setText(val[55], cc.Air_superH() ? mag(c.xusc()) : mag(c.urariausc10()));
    if (type == "W")
        setText(val[58], mag(b.Dpr10()));
    else
        hide(val[58]);
    // Only coil types other than W write value 59 here; E and C keep it hidden from fluidSide.
    if (type != "W")
        setText(val[59], mag(b.Dpr10()));
    setText(val[60], mag(b.Resa10()));
    setText(val[61], mag(c.qqsens10()));

    // 15. Fan block and the frames under the coil block.
    if (b.Mass() == 3) {
        f.fraVentil->show();
        // Moves the fan frame down by H, the codes frame height.
        ui::moveTopTwips(f.fraVentil, H);
        setText(f.lblVentilB[0], plain(b.NumeroFans()) + " x " + v.Nome() + " " + v.Modello());
        setText(f.lblVentilB[1], plain(v.PercPa()));
        setText(f.lblVentilB[2], plain(v.PercBatt()));
        setText(f.lblVentilB[3], plain(v.PercCurva()));
        const float flows[4] = {v.Mc1(), v.Mc2(), v.Mc3(), v.Mc4()};
        const float drops[4] = {v.Pa1(), v.Pa2(), v.Pa3(), v.Pa4()};
        for (int i = 0; i < 4; ++i) {
            setText(f.lblVentilB[4 + i], plain(flows[i]));
            setText(f.lblVentilB[8 + i], plain(drops[i]));
        }
        // fraUltDati goes right under the fan frame; without fans it goes to the fan frame's top
        // plus H.
        ui::moveTopTwips(f.fraUltDati, ui::topTwips(f.fraVentil) + ui::heightTwips(f.fraVentil) -
                                           ui::topTwips(f.fraUltDati));
    } else {
        f.fraVentil->hide();
        ui::moveTopTwips(f.fraUltDati, ui::topTwips(f.fraVentil) + H - ui::topTwips(f.fraUltDati));
    }
    // The materials frame always follows fraUltDati, whether fraUltDati is visible or not.
    ui::moveTopTwips(f.fraDatiMat, ui::topTwips(f.fraUltDati) + ui::heightTwips(f.fraUltDati) -
                                       ui::topTwips(f.fraDatiMat));

    // 16. Materials rows.
    if (option(opt, 2) || notStandard(b, a)) {
        for (int i = 0; i <= 7; ++i)
            show(f.lblMatDat[i]);
        for (int i = 0; i <= 5; ++i)
            show(f.lblMatDatB[i]);
        setText(f.lblMatDatB[0], mag(sng(a.Spal() * 1000.0)));
        // Code 5 empties the text; other codes leave it as designed.
        switch (b.TypAll()) {
        case 1: setText(f.lblMatDatB[1], tr("Alluminio")); break;
        case 2: setText(f.lblMatDatB[1], tr("Rame")); break;
        case 3: setText(f.lblMatDatB[1], tr("Alluminio Preverniciato")); break;
        case 4: setText(f.lblMatDatB[1], tr("Alluminio Idrofilico")); break;
        case 5: setText(f.lblMatDatB[1], ""); break;
        default: break;
        }
        setText(f.lblMatDatB[2], plain(a.condal()));
        setText(f.lblMatDatB[3], mag(sng(t.Sptub() * 1000.0)));
        // An unlisted tube material code leaves the row as designed.
        if (t.Mattub() == "C")
            setText(f.lblMatDatB[4], tr("Rame"));
        else if (t.Mattub() == "A")
            setText(f.lblMatDatB[4], tr("Alluminio"));
        else if (t.Mattub() == "S")
            setText(f.lblMatDatB[4], tr("Ferro"));
        setText(f.lblMatDatB[5], plain(t.condtubi()));
    }

    // 17. Fluid-property frame, for a fluid the client defines.
    if (r.Posrefr() == "-01") {
        f.fraUltDati->show();
        setText(val[2], r.Nome());
    } else {
        f.fraUltDati->hide();
    }

    // 18. Commands and the materials frame by the free-geometry mode.
    if (c.vf1()) {
        // Command 2 shows only for water coils.
        f.Command1[2]->setHidden(type != "W");
        const bool extra = sng(static_cast<double>(b.fouling_internal()) + b.fouling_external() +
                               b.SurfaceOverDim()) != 0;
        if (option(opt, 2) || notStandard(b, a) || extra)
            f.fraDatiMat->show();
        f.mnuNote->setEnabled(true);
        f.mnuOggetto->setEnabled(true);
    } else {
        f.Command1[2]->hide();
        f.mnuNote->setEnabled(false);
        f.mnuOggetto->setEnabled(false);
        f.fraDatiMat->setHidden(!option(opt, 2));
    }

    // 19. Optional rows.
    if (option(opt, 3)) {
        show(cap[52]);
        show(val[66]);
        setText(val[66], mag(c.PesoAppr()));
    }
    if (option(opt, 4)) {
        show(val[67]);
        setText(val[67], mag(c.DpvSecca()));
    }
    if (option(opt, 5)) {
        show(cap[50]);
        show(val[50]);
        setText(val[50], mag(coll.ProfSTD()));
    }
}

} // namespace

std::string clCalcComuni::Version() const
{
    // Example: major 3, minor 2 and revision 1 give "V3R2M1".
    return "V" + std::to_string(kEngineVersionMajor) + "R" + std::to_string(kEngineVersionMinor) + "M" +
           std::to_string(kEngineVersionRevision);
}

void clCalcComuni::OutputVideo()
{
    // Checks are made before any window exists. The sheet is filled and shown modally, and it is
    // destroyed when showModal returns.
    Calcoli &c = oCalcoli();
    // The sheet's ice test divides by the capacity: a calculation without
    // capacity ends as that division's run-time error.
    if (c.resa() == 0)
        vb::raise(vb::errDivisionByZero);
    // Off the window thread the user gets a message and no sheet.
    if (!onWindowThread()) {
        c.messages().MsgBox(tr("Il foglio dei risultati non può essere mostrato: nessuna finestra disponibile"),
                            vbExclamation, "Error");
        return;
    }
    // shared_from_this needs the engine to be owned by a shared_ptr. The sheet keeps only a weak
    // reference to it.
    MyForm form(c.shared_from_this());
    try {
        fillSheet(form, c);
    } catch (const vb::RuntimeError &e) {
        // The rating stands; only its sheet cannot be shown.
        c.messages().MsgBox(std::to_string(e.number()) + " " + e.description(), vbCritical, "Error");
        // The sheet is not shown; the local form is destroyed as the function returns.
        return;
    }
    form.showModal();
}

} // namespace OndrixCoil
