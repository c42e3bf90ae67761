#pragma once
// The brine-cooler calculation tests start from the program started in a
// fresh folder (settings, databases, dictionary, grid captions, the engine
// on the folder's engine database, message boxes recorded), as the window
// tests do, but open no window.
#include "app/brine/calc/BrineCalc.h"
#include "support/WaterWindowFixture.h"

using BrineCalcFixture = WaterWindowFixture;
