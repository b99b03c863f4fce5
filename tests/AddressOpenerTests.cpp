// Addresses handed to the system: only web and mail addresses a player can
// read for what they are, and every opener started is reaped.
#include <gtest/gtest.h>

#include <chrono>
#include <dirent.h>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "TestWorld.h"
#include "engine/SystemOpen.h"
#include "platform/Application.h"

namespace {
// Children of this process, running or ended and not yet reaped.
int Children()
{
    int children = 0;
    DIR* proc = ::opendir("/proc");
    while (dirent* entry = proc ? ::readdir(proc) : nullptr) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // pid (name) state ppid ...: the name may hold spaces, so read after its closing bracket.
        auto close = line.rfind(')');
        char state = 0;
        int parent = 0;
        if (close != std::string::npos && std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2
            && parent == ::getpid())
            ++children;
    }
    if (proc)
        ::closedir(proc);
    return children;
}
}

TEST(AddressOpener, OnlyPlainWebAndMailAddressesAreOpened)
{
    const char* const refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "data:text/html,<script>",
        "smb://server/share",
        "/etc/passwd",
        "outwit.example",
        " https://outwit.example",
        "https://outwit.example ",
        "https://outwit.example/a b",
        "-https://outwit.example",
        "https://",
        "https:///path",
        "https://outwit.example/\xe2\x80\xae"
        "exe.txt",                              // right-to-left override
        "https://outwit.example/\xe2\x80\x8b",  // zero-width space
        "https://outwit.example/\x1b"
        "[2J",
        "https://outwit.example/\xff",
        "mailto:",
        "mailto:a@outwit.example?attach=/etc/passwd",
        "mailto:a@outwit.example?subject=x&Attachment=~/.ssh/id_rsa",
        "mailto:a@outwit.example?%61ttach=/etc/passwd",
        // Padded or split names that a mail program may still read as attach.
        "mailto:a@outwit.example?subject=x&%20attach=/etc/passwd",
        "mailto:a@outwit.example?attach%20=/etc/passwd",
        "mailto:a@outwit.example?at%C2%ADtach=/etc/passwd",
        "mailto:a@outwit.example?%09attachment=/etc/passwd",
        "mailto:a@outwit.example?%FFattach=/etc/passwd",
        "mailto:a@outwit.example?subject=Problem Report",  // a raw space
        // Characters that draw as nothing or as a plain space.
        "https://outwit.example/\xc2\xad",          // soft hyphen
        "https://outwit.example/\xcd\x8f",          // combining grapheme joiner
        "https://outwit.example/\xe1\x85\x9f",      // Hangul choseong filler
        "https://outwit.example/\xe3\x85\xa4",      // Hangul filler
        "https://outwit.example/\xef\xbf\xb9",      // interlinear annotation anchor
        "https://outwit.example/\xf3\xa0\x80\x81",  // language tag
        "https://outwit.example/\xc2\xa0",          // no-break space
        "https://outwit.example/\xe3\x80\x80",      // ideographic space
        "https://outwit.example/\xe2\x80\xaf",      // narrow no-break space
        "",
    };
    for (const char* address : refused)
        EXPECT_TRUE(RefusedAddress(address).has_value()) << address;
    const char* const opened[] = {
        "https://outwit.example/privacy",
        "HTTPS://outwit.example",
        "http://outwit.example/games?id=1&b=2",
        "https://store.outwit.example/store/apps/details?id=com.outwit.trickpuzzle",
        "https://outwit.example/über",
        "mailto:support@outwit.example?subject=Problem%20Report&body=Please%20describe%20us%20your%20problem:",
        "mailto:support@outwit.example?subject=%C3%9Cber",
    };
    for (const char* address : opened)
        EXPECT_EQ(RefusedAddress(address), std::nullopt) << address;
}

TEST(AddressOpener, ARefusedAddressIsLoggedAndNeverReachesTheSystem)
{
    TestWorld test;
    EXPECT_FALSE(Application::OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(test.world.Device().Requests().empty()) << "no driver is ever asked to open it";
    auto errors = test.world.TraceLog().OfKind("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("file:///etc/passwd"), std::string::npos) << errors[0].text;
    EXPECT_NE(errors[0].text.find("only https:, http: and mailto:"), std::string::npos) << errors[0].text;
}

TEST(AddressOpener, EveryOpenerStartedIsReaped)
{
    ASSERT_EQ(Children(), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(OpenWithSystem("https://outwit.example", "true"));
    // The openers end at once; their reaping gets a bounded moment, generous
    // because a loaded two-core machine may not run the reaping threads soon.
    // Counting every child, not only the ended ones: one still running is not
    // reaped yet either, and would turn into a zombie right after the check.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Children() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Children(), 0);
}
