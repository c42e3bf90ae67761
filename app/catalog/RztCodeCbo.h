#pragma once
// Code lists of the configurable RZT line: motors, fans and the lists of
// codes (pack lengths, collector materials, numbers, diameters), with the
// readers of a key out of an item text.
#include "app/catalog/RztParts.h"
#include "platform/db/Database.h"

#include <cstdint>
#include <string>

class QComboBox;

inline constexpr int kLenMotoItm = 132;
inline constexpr int kLenVentItm = 120;
inline constexpr int kLenCodItm = 110;

// Motors of TbRztMoto: only those on line when iOnLine is not 0; only those
// whose description begins with szFilter (matched as a prefix) when it is
// not "".
void vLoadRztMotoCbo(QComboBox *cmb, int16_t iOnLine, const std::string &szFilter);
// Fans: with iPerMoto not 0 the on-line fans that have a curve with the
// motor; otherwise the fans whose description begins with szFilter. Only the
// fans of diameter szDiam when that text is not "" (a text that is not a
// number gives an empty list).
void vLoadRztVentCbo(QComboBox *cmb, int32_t lKeyMoto, int16_t iPerMoto, const std::string &szFilter,
                     const std::string &szDiam);
// A list from the caller's query yielding pkCod and szDes from a table with
// a display-order column iNdxVisu; values of the query are bound from params.
void vLoadCodCbo(QComboBox *cmb, const std::string &szSql, const db::Params &params = {});
// The key (first number column) and the second number column of an item.
int32_t lGetCboKey(const std::string &szItem);
int32_t lGetCboKey2(const std::string &szItem);
// The motor (fan) record of an item; true when its row was read.
bool bLoadStRztMotoCbo(const std::string &szItem, ST_RZT_MOTO &st);
bool bLoadStRztVentCbo(const std::string &szItem, ST_RZT_VENT &st);
inline void vLoadStRztMotoCbo(const std::string &szItem, ST_RZT_MOTO &st) { bLoadStRztMotoCbo(szItem, st); }
inline void vLoadStRztVentCbo(const std::string &szItem, ST_RZT_VENT &st) { bLoadStRztVentCbo(szItem, st); }
