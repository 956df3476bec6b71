// The process-wide preference store and where it lives by default.
#include "engine/prefs/Prefs.h"

#include <cstdlib>

namespace engine {
namespace {

std::shared_ptr<PrefsStore>& CurrentStore() {
    static std::shared_ptr<PrefsStore> store;
    return store;
}

}  // namespace

void Prefs::Open(const std::filesystem::path& folder) {
    CurrentStore() = PrefsStore::Open(folder);
}

void Prefs::Close() {
    CurrentStore().reset();
}

std::filesystem::path Prefs::DefaultFolder() {
    constexpr const char* kGameFolder = "VolleyKnight";
    // Relative values are to be ignored, as the base-directory convention says.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / kGameFolder;
    }
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "share" / kGameFolder;
    }
    return std::filesystem::path("VolleyKnightData");
}

const std::shared_ptr<PrefsStore>& Prefs::Current() {
    std::shared_ptr<PrefsStore>& store = CurrentStore();
    if (!store) store = PrefsStore::Open(DefaultFolder());
    return store;
}

}  // namespace engine
