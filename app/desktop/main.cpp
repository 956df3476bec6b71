// Entry point of the desktop game. Without a display it says so and hands over to the
// headless runner built beside it, with the same arguments.
#include <cstdio>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/desktop/DesktopRunner.h"
#include "app/install/StartLevel.h"
#include "engine/core/Application.h"
#include "app/install/InstallGame.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "services/ServicesInstall.h"

namespace {

int RunHeadlessInstead(int argc, char** argv) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
    const std::filesystem::path headless =
        self.parent_path().parent_path() / "headless" / "volley_knight_headless";
    if (ec || !std::filesystem::exists(headless)) {
        std::fprintf(stderr, "No display found, and no headless runner at %s.\n", headless.string().c_str());
        return 1;
    }
    std::fprintf(stderr, "No display found: running the headless runner (%s) instead.\n",
                 headless.string().c_str());
    std::vector<std::string> arguments = {headless.string()};
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    execv(headless.c_str(), pointers.data());
    std::perror("volley_knight: cannot start the headless runner");
    return 1;
}

// The game's first scene, the first of the build list, as the headless runner starts it.
void StartGame() {
    InstallServices(engine::Application::PersistentDataPath(), LinkOpening::Desktop);
    if (!engine::SceneDocuments::Install()) {
        engine::Log::Error("Desktop: the game's scenes could not be read; showing an empty world");
        return;
    }
    engine::SceneManager::LoadScene(0);
}

constexpr const char* kUsage =
    "usage: volley_knight [--start-level N]\n"
    "  --start-level N: once the main menu shows, start level N of the current theme's first\n"
    "                   chapter as its start button would\n";

// The desktop's one option; 0 without it, -1 after a message for anything else.
int ParseDesktopStartLevel(int argc, char** argv) {
    int level = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") continue;  // what a wrapper script may put before the game's options
        if (arg == "--start-level" && i + 1 < argc) {
            if (const std::optional<int> parsed = ParseStartLevel(argv[++i])) {
                level = *parsed;
                continue;
            }
        }
        std::fprintf(stderr, "volley_knight: %s is not understood\n%s", arg.c_str(), kUsage);
        return -1;
    }
    return level;
}

}  // namespace

int main(int argc, char** argv) {
    const int startLevel = ParseDesktopStartLevel(argc, argv);
    if (startLevel < 0) return 2;
    InstallGame();
    DesktopRunner runner;
    if (!runner.Open()) return RunHeadlessInstead(argc, argv);
    StartLevel start(startLevel);
    runner.Run(StartGame, [&start, startLevel] {
        if (startLevel > 0) start.Step();
    });
    return 0;
}
