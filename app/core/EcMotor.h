#pragma once
// The electronically commutated fan motors of the selections: whether the
// chosen fan-motor option is theirs and the highest figures of the model
// priced or read last. Set by the pricing of the selections, read by the
// scans, the grids and the technical block of the sheets.

// The chosen fan-motor option is the electronically commutated motors (code
// 10); set by vSetFlgOpzMoto before every catalogue scan. The EC-only models
// of the dry-cooler scan, the EC note of the prints and the technical block
// read it.
extern bool gbMotoEC;
// Highest current (A) and power (W) of the EC motors of the model priced or
// read last (vCalcPrzItmAppo, vGetEleItm).
extern double gflMaxAmpEC;
extern double gflMaxWattEC;
