// Settings files of any bytes: opening never crashes, and whatever the store
// kept survives being written back and read again, value for value.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/Harness.h"
#include "engine/FileSettings.h"

namespace {
void Fail(const char* what)
{
    std::fprintf(stderr, "settings round trip: %s\n", what);
    std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TemporaryFolder folder("outwit-fuzz-settings");
    for (auto& entry : std::filesystem::directory_iterator(folder.Path()))
        std::filesystem::remove_all(entry.path());
    const auto file = folder.Path() / FileSettings::fileName;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    DataErrors problems;
    auto settings = FileSettings::Open(file, &problems);
    const auto kept = settings->Values();
    // The text the store writes parses back to the same values, with no complaint.
    ParsedSettings reread = ParseSettings(SettingsToJson(kept));
    if (!reread.fileProblem.empty() || !reread.keyProblems.empty())
        Fail("the written text is not read back cleanly");
    if (reread.values != kept)
        Fail("the written text reads back as other values");
    // And through the file: written, reopened, the same.
    if (!settings->Write())
        Fail(settings->LastWriteProblem().c_str());
    settings.reset();
    DataErrors again;
    auto reopened = FileSettings::Open(file, &again);
    if (!again.empty())
        Fail(again.front().Describe().c_str());
    if (reopened->Values() != kept)
        Fail("the reopened file holds other values");
    return 0;
}
