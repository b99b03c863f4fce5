// One name for every parameterized case, so that a case keeps its name from
// run to run and says what it is: a case struct names itself with a `name`
// member; a whole number is its digits ("Minus" before a negative one); any
// other value (an enum, a level folder) through a NameOf(value) found next to
// its type.
//   INSTANTIATE_TEST_SUITE_P(Ways, RemovalTest, ::testing::Values(...), CaseName());
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

struct CaseName {
    template<typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        if constexpr (requires { info.param.name; })
            return std::string(info.param.name);
        else if constexpr (std::is_integral_v<Param>)
            return (info.param < 0 ? "Minus" : "")
                + std::to_string(info.param < 0 ? -static_cast<long long>(info.param) : static_cast<long long>(info.param));
        else
            return std::string(NameOf(info.param));
    }
};
