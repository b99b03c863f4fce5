// Errors as values: a failure names the file, the place in it (a JSON pointer
// where there is one) and what is wrong.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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

// One member name as a token of a JSON pointer ("a/b" is "a~1b").
inline std::string JsonPointerToken(std::string_view token)
{
    std::string escaped;
    for (char c : token) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return escaped;
}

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
