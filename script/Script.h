// Scripts of player input for headless runs and tests: a JSON file
// {"steps": [{"tap": "Canvas/Play"}, {"wait": 1.5}, ...]} whose steps run in
// order at frame boundaries. This is the reading; ScriptPlayer.h plays them,
// and ScriptCommands.h holds the table of commands.
#pragma once

#include <any>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptCommands.h"
#include "platform/Result.h"

struct ScriptStep {
    std::string command;  // the command's name in the file ("tap")
    std::string pointer;  // of the command's value ("/steps/3/tap"), for run-time errors
    const ScriptCommandType* type = nullptr;
    std::any value;  // what the command's reader made of it: a ScriptCommand::...

    template<typename Value>
    bool Is() const
    {
        return value.type() == typeid(Value);
    }
    template<typename Value>
    const Value& As() const
    {
        return std::any_cast<const Value&>(value);
    }
};

// A parsed script. One with errors holds none of its steps and plays as a
// failure that lists them, so a test that hands a broken file to the harness
// fails with the reasons rather than passing on nothing.
class Script {
public:
    static Script FromFile(const std::filesystem::path& file);
    static Script FromText(std::string_view text, std::string fileName);
    // One step, as it would stand in a file's "steps" array.
    static Script FromStep(std::string_view stepJson, std::string fileName = "step");

    bool IsValid() const { return errors_.empty(); }
    const DataErrors& Errors() const { return errors_; }
    const std::string& FileName() const { return fileName_; }
    const std::vector<ScriptStep>& Steps() const { return steps_; }

private:
    std::string fileName_;
    std::vector<ScriptStep> steps_;
    DataErrors errors_;
};
