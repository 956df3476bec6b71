// The rating and feedback panel: the sealed device parameters, the stars, like and
// dislike, the keyboard raising the panel, and the form upload against a loopback server
// (success, error, malformed, server down, slow) with the retry at the next start.
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "platform/maker/MakerStore.h"
#include "promo/rate/EncryptUtil.h"
#include "promo/rate/FeedbackParamUtil.h"
#include "promo/rate/FeedbackResult.h"
#include "promo/rate/FeedbackSettings.h"
#include "promo/rate/FeedbackUploader.h"
#include "promo/rate/RatePanelController.h"
#include "promo/rate/StarsController.h"
#include "tests/promo_features/PromoFixture.h"
#include "tests/support/ScreenPixels.h"

using namespace promo_testing;

namespace {

// Drives the feedback panel as a player would and checks what reaches a loopback HTTP server, what
// is logged and what stays pending. A test opens the panel, fills and sends the form, then ticks
// frames until the panel has closed. The server answers on its own thread, so the recorded bodies
// and the scripted reply are shared under one lock. Each fixture test starts from an empty scene
// with both upload hosts pointed at that server. The cipher and reply parsing cases are plain
// tests that need neither engine nor server.
constexpr const char* kKey = "m%o!t*z@";

// Form decoding of one field value.
std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Form encoding writes a space as '+', so a real plus sign arrives as %2B and becomes '+'
        // only through the branch below.
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            // Turns two hex digits into one byte, so a multi-byte UTF-8 character is rebuilt over
            // several rounds. A '%' with fewer than two characters after it is copied unchanged by
            // the last branch, and digits that are not hex make stoi throw.
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // Skips the two digits; the loop's own increment then passes the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The form's fields in the order sent, values decoded once.
std::vector<std::pair<std::string, std::string>> Fields(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    // The last round sets start to size + 1, which ends the loop. For "a=1&b=2" (7 characters)
    // start goes 0, 4, 8. Because of <=, an empty body still gives one pair of empty texts.
    while (start <= body.size()) {
        const size_t end = std::min(body.find('&', start), body.size());
        const std::string pair = body.substr(start, end - start);
        const size_t equals = pair.find('=');
        // Splitting comes before decoding, so an escaped '&' or '=' inside a value cannot break a
        // field apart. Without '=' the position is npos, and npos + 1 wraps to 0, so name and
        // value both become the whole text.
        fields.emplace_back(Unescape(pair.substr(0, equals)), Unescape(pair.substr(equals + 1)));
        start = end + 1;
    }
    return fields;
}

// A keyboard that does nothing by itself: opening it only sets the flag and copies the text, and
// its status stays Visible, so it never reports an end of editing. A test has to end editing
// through the input field.
class ScriptedKeyboard final : public engine::IOnScreenKeyboard {
public:
    void Open(const engine::KeyboardRequest& request) override {
        visible = true;
        text = request.text;
    }
    void Close() override { visible = false; }
    [[nodiscard]] bool IsVisible() const override { return visible; }
    // 600 units high while visible and an empty rectangle otherwise, so the panel has a known
    // height to rise above.
    [[nodiscard]] engine::Rect GetArea() const override {
        return visible ? engine::Rect{0, 0, 1080, 600} : engine::Rect{};
    }
    [[nodiscard]] std::string_view GetText() const override { return text; }
    [[nodiscard]] engine::KeyboardStatus GetStatus() const override {
        return engine::KeyboardStatus::Visible;
    }
    void SetInputLineHidden(bool) override {}
    bool visible = false;
    std::string text;
};

class FeedbackTest : public PromoTest {
public:
    void SetUp() override {
        PromoTest::SetUp();
        engine::RenderPipeline::Install();
        // The handler captures this and runs on the server's thread, so it touches the fixture
        // only under m_lock. The base TearDown stops the server while these members still exist.
        m_server.Routes().Post("/help_upload/v1",
                               [this](const httplib::Request& req, httplib::Response& res) {
                                   // Copied out under the lock so that the long sleep happens
                                   // without it; otherwise Bodies() and Reply() would block the
                                   // test thread for 2.5 seconds.
                                   bool slow = false;
                                   {
                                       std::lock_guard guard(m_lock);
                                       m_bodies.push_back(req.body);
                                       slow = m_slow;
                                       res.set_content(m_reply, "application/json");
                                   }
                                   if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(2500));
                               });
        m_server.Start();
        // Both hosts are redirected, so the form stays on this machine whichever of the two the
        // upload address is built from.
        FeedbackSettings::Current().releaseHost = m_server.Url("");
        FeedbackSettings::Current().testHost = m_server.Url("");
        engine::SceneManager::RegisterScene("Menu", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Menu");
    }
    void TearDown() override {
        // The hook and the settings are global and outlive a test, so both are cleared here even
        // though only some tests change them.
        engine::OnScreenKeyboard::SetHook(nullptr);
        FeedbackSettings::Reset();
        PromoTest::TearDown();
    }

    // Looks the panel up anew on each call, because a closed panel's object is gone; null means
    // that none is open.
    RatePanelController* Panel() { return engine::Object::FindObjectOfType<RatePanelController>(); }
    // Each callback appends a word to m_events, so a test can check the order of the calls as well
    // as whether they came.
    void Open() {
        RatePanelController::ShowPanel(
            [this] { m_events.push_back("like"); }, [this] { m_events.push_back("dislike"); },
            [this](const std::string& content) { m_events.push_back("send " + content); },
            [this](RatePanelType type) {
                m_events.push_back(type == RatePanelType::Suggestion ? "close suggestion" : "close rate");
            });
        Frames(90);  // slid in
    }
    // Needs an open panel, as Panel() is used without a null check. It returns right after OnSend
    // with the upload still under way, so callers must tick frames until the outcome they expect.
    void Send(const std::string& suggestion, const std::string& email) {
        Panel()->OnDislike();
        Frames(90);
        Panel()->SuggestionText->SetText(suggestion);
        Panel()->EmailText->SetText(email);
        Panel()->OnSend();
    }
    // Applies to requests handled from now on, so it has to be called before Send.
    void Reply(std::string reply, bool slow = false) {
        std::lock_guard guard(m_lock);
        m_reply = std::move(reply);
        m_slow = slow;
    }
    // Returns a copy made under the lock, so the caller can read it while the handler adds more.
    std::vector<std::string> Bodies() {
        std::lock_guard guard(m_lock);
        return m_bodies;
    }
    // Matches a part of any record captured so far, including those from earlier steps of the same
    // test.
    bool Logged(const std::string& part) const {
        for (const auto& record : m_log.Records()) {
            if (record.message.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Asks for both signs of closing: the object is gone and the static showing flag is cleared. A
    // panel destroyed with its flag still set does not count as closed.
    bool PanelGone() { return Panel() == nullptr && !RatePanelController::_isShowing.Get(); }

    // Guards m_bodies, m_reply and m_slow, the members that the server's thread uses too.
    std::mutex m_lock;
    std::vector<std::string> m_bodies;
    std::string m_reply = R"({"log_id":"9","error_code":"0","error_msg":""})";
    bool m_slow = false;
    std::vector<std::string> m_events;
};

}  // namespace

TEST(FeedbackCipher, TheKnownAnswerOfTheParameterText) {
    // The text is 15 bytes, padded to two DES blocks of 8, and 16 bytes make 24 Base64 characters.
    EXPECT_EQ(EncryptUtil::DesEncrypt("clientId=&pid=1", kKey), "Nnne7opzA+p2GdFTjJIvag==");
    EXPECT_EQ(EncryptUtil::DesDecrypt("Nnne7opzA+p2GdFTjJIvag==", kKey), "clientId=&pid=1");
    // Base64 may contain '+' and '=', which mean a space and a separator in a form, hence the
    // escapes.
    EXPECT_EQ(EncryptUtil::UrlEncode("Nnne7opzA+p2GdFTjJIvag=="), "Nnne7opzA%2Bp2GdFTjJIvag%3D%3D");
    // DES takes a key of exactly 8 bytes; five give no result instead of a text under some altered
    // key.
    EXPECT_FALSE(EncryptUtil::DesEncrypt("clientId=&pid=1", "short").has_value());
}

TEST(FeedbackReply, RepliesAreReadAsRecordsOfTextsAndTheirWordsAreCutForTheLog) {
    const auto ok = FeedbackResult::Parse(R"({"log_id":"1","error_code":"0","error_msg":""})");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->error_code, "0");
    // A numeric code is accepted and turned into text, so callers compare strings in both cases.
    EXPECT_EQ(FeedbackResult::Parse(R"({"error_code":5,"error_msg":"bad"})")->error_code, "5");
    // No result for empty text, non-JSON, a top level that is not an object, a missing error_code,
    // or an error_code that is itself an object.
    for (const char* bad : {"", "<html>", "[]", R"({"log_id":"1"})", R"({"error_code":{"x":1}})"}) {
        EXPECT_FALSE(FeedbackResult::Parse(bad).has_value()) << bad;
    }
    // A line break in the service's words could start what looks like a separate log record, and
    // the escape byte could recolour a terminal; both have to go before the text is cut.
    const std::string flood = "line\nforged\x1b[31m" + std::string(500, 'x');
    const std::string logged = FeedbackResult::LoggableText(flood);
    EXPECT_EQ(logged.find_first_of("\n\x1b"), std::string::npos);
    EXPECT_EQ(logged.size(), 200u);
    EXPECT_EQ(FeedbackResult::LoggableText(std::string(300, 'a') + "é").size(), 200u);
    // The limit of 200 counts characters, not bytes: 199 letters and one two-byte 'é' make 201
    // bytes and stay whole, while the second 'é' is dropped.
    EXPECT_EQ(FeedbackResult::LoggableText(std::string(199, 'a') + "éé"), std::string(199, 'a') + "é");
}

TEST_F(FeedbackTest, TheParameterTextStartsWithTheClientIdAndNamesNoMachine) {
    const std::string params = FeedbackParamUtil::Instance().getCommonParams(7);
    EXPECT_TRUE(params.starts_with("clientId=" + VostrandSDK::GetCID() +
                                   "&pid=7&versionCode=10005&versionName=1.0.2"))
        << params;
    EXPECT_NE(params.find("&packageName=com.vostrand.volleyknight"), std::string::npos);
    EXPECT_NE(params.find("&os=" + FeedbackParamUtil::GetOsDescription()), std::string::npos);
    // Zero-filled and passed one byte short, so the name is terminated even if gethostname cuts
    // it.
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    // A host name of three characters or fewer could occur in the parameters by chance, so the
    // check is left out for it.
    if (std::string(host).size() > 3) {
        EXPECT_EQ(params.find(host), std::string::npos);
    }
    // With false a leading '&' is added, with true an existing one is removed, so the joined text
    // never starts with '&'.
    EXPECT_EQ(FeedbackParamUtil::handleFirstParamLazy("a=1", false), "&a=1");
    EXPECT_EQ(FeedbackParamUtil::handleFirstParamLazy("&a=1", true), "a=1");
    const std::string code = FeedbackParamUtil::Instance().GetCommonCode(7);
    // The code is already URL-encoded when returned, so it is unescaped once before decryption.
    EXPECT_EQ(EncryptUtil::DesDecrypt(Unescape(code), kKey), params);
}

TEST_F(FeedbackTest, AnEncryptionFailureSendsEmptyParametersWithAnErrorLine) {
    // Three bytes are no DES key, so encryption fails; the caller gets an empty string and not an
    // exception.
    FeedbackSettings::Current().desKey = "bad";
    EXPECT_EQ(FeedbackParamUtil::Instance().GetCommonCode(1), "");
    EXPECT_TRUE(Logged("could not be encrypted"));
}

TEST_F(FeedbackTest, TheFormCarriesItsFieldsInOrderAndASuccessClosesThePanel) {
    Open();
    ASSERT_NE(Panel(), nullptr);
    // Click takes an index from 0 and the later click wins: after 3 and then 1, stars 0 and 1 are
    // lit, which is the rating 2 at the end of the content below.
    StarsController::Instance.Get()->Click(3);
    StarsController::Instance.Get()->Click(1);
    EXPECT_TRUE(StarsController::Instance.Get()->IsLit(0));
    EXPECT_TRUE(StarsController::Instance.Get()->IsLit(1));
    EXPECT_FALSE(StarsController::Instance.Get()->IsLit(2));
    Send("More levels", "kim@example.com");
    ASSERT_TRUE(RunUntil([this] { return PanelGone(); }));
    ASSERT_EQ(Bodies().size(), 1u);
    const auto fields = Fields(Bodies()[0]);
    std::vector<std::string> names;
    for (const auto& [name, value] : fields) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"feedback_id", "email", "contact_way", "content",
                                               "common_code", "request_time"}));
    EXPECT_EQ(fields[0].second, "0");
    EXPECT_EQ(fields[1].second, "kim@example.com");
    EXPECT_EQ(fields[3].second, "More levels\n用户评价星级:2");
    // The code is escaped twice on the wire, once by GetCommonCode and once as a form value.
    // Fields undoes the outer layer and Unescape the inner one.
    EXPECT_EQ(EncryptUtil::DesDecrypt(Unescape(fields[4].second), kKey),
              FeedbackParamUtil::Instance().getCommonParams(1));
    // The local clock's seconds (one hour east of UTC here).
    EXPECT_EQ(fields[5].second,
              std::to_string(duration_cast<seconds>((Noon() + hours(1)).time_since_epoch()).count()));
    EXPECT_TRUE(Logged("反馈成功"));
    // The send callback receives the text with the rating line already added, and the close
    // callback comes last.
    EXPECT_EQ(m_events,
              (std::vector<std::string>{"dislike", "send More levels\n用户评价星级:2", "close suggestion"}));
    EXPECT_FALSE(FeedbackUploader::PendingForm().has_value());
}

TEST_F(FeedbackTest, AnEmptyEmailSendsAnEmptyContactAndNoEmailField) {
    Open();
    Send("Hi", "");
    ASSERT_TRUE(RunUntil([this] { return PanelGone(); }));
    const auto fields = Fields(Bodies().at(0));
    // Without an email its field is left out and not sent empty, so each later field moves down
    // one place: contact_way is at 1 and content at 2.
    EXPECT_EQ(fields[1].first, "contact_way");
    EXPECT_EQ(fields[1].second, "");
    EXPECT_EQ(fields[2].second, "Hi\n用户评价星级:0");
}

TEST_F(FeedbackTest, ErrorAndMalformedRepliesAreLoggedCutAndThePanelStillCloses) {
    // In a raw string the \n stays two characters, so the JSON is valid and the parsed message
    // holds a real line break.
    Reply(R"({"log_id":"1","error_code":"7","error_msg":"quota\nexceeded)" + std::string(300, 'z') + R"("})");
    Open();
    Send("a", "");
    ASSERT_TRUE(RunUntil([this] { return PanelGone(); }));
    // With the line break removed, "quotaexceeded" takes 13 of the 200 characters and leaves room
    // for 187 of the 300 z's.
    EXPECT_TRUE(Logged("quotaexceeded" + std::string(187, 'z')));
    EXPECT_FALSE(Logged(std::string(188, 'z')));
    EXPECT_FALSE(FeedbackUploader::PendingForm().has_value()) << "the service answered";

    Reply("<html>busy</html>");
    Open();
    Send("b", "");
    ASSERT_TRUE(RunUntil([this] { return PanelGone(); }));
    EXPECT_TRUE(Logged("the reply cannot be read"));
}

TEST_F(FeedbackTest, AFailedUploadIsKeptAndSentOnceAtTheNextStart) {
    // Nothing is expected to listen on port 1, so the connection fails without the wait of a
    // timeout.
    FeedbackSettings::Current().testHost = "http://127.0.0.1:1";
    FeedbackSettings::Current().releaseHost = "http://127.0.0.1:1";
    Open();
    Send("Keep me", "");
    // The panel may close before the uploader is done, so both are awaited before looking for the
    // kept form.
    ASSERT_TRUE(RunUntil([this] { return PanelGone() && !FeedbackUploader::Instance()->IsUploading(); }));
    EXPECT_TRUE(Logged("the upload failed"));
    ASSERT_TRUE(FeedbackUploader::PendingForm().has_value());

    // The next start, with the service back.
    engine::Engine::Get().Reset();
    // Builds the bridge again over the same folder, so the kept form is still there as after a
    // real restart.
    InstallHost();
    FeedbackSettings::Current().testHost = m_server.Url("");
    FeedbackSettings::Current().releaseHost = m_server.Url("");
    engine::SceneManager::LoadScene("Menu");
    FeedbackUploader::RetryPendingOnce();
    // The second call is deliberate: the single body counted below shows that repeated calls send
    // the form once.
    FeedbackUploader::RetryPendingOnce();
    // The server records the body before its answer gets back, so the upload must also end before
    // the pending form is checked.
    ASSERT_TRUE(
        RunUntil([this] { return !Bodies().empty() && !FeedbackUploader::Instance()->IsUploading(); }));
    Frames(2);
    ASSERT_EQ(Bodies().size(), 1u);
    EXPECT_EQ(Fields(Bodies()[0])[2].second, "Keep me\n用户评价星级:0");
    EXPECT_FALSE(FeedbackUploader::PendingForm().has_value());
}

TEST_F(FeedbackTest, ASlowServerTimesOutAndTheFormIsKept) {
    // The handler then sleeps 2.5 seconds, longer than the limit of 1 second set next.
    Reply(R"({"log_id":"9","error_code":"0","error_msg":""})", true);
    FeedbackSettings::Current().totalTimeoutSeconds = 1;
    Open();
    const auto start = steady_clock::now();
    Send("slow", "");
    ASSERT_TRUE(RunUntil([this] { return PanelGone(); }));
    // 2.4 seconds is less than the server's delay, so passing means that the time limit closed the
    // panel and not a late answer. The measured time includes the frames run inside Send.
    EXPECT_LT(steady_clock::now() - start, std::chrono::milliseconds(2400));
    EXPECT_TRUE(FeedbackUploader::PendingForm().has_value());
}

TEST_F(FeedbackTest, LikeOpensTheGamesStorePageAndCloses) {
    Open();
    Panel()->OnLike();
    ASSERT_TRUE(RunUntil([this] { return PanelGone(); }));
    ASSERT_EQ(m_opener->opened.size(), 1u);
    EXPECT_EQ(m_opener->opened[0],
              "|https://play.google.com/store/apps/details?id=com.vostrand.volleyknight");
    EXPECT_EQ(m_events, (std::vector<std::string>{"like", "close rate"}));
}

TEST_F(FeedbackTest, OnePanelAtATimeAndASecondShowKeepsNoCallbacks) {
    Open();
    // Called while the first panel is up. Had its callback replaced the first one, "second like"
    // would head the events.
    RatePanelController::ShowPanel([this] { m_events.push_back("second like"); });
    Frames(2);
    EXPECT_EQ(engine::Object::FindObjectsOfType<RatePanelController>().size(), 1u);
    Panel()->OnLike();
    ASSERT_TRUE(RunUntil([this] { return PanelGone(); }));
    EXPECT_EQ(m_events.front(), "like");
}

TEST_F(FeedbackTest, AProductIdOfZeroLogsAndFreesTheNextPanel) {
    RatePanelController::ShowPanel();
    // Set before any frame has run, so the panel's own check in the following frames sees 0.
    Panel()->productID = 0;
    Frames(2);
    EXPECT_TRUE(Logged("请填写ProductID"));
    EXPECT_TRUE(PanelGone());
    // Opening again shows that the refused panel did not leave the showing flag set.
    Open();
    EXPECT_NE(Panel(), nullptr);
}

TEST_F(FeedbackTest, TheKeyboardRaisesThePanelHalfASecondAfterFocusAndEditingEndBringsItBack) {
    auto keyboard = std::make_shared<ScriptedKeyboard>();
    engine::OnScreenKeyboard::SetHook(keyboard);
    Open();
    Panel()->OnDislike();
    Frames(90);
    // The resting position, read before focus, against which both the delay and the return are
    // measured.
    const float rest = Panel()->height;
    Panel()->SuggestionText->ActivateInputField();
    // These 20 frames must fall within the delay, and the 80 after them must cover the rest of it
    // and the whole rise.
    Frames(20);
    EXPECT_FLOAT_EQ(Panel()->BackgroundPanel->GetAnchoredPosition().y, rest) << "not before half a second";
    Frames(80);
    EXPECT_NEAR(Panel()->BackgroundPanel->GetAnchoredPosition().y, Panel()->GetKeyboardHeight() + 670.0f,
                0.5f);
    // Read from the engine's side, since the scripted keyboard ignores the request.
    EXPECT_TRUE(engine::OnScreenKeyboard::IsInputLineHidden());
    Panel()->SuggestionText->DeactivateInputField();
    // A single frame is enough, so the way back is a jump and not a slide.
    Frames(1);
    EXPECT_FLOAT_EQ(Panel()->BackgroundPanel->GetAnchoredPosition().y, rest);
}

TEST_F(FeedbackTest, TheRatingPanelScreenshotShowsItsStarsAndButtons) {
    // Half of the 1080 by 1920 design size, so one design unit is half a pixel.
    engine::Screen::SetResolution(540, 960);
    Open();
    // Lights stars 0 to 2, so the sample in the middle of the width meets a lit star and the one
    // 150 pixels to its right an unlit one.
    StarsController::Instance.Get()->Click(2);
    Frames(2);
    const std::filesystem::path file = "screenshots/promo_rate_panel.png";
    ASSERT_TRUE(engine::Screenshot::Save(file));
    const auto shot = engine::PngCodec::Load(file);
    ASSERT_TRUE(shot.has_value());
    // Stars sit 120 design units above the panel's middle: the panel rests 260 above the
    // bottom and is 900 tall, so its middle is 710 up, the stars 830 up (415 pixels).
    const engine::Color32 litStar = shot->GetPixel(270 - 75 / 2 * 0, 415);
    EXPECT_TRUE(testsupport::Near(litStar, {0xF2, 0xC9, 0x4C, 255}, 24))
        << int(litStar.r) << "," << int(litStar.g);
    const engine::Color32 grayStar = shot->GetPixel(270 + 150, 415);
    EXPECT_TRUE(testsupport::Near(grayStar, {0x9a, 0xa0, 0xab, 255}, 24))
        << int(grayStar.r) << "," << int(grayStar.g);
}
