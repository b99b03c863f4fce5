// The main menu's relabelling, row by row: which label takes the text of
// which UI key. The menu relabels itself from it, and `outwit check`
// measures these labels in every language, finds a row whose label the
// scene lacks and checks every UI file against the keys.
#pragma once

#include <span>
#include <string>
#include <vector>

class MenuManager;
class SceneObject;
class TextLabel;

// How a row's key picks its UI record: the first, in file order, whose key
// contains the row's key, or whose key equals it.
enum class KeyMatch { Containing, Equal };

struct MainMenuRow {
    // Where the label is: a label of the menu's own, or below one of its
    // objects (or below each day cell) by these child indexes.
    TextLabel* MenuManager::*label = nullptr;
    SceneObject* MenuManager::*below = nullptr;
    bool belowTheDay = false;
    std::vector<std::size_t> children;
    const char* key = "";
    KeyMatch match = KeyMatch::Containing;
    // Runs once for every day cell, with the other rows of the daily dialog.
    bool eachDay = false;
};

std::span<const MainMenuRow> MainMenuRows();

struct MainMenuLabel {
    const MainMenuRow* row;
    // nullptr when the scene has no label there.
    TextLabel* label;
    // The object the row starts from, nullptr when the menu has none.
    const SceneObject* from;
};

// The labels of one menu in the order of its rows, the daily dialog's rows
// once for each day cell.
std::vector<MainMenuLabel> MainMenuLabels(const MenuManager& menu);
