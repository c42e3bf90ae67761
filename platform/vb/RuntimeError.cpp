#include "platform/vb/RuntimeError.h"

namespace vb {

std::string errorDescription(int number)
{
    switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 10: return "This array is fixed or temporarily locked";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 14: return "Out of string space";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 64: return "Bad file name";
    case 67: return "Too many files";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    case 94: return "Invalid use of Null";
    case 380: return "Invalid property value";
    case 429: return "ActiveX component can't create object";
    case 438: return "Object doesn't support this property or method";
    case 481: return "Invalid picture";
    case 482: return "Printer error";
    default: return "Application-defined or object-defined error";
    }
}

RuntimeError::RuntimeError(int number) : number_(number), description_(errorDescription(number)) {}

RuntimeError::RuntimeError(int number, std::string description)
    : number_(number), description_(std::move(description))
{
}

std::string RuntimeError::message() const
{
    return std::to_string(number_) + " " + description_;
}

void raise(int number)
{
    throw RuntimeError(number);
}

void raise(int number, std::string description)
{
    throw RuntimeError(number, std::move(description));
}

} // namespace vb
