// Checks and shows text that comes from outside (the command line, data
// files, addresses) before it goes where only UTF-8 belongs.
#pragma once

#include <string>
#include <string_view>

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text);
// The text with every byte outside printable ASCII as \xNN, for messages.
std::string EscapedBytes(std::string_view text);
