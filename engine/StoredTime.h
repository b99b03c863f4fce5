// Times of the reward components in the stored settings: seconds since the
// epoch written as decimal text (the store's integers would end in 2038).
#pragma once

#include <optional>
#include <string>
#include <string_view>

class StoredSettings;

namespace StoredTime {
// What a stored time stands for, and so the values it may take.
enum class Kind {
    Moment,  // a moment from the epoch to the start of the year 10000
    Offset,  // a shift of a clock by at most that span either way
};
// The latest moment a stored time may name: the start of the year 10000.
inline constexpr double latestMoment = 253402300800.0;

// Absent: no value. A value that is not a number, or one outside its kind's
// range, is reported by the store (ReadAsWrongKind) and read as
// `whenUnreadable`, so bad data never grants.
std::optional<double> Read(const StoredSettings& store, std::string_view key, Kind kind, double whenUnreadable);
void Write(StoredSettings& store, std::string_view key, double seconds);
}
