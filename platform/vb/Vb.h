#pragma once
// The whole VB run-time kit.
#include "platform/vb/DateTime.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Regional.h"
#include "platform/vb/RuntimeError.h"
#include "platform/vb/Text.h"
#include "platform/vb/Variant.h"
