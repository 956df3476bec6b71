// File MD5, JSON arrays, address-and-MD5 values, links and package facts.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/crypto/Md5.h"
#include "platform/os/LinkOpener.h"
#include "platform/os/Packages.h"
#include "promo/util/OrbivoAndroidUtil.h"
#include "promo/util/Utils.h"
#include "tests/services_support/HostFixture.h"

using Orbivo::OrbivoAndroidUtil;
using Orbivo::Util::Utils;

namespace {

// A small record that gives the FromJson template something to build.
struct Frame {
    int x = 0;
    std::string name;
};
// Found by the JSON library through argument-dependent lookup, so it has to stay in the same
// namespace as Frame. at() throws on a missing key instead of leaving the field at its default.
void from_json(const nlohmann::json& json, Frame& frame) {
    json.at("x").get_to(frame.x);
    json.at("name").get_to(frame.name);
}

}  // namespace

TEST(UtilsTest, FileMd5AndTheCachedFileCheck) {
    services_testing::TempFolder folder;
    const std::string path = (folder / "f.bin").string();
    // 3,145,735 bytes: large enough to need several reads, and the odd 7 at the end leaves a last
    // piece that does not fill an MD5 block of 64 bytes.
    const std::string content(3 * 1024 * 1024 + 7, 'z');
    // The temporary stream closes at the end of this statement; a named one could still hold
    // unwritten bytes when the file is hashed.
    std::ofstream(path, std::ios::binary) << content;
    const std::string md5 = engine::Md5::Hex(std::string_view(content));
    EXPECT_EQ(Utils::CalculateMD5Hash(path), md5);
    EXPECT_TRUE(Utils::FileExists(path, md5));
    // The file is there, but without a digest it cannot be confirmed, so it does not count as
    // cached.
    EXPECT_FALSE(Utils::FileExists(path, ""));
    EXPECT_FALSE(Utils::FileExists((folder / "none").string(), md5));
    // A missing file gives an empty string and no exception, so callers have to treat "" as "no
    // digest".
    EXPECT_EQ(Utils::CalculateMD5Hash((folder / "none").string()), "");
}

TEST(UtilsTest, AJsonArrayOfRecords) {
    const auto frames = Utils::FromJson<Frame>(R"([{"x": 1, "name": "a"}, {"x": 2, "name": "b"}])");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].name, "b");
    EXPECT_TRUE(Utils::FromJson<Frame>("[]").empty());
    EXPECT_THROW(Utils::FromJson<Frame>("[{"), nlohmann::json::exception);
    // A lone object is refused as well: the top level has to be an array.
    EXPECT_THROW(Utils::FromJson<Frame>(R"({"x": 1})"), nlohmann::json::exception);
}

TEST(UtilsTest, AnMd5NamingAFileIsThirtyTwoHexDigits) {
    struct Case {
        std::string md5;
        std::optional<std::string> accepted;
    };
    const std::string digest = "0123456789abcdef0123456789abcdef";
    // Upper case is accepted and lowered. One digit more or less is refused, as is a single "g" at
    // the end. The path entry is exactly 32 characters long, so only the check of each character
    // stops it; that matters because the result is used as a file name.
    const Case cases[] = {{digest, digest},
                          {"0123456789ABCDEF0123456789ABCDEF", digest},
                          {digest + "0", std::nullopt},
                          {digest.substr(1), std::nullopt},
                          {"../../../../../../../etc/passwd1", std::nullopt},
                          {"0123456789abcdef0123456789abcdeg", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.md5);
        EXPECT_EQ(Utils::NormalisedMd5(c.md5), c.accepted);
    }
}

// The address may hold ampersands in its own query, as in "?w=1&h=2&abc", so only the last one
// separates the digest. A value with no ampersand and one ending in it both give an empty MD5.
TEST(UtilsTest, AddressAndMd5SplitAtTheLastAmpersand) {
    struct Case {
        const char* value;
        const char* address;
        const char* md5;
    };
    const Case cases[] = {{"https://x.test/a.png&abc", "https://x.test/a.png", "abc"},
                          {"https://x.test/a.png?w=1&h=2&abc", "https://x.test/a.png?w=1&h=2", "abc"},
                          {"https://x.test/a.png", "https://x.test/a.png", ""},
                          {"https://x.test/a.png&", "https://x.test/a.png", ""},
                          {"", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto [address, md5] = Utils::SplitAddressAndMd5(c.value);
        EXPECT_EQ(address, c.address);
        EXPECT_EQ(md5, c.md5);
    }
}

TEST(UtilsTest, APathInsideTheFolder) {
    EXPECT_TRUE(Utils::IsInsideFolder("/data/game/media/a.png", "/data/game"));
    // The path begins with the folder's text but resolves to /data/other/a.png, so ".." has to be
    // worked out before comparing.
    EXPECT_FALSE(Utils::IsInsideFolder("/data/game/../other/a.png", "/data/game"));
    // A plain prefix test would accept this one; the match has to end at a path separator.
    EXPECT_FALSE(Utils::IsInsideFolder("/data/gameplay/a.png", "/data/game"));
    // The folder does not count as lying inside itself.
    EXPECT_FALSE(Utils::IsInsideFolder("/data/game", "/data/game"));
}

namespace {

// The link opener and the package facts are process-wide, so both are cleared after each test,
// before the base fixture goes.
class AndroidUtilTest : public services_testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        platform::LinkOpener::Install(m_opener);
    }
    void TearDown() override {
        platform::LinkOpener::Install(nullptr);
        platform::Packages::Reset();
        HostTest::TearDown();
    }
    // Shared ownership lets the test script and read the recorder while it is installed as the
    // opener.
    std::shared_ptr<platform::RecordingLinkOpener> m_opener =
        std::make_shared<platform::RecordingLinkOpener>();
};

}  // namespace

TEST_F(AndroidUtilTest, OpeningALinkPrefersTheStoreApp) {
    struct Case {
        bool store;
        bool browser;
        const char* link;
        // 1 means the store app took the link, 0 the browser, and -1 that nothing was opened.
        int result;
        // Recorded as package, bar, link; the package is empty when the browser is used. A null
        // pointer stands for no opening at all.
        const char* opened;
    };
    // With the store present, a market link is rewritten to its https form on the store's site.
    // The last two rows have both apps installed, so the -1 can only come from the link: a space
    // in one, a file scheme in the other.
    const Case cases[] = {
        {true, true, "market://details?id=a.b", 1,
         "com.android.vending|https://play.google.com/store/apps/details?id=a.b"},
        {false, true, "https://x.test/page", 0, "|https://x.test/page"},
        {false, false, "https://x.test/page", -1, nullptr},
        {true, true, "https://x.test/a b", -1, nullptr},
        {true, true, "file:///etc/passwd", -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // One recorder serves all rows, so what the previous row opened has to be dropped first.
        m_opener->opened.clear();
        m_opener->storeInstalled = c.store;
        m_opener->browserInstalled = c.browser;
        EXPECT_EQ(OrbivoAndroidUtil::OpenUrl(c.link), c.result);
        EXPECT_EQ(m_opener->opened,
                  c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
    }
    platform::LinkOpener::Install(nullptr);
    EXPECT_EQ(OrbivoAndroidUtil::OpenUrl("https://x.test"), -1);
    // The return value is the same -1 as for a missing browser; only the log entry tells the two
    // apart.
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "no link opener"));
}

TEST_F(AndroidUtilTest, PackagesAndTheFirstInstallTime) {
    // The file holds milliseconds since the epoch: 86,400,000 ms are 86,400 s, the 24 hours
    // expected below. It has to be written before Install is given the folder.
    std::ofstream(m_folder / std::string(platform::Packages::kInstallTimeFile)) << "86400000\n";
    platform::Packages::Install(std::string(engine::Application::Identifier()), m_folder.String());
    EXPECT_TRUE(OrbivoAndroidUtil::IsInstalled(std::string(engine::Application::Identifier())));
    EXPECT_FALSE(OrbivoAndroidUtil::IsInstalled("com.other.app"));
    EXPECT_FALSE(OrbivoAndroidUtil::IsInstalled(""));
    EXPECT_EQ(OrbivoAndroidUtil::GetFirstInstallTime().time_since_epoch(), std::chrono::hours(24));
    platform::Packages::Reset();
    // With no package facts installed, the time falls back to the epoch itself.
    EXPECT_EQ(OrbivoAndroidUtil::GetFirstInstallTime().time_since_epoch().count(), 0);
}

TEST_F(AndroidUtilTest, TheActivityTheClientIdAndGoingHome) {
    // An ASSERT and not an EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(OrbivoAndroidUtil::CurrentActivity(), nullptr);
    EXPECT_EQ(OrbivoAndroidUtil::CurrentActivity()->ClassName(), "android.app.Activity");
    EXPECT_EQ(OrbivoAndroidUtil::GetCId(), VostrandSDK::GetCID());
    // Makes the host answer with an empty value, which brings out the fallback id "test".
    platform::HostScript::Answer(std::string(platform::kMakerSdkClass), "getCID", platform::HostValue());
    EXPECT_EQ(OrbivoAndroidUtil::GetCId(), "test");
    // Forgets the calls made so far, so the list below holds only what BackToHome sends.
    platform::HostCallRecorder::Clear();
    OrbivoAndroidUtil::BackToHome();
    EXPECT_EQ(CallsOf("android.app.Activity"), std::vector<std::string>{"moveTaskToBack(true)"});
    // An activity class that does not exist is tolerated and must not throw into the caller.
    EXPECT_NO_THROW(OrbivoAndroidUtil::StartOrbivoActivity("org.missing.Activity"));
}
