#pragma once
// Rows shared by the two cold-room reports: the room, its surfaces and the
// product, the header labels, and the customer reference.
#include "app/output/PrtRecord.h"

#include <functional>
#include <string>

class QWidget;

class PrtLayout;

namespace coldroom {

// Writes a text into the field of a label key ("H000", "B052", "F103").
void put(ST_PRT &stPrt, const std::string &key, const std::string &text);
// The unit caption of a kind, trimmed.
std::string unitOf(int iUm);
// The text through the dictionary.
std::string szTr(const std::string &text);

// Room (H000-H025) and surfaces (H031-H104, ceiling before floor).
void vPrtRoomRows(ST_PRT &stPrt);
// Category, product name and the six product rows (H110-H172).
void vPrtProductRows(ST_PRT &stPrt, const std::string &productName);
// Period text of a load row: the hours in the format of UM_HOURS, " h".
std::string hoursText(double hours);
// A load term in thousands (term / 1000 in the format of UM_POWER_KW): kWh
// of a period's load, kW of an hourly one.
std::string kwText(double wh);
// One load row of the room under `row` ("F10"): the name through the
// dictionary, the period `hours`, the energy unit (szEnergyUm) and the term
// in kWh.
void vPrtLoadRow(ST_PRT &stPrt, const std::string &row, const std::string &name, double hours, double wh);
// The nine load terms of stCella every room has (walls, air changes, fans,
// product cooling, respiration, packaging, persons, lighting, other), rows
// F00-F08, each over the period `hours`.
void vPrtLoadRows(ST_PRT &stPrt, double hours);
// The compressor's running hours of stCella in row `hoursRow` ("F11") and,
// when `withLoad`, the plant's hourly load in row `loadRow`.
void vPrtPlantRows(ST_PRT &stPrt, const std::string &hoursRow, const std::string &loadRow, bool withLoad);

// Asks the customer reference when the room has none (context 16, the
// customer dialog without note lines); a dialog closed by its frame leaves it
// empty. False when Esc gave the report up.
bool vDefCusCella();

// Header labels (Ver with the database version, Ute, Usr, PRT, Dat, Cli only
// with a customer, Cus) and every H, B and F label from the record.
void vFillLayout(PrtLayout *layout, const ST_PRT &stPrt);

// The report of a finished run, storage or freezing alike: asks the customer
// reference when the room has none, lets `fill` write the rows into a new
// print record, fills the layout from it and shows it modally as the
// preview, with the hourglass on `owner` meanwhile.
void vShowReport(QWidget *owner, PrtLayout &layout, const std::function<void(ST_PRT &)> &fill);

} // namespace coldroom
