/*
 * Starts the recommendation service once, reads its list of videos and keeps the files on disk in
 * step with it. GetVideo parses the answer and rebuilds the lists, ReconcileFolder strikes the
 * videos already on disk from the fetch list, and LoadVideo requests the rest and records each
 * finished file in VideoPath. IsPlayable tests a video against that state before use, and FileLost
 * removes one from it. The lists share the MD5 as their key, so a change to one usually concerns
 * the others.
 */
#include "promo/video/VideoManager.h"

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/host/HostBridge.h"
#include "promo/util/DownLoad.h"
#include "promo/util/Loom.h"
#include "promo/util/OrbivoAndroidUtil.h"
#include "promo/util/Utils.h"
#include "promo/video/TovixCloudInter.h"
#include "promo/video/VideoData.h"

namespace Orbivo {

namespace fs = std::filesystem;
using platform::HostBridge;

namespace {

std::string Text(const platform::HostValue& value) {
    return value.AsOptionalText().value_or("");
}

}  // namespace

void VideoManager::Init() {
    State& s = state.Get();
    if (s._isInit) return;
    // Set before the steps that can fail, so a start that fails is not repeated: later calls
    // return at once and GetEnable finds no service class.
    s._isInit = true;
    s._path = (fs::path(engine::Application::PersistentDataPath()) / kFolder).string();
    std::error_code ec;
    fs::create_directories(s._path, ec);
    s.TovixCloudV5 = HostBridge::FindClass(AndroidObjectName);
    if (!s.TovixCloudV5) return;
    try {
        HostBridge::CallStatic(s.TovixCloudV5, "init",
                               {platform::HostValue(OrbivoAndroidUtil::CurrentActivity())});
        // The queue exists before the service can call back.
        Loom::Init();
        HostBridge::CallStatic(s.TovixCloudV5, "setTovixCloudInterListener",
                               {platform::HostValue(std::make_shared<TovixCloudInter>())});
        const platform::HostValue interval = HostBridge::CallStatic(s.TovixCloudV5, "getPlayerIntervalTimes");
        // An answer that is not a 32-bit integer counts as 0, which makes the players skip no
        // requests between plays.
        s.PlayerIntervalTimes = interval.As<int32_t>() != nullptr ? *interval.As<int32_t>() : 0;
    } catch (const std::exception& error) {
        engine::Log::Warning("VideoManager: the recommendation service cannot be started: {}", error.what());
        // Without the class reference GetEnable answers false from now on, and GetVideo therefore
        // returns at its first line.
        s.TovixCloudV5 = nullptr;
    }
}

bool VideoManager::GetEnable() {
    Init();
    const State& s = state.Get();
    if (!s.TovixCloudV5) return false;
    try {
        const platform::HostValue enable = HostBridge::CallStatic(s.TovixCloudV5, "getTovixEnable");
        // Only the integer 1 means on; another number or another type counts as off.
        return enable.As<int32_t>() != nullptr && *enable.As<int32_t>() == 1;
    } catch (const std::exception& error) {
        engine::Log::Warning("VideoManager: the service's switch cannot be read: {}", error.what());
        return false;
    }
}

std::string VideoManager::Label() {
    try {
        return Text(HostBridge::CallStatic(state->TovixCloudV5, "GetTovixLabel"));
    } catch (const std::exception&) {
        return {};
    }
}

std::string VideoManager::GetInstalledPackages() {
    try {
        return Text(HostBridge::CallStatic(state->TovixCloudV5, "GetInstalledPackage"));
    } catch (const std::exception&) {
        return {};
    }
}

void VideoManager::GetVideo() {
    // GetEnable runs Init, so past this line the folder path and the service class are set.
    if (!GetEnable()) return;
    State& s = state.Get();
    std::string answer;
    try {
        answer =
            Text(HostBridge::CallStatic(s.TovixCloudV5, "getTovixInfo",
                                        {platform::HostValue(OrbivoAndroidUtil::CurrentActivity()),
                                         engine::Application::Identifier(), engine::Application::Version()}));
    } catch (const std::exception& error) {
        engine::Log::Warning("VideoManager: the service's list cannot be read: {}", error.what());
        return;
    }
    // The players call this on their play requests, so an unchanged answer ends here without
    // parsing, a folder scan or new downloads. An answer already found broken is likewise not
    // parsed or logged again.
    if (answer.empty() || answer == s.lastTovixInfoString || answer == s.lastBadInfoString) return;

    // Read before anything is cleared: a broken answer leaves the lists as they were.
    std::vector<VideoData> entries;
    try {
        entries = Util::Utils::FromJson<VideoData>(answer);
    } catch (const std::exception& error) {
        engine::Log::Warning(
            "VideoManager: the service's answer is not a list of videos ({}); the lists stay", error.what());
        s.lastBadInfoString = answer;
        return;
    }
    s.lastTovixInfoString = answer;
    // VideoPath is left out of the clearing, so videos that are still listed keep their cached
    // path; ReconcileFolder removes the paths of the unlisted files it finds.
    s.videoLinks.Clear();
    s.links.Clear();
    s.titles.Clear();
    s.packages.Clear();
    std::vector<std::string> toFetch;
    for (const VideoData& entry : entries) {
        auto [url, md5Text] = Util::Utils::SplitAddressAndMd5(entry.video_url);
        // The normalised text becomes the key of every list and the name of the file, and it must
        // equal the computed hash character for character.
        const auto md5 = Util::Utils::NormalisedMd5(md5Text);
        if (!md5) {
            engine::Log::Warning("VideoManager: '{}' names no MD5 of 32 hexadecimal digits; skipped",
                                 entry.video_url);
            continue;
        }
        // An entry that Add refuses is neither fetched nor allowed to set the link, title and
        // package under its key.
        if (!s.videoLinks.Add(*md5, url)) continue;
        toFetch.push_back(*md5);
        s.links.Set(*md5, entry.pkg_url);
        s.titles.Set(*md5, entry.text_title);
        s.packages.Set(*md5, entry.package_name);
    }
    // Must run after the lists are filled, because it deletes files they do not name, and before
    // the downloads, because it shortens toFetch. With three videos listed and one intact on disk,
    // two are downloaded.
    ReconcileFolder(toFetch);
    for (const std::string& md5 : toFetch) LoadVideo(md5, *s.videoLinks.Find(md5));
}

void VideoManager::ReconcileFolder(std::vector<std::string>& toFetch) {
    State& s = state.Get();
    std::error_code ec;
    // Only this folder's own files: the native videos live in a folder below it.
    for (fs::directory_iterator it(s._path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // is_regular_file follows a link to its target, so links need a test of their own to be
        // passed over.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (it->path().extension() != kExtension) continue;
        // The key is the name up to its first dot: "abc.mp4" gives "abc".
        const std::string key = name.substr(0, name.find('.'));
        const std::string path = it->path().string();
        if (!s.videoLinks.Contains(key)) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
            s.verified.Forget(path);
            s.VideoPath.Remove(key);
            continue;
        }
        // A listed file whose hash does not match stays on disk and its key stays in toFetch, so
        // the video is requested again for the path that FileOf builds.
        if (s.verified.Matches(path, key)) {
            s.VideoPath.Add(key, path);
            std::erase(toFetch, key);
        }
    }
}

std::string VideoManager::FileOf(const std::string& key) {
    return (fs::path(state->_path) / (key + std::string(kExtension))).string();
}

void VideoManager::LoadVideo(const std::string& name, const std::string& url) {
    const std::string path = FileOf(name);
    DownLoad::DownloadTask task;
    task.FilePath = path;
    task.Url = url;
    task.Md5 = name;
    task.OnDownloadComplete = [name, path](DownLoad::DownloadTask&) {
        // The list may have changed while the download ran, so the key is looked up again. A file
        // that is no longer listed gets no path here and is left for a later ReconcileFolder to
        // delete.
        State& s = state.Get();
        // Verified by the download itself; hashed here once so later plays only stat it.
        if (s.videoLinks.Contains(name) && s.verified.Matches(path, name)) s.VideoPath.Add(name, path);
    };
    task.OnDownloadFailed = [path](DownLoad::DownloadTask&) { engine::Log::Warning("{}下载失败", path); };
    DownLoad::Instance()->AddDownLoadTask(std::move(task));
}

bool VideoManager::IsPlayable(const std::string& key) {
    State& s = state.Get();
    const std::string* path = s.VideoPath.Find(key);
    // The file is checked at each ask because it can change or vanish after its path was recorded;
    // Matches hashes it again only when its size, time or inode differ.
    return path != nullptr && s.videoLinks.Contains(key) && s.verified.Matches(*path, key);
}

void VideoManager::FileLost(const std::string& key) {
    State& s = state.Get();
    // The pointer comes from VideoPath, so the file and its stored hash are dealt with before that
    // list's entry is removed.
    if (const std::string* path = s.VideoPath.Find(key)) {
        std::error_code ec;
        fs::remove(*path, ec);
        s.verified.Forget(*path);
    }
    s.VideoPath.Remove(key);
    s.videoLinks.Remove(key);
    s.links.Remove(key);
    s.titles.Remove(key);
    s.packages.Remove(key);
    engine::Log::Warning("VideoManager: the cached video {} is lost or damaged; it is dropped", key);
    GetVideo();
}

}  // namespace Orbivo
