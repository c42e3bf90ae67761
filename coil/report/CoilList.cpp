// "&Salva su file" of the result sheet: one line that sums up the shown
// calculation, appended to the coil list CoilList/OutPut.txt. Nothing in the
// system reads the file back.
#include "OndrixCoil.h"
#include "coil/report/MyForm.h"
#include "coil/report/ReportSupport.h"
#include "coil/report/SheetOutput.h"
#include "platform/print/WholeFile.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Text.h"

#include <QByteArray>

namespace OndrixCoil {

namespace {

// A text field: without blanks at its ends; a comma or a line break in it
// becomes a blank, so that the line keeps its fields.
std::string textField(std::string s)
{
    for (char &ch : s) {
        if (ch == ',' || ch == '\r' || ch == '\n')
            ch = ' ';
    }
    return vb::Trim(s);
}

// A number in the regional form with every comma turned into a point.
std::string pointNumber(double x)
{
    return vb::Replace(vb::Trim(vb::CStr(x)), ",", ".");
}
std::string pointNumber(float x)
{
    return vb::Replace(vb::Trim(vb::CStr(x)), ",", ".");
}

} // namespace

std::string coilListLine(Calcoli &c, const std::string &customer, const std::string &project)
{
    clBatteria &b = *c.Batt();
    clCollettori &coll = *c.Coll();
    const std::string fields[] = {
        textField(customer),
        textField(project),
        textField(c.siglaal()),
        pointNumber(vb::Val(c.Ottim())),
        std::to_string(c.Tubi()->TipoTubo()),
        pointNumber(b.Ntubi()),
        pointNumber(vb::CSng(b.Lpacco() * 1000.0)),
        pointNumber(vb::CSng(b.pa() * 1000.0)),
        pointNumber(b.nr()),
        pointNumber(b.Nalim()),
        std::to_string(b.TypAll()),
        pointNumber(b.Portaria()),
        std::to_string(c.Applicazione()),
        std::to_string(b.ec()),
        pointNumber(b.FKCorr()),
        pointNumber(b.Lungeqagg()),
        pointNumber(b.ntsalt()),
        b.Seldiacoll() == 0 ? std::string("0") : std::to_string(c.Ncoll()),
        pointNumber(coll.DcollExt()),
        pointNumber(coll.SpColl()),
        textField(b.spalSTD()),
        textField(b.sptubSTD()),
    };
    std::string line;
    for (const std::string &f : fields)
        line += f + ",";
    // Fields 23 to 32 are empty.
    return line + ",,,,,,,,,";
}

void vSaveCoilList(MyForm &f)
{
    const auto engine = f.engine();
    if (!engine)
        return;
    Calcoli::Scope scope(*engine);
    const std::string line = coilListLine(*engine, f.txtCustomer->text().toStdString(),
                                          f.txtProject->text().toStdString()) +
                             "\r\n";
    const std::string folder = coilListFolder();
    const std::string path = folder + "/OutPut.txt";
    // The line is added whole or not at all: a full disk leaves no cut line
    // that the next save would be glued onto.
    const bool written =
        makeFolder(folder) && prt::appendWholeFile(path, QByteArray(line.data(), static_cast<qsizetype>(line.size())));
    if (!written)
        f.ownDialog([&] {
            reportFileNotWritten(*engine, path);
            return 0;
        });
}

} // namespace OndrixCoil
