// `outwit settings`: changes a profile's stored settings from the command
// line and prints them all, through the same store the game writes.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

#include "app/command/CommandLine.h"
#include "engine/MemorySettings.h"

// VALUE as the store keeps it: an integer when the whole text is a 32-bit
// integer ("42", "-7"), otherwise the text itself ("007 ", "1e3", "").
MemorySettings::Value SettingFromText(std::string_view text);

// Applies the assignments in order and prints the settings as one JSON
// object on out. An unreadable settings file is reported on err and left
// where the store moved it; nothing is written then. Returns the exit code.
int RunSettings(const std::filesystem::path& profile, const std::vector<SettingAssignment>& assignments, std::ostream& out,
    std::ostream& err);
