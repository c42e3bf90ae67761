#pragma once
// The result sheet's commands and the text forms they share.
#include "OndrixCoil/Calcoli.h"

#include <string>

namespace prt {
class Printer;
}

namespace OndrixCoil {

class MyForm;

// "&Stampa": prints the sheet on one A4 page of the printer named by
// CalcComuni.PrtName (the current printer when none has that name); the
// printer "PDF" writes a PDF file into the coil list's folder. A print that
// fails, and the PDF written, are told through the engine's message sink.
void vPrintSheet(MyForm &form);
// The page itself, drawn on a printer whose document the caller ends.
void printSheetPage(MyForm &form, prt::Printer &p);
// The printer object the sheet prints on: the engine library's own, whose
// device stays chosen from one print to the next.
prt::Printer &sheetPrinter();

// "&Salva su file": appends the coil list line of the shown calculation to
// CoilList/OutPut.txt; a file that cannot be written is told through the
// engine's message sink.
void vSaveCoilList(MyForm &form);
// The coil list line (32 comma-separated fields, without its line end) of
// the engine's calculation with the customer and project texts of a sheet.
std::string coilListLine(Calcoli &engine, const std::string &customer, const std::string &project);

} // namespace OndrixCoil
