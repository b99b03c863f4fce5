// The "expect" command: {"expect": {"<subject>": ..., more members}}, one
// subject at a time. Each subject is one row: the members it takes, how it is
// read, what it checks between frames.
#include <algorithm>
#include <climits>
#include <typeinfo>

#include "app/ScriptCommands.h"
#include "app/ScriptPlayer.h"
#include "app/ScriptReading.h"
#include "engine/MemorySettings.h"
#include "engine/World.h"
#include "platform/Animator.h"
#include "platform/TextLabel.h"

namespace {
using namespace ScriptCommand;

struct ExpectationType {
    std::string subject;
    // Members beside the subject's own: every required one must be there;
    // an optional one may share a name with another subject ("text").
    std::vector<std::string> required;
    std::vector<std::string> optional;
    const std::type_info* valueType = nullptr;
    std::function<std::any(const JsonView& expect, const JsonView& subject, ReadContext&)> read;
    std::function<ScriptProblem(const std::any&, ScriptPlayer&)> check;
};

template<typename Value>
ExpectationType Expectation(std::string subject, std::vector<std::string> required, std::vector<std::string> optional,
    Value (*read)(const JsonView& expect, const JsonView& subject, ReadContext&), ScriptProblem (*check)(const Value&, ScriptPlayer&))
{
    return {std::move(subject), std::move(required), std::move(optional), &typeid(Value),
        [read](const JsonView& expect, const JsonView& value, ReadContext& context) -> std::any { return read(expect, value, context); },
        [check](const std::any& value, ScriptPlayer& player) { return check(std::any_cast<const Value&>(value), player); }};
}

std::vector<ExpectationType> MakeTable()
{
    std::vector<ExpectationType> table;
    table.push_back(Expectation<ExpectScene>(
        "scene", {}, {},
        [](const JsonView&, const JsonView& value, ReadContext& context) { return ExpectScene{ReadName(value, "a scene name", context)}; },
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
            if (object->ActiveInHierarchy() == expect.active)
                return std::nullopt;
            return "expected " + Quoted(expect.path) + (expect.active ? " to be active, but it is not" : " to be inactive, but it is active");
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
            return "expected the text of " + Quoted(expect.path) + " to be " + Quoted(expect.text) + ", found " + Quoted(label->text);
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
            if (!store.HasKey(expect.key))
                return "expected setting " + Quoted(expect.key) + " to be " + Describe(expect.value) + ", but it is not set";
            std::optional<SettingValue> stored;
            if (auto* memory = dynamic_cast<MemorySettings*>(&store)) {
                stored = memory->Values().find(expect.key)->second;
            } else if (std::holds_alternative<int>(expect.value)) {
                // A store that cannot say its types: a string reads as the default.
                int value = store.GetInt(expect.key, INT_MIN);
                stored = value == INT_MIN ? SettingValue{store.GetString(expect.key, "")} : SettingValue{value};
            } else {
                stored = store.GetString(expect.key, "");
            }
            if (*stored == expect.value)
                return std::nullopt;
            return "expected setting " + Quoted(expect.key) + " to be " + Describe(expect.value) + ", found " + Describe(*stored);
        }));
    table.push_back(Expectation<ExpectTrace>(
        "trace", {}, {"text"},
        [](const JsonView& json, const JsonView& value, ReadContext& context) {
            ExpectTrace expect;
            expect.kind = ReadName(value, "a record kind", context);
            if (auto text = json.Member("text")) {
                expect.text.emplace();
                ReadValue(*text, *expect.text, context);
            }
            return expect;
        },
        [](const ExpectTrace& expect, ScriptPlayer& player) -> ScriptProblem {
            for (auto& record : player.GetWorld().TraceLog().Records())
                if (record.kind == expect.kind && (!expect.text || record.text == *expect.text))
                    return std::nullopt;
            return "no trace record of kind " + Quoted(expect.kind) + (expect.text ? " with text " + Quoted(*expect.text) : std::string()) + " so far";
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
            if (std::find(played.begin(), played.end(), expect.state) != played.end())
                return std::nullopt;
            std::string list;
            for (auto& state : played)
                list += (list.empty() ? "" : ", ") + Quoted(state);
            return "the Animator of " + Quoted(expect.path) + " has not played " + Quoted(expect.state) + " (played: " + (list.empty() ? "nothing" : list) + ")";
        }));
    return table;
}

const std::vector<ExpectationType>& Expectations()
{
    static const std::vector<ExpectationType> table = MakeTable();
    return table;
}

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
    std::erase_if(found, [&](const ExpectationType* each) {
        return std::any_of(present.begin(), present.end(), [&](const ExpectationType* other) {
            return std::find(other->optional.begin(), other->optional.end(), each->subject) != other->optional.end();
        });
    });
    if (found.size() != 1) {
        std::string subjects;
        for (auto& each : Expectations())
            subjects += (subjects.empty() ? "" : ", ") + Quoted(each.subject);
        context.Fail(json, found.empty() ? "expected one of " + subjects
                                         : "expects one thing at a time, found " + Quoted(found[0]->subject) + " and " + Quoted(found[1]->subject));
        return ExpectScene{};
    }
    const ExpectationType& expectation = *found.front();
    std::vector<std::string> required = expectation.required;
    required.insert(required.begin(), expectation.subject);
    CheckMembers(json, required, expectation.optional, context);
    return expectation.read(json, *json.Member(expectation.subject), context);
}

ScriptProblem PlayExpect(const std::any& value, ScriptPlayer& player)
{
    for (auto& each : Expectations())
        if (*each.valueType == value.type())
            return each.check(value, player);
    return "an expectation of no known subject";
}
}

ScriptCommandType ExpectCommand()
{
    return {"expect", ScriptCommandType::Frames::None, ScriptCommandType::Place::Anywhere, ReadExpect, PlayExpect};
}
