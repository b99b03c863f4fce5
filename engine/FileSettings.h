// Stored settings of one player profile, kept in a small JSON file. Every
// change is written out atomically (temporary file, flush, rename), so a
// crash at any moment leaves either the old or the new file. A file that
// cannot be read is moved aside, never overwritten silently.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/MemorySettings.h"

class FileSettings : public MemorySettings {
public:
    // Opens the profile's file (creating nothing until the first change).
    // A problem with an existing file is described in report.
    static std::unique_ptr<FileSettings> Open(std::filesystem::path file, std::string* report);

    const std::filesystem::path& File() const { return file_; }
    // False when the last write failed (a full disk, say); the values stay in memory.
    bool LastWriteSucceeded() const { return lastWriteOk_; }
    // Writes the current values now.
    bool Write();

    // The default profile folder: $XDG_DATA_HOME/outwit, or ~/.local/share/outwit.
    static std::filesystem::path DefaultProfileFolder();
    static constexpr const char* fileName = "settings.json";

protected:
    void Changed() override { Write(); }

private:
    explicit FileSettings(std::filesystem::path file) : file_(std::move(file)) { }
    std::filesystem::path file_;
    bool lastWriteOk_ = true;
};

// Parses the text of a settings file: an object of integers and strings.
bool ParseSettings(const std::string& text, std::map<std::string, MemorySettings::Value, std::less<>>& values, std::string* problem);
std::string SettingsToJson(const std::map<std::string, MemorySettings::Value, std::less<>>& values);
