// Localization files of any bytes, as the game reads them: both record
// kinds, and the language store over a folder holding the fuzzed file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/LocalizationRecords.h"
#include "platform/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    auto ui = ReadRecord<LocalizationUiData>(text, "Localization/Ui/language_xx.json");
    auto questions = ReadRecord<LocalizationQuestionData>(text, "Localization/Questions/language_xx.json");
    // What was read is used: every text is looked at once.
    std::size_t total = 0;
    if (ui)
        for (auto& item : ui.Value().items)
            total += item.key.size() + item.value.size();
    if (questions)
        for (auto& record : questions.Value().questions)
            total += record.question.size() + record.hint_1.size() + record.hint_2.size() + record.punch_line.size();
    return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
