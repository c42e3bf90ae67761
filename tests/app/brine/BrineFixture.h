#pragma once
// The brine-cooler window tests start from the set-up they share with the
// other coil-engine selection windows.
#include "app/brine/FrmSelBrine.h"
#include "support/WaterWindowFixture.h"

namespace brinetest = watertest;
using BrineFixture = WaterWindowFixture;
