// The promotion video cards: the recommendation service's answer on its own thread, the
// verified downloads, the folder kept to the list, and the cards' pacing, decoration
// frames, taps and picture.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "promo/video/PlayerController.h"
#include "promo/video/VideoCardPlayerController.h"
#include "tests/promo_features/VideoFixture.h"
#include "tests/support/ScreenPixels.h"

using namespace promo_testing;
using Orbivo::VideoCardPlayerController;
using Orbivo::VideoManager;
namespace fs = std::filesystem;

namespace {

// Takes the video cards from the recommendation service's answer to a clip on screen. A test
// writes an answer that lists videos by link and MD5, the manager reads it into state shared by
// all cards, and a refresh downloads and verifies the files. Only verified videos enter the
// playable list, from which the cards draw when asked to play. Most tests therefore go in that
// order: answer, then GetEnable() or a canvas, then Refresh(), then play. Clicks recorded by the
// host show whether a request really played.
class VideoCardsTest : public VideoTest {
public:
    // Builds a canvas and returns the first card of page 0, or null if there is no canvas or that
    // page is empty. A further call would build another canvas, so tests keep the pointer.
    VideoCardPlayerController* Card() {
        Orbivo::VideoCanvasController* canvas = BuildCanvas();
        if (canvas == nullptr || canvas->VideoPlayers[0].empty()) return nullptr;
        return canvas->VideoPlayers[0].front().Get();
    }
    // Compares whole ids. The pacing tests clear the record before each request, so a count of 1
    // means that this very request played.
    static int Count(const std::vector<std::string>& clicks, const std::string& id) {
        return static_cast<int>(std::count(clicks.begin(), clicks.end(), id));
    }
};

}  // namespace

TEST_F(VideoCardsTest, TheListIsPlayableOnlyOnceItsDownloadsAreVerified) {
    // The second link answers, but its bytes do not have the MD5 listed for it. One bad entry must
    // not keep the good one from becoming playable.
    Answer(nlohmann::json::array({CardEntry(), Entry(m_server.Url("/video/other"), Md5Of("not these bytes"),
                                                     "Bad", "com.maker.bad")}));
    ASSERT_TRUE(VideoManager::GetEnable());
    // Enabled does not yet mean playable: the answer has been read, but no file has been verified.
    EXPECT_TRUE(State().VideoPath.Empty());
    ASSERT_TRUE(Refresh());
    ASSERT_EQ(State().VideoPath.Count(), 1u);
    EXPECT_EQ(State().VideoPath.KeyAt(0), Md5Of(m_card));
    EXPECT_TRUE(fs::exists(Videos() / (Md5Of(m_card) + ".mp4")));
    EXPECT_FALSE(fs::exists(Videos() / (Md5Of("not these bytes") + ".mp4")));
    EXPECT_EQ(VideoManager::Label(), "TL");
}

TEST_F(VideoCardsTest, TheServicesCallbackFromItsThreadRefreshesOnTheMainThread) {
    Answer(nlohmann::json::array());
    ASSERT_TRUE(VideoManager::GetEnable());
    Answer(nlohmann::json::array({CardEntry()}));
    Service()->Poke();
    ASSERT_TRUE(RunUntil([this] { return Service()->CallbacksSent() > 0; }));
    // The first wait proves only that the service's thread has sent its callback. The refresh
    // happens later on the main thread, so the list and the downloads need a wait of their own.
    ASSERT_TRUE(RunUntil([] { return !VideoManager::state->VideoPath.Empty() && DownloadsIdle(); }));
    // A missing title compares as an empty string and fails the check, instead of dereferencing
    // null.
    EXPECT_EQ(State().titles.Find(Md5Of(m_card)) ? *State().titles.Find(Md5Of(m_card)) : "", "Card");
}

TEST_F(VideoCardsTest, TraversalAndMalformedMd5sAreRefusedWithNothingWrittenOutside) {
    // The MD5 becomes the file's name, so its form is a matter of where files land. The four
    // entries hold a path leading upwards, 31 characters instead of 32, 32 characters with a G
    // that is no hex digit, and nothing at all.
    Answer(
        nlohmann::json::array({Entry(m_server.Url("/video/card"), "../../escape", "A", "com.a"),
                               Entry(m_server.Url("/video/card"), std::string(31, 'a'), "B", "com.b"),
                               Entry(m_server.Url("/video/card"), "G" + std::string(31, 'a'), "C", "com.c"),
                               Entry(m_server.Url("/video/card"), "", "D", "com.d")}));
    ASSERT_TRUE(VideoManager::GetEnable());
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(State().videoLinks.Empty());
    // No request reached the server, so the entries were refused before any download and not after
    // a failed verification.
    EXPECT_EQ(m_fetches, 0);
    std::vector<std::string> files;
    // Searches the whole test folder and not just Videos(), since a file written through
    // "../../escape" would land above it.
    for (const auto& entry : fs::recursive_directory_iterator(m_folder.Path())) {
        if (entry.is_regular_file() && entry.path().extension() == ".mp4")
            files.push_back(entry.path().string());
    }
    EXPECT_TRUE(files.empty());
}

TEST_F(VideoCardsTest, TheFolderScanDeletesUnlistedFilesButNotTheNativeVideosBelowIt) {
    // Has the form of a real video name, 32 hex digits, so what condemns the file is its absence
    // from the list.
    const std::string stale = std::string(32, 'b');
    Write(Videos() / (stale + ".mp4"), "old");
    // Equally unlisted, but one level down. The scan must not descend, because this folder's
    // videos do not belong to the list.
    Write(Videos() / "Native" / (std::string(32, 'c') + ".mp4"), "native");
    Write(Videos() / "notes.txt", "kept");
    fs::create_directories(Videos() / (std::string(32, 'd') + ".mp4"));  // a folder with a video's name
    Answer(nlohmann::json::array({CardEntry()}));
    ASSERT_TRUE(VideoManager::GetEnable());
    ASSERT_TRUE(Refresh());
    EXPECT_FALSE(fs::exists(Videos() / (stale + ".mp4")));
    EXPECT_TRUE(fs::exists(Videos() / "Native" / (std::string(32, 'c') + ".mp4")));
    EXPECT_TRUE(fs::exists(Videos() / "notes.txt"));
    EXPECT_TRUE(fs::is_directory(Videos() / (std::string(32, 'd') + ".mp4")));
}

TEST_F(VideoCardsTest, ABrokenAnswerIsReadBeforeAnythingIsClearedAndNotReadTwice) {
    Answer(nlohmann::json::array({CardEntry()}));
    ASSERT_TRUE(VideoManager::GetEnable());
    ASSERT_TRUE(Refresh());
    ASSERT_EQ(State().VideoPath.Count(), 1u);
    // Three ways to be broken: a list whose link is a number, text that is no JSON, and valid JSON
    // that is an object instead of a list.
    for (const char* broken : {R"([{"video_url": 5}])", "[{broken", R"({"video_url":"x"})"}) {
        SCOPED_TRACE(broken);
        Answer(broken);
        Service()->Poke();
        // Gives the service's thread time to pick up the new answer. There is no condition to wait
        // for, because the broken answer changes nothing in the lists.
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        // Marks where the log stands, so that only records written by the two calls below are
        // counted.
        const size_t warningsBefore = m_log.Records().size();
        VideoManager::GetVideo();
        VideoManager::GetVideo();
        int warnings = 0;
        const auto records = m_log.Records();
        for (size_t i = warningsBefore; i < records.size(); ++i) {
            warnings += records[i].message.find("not a list of videos") != std::string::npos ? 1 : 0;
        }
        // Two calls but one warning: the first remembers the answer it rejected, and the second
        // recognises it. The next broken text is a different answer and warns again.
        EXPECT_EQ(warnings, 1);
        // The earlier video survives, which shows that the answer is parsed before the old lists
        // are given up.
        EXPECT_EQ(State().videoLinks.Count(), 1u);
        EXPECT_EQ(State().VideoPath.Count(), 1u);
    }
}

TEST_F(VideoCardsTest, TheSameAnswerTwiceDoesNothingTheSecondTime) {
    Answer(nlohmann::json::array({CardEntry()}));
    ASSERT_TRUE(VideoManager::GetEnable());
    ASSERT_TRUE(Refresh());
    const int fetches = m_fetches;
    // With the file gone, a second reading of the list would have to fetch it again. The unchanged
    // fetch count proves that the same answer is dropped before the files are looked at.
    fs::remove(Videos() / (Md5Of(m_card) + ".mp4"));
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(m_fetches, fetches);
}

TEST_F(VideoCardsTest, ALostOrDamagedVideoLeavesThePlayableListAndItsFileIsDeleted) {
    Answer(nlohmann::json::array({CardEntry()}));
    VideoCardPlayerController* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(Refresh());
    const fs::path file = Videos() / (Md5Of(m_card) + ".mp4");
    // Changed after verification, so the entry in the playable list is out of date until something
    // checks the file again. Play() does so and drops the video from both lists.
    Write(file, "damaged on disk");
    card->Play(0);
    EXPECT_FALSE(State().VideoPath.Contains(Md5Of(m_card)));
    EXPECT_FALSE(State().videoLinks.Contains(Md5Of(m_card)));
    EXPECT_FALSE(fs::exists(file));
    // No clip name was set, so the request ended without starting the damaged file.
    EXPECT_TRUE(card->Playback()._playVideoClickName.empty());
}

TEST_F(VideoCardsTest, AVerifiedVideoIsHashedOnceWhileItsFileIsUnchanged) {
    Answer(nlohmann::json::array({CardEntry()}));
    ASSERT_TRUE(VideoManager::GetEnable());
    ASSERT_TRUE(Refresh());
    // Taken after the refresh, which has already hashed the file once. The five checks below must
    // add none, though a changed file is noticed, as the damaged video above shows.
    const int hashes = State().verified.Hashes();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(VideoManager::IsPlayable(Md5Of(m_card)));
    EXPECT_EQ(State().verified.Hashes(), hashes);
}

TEST_F(VideoCardsTest, ACardPlaysAtItsFirstRequestAndThenEveryThird) {
    // An interval of 2 means two requests are passed over between plays: 1 plays, 2 and 3 do not,
    // 4 plays.
    Answer(nlohmann::json::array({CardEntry()}), 2);
    VideoCardPlayerController* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(Refresh());
    std::vector<int> played;
    for (int request = 1; request <= 8; ++request) {
        platform::HostCallRecorder::Clear();
        card->Play(0);
        if (Count(Clicks(), "qj_20001") == 1) played.push_back(request);
        // Also called after a request that did not play, so the next one starts from a stopped
        // card either way.
        card->StopPlay();
    }
    EXPECT_EQ(played, (std::vector<int>{1, 4, 7}));
}

TEST_F(VideoCardsTest, TheSingleCardSkipsItsFirstRequest) {
    Answer(nlohmann::json::array({CardEntry()}), 2);
    // No canvas is built for the single card, so the test has the answer read itself.
    ASSERT_TRUE(VideoManager::GetEnable());
    ASSERT_TRUE(Refresh());
    engine::GameObject* object = engine::GameObject::Create("SingleCard");
    auto* single = object->AddComponent<Orbivo::Video::PlayerController>();
    std::vector<int> played;
    for (int request = 1; request <= 8; ++request) {
        platform::HostCallRecorder::Clear();
        single->Play();
        if (Count(Clicks(), "qj_20001") == 1) played.push_back(request);
        single->StopPlay();
    }
    // The same step of three as for the canvas cards, but one request later: 1 is skipped, 2
    // plays, 3 and 4 are skipped, 5 plays.
    EXPECT_EQ(played, (std::vector<int>{2, 5, 8}));
}

TEST_F(VideoCardsTest, TheDecorationFrameChangesEverySecondPrepare) {
    Answer(nlohmann::json::array({CardEntry()}));
    VideoCardPlayerController* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(Refresh());
    std::vector<std::string> frames;
    for (int prepare = 1; prepare <= 5; ++prepare) {
        card->Play(0);
        frames.push_back(card->Playback().CurrentUi()->GetName());
        card->StopPlay();
    }
    // Two frames take turns, each for two prepares. The fifth prepare returns to gold, which shows
    // that the sequence wraps around.
    EXPECT_EQ(frames,
              (std::vector<std::string>{"FrameGold", "FrameGold", "FrameGreen", "FrameGreen", "FrameGold"}));
    EXPECT_EQ(card->Playback()
                  .CurrentUi()
                  ->GetTransform()
                  ->Find("Title")
                  ->GetGameObject()
                  ->GetComponent<engine::Text>()
                  ->GetText(),
              "Card");
}

TEST_F(VideoCardsTest, APageWithoutCardsShowsNothing) {
    Answer(nlohmann::json::array({CardEntry()}));
    Orbivo::VideoCanvasController* canvas = BuildCanvas();
    ASSERT_NE(canvas, nullptr);
    // The answer is playable in form, but page 5 has no cards. The canvas must stay on no page,
    // -1, with its panel parked, instead of sliding in an empty one.
    canvas->PlayVideo(5);
    EXPECT_EQ(canvas->_currentPage, -1);
    EXPECT_FLOAT_EQ(canvas->Panel->GetAnchoredPosition().y, Orbivo::VideoCanvasController::kParkedY);
    // Stopping when nothing was shown must be harmless and leave the panel where it is.
    canvas->StopPlay();
    EXPECT_FLOAT_EQ(canvas->Panel->GetAnchoredPosition().y, Orbivo::VideoCanvasController::kParkedY);
    EXPECT_TRUE(Clicks().empty());
}

TEST_F(VideoCardsTest, CloudFramesJoinTheirPagesAndABrokenListKeepsTheFramesBuilt) {
    Answer(nlohmann::json::array({CardEntry()}));
    Orbivo::VideoCanvasController* canvas = BuildCanvas();
    ASSERT_NE(canvas, nullptr);
    // The second entry's size is a string. It ends the reading, but the frame built before it
    // stays.
    canvas->AddCloudFrames(R"([{"page":1,"size":{"width":225,"height":450},"position":{"x":10,"y":20}},
                               {"page":1,"size":"broken"}])");
    ASSERT_EQ(canvas->VideoPlayers[1].size(), 1u);
    const engine::Transform* frame = canvas->VideoPlayers[1][0]->GetTransform();
    // Size turns into scale against 450 design units: a width of 225 gives 0.5 and a height of 450
    // gives 1.
    EXPECT_FLOAT_EQ(frame->GetLocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(frame->GetLocalScale().y, 1.0f);
}

TEST_F(VideoCardsTest, ACloudFramePageThatIsNoWholeIntEndsTheListWithoutAWildPage) {
    Answer(nlohmann::json::array({CardEntry()}));
    Orbivo::VideoCanvasController* canvas = BuildCanvas();
    ASSERT_NE(canvas, nullptr);
    canvas->AddCloudFrames(R"([{"page":1,"size":{"width":225,"height":450},"position":{"x":10,"y":20}},
                               {"page":3e9,"size":{"width":225,"height":450},"position":{"x":0,"y":0}},
                               {"page":2,"size":{"width":225,"height":450},"position":{"x":0,"y":0}}])");
    EXPECT_EQ(canvas->VideoPlayers[1].size(), 1u);
    // Looks at the pages themselves, as a converted value would show up as an unexpected key.
    for (const auto& [page, cards] : canvas->VideoPlayers) {
        EXPECT_TRUE(page == 0 || page == 1) << "a frame on page " << page;
    }
}

TEST_F(VideoCardsTest, AnAnswerWithFieldsOfTheWrongTypeReadsAsAbsentAndTheServiceGoesOn) {
    Answer(nlohmann::json::array({CardEntry()}));
    ASSERT_TRUE(VideoManager::GetEnable());
    // Read before the poke, so the wait below ends only with a further callback and not with an
    // earlier one.
    const int sent = Service()->CallbacksSent();
    nlohmann::json wrong = {{"enable", "1"},
                            {"interval", 3e9},
                            {"label", 5},
                            {"installed", {"com.a"}},
                            {"info", nlohmann::json::array({CardEntry()})}};
    // Written straight to the service's answer file, because the fields around the list are the
    // ones to be spoiled here.
    Write(m_folder / std::string(platform::DesktopRecommendService::kAnswerFile), wrong.dump());
    Service()->Poke();
    // Read on the service's own thread: a throw there would end the process.
    ASSERT_TRUE(RunUntil([&] { return Service()->CallbacksSent() > sent; }));
    // The string "1" is not taken as true, and the number 5 is not turned into a label: a field of
    // the wrong type counts as not given.
    EXPECT_FALSE(VideoManager::GetEnable());
    EXPECT_EQ(VideoManager::Label(), "");
    Answer(nlohmann::json::array({CardEntry()}));
    Service()->Poke();
    ASSERT_TRUE(RunUntil([] { return VideoManager::GetEnable(); }));
    EXPECT_EQ(VideoManager::Label(), "TL");
}

TEST_F(VideoCardsTest, ATapLogsOpensTheLinkAndRecordsTheClickTime) {
    Answer(nlohmann::json::array({CardEntry()}));
    VideoCardPlayerController* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(Refresh());
    card->Play(0);
    // Playing logs clicks too; they are dropped so that the exact list below holds only those of
    // the tap, in their order.
    platform::HostCallRecorder::Clear();
    card->OnClick();
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"qj_20005", "qj_20004"}));
    const auto record = ClickRecord("qj_20004");
    EXPECT_EQ(record.at("if_gpstore_s"), "0");
    EXPECT_EQ(record.at("page_name_s"), "0");
    EXPECT_EQ(record.at("type_s"), "Tovix");
    ASSERT_EQ(m_opener->opened.size(), 1u);
    // Nothing stands before the bar: without the store app the link is opened with no package,
    // matching the "0" logged above.
    EXPECT_EQ(m_opener->opened[0], "|https://play.google.com/store/apps/details?id=com.maker.card");
}

TEST_F(VideoCardsTest, AVideoCardPlaysItsClipInItsFrame) {
    engine::Screen::SetResolution(540, 960);
    engine::RenderPipeline::Install();
    Answer(nlohmann::json::array({CardEntry()}));
    Orbivo::VideoCanvasController* canvas = BuildCanvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(VideoManager::GetEnable());
    ASSERT_TRUE(Refresh());
    canvas->PlayVideo(0);
    VideoCardPlayerController* card = canvas->VideoPlayers[0].front().Get();
    // Preparing the clip takes a varying number of frames, so the test waits for the state. The
    // two frames after it let the picture reach the screen before the screenshot.
    ASSERT_TRUE(RunUntil([card] { return card->Playback().IsPrepared(); }));
    Frames(2);
    const fs::path file = "screenshots/promo_video_card.png";
    ASSERT_TRUE(engine::Screenshot::Save(file));
    const auto shot = engine::PngCodec::Load(file);
    ASSERT_TRUE(shot.has_value());
    // The card's middle, 560 design units below the screen's (200 pixels up from the
    // bottom at half scale), shows the clip's green; its edge the gold frame.
    const engine::Color32 middle = shot->GetPixel(270, 480 - 280 + 10);
    // Compares the channels with each other instead of with an exact colour, since video coding
    // shifts colours slightly.
    EXPECT_GT(middle.g, middle.r) << int(middle.r) << "," << int(middle.g) << "," << int(middle.b);
    EXPECT_GT(middle.g, middle.b);
}
