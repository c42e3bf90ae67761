/*
 * Fills the input rows of a print record and turns a grid's array into the lines of a print file.
 * Input row r occupies the fields from 5 + 6r, with caption, second text and value in the first
 * three. stH2OPrintFileOf gathers the table, the caption lines and the customer. bH2OWritePrtLines
 * then writes the header, the customer and notes, the input lines, the captions and, through the
 * work table TbPrt0, the table rows, and ends with the footer.
 */
#include "app/selection/water/WaterPrintFile.h"

#include "app/core/Dictionary.h"
#include "app/core/Units.h"
#include "app/selection/WorkTables.h"
#include "platform/vb/Text.h"

void vH2OPrtRow(ST_PRT &p, int r, const std::string &szCap, const std::string &szSecond, const std::string &szValue)
{
    // Example: r = 1 writes fields 11, 12 and 13; r = 2 writes fields 17, 18 and 19.
    p[static_cast<size_t>(5 + 6 * r)] = szCap;
    p[static_cast<size_t>(6 + 6 * r)] = szSecond;
    p[static_cast<size_t>(7 + 6 * r)] = szValue;
}

void vH2OPrtFluidRows(ST_PRT &p, const H2OFluidInputs &f, int iUserRow)
{
    auto tr = [](const std::string &s) { return szTranslate(s); };
    auto um = [](int k) { return vb::Trim(stUm[static_cast<size_t>(k)].szUm); };
    auto fmt = [](double x, int k) { return szFmtUm(x, k); };
    const bool user = f.iCodFlu == iCodFluUsr;
    vH2OPrtRow(p, 1, tr("Temperatura ingresso fluido"), um(UM_TEMP), fmt(f.flTemIng, UM_TEMP));
    // Row 2 prints whichever of flow and outlet temperature was given as input.
    if (f.bFlowGiven)
        vH2OPrtRow(p, 2, tr("Portata fluido"), um(UM_LIQ_FLOW), fmt(f.flFluPor, UM_LIQ_FLOW));
    else
        vH2OPrtRow(p, 2, tr("Temperatura uscita fluido"), um(UM_TEMP), fmt(f.flTemUsc, UM_TEMP));
    const std::string fluid = tr("Fluido") + " - " + f.szFluDes;
    if (user)
        vH2OPrtRow(p, 3, fluid + ": " + f.fluUsr.szDes, um(UM_DENSITY), fmt(f.fluUsr.flDen, UM_DENSITY));
    else
        // The mixture's text carries its concentration ("Glicole etilenico
        // 10%"); a fluid without mixture (water) names itself once.
        vH2OPrtRow(p, 3, fluid, "",
                   vb::UCase(vb::Trim(f.szMixDes)) == vb::UCase(vb::Trim(f.szFluDes)) ? std::string() : f.szMixDes);
    // With iUserRow at 3 or below, these rows would overwrite the fluid rows written above.
    if (user) {
        vH2OPrtRow(p, iUserRow, tr("Fluido") + " - " + tr("Calore specifico"), um(UM_SPEC_HEAT_J),
                   fmt(f.fluUsr.flCSp, UM_SPEC_HEAT_J));
        vH2OPrtRow(p, iUserRow + 1, tr("Fluido") + " - " + tr("Conduttivita'"), um(UM_CONDUCT),
                   fmt(f.fluUsr.flCon, UM_CONDUCT));
        vH2OPrtRow(p, iUserRow + 2, tr("Fluido") + " - " + tr("Viscosita'"), um(UM_VISCOSITY),
                   fmt(f.fluUsr.flVis, UM_VISCOSITY));
    }
}

H2OPrintFile stH2OPrintFileOf(const ST_PRT &p, int16_t iFrmTitle, const std::vector<PrtCell> &cells,
                              const ui::XArray &arr, const std::vector<int> &cols, const std::string &szCus,
                              const std::string &szNo0, const std::string &szNo1)
{
    H2OPrintFile f;
    f.iFrmTitle = iFrmTitle;
    f.cells = cells;
    f.captionLine = szPrtTitleRow(p, 0, f.cells);
    f.unitLine = szPrtTitleRow(p, 1, f.cells);
    for (int r = 0; r < arr.rowCount(); ++r) {
        std::vector<std::string> row;
        // A column of -1 gives an empty cell: cols {0, 3, -1} makes three cells, from array
        // columns 0 and 3 and a blank.
        for (int c : cols)
            row.push_back(c < 0 ? std::string() : arr.Value(r, c));
        f.tableRows.push_back(std::move(row));
    }
    f.szCus = szCus;
    f.szNo0 = szNo0;
    f.szNo1 = szNo1;
    return f;
}

std::string szH2OInputRow2(const ST_PRT &stPrt, int r)
{
    const int f = 5 + 6 * r;
    // Both fields must lie inside the record. Example: r = 2 reads fields 17 and 18, padded to 55
    // and 30 characters.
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
        // Only the customer gets the translated caption. Notes print bare, and blank texts print
        // no line.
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
        // TbPrt0 is cleared and filled inside one refill, so a failed write leaves the table
        // unprinted. The footer is written either way.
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
    // The file is closed whatever the table's outcome, and the result returned is that of the
    // close.
    bH2OWritePrtLines(file, stPrt, f);
    return bPrtFileEnd(file);
}
