/*
 * IsUtf8 decodes each sequence in full, since some bad forms show only in the resulting value;
 * EscapedBytes makes arbitrary bytes printable.
 */
#include "engine/Utf8.h"

bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // Zero marks a byte that can't begin a sequence, such as a stray continuation byte.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        unsigned code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2)
                return false;
            // E2 82 AC grows from 0x2 through 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3f);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        static constexpr unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length: C0 80 decodes to 0, below the 0x80 that two bytes must
        // reach.
        if (code < smallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
            return false;
        i += length;
    }
    return true;
}

std::string EscapedBytes(std::string_view text)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string shown;
    for (unsigned char c : text) {
        // The backslash is escaped too, as \x5c, so a literal \x in the text can't pass for an
        // escaped byte.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            shown += "\\x";
            shown += digits[c >> 4];
            shown += digits[c & 0xf];
        }
    }
    return shown;
}
