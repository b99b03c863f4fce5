// The records of the localization files: the UI texts of a language and the
// questions, hints and punch lines of its levels.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/Json.h"

struct LocalizationItemsUi {
    std::string key;
    std::string value;
};

struct LocalizationUiData {
    std::vector<LocalizationItemsUi> items;
};

// One per level, in level order: element 0 is level 1.
struct LocalizationItemsQuestions {
    std::string id;
    std::string question;
    std::string hint_1;
    std::string hint_2;
    std::string punch_line;
};

struct LocalizationQuestionData {
    std::vector<LocalizationItemsQuestions> questions;
};

template<>
struct RecordFields<LocalizationItemsUi> {
    static constexpr auto fields
        = std::make_tuple(Field("key", &LocalizationItemsUi::key), Field("value", &LocalizationItemsUi::value));
};
template<>
struct RecordFields<LocalizationUiData> {
    static constexpr auto fields = std::make_tuple(Field("items", &LocalizationUiData::items));
};
template<>
struct RecordFields<LocalizationItemsQuestions> {
    static constexpr auto fields = std::make_tuple(Field("id", &LocalizationItemsQuestions::id),
        Field("question", &LocalizationItemsQuestions::question), Field("hint_1", &LocalizationItemsQuestions::hint_1),
        Field("hint_2", &LocalizationItemsQuestions::hint_2), Field("punch_line", &LocalizationItemsQuestions::punch_line));
};
template<>
struct RecordFields<LocalizationQuestionData> {
    static constexpr auto fields = std::make_tuple(Field("questions", &LocalizationQuestionData::questions));
};

// The resource names of a language's two files.
inline std::string UiResourceName(const std::string& suffix) { return "Localization/Ui/language_" + suffix; }
inline std::string QuestionsResourceName(const std::string& suffix) { return "Localization/Questions/language_" + suffix; }
