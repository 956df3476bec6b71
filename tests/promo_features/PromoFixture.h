// A fresh world for the promotion features: the desktop host over a temporary persistent
// folder (maker database, cloud values set by the test, the recommendation service's
// answer file), the preference store there, the package facts with a scripted install
// time, the recording link opener, a scripted calendar clock and a loopback HTTP server.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/install/InstallGame.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/crypto/Md5.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderPipeline.h"
#include "framework/ProductInfo.h"
#include "platform/host/HostBridge.h"
#include "platform/maker/DesktopHost.h"
#include "platform/os/LinkOpener.h"
#include "platform/os/Packages.h"
#include "platform/recommend/DesktopRecommendService.h"
#include "platform/web/Reachability.h"
#include "promo/util/ClickHelper.h"
#include "promo/util/DownLoad.h"
#include "promo/util/WallClock.h"
#include "services/sdk/VostrandSDK.h"
#include "tests/services_support/LoopbackServer.h"
#include "tests/services_support/TempFolder.h"

namespace promo_testing {

using namespace std::chrono;
using TimePoint = system_clock::time_point;

// 2027-03-10 12:00:00 UTC.
inline TimePoint Noon() {
    return sys_days(year(2027) / March / 10) + hours(12);
}

class PromoTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Log::ForceEnabled(true);
        engine::Log::SetStderrEnabled(false);
        engine::Engine::Get().Reset();
        engine::Resources::UnloadAll();
        engine::Screen::SetResolution(1080, 1920);
        InstallGame();
        engine::Application::SetProduct(
            {ProductInfo::Name, ProductInfo::Identifier, ProductInfo::Version, ProductInfo::VersionCode});
        engine::Application::SetPersistentDataPath(m_folder.String());
        engine::Prefs::Open(m_folder.Path());
        InstallHost();
        platform::Reachability::SetScripted(true);
        Orbivo::WallClock::SetScripted(Noon(), minutes(60));
        SetInstalledAt(Noon() - days(30));
        m_opener = std::make_shared<platform::RecordingLinkOpener>();
        platform::LinkOpener::Install(m_opener);
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        engine::Resources::UnloadAll();
        m_server.Stop();
        platform::HostBridge::Reset();
        VostrandSDK::Reset();
        Orbivo::ClickHelper::Reset();
        platform::Packages::Reset();
        platform::Reachability::SetScripted(std::nullopt);
        Orbivo::WallClock::SetScripted(std::nullopt);
        platform::LinkOpener::Install(nullptr);
        engine::Prefs::Close();
        engine::Log::ForceEnabled(false);
        engine::Log::SetStderrEnabled(true);
    }

    // The bridge set up anew over the same folder (a new launch keeps its files).
    void InstallHost() {
        platform::HostBridge::Reset();
        m_host = platform::InstallDesktopHost(m_folder.String());
        platform::InstallRecommendService(m_folder.String());
        VostrandSDK::Reset();
        Orbivo::ClickHelper::Reset();
        platform::HostCallRecorder::Start();
    }
    void SetInstalledAt(TimePoint when) {
        platform::Packages::Reset();
        platform::Packages::AddForTest({std::string(ProductInfo::Identifier),
                                        duration_cast<milliseconds>(when.time_since_epoch()).count()});
    }
    void Cloud(std::string_view key, const std::string& value) {
        m_host.makerSdk->Cloud().Set(std::string(key), value);
    }

    // The click ids logged so far, in order.
    static std::vector<std::string> Clicks() {
        std::vector<std::string> names;
        for (const platform::HostCall& call : platform::HostCallRecorder::Calls()) {
            if (call.method != "putString" || call.args.size() != 2) continue;
            if (call.args[0].AsOptionalText() == "name_s")
                names.push_back(call.args[1].AsOptionalText().value_or(""));
        }
        return names;
    }
    // The text values of one click record's keys (the last record with that id).
    static std::map<std::string, std::string> ClickRecord(const std::string& id) {
        std::map<std::string, std::string> record;
        std::map<std::string, std::string> current;
        const auto calls = platform::HostCallRecorder::Calls();
        for (const platform::HostCall& call : calls) {
            if (call.method == "<init>") current.clear();
            if (call.method != "putString" || call.args.size() != 2) continue;
            current[call.args[0].AsOptionalText().value_or("")] = call.args[1].AsOptionalText().value_or("");
            if (current.count("name_s") && current["name_s"] == id) record = current;
        }
        return record;
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Get().Tick();
    }
    // Frames until `done` or a minute of wall time (downloads run on worker threads; a
    // sanitized build on a loaded machine can take many seconds, and a pass returns at once).
    template <typename Done>
    static bool RunUntil(Done done, int seconds = 60) {
        const auto deadline = steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (steady_clock::now() > deadline) return false;
            engine::Engine::Get().Tick();
            std::this_thread::sleep_for(milliseconds(1));
        }
        return true;
    }
    static bool DownloadsIdle() {
        return !Orbivo::DownLoad::_instance || !Orbivo::DownLoad::Instance()->_isDownloding;
    }

    void Write(const std::filesystem::path& file, const std::string& content) const {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    static std::string Md5Of(const std::string& content) { return engine::Md5::Hex(content); }

    services_testing::TempFolder m_folder;
    platform::DesktopHost m_host;
    std::shared_ptr<platform::RecordingLinkOpener> m_opener;
    services_testing::LoopbackServer m_server;
    engine::LogCapture m_log;
};

}  // namespace promo_testing
