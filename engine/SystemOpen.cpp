#include "engine/SystemOpen.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <utility>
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
// and direction marks and overrides, separators, the byte-order mark, spaces
// other than the plain one, and the characters that draw as nothing (soft
// hyphen, joiners, fillers, variation selectors, tags, annotation marks).
bool IsDeceptive(char32_t c)
{
    const std::pair<char32_t, char32_t> ranges[] = {{0x00, 0x1f}, {0x7f, 0xa0}, {0xad, 0xad}, {0x34f, 0x34f}, {0x61c, 0x61c},
        {0x115f, 0x1160}, {0x1680, 0x1680}, {0x17b4, 0x17b5}, {0x180b, 0x180e}, {0x2000, 0x200f}, {0x2028, 0x202f},
        {0x205f, 0x206f}, {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xfe00, 0xfe0f}, {0xfeff, 0xfeff},
        {0xffa0, 0xffa0}, {0xfff0, 0xfffb}, {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff}};
    for (auto [first, last] : ranges)
        if (c >= first && c <= last)
            return true;
    return false;
}

std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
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

// A mail parameter's name as a mail program may read it: decoded, with the
// spaces and invisible characters that pad or split it taken out.
std::optional<std::string> ParameterName(std::string_view parameter)
{
    std::string decoded = PercentDecoded(parameter.substr(0, parameter.find('=')));
    if (!IsUtf8(decoded))
        return std::nullopt;
    std::string name;
    for (char32_t c : CodePoints(decoded))
        if (c < 0x80 && c != ' ' && !IsDeceptive(c))
            name += static_cast<char>(std::tolower(static_cast<int>(c)));
        else if (c >= 0x80 && !IsDeceptive(c))
            name += '?';
    return name;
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
        if (address.size() == 7)
            return "it names no recipient";
        // Spaces go percent-encoded; a mail program may take a raw one as the end.
        if (address.find(' ') != std::string_view::npos)
            return "a mail address holds no raw spaces (they are written %20)";
        auto query = address.find('?');
        if (query != std::string_view::npos) {
            std::string_view parameters = address.substr(query + 1);
            for (std::size_t start = 0; start <= parameters.size();) {
                auto end = parameters.find('&', start);
                std::string_view parameter
                    = parameters.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
                std::optional<std::string> name = ParameterName(parameter);
                if (!name)
                    return "a mail parameter's name is not UTF-8 text";
                if (*name == "attach" || *name == "attachment")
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
