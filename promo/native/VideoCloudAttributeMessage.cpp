/*
 * Joins the cloud's video, package and title lists into Infos and brings the cache folder in line
 * with them. RefreshMessage fills _videosUrl with the wanted videos and drops those that may not
 * show. DownLoadVideo then scans the folder, moves intact files from _videosUrl to VideoPath and
 * downloads what is left; a finished download adds its own VideoPath entry later. The MD5 is the
 * key in these lists and also the file's name, so a video can be shown once both Infos and
 * VideoPath hold it.
 */
#include "promo/native/VideoCloudAttributeMessage.h"

#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/crypto/Url.h"
#include "promo/util/CloudHelper.h"
#include "promo/util/DownLoad.h"
#include "promo/util/OrbivoAndroidUtil.h"
#include "promo/util/Utils.h"

namespace Orbivo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPackageMarker = "details?id=";
constexpr std::string_view kChannelMarker = "&referrer=utm_source%3D";
constexpr std::string_view kExtension = ".mp4";

// Keeps empty parts so that positions still match between lists: "a;;b" gives "a", "" and "b", and
// "a;" gives "a" and "". Empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// A list shorter than the videos reads as empty text past its end.
std::string At(const std::vector<std::string>& list, size_t index) {
    return index < list.size() ? list[index] : std::string();
}

void InsertAfter(std::string& text, std::string_view marker, const std::string& value) {
    const size_t at = text.find(marker);
    if (at != std::string::npos) text.insert(at + marker.size(), value);
}

}  // namespace

VideoCloudAttributeMessage::VideoCloudAttributeMessage(std::string directory, Key key)
    : _key(std::move(key)), _directory(std::move(directory)) {
    IntervalTimes = CloudHelper::GetInt(_key.KeyForIntervalTimes, 0);
    ShouldShowPageId = CloudHelper::GetInt(_key.KeyForPage, -1);
    RefreshMessage();
}

std::string VideoCloudAttributeMessage::Read(const std::string& key) const {
    try {
        return CloudHelper::GetString(key).value_or("");
    } catch (const std::exception& error) {
        engine::Log::Warning("Native video: the cloud value {} cannot be read: {}", key, error.what());
        return {};
    }
}

bool VideoCloudAttributeMessage::Switch() const {
    return CloudHelper::GetBool(_key.KeyForSwitch, false);
}

std::string VideoCloudAttributeMessage::Chanel() const {
    return Read(_key.KeyForChanel);
}

std::string VideoCloudAttributeMessage::JumpLink() const {
    return Read(_key.KeyForJumpLink);
}

// partStart is true where a letter must come next. "com..game" fails at the second dot, "com." at
// the end because a part is still due, and "game" because it has one part.
bool VideoCloudAttributeMessage::IsDottedPackage(std::string_view package) {
    int parts = 0;
    bool partStart = true;
    for (const char c : package) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '.') {
            if (partStart) return false;
            partStart = true;
            continue;
        }
        if (partStart) {
            if (!std::isalpha(byte)) return false;
            partStart = false;
            ++parts;
        } else if (!std::isalnum(byte) && c != '_') {
            return false;
        }
    }
    return !partStart && parts >= 2;
}

std::string VideoCloudAttributeMessage::JumpLink(const std::string& package) const {
    if (_linkWithoutPackage.empty() || !IsDottedPackage(package)) return {};
    std::string link = _linkWithoutPackage;
    // Each value goes right after its marker: "details?id=&referrer=utm_source%3D" with
    // com.maker.game and channel x becomes "details?id=com.maker.game&referrer=utm_source%3Dx". A
    // marker the template lacks is passed over.
    InsertAfter(link, kPackageMarker, package);
    InsertAfter(link, kChannelMarker, engine::Url::Escape(_chanel));
    return link;
}

std::vector<std::string> VideoCloudAttributeMessage::GetVideoLink() {
    _videoUrlInfoString = Read(_key.KeyForVideoUrl);
    _videosUrl.Clear();
    std::vector<std::string> md5s;
    for (const std::string& entry : Split(_videoUrlInfoString, ';')) {
        auto [url, md5Text] = Util::Utils::SplitAddressAndMd5(entry);
        const auto md5 = Util::Utils::NormalisedMd5(md5Text);
        if (!md5) {
            engine::Log::Warning("Native video: '{}' names no MD5 of 32 hexadecimal digits; skipped", entry);
            md5s.emplace_back();  // keeps the positions of the other lists
            continue;
        }
        md5s.push_back(*md5);
        _videosUrl.Add(*md5, url);
    }
    return md5s;
}

std::vector<std::string> VideoCloudAttributeMessage::PackageNames() const {
    return Split(Read(_key.KeyForPackage), ';');
}

std::vector<std::string> VideoCloudAttributeMessage::GetTitleName() const {
    return Split(Read(_key.KeyForTitle), ';');
}

void VideoCloudAttributeMessage::RefreshMessage() {
    // With the switch off, the lists and the cached files stay as they were.
    if (!Switch()) return;
    Infos.Clear();
    _chanel = Chanel();
    _linkWithoutPackage = JumpLink();
    const std::vector<std::string> md5s = GetVideoLink();
    // An empty list, also after a failed read, ends the refresh before the folder scan, so cached
    // files are kept; the cleared Infos stops them from being handed out.
    if (md5s.empty()) return;
    const std::vector<std::string> packages = PackageNames();
    const std::vector<std::string> titles = GetTitleName();
    for (size_t i = 0; i < md5s.size(); ++i) {
        const std::string& md5 = md5s[i];
        if (md5.empty()) continue;
        const std::string package = At(packages, i);
        if (OrbivoAndroidUtil::IsInstalled(package)) {
            // Taking the video out of _videosUrl also makes the folder scan delete its cached
            // file.
            _videosUrl.Remove(md5);
            continue;
        }
        if (!IsDottedPackage(package)) {
            engine::Log::Warning("Native video: the package '{}' is not a dotted name; its video is skipped",
                                 package);
            _videosUrl.Remove(md5);
            continue;
        }
        Infos.Add(md5, VideoInfo{At(titles, i), package, JumpLink(package), {}, {}});
    }
    DownLoadVideo();
}

// _videosUrl must be freshly filled on entry. The scan takes cached videos out of it, so a second
// call without GetVideoLink in between would find those files unlisted and delete them.
void VideoCloudAttributeMessage::DownLoadVideo() {
    std::error_code ec;
    fs::create_directories(_directory, ec);
    for (fs::directory_iterator it(_directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // is_regular_file follows links, so links need their own test.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        if (it->path().extension() != kExtension) continue;
        const std::string name = it->path().filename().string();
        const std::string key = name.substr(0, name.find('.'));
        const std::string path = it->path().string();
        if (!_videosUrl.Contains(key)) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
            m_verified.Forget(path);
            Infos.Remove(key);
            VideoPath.Remove(key);
            continue;
        }
        // A file that does not match its MD5 stays in _videosUrl and is fetched again below.
        if (m_verified.Matches(path, key)) {
            VideoPath.Add(key, path);
            _videosUrl.Remove(key);
        }
    }
    // Walks a copy, so changes to _videosUrl while tasks are queued cannot upset the loop.
    for (const auto& [md5, url] : KeyedList<std::string>(_videosUrl)) LoadVideo(md5, url);
}

void VideoCloudAttributeMessage::LoadVideo(const std::string& name, const std::string& url) {
    const std::string path = (fs::path(_directory) / (name + std::string(kExtension))).string();
    DownLoad::DownloadTask task;
    task.FilePath = path;
    task.Url = url;
    task.Md5 = name;
    task.OnDownloadComplete = [this, alive = std::weak_ptr<bool>(m_alive), name,
                               path](DownLoad::DownloadTask&) {
        if (alive.expired()) return;
        // A refresh may have dropped this video while it was downloading, so Infos is asked again
        // before the file is listed.
        if (Infos.Contains(name) && m_verified.Matches(path, name)) VideoPath.Add(name, path);
    };
    task.OnDownloadFailed = [path](DownLoad::DownloadTask&) { engine::Log::Warning("{}下载失败", path); };
    DownLoad::Instance()->AddDownLoadTask(std::move(task));
}

bool VideoCloudAttributeMessage::IsIntact(const std::string& key) {
    const std::string* path = VideoPath.Find(key);
    return path != nullptr && m_verified.Matches(*path, key);
}

// path points into VideoPath, so the file and its hash record go before the entry does. key is
// still used after the first removal and must not refer to text held in these lists. The closing
// refresh queues a new download if the switch is on and the cloud still lists the video.
void VideoCloudAttributeMessage::FileLost(const std::string& key) {
    if (const std::string* path = VideoPath.Find(key)) {
        std::error_code ec;
        fs::remove(*path, ec);
        m_verified.Forget(*path);
    }
    VideoPath.Remove(key);
    _videosUrl.Remove(key);
    Infos.Remove(key);
    RefreshMessage();
}

}  // namespace Orbivo
