// The native promotion video's list, built from cloud attributes: a switch, the page it
// may show on, the play interval, and three ";"-separated lists matched by position
// (videos as "address&md5", packages, titles), with a store-link template and a referrer
// channel. Videos of installed apps are left out; the rest are cached under their MD5.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "promo/video/KeyedList.h"
#include "promo/video/VerifiedFiles.h"

namespace Orbivo {

class VideoCloudAttributeMessage {
public:
    struct Key {
        std::string KeyForSwitch;
        std::string KeyForPackage;
        std::string KeyForJumpLink;
        std::string KeyForChanel;
        std::string KeyForVideoUrl;
        std::string KeyForTitle;
        std::string KeyForImage;
        std::string KeyForIntervalTimes;
        std::string KeyForPage;
    };
    struct VideoInfo {
        std::string Titles;
        std::string Package;
        std::string JumpLink;
        std::string ImagePath;
        std::string VideoPath;
    };

    VideoCloudAttributeMessage(std::string directory, Key key);

    [[nodiscard]] bool Switch() const;
    [[nodiscard]] std::string Chanel() const;
    [[nodiscard]] std::string JumpLink() const;
    // The store link for one package; empty without a template or for a package that is
    // not a dotted identifier (it would change the link's meaning).
    [[nodiscard]] std::string JumpLink(const std::string& package) const;
    // The MD5s of the video list in order; fills _videosUrl.
    std::vector<std::string> GetVideoLink();
    [[nodiscard]] std::vector<std::string> PackageNames() const;
    [[nodiscard]] std::vector<std::string> GetTitleName() const;
    void RefreshMessage();
    void DownLoadVideo();
    void LoadVideo(const std::string& name, const std::string& url);
    void FileLost(const std::string& key);
    // The cached file still holds its MD5 (hashed once per file version).
    bool IsIntact(const std::string& key);

    // "com.maker.game": letters, digits and "_" in at least two parts joined by ".",
    // each part starting with a letter.
    [[nodiscard]] static bool IsDottedPackage(std::string_view package);

    Key _key;
    std::string _directory;
    KeyedList<VideoInfo> Infos;
    KeyedList<std::string> _videosUrl;
    KeyedList<std::string> VideoPath;
    int IntervalTimes = 0;
    int ShouldShowPageId = -1;
    std::string _linkWithoutPackage;
    std::string _chanel;
    std::string _videoUrlInfoString;
    KeyedList<std::string> ImagePath;

private:
    std::string Read(const std::string& key) const;
    VerifiedFiles m_verified;
    // Downloads finishing after this list is gone must not touch it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Orbivo
