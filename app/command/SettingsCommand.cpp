/*
 * Applies typed KEY=VALUE changes to a profile's settings file and prints the resulting settings
 * as JSON. The file is opened first, and any problem in it ends the command. Each value is then
 * stored as a number or as text, and a single flush writes them together. Without assignments the
 * command just shows the settings.
 */
#include "app/command/SettingsCommand.h"

#include <charconv>
#include <ostream>

#include "engine/FileSettings.h"
#include "engine/Utf8.h"

MemorySettings::Value SettingFromText(std::string_view text)
{
    // Only text that is an int from end to end becomes a number: "12" and "-3" do, and "007" is
    // stored as 7. Empty text, "12px", "+5", " 5" and numbers too large for an int stay text.
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size())
        return number;
    return std::string(text);
}

int RunSettings(
    const std::filesystem::path& profile, const std::vector<SettingAssignment>& assignments, std::ostream& out, std::ostream& err)
{
    DataErrors problems;
    auto settings = FileSettings::Open(profile / FileSettings::fileName, &problems);
    if (!problems.empty()) {
        // Changes on top of empty defaults would hide that the old values are gone.
        for (auto& problem : problems)
            err << "outwit: " << problem.Describe() << "\n";
        return ExitCode::failure;
    }
    for (auto& assignment : assignments) {
        // The file is JSON, which holds UTF-8 text only.
        if (!IsUtf8(assignment.key) || !IsUtf8(assignment.value)) {
            err << "outwit: --set " << EscapedBytes(assignment.key) << "=" << EscapedBytes(assignment.value)
                << ": not UTF-8 text\n";
            settings->Abandon();
            return ExitCode::badInput;
        }
        auto value = SettingFromText(assignment.value);
        if (auto* number = std::get_if<int>(&value))
            settings->SetInt(assignment.key, *number);
        else
            settings->SetString(assignment.key, std::get<std::string>(value));
    }
    // All the changes go out in one write.
    if (settings->Flush(FileSettings::Retry::Now) == FileSettings::FlushResult::Failed) {
        err << "outwit: cannot write " << settings->File().string() << ": " << settings->LastWriteProblem() << "\n";
        return ExitCode::failure;
    }
    out << SettingsToJson(settings->Values());
    return ExitCode::success;
}
