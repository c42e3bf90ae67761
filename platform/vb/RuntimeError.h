#pragma once
// Run-time errors with VB's numbers and standard English descriptions.
// A procedure that traps its failures catches vb::RuntimeError and shows
// "number description".
#include <exception>
#include <string>

namespace vb {

// VB's error numbers used by the program.
enum ErrorNumber : int {
    errReturnWithoutGoSub = 3,
    errInvalidCall = 5,           // "Invalid procedure call or argument"
    errOverflow = 6,              // "Overflow"
    errOutOfMemory = 7,           // "Out of memory"
    errSubscript = 9,             // "Subscript out of range"
    errDivisionByZero = 11,       // "Division by zero"
    errTypeMismatch = 13,         // "Type mismatch"
    errOutOfStringSpace = 14,     // "Out of string space"
    errBadFileNameOrNumber = 52,  // "Bad file name or number"
    errFileNotFound = 53,         // "File not found"
    errBadFileMode = 54,          // "Bad file mode"
    errFileAlreadyOpen = 55,      // "File already open"
    errDeviceIO = 57,             // "Device I/O error"
    errFileAlreadyExists = 58,    // "File already exists"
    errInputPastEnd = 62,         // "Input past end of file"
    errDiskFull = 61,             // "Disk full"
    errBadFileName = 64,          // "Bad file name"
    errPermissionDenied = 70,     // "Permission denied"
    errPathFileAccess = 75,       // "Path/File access error"
    errPathNotFound = 76,         // "Path not found"
    errObjectNotSet = 91,         // "Object variable or With block variable not set"
    errInvalidNull = 94,          // "Invalid use of Null"
    errCantCreateObject = 429,    // "ActiveX component can't create object"
    errPrinter = 482,             // "Printer error"
    errInvalidPicture = 481,      // "Invalid picture"
};

// VB's standard description of an error number; "Application-defined or
// object-defined error" for a number it does not know.
std::string errorDescription(int number);

class RuntimeError : public std::exception {
public:
    // The standard description of the number.
    explicit RuntimeError(int number);
    // A description of the raiser's own (as Err.Raise number, , description).
    RuntimeError(int number, std::string description);

    int number() const { return number_; }
    const std::string &description() const { return description_; }
    // "number description", as a trapped procedure shows it.
    std::string message() const;
    const char *what() const noexcept override { return description_.c_str(); }

private:
    int number_;
    std::string description_;
};

// Raises the error (throws vb::RuntimeError) with its standard description.
[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, std::string description);

} // namespace vb
