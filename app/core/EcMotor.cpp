/*
 * Global EC-motor flag, highest current and highest power, each starting at zero.
 */
#include "app/core/EcMotor.h"

bool gbMotoEC = false;
double gflMaxAmpEC = 0;
double gflMaxWattEC = 0;
