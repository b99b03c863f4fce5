// Times of the reward components in the stored settings: seconds since the
// epoch written as decimal text (the store's integers would end in 2038).
#pragma once

#include <optional>
#include <string>
#include <string_view>

class StoredSettings;

namespace StoredTime {
// Absent: no value. A value that is not a number is reported by the store
// (ReadAsWrongKind) and read as `whenUnreadable`, so bad data never grants.
std::optional<double> Read(const StoredSettings& store, std::string_view key, double whenUnreadable);
void Write(StoredSettings& store, std::string_view key, double seconds);
}
