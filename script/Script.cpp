// Reading scripts: the file's shape and one command per step, each read by
// its row of the command table.
#include "script/Script.h"

#include "engine/FileRead.h"
#include "script/ScriptReading.h"
#include "platform/Json.h"

Script Script::FromFile(const std::filesystem::path& file)
{
    // Gives every early failure the same form: a script without steps whose one error names the
    // file, so IsValid() is false and the caller needs no exception handling.
    auto failed = [&](std::string why) {
        Script script;
        script.fileName_ = file.string();
        script.errors_.push_back({file.string(), "", std::move(why)});
        return script;
    };
    std::error_code error;
    // The overload with an error code does not throw. A path that does not exist counts as no
    // folder here and goes on to the read below, which reports its own reason.
    if (std::filesystem::is_directory(file, error))
        return failed("is a folder, not a script");
    std::string text;
    if (int failure = FileRead::Whole(file, FileRead::scriptLimit, text))
        return failed("cannot read the script (" + FileRead::Problem(failure, FileRead::scriptLimit) + ")");
    return FromText(text, file.string());
}

Script Script::FromStep(std::string_view stepJson, std::string fileName)
{
    // Wraps the step as a one-element array, so it passes the same checks as a step in a file and
    // its error pointers begin with /steps/0.
    return FromText("{\"steps\": [" + std::string(stepJson) + "]}", std::move(fileName));
}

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
    // The second test guards the dereference of "steps" further down.
    if (!CheckMembers(root, {"steps"}, {"description"}, context) || !root.Member("steps")) {
        script.errors_ = context.Errors();
        return script;
    }
    if (auto description = root.Member("description"); description && !description->IsString())
        context.Fail(*description, "expected a string, found " + description->KindName());
    JsonView steps = *root.Member("steps");
    if (!steps.IsArray())
        context.Fail(steps, "expected an array of steps, found " + steps.KindName());
    // A bad step is reported and skipped rather than ending the loop, so one reading lists the
    // mistakes of several steps.
    for (std::size_t i = 0; steps.IsArray() && i < steps.Size(); ++i) {
        JsonView step = steps.At(i);
        if (!step.IsObject()) {
            context.Fail(step, "expected a step such as {\"tap\": \"Canvas/Play\"}, found " + step.KindName());
            continue;
        }
        auto names = step.MemberNames();
        if (names.size() != 1) {
            context.Fail(step,
                names.empty()
                    ? "a step needs a command"
                    : "a step holds one command, found " + std::to_string(names.size()) + ": " + names[0] + ", " + names[1]);
            continue;
        }
        const std::string& name = names.front();
        JsonView value = *step.Member(name);
        const ScriptCommandType* type = FindScriptCommand(name);
        if (!type) {
            context.Fail(value, "unknown command \"" + name + "\" (commands: " + ScriptCommandNames() + ")");
            continue;
        }
        // Readers return a value even when they fail, so success is judged by the error count: if
        // it grew from 2 to 3 during this step, the value is dropped.
        std::size_t before = context.Errors().size();
        std::any read = type->read(value, context);
        if (type->place == ScriptCommandType::Place::Last && i + 1 != steps.Size())
            context.Fail(value, name + " ends the run as a crash does: it must be the last step");
        if (context.Errors().size() == before)
            script.steps_.push_back({name, value.Pointer(), type, std::move(read)});
    }
    script.errors_ = context.Errors();
    // One bad step empties the whole script, so it is never played in part.
    if (!script.errors_.empty())
        script.steps_.clear();
    return script;
}
