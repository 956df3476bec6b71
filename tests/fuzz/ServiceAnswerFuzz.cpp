// The JSON answers of the promotion services, read the way the game reads them: the
// recommendation service's answer file and the video list it hands over, the cloud's
// video frame layout, and the support service's reply to a feedback upload. Any bytes
// give a safe answer: nothing thrown past the readers, every listed video named by a
// clean MD5, every frame built under the panel, a log text without control characters.
#include <fstream>

#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/recommend/DesktopRecommendService.h"
#include "promo/rate/FeedbackResult.h"
#include "promo/util/Utils.h"
#include "promo/video/VideoCanvasController.h"
#include "promo/video/VideoData.h"

namespace {

using fuzzing::Require;

void ReadVideoList(const std::string& answer) {
    std::vector<Orbivo::VideoData> entries;
    try {
        entries = Orbivo::Util::Utils::FromJson<Orbivo::VideoData>(answer);
    } catch (const nlohmann::json::exception&) {
        return;  // the list manager logs it and keeps its lists
    } catch (const std::exception& error) {
        fuzzing::Fail(std::string("the video list reader threw a stranger: ") + error.what());
    }
    for (const Orbivo::VideoData& entry : entries) {
        const auto [url, md5Text] = Orbivo::Util::Utils::SplitAddressAndMd5(entry.video_url);
        const auto md5 = Orbivo::Util::Utils::NormalisedMd5(md5Text);
        if (!md5) continue;
        Require(md5->size() == 32, "a video's MD5 has 32 digits");
        for (const char c : *md5) {
            Require((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'),
                    "a video's MD5 is lower-case hexadecimal");
        }
    }
}

void ReadRecommendAnswer(std::string_view text) {
    const std::filesystem::path file =
        fuzzing::ScratchFolder() / platform::DesktopRecommendService::kAnswerFile;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    platform::DesktopRecommendService service(file);
    const std::vector<platform::HostValue> none;
    (void)service.CallStatic("init", none);
    (void)service.CallStatic("getTovixEnable", none);
    (void)service.CallStatic("getPlayerIntervalTimes", none);
    (void)service.CallStatic("GetTovixLabel", none);
    (void)service.CallStatic("GetInstalledPackage", none);
    const platform::HostValue info = service.CallStatic("getTovixInfo", none);
    if (const auto answer = info.AsOptionalText()) ReadVideoList(*answer);
}

// The canvas and its frame template, made once and emptied after every input.
struct Canvas {
    Canvas() {
        engine::GameObject* root = engine::GameObject::Create("VideoCanvas");
        engine::GameObject::DontDestroyOnLoad(root);
        engine::GameObject* panel =
            engine::GameObject::CreateWithTransform("Panel", std::make_unique<engine::RectTransform>());
        panel->GetTransform()->SetParent(root->GetTransform(), false);
        frame = engine::GameObject::CreateWithTransform("Frame", std::make_unique<engine::RectTransform>());
        frame->GetTransform()->SetParent(root->GetTransform(), false);
        frame->SetActive(false);
        controller = root->AddComponent<Orbivo::VideoCanvasController>();
        controller->VideoFrame = frame;
        controller->Panel = static_cast<engine::RectTransform*>(panel->GetTransform());
    }
    void Empty() {
        engine::Transform* panel = controller->Panel.Get();
        while (panel->GetChildCount() > 0)
            engine::Object::DestroyImmediate(panel->GetChild(0)->GetGameObject());
        controller->VideoPlayers.clear();
    }
    engine::GameObject* frame = nullptr;
    Orbivo::VideoCanvasController* controller = nullptr;
};

void ReadFrameLayout(const std::string& text) {
    static Canvas canvas;
    try {
        canvas.controller->AddCloudFrames(text);
    } catch (const std::exception& error) {
        fuzzing::Fail(std::string("the frame layout reader threw: ") + error.what());
    }
    Require(canvas.controller->Panel.Get() != nullptr, "the panel stays");
    canvas.Empty();
}

void ReadFeedbackReply(std::string_view text) {
    (void)FeedbackResult::Parse(text);
    const std::string logged = FeedbackResult::LoggableText(text);
    for (const char c : logged) {
        const auto byte = static_cast<unsigned char>(c);
        Require(byte >= 0x20 && byte != 0x7f, "a logged reply holds no control character");
    }
    Require(logged.size() <= text.size(), "a logged reply is never longer than the reply");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    const std::string text(fuzzing::AsText(data, size));
    ReadRecommendAnswer(text);
    ReadVideoList(text);
    ReadFrameLayout(text);
    ReadFeedbackReply(text);
    return 0;
}
