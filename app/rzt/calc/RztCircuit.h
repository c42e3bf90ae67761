#pragma once
// What the RZT verifications and selections share beyond the hand-overs of
// RztEngine.h: the record fields of one circuit side by side, the entry
// guards, the engine's fluid-side hand-over by flow type, and the boundary
// that turns a run-time error into a reported failure.
#include "app/catalog/RztConf.h"
#include "app/rzt/calc/RztEngine.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace rztcalc {

// The fields of one circuit of the configuration and the additional data.
struct Circuit {
    bool lt = true;
    int16_t rows = 0;
    double pitch = 0;   // mm
    double perCaM = 0;  // largest fluid pressure drop, kPa (0 none)
    int16_t numTubi = 0;
    double capReq = 0;  // kW
    double temIng = 0, temUsc = 0;
    double porFlu = 0;  // in the unit of the flow type
    const ST_RZT_FLUI *fluid = nullptr;
    const ST_RZT_TUBI *tube = nullptr;
    const ST_RZT_MALE *matAle = nullptr;
    const ST_RZT_CALC *calTyp = nullptr;
    const ST_RZT_NUMC *colNum = nullptr;
    const ST_RZT_DIAM *colDia = nullptr;
    const ST_RZT_MATE *colMat = nullptr;
};
Circuit circuitL(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag);
Circuit circuitH(const ST_RZT_CONF &p, const ST_RZT_DAGG &dag);

// Shows the message (a plain box) and gives true when the condition holds.
bool bRefuse(bool condition, const char *message);

// The engine's fluid side of a circuit with a given flow (0: the outlet
// temperature is given), in the unit of the flow type (0 l/h, 2 l/min, any
// other kg/s); a volume flow in l/h may replace the record's for types 0
// and 2. Returns the engine's mode: 0 outlet, 1 volume flow, 2 mass flow.
uint8_t iSetFluidSide(OndrixCoil::Calcoli &e, double flow, int16_t type, double tOut,
                      std::optional<float> volume = std::nullopt);

// Runs a calculation procedure and turns a run-time error (VB's number and
// description) into a critical box and the procedure's failure result.
int16_t iRztTrapped(int16_t failure, const std::function<int16_t()> &procedure);

// The figures of a circuit's sheet read from its engine object: the
// designation code, the approximate weight, the row pitch, the tube outside
// diameter and the collector wall.
void vGetRztSheetL(OndrixCoil::Calcoli &e, ST_RZT_CONF &p);
void vGetRztSheetH(OndrixCoil::Calcoli &e, ST_RZT_CONF &p);

} // namespace rztcalc
