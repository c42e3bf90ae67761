#include "app/selection/water/WaterPrintFile.h"

#include "app/core/Dictionary.h"
#include "app/selection/WorkTables.h"
#include "platform/vb/Text.h"

std::string szH2OInputRow2(const ST_PRT &stPrt, int r)
{
    const int f = 5 + 6 * r;
    if (r < 0 || f + 1 >= kPrtFields)
        return {};
    return szPrtAlignL(stPrt[static_cast<size_t>(f)], 55) + szPrtAlignL(stPrt[static_cast<size_t>(f + 1)], 30);
}

bool bH2OWritePrtLines(PrtFile &file, const ST_PRT &stPrt, const H2OPrintFile &f)
{
    vPrtFileTitle(file, stPrt, f.iFrmTitle);
    vPrtEmptyLines(file, 2);
    vPrtFileUser(file, stPrt);
    vPrtEmptyLines(file, 2);
    // Customer and each note on a line of its own, when given.
    for (const std::string *s : {&f.szCus, &f.szNo0, &f.szNo1}) {
        const std::string t = vb::Trim(*s);
        if (t.empty())
            continue;
        file.printLine(s == &f.szCus ? szTranslate("Riferimento Cliente") + " " + t : t);
    }
    vPrtEmptyLines(file, 2);
    for (const std::string &line : f.inputLines)
        file.printLine(line);
    vPrtEmptyLines(file, 3);
    file.printLine(f.captionLine);
    file.printLine(f.unitLine);

    bool ok = false;
    {
        CWorkRefill refill;
        vClrTbPrt0();
        for (const auto &row : f.tableRows) {
            std::vector<std::string> cells;
            for (const std::string &c : row)
                cells.push_back(vb::Trim(c));
            bInsTbPrt0(cells);
        }
        ok = refill.bEnd();
    }
    if (ok)
        vPrtFileTbPrt0(file, f.cells);

    vPrtFileFooter(file, stPrt, f.cells);
    return ok;
}

bool bH2OPrintFile(const ST_PRT &stPrt, const H2OPrintFile &f)
{
    PrtFile file;
    if (!bPrtFileBegin(file))
        return false;
    bH2OWritePrtLines(file, stPrt, f);
    return bPrtFileEnd(file);
}
