/*
 * Keeps integers and texts in one ordered map, where each key holds a single value of either kind.
 * Reads fall back to the caller's default when the key is absent or holds the other kind, and the
 * latter is also reported to a hook. Writes and deletions call Changed only when the contents
 * really altered.
 */
#include "engine/MemorySettings.h"

int MemorySettings::GetInt(std::string_view key, int defaultValue) const
{
    auto found = values_.find(key);
    if (found == values_.end())
        return defaultValue;
    // A key stored as a string reads as the default, as phone stores do.
    if (auto* value = std::get_if<int>(&found->second))
        return *value;
    ReadAsWrongKind(key);
    return defaultValue;
}

std::string MemorySettings::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto found = values_.find(key);
    if (found == values_.end())
        return std::string(defaultValue);
    if (auto* value = std::get_if<std::string>(&found->second))
        return *value;
    ReadAsWrongKind(key);
    return std::string(defaultValue);
}

// Setting a value to what it already is changes nothing and writes nothing.
void MemorySettings::SetInt(std::string_view key, int value)
{
    auto found = values_.find(key);
    // The comparison covers the kind as well as the value: setting 5 over the text "5" is a change
    // and replaces it.
    if (found != values_.end() && found->second == Value(value))
        return;
    values_.insert_or_assign(std::string(key), value);
    Changed();
}

void MemorySettings::SetString(std::string_view key, std::string_view value)
{
    auto found = values_.find(key);
    if (found != values_.end() && found->second == Value(std::string(value)))
        return;
    values_.insert_or_assign(std::string(key), std::string(value));
    Changed();
}

bool MemorySettings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemorySettings::DeleteKey(std::string_view key)
{
    // Deleting an absent key is no change, so Changed is not called.
    if (auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
        Changed();
    }
}
