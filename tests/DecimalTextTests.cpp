// Decimal text in settings and scene messages: what reads as a number, and
// that the process's locale changes neither the text written nor its reading.
#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <string>

#include "platform/DecimalText.h"

namespace {
struct Reading {
    const char* text;
    std::optional<double> number;
};

TEST(DecimalTextTest, ReadsPlainDecimalTextAndNothingElse)
{
    const Reading cases[] = {
        {"1800000000.250", 1800000000.25},
        {"0", 0.0},
        {"-3.5", -3.5},
        {"7.", 7.0},
        {".5", 0.5},
        {"1.5e3", 1500.0},
        {"2E-1", 0.2},
        {"0.1", 0.1},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"12abc", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"+12", std::nullopt},
        {"1,5", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const Reading& reading : cases)
        EXPECT_EQ(DecimalText::Parse(reading.text), reading.number) << '"' << reading.text << '"';
}

// A locale whose decimal mark is a comma, as a German phone's would be.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
    char do_thousands_sep() const override { return '.'; }
};

TEST(DecimalTextTest, TheProcessLocaleChangesNeitherTheTextNorItsReading)
{
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    std::string written = DecimalText::Format(1800001234.5, 3);
    std::optional<double> read = DecimalText::Parse("1800001234.500");
    std::optional<double> comma = DecimalText::Parse("2,25");
    std::locale::global(before);

    EXPECT_EQ(written, "1800001234.500");
    EXPECT_EQ(read, 1800001234.5);
    EXPECT_EQ(comma, std::nullopt);
}
}
