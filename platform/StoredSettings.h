// The persistent key-value store of integers and strings. On/off settings
// are integers, 1 meaning on. Every change is kept at once.
#pragma once

#include <string>
#include <string_view>

class StoredSettings {
public:
    virtual ~StoredSettings() = default;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    // Changes made between these reach the store's file in one write, so
    // values that belong together (a reward claim and what it granted)
    // survive a crash together or not at all. Batches nest.
    virtual void BeginBatch() { }
    virtual void EndBatch() { }
};

class SettingsBatch {
public:
    explicit SettingsBatch(StoredSettings& store) : store_(store) { store_.BeginBatch(); }
    ~SettingsBatch() { store_.EndBatch(); }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

private:
    StoredSettings& store_;
};

// The store of the running game's profile.
StoredSettings& Settings();
