#pragma once
// The outcome of one service request: a value, or the service's own error message.
#include <optional>
#include <string>
#include <utility>

namespace gb {

template <class T>
struct Answer {
    std::optional<T> value;  // empty when the request failed
    std::string error;       // what the service said went wrong

    bool ok() const { return value.has_value(); }
    static Answer success(T result) { return Answer{std::move(result), {}}; }
    static Answer failure(std::string message) { return Answer{std::nullopt, std::move(message)}; }
};

// The value of an answer that carries nothing but its success.
struct Done {};

}  // namespace gb
