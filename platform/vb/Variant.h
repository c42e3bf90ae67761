#pragma once
// The database interface's variant: Empty (never assigned), Null (the
// database's NULL), a number, a yes/no value, a date or a text.
#include <cstdint>
#include <string>
#include <variant>

namespace vb {

struct Empty {
    bool operator==(const Empty &) const = default;
};
struct Null {
    bool operator==(const Null &) const = default;
};
// A date and time, held as VB holds it: days since 1899-12-30, the time of
// day as the fraction.
struct Date {
    double serial = 0.0;
    bool operator==(const Date &) const = default;
};

class Variant {
public:
    using Value = std::variant<Empty, Null, bool, int64_t, double, Date, std::string>;

    Variant() = default;
    Variant(Empty) {}
    Variant(Null v) : v_(v) {}
    Variant(bool b) : v_(b) {}
    Variant(int v) : v_(static_cast<int64_t>(v)) {}
    Variant(int64_t v) : v_(v) {}
    Variant(double v) : v_(v) {}
    Variant(float v) : v_(static_cast<double>(v)) {}
    Variant(Date d) : v_(d) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(const char *s) : v_(std::string(s)) {}

    bool isEmpty() const { return std::holds_alternative<Empty>(v_); }
    bool isNull() const { return std::holds_alternative<Null>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isInteger() const { return std::holds_alternative<int64_t>(v_); }
    bool isDouble() const { return std::holds_alternative<double>(v_); }
    bool isNumber() const { return isInteger() || isDouble(); }
    bool isDate() const { return std::holds_alternative<Date>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }

    bool toBool() const { return std::get<bool>(v_); }
    int64_t toInteger() const { return std::get<int64_t>(v_); }
    // The number held (integer or floating); only for isNumber() values.
    double toNumber() const { return isInteger() ? static_cast<double>(std::get<int64_t>(v_)) : std::get<double>(v_); }
    Date toDate() const { return std::get<Date>(v_); }
    const std::string &toText() const { return std::get<std::string>(v_); }

    const Value &value() const { return v_; }
    bool operator==(const Variant &) const = default;

private:
    Value v_;
};

} // namespace vb
