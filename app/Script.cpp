// Reading scripts and playing them into a game session.
#include "app/Script.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <sstream>

#include "app/GameSession.h"
#include "app/LocalServices.h"
#include "engine/LocalSteps.h"
#include "engine/MemorySettings.h"
#include "engine/MicrophoneSystem.h"
#include "engine/World.h"
#include "platform/Animator.h"
#include "platform/Json.h"
#include "platform/TextLabel.h"

namespace {
// Reads a JSON list of steps into typed commands and plays them against a running game session.
// Script::FromText looks each step's single member up in a table of readers, which report problems
// to a shared context, and one error leaves the script without steps. ScriptPlayer::Play then runs
// the steps in order and stops at the first failure. Each step is dispatched by its type: input
// and device commands change the world and mostly run frames, while the expect commands only
// compare its state. A quit ends the frames but still allows steps that need none, whereas a kill
// lets no further step run.
template<typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Lets the compiler work out the visitor types from a braced list of lambdas, as the std::visit
// calls below use it.
template<typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// --- reading -------------------------------------------------------------

// The value of a command that only says "do it".
void ReadTrue(const JsonView& json, ReadContext& context)
{
    // False is refused as well, so {"quit": false} is an error and not a step that silently does
    // nothing.
    if (!json.IsBool() || !json.AsBool())
        context.Fail(json, "expected true, found " + (json.IsBool() ? std::string("false") : json.KindName()));
}

// Like the other readers here, it reports to the context and still returns a value. FromText
// notices the new error and drops the step, so a value returned after an error is not played.
double ReadSeconds(const JsonView& json, ReadContext& context)
{
    double seconds = 0;
    ReadValue(json, seconds, context);
    // The range is tested only for a number; any other kind is left to ReadValue.
    if (json.IsNumber() && seconds < 0)
        context.Fail(json, "expected seconds, 0 or more, found " + std::to_string(seconds));
    return seconds;
}

int ReadCount(const JsonView& json, int minimum, ReadContext& context)
{
    // The upper bound is tested before the cast below, which would otherwise cut off larger
    // values.
    if (!json.IsInteger() || json.AsInteger() < minimum || json.AsInteger() > INT_MAX) {
        context.Fail(json, "expected a whole number, " + std::to_string(minimum) + " or more, found " + (json.IsNumber() ? std::to_string(json.AsNumber()) : json.KindName()));
        // Returns a value within the range, so callers may go on using it after the error.
        return minimum;
    }
    return static_cast<int>(json.AsInteger());
}

float ReadFraction(const JsonView& json, ReadContext& context)
{
    float value = 0;
    ReadValue(json, value, context);
    // Both ends are allowed: 0 and 1 are valid levels.
    if (json.IsNumber() && (value < 0 || value > 1))
        context.Fail(json, "expected a level from 0 to 1, found " + std::to_string(value));
    return value;
}

// For names that must not be empty; the argument what only words the message.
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
    // A setting holds a 32-bit int or a string, so larger integers, fractions, booleans and null
    // all end in the error below.
    if (json.IsInteger() && json.AsInteger() >= INT_MIN && json.AsInteger() <= INT_MAX)
        return static_cast<int>(json.AsInteger());
    context.Fail(json, "expected an integer (32 bits) or a string, found " + (json.IsNumber() ? std::to_string(json.AsNumber()) : json.KindName()));
    return 0;
}

// The kind of the JSON value decides: a string is an object's path, an array a point on the
// screen. Paths are not looked up here but when the step is played, because the object may not
// exist before then.
ScriptTarget ReadTarget(const JsonView& json, bool allowHere, ReadContext& context)
{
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
    // Null and true both mean the finger's present place, but only where the caller allows it;
    // false is an error.
    if (allowHere && (json.IsNull() || (json.IsBool() && json.AsBool())))
        return {ScriptTarget::Here{}};
    context.Fail(json, std::string("expected the path of an object or a point [x, y]") + (allowHere ? " (or true: where the finger is)" : "") + ", found " + json.KindName());
    return {};
}

// The members of an object-valued command: every required one present, no
// unknown ones. Returns false when the value is not an object at all.
bool CheckMembers(const JsonView& json, std::initializer_list<const char*> required, std::initializer_list<const char*> optional, ReadContext& context)
{
    // Only this case returns false. Missing and unknown members are reported but still return
    // true, so callers must test for each member again before reading it.
    if (!json.IsObject()) {
        context.Fail(json, "expected an object, found " + json.KindName());
        return false;
    }
    for (const char* name : required)
        if (!json.Member(name))
            context.Fail(json, std::string("missing member \"") + name + "\"");
    // Each unknown member is reported by name, so a misspelt optional member is not silently
    // ignored.
    for (auto& name : json.MemberNames()) {
        auto known = [&](std::initializer_list<const char*> names) {
            return std::any_of(names.begin(), names.end(), [&](const char* each) { return name == each; });
        };
        if (!known(required) && !known(optional))
            context.Fail(*json.Member(name), "unknown member \"" + name + "\"");
    }
    return true;
}

// A pointer step's value: a target, or {"at": target, "finger": n}.
template<typename Command>
Command ReadFingerStep(const JsonView& json, bool allowHere, ReadContext& context)
{
    Command command;
    // The short form: {"press": "Canvas/Play"} means the same as {"press": {"at": "Canvas/Play"}}.
    if (!json.IsObject()) {
        command.at = ReadTarget(json, allowHere, context);
        return command;
    }
    // With allowHere, as for a release, the target may be left out; a press or a move must say
    // where.
    if (allowHere ? !CheckMembers(json, {}, {"at", "finger"}, context) : !CheckMembers(json, {"at"}, {"finger"}, context))
        return command;
    // Without a target the step falls back to the finger's own place. Where one is required, the
    // error has already been reported above.
    if (auto at = json.Member("at"))
        command.at = ReadTarget(*at, allowHere, context);
    else
        command.at = {ScriptTarget::Here{}};
    if (auto finger = json.Member("finger")) {
        command.finger = ReadCount(*finger, 0, context);
        // Fingers count from 0, which allows ten at once.
        if (command.finger > 9)
            context.Fail(*finger, "expected a finger from 0 to 9, found " + std::to_string(command.finger));
    }
    return command;
}

// Names are matched exactly, including case. The error message of the orientation command lists
// them a second time, so a new name belongs in both places.
constexpr std::pair<const char*, DeviceOrientation> orientationNames[] = {{"Unknown", DeviceOrientation::Unknown},
    {"Portrait", DeviceOrientation::Portrait}, {"PortraitUpsideDown", DeviceOrientation::PortraitUpsideDown},
    {"LandscapeLeft", DeviceOrientation::LandscapeLeft}, {"LandscapeRight", DeviceOrientation::LandscapeRight},
    {"FaceUp", DeviceOrientation::FaceUp}, {"FaceDown", DeviceOrientation::FaceDown}};

// The member that is present decides which expectation is read. On an error it returns an empty
// ExpectScene, which FromText drops.
ScriptAction ReadExpect(const JsonView& json, ReadContext& context)
{
    static const char* const subjects[] = {"scene", "active", "text", "setting", "trace", "played"};
    if (!json.IsObject()) {
        context.Fail(json, "expected an object such as {\"scene\": \"Main\"}, found " + json.KindName());
        return ScriptCommand::ExpectScene{};
    }
    // Gathers the subjects that are present, so that none and several can be told apart. {"trace":
    // "log", "text": "x"} finds both, and the text is then taken out because it belongs to the
    // trace.
    std::vector<std::string> found;
    for (const char* subject : subjects)
        if (json.Member(subject))
            found.push_back(subject);
    // "text" is also what a trace record must say.
    if (json.Member("trace"))
        std::erase(found, "text");
    if (found.size() != 1) {
        // The second message is built only when at least two subjects were found, so both indexes
        // exist.
        context.Fail(json, found.empty() ? "expected one of \"scene\", \"active\", \"text\", \"setting\", \"trace\", \"played\""
                                         : "expects one thing at a time, found \"" + found[0] + "\" and \"" + found[1] + "\"");
        return ScriptCommand::ExpectScene{};
    }
    const std::string& subject = found.front();
    JsonView value = *json.Member(subject);
    if (subject == "scene") {
        // The result is not needed: the value is known to be an object, and the call serves to
        // report members that do not belong here.
        CheckMembers(json, {"scene"}, {}, context);
        return ScriptCommand::ExpectScene{ReadName(value, "a scene name", context)};
    }
    if (subject == "active") {
        CheckMembers(json, {"active"}, {"is"}, context);
        ScriptCommand::ExpectActive expect;
        expect.path = ReadName(value, "the path of an object", context);
        // Without "is" the command keeps its default for active.
        if (auto is = json.Member("is"))
            ReadValue(*is, expect.active, context);
        return expect;
    }
    if (subject == "text") {
        CheckMembers(json, {"text", "equals"}, {}, context);
        // Both members are required, but a missing one does not end the function, so the second is
        // tested before it is read.
        ScriptCommand::ExpectText expect;
        expect.path = ReadName(value, "the path of an object", context);
        if (auto equals = json.Member("equals"))
            ReadValue(*equals, expect.text, context);
        return expect;
    }
    if (subject == "setting") {
        CheckMembers(json, {"setting", "equals"}, {}, context);
        ScriptCommand::ExpectSetting expect;
        expect.key = ReadName(value, "a settings key", context);
        if (auto equals = json.Member("equals"))
            expect.value = ReadSettingValue(*equals, context);
        return expect;
    }
    if (subject == "trace") {
        CheckMembers(json, {"trace"}, {"text"}, context);
        ScriptCommand::ExpectTrace expect;
        expect.kind = ReadName(value, "a record kind", context);
        // Without "text" the optional stays empty and a record of this kind matches whatever it
        // says. {"text": ""} is different: it asks for a record whose text is empty.
        if (auto text = json.Member("text")) {
            expect.text.emplace();
            ReadValue(*text, *expect.text, context);
        }
        return expect;
    }
    // Only "played" is left at this point.
    CheckMembers(json, {"played", "state"}, {}, context);
    ScriptCommand::ExpectPlayed expect;
    expect.path = ReadName(value, "the path of an object", context);
    if (auto state = json.Member("state"))
        expect.state = ReadName(*state, "an animation state", context);
    return expect;
}

using Reader = ScriptAction (*)(const JsonView&, ReadContext&);

// Maps a command's name to its reader. A new command needs an entry here and a visitor in
// ScriptPlayer::Run, which has no catch-all and will not compile without one; NeedsFrames takes it
// as needing frames unless told otherwise.
const std::map<std::string, Reader, std::less<>>& Readers()
{
    using namespace ScriptCommand;
    // Built once, on the first call. The lambdas capture nothing, which is what lets them become
    // plain function pointers.
    static const std::map<std::string, Reader, std::less<>> readers{
        {"wait", [](const JsonView& json, ReadContext& context) -> ScriptAction { return Wait{ReadSeconds(json, context)}; }},
        {"frames", [](const JsonView& json, ReadContext& context) -> ScriptAction { return Frames{ReadCount(json, 0, context)}; }},
        {"tap", [](const JsonView& json, ReadContext& context) -> ScriptAction { return Tap{ReadTarget(json, false, context)}; }},
        {"press", [](const JsonView& json, ReadContext& context) -> ScriptAction { return ReadFingerStep<Press>(json, false, context); }},
        {"move", [](const JsonView& json, ReadContext& context) -> ScriptAction { return ReadFingerStep<Move>(json, false, context); }},
        {"release", [](const JsonView& json, ReadContext& context) -> ScriptAction { return ReadFingerStep<Release>(json, true, context); }},
        {"drag", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             // The members are tested again inside, since CheckMembers also returns true when a
             // required one is missing.
             Drag drag;
             if (CheckMembers(json, {"from", "to"}, {"seconds"}, context)) {
                 if (auto from = json.Member("from"))
                     drag.from = ReadTarget(*from, false, context);
                 if (auto to = json.Member("to"))
                     drag.to = ReadTarget(*to, false, context);
                 if (auto seconds = json.Member("seconds"))
                     drag.seconds = ReadSeconds(*seconds, context);
             }
             return drag;
         }},
        {"hold", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             // Both members are required here; a hold without a length is an error and not a tap.
             Hold hold;
             if (CheckMembers(json, {"at", "seconds"}, {}, context)) {
                 if (auto at = json.Member("at"))
                     hold.at = ReadTarget(*at, false, context);
                 if (auto seconds = json.Member("seconds"))
                     hold.seconds = ReadSeconds(*seconds, context);
             }
             return hold;
         }},
        {"back", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             ReadTrue(json, context);
             return Back{};
         }},
        {"type", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             Type type;
             ReadValue(json, type.text, context);
             return type;
         }},
        {"backspace", [](const JsonView& json, ReadContext& context) -> ScriptAction { return Backspace{ReadCount(json, 1, context)}; }},
        {"enter", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             ReadTrue(json, context);
             return Enter{};
         }},
        {"accelerometer", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             Accelerometer accelerometer;
             // An array of the wrong length gets its own message here; everything else goes to
             // ReadValue.
             if (json.IsArray() && json.Size() != 3)
                 context.Fail(json, "expected [x, y, z] in units of gravity, found " + std::to_string(json.Size()) + " numbers");
             else
                 ReadValue(json, accelerometer.acceleration, context);
             return accelerometer;
         }},
        {"orientation", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             Orientation orientation;
             std::string name;
             ReadValue(json, name, context);
             // A value that is not a string cannot be looked up, and returning here avoids a
             // second message about an unknown name.
             if (!json.IsString())
                 return orientation;
             for (auto& [each, value] : orientationNames)
                 if (name == each)
                     return Orientation{value};
             context.Fail(json, "unknown orientation \"" + name + "\" (Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown, Unknown)");
             return orientation;
         }},
        {"pause", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             ReadTrue(json, context);
             // Pause and resume share one command type and differ only in the flag.
             return Pause{true};
         }},
        {"resume", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             ReadTrue(json, context);
             return Pause{false};
         }},
        {"focus", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             Focus focus;
             ReadValue(json, focus.focused, context);
             return focus;
         }},
        {"microphone", [](const JsonView& json, ReadContext& context) -> ScriptAction { return Microphone{ReadFraction(json, context)}; }},
        {"walk", [](const JsonView& json, ReadContext& context) -> ScriptAction { return Walk{ReadCount(json, 1, context)}; }},
        {"pinch", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             Pinch pinch;
             // Only a value that is not an object returns here; missing members are tested one by
             // one below.
             if (!CheckMembers(json, {"center", "from", "to"}, {"seconds"}, context))
                 return pinch;
             if (auto center = json.Member("center"))
                 ReadValue(*center, pinch.center, context);
             // The pointers lead into pinch, so one loop reads and checks both distances.
             for (auto [name, distance] : {std::pair{"from", &pinch.from}, std::pair{"to", &pinch.to}})
                 if (auto member = json.Member(name)) {
                     ReadValue(*member, *distance, context);
                     if (member->IsNumber() && *distance <= 0)
                         context.Fail(*member, "expected a distance between the fingers above 0, found " + std::to_string(*distance));
                 }
             if (auto seconds = json.Member("seconds"))
                 pinch.seconds = ReadSeconds(*seconds, context);
             return pinch;
         }},
        {"battery", [](const JsonView& json, ReadContext& context) -> ScriptAction { return Battery{ReadFraction(json, context)}; }},
        {"clock", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             Clock clock;
             // Negative values are accepted, so the clock can be set back as well as forward.
             if (json.IsInteger())
                 clock.offsetSeconds = json.AsInteger();
             else
                 context.Fail(json, "expected whole seconds to add to the clock, found " + json.KindName());
             return clock;
         }},
        {"setting", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             Setting setting;
             // The key must not be empty, while the value may be an empty string.
             if (CheckMembers(json, {"key", "value"}, {}, context)) {
                 if (auto key = json.Member("key"))
                     setting.key = ReadName(*key, "a settings key", context);
                 if (auto value = json.Member("value"))
                     setting.value = ReadSettingValue(*value, context);
             }
             return setting;
         }},
        {"quit", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             ReadTrue(json, context);
             return Quit{};
         }},
        {"kill", [](const JsonView& json, ReadContext& context) -> ScriptAction {
             ReadTrue(json, context);
             return Kill{};
         }},
        {"expect", ReadExpect},
    };
    return readers;
}

// Reads the names from the table itself, so the message cannot fall behind it. The map keeps them
// in alphabetical order.
std::string CommandList()
{
    std::string list;
    for (auto& [name, reader] : Readers())
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// --- playing -------------------------------------------------------------

bool NeedsFrames(const ScriptAction& action)
{
    using namespace ScriptCommand;
    // The listed commands only set or compare state and may run after the game has quit. An exact
    // parameter type wins over the generic lambda at the end, so a command that is not listed
    // counts as needing frames.
    return std::visit(Overloaded{
                          [](const Accelerometer&) { return false; },
                          [](const Orientation&) { return false; },
                          [](const Microphone&) { return false; },
                          [](const Battery&) { return false; },
                          [](const Clock&) { return false; },
                          [](const Setting&) { return false; },
                          [](const Quit&) { return false; },
                          [](const Kill&) { return false; },
                          [](const ExpectScene&) { return false; },
                          [](const ExpectActive&) { return false; },
                          [](const ExpectText&) { return false; },
                          [](const ExpectSetting&) { return false; },
                          [](const ExpectTrace&) { return false; },
                          [](const ExpectPlayed&) { return false; },
                          [](const auto&) { return true; },
                      },
        action);
}

// For messages only: quotes inside the text are not escaped.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Shows the type along with the value: the integer 3 prints bare and the string in quotes, so a
// mismatch of types can be seen in a failure.
std::string Describe(const SettingValue& value)
{
    if (auto* number = std::get_if<int>(&value))
        return std::to_string(*number);
    return Quoted(std::get<std::string>(value));
}

// The fraction is clamped because the last frame of a drag may reach past its end: 1.2 of the way
// from (0, 0) to (100, 0) still gives (100, 0).
Vector2 Between(Vector2 from, Vector2 to, double fraction)
{
    float f = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    return from + (to - from) * f;
}

// Where an object is when a player aims at it: the middle of its rectangle.
Vector2 CentreOf(const SceneObject& object)
{
    Vector2 size = object.Size();
    Vector2 pivot = object.Pivot();
    // Local coordinates start at the pivot. With the pivot at (0, 0) and a size of 100 x 40, the
    // middle is (50, 20); with a centred pivot it is (0, 0).
    return object.LocalToScreen({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
}
}

// --- Script --------------------------------------------------------------

Script Script::FromFile(const std::filesystem::path& file)
{
    // Binary mode hands the bytes to the parser as they are, without translating line ends.
    std::ifstream in(file, std::ios::binary);
    // An unreadable file gives a script with one error and not an exception, so callers handle it
    // like a faulty script.
    if (!in) {
        Script script;
        script.fileName_ = file.string();
        script.errors_.push_back({file.string(), "", "cannot read the script"});
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

Script Script::FromStep(std::string_view stepJson, std::string fileName)
{
    // Wraps the step into a complete script so that it goes through the same checks. The places
    // named in errors therefore refer to the wrapped text.
    return FromText("{\"steps\": [" + std::string(stepJson) + "]}", std::move(fileName));
}

// Collects the errors of all steps before giving up, so one reading shows them together. Only text
// that does not parse, or lacks its steps, ends the reading early.
Script Script::FromText(std::string_view text, std::string fileName)
{
    Script script;
    script.fileName_ = fileName;
    auto document = JsonDocument::Parse(text, fileName);
    if (!document) {
        script.errors_.push_back(document.Error());
        return script;
    }
    ReadContext context(fileName);
    JsonView root = document.Value()->Root();
    // The second test is needed because CheckMembers returns true for an object without "steps",
    // and the value is dereferenced below.
    if (!CheckMembers(root, {"steps"}, {"description"}, context) || !root.Member("steps")) {
        script.errors_ = context.Errors();
        return script;
    }
    // The description is only checked for its type and is not kept.
    if (auto description = root.Member("description"); description && !description->IsString())
        context.Fail(*description, "expected a string, found " + description->KindName());
    JsonView steps = *root.Member("steps");
    if (!steps.IsArray())
        context.Fail(steps, "expected an array of steps, found " + steps.KindName());
    // The test for an array is repeated in the condition, so a wrong kind of value is reported
    // once and the loop does not run.
    for (std::size_t i = 0; steps.IsArray() && i < steps.Size(); ++i) {
        JsonView step = steps.At(i);
        if (!step.IsObject()) {
            context.Fail(step, "expected a step such as {\"tap\": \"Canvas/Play\"}, found " + step.KindName());
            continue;
        }
        auto names = step.MemberNames();
        // The command is the name of the step's only member, so a step with none or several says
        // nothing definite.
        if (names.size() != 1) {
            // The second name is read only when there are at least two members.
            context.Fail(step, names.empty() ? "a step needs a command" : "a step holds one command, found " + std::to_string(names.size()) + ": " + names[0] + ", " + names[1]);
            continue;
        }
        const std::string& name = names.front();
        JsonView value = *step.Member(name);
        auto reader = Readers().find(name);
        if (reader == Readers().end()) {
            context.Fail(value, "unknown command \"" + name + "\" (commands: " + CommandList() + ")");
            continue;
        }
        // The number of errors before the reader runs shows afterwards whether this step added
        // one.
        std::size_t before = context.Errors().size();
        ScriptAction action = reader->second(value, context);
        // Reported here as well as in Run, so a script with steps after a kill is refused before
        // anything is played.
        if (std::holds_alternative<ScriptCommand::Kill>(action) && i + 1 != steps.Size())
            context.Fail(value, "kill ends the run as a crash does: it must be the last step");
        // The place of the value is kept with the step, so a failure during play can point back
        // into the script.
        if (context.Errors().size() == before)
            script.steps_.push_back({name, value.Pointer(), std::move(action)});
    }
    script.errors_ = context.Errors();
    // One faulty step empties the whole script, so a script is not played in part.
    if (!script.errors_.empty())
        script.steps_.clear();
    return script;
}

std::string ScriptOutcome::Message() const
{
    // One line per failure, without a trailing line break; empty when there are none.
    std::string text;
    for (auto& failure : failures)
        text += (text.empty() ? "" : "\n") + failure.Describe();
    return text;
}

// --- ScriptPlayer --------------------------------------------------------

ScriptOutcome ScriptPlayer::Play(const Script& script)
{
    ScriptOutcome outcome;
    // A script with errors is not played at all; its reading errors become the outcome's failures.
    if (!script.IsValid()) {
        outcome.failures = script.Errors();
        return outcome;
    }
    // Later steps build on the state that earlier ones left, so the first failure ends the run.
    for (auto& step : script.Steps()) {
        if (auto failure = Run(step, script.FileName())) {
            outcome.failures.push_back(*failure);
            break;
        }
    }
    // The flag belongs to the player and is not reset here: after a kill, another Play on the same
    // player fails at its first step.
    outcome.killed = killed_;
    return outcome;
}

// Returns false without running anything once a quit was requested. The frame in which the game
// asks to quit still counts as run, and the next call is the one that returns false.
bool ScriptPlayer::Frame()
{
    World& world = session_.GetWorld();
    if (world.QuitRequested())
        return false;
    session_.Frame();
    return true;
}

// Runs frames until the given game time has passed, not a fixed number of them, so a slowed or
// sped up game takes more or fewer frames. With 0 seconds no frame runs and beforeFrame is not
// called.
std::optional<std::string> ScriptPlayer::RunFor(double gameSeconds, const std::function<void(double)>& beforeFrame)
{
    World& world = session_.GetWorld();
    double start = world.GameTime();
    double realStart = world.RealTime();
    // A clock that stands still (time scale 0) would make a wait endless.
    double realLimit = gameSeconds * 10 + 10;
    // The small tolerance keeps rounding in the summed frame times from costing one extra frame.
    while (world.GameTime() + 1e-9 < start + gameSeconds) {
        // The limit is ten times the wished time plus ten seconds: a wait of 2 seconds gives up
        // after more than 30 seconds of real time.
        if (world.RealTime() - realStart > realLimit)
            return "game time stands still (time scale " + std::to_string(world.TimeScale()) + "): " + std::to_string(gameSeconds)
                + " seconds did not pass in " + std::to_string(realLimit) + " seconds of real time";
        // Receives the game time passed before the coming frame, which is 0 on the first call.
        if (beforeFrame)
            beforeFrame(world.GameTime() - start);
        // A quit ends the wait without a problem. The next step that needs frames is the one that
        // reports it.
        if (!Frame())
            break;
    }
    return std::nullopt;
}

// Sets point only on success and otherwise returns the text of the problem. The finger matters
// only for a target that means its present place.
std::optional<std::string> ScriptPlayer::Resolve(const ScriptTarget& target, int finger, Vector2& point) const
{
    World& world = session_.GetWorld();
    return std::visit(Overloaded{
                          [&](const ScriptTarget::Here&) -> std::optional<std::string> {
                              point = world.Input().FingerPosition(finger);
                              return std::nullopt;
                          },
                          [&](const Vector2& screen) -> std::optional<std::string> {
                              point = screen;
                              return std::nullopt;
                          },
                          [&](const std::string& path) -> std::optional<std::string> {
                              SceneObject* object = world.FindByPath(path);
                              if (!object)
                                  return "no object at " + Quoted(path);
                              // An object that is switched off, itself or through a parent, cannot
                              // be aimed at.
                              if (!object->ActiveInHierarchy())
                                  return "the object at " + Quoted(path) + " is not active";
                              // Worked out when the step starts, so an object that has moved by
                              // then is hit where it is now.
                              point = CentreOf(*object);
                              return std::nullopt;
                          },
                      },
        target.where);
}

std::optional<DataError> ScriptPlayer::Run(const ScriptStep& step, const std::string& file)
{
    using namespace ScriptCommand;
    World& world = session_.GetWorld();
    // Tested before everything else, so even an expect fails after a kill.
    if (killed_)
        return DataError{file, step.pointer, "the game was killed: no step runs after \"kill\""};
    // After a quit the expect commands and plain state changes still work, so a script can check
    // what the game left behind.
    if (NeedsFrames(step.action) && world.QuitRequested())
        return DataError{file, step.pointer, "the game has quit: \"" + step.command + "\" needs frames that no longer run"};
    InputState& input = world.Input();
    // The length of one frame, which drags and pinches use to look one frame ahead.
    const double frameStep = session_.Options().frameTime;
    using Problem = std::optional<std::string>;

    // Does not ask whether the object is active; ExpectActive has to find inactive ones too.
    auto findObject = [&](const std::string& path, SceneObject*& object) -> Problem {
        object = world.FindByPath(path);
        if (!object)
            return "no object at " + Quoted(path);
        return std::nullopt;
    };

    // Each visitor returns nothing on success or the text of the problem, which the end of this
    // method joins with the step's place in the script.
    Problem problem = std::visit(
        Overloaded{
            [&](const Wait& wait) -> Problem { return RunFor(wait.seconds); },
            [&](const Frames& frames) -> Problem {
                // Stops early when the game quits, which is not a failure of this step.
                for (int i = 0; i < frames.count && Frame(); ++i) { }
                return std::nullopt;
            },
            [&](const Tap& tap) -> Problem {
                Vector2 point;
                if (auto wrong = Resolve(tap.at, 0, point))
                    return wrong;
                // Press and release fall into separate frames, so the game sees the finger down
                // for one whole frame and can answer the release in the next.
                input.Press(0, point);
                if (Frame()) {
                    input.Release(0, point);
                    Frame();
                }
                return std::nullopt;
            },
            [&](const Press& press) -> Problem {
                Vector2 point;
                if (auto wrong = Resolve(press.at, press.finger, point))
                    return wrong;
                // The finger stays down when the step ends; a later release step lifts it.
                input.Press(press.finger, point);
                Frame();
                return std::nullopt;
            },
            [&](const Move& move) -> Problem {
                Vector2 point;
                if (auto wrong = Resolve(move.at, move.finger, point))
                    return wrong;
                input.Move(move.finger, point);
                Frame();
                return std::nullopt;
            },
            [&](const Release& release) -> Problem {
                // With no target given, the point is the finger's present place, so it is lifted
                // where it is.
                Vector2 point;
                if (auto wrong = Resolve(release.at, release.finger, point))
                    return wrong;
                input.Release(release.finger, point);
                Frame();
                return std::nullopt;
            },
            [&](const Drag& drag) -> Problem {
                // Both ends are resolved before the press, so a wrong path fails without leaving a
                // finger down. The end point stays fixed even if its object moves during the drag.
                Vector2 from, to;
                if (auto wrong = Resolve(drag.from, 0, from))
                    return wrong;
                if (auto wrong = Resolve(drag.to, 0, to))
                    return wrong;
                input.Press(0, from);
                if (!Frame())
                    return std::nullopt;
                // Each move is where the finger should be once the coming frame has run.
                auto stalled = RunFor(drag.seconds, [&](double elapsed) {
                    // The frame step is scaled to game time because elapsed is measured in it.
                    // With frames of 0.02 and a drag of 0.1 seconds at time scale 1, the first
                    // move goes 0.2 of the way and the fifth arrives.
                    double coming = elapsed + frameStep * world.TimeScale();
                    input.Move(0, Between(from, to, drag.seconds > 0 ? coming / drag.seconds : 1));
                });
                // Lifts the finger exactly at the end point, also when the time stood still, so
                // the problem is returned only after the release.
                input.Release(0, to);
                Frame();
                return stalled;
            },
            [&](const Hold& hold) -> Problem {
                Vector2 point;
                if (auto wrong = Resolve(hold.at, 0, point))
                    return wrong;
                // The press gets a frame of its own before the seconds begin to count.
                input.Press(0, point);
                if (!Frame())
                    return std::nullopt;
                auto stalled = RunFor(hold.seconds);
                // Released even when the wait stalled, so no finger stays down after the failure.
                input.Release(0, point);
                Frame();
                return stalled;
            },
            [&](const Back&) -> Problem {
                input.PressBackKey();
                Frame();
                return std::nullopt;
            },
            [&](const Type& type) -> Problem {
                // The whole text goes in before a single frame, not one letter per frame.
                input.TypeText(type.text);
                Frame();
                return std::nullopt;
            },
            [&](const Backspace& backspace) -> Problem {
                // The presses all go in before the one frame that follows.
                for (int i = 0; i < backspace.count; ++i)
                    input.PressBackspace();
                Frame();
                return std::nullopt;
            },
            [&](const Enter&) -> Problem {
                input.PressEnter();
                Frame();
                return std::nullopt;
            },
            [&](const Accelerometer& accelerometer) -> Problem {
                // No frame runs here; the game can react only once a later step runs one.
                input.SetAcceleration(accelerometer.acceleration);
                return std::nullopt;
            },
            [&](const Orientation& orientation) -> Problem {
                input.SetOrientation(orientation.orientation);
                return std::nullopt;
            },
            [&](const Pause& pause) -> Problem {
                // The notice is queued and the frame after it gives the game the chance to handle
                // it.
                world.Device().QueuePause(pause.paused);
                Frame();
                return std::nullopt;
            },
            [&](const Focus& focus) -> Problem {
                world.Device().QueueFocus(focus.focused);
                Frame();
                return std::nullopt;
            },
            [&](const Microphone& microphone) -> Problem {
                world.Microphone().SetSimulatedLevel(microphone.level);
                return std::nullopt;
            },
            [&](const Walk& walk) -> Problem {
                // The steps are given to the session's own step service, and one frame follows so
                // that the game can react.
                session_.Services().Steps().Walk(walk.steps);
                Frame();
                return std::nullopt;
            },
            [&](const Pinch& pinch) -> Problem {
                // The fingers lie side by side around the centre: a distance of 200 at (540, 960)
                // puts them at (440, 960) and (640, 960).
                auto fingers = [&](float distance) {
                    Vector2 half{distance / 2, 0};
                    return std::pair{pinch.center - half, pinch.center + half};
                };
                auto [firstStart, secondStart] = fingers(pinch.from);
                // Both fingers go down before the frame runs, so the game sees them arrive
                // together.
                input.Press(0, firstStart);
                input.Press(1, secondStart);
                if (!Frame())
                    return std::nullopt;
                auto stalled = RunFor(pinch.seconds, [&](double elapsed) {
                    double coming = elapsed + frameStep * world.TimeScale();
                    // Capped at 1 because the last frame can reach past the end. With 0 seconds
                    // RunFor makes no call, and the fingers go straight to their final places.
                    double fraction = pinch.seconds > 0 ? std::min(1.0, coming / pinch.seconds) : 1;
                    auto [first, second] = fingers(static_cast<float>(pinch.from + (pinch.to - pinch.from) * fraction));
                    input.Move(0, first);
                    input.Move(1, second);
                });
                auto [firstEnd, secondEnd] = fingers(pinch.to);
                // Both are lifted before one frame, at the exact final distance, also after a
                // stall.
                input.Release(0, firstEnd);
                input.Release(1, secondEnd);
                Frame();
                return stalled;
            },
            [&](const Battery& battery) -> Problem {
                world.Device().batteryLevel = battery.level;
                return std::nullopt;
            },
            [&](const Clock& clock) -> Problem {
                // Replaces the offset and does not add to it: 60 followed by 30 leaves the clock
                // 30 seconds ahead.
                world.Device().clockOffsetSeconds = clock.offsetSeconds;
                return std::nullopt;
            },
            [&](const Setting& setting) -> Problem {
                // The stored type follows the script: 3 is kept as an integer and "3" as a string,
                // which a later expect can tell apart.
                if (auto* number = std::get_if<int>(&setting.value))
                    world.Store().SetInt(setting.key, *number);
                else
                    world.Store().SetString(setting.key, std::get<std::string>(setting.value));
                return std::nullopt;
            },
            [&](const Quit&) -> Problem {
                // As the game's own quit does: the frame ends with the quit notice.
                if (!world.QuitRequested()) {
                    // Calls the session directly because the player's own Frame refuses to run
                    // once a quit is requested. A second quit does nothing.
                    world.RequestQuit();
                    session_.Frame();
                }
                return std::nullopt;
            },
            [&](const Kill&) -> Problem {
                // Only sets the flag: unlike a quit, no further frame runs and the game gets no
                // notice. The outcome passes the flag on to the caller.
                killed_ = true;
                return std::nullopt;
            },
            [&](const ExpectScene& expect) -> Problem {
                if (world.ActiveSceneName() == expect.name)
                    return std::nullopt;
                return "expected scene " + Quoted(expect.name) + ", found " + Quoted(world.ActiveSceneName());
            },
            [&](const ExpectActive& expect) -> Problem {
                SceneObject* object = nullptr;
                if (auto wrong = findObject(expect.path, object))
                    return wrong;
                // A missing object fails above even when the script expects it to be inactive.
                if (object->ActiveInHierarchy() == expect.active)
                    return std::nullopt;
                return "expected " + Quoted(expect.path) + (expect.active ? " to be active, but it is not" : " to be inactive, but it is active");
            },
            [&](const ExpectText& expect) -> Problem {
                SceneObject* object = nullptr;
                if (auto wrong = findObject(expect.path, object))
                    return wrong;
                auto* label = object->GetComponent<TextLabel>();
                if (!label)
                    return "the object at " + Quoted(expect.path) + " has no TextLabel";
                // The comparison is exact, including case and spaces.
                if (label->text == expect.text)
                    return std::nullopt;
                return "expected the text of " + Quoted(expect.path) + " to be " + Quoted(expect.text) + ", found " + Quoted(label->text);
            },
            [&](const ExpectSetting& expect) -> Problem {
                StoredSettings& store = world.Store();
                // Tested on its own because the reads below would turn a missing key into a
                // default and hide the difference.
                if (!store.HasKey(expect.key))
                    return "expected setting " + Quoted(expect.key) + " to be " + Describe(expect.value) + ", but it is not set";
                std::optional<SettingValue> stored;
                // This store keeps each value with its type, so it is read directly. The key is
                // known to exist, which makes the lookup's result valid.
                if (auto* memory = dynamic_cast<MemorySettings*>(&store)) {
                    stored = memory->Values().find(expect.key)->second;
                } else if (std::holds_alternative<int>(expect.value)) {
                    // A store that cannot say its types: a string reads as the default.
                    int value = store.GetInt(expect.key, INT_MIN);
                    // The integer default that comes back is taken to mean a string, which is then
                    // read as one. Against an expected 3, a stored "3" thus fails and shows up in
                    // quotes.
                    stored = value == INT_MIN ? SettingValue{store.GetString(expect.key, "")} : SettingValue{value};
                } else {
                    stored = store.GetString(expect.key, "");
                }
                // Compares the type as well as the value: 1 and "1" are not equal.
                if (*stored == expect.value)
                    return std::nullopt;
                return "expected setting " + Quoted(expect.key) + " to be " + Describe(expect.value) + ", found " + Describe(*stored);
            },
            [&](const ExpectTrace& expect) -> Problem {
                // Looks through all the records the log holds, so one written well before this
                // step counts too.
                for (auto& record : world.TraceLog().Records())
                    if (record.kind == expect.kind && (!expect.text || record.text == *expect.text))
                        return std::nullopt;
                return "no trace record of kind " + Quoted(expect.kind) + (expect.text ? " with text " + Quoted(*expect.text) : std::string()) + " so far";
            },
            [&](const ExpectPlayed& expect) -> Problem {
                SceneObject* object = nullptr;
                if (auto wrong = findObject(expect.path, object))
                    return wrong;
                auto* animator = object->GetComponent<Animator>();
                if (!animator)
                    return "the object at " + Quoted(expect.path) + " has no Animator";
                auto& played = animator->PlayedStates();
                // Any state the Animator has listed as played counts, not only the current one, so
                // a short animation need not be caught in the act.
                if (std::find(played.begin(), played.end(), expect.state) != played.end())
                    return std::nullopt;
                // The states that were played go into the message, to help find a misspelt name.
                std::string list;
                for (auto& state : played)
                    list += (list.empty() ? "" : ", ") + Quoted(state);
                return "the Animator of " + Quoted(expect.path) + " has not played " + Quoted(expect.state) + " (played: " + (list.empty() ? "nothing" : list) + ")";
            },
        },
        step.action);
    // The place is that of the command's value, so the failure leads back to the line in the
    // script.
    if (problem)
        return DataError{file, step.pointer, *problem};
    return std::nullopt;
}

// Moves the world onto a separate store, so that what it writes through its store from now on does
// not reach the old one. The world is handed a pointer, so scratch must live as long as the world
// may use it.
void CutOffStore(GameSession& session, MemorySettings& scratch)
{
    World& world = session.GetWorld();
    // The values are copied before the switch, while the old store is still the world's. A store
    // of another kind cannot be listed here, and scratch then keeps what it already holds.
    if (auto* memory = dynamic_cast<MemorySettings*>(&world.Store()))
        scratch.Replace(memory->Values());
    world.SetStore(&scratch);
}
