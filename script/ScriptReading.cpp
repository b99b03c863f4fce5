// Reading the values of script commands.
#include "script/ScriptReading.h"

#include <algorithm>
#include <climits>

namespace {
// std::to_string writes six decimals, so trailing zeros go first and then a bare point: 604800
// passes through "604800.000000" and "604800." to "604800", and 0.5 becomes "0.5". The point stops
// the trimming from eating zeros of the whole part.
std::string NumberText(double value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}
}

void ReadTrue(const JsonView& json, ReadContext& context)
{
    if (!json.IsBool() || !json.AsBool())
        context.Fail(json, "expected true, found " + (json.IsBool() ? std::string("false") : json.KindName()));
}

double ReadSeconds(const JsonView& json, ReadContext& context)
{
    double seconds = 0;
    ReadValue(json, seconds, context);
    // The range is checked for numbers alone; a value of another kind is left to ReadValue. After
    // a failure 0 is returned, so reading can go on and gather further errors.
    if (json.IsNumber() && seconds < 0) {
        context.Fail(json, "expected seconds, 0 or more, found " + std::to_string(seconds));
        return 0;
    }
    if (json.IsNumber() && seconds > longestScriptSeconds) {
        context.Fail(json, "expected seconds up to " + NumberText(longestScriptSeconds) + " (a week), found " + NumberText(json));
        return 0;
    }
    return seconds;
}

int ReadCount(const JsonView& json, int minimum, ReadContext& context, int maximum)
{
    // The range is checked on the wide integer before the cast below, so the value fits an int. On
    // failure the minimum stands in, which keeps the result within the caller's range.
    if (!json.IsInteger() || json.AsInteger() < minimum || json.AsInteger() > maximum) {
        // The wording follows the limits: 1 with a maximum of 10 reads "1 to 10", while the
        // default maximum reads "1 or more".
        context.Fail(json,
            "expected a whole number, " + std::to_string(minimum)
                + (maximum == INT_MAX ? " or more" : " to " + std::to_string(maximum)) + ", found "
                + (json.IsNumber() ? NumberText(json) : json.KindName()));
        return minimum;
    }
    return static_cast<int>(json.AsInteger());
}

float ReadFraction(const JsonView& json, ReadContext& context)
{
    // A level outside 0 to 1 is reported but returned as read, not clamped; the caller learns of
    // it through the context.
    float value = 0;
    ReadValue(json, value, context);
    if (json.IsNumber() && (value < 0 || value > 1))
        context.Fail(json, "expected a level from 0 to 1, found " + std::to_string(value));
    return value;
}

std::string ReadName(const JsonView& json, const char* what, ReadContext& context)
{
    std::string text;
    ReadValue(json, text, context);
    if (json.IsString() && text.empty())
        context.Fail(json, std::string("expected ") + what + ", found an empty string");
    return text;
}

SettingValue ReadSettingValue(const JsonView& json, ReadContext& context)
{
    if (json.IsString())
        return json.AsString();
    // Checked against the int limits before narrowing: 3000000000 is an integer but does not fit,
    // so it fails below and 0 is returned.
    if (json.IsInteger() && json.AsInteger() >= INT_MIN && json.AsInteger() <= INT_MAX)
        return static_cast<int>(json.AsInteger());
    context.Fail(json,
        "expected an integer (32 bits) or a string, found "
            + (json.IsNumber() ? std::to_string(json.AsNumber()) : json.KindName()));
    return 0;
}

// The kind of JSON value picks the target: a string is an object path, an array a screen point,
// and null or true the finger's own place where that is allowed. False is refused in either case.
// The path is not looked up here; ScriptPlayer::Resolve does that when the step runs.
ScriptTarget ReadTarget(const JsonView& json, HereAllowed here, ReadContext& context)
{
    const bool allowHere = here == HereAllowed::Yes;
    if (json.IsString()) {
        if (json.AsString().empty())
            context.Fail(json, "expected the path of an object, found an empty string");
        return {json.AsString()};
    }
    if (json.IsArray()) {
        Vector2 point;
        ReadValue(json, point, context);
        return {point};
    }
    if (allowHere && (json.IsNull() || (json.IsBool() && json.AsBool())))
        return {ScriptTarget::Here{}};
    context.Fail(json,
        std::string("expected the path of an object or a point [x, y]") + (allowHere ? " (or true: where the finger is)" : "")
            + ", found " + json.KindName());
    return {};
}

bool CheckMembers(const JsonView& json, const std::vector<std::string>& required, const std::vector<std::string>& optional,
    ReadContext& context)
{
    if (!json.IsObject()) {
        context.Fail(json, "expected an object, found " + json.KindName());
        return false;
    }
    // Missing and unknown members are reported together rather than stopping at the first. The
    // result is still true then, so callers go on to read the members that are there and must test
    // with Member() before using one.
    for (auto& name : required)
        if (!json.Member(name))
            context.Fail(json, "missing member \"" + name + "\"");
    auto known = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (auto& name : json.MemberNames())
        if (!known(required, name) && !known(optional, name))
            context.Fail(*json.Member(name), "unknown member \"" + name + "\"");
    return true;
}

FingerStep ReadFingerStep(const JsonView& json, HereAllowed here, ReadContext& context)
{
    const bool allowHere = here == HereAllowed::Yes;
    FingerStep command;
    if (!json.IsObject()) {
        command.at = ReadTarget(json, here, context);
        return command;
    }
    // "at" may be left out only where the finger's own place is allowed; then {"finger": 1} means
    // finger 1 where it is.
    if (allowHere ? !CheckMembers(json, {}, {"at", "finger"}, context) : !CheckMembers(json, {"at"}, {"finger"}, context))
        return command;
    if (auto at = json.Member("at"))
        command.at = ReadTarget(*at, here, context);
    else
        command.at = {ScriptTarget::Here{}};
    if (auto finger = json.Member("finger")) {
        command.finger = ReadCount(*finger, 0, context);
        // ReadCount has ruled out negatives. A finger such as 12 is reported here and stays in the
        // result.
        if (command.finger > 9)
            context.Fail(*finger, "expected a finger from 0 to 9, found " + std::to_string(command.finger));
    }
    return command;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Describe(const SettingValue& value)
{
    // Numbers are written bare and strings in quotes, so the integer 1 and the string "1" read
    // differently in a message.
    if (auto* number = std::get_if<int>(&value))
        return std::to_string(*number);
    return Quoted(std::get<std::string>(value));
}
