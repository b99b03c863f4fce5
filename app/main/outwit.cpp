// outwit: the headless runner, the settings tool and new-level, without the window's
// libraries, so that a scripted run starts in milliseconds and stays small.
// Every other command line (the window, screenshots, `check`, --help) runs
// in outwit-desktop beside it, with the same arguments.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/command/CommandLine.h"
#include "app/headless/HeadlessRunner.h"
#include "app/command/NewLevelCommand.h"
#include "app/command/SettingsCommand.h"

namespace {
int RunInDesktopBuild(char** argv)
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    std::filesystem::path desktop
        = (error ? std::filesystem::path(argv[0]).parent_path() : self.parent_path()) / "outwit-desktop";
    execv(desktop.c_str(), argv);
    std::cerr << "outwit: cannot start " << desktop.string() << ": " << std::strerror(errno) << "\n";
    return ExitCode::failure;
}
}

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto parsed = ParseCommandLine(arguments);
    if (parsed) {
        const CommandLine& line = parsed.Value();
        // Edit mode checks scenes as `outwit check` does, with the window's fonts.
        if (line.command == CommandKind::Play && line.options.headless && line.options.screenshot.empty() && !line.options.edit)
            return RunHeadless(line.options, std::cout, std::cerr, nullptr);
        if (line.command == CommandKind::Settings)
            return RunSettings(line.options.profile, line.assignments, std::cout, std::cerr);
        if (line.command == CommandKind::NewLevel)
            return RunNewLevel({line.options.assets, line.newLevel, line.likeLevel}, std::cout, std::cerr);
    }
    // Mistakes on the command line are reported there too, in one wording.
    return RunInDesktopBuild(argv);
}
