#pragma once
// Pricing of the candidates in ItmAppo: list price, option prices, motor
// and defrost surcharges, the family extra, the fan-motor price of EC
// motors from TbPreMot, and the fans' electrical data written back into
// each row.
//
// A selection's calculation calls vSetFlgOpzMoto before its catalogue scan,
// and its result grid calls vCalcPrzItmAppo once ItmAppo is filled, then
// reads the rows ordered by flPzoApp (flPzoTot is the price shown: 0 means
// "no price").
#include <cstdint>
#include <string>

#include "app/catalog/OpzCbo.h"
#include "app/core/State.h"
#include "app/selection/SelHelpers.h"

// The option flags of the last calculation started (gbOpzMot1, gbOpzMot8,
// gbOpzMot9, gbOpzSbr3, gbMotoEC) and the electrical data of the row priced
// last (gflEleAmp, gflEleWatt, gflEleRpm, gszEleAlim, gflMaxAmpEC,
// gflMaxWattEC) are the program's shared state (app/core/State.h).

// Sets the option flags from the defrost and fan-motor option codes (iBitP).
// Unit-cooler and brine-cooler windows pass their defrost and motor codes;
// condenser and dry-cooler windows 0 and their motor code.
void vSetFlgOpzMoto(int16_t iSbrCode, int16_t iMotCode);

// Prices every row of ItmAppo for a product kind (1 unit coolers, 2
// condensers, 4 dry coolers, 8 brine coolers). iPrzSel matters for kinds 2
// and 4 only (1 the flPrisEV list, else flPrisNH). The five option records
// are the window's exchanger, casing, supply, motor and defrost choices
// (empty records where a window has none). All rows are priced in one
// transaction: when a statement fails nothing is priced and the failure is
// shown once. A condenser or dry-cooler model whose fan letter cannot be
// read from its description gets no price (flPzoTot 0) and is named in one
// message after the pricing. False when the pricing failed or a row was
// refused. Under a CReadWatch of the catalogue (a calculation's), a motor
// price that cannot be read ends the pricing at once with nothing priced
// and nothing said: the watch says it, and the rows are not to be shown.
bool vCalcPrzItmAppo(int16_t iKind, int16_t iPrzSel, const ST_OPZ &stScam, const ST_OPZ &stCarr,
                     const ST_OPZ &stAlim, const ST_OPZ &stMoto, const ST_OPZ &stSbri);

// The pricing of the rows of a selection or verification (vCalcPrzItmAppo)
// with its catalogue reads taken as one: true when each read succeeded,
// whatever the pricing gave. When one failed the calculation has no rows:
// ItmAppo is emptied, "Database non utilizzabile" names the file and why,
// once, and false.
bool bCalcPrzSel(int16_t iKind, int16_t iPrzSel, const ST_OPZ &stScam, const ST_OPZ &stCarr, const ST_OPZ &stAlim,
                 const ST_OPZ &stMoto, const ST_OPZ &stSbri);

// The fan letter of TbPreMot for a model: kinds 2 and 4 "" unless the range
// is 4, 6, 7, 9, 10, 12 or 13 or the family 8, then the character of szDes
// at position 6 (kind 2) or 7 (kind 4), or the one after it when that is a
// digit or below; other kinds "Y" when szCod ends in "bv", else "Z". False
// when the description is too short to give the letter.
bool bGetLetVen(int16_t iKind, int16_t iFami, int16_t iGamm, const std::string &szDes, const std::string &szCod,
                std::string &szLet);

// The EC motor price of one row: looks the fan motor up in TbPreMot (family
// 58 as 2; diameter in whole mm), adds motors x fan price x units to flPzoApp
// and flPzoVen, and sets gflEleAmp, gflEleWatt, gflMaxAmpEC, gflMaxWattEC
// (motors x the value of one motor) and gflEleRpm, each rounded to two
// decimals (a half to even), and gszEleAlim. Without a TbPreMot row the
// price and data are 0 and "". False (nothing changed) when the fan letter
// cannot be read.
bool vGetPreMot(int16_t iKind, int16_t iFami, int16_t iGamm, double flDiaVen, const std::string &szDes,
                const std::string &szCod, int16_t iDelStar, int16_t iNumMoto, int16_t iNumUnit, double &flPzoApp,
                double &flPzoVen);

// The first TbPreMot row of a key: price, current, power, speed, supply,
// highest current and power of one motor; 0 and "" without a row.
void vGetVenData(int16_t iFami, int16_t iGamm, double flDiaVen, const std::string &szLetVen, int16_t iDelStar,
                 double &flPreVen, double &flAssVen, double &flPotVen, double &flGirMin, std::string &szAlimen,
                 double &flAMxVen, double &flPMxVen);

// The text stored in szQuotaX for a highest current: at most two decimals,
// the regional decimal symbol, no leading or trailing zeros (0 gives the
// symbol alone, 0.5 the symbol and 5).
std::string szQuotaXText(double flAmpMax);
// The text stored in szQuotaY for a highest power: "." as decimal point, no
// leading zero.
std::string szQuotaYText(double flWattMax);
