// Reading the values of script commands: the shapes that many commands share,
// each failing into the read context with the place and what was expected.
#pragma once

#include <climits>

#include <string>
#include <vector>

#include "script/ScriptCommands.h"
#include "platform/Json.h"

// The value of a command that only says "do it".
void ReadTrue(const JsonView& json, ReadContext& context);
// A run is bounded: no wait in a script lasts longer than a week of game time
// (the timed rewards are days at most), and no count repeats past what such a
// run could use.
constexpr double longestScriptSeconds = 7 * 24 * 3600.0;
constexpr int mostScriptFrames = static_cast<int>(longestScriptSeconds * 60);
constexpr int mostScriptKeys = 10000;
double ReadSeconds(const JsonView& json, ReadContext& context);
int ReadCount(const JsonView& json, int minimum, ReadContext& context, int maximum = INT_MAX);
// A level from 0 to 1 (microphone, battery).
float ReadFraction(const JsonView& json, ReadContext& context);
// A string that must not be empty; what says what it names.
std::string ReadName(const JsonView& json, const char* what, ReadContext& context);
SettingValue ReadSettingValue(const JsonView& json, ReadContext& context);

enum class HereAllowed { No, Yes };
ScriptTarget ReadTarget(const JsonView& json, HereAllowed here, ReadContext& context);

// The members of an object-valued command: every required one present, no
// unknown ones. Returns false when the value is not an object at all.
bool CheckMembers(const JsonView& json, const std::vector<std::string>& required, const std::vector<std::string>& optional,
    ReadContext& context);

// A pointer step's value: a target, or {"at": target, "finger": n}.
struct FingerStep {
    ScriptTarget at;
    int finger = 0;
};
FingerStep ReadFingerStep(const JsonView& json, HereAllowed here, ReadContext& context);

std::string Quoted(const std::string& text);
std::string Describe(const SettingValue& value);
