#pragma once
// Work tables of the catalogue database: ItmAppo (candidates of the result
// grid), H2OAppo (candidates of the coil-engine selections), ItmRese
// (capacity tables), TbSort (text copy of a result grid, re-read to sort it)
// and TbPrt0 (lines of a print to file). They are the program's own tables,
// made in memory on the catalogue connection (CDatabase::vWorkTables): a
// refill, committed or not, never writes the catalogue file, and tables of
// those names in the file are never read.
//
// A refill of a table belongs together: wrap it in a CWorkRefill, so that a
// failed statement leaves the tables as they were before the refill and is
// reported once:
//
//   CWorkRefill refill;
//   vClrItmAppo();
//   for (...) vInsItmAppo(st, "ItmAppo", flLimTem, flTArUsc);
//   if (!refill.bEnd()) return;   // message shown; show no rows
//
// Every text reaches the tables as a bound parameter: an apostrophe or a
// percent sign is stored as it is and never changes a statement.
#include "app/catalog/CatItem.h"
#include "app/catalog/ItmTable.h"
#include "app/core/CDatabase.h"

#include <string>
#include <vector>

// Each empties its table ("DELETE FROM ..."); false when the statement failed.
bool vClrTbSort();
bool vClrTbPrt0();
bool vClrItmAppo();
bool vClrItmRese();
bool vClrH2OAppo();

// Writes one candidate row: every field of the record under its own name,
// then flLimTem and flTArUsc from the two arguments and flPorMin (a
// coil-engine rating's smaller fluid flow that meets the outlet too, l/h of
// one unit; 0 when it met it with one flow, and in a capacity table). Values
// are bound parameters (texts trimmed), so any text and any regional
// setting is written as it is. The table must be one of "ItmAppo",
// "H2OAppo", "ItmRese". Returns false when the row was not written (nothing
// shown; a CWorkRefill around it reports it).
bool vInsItmAppo(const ST_ITEM &st, const std::string &szTable, double flLimTem, double flTArUsc,
                 double flPorMin = 0);

// One row of TbSort: the cells of a grid row in grid order into sz00, sz01,
// ...; missing cells up to sz21 are empty texts, cells beyond the 22nd are
// refused (false, nothing written).
bool bInsTbSort(const std::vector<std::string> &cells);
// One row of TbPrt0: cells into sz0 ... sz9 and szA (up to 11; missing ones
// empty texts).
bool bInsTbPrt0(const std::vector<std::string> &cells);
// The whole of TbSort refilled from the rows of a grid, in one transaction;
// false (reported once) when a statement failed, the table then as before.
bool bFillTbSort(const std::vector<std::vector<std::string>> &rows);

// The statements between construction and bEnd() are one transaction on the
// catalogue database. bEnd commits; when any statement failed the whole
// refill is rolled back, "Errore nella scrittura dei risultati" is shown once
// and false comes back. Destroyed without bEnd, it rolls back silently.
class CWorkRefill {
public:
    CWorkRefill();
    bool bEnd();

private:
    CDbTrans trans_;
    bool done_ = false;
};

// The message of a failed refill or pricing.
inline constexpr const char *kMsgWorkWrite = "Errore nella scrittura dei risultati";
