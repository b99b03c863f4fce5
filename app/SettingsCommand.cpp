/*
 * Applies assignments of keys to values to a profile's settings file, then prints all its settings
 * as JSON. Problems on opening stop it before anything is set; a failed write stops it at that
 * assignment, with the earlier ones already written.
 */
#include "app/SettingsCommand.h"

#include <charconv>
#include <ostream>

#include "engine/FileSettings.h"

MemorySettings::Value SettingFromText(std::string_view text)
{
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Only a whole text that fits an int becomes a number: "12" is stored as 12, while "12px",
    // "+5", "99999999999" and an empty text stay strings.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size())
        return number;
    return std::string(text);
}

int RunSettings(const std::filesystem::path& profile, const std::vector<SettingAssignment>& assignments, std::ostream& out, std::ostream& err)
{
    std::string report;
    auto settings = FileSettings::Open(profile / FileSettings::fileName, &report);
    if (!report.empty()) {
        // Changes on top of empty defaults would hide that the old values are gone.
        err << "outwit: " << report << "\n";
        return ExitCode::failure;
    }
    for (auto& assignment : assignments) {
        auto value = SettingFromText(assignment.value);
        if (auto* number = std::get_if<int>(&value))
            settings->SetInt(assignment.key, *number);
        else
            settings->SetString(assignment.key, std::get<std::string>(value));
        if (!settings->LastWriteSucceeded()) {
            err << "outwit: cannot write " << settings->File().string() << "\n";
            return ExitCode::failure;
        }
    }
    out << SettingsToJson(settings->Values());
    return ExitCode::success;
}
