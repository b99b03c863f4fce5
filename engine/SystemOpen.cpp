/*
 * Decides whether an address may go to the desktop and, if so, starts the opener on it.
 * RefusedAddress runs its checks in a fixed order and returns the reason of the first that fails;
 * nullopt means the address may be opened. Later checks lean on earlier ones: the emptiness test
 * guards front() and back(), and the UTF-8 test guards the unchecked decoding in CodePoints.
 * OpenWithSystem repeats the whole test itself, so callers need not ask first.
 */
#include "engine/SystemOpen.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

#include "engine/Utf8.h"

extern char** environ;

namespace {
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The code points of well-formed UTF-8.
std::u32string CodePoints(std::string_view text)
{
    // Nothing here checks bounds or continuation bytes, so the text must have passed IsUtf8; a
    // cut-off sequence would be read past its end.
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : 4;
        // The shift leaves just the payload bits of the lead byte: for C3 A9 the mask is 0x1f,
        // giving 3, and the next byte makes it (3 << 6) | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        points.push_back(code);
        i += length;
    }
    return points;
}

// Characters that hide or reorder what the player reads: controls, zero-width
// and direction marks and overrides, separators, the byte-order mark.
bool IsDeceptive(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x61c || (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e)
        || (c >= 0x2060 && c <= 0x2069) || c == 0xfeff;
}

std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A % without two hex digits after it is kept as it stands, which also means stoi never
        // sees text it would throw on.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}
}

std::optional<std::string> RefusedAddress(std::string_view address)
{
    if (address.empty())
        return "it is empty";
    if (!IsUtf8(address))
        return "it is not UTF-8 text";
    for (char32_t c : CodePoints(address))
        if (IsDeceptive(c))
            return "it holds a control or invisible character";
    if (std::isspace(static_cast<unsigned char>(address.front())) || std::isspace(static_cast<unsigned char>(address.back())))
        return "it starts or ends with a space";
    std::string lower = Lower(address);
    if (lower.starts_with("https://") || lower.starts_with("http://")) {
        std::string_view rest = address.substr(address.find("//") + 2);
        if (rest.empty() || rest.front() == '/')
            return "it names no host";
        if (address.find(' ') != std::string_view::npos)
            return "a web address holds no spaces";
        return std::nullopt;
    }
    if (lower.starts_with("mailto:")) {
        // Seven is the length of "mailto:" itself.
        if (address.size() == 7)
            return "it names no recipient";
        auto query = address.find('?');
        if (query != std::string_view::npos) {
            std::string_view parameters = address.substr(query + 1);
            // Start may equal the size: after a trailing & the last parameter is empty, and the
            // missing next & ends the loop.
            for (std::size_t start = 0; start <= parameters.size();) {
                auto end = parameters.find('&', start);
                std::string_view parameter
                    = parameters.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
                // Split first, decode second, so that an encoded %26 doesn't separate parameters.
                // Decoding the name makes "%61ttach=x" count as "attach".
                std::string name = Lower(PercentDecoded(parameter.substr(0, parameter.find('='))));
                if (name == "attach" || name == "attachment")
                    return "a mail address may not attach files";
                if (end == std::string_view::npos)
                    break;
                start = end + 1;
            }
        }
        return std::nullopt;
    }
    return "only https:, http: and mailto: addresses are opened";
}

bool IsOpenableAddress(std::string_view address) { return !RefusedAddress(address); }

bool OpenWithSystem(std::string_view address, const char* opener)
{
    if (!IsOpenableAddress(address))
        return false;
#ifdef __EMSCRIPTEN__
    // A page has no opener to spawn; the browser driver opens addresses in a new tab.
    return false;
#else
    // The argument array wants writable characters, hence the copies; they must outlive the spawn
    // call.
    std::string program = opener;
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The address travels as a single argument, so characters special to a shell mean nothing
    // here. Success says that the child was started, not that the address was opened.
    if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0)
        return false;
    // The opener may take its time (a browser starting); one small thread
    // waits for it so that no finished child is left as a zombie.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait, which is then simply begun again.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    }).detach();
    return true;
#endif
}
