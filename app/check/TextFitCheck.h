// Part of `outwit check`: every label of a scene, with every localized text
// that can reach it in every language, must fit its box at least at its
// minimum size, laid out by the same rule and font the game draws with.
//
// A text reaches a label from a LocalizedText on the same object, or from
// code that fills labels by path (the level header and popups, the main
// menu's relabelling); those paths are listed in TextFitCheck.cpp next to
// the code that writes them. A label that nothing localizes is measured with
// the text its scene gives it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/window/FontMetrics.h"
#include "platform/Result.h"
#include "platform/SceneObject.h"

// The localized texts of one language, as the game reads them.
struct LanguageTexts {
    std::string language;                                    // the file suffix: "de"
    std::vector<std::pair<std::string, std::string>> items;  // key, value, in file order
    struct Question {
        std::string question, hint_1, hint_2, punch_line;
    };
    std::vector<Question> questions;

    const std::string* FirstWithKey(const std::string& key) const;
    const std::string* FirstContainingKey(const std::string& key) const;
};

class TextFitCheck {
public:
    // An empty font means the game's own choice (the system's DejaVu).
    explicit TextFitCheck(const std::filesystem::path& font = {});

    // The labels of a loaded scene; `file` and `sceneName` ("Level3") name it in errors.
    DataErrors Check(const std::filesystem::path& assets, const std::string& file, const std::string& sceneName,
        const std::vector<std::unique_ptr<SceneObject>>& roots);
    // The texts are read again at the next check (they changed); the fonts stay.
    void ForgetTexts() { languages_.clear(); }

private:
    const std::vector<LanguageTexts>& Languages(const std::filesystem::path& assets);

    FontMetrics metrics_;
    // Each text in each box is laid out once: the shared HUD's labels show
    // the same texts in every level, and a reload checks them all again.
    using FitKey = std::tuple<std::string, float, float, float, float, bool>;
    std::map<FitKey, TextLayout> fitted_;
    std::map<std::filesystem::path, std::vector<LanguageTexts>> languages_;
};
