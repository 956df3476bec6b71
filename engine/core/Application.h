// Facts about the running application and the platform events it receives. The runner
// reports pause, focus and quit; each reaches every enabled behaviour on an active object.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the product is; the game states it in one place of its own and installs it.
struct ProductFacts {
    std::string_view name;
    std::string_view identifier;  // also names the default persistent-data folder
    std::string_view version;
    int versionCode = 0;
};

class Application {
public:
    // Empty (0) until the game's installation sets them.
    [[nodiscard]] static std::string_view ProductName();
    [[nodiscard]] static std::string_view Identifier();
    [[nodiscard]] static std::string_view Version();
    [[nodiscard]] static int VersionCode();
    // The texts must outlive the process (literals).
    static void SetProduct(const ProductFacts& product);

    // Frames per second the runner aims for; -1 (the default) lets the platform choose.
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Folder for files that must outlive the process (created on first use). Defaults to
    // $XDG_DATA_HOME (or ~/.local/share) / the identifier; tests and runners may name another.
    [[nodiscard]] static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string folder);

    // True in builds without NDEBUG; a runner may override it.
    [[nodiscard]] static bool IsDebugBuild();
    static void SetDebugBuild(bool debugBuild);

    // Asks the application to end: OnApplicationQuit goes out at the end of the current
    // frame (at once outside a frame), then IsQuitRequested tells the runner to stop.
    static void Quit();
    [[nodiscard]] static bool IsQuitRequested();

    // Called by the runner when the platform pauses / resumes or focus changes.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    [[nodiscard]] static bool IsPaused();
    [[nodiscard]] static bool IsFocused();
};

}  // namespace engine
