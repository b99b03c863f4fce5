// Numbers written as plain decimal text ("2.5", "1800000000.250", "1e3") in
// settings and scene messages, read the same on every build and in every
// locale. The browser build's C++ library has no floating std::from_chars,
// and strtod or a stream in the process's locale would stop at the point
// under a comma-decimal locale.
#pragma once

#include <cctype>
#include <cmath>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace DecimalText {
// An optional minus, digits with an optional point (at least one digit in
// all), an optional exponent; nothing before or after. So "+5", " 5",
// "0x10", "inf" and "nan" are not numbers.
inline bool IsNumber(std::string_view text)
{
    size_t at = 0;
    auto digits = [&] {
        size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
        return at - start;
    };
    if (at < text.size() && text[at] == '-')
        ++at;
    size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            ++at;
        if (digits() == 0)
            return false;
    }
    return at == text.size();
}

// The nearest double, or nothing for text that is not a number or a number
// too big for a double.
inline std::optional<double> Parse(std::string_view text)
{
    if (!IsNumber(text))
        return std::nullopt;
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    if (stream.fail() || stream.peek() != std::char_traits<char>::eof() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Fixed-point text with the given digits after the point, in the "C" locale.
inline std::string Format(double value, int decimals)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.setf(std::ios::fixed, std::ios::floatfield);
    text.precision(decimals);
    text << value;
    return text.str();
}
}
