// The desktop maker SDK behind the bridge: its own database, the client id, consent,
// cloud attributes and the territory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "platform/host/AndroidObjects.h"
#include "platform/host/HostBridge.h"
#include "platform/maker/DesktopHost.h"
#include "platform/maker/DesktopLogUtil.h"
#include "platform/maker/Territory.h"
#include "tests/services_support/TempFolder.h"

using namespace platform;
using services_testing::TempFolder;

namespace {

// Calls the maker SDK by class and method name through HostBridge and then reads the rows and
// settings its store kept. InstallDesktopHost ties the host to a folder and CurrentDesktopHost
// gives access to it, so an install has to come before an Sdk call. The bridge is process-wide
// state, and resetting it and installing again on the same folder plays the part of a restart. The
// last two tests leave the bridge out and use MakerStore directly on the database file in their
// folder.
class MakerSdkTest : public ::testing::Test {
protected:
    // Reset before the test as well as after it, so that a host left by another test in the same
    // process cannot answer.
    void SetUp() override { HostBridge::Reset(); }
    void TearDown() override { HostBridge::Reset(); }

    // The class is looked up on each call and not kept, so the helper still works after a test has
    // reset the bridge and installed another host.
    static HostValue Sdk(std::string_view method, std::initializer_list<HostValue> args = {}) {
        return HostBridge::CallStatic(HostBridge::FindClass(kMakerSdkClass), method, args);
    }
    // Needs an installed host that answers getCID with a string, because the result of As is
    // dereferenced without a check.
    static std::string ClientId() { return *Sdk("getCID").As<std::string>(); }
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path) << text;
    }

    // Members are destroyed after TearDown, so the bridge is reset while the folder still exists.
    TempFolder m_folder;
};

}  // namespace

TEST_F(MakerSdkTest, EveryLogCallIsARowOfItsOwnDatabase) {
    InstallDesktopHost(m_folder.String());
    Sdk("logClick", {"c"});
    Sdk("logAdvReady", {"Score", "reward", int32_t{0}});
    const auto rows = CurrentDesktopHost().store->Events();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "logClick");
    // Arguments are kept as one JSON array that preserves their kinds: strings stand in quotes,
    // while the int32 0 of the next row stands bare.
    EXPECT_EQ(rows[0].args, R"(["c"])");
    EXPECT_EQ(rows[1].args, R"(["Score","reward",0])");
    EXPECT_TRUE(std::filesystem::exists(m_folder / std::string(MakerStore::kFileName)));
    EXPECT_FALSE(CurrentDesktopHost().store->IsMemoryOnly());
}

TEST_F(MakerSdkTest, EventsClientIdAndConsentSurviveAReopenAndDeletedPreferences) {
    InstallDesktopHost(m_folder.String());
    const std::string first = ClientId();
    Sdk("setPersonalizedAdAgree", {true});
    Sdk("logMainPageShow");

    // The preferences live in the same folder. Deleting and saving them must not touch the client
    // id or the consent, which the SDK keeps in its own database.
    engine::Prefs::Open(m_folder.String());
    engine::Prefs::SetString("some", "value");
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();

    HostBridge::Reset();
    InstallDesktopHost(m_folder.String());
    EXPECT_EQ(ClientId(), first);
    EXPECT_EQ(Sdk("isPersonalizedAdEnable"), HostValue(true));
    EXPECT_EQ(CurrentDesktopHost().store->Setting("consent_source"), "granted by the game, no prompt");
    // One row from three SDK calls: getCID is a query and the consent is kept as a setting, so
    // only logMainPageShow counts as an event.
    ASSERT_EQ(CurrentDesktopHost().store->Events().size(), 1u);
    EXPECT_EQ(CurrentDesktopHost().store->Events()[0].name, "logMainPageShow");
}

TEST_F(MakerSdkTest, TheClientIdIsRandom128BitsAndNeverLogged) {
    // Capturing starts before the first install, so lines written while an id is being made are
    // searched too.
    engine::LogCapture log;
    TempFolder other;
    InstallDesktopHost(m_folder.String());
    const std::string first = ClientId();
    // The other folder holds no id yet, so a new one has to be drawn. A second install on the
    // first folder would give the same id again.
    InstallDesktopHost(other.String());
    const std::string second = ClientId();
    // 32 hexadecimal digits of 4 bits each make the 128 bits. regex_match covers the whole string,
    // so a longer id fails as well.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_NE(first, second);
    EXPECT_FALSE(log.Contains(first));
    EXPECT_FALSE(log.Contains(second));
}

TEST_F(MakerSdkTest, QueriesAnswerWithoutARow) {
    InstallDesktopHost(m_folder.String());
    EXPECT_EQ(Sdk("getChannelID"), HostValue("desktop"));
    EXPECT_EQ(Sdk("isPersonalizedAdEnable"), HostValue(false));
    EXPECT_EQ(Sdk("getCloudFileContent", {"any"}), HostValue());
    EXPECT_TRUE(CurrentDesktopHost().store->Events().empty());
    // Three kinds of wrong call throw: an unknown method name, too many arguments, and a string
    // where a bool belongs.
    EXPECT_THROW(Sdk("logNothing"), HostException);
    EXPECT_THROW(Sdk("logClick", {"a", "b", "c"}), HostException);
    EXPECT_THROW(Sdk("setPersonalizedAdAgree", {"yes"}), HostException);
}

TEST_F(MakerSdkTest, CloudAttributesFromThePersistentFileAndNullForAMissingKey) {
    WriteFile(m_folder / "cloud_attributes.json", R"({"UPYiRXX": "1", "AaBqUlG": 12})");
    InstallDesktopHost(m_folder.String());
    EXPECT_EQ(Sdk("getCloudAttributeValue", {"UPYiRXX", "0"}), HostValue("1"));
    // The file holds the number 12 but the answer is the text "12", and the 8 passed along plays
    // no part when the key exists.
    EXPECT_EQ(Sdk("getCloudAttributeValue", {"AaBqUlG", "8"}), HostValue("12"));
    // A missing key gives null and not the 8 that was passed, so a caller that wants the 8 has to
    // put it in itself.
    EXPECT_EQ(Sdk("getCloudAttributeValue", {"missing", "8"}), HostValue());
}

TEST_F(MakerSdkTest, AMalformedCloudFileGivesDefaultsAndOneLogLine) {
    // The texts fail at different depths: no JSON, JSON that is no object, and an object with a
    // list as one value. In the third, "a" is sound and still reads as null, so one bad value
    // discards the whole file.
    for (const char* text : {"{not json", "[1, 2]", R"({"a": "1", "b": [1]})"}) {
        SCOPED_TRACE(text);
        WriteFile(m_folder / "cloud_attributes.json", text);
        engine::LogCapture log;
        // SetUp runs once for the test and not for each round, so the host of the round before is
        // dropped here.
        HostBridge::Reset();
        InstallDesktopHost(m_folder.String());
        EXPECT_EQ(Sdk("getCloudAttributeValue", {"a", "0"}), HostValue());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

TEST_F(MakerSdkTest, CloudIntegersReadBackInTheirOwnDigitsAtEitherEndOfTheirRange) {
    // The ends are 2^64 - 1 and -2^63. Passing the first through a double would round it to
    // 18446744073709551616, and a signed 64-bit integer would make it -1.
    WriteFile(m_folder / "cloud_attributes.json",
              R"({"big": 18446744073709551615, "low": -9223372036854775808, "zero": 0})");
    HostBridge::Reset();
    InstallDesktopHost(m_folder.String());
    EXPECT_EQ(Sdk("getCloudAttributeValue", {"big", "0"}), HostValue(std::string("18446744073709551615")));
    EXPECT_EQ(Sdk("getCloudAttributeValue", {"low", "0"}), HostValue(std::string("-9223372036854775808")));
    // A stored 0 is an answer of its own and is not replaced by the 1 passed along.
    EXPECT_EQ(Sdk("getCloudAttributeValue", {"zero", "1"}), HostValue(std::string("0")));
}

TEST_F(MakerSdkTest, AnUnusableFolderKeepsTheSessionInMemoryWithoutAnException) {
    // A folder path that runs through a regular file cannot be made, whoever runs the test.
    WriteFile(m_folder / "blocker", "x");
    for (const std::string& folder :
         {(m_folder / "blocker" / "inside").string(), (m_folder / "locked").string()}) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(m_folder / "locked");
        // Without the write permission the folder can be entered and listed, but no database file
        // can be created in it.
        std::filesystem::permissions(m_folder / "locked",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        HostBridge::Reset();
        engine::LogCapture log;
        EXPECT_NO_THROW(InstallDesktopHost(folder));
        EXPECT_NO_THROW(Sdk("logClick", {"c"}));
        EXPECT_NO_THROW(Sdk("setPersonalizedAdAgree", {true}));
        EXPECT_EQ(Sdk("isPersonalizedAdEnable"), HostValue(true));
        // Asked after the log and consent calls, so a store that gives up its file at the first
        // write counts as refused too.
        const bool refused = CurrentDesktopHost().store->IsMemoryOnly();
        // Root may write into a read-only folder; then the file is simply used.
        if (refused) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
            EXPECT_EQ(CurrentDesktopHost().store->Events().size(), 1u);
        } else {
            EXPECT_EQ(::geteuid(), 0u);
        }
    }
}

TEST_F(MakerSdkTest, TheTerritoryComesFromTheLocaleUnlessASettingNamesIt) {
    struct Case {
        const char* locale;
        const char* region;
        bool europe;
    };
    // The region is the part after the underscore or hyphen in capitals, without charset or
    // modifier: en_GB@euro gives GB and pt-br gives BR. C and POSIX have no such part and give an
    // empty region, which is not European. CH and GB are, so the list reaches beyond the European
    // Union.
    const Case cases[] = {{"de_DE.UTF-8", "DE", true},
                          {"en_US.UTF-8", "US", false},
                          {"fr_CH", "CH", true},
                          {"en_GB@euro", "GB", true},
                          {"C", "", false},
                          {"POSIX", "", false},
                          {"pt-br", "BR", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(RegionOfLocale(c.locale), c.region);
        EXPECT_EQ(IsEuropeanRegion(RegionOfLocale(c.locale)), c.europe);
    }
    InstallDesktopHost(m_folder.String());
    // A set territory takes the place of the machine's locale, so both answers are the same
    // wherever the test runs. The second call shows that a new setting works without another
    // install.
    CurrentDesktopHost().makerSdk->SetTerritory("IT");
    EXPECT_EQ(Sdk("isEurope"), HostValue(true));
    CurrentDesktopHost().makerSdk->SetTerritory("JP");
    EXPECT_EQ(Sdk("isEurope"), HostValue(false));
}

TEST_F(MakerSdkTest, TheLogUtilityKeepsClickRecordsWithoutTheInstalledPackages) {
    InstallDesktopHost(m_folder.String());
    const HostObjectRef bundle = HostBridge::NewObject(kBundleClass);
    HostBridge::Call(bundle, "putString", {"name_s", "qj_20001"});
    // Put in so that its removal can be seen: the row keeps the key with an empty text. The row
    // also lists the keys in sorted order, though name_s was put first.
    HostBridge::Call(bundle, "putString", {"installed_pkg_s", "a.b;c.d"});
    const HostClassRef logUtil = HostBridge::FindClass(kLogUtilClass);
    HostBridge::CallStatic(logUtil, "LogEvent", {bundle});
    HostBridge::CallStatic(logUtil, "RecordClickTime", {"a.b", int32_t{2}});
    const auto rows = CurrentDesktopHost().store->Events();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].args, R"([{"android.os.Bundle":{"installed_pkg_s":"","name_s":"qj_20001"}}])");
    EXPECT_EQ(rows[1].args, R"(["a.b",2])");
}

TEST_F(MakerSdkTest, ADamagedOrForeignDatabaseIsLeftAsItIsAndTheSessionsRowsAndSettingsReadBack) {
    // Files kept from fuzzing: a settings table that breaks off after its first rows, a log
    // table page that runs off its end, that with an index missing its rows, a settings
    // index missing its rows with sound pages (a setting would be written twice), and a
    // sound file whose log table names its key column otherwise.
    const auto regressions = std::filesystem::path(GAME_SOURCE_CONTENT_DIR).parent_path() /
                             "tests/fuzz/regressions/maker_database";
    const auto bytes = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    for (const char* name :
         {"damaged-settings-table.db", "damaged-events-page.db", "damaged-events-page-and-settings-index.db",
          "settings-index-missing-rows.db", "events-table-made-otherwise.db"}) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        const auto file = folder / std::string(MakerStore::kFileName);
        // The store opens a fixed file name, so each kept file is copied under that name, which
        // also leaves the original untouched.
        std::filesystem::copy_file(regressions / name, file);
        const std::string before = bytes(file);
        engine::LogCapture log;
        {
            // The inner block destroys the store before the bytes are compared, so anything
            // written on closing would show as a difference.
            MakerStore store(folder.String());
            EXPECT_TRUE(store.IsMemoryOnly());
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
            store.SetSetting("client_id", "0123456789abcdef0123456789abcdef");
            store.AppendEvent("test", "log", "[]");
            EXPECT_EQ(store.Setting("client_id"), "0123456789abcdef0123456789abcdef");
            const auto rows = store.Events();
            // Just the row appended above: rows still readable in the damaged file are not mixed
            // into the session.
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].name, "log");
        }
        EXPECT_EQ(bytes(file), before) << "nothing is written into a damaged file";
    }
}

TEST_F(MakerSdkTest, RowsQueuedWhenTheStoreClosesAreAllWrittenInOrder) {
    {
        // The block ends right after the last append, when rows may still be queued, so the
        // destructor has to write them out before it returns.
        MakerStore store(m_folder.String());
        for (int i = 0; i < 500; ++i) store.AppendEvent("test", "log", std::to_string(i));
    }
    MakerStore reopened(m_folder.String());
    const auto rows = reopened.Events();
    // The count is asserted first because the loop below indexes the rows without a check.
    ASSERT_EQ(rows.size(), 500u);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(rows[i].args, std::to_string(i));
}
