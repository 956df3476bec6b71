// The cloud attribute file of the maker's SDK as found in the persistent data folder,
// read through the bridge by every promotion feature: the typed reads, the splash
// pictures' "address&md5" values and the native video's ";" lists. A file that does not
// parse adds nothing; whatever parses reads back the same through the bridge, and the
// readers never throw or queue a download with an unchecked MD5.
#include <nlohmann/json.hpp>

#include <filesystem>

#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "engine/core/Application.h"
#include "platform/host/HostBridge.h"
#include "platform/maker/DesktopHost.h"
#include "promo/native/NativeVideoManager.h"
#include "promo/native/VideoCloudAttributeMessage.h"
#include "promo/splash/SplashDecision.h"
#include "promo/util/CloudHelper.h"
#include "promo/util/Utils.h"
#include "services/sdk/VostrandSDK.h"

namespace {

using fuzzing::Require;
using Orbivo::CloudHelper;

constexpr std::string_view kKeys[] = {
    CloudHelper::PROMOTE_GAME_SPLASH_PIC_URL_540_960,
    CloudHelper::PROMOTE_GAME_SPLASH_PIC_URL_720_1280,
    CloudHelper::PROMOTE_GAME_SPLASH_PIC_URL_1080_1920,
    CloudHelper::PROMOTE_GAME_SPLASH_BTN_URL,
    CloudHelper::PROMOTE_GAME_SPLASH_LOAD_ENABLE,
    CloudHelper::PROMOTE_GAME_SPLASH_SHOW_ENABLE,
    CloudHelper::PROMOTE_GAME_SPLASH_SHOWTIME,
    CloudHelper::PROMOTE_GAME_SPLASH_SHOW_INTERVAL,
    CloudHelper::PROMOTE_GAME_SPLASH_SHOW_TIMES,
    CloudHelper::PROMOTE_GAME_SPLASH_LABEL_NUM,
    CloudHelper::PROMOTE_GAME_SPLASH_PACKAGE,
    CloudHelper::PROMOTE_GAME_SPLASH_PKG_URL,
    CloudHelper::PROMOTE_GAME_SPLASH_DISTANCE,
    CloudHelper::PROMOTE_GAME_TOVIX_VIDEO_COORD,
    CloudHelper::PROMOTE_GAME_YSAD_ENABLE,
    CloudHelper::PROMOTE_GAME_YSAD_PACKAGE,
    CloudHelper::PROMOTE_GAME_YSAD_PKG_URL_FORMAT,
    CloudHelper::PROMOTE_GAME_YSAD_PKG_URL_CHANNEL,
    CloudHelper::PROMOTE_GAME_YSAD_VIDEO_URL,
    CloudHelper::PROMOTE_GAME_YSAD_TEXT_TITLE,
    CloudHelper::PROMOTE_GAME_YSAD_IMAGE_URL,
    CloudHelper::PROMOTE_GAME_YSAD_SHOW_INTERVAL,
    CloudHelper::PROMOTE_GAME_YSAD_VIDEO_COORD,
    CloudHelper::PROMOTE_GAME_YSAD_LABLE_NUM_NEW,
    CloudHelper::PROMOTE_GAME_TOVIX_ENABLE,
    CloudHelper::PROMOTE_GAME_TOVIX_SHOW_INTERVAL,
};

// The desktop host over a memory-only maker database, installed once. The persistent
// folder is not the native videos' folder, so every download the lists ask for is refused
// before it reaches the network.
platform::DesktopMakerSdk& Sdk() {
    static const platform::DesktopHost host = [] {
        const std::filesystem::path persistent = fuzzing::ScratchFolder() / "persistent";
        std::filesystem::create_directories(persistent);
        engine::Application::SetPersistentDataPath(persistent.string());
        platform::HostBridge::Reset();
        VostrandSDK::Reset();
        return platform::InstallDesktopHost("");
    }();
    return *host.makerSdk;
}

bool IsLowerHex(const std::string& md5) {
    if (md5.size() != 32) return false;
    for (const char c : md5) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

void ReadNativeVideoLists() {
    Orbivo::VideoCloudAttributeMessage message((fuzzing::ScratchFolder() / "native").string(),
                                               Orbivo::NativeVideoManager::Keys());
    for (const std::string& md5 : message.GetVideoLink()) {
        Require(md5.empty() || IsLowerHex(md5), "a native video is named by a clean MD5 or skipped");
    }
    for (const std::string& package : message.PackageNames()) {
        const std::string link = message.JumpLink(package);
        Require(link.empty() || Orbivo::VideoCloudAttributeMessage::IsDottedPackage(package),
                "a store link is made only for a dotted package");
    }
    (void)message.GetTitleName();
    for (const auto& [md5, info] : message.Infos) {
        Require(IsLowerHex(md5), "a listed native video has a clean MD5");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    platform::DesktopMakerSdk& sdk = Sdk();
    sdk.Cloud() = platform::CloudAttributes();
    const std::string_view text = fuzzing::AsText(data, size);
    const bool read = sdk.Cloud().Overlay(text, "fuzz");
    if (read) {
        // Every value reads back as the file writes it: a text as it stands, an integer in
        // its own digits.
        const nlohmann::json parsed = nlohmann::json::parse(text);
        for (const auto& [key, value] : parsed.items()) {
            Require(sdk.Cloud().Find(key) == (value.is_string() ? value.get<std::string>() : value.dump()),
                    "a cloud value reads back as the file writes it");
        }
    }
    if (!read) {
        for (const std::string_view key : kKeys) {
            Require(!CloudHelper::GetString(key).has_value(), "a refused file adds no value");
        }
    }
    for (const std::string_view key : kKeys) {
        const std::optional<std::string> value = CloudHelper::GetString(key);
        Require(value == sdk.Cloud().Find(key), "a value reads back the same through the bridge");
        (void)CloudHelper::GetInt(key, 7);
        (void)CloudHelper::GetBool(key, true);
        const Orbivo::SplashPicture picture = Orbivo::SplashPicture::Parse(value);
        Require(!picture.hasTwoParts || (IsLowerHex(picture.md5) && !picture.url.empty()),
                "a splash picture counts only with an address and a clean MD5");
    }
    ReadNativeVideoLists();
    return 0;
}
