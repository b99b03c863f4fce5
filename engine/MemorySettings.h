// Stored settings kept in memory: the tests' store, and the contents of the
// file store.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/StoredSettings.h"

class MemorySettings : public StoredSettings {
public:
    using Value = std::variant<int, std::string>;

    int GetInt(std::string_view key, int defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;

    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }
    void Replace(std::map<std::string, Value, std::less<>> values) { values_ = std::move(values); }

protected:
    // Called after every change that alters a value; the file store marks itself for writing here.
    virtual void Changed() { }

private:
    std::map<std::string, Value, std::less<>> values_;
};
