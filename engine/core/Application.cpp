// Application state and the dispatch of platform events to behaviours.
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace {

// Holds the facts about the running application in one process-wide state and passes quit, pause
// and focus on to the current World, which keeps those flags itself. The data folder is worked out
// when PersistentDataPath first needs it and is then kept. Since the default contains the
// product's identifier, SetProduct has to run before that first call; a later change of identifier
// doesn't alter the stored path.
struct ApplicationState {
    ProductFacts product;
    int targetFrameRate = -1;
    std::string persistentDataPath;
#ifdef NDEBUG
    bool debugBuild = false;
#else
    bool debugBuild = true;
#endif
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// An environment variable that is set but empty counts as missing. With no XDG_DATA_HOME, a HOME
// of /home/user and the identifier "game", the result is /home/user/.local/share/game. The
// temporary folder is the last resort.
std::string DefaultDataFolder() {
    std::filesystem::path base;
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0') {
        base = dataHome;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return (base / std::string(Application::Identifier())).string();
}

}  // namespace

std::string_view Application::ProductName() {
    return State().product.name;
}

std::string_view Application::Identifier() {
    return State().product.identifier;
}

std::string_view Application::Version() {
    return State().product.version;
}

int Application::VersionCode() {
    return State().product.versionCode;
}

void Application::SetProduct(const ProductFacts& product) {
    // Copies the views, not the characters they point to, which is why the texts must stay alive.
    State().product = product;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

std::string Application::PersistentDataPath() {
    ApplicationState& state = State();
    // An empty path means "not chosen yet", so setting an empty folder brings the default back on
    // the next call.
    if (state.persistentDataPath.empty()) state.persistentDataPath = DefaultDataFolder();
    std::error_code error;
    // Runs on every call, so a folder removed in the meantime is made again; an existing one is no
    // error. The error_code form reports a failure without throwing: it is logged, and the path is
    // returned all the same.
    std::filesystem::create_directories(state.persistentDataPath, error);
    if (error)
        Log::Error("Persistent data folder {} couldn't be created: {}", state.persistentDataPath,
                   error.message());
    return state.persistentDataPath;
}

void Application::SetPersistentDataPath(std::string folder) {
    // Only stores the path. The folder is created by the next PersistentDataPath call, and files
    // in the former folder stay there.
    State().persistentDataPath = std::move(folder);
}

bool Application::IsDebugBuild() {
    return State().debugBuild;
}
void Application::SetDebugBuild(bool debugBuild) {
    State().debugBuild = debugBuild;
}

void Application::Quit() {
    detail::World::Current().RequestQuit();
}
bool Application::IsQuitRequested() {
    return detail::World::Current().IsQuitRequested();
}

void Application::NotifyPause(bool paused) {
    detail::World::Current().NotifyPause(paused);
}
void Application::NotifyFocus(bool focused) {
    detail::World::Current().NotifyFocus(focused);
}
bool Application::IsPaused() {
    return detail::World::Current().IsPaused();
}
bool Application::IsFocused() {
    return detail::World::Current().IsFocused();
}

}  // namespace engine
