// The sponsored splash's decision, step by step, against a scripted calendar.
#include <gtest/gtest.h>

#include "framework/save/PlayerData.h"
#include "promo/splash/SplashDecision.h"
#include "promo/splash/SplashHelper.h"
#include "promo/util/Utils.h"
#include "tests/promo_features/SplashFixture.h"

using Orbivo::SplashDecision;
using namespace promo_testing;

namespace {

// Drives the splash decision against a fixed calendar and compares what it returns, stores, logs
// and downloads. A test first arranges its inputs, namely the cloud values, the stored show
// history and the pictures on disk, and then calls Decide(). The table of cases starts from a
// state in which the splash shows and changes only what the row names, so a row that expects false
// points at the condition that held it back. A download outlives the call that starts it, so the
// tests wait for DownloadsIdle before they look at the fetched files.
struct DecisionCase {
    const char* name;
    std::function<void(SplashTest&)> arrange;
    bool shows;
};

class SplashDecisionTest : public SplashTest {
protected:
    // A positive decision is not itself a recorded show, so a test can decide twice in a row
    // without meeting the interval between shows.
    SplashDecision::Outcome Decide() { return SplashDecision::Decide(SplashDecision::Form::Scene, false); }
    // Stores the time as local text, with the count for that date beside it. The two belong
    // together: the count matters only while the stored date is today's.
    void LastShow(TimePoint local, int times) {
        PlayerData::SetString(SplashDecision::SplashLastShowTimeKey, SplashDecision::FormatShowTime(local));
        PlayerData::SetInt(SplashDecision::SplashShowTimesKey, times);
    }
};

}  // namespace

TEST_F(SplashDecisionTest, TheShippedDefaultsNeverShowNorDownload) {
    const auto outcome = Decide();
    EXPECT_FALSE(outcome.show);
    EXPECT_FALSE(outcome.splashDownloading);
    // An idle queue alone could also mean a download that has already ended, so the server's
    // request count is checked as well.
    EXPECT_TRUE(DownloadsIdle());
    EXPECT_EQ(m_pictureFetches.load(), 0);
}

TEST_F(SplashDecisionTest, EachTestOfTheDecisionCanHoldTheSplashBack) {
    // Noon() is UTC, while show times are stored in local time, one hour ahead here. A last show
    // reckoned from Noon() would look an hour older than meant.
    const TimePoint localNoon = Noon() + hours(1);
    const std::vector<DecisionCase> cases = {
        {"all tests pass", [](SplashTest&) {}, true},
        {"show switch off", [](SplashTest& t) { t.Cloud(Cloud_::PROMOTE_GAME_SPLASH_SHOW_ENABLE, "0"); },
         false},
        {"stay time 0", [](SplashTest& t) { t.Cloud(Cloud_::PROMOTE_GAME_SPLASH_SHOWTIME, "0"); }, false},
        {"installed 23 hours ago (UTC both sides)",
         [](SplashTest& t) { t.SetInstalledAt(Noon() - hours(23)); }, false},
        {"installed 25 hours ago", [](SplashTest& t) { t.SetInstalledAt(Noon() - hours(25)); }, true},
        {"shown 2 hours ago, interval 180 minutes",
         [localNoon](SplashTest&) {
             // 120 minutes have passed of the 180 required, so the interval alone holds the splash
             // back.
             PlayerData::SetString(SplashDecision::SplashLastShowTimeKey,
                                   SplashDecision::FormatShowTime(localNoon - hours(2)));
         },
         false},
        {"shown 2 hours ago, interval 0 skips the test",
         [localNoon](SplashTest& t) {
             t.Cloud(Cloud_::PROMOTE_GAME_SPLASH_SHOW_INTERVAL, "0");
             PlayerData::SetString(SplashDecision::SplashLastShowTimeKey,
                                   SplashDecision::FormatShowTime(localNoon - hours(2)));
         },
         true},
        {"daily maximum reached today",
         [localNoon](SplashTest&) {
             // Four hours are 240 minutes, past the interval of 180, so only the count can refuse.
             // 09:00 is still today's local date, so the stored 2 shows apply.
             PlayerData::SetString(SplashDecision::SplashLastShowTimeKey,
                                   SplashDecision::FormatShowTime(localNoon - hours(4)));
             PlayerData::SetInt(SplashDecision::SplashShowTimesKey, 2);
         },
         false},
        {"maximum 0 is no daily limit",
         [localNoon](SplashTest& t) {
             t.Cloud(Cloud_::PROMOTE_GAME_SPLASH_SHOW_TIMES, "0");
             PlayerData::SetString(SplashDecision::SplashLastShowTimeKey,
                                   SplashDecision::FormatShowTime(localNoon - hours(4)));
             PlayerData::SetInt(SplashDecision::SplashShowTimesKey, 9);
         },
         true},
        {"yesterday's shows count no more",
         [localNoon](SplashTest&) {
             // A full day satisfies the interval and changes the date, so the same count of 2 that
             // refuses today no longer matters.
             PlayerData::SetString(SplashDecision::SplashLastShowTimeKey,
                                   SplashDecision::FormatShowTime(localNoon - days(1)));
             PlayerData::SetInt(SplashDecision::SplashShowTimesKey, 2);
         },
         true},
        {"the same day of last month is another date",
         [](SplashTest&) {
             // Both dates are a 10th, in February and in March. Comparing the day number alone
             // would take these two shows for today's.
             PlayerData::SetString(SplashDecision::SplashLastShowTimeKey, "02/10/2027 13:00:00");
             PlayerData::SetInt(SplashDecision::SplashShowTimesKey, 2);
         },
         true},
        {"an unreadable last show counts as none",
         [](SplashTest&) {
             PlayerData::SetString(SplashDecision::SplashLastShowTimeKey, "yesterday-ish");
             PlayerData::SetInt(SplashDecision::SplashShowTimesKey, 1);
         },
         true},
        {"picture value without an MD5",
         [](SplashTest& t) {
             // SwitchOn() names a picture as its link, an ampersand and its MD5. With the link
             // alone there is nothing to verify the cached file against, so even the right picture
             // on disk is not shown.
             t.Cloud(Cloud_::PROMOTE_GAME_SPLASH_PIC_URL_1080_1920, t.m_server.Url("/splash.png"));
         },
         false},
        {"cached picture with another MD5",
         [](SplashTest& t) { t.Write(SplashDecision::SplashPath(), "not the picture"); }, false},
    };
    for (const DecisionCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each row starts from the same passing state: stored values cleared, install 30 days old,
        // cloud values back at their defaults and then switched on, right pictures on disk.
        // Without this a row would inherit the changes of the one before.
        PlayerData::DeleteAll();
        SetInstalledAt(Noon() - days(30));
        m_host.makerSdk->Cloud() = platform::CloudAttributes();
        SwitchOn();
        CachePictures();
        // Must follow the set-up above, since a row overrides single values or files of it.
        test.arrange(*this);
        EXPECT_EQ(Decide().show, test.shows);
        // A row with a bad picture can start a download. Left running, it could write the picture
        // file while the next row is being arranged.
        ASSERT_TRUE(RunUntil(DownloadsIdle));
    }
}

TEST_F(SplashDecisionTest, ADecisionPastThePacingLogsItsLabelAndANewDateResetsTheCount) {
    SwitchOn();
    CachePictures();
    LastShow(Noon() + hours(1) - days(35), 2);  // 3 February, two shows
    const auto outcome = Decide();
    ASSERT_TRUE(outcome.show);
    EXPECT_EQ(outcome.stayTime, 8);
    // The fallback of -1 tells a count that was reset to 0 from one that was removed.
    EXPECT_EQ(PlayerData::GetInt(SplashDecision::SplashShowTimesKey, -1), 0);
    const auto record = ClickRecord("qj_30001");
    EXPECT_EQ(record.at("type_s"), "Splash");
    EXPECT_EQ(record.at("target_pkg_name_s"), "com.vostrand.othergame");
    EXPECT_EQ(record.at("game_label_s"), "L7");
}

TEST_F(SplashDecisionTest, EuropeWithoutAgreementIsAskedAgainAtEveryLaunchUntilItPasses) {
    SwitchOn();
    CachePictures();
    m_host.makerSdk->SetTerritory("DE");
    EXPECT_FALSE(Decide().show);
    // A refusal leaves no key behind, which is why the next decision asks again.
    EXPECT_FALSE(PlayerData::HasKey(SplashDecision::GdprKey));
    VostrandSDK::SetPersonalizedAdAgree(true);
    EXPECT_TRUE(Decide().show);
    EXPECT_EQ(PlayerData::GetInt(SplashDecision::GdprKey, 0), 1);
    // Written once, the gate is never asked again.
    VostrandSDK::SetPersonalizedAdAgree(false);
    EXPECT_TRUE(Decide().show);
}

TEST_F(SplashDecisionTest, APictureMissingFromTheCacheIsFetchedVerifiedAndNotShownThisLaunch) {
    SwitchOn();
    const auto outcome = Decide();
    EXPECT_FALSE(outcome.show);
    // The decision only starts the fetch and does not wait for it, so this launch goes on without
    // a splash.
    EXPECT_TRUE(outcome.splashDownloading);
    ASSERT_TRUE(RunUntil(DownloadsIdle));
    EXPECT_TRUE(Orbivo::Util::Utils::FileExists(SplashDecision::SplashPath(), Md5Of(m_picture)));
    EXPECT_TRUE(Orbivo::Util::Utils::FileExists(SplashDecision::ButtonPath(), Md5Of(m_button)));
    const auto clicks = Clicks();
    EXPECT_NE(std::find(clicks.begin(), clicks.end(), "qj_30005"), clicks.end());
    // The next decision finds it valid.
    EXPECT_TRUE(Decide().show);
}

TEST_F(SplashDecisionTest, ACachedPictureWithAWrongMd5IsFetchedAgain) {
    SwitchOn();
    Write(SplashDecision::SplashPath(), "a picture damaged on disk");
    EXPECT_FALSE(Decide().show);
    ASSERT_TRUE(RunUntil(DownloadsIdle));
    // Only requests for the picture are counted; the button, also absent from the cache here, does
    // not add to the 1.
    EXPECT_EQ(m_pictureFetches.load(), 1);
    EXPECT_TRUE(Orbivo::Util::Utils::FileExists(SplashDecision::SplashPath(), Md5Of(m_picture)));
}

TEST_F(SplashDecisionTest, APictureServedWithOtherBytesThanItsMd5IsNeverKept) {
    SwitchOn();
    // The link works and the download completes, but the MD5 belongs to other bytes. The mismatch
    // must leave no file, or a later launch could find one at the picture's path.
    Cloud(Cloud_::PROMOTE_GAME_SPLASH_PIC_URL_1080_1920,
          m_server.Url("/splash.png") + "&" + Md5Of("some other picture"));
    EXPECT_FALSE(Decide().show);
    ASSERT_TRUE(RunUntil(DownloadsIdle));
    EXPECT_FALSE(std::filesystem::exists(SplashDecision::SplashPath()));
    EXPECT_FALSE(Decide().show);
}

TEST_F(SplashDecisionTest, AnInstalledPromotedAppGetsNoDownloads) {
    SwitchOn();
    // This is the package SwitchOn() promotes, so there is nothing left to advertise and no
    // picture is worth fetching.
    platform::Packages::AddForTest({"com.vostrand.othergame", 0});
    EXPECT_FALSE(Decide().splashDownloading);
    ASSERT_TRUE(RunUntil(DownloadsIdle));
    EXPECT_EQ(m_pictureFetches.load(), 0);
}

TEST_F(SplashDecisionTest, TheShowTimeTextKeepsItsInvariantFormAndReadsBack) {
    const TimePoint local = sys_days(year(2027) / January / 5) + hours(7) + minutes(3) + seconds(9);
    EXPECT_EQ(SplashDecision::FormatShowTime(local), "01/05/2027 07:03:09");
    // The month comes first: 01/05 is 5 January. The refused texts below break one rule each:
    // empty, no leading zeros, month 13, a trailing character, and a day that February lacks.
    EXPECT_EQ(SplashDecision::ParseShowTime("01/05/2027 07:03:09"), local);
    for (const char* bad :
         {"", "1/5/2027 7:03:09", "13/05/2027 07:03:09", "01/05/2027 07:03:09x", "02/30/2027 01:00:00"}) {
        EXPECT_FALSE(SplashDecision::ParseShowTime(bad).has_value()) << bad;
    }
}

TEST_F(SplashDecisionTest, TheOverlayUsesTheSameStepsWithoutTheConsentGate) {
    SwitchOn();
    CachePictures();
    // With the same territory and no agreement, the scene form refuses. The overlay passes and
    // also leaves the consent key unwritten, so it does not settle the question for the scene.
    m_host.makerSdk->SetTerritory("DE");
    EXPECT_TRUE(Orbivo::SplashHelper::ShouldShowSplash());
    EXPECT_EQ(Orbivo::SplashHelper::_stayTime.Get(), 8);
    EXPECT_FALSE(PlayerData::HasKey(SplashDecision::GdprKey));
}
