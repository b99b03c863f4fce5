// Stored settings of one player profile, kept in a small JSON file. Changes
// are held in memory and written out together by Flush, at most once a frame,
// atomically (temporary file, flush, rename, flush of the folder), so a crash
// at any moment leaves either the old or the new file and never half of a
// save. A file that cannot be read is never overwritten: an invalid one is
// moved aside, one that cannot be opened is left alone and not saved over.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/MemorySettings.h"
#include "platform/Result.h"

class FileSettings : public MemorySettings {
public:
    // Opens the profile's file (creating nothing until the first change).
    // Every problem with an existing file is one error in problems: the file,
    // the member's pointer where one member is at fault, and what was done.
    static std::unique_ptr<FileSettings> Open(std::filesystem::path file, DataErrors* problems);
    // Writes what is pending, as closing a file does.
    ~FileSettings() override;

    const std::filesystem::path& File() const { return file_; }
    // False when the last write failed (a full disk, say); the values stay in memory.
    bool LastWriteSucceeded() const { return lastWriteOk_; }
    // Why the last write failed, for the player and the log.
    const std::string& LastWriteProblem() const { return lastProblem_; }
    // How many writes failed in this run.
    int FailedWrites() const { return failedWrites_; }
    // Changes not yet in the file.
    bool HasUnsavedChanges() const { return dirty_; }

    enum class FlushResult { NothingToDo, Written, Failed };
    // Writes every pending change in one atomic write. After a failure the
    // next write waits for the next change (or Flush(Retry::Now)), so a full
    // disk is not hammered every frame.
    enum class Retry { AfterNextChange, Now };
    FlushResult Flush(Retry retry = Retry::AfterNextChange);
    // Forgets the pending changes, as a killed process does.
    void Abandon() { dirty_ = false; }
    // Writes the current values now, whether or not they changed.
    bool Write();
    // Called after every write that succeeded: where the file system keeps
    // files in memory (a browser's), this is when they go to lasting storage.
    std::function<void()> afterWrite;

    // The default profile folder: $XDG_DATA_HOME/outwit, or ~/.local/share/outwit.
    static std::filesystem::path DefaultProfileFolder();
    static constexpr const char* fileName = "settings.json";

    void ReadAsWrongKind(std::string_view key) const override;

protected:
    void Changed() override;

private:
    explicit FileSettings(std::filesystem::path file)
        : file_(std::move(file))
    {
    }
    bool KeepCopyAside(const std::string& bytes, std::string* where);

    std::filesystem::path file_;
    bool lastWriteOk_ = true;
    std::string lastProblem_;
    int failedWrites_ = 0;
    bool dirty_ = false;
    bool changedSinceFailure_ = true;
    // Set when the file on disk could not be read: saving over it would lose it.
    std::string doNotReplace_;
    // The bytes read at start, until they are kept aside or replaced.
    mutable std::string originalBytes_;
    mutable bool keepOriginalBeforeReplacing_ = false;
    mutable std::vector<std::string> wrongKindReported_;
};

// What the text of a settings file holds: an object of integers and strings.
struct ParsedSettings {
    std::map<std::string, MemorySettings::Value, std::less<>> values;
    // Empty when the text is a JSON object; else why the whole file is unusable.
    std::string fileProblem;
    // One per member that is neither an integer nor a string, or appears twice;
    // the pointer names the member, the file is left empty for the caller.
    DataErrors keyProblems;
};
ParsedSettings ParseSettings(const std::string& text);
std::string SettingsToJson(const std::map<std::string, MemorySettings::Value, std::less<>>& values);
