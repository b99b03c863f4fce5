// The JSON reader at the edge of every data file: whatever the bytes, it
// answers with the document or an error naming the file and the place, and
// values are only converted once they are known to fit.
#include <gtest/gtest.h>

#include "detection/HoldToRotateDetection.h"
#include "platform/Json.h"
#include "platform/TextLabel.h"

namespace {
struct ParseCase {
    const char* text;
    const char* pointer;  // expected place of the error
    const char* word;     // expected in its message
};

struct Reading {
    int count = 7;
    float speed = 1;
    Color tint = Color::FromBytes(1, 2, 3, 4);
    Vector2 offset{5, 6};
};
}

template<>
struct RecordFields<Reading> {
    static constexpr auto fields = std::make_tuple(Field("count", &Reading::count), Field("speed", &Reading::speed),
        Field("tint", &Reading::tint), Field("offset", &Reading::offset));
};

TEST(JsonReader, BadDocumentsAreErrorsWithTheirFileAndPlace)
{
    const ParseCase cases[] = {
        // Numbers past the double range are not a parse error to the library, and used to escape as an exception.
        {R"({"objects": [{"x": 1e400}]})", "", "number overflow"},
        {"-1e999", "", "number overflow"},
        {R"({"a": 1,)", "", "parse error"},
        {"\xff\xfe", "", "parse error"},
        // The last of two equal members would silently win.
        {R"({"objects": [], "objects": [1]})", "/objects", "appears twice"},
        {R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Image", "type": "Button"}]}]})",
            "/objects/1/components/0/type", "\"type\" appears twice"},
        {R"([[1, 2], {"a~b/c": {"k": 1, "k": 2}}])", "/1/a~0b~1c/k", "appears twice"},
    };
    for (auto& item : cases) {
        SCOPED_TRACE(item.text);
        auto parsed = JsonDocument::Parse(item.text, "Scenes/Bad.json");
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.Error().file, "Scenes/Bad.json");
        EXPECT_EQ(parsed.Error().pointer, item.pointer);
        EXPECT_NE(parsed.Error().message.find(item.word), std::string::npos) << parsed.Error().message;
    }
    // Equal names in different objects, and the same name at two depths, are fine.
    EXPECT_TRUE(JsonDocument::Parse(R"([{"a": 1}, {"a": 2, "b": {"a": 3}}])", "ok.json"));
}

TEST(JsonReader, NumbersThatDoNotFitAreReportedAndLeaveTheValue)
{
    const ParseCase cases[] = {
        {R"({"count": 1e300})", "/count", "integer from"},
        {R"({"count": -1e300})", "/count", "integer from"},
        {R"({"count": 2147483648})", "/count", "integer from"},
        {R"({"count": 18446744073709551615})", "/count", "integer from"},
        {R"({"count": 7.5})", "/count", "expected an integer"},
        {R"({"speed": 1e300})", "/speed", "out of range"},
        {R"({"tint": [1e300, 0, 0]})", "/tint/0", "out of range"},
        {R"({"tint": [3e9, 0, 0]})", "/tint/0", "colour byte"},
        {R"({"tint": [0, 256, 0, 255]})", "/tint/1", "colour byte"},
        {R"({"tint": [0, 0, -1]})", "/tint/2", "colour byte"},
        {R"({"offset": [0, -1e300]})", "/offset/1", "out of range"},
    };
    for (auto& item : cases) {
        SCOPED_TRACE(item.text);
        auto document = JsonDocument::Parse(item.text, "data.json");
        ASSERT_TRUE(document);
        ReadContext context("data.json");
        Reading reading;
        ReadValue(document.Value()->Root(), reading, context);
        ASSERT_EQ(context.Errors().size(), 1u);
        EXPECT_EQ(context.Errors()[0].pointer, item.pointer);
        EXPECT_NE(context.Errors()[0].message.find(item.word), std::string::npos) << context.Errors()[0].message;
        EXPECT_EQ(reading.count, 7);
        EXPECT_EQ(reading.speed, 1);
        EXPECT_EQ(reading.tint.r, Color::FromBytes(1, 2, 3, 4).r);
    }
    // The edges of the ranges are still values.
    auto document = JsonDocument::Parse(R"({"count": -2147483648, "speed": -3.0e38, "tint": [255, 0, 0.5, 0]})", "data.json");
    ReadContext context("data.json");
    Reading reading;
    ReadValue(document.Value()->Root(), reading, context);
    EXPECT_TRUE(context.Errors().empty());
    EXPECT_EQ(reading.count, -2147483647 - 1);
    EXPECT_FLOAT_EQ(reading.speed, -3.0e38f);
}

namespace {
struct EnumCase {
    const char* json;
    RotationDirection expected;  // when accepted
    const char* word;            // expected in the error, nullptr when accepted
};
}

// A number is read as the member with that value, not as the member at that
// place in the list: RotationDirection's members are -1 and 1.
TEST(JsonReader, EnumerationsAreReadByTheirMembersValues)
{
    const EnumCase cases[] = {
        {"-1", RotationDirection::Clockwise, nullptr},
        {"1", RotationDirection::CounterClockwise, nullptr},
        {R"("Clockwise")", RotationDirection::Clockwise, nullptr},
        {R"("CounterClockwise")", RotationDirection::CounterClockwise, nullptr},
        {"0", {}, "-1 (Clockwise), 1 (CounterClockwise), found 0"},
        {"2", {}, "found 2"},
        {R"("clockwise")", {}, "unknown value \"clockwise\""},
        {"true", {}, "expected an enumeration value"},
    };
    for (auto& item : cases) {
        SCOPED_TRACE(item.json);
        auto document = JsonDocument::Parse(item.json, "data.json");
        ASSERT_TRUE(document);
        ReadContext context("data.json");
        // Set to a value outside the list, so that a refused number visibly leaves it alone.
        auto direction = static_cast<RotationDirection>(7);
        ReadValue(document.Value()->Root(), direction, context);
        if (!item.word) {
            EXPECT_TRUE(context.Errors().empty()) << context.Errors().front().Describe();
            EXPECT_EQ(direction, item.expected);
            continue;
        }
        ASSERT_EQ(context.Errors().size(), 1u);
        EXPECT_NE(context.Errors()[0].message.find(item.word), std::string::npos) << context.Errors()[0].message;
        EXPECT_EQ(static_cast<int>(direction), 7);
    }
    // An enumeration numbered from 0 still takes its numbers, and none past its last member.
    auto document = JsonDocument::Parse("[2, 3]", "data.json");
    ReadContext context("data.json");
    std::vector<TextAlignment> alignments;
    ReadValue(document.Value()->Root(), alignments, context);
    ASSERT_EQ(context.Errors().size(), 1u);
    EXPECT_EQ(context.Errors()[0].pointer, "/1");
    EXPECT_EQ(alignments[0], TextAlignment::Right);
}
