// `outwit new-level N [--like M]`: starts level N where a level maker would
// otherwise copy files by hand: its scene with the shared HUD (or level M's
// puzzle), its picture folder, its seven question records marked as not
// written yet, numerOfLevels, and its rows in the docs. `outwit check`
// refuses the level until its texts, solution and wrong move are done.
#pragma once

#include <filesystem>
#include <iosfwd>

struct NewLevelRequest {
    std::filesystem::path assets;  // the assets folder; docs/ and tests/ sit beside it
    int level = 0;
    int like = 0;  // the level whose puzzle and pictures the new one starts from; 0 for none
};

// Checks everything first and writes nothing when a file is missing or the
// level would leave a gap or overwrite one; lists what it wrote and what
// comes next on out, mistakes on err. Returns the exit code.
int RunNewLevel(const NewLevelRequest& request, std::ostream& out, std::ostream& err);
