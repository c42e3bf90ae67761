#pragma once
// The print record: 438 texts that a print procedure gathers before it writes
// them into the keyed labels of a layout.
#include <array>
#include <cstdint>
#include <string>

class QWidget;

constexpr int kPrtFields = 438;
using ST_PRT = std::array<std::string, kPrtFields>;

// Context codes of the print title besides the product kinds.
constexpr int16_t PRT_CTX_RESE = 256; // capacity tables

// Fields 0-4: version, "Utente", company, title, today's short date; the rest
// emptied. iCtx is a product-kind code (1, 2, 4, 8, 16) or 256; iSel non-zero
// for a selection, zero for a verification.
void vInitStPrt(ST_PRT &stPrt, int16_t iCtx, int16_t iSel);

// The field of a label key: H rr c is 5 + 6rr + c, B rr c is 131 + 11rr + c,
// F 00 c is 307 + c, F 01 c is 315 + c, F rr c (rr >= 2) is 310 + 8rr + c;
// -1 for any other name or a field outside the table.
int iPrtKeyField(const std::string &szKey);
// The key of a field in its table ("H000", "B013", "F155"), "" for fields 0-4.
std::string szPrtFieldKey(int iField);

// Writes every H, B and F label of the layout from its field, and the labels
// Ver, Ute, Usr, PRT and Dat from fields 0 to 4.
void vPrtSetLabels(QWidget *layout, const ST_PRT &stPrt);

std::string szPrtTr(const std::string &szTxt);
