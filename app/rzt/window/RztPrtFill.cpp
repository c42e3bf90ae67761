#include "app/rzt/window/RztPrtFill.h"

#include "app/catalog/RztQueries.h"
#include "app/core/Dictionary.h"
#include "app/core/Helpers.h"
#include "app/core/State.h"
#include "app/core/Units.h"
#include "app/output/PrtLayout.h"
#include "app/rzt/calc/RztSheet.h"
#include "app/rzt/window/RztMarks.h"
#include "platform/print/LayoutPage.h"
#include "platform/ui/Twips.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Text.h"

#include <QLabel>
#include <cmath>
#include <QPixmap>

namespace {

std::string tr(const std::string &s) { return szTranslate(s); }
// A name the user may have typed in the editors (motor, material): in the
// user's language when the dictionary knows it, else as typed; never added
// to the dictionary.
std::string name(const std::string &s) { return szTranslateKnown(vb::Trim(s)); }
std::string um(int k) { return vb::Trim(stUm[static_cast<size_t>(k)].szUm); }
std::string f2(double v, int k) { return szFmtUm2(v, k); }
std::string ff(double v, int k, const std::string &fmt) { return szFmtUmFmt(v, k, fmt); }
// A value in the default text form (regional decimal separator), trimmed.
std::string txt(double v) { return szVar2Str(vb::Variant(v)); }
std::string txt(int v) { return szVar2Str(vb::Variant(v)); }
// Capacities and flows show their decimal only below 100.
std::string bySize(double v, int k) { return ff(v, k, v >= 100 ? "#####" : "#####.0"); }
std::string bySizeFlow(double v, int k) { return ff(v, k, v >= 100 ? "######" : "######.0"); }

bool imperial() { return stUsrCfg.iImperial != 0; }

// One row of a table: caption (key ending 0), unit (1), LT value (2) and,
// with two circuits, HT value (3).
void row(PrtLayout &lay, const std::string &key, const std::string &cap, const std::string &unit,
         const std::string &lt, const std::string &ht, bool two)
{
    lay.setLbl(key + "0", cap);
    lay.setLbl(key + "1", unit);
    lay.setLbl(key + "2", lt);
    if (two)
        lay.setLbl(key + "3", ht);
}

// Loads and clears the layout, writes the header of every RZT sheet.
void vStartSheet(PrtLayout &lay, const ST_RZT_CONF &p, bool bSel)
{
    if (!lay.isLoaded())
        lay.load();
    vPrtClear(&lay);
    gbLogoPrt = true;
    lay.setLbl("Ver", vb::Trim(stApp.szVersion) + szGetDbVer());
    lay.setLbl("Ute", tr("Utente"));
    lay.setLbl("Usr", vb::Trim(stUsrCfg.szSocieta));
    lay.setLbl("PRT", tr(bSel ? "Selezione" : "Verifica") + " " + tr("Configurazione Rzt"));
    lay.setLbl("Dat", vb::FormatDate(vb::Today(), "Short Date"));
    lay.setLbl("Cus", vb::Trim(p.szCus));
}

// A fixed-width line of 70 characters: caption in 50, unit in 10, value
// right-aligned in 10.
std::string szNoteLine(const std::string &cap, const std::string &unit, const std::string &val)
{
    return vb::LSet(cap, 50) + vb::LSet(unit, 10) + vb::Right(vb::Space(10) + val, 10);
}

// The foot of page 1 between the rules at 15040 and 16080: two lines of the
// air side (NO0, NO1), the notes of the print dialog (NO2) and the note of a
// marked drop (NO3). The notes have the rest of the foot when there is no
// marked drop; when there is one and the notes need two lines, its note
// moves beside the air side's second line, which leaves room for it.
void vPlaceNotes(PrtLayout &lay, const std::string &notes, bool bMarked)
{
    QLabel *no2 = lay.lbl("NO2");
    QLabel *no3 = lay.lbl("NO3");
    if (!no2 || !no3)
        return;
    constexpr int kLeft = 120, kWidth = 10275, kRow = 255, kFootEnd = 16065;
    constexpr int kTop2 = 15570, kTop3 = 15810, kTop1 = 15330, kBeside = 6240;
    const prt::TextFont f{no2->font().italic(), no2->font().bold(), prt::designSize(no2)};
    const bool twoLines = prt::textWidth(notes, f) > kWidth;
    const bool beside = bMarked && twoLines;
    ui::place(no2, kLeft, kTop2, kWidth, bMarked && !beside ? kRow : kFootEnd - kTop2);
    if (beside)
        ui::place(no3, kBeside, kTop1, kLeft + kWidth - kBeside, kRow);
    else
        ui::place(no3, kLeft, kTop3, kWidth, kRow);
}

// The dimension rows of page 2 (and of its reduced form).
void vFillDimensions(PrtLayout &lay, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag)
{
    lay.setLbl("D", tr("Dimensioni Modello"));
    row(lay, "D01", tr("Lunghezza fuori tutto"), um(UM_THICK), f2(flGetLenTot(p), UM_THICK), "", false);
    row(lay, "D02", tr("Profondità"), um(UM_THICK), f2(flGetProf(p), UM_THICK), "", false);
    row(lay, "D03", tr("Altezza escluso supporti"), um(UM_THICK), f2(flGetAltEscSup(p), UM_THICK), "", false);
    row(lay, "D04", tr("Altezza minima dei supporti"), um(UM_THICK), f2(flGetAltMinSup(p), UM_THICK), "", false);
    row(lay, "D05", tr("Peso"), um(UM_MASS), f2(flGetPesoL(p, dag) + flGetPesoH(p, dag), UM_MASS_0), "", false);
}

} // namespace

RztPrtCaptions rztPrtCaptions(bool bUsrLenPac)
{
    RztPrtCaptions c;
    c.szTemAria = tr("Temperatura aria");
    c.szUmiRela = tr("Umidita' relativa");
    c.szAltitud = tr("Altitudine");
    c.szNumRang = tr("Nr. ranghi");
    c.szSpessor = tr("Spessore");
    c.szPasso = tr("Passo");
    c.szAlette = tr("Alette");
    c.bUsrLenPac = bUsrLenPac;
    return c;
}

double flRztAbsPower(const ST_RZT_MOTO &m) { return std::sqrt(3.0) * m.flVolt * m.flAmpe * m.flCosF / 1000; }

void vFillPrtRzn1(PrtLayout &lay, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag, bool bSel, const RztPrtCaptions &cap)
{
    vStartSheet(lay, p, bSel);
    const bool two = gbStereo != 0;
    const ST_RZT_CAL_OUT &o = p.stCalOut;

    lay.setLbl("A", tr("Scambiatori"));
    lay.setLbl("A000", tr("Sigla dello scambiatore") + " " + vb::Trim(o.szSiglaL) +
                           (two && !vb::Trim(o.szSiglaH).empty() ? " / " + vb::Trim(o.szSiglaH) : std::string()));
    lay.setLbl("A010", tr("Modelli"));
    lay.setLbl("A011", txt(o.iModelli));
    if (two) {
        lay.setLbl("A022", "LT");
        lay.setLbl("A023", "HT");
    }
    row(lay, "A03", tr("Capacità"), um(UM_POWER_KW), bySize(o.flResa_L, UM_POWER_KW), bySize(o.flResa_H, UM_POWER_KW),
        two);
    if (p.iCalcType == 0)
        row(lay, "A04", tr("Delta"), um(UM_PCT_2), f2((o.flDtResL - 1) * 100, UM_PCT_2),
            f2((o.flDtResH - 1) * 100, UM_PCT_2), two);

    lay.setLbl("B", tr("Condizioni esterne"));
    row(lay, "B01", tr("Portata aria per scambiatore"), um(UM_MASS_FLOW), f2(o.flPoArSc, UM_MASS_FLOW), "", false);
    row(lay, "B02", cap.szTemAria, um(UM_TEMP), f2(p.flTemAria, UM_TEMP), "", false);
    row(lay, "B03", cap.szUmiRela, um(UM_PCT_2), ff(p.flUmiRela, UM_PCT_2, "###"), "", false);
    if (two) {
        row(lay, "B04", cap.szTemAria + " out", um(UM_TEMP), ff(o.flTArUsH, UM_TEMP, "###.0"), "", false);
        row(lay, "B05", cap.szUmiRela + " out", um(UM_PCT_2), ff(o.flUmiReH, UM_PCT_2, "###"), "", false);
    }
    row(lay, "B06", cap.szAltitud, um(UM_DIST), f2(p.flAltitud, UM_DIST), "", false);

    // The fluid and mixture names are held as the lists showed them, in the
    // language of the configurator; the fin material and the motor are held
    // as their tables give them, in Italian, and go through the dictionary.
    lay.setLbl("C", tr("Condizioni interne"));
    lay.setLbl("C010", tr("Refrigerante LT"));
    lay.setLbl("C011", vb::Trim(p.stFluidoL.szDes));
    lay.setLbl("C012", vb::Trim(p.stFluidoL.szCon));
    if (two) {
        lay.setLbl("C020", tr("Refrigerante HT"));
        lay.setLbl("C021", vb::Trim(p.stFluidoH.szDes));
        lay.setLbl("C022", vb::Trim(p.stFluidoH.szCon));
        lay.setLbl("C032", "LT");
        lay.setLbl("C033", "HT");
    }
    row(lay, "C04", tr("Flusso per scambiatore"), um(UM_LIQ_FLOW), bySizeFlow(o.flFluScL, UM_LIQ_FLOW),
        bySizeFlow(o.flFluScH, UM_LIQ_FLOW), two);
    row(lay, "C05", tr("Temperatura ingresso"), um(UM_TEMP), ff(o.flTemInL, UM_TEMP, "###.0"),
        ff(o.flTemInH, UM_TEMP, "###.0"), two);
    row(lay, "C06", tr("Temperatura uscita"), um(UM_TEMP), ff(o.flTemUsL, UM_TEMP, "###.0"),
        ff(o.flTemUsH, UM_TEMP, "###.0"), two);
    // A drop above the maximum typed carries the mark; the note at the foot
    // of the page names the limit.
    auto drop = [&p](double kPa, bool lt) {
        const CSelMarks m = stRztMarks(p, lt);
        return m.bMarked() ? m.szSign() + vb::Trim(f2(kPa, UM_PRESS_KPA_0)) : f2(kPa, UM_PRESS_KPA_0);
    };
    row(lay, "C07", tr("Perdite di carico"), um(UM_PRESS_KPA), drop(o.flPerCaL, true), drop(o.flPerCaH, false), two);

    lay.setLbl("D", tr("Scambiatore"));
    row(lay, "D01", cap.szNumRang, "", szVar2Str(o.flNumRaL), szVar2Str(o.flNumRaH), two);
    row(lay, "D02", tr("Numero Tubi in serie"), "", txt(o.iNumTuSL), txt(o.iNumTuSH), two);
    row(lay, "D03", tr("Numero Collettori"), "", txt(o.iNumColL), txt(o.iNumColH), two);
    lay.setLbl("D03A", tr("Diametro Collettori"));
    lay.setLbl("D03B", um(UM_THICK));
    lay.setLbl("D03C", f2(o.flDiaCoL, UM_THICK));
    if (two)
        lay.setLbl("D03D", f2(o.flDiaCoH, UM_THICK));
    // Fin pitch and fin thickness in the unit their caption names.
    auto pitch = [](double m) { return ff(m * 1000, UM_THICK, imperial() ? "0.000" : "#0.0"); };
    auto thick = [](double mm) { return imperial() ? ff(mm, UM_THICK, "0.0000") : txt(mm); };
    row(lay, "D04", cap.szPasso + " " + cap.szAlette, um(UM_THICK), pitch(o.flPasAlL), pitch(o.flPasAlH), two);
    row(lay, "D05", cap.szSpessor + " " + cap.szAlette, um(UM_THICK), thick(p.stSpeAleL.flSpesso),
        thick(p.stSpeAleH.flSpesso), two);
    row(lay, "D06", tr("Tipo attacchi"), dag.iAnsiDin != 0 ? "ANSI" : "DIN", "", "", two);
    row(lay, "D07", tr("Volume"), um(UM_VOL_DM3), f2(o.flVolScL, UM_VOL_DM3), f2(o.flVolScH, UM_VOL_DM3), two);
    row(lay, "D08", tr("Superficie"), um(UM_AREA), f2(o.flSupScL, UM_AREA), f2(o.flSupScH, UM_AREA), two);
    // The mean temperature difference and the coefficient that give the
    // capacity printed above: in imperial units a difference in °F and a
    // coefficient per °F.
    const int umDt = imperial() ? UM_TEMP_DIFF : UM_KELVIN;
    const int umK = imperial() ? UM_HTC : UM_HTC_2;
    auto dt = [umDt](double k) { return imperial() ? ff(k, umDt, "##0.0") : f2(k, umDt); };
    auto htc = [umK](double kW, double m2, double dtK) {
        if (kW == 0 || m2 == 0 || dtK == 0)
            return std::string();
        const double w = kW * 1000 / m2 / dtK;
        return imperial() ? ff(w, umK, "##0.00") : f2(w, umK);
    };
    row(lay, "D09", "Dt Lm", um(umDt), dt(o.flDt_LmL), dt(o.flDt_LmH), two);
    // The sheet's unit column is narrow: the short form of Btu/(ft2*h*°F).
    row(lay, "D10", "K", imperial() ? std::string("Btu/ft2h°F") : um(umK), htc(o.flResa_L, o.flSupScL, o.flDt_LmL), htc(o.flResa_H, o.flSupScH, o.flDt_LmH),
        two);
    row(lay, "D11", tr("Lunghezza scambiatore"), um(UM_THICK), f2(o.flLenPak * 1000, UM_THICK),
        f2(o.flLenPak * 1000, UM_THICK), two);
    row(lay, "D12", tr("Altezza scambiatore"), um(UM_THICK), f2(o.flAltPak * 1000, UM_THICK),
        f2(o.flAltPak * 1000, UM_THICK), two);
    row(lay, "D13", tr("Pressione di esercizio"), um(UM_BAR), f2(8, UM_BAR), f2(8, UM_BAR), two);
    row(lay, "D14", tr("Temperatura massima di esercizio"), um(UM_TEMP), f2(100, UM_TEMP), f2(100, UM_TEMP), two);
    row(lay, "D15", tr("Pressione di collaudo"), um(UM_BAR), f2(10, UM_BAR), f2(10, UM_BAR), two);

    lay.setLbl("E", tr("Materiali"));
    lay.setLbl("E010", tr("Carenatura"));
    lay.setLbl("E011", "");
    lay.setLbl("E020", tr("Materiale tubi circuito"));
    // Materials by their names; a code only when no name is stored.
    auto tubeMat = [](int32_t lTubM, const std::string &szCode) {
        const std::string n = vb::Trim(szRztTubMDesc(lTubM));
        return n.empty() ? vb::Trim(szCode) : name(n);
    };
    auto collMat = [](const ST_RZT_MATE &m) {
        return vb::Trim(m.szDesMat).empty() ? vb::Trim(m.szTheMat) : name(m.szDesMat);
    };
    lay.setLbl("E021", tubeMat(dag.pkTubM_L, dag.szTPar_L));
    lay.setLbl("E030", tr("Materiale collettori"));
    lay.setLbl("E031", collMat(dag.stColMatL));
    lay.setLbl("E040", tr("Materiale alette"));
    lay.setLbl("E041", name(p.stMatAleL.szDescri));
    if (two) {
        lay.setLbl("E022", tubeMat(dag.pkTubM_H, dag.szTPar_H));
        lay.setLbl("E032", collMat(dag.stColMatH));
        lay.setLbl("E042", name(p.stMatAleH.szDescri));
    }

    const std::string notes = vb::Trim(vb::Trim(p.szNo0) + " " + vb::Trim(p.szNo1));
    const std::string footnote = szRztFootnote(p, two);
    vPlaceNotes(lay, (stApp.iFeatMask & 8) != 0 ? notes : std::string(), !footnote.empty());
    if ((stApp.iFeatMask & 8) != 0) {
        // The air-side drop in Pa, or in lbf/in2 for an imperial user.
        const std::string dpv = imperial() ? ff(o.flDpvOut / 1000, UM_PRESS_KPA, "0.000") : f2(o.flDpvOut, UM_PASCAL);
        lay.setLbl("NO0", szNoteLine(tr("Perdita di carico lato aria"), um(imperial() ? UM_PRESS_KPA : UM_PASCAL), dpv));
        lay.setLbl("NO1", szNoteLine(tr("Portata volumetrica a 20°C"), um(UM_VOL_FLOW_0), f2(o.flMassic, UM_VOL_FLOW_0)));
        // The notes of the print dialog, on one line or two.
        lay.setLbl("NO2", notes);
    } else {
        lay.setLbl("NO0", vb::Trim(p.szNo0));
        lay.setLbl("NO1", vb::Trim(p.szNo1));
        lay.setLbl("NO2", "");
    }
    lay.setLbl("NO3", footnote);
}

void vFillPrtRzn2(PrtLayout &lay, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag, bool bSel, const RztPrtCaptions &cap)
{
    vStartSheet(lay, p, bSel);
    const ST_RZT_CAL_OUT &o = p.stCalOut;
    const ST_RZT_VENT &v = p.st_Ventil;
    const ST_RZT_MOTO &m = p.st_Motore;

    lay.setLbl("A", tr("Ventilatore"));
    lay.setLbl("A010", tr("Tipo Ventilatore"));
    lay.setLbl("A011", v.iOrien != 0 ? tr("Soffiante") : tr("Aspirante"));
    row(lay, "A02", tr("Numero Ventilatori per Modello"), "", txt(o.iNumVent), "", false);
    row(lay, "A03", tr("Diametro Ventilatori"), um(UM_THICK), f2(v.flDiam, UM_THICK), "", false);
    row(lay, "A04", tr("Numero Pale per Ventilatore"), "", txt(v.iNumPa), "", false);
    row(lay, "A05", tr("Angolo di incidenza"), um(UM_ANGLE), f2(v.flAngl, UM_ANGLE), "", false);
    // The shaft power of one fan, with a margin of 10 %.
    row(lay, "A06", tr("Potenza all'albero per ventola (+10%)"), um(UM_POWER_KW),
        p.iNumVenti > 0 ? f2(o.flShaPwr / p.iNumVenti * 1.1, UM_POWER_KW) : std::string(), "", false);

    lay.setLbl("B", tr("Motore"));
    lay.setLbl("B000", tr("Tipo Motore"));
    lay.setLbl("B001", name(m.szDesc));
    row(lay, "B01", tr("Numero Poli"), "", txt(m.iNumPo), "", false);
    row(lay, "B02", tr("Voltaggio"), um(UM_VOLT), f2(m.flVolt, UM_VOLT), "", false);
    row(lay, "B03", tr("Frequenza"), um(UM_HERTZ), f2(m.flFreq, UM_HERTZ), "", false);
    row(lay, "B04", tr("Rpm"), "", txt(m.fl_Rpm), "", false);
    // Every motor of the catalogue is three-phase: the electrical input is
    // sqrt(3) x U x I x cos(phi).
    row(lay, "B05", tr("Potenza Assorbita"), um(UM_POWER_KW), f2(flRztAbsPower(m), UM_POWER_KW), "", false);
    row(lay, "B06", tr("Corrente Assorbita"), um(UM_AMPERE), txt(m.flAmpe), "", false);
    row(lay, "B07", tr("Fattore di Potenza"), "", txt(m.flCosF), "", false);
    row(lay, "B08", "", "", "", "", false);
    row(lay, "B09", "", "", "", "", false);
    lay.setLbl("B100", tr("Note"));
    lay.setLbl("B110", vb::Trim(m.szNote));

    lay.setLbl("C", tr("Rumorosità"));
    row(lay, "C00", tr("dB(A)"), um(UM_DBA), f2(p.flPreSono, UM_DBA), "", false);
    row(lay, "C01", tr("dB(A) @10mt"), um(UM_DBA), f2(flGetRum10m(p), UM_DBA), "", false);

    vFillDimensions(lay, p, dag);
    vLoadRztTechImg(lay, p, cap.bUsrLenPac);
}

void vFillPrtRzn4(PrtLayout &lay, const ST_RZT_CONF &p, const ST_RZT_DAGG &dag, bool bSel, const RztPrtCaptions &cap)
{
    (void)cap;
    vStartSheet(lay, p, bSel);
    vFillDimensions(lay, p, dag);
}

void vLoadRztTechImg(PrtLayout &lay, const ST_RZT_CONF &p, bool bUsrLenPac)
{
    const int16_t blk = bUsrLenPac ? -1 : 0;
    const std::string side = szGetImgLat(p, blk);
    const std::string centre = szGetImgCe(p, blk);
    struct View {
        const char *img;
        std::string file; // "" when the unit has no such view
        QImage pic;
    } views[3] = {{"TechImgDx", side + "A.gif", {}},
                  {"TechImgCe", centre.empty() ? std::string() : centre + ".gif", {}},
                  {"TechImgSx", side + "B.gif", {}}};
    bool drawn = true;
    for (View &v : views) {
        if (!v.file.empty())
            v.pic = imgProgramPicture("TecS/RZT", v.file);
        drawn = drawn && !v.pic.isNull();
    }
    for (const View &v : views) {
        QLabel *l = lay.findChild<QLabel *>(QString::fromLatin1(v.img));
        if (l == nullptr)
            continue;
        l->clear();
        if (drawn)
            l->setPixmap(QPixmap::fromImage(v.pic));
    }
    vPrtTechNote(&lay, drawn ? std::string() : tr("Disegno tecnico non disponibile"));
}
