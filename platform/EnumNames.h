// The names (and, where they are not 0, 1, 2..., the numbers) by which data
// writes an enumeration's members. Each list sits beside its enumeration, so
// whoever reads it (scene data, scripts) finds the one list:
//   enum class TapType { Singele = 0, Multiple = 1 };
//   template<> struct EnumNames<TapType> { static constexpr const char* names[] = {"Singele", "Multiple"}; };
// An enumeration whose members are not 0, 1, 2... lists them in `values`,
// in the order of `names`.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>

template<typename T>
struct EnumNames;

template<typename T, typename = void>
struct HasEnumNames : std::false_type {
};
template<typename T>
struct HasEnumNames<T, std::void_t<decltype(EnumNames<T>::names)>> : std::true_type {
};
template<typename T, typename = void>
struct HasEnumValues : std::false_type {
};
template<typename T>
struct HasEnumValues<T, std::void_t<decltype(EnumNames<T>::values)>> : std::true_type {
};

namespace EnumList {
template<typename T>
constexpr std::size_t Count()
{
    return std::size(EnumNames<T>::names);
}

// The member written at `index` of the name list.
template<typename T>
constexpr T At(std::size_t index)
{
    if constexpr (HasEnumValues<T>::value) {
        static_assert(std::size(EnumNames<T>::values) == std::size(EnumNames<T>::names),
            "an enumeration's values and names are listed in pairs");
        return EnumNames<T>::values[index];
    } else {
        return static_cast<T>(index);
    }
}

template<typename T>
constexpr std::optional<T> FromName(std::string_view name)
{
    for (std::size_t i = 0; i < Count<T>(); ++i)
        if (name == EnumNames<T>::names[i])
            return At<T>(i);
    return std::nullopt;
}

// A number is a member only when it is one of the listed members' values.
template<typename T>
constexpr std::optional<T> FromNumber(long long number)
{
    for (std::size_t i = 0; i < Count<T>(); ++i)
        if (static_cast<long long>(At<T>(i)) == number)
            return At<T>(i);
    return std::nullopt;
}
}
