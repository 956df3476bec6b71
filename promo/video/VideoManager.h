// The video cards' connection to the recommendation service and their video list. The
// service's answer names each video by the MD5 of its file; files are downloaded into
// "Videos" of the persistent data folder as "<md5>.mp4" and played only once cached with
// that MD5. Main thread; the service's callback reaches it through Loom.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameContext.h"
#include "platform/host/HostClass.h"
#include "promo/video/KeyedList.h"
#include "promo/video/VerifiedFiles.h"

namespace Orbivo {

// The list's state, one per world.
struct VideoManagerState {
    platform::HostClassRef TovixCloudV5;
    bool _isInit = false;
    std::string lastTovixInfoString;
    std::string lastBadInfoString;  // a broken answer, not read again
    KeyedList<std::string> videoLinks;
    KeyedList<std::string> links;
    KeyedList<std::string> titles;
    KeyedList<std::string> packages;
    KeyedList<std::string> VideoPath;  // md5 -> verified cached file
    std::string _path;
    int PlayerIntervalTimes = 0;
    VerifiedFiles verified;
};

class VideoManager {
public:
    static constexpr std::string_view AndroidObjectName = "org.dunmarrow.recommend.cloudv5.TovixCloudV5";
    static constexpr std::string_view kFolder = "Videos";
    static constexpr std::string_view kExtension = ".mp4";

    using State = VideoManagerState;
    static inline engine::ContextField<State> state;

    static void Init();
    // Runs Init on first use; true when the service says the cards are on.
    static bool GetEnable();
    // Refreshes the list from the service's answer.
    static void GetVideo();
    // Drops a lost or broken video everywhere, deletes its file, then refreshes.
    static void FileLost(const std::string& key);
    static std::string Label();
    static std::string GetInstalledPackages();
    static void LoadVideo(const std::string& name, const std::string& url);
    // The cached file of `key` still holds its MD5 and the service still lists it.
    static bool IsPlayable(const std::string& key);
    [[nodiscard]] static std::string FileOf(const std::string& key);
    [[nodiscard]] static int PlayerIntervalTimes() { return state->PlayerIntervalTimes; }

private:
    static void ReconcileFolder(std::vector<std::string>& toFetch);
};

}  // namespace Orbivo
