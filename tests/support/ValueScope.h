#pragma once
// A test's change of a program global for the length of a scope: the global
// takes the value at construction and gets its earlier value back at the end
// of the scope, whatever the test's checks found.
//
//   const testsupport::ValueScope<bool> ec(gbMotoEC, true);
#include <utility>

namespace testsupport {

template <class T>
class ValueScope {
public:
    ValueScope(T &variable, T value) : variable_(variable), previous_(std::move(variable))
    {
        variable_ = std::move(value);
    }
    ~ValueScope() { variable_ = std::move(previous_); }
    ValueScope(const ValueScope &) = delete;
    ValueScope &operator=(const ValueScope &) = delete;

private:
    T &variable_;
    T previous_;
};

} // namespace testsupport
