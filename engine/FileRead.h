// Reading a whole file with a limit on its size suited to its kind, so that a
// huge file or a link to an endless device (/dev/zero) is refused with a
// clear reason instead of filling the memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace FileRead {
inline constexpr std::size_t settingsLimit = std::size_t{1} << 20;  // a profile's settings: a few hundred bytes in use
inline constexpr std::size_t scriptLimit = std::size_t{4} << 20;    // player scripts: a few kilobytes in use
inline constexpr std::size_t dataLimit = std::size_t{16} << 20;     // scenes, texts, solutions: under 200 KB in use

// Reads the file into bytes; 0, or the errno of the failure (EFBIG when it
// holds more than limit bytes, then bytes holds nothing).
int Whole(const std::filesystem::path& file, std::size_t limit, std::string& bytes);
// The failure of Whole in words: "it is larger than 1 MiB", "No such file or directory".
std::string Problem(int error, std::size_t limit);
}
