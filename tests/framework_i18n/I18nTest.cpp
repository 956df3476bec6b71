// Localised text: the interface language picks the column, unknown languages read
// English, missing rows give the game's message, and the table comes from the language
// proxy of the login facade, read once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/prefs/Prefs.h"
#include "framework/I18n.h"
#include "framework/LocalModelProxy.h"
#include "framework/save/LocalSave.h"
#include "framework/save/PlayerData.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// The column order of the table file.
const char* const kColumns[] = {"english",  "chinese",    "italian",
                                "spanish",  "turkish",    "arabic",
                                "india",    "portuguese", "traditionalchinese",
                                "german",   "french",     "korean",
                                "japanese", "russian"};

// A big-endian writer that can measure and join buffers. Row fills one buffer with the fields,
// takes its size for the length field and appends it to a second buffer; WriteTable then puts the
// row count in front of the finished rows. Like the table format it imitates, it stores a text
// behind an int16 length.
class TableBytes {
public:
    void Int16(int value) {
        m_data.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
        m_data.push_back(static_cast<uint8_t>(value & 0xFF));
    }
    void Int32(int32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            m_data.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
    }
    void Text(const std::string& text) {
        // The length includes its own two bytes, so "note" is stored with 6.
        Int16(static_cast<int>(text.size()) + 2);
        m_data.insert(m_data.end(), text.begin(), text.end());
    }
    void Append(const TableBytes& other) {
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
    }
    [[nodiscard]] size_t Size() const { return m_data.size(); }
    [[nodiscard]] const std::vector<uint8_t>& Data() const { return m_data; }

private:
    std::vector<uint8_t> m_data;
};

// One row: the id, a note, then each column's text "<column> <id>" (empty for `emptyColumn`).
TableBytes Row(int id, const std::string& emptyColumn = {}) {
    TableBytes fields;
    fields.Int32(id);
    fields.Text("note");
    for (const char* column : kColumns)
        fields.Text(column == emptyColumn ? "" : std::string(column) + " " + std::to_string(id));
    TableBytes row;
    // The length stands before the fields but depends on their size, so they are built first in
    // their own buffer. The 2 is for the length field itself.
    row.Int16(static_cast<int>(fields.Size()) + 2);
    row.Append(fields);
    return row;
}

// A facade of the shape the login facade has: the language proxy registered when built.
class LanguageFacade : public engine::Facade {
protected:
    // The constructor is protected, so the base needs friendship for GetInstance to build this
    // class.
    friend class engine::Facade;
    LanguageFacade() = default;
    void InitializeModel() override { RegisterProxy(std::make_shared<LocalModelProxy>()); }
};

class I18nTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests apart when they run in parallel processes.
        m_root = std::filesystem::temp_directory_path() /
                 ("fw-i18n-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, since stored
        // preferences would change the results.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "PackFolder/ZData");
        engine::ContentPaths::SetRoots({m_root / "content"});
        // The preferences live inside the test's own folder, so each test starts with no stored
        // language or login mark.
        engine::Prefs::Open(m_root / "prefs");
        // The table is in place before the facade and its proxy are built. Row 2 has an empty
        // German text for EmptyCellGivesTheEmptyText.
        WriteTable({Row(1), Row(2, "german")});
        // The facade is shared by the whole process and its proxy keeps the table it has read.
        // Without this call a facade left from earlier could answer with an old table.
        engine::Facade::Destroy();
        engine::Facade::GetInstance<LanguageFacade>();
    }
    void TearDown() override {
        // The source is dropped before the facade, so later text requests cannot build a new one
        // through it. The preferences are closed before their folder is deleted.
        I18n::SetFacadeSource({});
        engine::Facade::Destroy();
        engine::Prefs::Close();
        engine::ContentPaths::ResetRoots();
        std::filesystem::remove_all(m_root);
    }

    void WriteTable(const std::vector<TableBytes>& rows) const {
        TableBytes file;
        file.Int32(static_cast<int32_t>(rows.size()));
        for (const TableBytes& row : rows) file.Append(row);
        const auto folder = m_root / "content/PackFolder/ZData";
        // Does nothing when the folder exists, so a test can call WriteTable again; opening the
        // stream then replaces the old file.
        std::filesystem::create_directories(folder);
        std::ofstream out(folder / "Z_Language_ComparisonTable", std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.Data().data()),
                  static_cast<std::streamsize>(file.Size()));
    }

private:
    std::filesystem::path m_root;
};

TEST_F(I18nTest, WithoutAStoredLanguageTheEnglishTextIsShown) {
    EXPECT_FALSE(PlayerData::HasKey("CurrentLanguage"));
    EXPECT_EQ(I18n::T(1), "english 1");
}

TEST_F(I18nTest, StoredLanguagePicksItsColumn) {
    struct Row {
        int stored;
        const char* expected;
    };
    // The stored number is not the position in the table: 1 means Italian, which is the third
    // column, and 5 means Chinese, the second. 14 and -1 lie just outside the known range and fall
    // back to English.
    const Row rows[] = {
        {0, "english 1"},    {1, "italian 1"}, {2, "spanish 1"},  {3, "arabic 1"},
        {4, "portuguese 1"}, {5, "chinese 1"}, {6, "german 1"},   {7, "russian 1"},
        {8, "japanese 1"},   {9, "korean 1"},  {10, "french 1"},  {11, "traditionalchinese 1"},
        {12, "turkish 1"},   {13, "india 1"},  {14, "english 1"}, {-1, "english 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        // The facade stays the same through the loop, so each new result shows that the language
        // is read again for each text and not remembered.
        PlayerData::SetInt("CurrentLanguage", row.stored);
        EXPECT_EQ(I18n::T(1), row.expected);
    }
}

TEST_F(I18nTest, MissingRowGivesTheMessageWithTheId) {
    LogCapture capture;
    EXPECT_EQ(I18n::T(999), "无此多语言，请检查一下配置文件 : 999");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "find element Error key = 999"));
}

TEST_F(I18nTest, EmptyCellGivesTheEmptyText) {
    // The row exists, so its empty cell is returned as it is: neither the English text nor the
    // missing-row message takes its place.
    EXPECT_EQ(I18n::T(LanguageType::GERMAN, 2), "");
    EXPECT_EQ(I18n::T(LanguageType::FRENCH, 2), "french 2");
}

TEST_F(I18nTest, TableIsReadOnceByTheProxy) {
    EXPECT_EQ(I18n::T(2), "english 2");
    // The new file has row 7 alone. Reading it again would make the next request for row 2 give
    // the missing-row message.
    WriteTable({Row(7)});

    EXPECT_EQ(I18n::T(2), "english 2");
    auto proxy = engine::Facade::Find()->RetrieveProxy<LocalModelProxy>(LocalModelProxy::NAME);
    ASSERT_NE(proxy, nullptr);
    // Two rows are the ones from SetUp, which confirms that the proxy still holds the first table.
    EXPECT_EQ(proxy->GetLanguage_ComparisonTableModelInstance().GetAllElements().size(), 2u);
}

TEST_F(I18nTest, FacadeSourceBuildsTheFacadeOnDemand) {
    // Removes the facade that SetUp built, so the text below can come only through the source
    // function.
    engine::Facade::Destroy();
    I18n::SetFacadeSource([] { return engine::Facade::GetInstance<LanguageFacade>(); });

    EXPECT_EQ(I18n::T(1), "english 1");
    EXPECT_NE(engine::Facade::Find(), nullptr);
}

TEST_F(I18nTest, NoLanguageProxyIsLoggedAndGivesTheMessage) {
    // With the facade gone and no source set, there is nowhere to get the table from. The caller
    // still receives the ordinary message with the id, and the Error log tells this case from a
    // missing row, which is a Warning.
    engine::Facade::Destroy();
    LogCapture capture;

    EXPECT_EQ(I18n::T(1), "无此多语言，请检查一下配置文件 : 1");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "LocalModelProxy"));
}

TEST_F(I18nTest, FirstLoginMarkIsClearedWithoutChangingTheLanguage) {
    PlayerData::SetInt("CurrentLanguage", 6);
    // Nothing has been stored for the mark yet, so a missing value counts as a first login.
    EXPECT_TRUE(LocalSave::IsFirstLogin());

    I18n::SetLanguageForFirstLogin();

    EXPECT_FALSE(LocalSave::IsFirstLogin());
    // The fallback -1 differs from both valid marks, so 0 here proves that the value was really
    // written.
    EXPECT_EQ(PlayerData::GetInt("IsFirstLogin", -1), 0);
    EXPECT_EQ(LocalSave::CurrentLanguage(), LanguageType::GERMAN);
}

TEST_F(I18nTest, OnlyAStoredOneIsAFirstLogin) {
    // 2 is neither of the values the game stores, and it must not pass for true merely because it
    // is not zero.
    PlayerData::SetInt("IsFirstLogin", 2);
    EXPECT_FALSE(LocalSave::IsFirstLogin());
    LocalSave::SetIsFirstLogin(true);
    EXPECT_EQ(PlayerData::GetInt("IsFirstLogin", -1), 1);
}

}  // namespace
