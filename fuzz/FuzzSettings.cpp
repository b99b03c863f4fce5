// Settings files of any bytes: opening never crashes, and whatever the store
// kept survives being written back and read again, value for value.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "app/Harness.h"
#include "fuzz/FuzzFailure.h"
#include "engine/FileSettings.h"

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
        FuzzFailure("settings round trip", "the written text is not read back cleanly");
    if (reread.values != kept)
        FuzzFailure("settings round trip", "the written text reads back as other values");
    // And through the file: written, reopened, the same.
    if (!settings->Write())
        FuzzFailure("settings round trip", settings->LastWriteProblem().c_str());
    settings.reset();
    DataErrors again;
    auto reopened = FileSettings::Open(file, &again);
    if (!again.empty())
        FuzzFailure("settings round trip", again.front().Describe().c_str());
    if (reopened->Values() != kept)
        FuzzFailure("settings round trip", "the reopened file holds other values");
    return 0;
}
