/*
 * Keeps a table from page number to card players and plays or stops the cards of a page as a
 * group. Awake empties the table and Start fills it, first from the frames in the scene and then
 * from the cloud's list, so the two must run in that order. PlayVideo and StopPlay share
 * _currentPage, which is -1 while no page has been started, and move the panel in and out of view.
 */
#include "promo/video/VideoCanvasController.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "promo/util/CloudHelper.h"
#include "promo/video/VideoManager.h"

namespace Orbivo {

namespace {

// A page number as the cloud writes it; a number that is not whole or lies outside int is no page.
std::optional<int> PageOf(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        // Compared as an unsigned 64-bit value, so that 3000000000 is refused here and not wrapped
        // by the cast below.
        if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(value.get<uint64_t>());
    }
    if (value.is_number_integer()) {
        const int64_t page = value.get<int64_t>();
        if (page < std::numeric_limits<int>::min() || page > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(page);
    }
    // Anything but a number throws as every other broken field does.
    if (!value.is_number_float()) return value.get<int>();
    const double page = value.get<double>();
    // The range test is negated so that NaN, which fails every ordered comparison, is refused as
    // well. It must precede the cast below, which is undefined for a value outside int. As
    // examples, 2.0 gives page 2 and 2.5 gives no page.
    if (!(page >= std::numeric_limits<int>::min() && page <= std::numeric_limits<int>::max()) ||
        page != std::floor(page)) {
        return std::nullopt;
    }
    return static_cast<int>(page);
}

}  // namespace

void VideoCanvasController::Awake() {
    Singleton<VideoCanvasController>::Awake();
    if (Panel) Panel->SetAnchoredPosition({0.0f, kParkedY});
    VideoPlayers.clear();
}

void VideoCanvasController::Start() {
    for (VideoFrameConfig* frame : GetGameObject()->GetComponentsInChildren<VideoFrameConfig>(true)) {
        if (auto* card = frame->GetComponent<VideoCardPlayerController>()) {
            VideoPlayers[frame->GetConfig().page].emplace_back(card);
        }
    }
    try {
        AddCloudFrames(CloudHelper::GetString(CloudHelper::PROMOTE_GAME_TOVIX_VIDEO_COORD).value_or(""));
    } catch (const std::exception&) {
        // No cloud frames when the maker SDK cannot be asked.
    }
}

void VideoCanvasController::AddCloudFrames(const std::string& json) {
    if (json.empty() || !VideoFrame || !Panel) return;
    // With exceptions turned off, unreadable text yields a discarded value, which is not an array
    // and ends at the next test.
    const nlohmann::json configs = nlohmann::json::parse(json, nullptr, false);
    if (!configs.is_array()) return;
    try {
        for (const auto& config : configs) {
            const std::optional<int> page = PageOf(config.at("page"));
            if (!page) {
                engine::Log::Warning(
                    "VideoCanvasController: the frame page {} is not a whole number; the list ends there",
                    config.at("page").dump());
                return;
            }
            // All four numbers are read before the frame is instantiated, so an entry with a
            // missing or mistyped field throws without leaving a half-placed frame on the panel.
            const float width = config.at("size").at("width").get<float>();
            const float height = config.at("size").at("height").get<float>();
            const float x = config.at("position").at("x").get<float>();
            const float y = config.at("position").at("y").get<float>();
            engine::GameObject* frame = engine::Object::Instantiate(VideoFrame.Get(), Panel.Get());
            if (frame == nullptr) return;
            frame->SetActive(true);
            if (auto* rect = dynamic_cast<engine::RectTransform*>(frame->GetTransform())) {
                rect->SetAnchoredPosition({x, y});
                // The frame is scaled and not resized: a width of 225 against the design size of
                // 450 gives a horizontal scale of 0.5.
                rect->SetLocalScale({width / kFrameDesignSize, height / kFrameDesignSize, 1.0f});
            }
            // A frame without a card player stays on the panel but is not listed, so PlayVideo and
            // StopPlay do not reach it.
            if (auto* card = frame->GetComponent<VideoCardPlayerController>())
                VideoPlayers[*page].emplace_back(card);
        }
    } catch (const std::exception&) {
        // A broken configuration ends the list; the frames built so far stay.
    }
}

void VideoCanvasController::PlayVideo(int page) {
    const auto cards = VideoPlayers.find(page);
    // A page without cards returns before the refresh and leaves the panel and the current page as
    // they were.
    if (cards == VideoPlayers.end() || cards->second.empty()) return;
    VideoManager::GetVideo();
    if (Panel) Panel->SetAnchoredPosition({0.0f, 0.0f});
    _currentPage = page;
    for (const auto& card : cards->second) {
        if (VideoCardPlayerController* player = card.Get()) player->Play(page);
    }
}

void VideoCanvasController::StopPlay() {
    // A second call in a row ends here, because the first one set _currentPage back to -1.
    if (_currentPage < 0) return;
    if (Panel) Panel->SetAnchoredPosition({0.0f, kStoppedY});
    if (const auto cards = VideoPlayers.find(_currentPage); cards != VideoPlayers.end()) {
        for (const auto& card : cards->second) {
            if (VideoCardPlayerController* player = card.Get()) player->StopPlay();
        }
    }
    _currentPage = -1;
}

}  // namespace Orbivo
