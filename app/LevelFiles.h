// Where a level's files live and what marks one as unfinished, said once for
// `outwit new-level`, which starts a level, and `outwit check`, which refuses
// it until its texts, its solution and its wrong move are done.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace LevelFiles {
// Starts every text of a new level's records until someone writes it in its language.
inline constexpr std::string_view untranslatedMark = "[untranslated] ";

inline std::string SceneName(int level) { return "Level" + std::to_string(level); }
inline std::filesystem::path Scene(const std::filesystem::path& assets, int level)
{
    return assets / "Scenes" / (SceneName(level) + ".json");
}
inline std::filesystem::path Pictures(const std::filesystem::path& assets, int level)
{
    return assets / "Pictures" / "Levels" / SceneName(level);
}
// The script "Show me" plays, shipped with the assets.
inline std::filesystem::path Solution(const std::filesystem::path& assets, int level)
{
    return assets / "Solutions" / (SceneName(level) + ".json");
}
// The checkout the assets folder sits in: its docs/ and tests/ are beside it.
inline std::filesystem::path Checkout(const std::filesystem::path& assets)
{
    std::filesystem::path folder = assets.lexically_normal();
    if (folder.filename().empty())
        folder = folder.parent_path();
    return folder.parent_path();
}
// Wrong moves are the tests' scripts, never shipped: tests/levels/ of the checkout.
inline std::filesystem::path WrongMoves(const std::filesystem::path& assets) { return Checkout(assets) / "tests" / "levels"; }
inline std::filesystem::path WrongMove(const std::filesystem::path& assets, int level)
{
    return WrongMoves(assets) / SceneName(level) / "wrong.json";
}
}
