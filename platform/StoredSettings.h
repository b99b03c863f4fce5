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
    // The value at key is not what the game reads there (a text where it
    // reads a number, or a text that is no time). A store kept in a file
    // reports it as a data error of that file and keeps what it held aside
    // before replacing it; one in memory has nobody to tell.
    virtual void ReadAsWrongKind(std::string_view) const { }
};

// The store of the running game's profile.
StoredSettings& Settings();
