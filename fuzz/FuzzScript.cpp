// Scripts of any bytes: the reader answers with steps or with errors that
// name the file and place, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/ScriptExpectations.h"
#include "script/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    UseScriptExpectations();
    Script script = Script::FromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzzed.json");
    for (auto& error : script.Errors())
        if (error.file != "fuzzed.json")
            std::abort();
    return 0;
}
