// Errors as values: a failure names the file, the place in it (a JSON pointer
// where there is one) and what is wrong.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct DataError {
    std::string file;
    std::string pointer;
    std::string message;

    std::string Describe() const
    {
        std::string text = file;
        if (!pointer.empty())
            text += ":" + pointer;
        if (!text.empty())
            text += ": ";
        return text + message;
    }
};

using DataErrors = std::vector<DataError>;

template<typename T>
class [[nodiscard]] Result {
public:
    Result(T value)
        : state_(std::move(value))
    {
    }
    Result(DataError error)
        : state_(std::move(error))
    {
    }

    bool HasValue() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return HasValue(); }
    T& Value() { return std::get<T>(state_); }
    const T& Value() const { return std::get<T>(state_); }
    T* operator->() { return &Value(); }
    const DataError& Error() const { return std::get<DataError>(state_); }

private:
    std::variant<T, DataError> state_;
};
