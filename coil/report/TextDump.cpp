// The text dump of a calculation (typeoutput 2): OXUexp.txt in the engine's
// folder, 42 lines that each pair a key text with an input, an intermediate
// value or a result, for checking a calculation outside the engine.
#include "OndrixCoil.h"
#include "coil/base/EngineState.h"
#include "coil/base/Num.h"
#include "coil/engine/Driver.h"
#include "coil/report/ReportSupport.h"
#include "platform/print/WholeFile.h"
#include "platform/vb/Numbers.h"

#include <QByteArray>

namespace OndrixCoil::drv {

namespace {

using num::sng;

// A number line: the key, then the number as the print statement writes it
// (" 12.5 ", "-3 ").
std::string number(const char *key, float x)
{
    return key + vb::PrintNumber(x);
}

std::string text(const char *key, const std::string &value)
{
    return key + value;
}

} // namespace

std::vector<std::string> textDumpLines(Calcoli &c)
{
    clBatteria &b = *c.Batt();
    clAletta &a = *c.Aletta();
    clTubi &t = *c.Tubi();
    clRefrigeranti &r = *c.Refrig();
    clVentilatori &v = *c.Vent();
    const RunState &rs = runState(c);
    const double portglo = r.Portglo();
    const double denl = c.Denl(), nalim = b.Nalim();
    // The two volume flows have no value without a density or circuits.
    const char *const volumeKey = "((Refrig.Portglo / denl) * 3600) * 1000= ";
    const char *const circuitKey = "(((Refrig.Portglo / denl) * 3600) / Batt.Nalim) * 1000= ";
    return {
        text("siglaal()= ", c.siglaal()),
        text("(Aletta.Palt * 1000) & X & (Aletta.Ptr * 1000)= ",
             vb::CStr(sng(a.Palt() * 1000.0)) + "  X  " + vb::CStr(sng(a.Ptr() * 1000.0)) + "  " + rs.disposizione),
        text("Tubi.Dit * 1000 & Tubi.TipoTuboS & Tubi.Mattub= ",
             vb::CStr(sng(t.Dit() * 1000.0)) + "  " + t.TipoTuboS() + "  " + t.Mattub()),
        text("Refrig.Nome= ", r.Nome()),
        number("Batt.Ntubiutilizzati= ", b.Ntubiutilizzati()),
        number("Batt.ntsalt= ", b.ntsalt()),
        number("Batt.Volint= ", b.Volint()),
        text("(Aletta.Palt * 1000 * Batt.ntubi) &  x  & (Batt.Lpacco * 1000) &  x  & (Batt.nr * Aletta.Ptr * 1000)= ",
             vb::CStr(sng(a.Palt() * 1000.0 * b.Ntubi())) + " x " + vb::CStr(sng(b.Lpacco() * 1000.0)) + " x " +
                 vb::CStr(sng(static_cast<double>(a.Ptr()) * b.nr() * 1000.0))),
        number("A0= ", c.A0()),
        number("af= ", c.af()),
        number("ai= ", c.ai()),
        number("Batt.Tariaingr= ", b.Tariaingr()),
        number("Batt.Urariaingr= ", b.Urariaingr()),
        number("tariausc= ", c.tariausc()),
        number("urariausc= ", c.urariausc()),
        number("Batt.Portaria= ", b.Portaria()),
        number("Batt.Massica= ", b.Massica()),
        number("Batt.Vf= ", b.Vf()),
        number("dpv + ((Vent.PercCurva / 100) * Vent.PercCurva)= ",
               sng(c.dpv() + (v.PercCurva() / 100.0) * v.PercCurva())),
        number("Batt.nts= ", b.nts()),
        number("Batt.Patm= ", b.Patm()),
        number("Batt.Altitudine= ", b.Altitudine()),
        number("Refrig.tingrfl= ", r.tingrfl()),
        number("Refrig.tuscfl= ", r.tuscfl()),
        number("Refrig.Portglo * 3600= ", sng(portglo * 3600)),
        denl == 0 ? std::string(volumeKey) : number(volumeKey, sng(portglo / denl * 3600 * 1000)),
        denl == 0 || nalim == 0 ? std::string(circuitKey)
                                : number(circuitKey, sng(portglo / denl * 3600 / nalim * 1000)),
        number("ul= ", c.Ul()),
        number("dpr= ", c.dpr()),
        text("media= ", c.Media()),
        number("resa= ", c.resa()),
        number("qqsens= ", c.qqsens()),
        number("denaria= ", c.denaria()),
        number("cparia= ", c.cparia()),
        number("tr= ", c.tr()),
        number("xingr= ", c.xingr()),
        number("xusc= ", c.xusc()),
        number("tmediasup= ", c.tmediasup()),
        number("denl= ", c.Denl()),
        number("cpl= ", c.cpl()),
        number("viscl= ", c.Viscl()),
        number("condl= ", c.condl()),
    };
}

void vWriteTextDump(Calcoli &c)
{
    std::string content;
    for (const std::string &line : textDumpLines(c))
        content += line + "\r\n";
    // The file is replaced whole or not at all: a failure leaves the last
    // dump as it was.
    const std::string path = engineFolder() + "/OXUexp.txt";
    if (!prt::writeWholeFile(path, QByteArray(content.data(), static_cast<qsizetype>(content.size()))))
        reportFileNotWritten(c, path);
}

} // namespace OndrixCoil::drv
