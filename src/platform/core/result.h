#pragma once

#include <optional>
#include <string>

namespace gravlin {

/// Why something did not work, in words fit for the log.
struct Failure {
    std::string message;
};

/// A value, or the reason that there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value(std::move(value)) {}
    Result(Failure failure) : error(std::move(failure.message)) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return value.value(); }
    const T& operator*() const { return value.value(); }
    T* operator->() { return &value.value(); }
    const T* operator->() const { return &value.value(); }
    const std::string& Error() const { return error; }

private:
    std::optional<T> value;
    std::string error;
};

/// Success (`return {};`), or the reason for a failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : succeeded(false), error(std::move(failure.message)) {}

    explicit operator bool() const { return succeeded; }
    const std::string& Error() const { return error; }

private:
    bool succeeded = true;
    std::string error;
};

}  // namespace gravlin
