// Cloud keys read through the bridge, and the promotion click log.
#include <gtest/gtest.h>

#include "platform/host/HostClassNames.h"
#include "promo/util/ClickHelper.h"
#include "promo/util/CloudHelper.h"
#include "tests/services_support/HostFixture.h"

using Orbivo::ClickHelper;
using Orbivo::CloudHelper;
using platform::HostScript;
using platform::HostValue;

namespace {

// ClickHelper holds static state that outlives a test, so it is reset on both sides of each one,
// always while the scripted host of the base fixture is in place.
class PromoHostTest : public services_testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ClickHelper::Reset();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the helper lets go of its state before the base class takes the
        // host down.
        ClickHelper::Reset();
        HostTest::TearDown();
    }
    static std::vector<std::string> LogUtilCalls() { return CallsOf(platform::kLogUtilClass); }
};

}  // namespace

TEST_F(PromoHostTest, CloudValuesAreReadWithTheReadingSitesDefault) {
    // The cloud stores text, and the typed getters convert it: "12" is read as 12. SHOW_INTERVAL
    // is left unset on purpose, so its read has to return the caller's 180.
    m_host.makerSdk->Cloud().Set(std::string(CloudHelper::PROMOTE_GAME_SPLASH_SHOWTIME), "12");
    m_host.makerSdk->Cloud().Set(std::string(CloudHelper::PROMOTE_GAME_SPLASH_SHOW_ENABLE), "1");
    m_host.makerSdk->Cloud().Set(std::string(CloudHelper::PROMOTE_GAME_YSAD_ENABLE), "2");
    m_host.makerSdk->Cloud().Set(std::string(CloudHelper::PROMOTE_GAME_SPLASH_PKG_URL), "https://x.test");
    EXPECT_EQ(CloudHelper::GetInt(CloudHelper::PROMOTE_GAME_SPLASH_SHOWTIME, 8), 12);
    EXPECT_EQ(CloudHelper::GetInt(CloudHelper::PROMOTE_GAME_SPLASH_SHOW_INTERVAL, 180), 180);
    EXPECT_TRUE(CloudHelper::GetBool(CloudHelper::PROMOTE_GAME_SPLASH_SHOW_ENABLE, false));
    // The default is true here, so a false result shows that a stored value other than "1" is
    // decisive and does not fall back to the default.
    EXPECT_FALSE(CloudHelper::GetBool(CloudHelper::PROMOTE_GAME_YSAD_ENABLE, true)) << "only 1 is true";
    EXPECT_TRUE(CloudHelper::GetBool("absent", true));
    EXPECT_EQ(CloudHelper::GetString(CloudHelper::PROMOTE_GAME_SPLASH_PKG_URL), "https://x.test");
    // GetString takes no default; an absent key comes back as nullopt and the caller has to handle
    // it.
    EXPECT_EQ(CloudHelper::GetString(CloudHelper::PROMOTE_GAME_SPLASH_PACKAGE), std::nullopt);
    // The caller's default travels with the request, turned into text: the 8 of the first GetInt
    // arrives as "8".
    EXPECT_EQ(SdkCalls().front(), R"(getCloudAttributeValue("AaBqUlG", "8"))");
}

TEST(ClickTypeTest, TheFirstFourCharactersNameTheType) {
    using Type = ClickHelper::ClickType;
    struct Case {
        // Optional, because a missing name is a legal input of its own beside the empty one.
        std::optional<std::string> name;
        Type type;
    };
    // The fourth character decides: "qj_3" is Splash, "qj_1" Orbivo and "qj_2" Tovix, even with
    // nothing after it. "qj_4" has no type, "qj_" is one character short, and "QJ_3" fails because
    // case matters.
    const Case cases[] = {
        {"qj_30004", Type::Splash}, {"qj_40001", Type::Unknown},   {"qj_10001", Type::Orbivo},
        {"qj_20005", Type::Tovix},  {"qj_2", Type::Tovix},         {"qj_", Type::Unknown},
        {"", Type::Unknown},        {std::nullopt, Type::Unknown}, {"QJ_30001", Type::Unknown}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.value_or("null"));
        EXPECT_EQ(ClickHelper::getClickType(c.name), c.type);
    }
}

TEST_F(PromoHostTest, ARecordWithOnlyANameCarriesNameAndType) {
    // No type is passed, so it is derived from the name: "qj_3" gives Splash. Fields that were not
    // given are left out of the bundle and not sent empty.
    ClickHelper::LogEvent(std::string(ClickHelper::_30002));
    EXPECT_EQ(BundleCalls(), (std::vector<std::string>{"<init>()", R"(putString("name_s", "qj_30002"))",
                                                       R"(putString("type_s", "Splash"))"}));
    EXPECT_EQ(LogUtilCalls(), std::vector<std::string>{"LogEvent(<android.os.Bundle>)"});
    // One call feeds two places, the host's LogEvent and the event store, and must add exactly one
    // entry to the store.
    ASSERT_EQ(m_host.store->Events().size(), 1u);
}

TEST_F(PromoHostTest, AFullRecordKeepsTheKeyOrderAndDropsInstalledPackagesOnTheDesktop) {
    ClickHelper::LogEvent("qj_20001", ClickHelper::ClickType::Tovix, "Title", "pkg.a", "L7", "1",
                          "pkg.x;pkg.y", "main");
    // Compared as an ordered list, so the order of the puts is part of the contract. It differs
    // from the parameter order: the title is passed before the label "L7" but written after it.
    EXPECT_EQ(BundleCalls(),
              (std::vector<std::string>{
                  "<init>()", R"(putString("name_s", "qj_20001"))", R"(putString("type_s", "Tovix"))",
                  R"(putString("game_label_s", "L7"))", R"(putString("title_s", "Title"))",
                  R"(putString("target_pkg_name_s", "pkg.a"))", R"(putString("if_gpstore_s", "1"))",
                  R"(putString("installed_pkg_s", "pkg.x;pkg.y"))", R"(putString("page_name_s", "main"))"}));
    const std::string stored = m_host.store->Events().at(0).args;
    // The bundle above carries the full package list, while the stored event keeps the key with an
    // empty value, so none of the package names may appear in it.
    EXPECT_NE(stored.find(R"("installed_pkg_s":"")"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("pkg.x"), std::string::npos);
}

TEST_F(PromoHostTest, TheBundleWidensNumbersAndRefusesOtherValues) {
    // A 32-bit integer goes out as a long and a float as a double. 0.5 is exact in both widths, so
    // the widened value prints unchanged.
    ClickHelper::CreateAndroidBundleObject(Hashtable{{"i", int32_t{3}}, {"f", 0.5f}, {"b", false}});
    EXPECT_EQ(BundleCalls(),
              (std::vector<std::string>{"<init>()", R"(putLong("i", 3L))", R"(putDouble("f", 0.5))",
                                        R"(putBoolean("b", false))"}));
    // A HostValue holding nothing has no matching put method; it is refused with an exception and
    // not skipped.
    EXPECT_THROW(ClickHelper::CreateAndroidBundleObject(Hashtable{{"n", HostValue()}}),
                 std::invalid_argument);
}

TEST_F(PromoHostTest, AClickTimeErrorIsSwallowedAndAMissingUtilitySendsNothing) {
    HostScript::Throw(std::string(platform::kLogUtilClass), "RecordClickTime", "java.lang.RuntimeException",
                      "x");
    EXPECT_NO_THROW(ClickHelper::RecordClickTime("pkg.a", 2));
    // The call is recorded although it threw, which shows that the error came from the host and
    // was swallowed afterwards.
    EXPECT_EQ(LogUtilCalls(), std::vector<std::string>{R"(RecordClickTime("pkg.a", 2))"});

    HostScript::HideClass(std::string(platform::kLogUtilClass));
    // Reset after the class is hidden, so that nothing the helper kept from the earlier call can
    // stand in for the missing class.
    ClickHelper::Reset();
    // Drops the RecordClickTime call from above, which would otherwise make the final check for an
    // empty list fail.
    platform::HostCallRecorder::Clear();
    ClickHelper::LogEvent("qj_30001");
    ClickHelper::RecordClickTime("pkg.a", 1);
    EXPECT_TRUE(LogUtilCalls().empty());
}
