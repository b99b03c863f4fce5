/*
 * Reads a file in pieces until its end or its limit, so the size is judged by the bytes that
 * arrive and not by what the file system reports, and turns the resulting errno into words.
 */
#include "engine/FileRead.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace FileRead {
int Whole(const std::filesystem::path& file, std::size_t limit, std::string& bytes)
{
    bytes.clear();
    int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    char buffer[8192];
    int failure = 0;
    for (;;) {
        ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failure = errno;
            break;
        }
        if (got == 0)
            break;
        // Checked before the append, so bytes never grows past limit; a file of exactly limit
        // bytes still passes.
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            failure = EFBIG;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    if (failure)
        bytes.clear();
    return failure;
}

std::string Problem(int error, std::size_t limit)
{
    if (error != EFBIG)
        return std::strerror(error);
    return limit % (std::size_t{1} << 20) == 0 ? "it is larger than " + std::to_string(limit >> 20) + " MiB"
                                               : "it is larger than " + std::to_string(limit) + " bytes";
}
}
