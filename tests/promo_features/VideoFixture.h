// Promotion videos served from the loopback server and listed by the desktop
// recommendation service's answer file, and a screen canvas holding the video cards.
#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "engine/core/ContentPaths.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "promo/video/VideoCanvasController.h"
#include "promo/video/VideoManager.h"
#include "tests/promo_features/PromoFixture.h"

namespace promo_testing {

// Sets up a loopback promotion service for the video tests: two video files are read from the
// content folder, held in memory and served under /video/ followed by a name. SetUp loads the
// bytes, adds the route, starts the server, fills the map and loads an empty menu scene. A test
// then builds entries that join a video's URL to its MD5, writes them with Answer, and calls
// Refresh to make the manager fetch them. BuildCanvas puts the cards on screen. The file map is
// shared with the server's threads, so m_lock guards it.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class VideoTest : public PromoTest {
public:
    void SetUp() override {
        PromoTest::SetUp();
        // A file that cannot be opened reads as an empty string, so the two assertions below stop
        // the test when a video is missing from the content folder.
        m_card = ReadFile(engine::ContentPaths::Resolve("Video/promo_card.ogv").value_or(""));
        m_other = ReadFile(engine::ContentPaths::Resolve("Video/reward_ad.ogv").value_or(""));
        ASSERT_FALSE(m_card.empty());
        ASSERT_FALSE(m_other.empty());
        // The handler runs on one of httplib's worker threads, which is why it takes the lock
        // before it touches the map. The captured word is the key: /video/card looks up "card".
        // Requests that end in 404 are counted as fetches too.
        m_server.Routes().Get(R"(/video/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard guard(m_lock);
            ++m_fetches;
            const auto found = m_files.find(req.matches[1]);
            if (found == m_files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(found->second, "video/ogg");
        });
        m_server.Start();
        // Filling the map after the server has started works because the route looks the name up
        // on each request.
        Serve("card", m_card);
        Serve("other", m_other);
        engine::SceneManager::RegisterScene("Menu", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Menu");
    }

    // Replaces bytes already stored under the name, so a test can change what a URL delivers
    // without adding a route.
    void Serve(const std::string& name, const std::string& bytes) {
        std::lock_guard guard(m_lock);
        m_files[name] = bytes;
    }
    static nlohmann::json Entry(const std::string& url, const std::string& md5, const std::string& title,
                                const std::string& package) {
        // The hash travels inside the URL behind an ampersand, as in .../video/card&<md5>. It is a
        // separate argument, so a test can announce a hash that does not fit the served bytes.
        return {{"video_url", url + "&" + md5},
                {"pkg_url", "https://play.google.com/store/apps/details?id=" + package},
                {"text_title", title},
                {"package_name", package}};
    }
    // The hash is taken from m_card, not from the map, so after Serve("card", ...) with different
    // bytes this entry still announces the original file's MD5.
    nlohmann::json CardEntry() const {
        return Entry(m_server.Url("/video/card"), Md5Of(m_card), "Card", "com.maker.card");
    }
    nlohmann::json OtherEntry() const {
        return Entry(m_server.Url("/video/other"), Md5Of(m_other), "Other", "com.maker.other");
    }
    // Writes the service's answer; `info` a JSON array, or a text handed over as it stands.
    void Answer(const nlohmann::json& info, int interval = 0, int enable = 1) const {
        // A text given as info becomes a quoted JSON string inside the answer, so the file as a
        // whole still parses even if that text does not.
        nlohmann::json answer = {{"enable", enable},
                                 {"interval", interval},
                                 {"label", "TL"},
                                 {"installed", "com.a;com.b"},
                                 {"info", info}};
        Write(m_folder / std::string(platform::DesktopRecommendService::kAnswerFile), answer.dump());
    }
    // Null when the registered class is not the desktop service. The pointer is not owned by the
    // caller.
    platform::DesktopRecommendService* Service() const {
        return dynamic_cast<platform::DesktopRecommendService*>(
            platform::HostBridge::FindClass(platform::kRecommendServiceClass).get());
    }
    std::filesystem::path Videos() const { return m_folder / "Videos"; }
    static const Orbivo::VideoManager::State& State() { return Orbivo::VideoManager::state.Get(); }
    // Refreshes and waits until the downloads are done.
    bool Refresh() {
        // The manager works from the answer file, so call Answer first.
        Orbivo::VideoManager::GetVideo();
        return RunUntil(DownloadsIdle);
    }

    // A screen canvas with the video cards' template under it (the equipment page's frame on page 0).
    Orbivo::VideoCanvasController* BuildCanvas() {
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        engine::GameObject* prototype = engine::Resources::LoadTemplate("Prefabs/Promo/VideoCanvas");
        // Null tells the test that the template could not be loaded.
        if (prototype == nullptr) return nullptr;
        engine::Object::Instantiate(prototype, canvas->GetTransform());
        Frames(1);
        return Orbivo::VideoCanvasController::Instance.Get();
    }

    std::string m_card;
    std::string m_other;
    // Guards m_files between the test's thread and the server's.
    std::mutex m_lock;
    std::map<std::string, std::string> m_files;
    // Atomic, so a test can read the count without taking the lock.
    std::atomic<int> m_fetches{0};
};

}  // namespace promo_testing
