#pragma once
// Text helpers of the engine: field values as text, the number forms of its
// messages, and the dictionary services the other folders call.
#include "platform/vb/Variant.h"

#include <cstdint>
#include <string>

namespace OndrixCoil {

// A field value as text: "" for Null or Empty, else the value as text with
// leading and trailing blanks removed.
std::string fieldText(const vb::Variant &v);

// Leading-space form of a number in a message: a blank before a number that
// is not negative, "." as the decimal point, shortest form at the value's
// precision (" 1001", " 21.5", "-3").
std::string leadingSpace(double x);
std::string leadingSpace(float x);
// Plain form of a whole number: its digits, "-" when negative.
std::string plainNumber(int64_t x);

// Sets the current engine's dictionary to translate Italian into the
// language of the index (0 Italian .. 4 Spanish) and loads it.
void vSetLanguage(uint8_t index);
// A text in the current engine's output language.
std::string engineTranslate(const std::string &word);

} // namespace OndrixCoil
