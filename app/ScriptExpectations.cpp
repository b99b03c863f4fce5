// The "expect" command: {"expect": {"<subject>": ..., more members}}, one
// subject at a time. Each subject is one row: the members it takes, how it is
// read, what it checks between frames.
#include "app/ScriptExpectations.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "script/ScriptCommands.h"
#include "script/ScriptPlayer.h"
#include "script/ScriptReading.h"
#include "engine/MemorySettings.h"
#include "engine/World.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/PanelGroup.h"
#include "platform/TextLabel.h"

namespace {
using namespace ScriptCommand;

// Turns the JSON of one expectation into a typed value when the script is read, and compares that
// value with the running world when the step plays. Reading finds the row by the member names in
// the JSON; playing finds it again by the C++ type held in the std::any, so two rows must not
// share a value type. Reading reports mistakes to the ReadContext and still returns a value, while
// a check returns nullopt for a match or a message for a mismatch. Both halves share one constant
// table, built on first use, and UseScriptExpectations hands the finished command to the script
// machinery once.
struct ExpectationType {
    // Serves twice: as the member name that selects this row, and as the member whose value is
    // passed to read as its second argument.
    std::string subject;
    // Members beside the subject's own: every required one must be there;
    // an optional one may share a name with another subject ("text").
    std::vector<std::string> required;
    // ReadExpect also uses this list to settle name clashes: a subject listed here by another row
    // that is present does not count as a second subject.
    std::vector<std::string> optional;
    // Points at a type_info, which lives as long as the program, so the row owns nothing here.
    // PlayExpect compares it with the type in the std::any.
    const std::type_info* valueType = nullptr;
    // Must return a std::any holding exactly the type named by valueType, or PlayExpect will not
    // find the row again.
    std::function<std::any(const JsonView& expect, const JsonView& subject, ReadContext&)> read;
    // May assume the std::any holds this row's type, since PlayExpect compares the types before it
    // calls.
    std::function<ScriptProblem(const std::any&, ScriptPlayer&)> check;
};

// Builds a row from two typed functions and hides their Value type behind std::any, so that rows
// of different types fit in one vector. Callers name Value explicitly because it cannot be deduced
// from a lambda; once it is named, a lambda without captures converts to the function pointer. A
// lambda with captures does not, which is why Measure fills its row by hand.
template<typename Value>
ExpectationType Expectation(std::string subject, std::vector<std::string> required, std::vector<std::string> optional,
    Value (*read)(const JsonView& expect, const JsonView& subject, ReadContext&),
    ScriptProblem (*check)(const Value&, ScriptPlayer&))
{
    // The valueType and both wrappers come from the same Value, so they cannot disagree. The
    // any_cast would throw std::bad_any_cast if it were given a value of another row.
    return {std::move(subject), std::move(required), std::move(optional), &typeid(Value),
        [read](const JsonView& expect, const JsonView& value, ReadContext& context) -> std::any {
            // The returned Value is wrapped in the std::any here, so Value must be copyable.
            return read(expect, value, context);
        },
        [check](const std::any& value, ScriptPlayer& player) { return check(std::any_cast<const Value&>(value), player); }};
}

// --- What an object shows: numbers within a tolerance, and states -----------

// One type per subject, so that playing finds its row by the value's type.
template<int Subject>
struct ExpectMeasured {
    // Looked up when the step plays, not when the script is read, so the object need not exist
    // until then.
    std::string path;
    // The expected numbers in the order the measuring function reports them: x, y for position and
    // scale, one number for rotation and alpha, and r, g, b, a on a scale of 0 to 255 for colour.
    std::vector<float> is;
    // The largest difference allowed for each number on its own, in the same unit as the numbers;
    // it is not a distance over all of them.
    float within = 0;
};
// Template arguments for ExpectMeasured and Measure. Each gives a distinct value type, and Measure
// also picks its parsing and its comparison by them.
enum Measured { Position, Scale, Rotation, Colour, Alpha };

struct ExpectPicture {
    std::string path;
    std::string name;
};
// The component is a type name that the world's type table resolves when the step plays, so an
// unknown name shows up as a failed step and not as a reading error.
struct ExpectEnabled {
    std::string path;
    std::string component;
    bool enabled = true;
};
struct ExpectShown {
    std::string path;
    bool shown = true;
};
struct ExpectInteractable {
    std::string path;
    bool interactable = true;
};
struct ExpectInput {
    std::string path;
    std::string text;
};
struct ExpectSiblingIndex {
    std::string path;
    int index = 0;
};

// Formats numbers for failure messages: {0.5} gives "0.5" and {1, 0.5} gives "[1, 0.5]". With %g a
// number has at most six significant digits, so two values that differ by less can look equal in a
// message.
std::string Numbers(const std::vector<float>& values)
{
    std::string text;
    for (float value : values) {
        char number[32];
        std::snprintf(number, sizeof number, "%g", value);
        text += (text.empty() ? "" : ", ") + std::string(number);
    }
    return values.size() == 1 ? text : "[" + text + "]";
}

// "is": a number, or an array of `count` numbers; a single number stands for
// all of them where `single` allows it.
std::vector<float> ReadNumberList(const JsonView& json, std::size_t count, bool single, ReadContext& context)
{
    // One number fills the whole list where that is allowed: a scale of 2 becomes {2, 2}. For a
    // position, with count 2 and single false, a lone number falls through to the error.
    if (json.IsNumber() && (count == 1 || single))
        return std::vector<float>(count, static_cast<float>(json.AsNumber()));
    std::vector<float> values;
    // The length must match exactly; an array of three numbers for a position is an error and is
    // not cut short.
    if (json.IsArray() && json.Size() == count) {
        for (std::size_t i = 0; i < count; ++i) {
            float value = 0;
            ReadValue(json.At(i), value, context);
            values.push_back(value);
        }
        return values;
    }
    context.Fail(json,
        count == 1 ? "expected a number, found " + json.KindName()
                   : "expected [" + std::string(count == 2 ? "x, y" : "r, g, b, a") + "]" + (single ? " or one number" : "")
                + ", found " + json.KindName());
    // The error is already recorded, so these zeros only give the caller a list of the length it
    // asked for.
    return std::vector<float>(count, 0.0f);
}

// Returns the step's own "within", or the subject's default when there is none. Zero is accepted;
// a negative number is reported, because no difference could ever lie within it.
float ReadTolerance(const JsonView& json, float otherwise, ReadContext& context)
{
    auto within = json.Member("within");
    if (!within)
        return otherwise;
    float value = 0;
    ReadValue(*within, value, context);
    if (within->IsNumber() && value < 0)
        context.Fail(*within, "expected a tolerance, 0 or more, found " + std::to_string(value));
    return value;
}

// Leaving out "is" means true, so {"shown": "Canvas/Shop"} expects the popup to be shown and only
// the opposite has to be spelled out.
bool ReadIs(const JsonView& json, ReadContext& context)
{
    bool value = true;
    if (auto is = json.Member("is"))
        ReadValue(*is, value, context);
    return value;
}

// The colour an object is drawn in: its Image's, else its TextLabel's.
const Color* ColourOf(const SceneObject& object)
{
    // The Image wins when an object has both. The pointer leads into the component, so use it at
    // once and do not keep it across frames; it is null when the object has neither.
    if (auto* image = object.GetComponent<Image>())
        return &image->color;
    if (auto* label = object.GetComponent<TextLabel>())
        return &label->color;
    return nullptr;
}

// Builds the row of a subject that is compared as numbers. The measuring function fills the vector
// from the object, or returns the end of a sentence such as "has no Image or TextLabel", which the
// check puts after the object's path. The tolerance is the default for steps without "within".
template<int Subject>
ExpectationType Measure(const char* subject, float tolerance, ScriptProblem (*measure)(const SceneObject&, std::vector<float>&))
{
    using Value = ExpectMeasured<Subject>;
    ExpectationType row;
    row.subject = subject;
    row.required = {"is"};
    row.optional = {"within"};
    row.valueType = &typeid(Value);
    row.read = [tolerance](const JsonView& json, const JsonView& value, ReadContext& context) -> std::any {
        Value expect;
        expect.path = ReadName(value, "the path of an object", context);
        expect.within = ReadTolerance(json, tolerance, context);
        // The test is needed although "is" is required: ReadExpect goes on to read the value
        // whatever CheckMembers has found, so the member can be absent here.
        if (auto is = json.Member("is")) {
            if (Subject == Colour) {
                Color colour;
                ReadValue(*is, colour, context);
                // Colour channels are scaled to 0 to 255 here, and the measuring function in
                // AddObjectExpectations must scale the same way. The tolerance is then in those
                // steps too: a channel of 0.5 is 127.5 and matches an expected 128 with the
                // default of 0.5.
                expect.is = {colour.r * 255, colour.g * 255, colour.b * 255, colour.a * 255};
            } else {
                std::size_t count = Subject == Position || Subject == Scale ? 2 : 1;
                // Only scale accepts one number for both axes; rotation and alpha take a single
                // number anyway.
                expect.is = ReadNumberList(*is, count, Subject == Scale, context);
            }
        }
        return expect;
    };
    // The lambda keeps the subject as a bare pointer, so Measure must be given a string that
    // outlives the table, such as a literal.
    row.check = [subject, measure](const std::any& any, ScriptPlayer& player) -> ScriptProblem {
        const Value& expect = std::any_cast<const Value&>(any);
        SceneObject* object = nullptr;
        if (auto wrong = player.Find(expect.path, object))
            return wrong;
        std::vector<float> found;
        if (auto wrong = measure(*object, found))
            return "the object at " + Quoted(expect.path) + " " + *wrong;
        // A different number of values is a mismatch, and it also keeps the loop from reading past
        // the end of the shorter list.
        bool close = found.size() == expect.is.size();
        for (std::size_t i = 0; close && i < found.size(); ++i) {
            float difference = std::abs(found[i] - expect.is[i]);
            // Angles are compared the short way round: 359.995 found against 0 expected differs by
            // 0.005, not 359.995, and passes with the default of 0.01.
            if (Subject == Rotation)
                difference = std::abs(std::remainder(found[i] - expect.is[i], 360.0f));
            // The extra 0.0001 absorbs float rounding, so that a "within" of 0 still accepts a
            // value that went through a few calculations. The loop stops at the first number that
            // is too far off.
            close = difference <= expect.within + 1e-4f;
        }
        if (close)
            return std::nullopt;
        return "expected the " + std::string(subject) + " of " + Quoted(expect.path) + " to be " + Numbers(expect.is) + " within "
            + Numbers({expect.within}) + ", found " + Numbers(found);
    };
    return row;
}

// Appends the rows that look at a single object's appearance or input state. The default
// tolerances follow each subject's scale, for example 0.001 for scale and 0.5 for colour steps out
// of 255.
void AddObjectExpectations(std::vector<ExpectationType>& table)
{
    table.push_back(
        Measure<Position>("position", 0.5f, [](const SceneObject& object, std::vector<float>& found) -> ScriptProblem {
            found = {object.Position().x, object.Position().y};
            return std::nullopt;
        }));
    table.push_back(Measure<Scale>("scale", 0.001f, [](const SceneObject& object, std::vector<float>& found) -> ScriptProblem {
        found = {object.LocalScale().x, object.LocalScale().y};
        return std::nullopt;
    }));
    table.push_back(
        Measure<Rotation>("rotation", 0.01f, [](const SceneObject& object, std::vector<float>& found) -> ScriptProblem {
            found = {object.LocalRotation()};
            return std::nullopt;
        }));
    table.push_back(Measure<Colour>("color", 0.5f, [](const SceneObject& object, std::vector<float>& found) -> ScriptProblem {
        const Color* colour = ColourOf(object);
        if (!colour)
            return "has no Image or TextLabel";
        found = {colour->r * 255, colour->g * 255, colour->b * 255, colour->a * 255};
        return std::nullopt;
    }));
    // Alpha is compared as the raw channel, not multiplied by 255 as in "color", so expected
    // values and tolerances must be written on that smaller scale.
    table.push_back(Measure<Alpha>("alpha", 0.01f, [](const SceneObject& object, std::vector<float>& found) -> ScriptProblem {
        const Color* colour = ColourOf(object);
        if (!colour)
            return "has no Image or TextLabel";
        found = {colour->a};
        return std::nullopt;
    }));
    table.push_back(Expectation<ExpectPicture>(
        "picture", {"is"}, {},
        [](const JsonView& json, const JsonView& value, ReadContext& context) {
            ExpectPicture expect;
            expect.path = ReadName(value, "the path of an object", context);
            if (auto is = json.Member("is"))
                ReadValue(*is, expect.name, context);
            return expect;
        },
        [](const ExpectPicture& expect, ScriptPlayer& player) -> ScriptProblem {
            SceneObject* object = nullptr;
            if (auto wrong = player.Find(expect.path, object))
                return wrong;
            auto* image = object->GetComponent<Image>();
            if (!image)
                return "the object at " + Quoted(expect.path) + " has no Image";
            // Name() is asked only of a picture that is set.
            const std::string found = image->picture.IsSet() ? image->picture.Name() : "";
            if (found == expect.name)
                return std::nullopt;
            return "expected the picture of " + Quoted(expect.path) + " to be " + Quoted(expect.name) + ", found "
                + (found.empty() ? "none" : Quoted(found));
        }));
    table.push_back(Expectation<ExpectEnabled>(
        "enabled", {"component"}, {"is"},
        [](const JsonView& json, const JsonView& value, ReadContext& context) {
            ExpectEnabled expect;
            expect.path = ReadName(value, "the path of an object", context);
            if (auto component = json.Member("component"))
                expect.component = ReadName(*component, "a component type", context);
            expect.enabled = ReadIs(json, context);
            return expect;
        },
        [](const ExpectEnabled& expect, ScriptPlayer& player) -> ScriptProblem {
            SceneObject* object = nullptr;
            if (auto wrong = player.Find(expect.path, object))
                return wrong;
            // The name is resolved before the object's components are searched, so a misspelt type
            // gets its own message and is not reported as a missing component.
            const ComponentType* type = player.GetWorld().Types().Find(expect.component);
            if (!type)
                return "no component type " + Quoted(expect.component);
            for (auto& component : object->Components()) {
                const Component& candidate = *component;
                // Compares the exact dynamic type, so a component of a derived class does not
                // count as its base. Destroyed components still in the list are passed over. The
                // first live match decides the result, and further components of the same type are
                // not looked at.
                if (candidate.IsDestroyed() || std::type_index(typeid(candidate)) != type->type)
                    continue;
                if (component->IsEnabled() == expect.enabled)
                    return std::nullopt;
                return "expected the " + expect.component + " of " + Quoted(expect.path) + " to be "
                    + (expect.enabled ? "enabled" : "disabled") + ", but it is "
                    + (component->IsEnabled() ? "enabled" : "disabled");
            }
            return "the object at " + Quoted(expect.path) + " has no " + expect.component;
        }));
    table.push_back(Expectation<ExpectShown>(
        "shown", {}, {"is"},
        [](const JsonView& json, const JsonView& value, ReadContext& context) {
            return ExpectShown{ReadName(value, "the path of a popup", context), ReadIs(json, context)};
        },
        [](const ExpectShown& expect, ScriptPlayer& player) -> ScriptProblem {
            SceneObject* object = nullptr;
            if (auto wrong = player.Find(expect.path, object))
                return wrong;
            auto* group = object->GetComponent<PanelGroup>();
            if (!group)
                return "the object at " + Quoted(expect.path) + " has no PanelGroup";
            // Popups stay active when closed: what counts is what the player sees and can touch.
            bool shown = object->ActiveInHierarchy() && group->IsShown();
            // Hidden is not simply the opposite of shown. An active popup at alpha 0.3 is not
            // hidden, nor is one at alpha 0 that still blocks the pointer, so "is": false fails
            // while it is closing. An inactive object counts as hidden whatever its group says.
            bool hidden = !object->ActiveInHierarchy() || (group->alpha <= 0 && !group->blocksPointer);
            if (expect.shown ? shown : hidden)
                return std::nullopt;
            return "expected " + Quoted(expect.path) + " to be " + (expect.shown ? "shown" : "hidden") + ", but its alpha is "
                + Numbers({group->alpha}) + " and it " + (group->blocksPointer ? "blocks" : "lets through") + " the pointer";
        }));
    table.push_back(Expectation<ExpectInteractable>(
        "interactable", {}, {"is"},
        [](const JsonView& json, const JsonView& value, ReadContext& context) {
            return ExpectInteractable{ReadName(value, "the path of a button", context), ReadIs(json, context)};
        },
        [](const ExpectInteractable& expect, ScriptPlayer& player) -> ScriptProblem {
            SceneObject* object = nullptr;
            if (auto wrong = player.Find(expect.path, object))
                return wrong;
            auto* button = object->GetComponent<Button>();
            if (!button)
                return "the object at " + Quoted(expect.path) + " has no Button";
            // Compares the button's own flag only; an inactive object or a PanelGroup that keeps
            // touches away makes no difference here.
            if (button->interactable == expect.interactable)
                return std::nullopt;
            return "expected the button " + Quoted(expect.path) + " to be "
                + (expect.interactable ? "interactable" : "not interactable") + ", but it is "
                + (button->interactable ? "" : "not ") + "interactable";
        }));
    table.push_back(Expectation<ExpectInput>(
        "input", {"equals"}, {},
        [](const JsonView& json, const JsonView& value, ReadContext& context) {
            ExpectInput expect;
            expect.path = ReadName(value, "the path of an input field", context);
            if (auto equals = json.Member("equals"))
                ReadValue(*equals, expect.text, context);
            return expect;
        },
        [](const ExpectInput& expect, ScriptPlayer& player) -> ScriptProblem {
            SceneObject* object = nullptr;
            if (auto wrong = player.Find(expect.path, object))
                return wrong;
            auto* field = object->GetComponent<InputField>();
            if (!field)
                return "the object at " + Quoted(expect.path) + " has no InputField";
            if (field->text == expect.text)
                return std::nullopt;
            return "expected the input field " + Quoted(expect.path) + " to hold " + Quoted(expect.text) + ", found "
                + Quoted(field->text);
        }));
    table.push_back(Expectation<ExpectSiblingIndex>(
        "siblingIndex", {"is"}, {},
        [](const JsonView& json, const JsonView& value, ReadContext& context) {
            ExpectSiblingIndex expect;
            expect.path = ReadName(value, "the path of an object", context);
            if (auto is = json.Member("is"))
                expect.index = ReadCount(*is, 0, context);
            return expect;
        },
        [](const ExpectSiblingIndex& expect, ScriptPlayer& player) -> ScriptProblem {
            SceneObject* object = nullptr;
            if (auto wrong = player.Find(expect.path, object))
                return wrong;
            if (object->SiblingIndex() == expect.index)
                return std::nullopt;
            return "expected " + Quoted(expect.path) + " at child position " + std::to_string(expect.index) + ", found "
                + std::to_string(object->SiblingIndex());
        }));
}

// Row order sets the order in which subjects are listed in the error for an unknown one. To add a
// subject, add a row with a value type of its own; reading and playing both work from the table.
std::vector<ExpectationType> MakeTable()
{
    std::vector<ExpectationType> table;
    table.push_back(Expectation<ExpectScene>(
        "scene", {}, {},
        [](const JsonView&, const JsonView& value, ReadContext& context) {
            return ExpectScene{ReadName(value, "a scene name", context)};
        },
        [](const ExpectScene& expect, ScriptPlayer& player) -> ScriptProblem {
            const std::string& found = player.GetWorld().ActiveSceneName();
            if (found == expect.name)
                return std::nullopt;
            return "expected scene " + Quoted(expect.name) + ", found " + Quoted(found);
        }));
    table.push_back(Expectation<ExpectActive>(
        "active", {}, {"is"},
        [](const JsonView& json, const JsonView& value, ReadContext& context) {
            ExpectActive expect;
            expect.path = ReadName(value, "the path of an object", context);
            if (auto is = json.Member("is"))
                ReadValue(*is, expect.active, context);
            return expect;
        },
        [](const ExpectActive& expect, ScriptPlayer& player) -> ScriptProblem {
            SceneObject* object = nullptr;
            if (auto wrong = player.Find(expect.path, object))
                return wrong;
            // Takes the parents into account: an object that is itself active under an inactive
            // parent counts as inactive. The object has to be found in either case, so "is": false
            // does not pass for a path that leads nowhere.
            if (object->ActiveInHierarchy() == expect.active)
                return std::nullopt;
            return "expected " + Quoted(expect.path)
                + (expect.active ? " to be active, but it is not" : " to be inactive, but it is active");
        }));
    table.push_back(Expectation<ExpectText>(
        "text", {"equals"}, {},
        [](const JsonView& json, const JsonView& value, ReadContext& context) {
            ExpectText expect;
            expect.path = ReadName(value, "the path of an object", context);
            if (auto equals = json.Member("equals"))
                ReadValue(*equals, expect.text, context);
            return expect;
        },
        [](const ExpectText& expect, ScriptPlayer& player) -> ScriptProblem {
            SceneObject* object = nullptr;
            if (auto wrong = player.Find(expect.path, object))
                return wrong;
            auto* label = object->GetComponent<TextLabel>();
            if (!label)
                return "the object at " + Quoted(expect.path) + " has no TextLabel";
            if (label->text == expect.text)
                return std::nullopt;
            return "expected the text of " + Quoted(expect.path) + " to be " + Quoted(expect.text) + ", found "
                + Quoted(label->text);
        }));
    table.push_back(Expectation<ExpectSetting>(
        "setting", {"equals"}, {},
        [](const JsonView& json, const JsonView& value, ReadContext& context) {
            ExpectSetting expect;
            expect.key = ReadName(value, "a settings key", context);
            if (auto equals = json.Member("equals"))
                expect.value = ReadSettingValue(*equals, context);
            return expect;
        },
        [](const ExpectSetting& expect, ScriptPlayer& player) -> ScriptProblem {
            StoredSettings& store = player.GetWorld().Store();
            // Must come before the reads below: the in-memory branch dereferences the result of
            // find without comparing it with end, and the other branches could not tell a missing
            // key from a default.
            if (!store.HasKey(expect.key))
                return "expected setting " + Quoted(expect.key) + " to be " + Describe(expect.value) + ", but it is not set";
            std::optional<SettingValue> stored;
            // The in-memory store keeps the type of each value, so the number 5 and the string "5"
            // are different here.
            if (auto* memory = dynamic_cast<MemorySettings*>(&store)) {
                stored = memory->Values().find(expect.key)->second;
            } else if (std::holds_alternative<int>(expect.value)) {
                // A store that cannot say its types: a string reads as the default.
                int value = store.GetInt(expect.key, INT_MIN);
                // INT_MIN is the marker for "not a number". If 3 is expected and the string "3" is
                // stored, GetInt gives INT_MIN, the string is fetched instead, and the comparison
                // fails because the variants hold different types.
                stored = value == INT_MIN ? SettingValue{store.GetString(expect.key, "")} : SettingValue{value};
            } else {
                stored = store.GetString(expect.key, "");
            }
            // Variants are equal only when they hold the same alternative and equal values.
            if (*stored == expect.value)
                return std::nullopt;
            return "expected setting " + Quoted(expect.key) + " to be " + Describe(expect.value) + ", found " + Describe(*stored);
        }));
    table.push_back(Expectation<ExpectTrace>(
        "trace", {}, {"text", "count"},
        [](const JsonView& json, const JsonView& value, ReadContext& context) {
            ExpectTrace expect;
            expect.kind = ReadName(value, "a record kind", context);
            if (auto text = json.Member("text")) {
                // Creates the string first so that there is something to read into. An engaged
                // optional means "match this text", while an empty one matches records with any
                // text.
                expect.text.emplace();
                ReadValue(*text, *expect.text, context);
            }
            if (auto count = json.Member("count"))
                expect.count = ReadCount(*count, 0, context);
            return expect;
        },
        [](const ExpectTrace& expect, ScriptPlayer& player) -> ScriptProblem {
            int found = 0;
            // Goes through all the records the log holds, not just those added since the previous
            // step, so a "count" is a running total.
            for (auto& record : player.GetWorld().TraceLog().Records())
                if (record.kind == expect.kind && (!expect.text || record.text == *expect.text))
                    ++found;
            std::string what = "trace record" + std::string(expect.count && *expect.count != 1 ? "s" : "") + " of kind "
                + Quoted(expect.kind) + (expect.text ? " with text " + Quoted(*expect.text) : std::string());
            // With "count" the number must match exactly, so 0 checks that nothing was recorded
            // and two records fail a count of 1. Without it, one or more is enough.
            if (expect.count) {
                if (found == *expect.count)
                    return std::nullopt;
                return "expected " + std::to_string(*expect.count) + " " + what + " so far, found " + std::to_string(found);
            }
            if (found > 0)
                return std::nullopt;
            return "no " + what + " so far";
        }));
    table.push_back(Expectation<ExpectPlayed>(
        "played", {"state"}, {},
        [](const JsonView& json, const JsonView& value, ReadContext& context) {
            ExpectPlayed expect;
            expect.path = ReadName(value, "the path of an object", context);
            if (auto state = json.Member("state"))
                expect.state = ReadName(*state, "an animation state", context);
            return expect;
        },
        [](const ExpectPlayed& expect, ScriptPlayer& player) -> ScriptProblem {
            SceneObject* object = nullptr;
            if (auto wrong = player.Find(expect.path, object))
                return wrong;
            auto* animator = object->GetComponent<Animator>();
            if (!animator)
                return "the object at " + Quoted(expect.path) + " has no Animator";
            auto& played = animator->PlayedStates();
            // Passes if the state is anywhere in the list; neither the order of the states nor
            // which one plays now matters.
            if (std::find(played.begin(), played.end(), expect.state) != played.end())
                return std::nullopt;
            std::string list;
            for (auto& state : played)
                list += (list.empty() ? "" : ", ") + Quoted(state);
            return "the Animator of " + Quoted(expect.path) + " has not played " + Quoted(expect.state)
                + " (played: " + (list.empty() ? "nothing" : list) + ")";
        }));
    AddObjectExpectations(table);
    return table;
}

// A local static is built on the first call, so it is ready whichever source file's initialisers
// run first. The table never changes afterwards, which keeps the row pointers held by ReadExpect
// valid.
const std::vector<ExpectationType>& Expectations()
{
    static const std::vector<ExpectationType> table = MakeTable();
    return table;
}

// Picks the one row whose subject is present, checks the members around it and lets the row read
// its value. When no single row can be chosen it records the error and returns an empty
// ExpectScene, which only fills the return value.
std::any ReadExpect(const JsonView& json, ReadContext& context)
{
    if (!json.IsObject()) {
        context.Fail(json, "expected an object such as {\"scene\": \"Main\"}, found " + json.KindName());
        return ExpectScene{};
    }
    std::vector<const ExpectationType*> found;
    for (auto& each : Expectations())
        if (json.Member(each.subject))
            found.push_back(&each);
    // A member that one found subject takes ("text" of a trace) is not a subject of its own then.
    const std::vector<const ExpectationType*> present = found;
    // For {"trace": "sound", "text": "click"} both "trace" and "text" are found; trace lists
    // "text" as optional, so the text row is dropped and trace remains. The test looks at the copy
    // because erase_if moves the elements of found while it runs.
    std::erase_if(found, [&](const ExpectationType* each) {
        return std::any_of(present.begin(), present.end(), [&](const ExpectationType* other) {
            return std::find(other->optional.begin(), other->optional.end(), each->subject) != other->optional.end();
        });
    });
    // Two subjects that do not claim each other, such as "scene" and "active", both survive and
    // are refused; the message names the first two in table order.
    if (found.size() != 1) {
        std::string subjects;
        for (auto& each : Expectations())
            subjects += (subjects.empty() ? "" : ", ") + Quoted(each.subject);
        context.Fail(json,
            found.empty()
                ? "expected one of " + subjects
                : "expects one thing at a time, found " + Quoted(found[0]->subject) + " and " + Quoted(found[1]->subject));
        return ExpectScene{};
    }
    const ExpectationType& expectation = *found.front();
    std::vector<std::string> required = expectation.required;
    // The subject is added to a copy of the row's list, because CheckMembers has to know every
    // member that is allowed and the row leaves its own subject out.
    required.insert(required.begin(), expectation.subject);
    CheckMembers(json, required, expectation.optional, context);
    return expectation.read(json, *json.Member(expectation.subject), context);
}

// Finds the row by exact value type and runs its check. The message at the end is reached only by
// a value whose type no row declares.
ScriptProblem PlayExpect(const std::any& value, ScriptPlayer& player)
{
    for (auto& each : Expectations())
        if (*each.valueType == value.type())
            return each.check(value, player);
    return "an expectation of no known subject";
}

// The check runs no frames: the coroutine has no suspension of its own between its start and its
// result. Its lambda captures nothing, so the frame does not depend on the lambda object staying
// alive.
ScriptCommandType ExpectCommand()
{
    return {"expect", ScriptCommandType::Frames::None, ScriptCommandType::Place::Anywhere, ReadExpect,
        [](const std::any& value, ScriptPlayer& player) -> FrameTask { co_return PlayExpect(value, player); }, true};
}

// Whatever links the harness or the runner reads scripts with expectations from the start.
const bool judgedFromTheStart = (UseScriptExpectations(), true);
}

// May be called any number of times; the local static makes the registration happen once. The
// initialiser above calls it before main, so UseExpectations has to work that early. The table is
// not built here, since ExpectCommand only stores functions that reach it later.
void UseScriptExpectations()
{
    static const bool judged = (UseExpectations(ExpectCommand()), true);
    (void)judged;
}
