#pragma once
// The dry-cooler window tests start from the set-up they share with the
// other coil-engine selection windows.
#include "app/drycooler/FrmSelDryCo.h"
#include "support/WaterWindowFixture.h"

namespace drytest = watertest;
using DryFixture = WaterWindowFixture;
