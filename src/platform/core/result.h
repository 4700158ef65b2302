#pragma once
// Outcome of loading data or doing I/O: a value, or a message that names what was wrong and where.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace tank {

/// A failure message, e.g. "assets/scenes/A.json: Tank/Turret: Character._speed: expected a number, got \"x\"".
struct Error {
    std::string Message;
};

/// Success with a value, or an Error. Checked with `if (!r)`; the value is read with `*r` or `r.Value()`.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}
    Result(Error error) : _value(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<T>(_value); }
    bool Ok() const { return static_cast<bool>(*this); }
    T& Value() { return std::get<T>(_value); }
    const T& Value() const { return std::get<T>(_value); }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    const std::string& Message() const { return std::get<Error>(_value).Message; }

private:
    std::variant<T, Error> _value;
};

/// Success without a value, or an Error.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : _error(std::move(error.Message)) {}

    static Status Success() { return {}; }
    explicit operator bool() const { return !_error.has_value(); }
    bool Ok() const { return !_error.has_value(); }
    const std::string& Message() const { return *_error; }

private:
    std::optional<std::string> _error;
};

}  // namespace tank
