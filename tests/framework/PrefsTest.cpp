// The encrypted and plain preference stores over one store: stored names and cipher
// texts, round trips, defaults, the shared key space, locale-independent numbers and
// unreadable values.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <locale>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/save/CryptoPrefs.h"
#include "framework/save/CryptoUtil.h"
#include "framework/save/PlayerData.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

// Runs each test on a preference store opened in a scratch folder of its own. Most tests write
// through CryptoPrefs or PlayerData, then read back through the same front or look at the raw
// entry through Prefs, which shows the stored form as well as the value. An encrypted entry is
// reached raw by passing its key through GetHash first. Failing reads are checked by the default
// they give and, in places, by the warning caught in a LogCapture that was started beforehand.
class PrefsStores : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id together keep test processes running at the same time out
        // of each other's folders.
        m_folder = std::filesystem::temp_directory_path() /
                   (std::string("fw-prefs-") + info->name() + "-" + std::to_string(::getpid()));
        // Clears what an aborted run with the same process id may have left; it has to come before
        // Open, or old entries could show up in the test.
        std::filesystem::remove_all(m_folder);
        Prefs::Open(m_folder);
    }
    void TearDown() override {
        // The store is closed while its folder still exists, so the folder is not pulled from
        // under an open store.
        Prefs::Close();
        std::filesystem::remove_all(m_folder);
    }

private:
    std::filesystem::path m_folder;
};

TEST_F(PrefsStores, EncryptedEntryIsStoredUnderTheMd5OfItsKey) {
    EXPECT_EQ(CryptoPrefs::GetHash("_KEY_VERSION"), "e374b6a5d77243488b4dad505d78e5e7");

    ASSERT_TRUE(CryptoPrefs::SetString("_KEY_VERSION", "1.0.2"));

    // The readable name must not appear in the underlying store; CryptoPrefs finds the entry only
    // because it hashes the key again.
    EXPECT_FALSE(Prefs::HasKey("_KEY_VERSION"));
    EXPECT_TRUE(CryptoPrefs::HasKey("_KEY_VERSION"));
    // AES-256-CBC of "1.0.2" zero-padded, with the build's default key and IV.
    EXPECT_EQ(Prefs::GetString("e374b6a5d77243488b4dad505d78e5e7"), "RIXV5NQg/lS/ZdrsP6mN+w==");
    EXPECT_EQ(CryptoPrefs::GetString("_KEY_VERSION", ""), "1.0.2");
}

TEST_F(PrefsStores, CipherTextGrowsByWholeBlocks) {
    EXPECT_EQ(CryptoUtil::Encrypt("")->size(), 0u);
    // 16 bytes fill one cipher block exactly and no padding block is added: 16 bytes in Base64 are
    // 6 groups of 4 characters, 24. One byte more needs two blocks, 32 bytes, hence 11 groups and
    // 44 characters.
    EXPECT_EQ(CryptoUtil::Encrypt(std::string(16, 'a'))->size(), 24u);
    EXPECT_EQ(CryptoUtil::Encrypt(std::string(17, 'a'))->size(), 44u);
}

TEST_F(PrefsStores, TextsRoundTripIncludingTheEmptyText) {
    CryptoPrefs::SetString("k", "");
    EXPECT_EQ(CryptoPrefs::GetString("k", "x"), "");
    // The accented letter takes more than one byte in UTF-8, so this checks that texts are handled
    // as bytes, and that separators such as ; and , pass unchanged.
    CryptoPrefs::SetString("k", "héllo;1,2");
    EXPECT_EQ(CryptoPrefs::GetString("k", "x"), "héllo;1,2");
    EXPECT_EQ(CryptoPrefs::GetString("absent", "x"), "x");
}

TEST_F(PrefsStores, IntegersRoundTripAndAbsentKeysGiveTheDefault) {
    CryptoPrefs::SetInt("k", -7);
    EXPECT_EQ(CryptoPrefs::GetInt("k", 3), -7);
    EXPECT_EQ(CryptoPrefs::GetInt("absent", 3), 3);
    EXPECT_EQ(CryptoPrefs::GetValue<int>("k"), -7);
}

TEST_F(PrefsStores, StoredTextThatIsNotANumberReadsAsZero) {
    // The entry decrypts well but holds no number, which gives 0 and not the default 3. The
    // default is kept for absent keys and unreadable cipher texts.
    CryptoPrefs::SetString("k", "abc");
    EXPECT_EQ(CryptoPrefs::GetInt("k", 3), 0);
    EXPECT_EQ(CryptoPrefs::GetFloat("k", 3.0f), 0.0f);
}

TEST_F(PrefsStores, StoredTextEqualToTheDefaultIsTakenWithoutDecrypting) {
    // Writes through Prefs under the hashed name, so the slot CryptoPrefs reads holds bare text
    // and no cipher text.
    Prefs::SetString(CryptoPrefs::GetHash("k"), "plain");
    EXPECT_EQ(CryptoPrefs::GetString("k", "plain"), "plain");
}

TEST_F(PrefsStores, UnreadableCipherTextReadsAsTheDefault) {
    struct Row {
        const char* stored;
        const char* why;
    };
    // The last row is the cipher text of "1.0.2" from the first test with its two = signs cut off,
    // leaving 22 characters, which is not a multiple of four.
    const Row rows[] = {
        {"not base64!", "not Base64"},
        {"AAECAwQ=", "5 bytes: a partial block"},
        {"RIXV5NQg/lS/ZdrsP6mN+w", "Base64 without its padding"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // A capture per row makes each row produce its own warning; one capture around the loop
        // would let the first row satisfy the check for the rest.
        LogCapture capture;
        Prefs::SetString(CryptoPrefs::GetHash("k"), row.stored);
        EXPECT_EQ(CryptoPrefs::GetString("k", "d"), "d");
        EXPECT_EQ(CryptoPrefs::GetInt("k", 3), 3);
        EXPECT_EQ(CryptoPrefs::GetFloat("k", 1.5f), 1.5f);
        // The warning names the key as the caller wrote it, not the hash it is stored under.
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"k\" is not a cipher text"));
    }
}

TEST_F(PrefsStores, SetValueStoresByKindAndNothingForNoValue) {
    CryptoPrefs::SetValue("i", 12);
    CryptoPrefs::SetValue("f", 0.25f);
    CryptoPrefs::SetValue("s", std::string("1.0.2"));
    // An empty value has no kind to store by, so the call reports false and leaves no entry
    // behind.
    EXPECT_FALSE(CryptoPrefs::SetValue("none", {}));

    EXPECT_EQ(CryptoPrefs::GetInt("i", 0), 12);
    EXPECT_EQ(CryptoPrefs::GetValue<float>("f"), 0.25f);
    EXPECT_EQ(CryptoPrefs::GetValue<std::string>("s"), "1.0.2");
    EXPECT_FALSE(CryptoPrefs::HasKey("none"));
}

TEST_F(PrefsStores, DeleteAllThroughEitherStoreErasesBoth) {
    // The entries are written anew in each pass, because the first pass has already erased them.
    for (int through = 0; through < 2; ++through) {
        SCOPED_TRACE(through == 0 ? "CryptoPrefs" : "PlayerData");
        PlayerData::SetInt("KEY_AUDIO", 1);
        PlayerData::SetInt("StrengthValue", 15);
        CryptoPrefs::SetInt("1Gold", 300);

        if (through == 0) {
            CryptoPrefs::DeleteAll();
        } else {
            PlayerData::DeleteAll();
        }

        EXPECT_FALSE(PlayerData::HasKey("KEY_AUDIO"));
        EXPECT_FALSE(PlayerData::HasKey("StrengthValue"));
        EXPECT_FALSE(CryptoPrefs::HasKey("1Gold"));
    }
}

TEST_F(PrefsStores, DeleteKeyRemovesOnlyThatEncryptedEntry) {
    CryptoPrefs::SetInt("a", 1);
    CryptoPrefs::SetInt("b", 2);
    CryptoPrefs::DeleteKey("a");
    EXPECT_FALSE(CryptoPrefs::HasKey("a"));
    EXPECT_EQ(CryptoPrefs::GetInt("b", 0), 2);
}

TEST_F(PrefsStores, NeitherTheCipherSettingsNorPlaintextsAreLogged) {
    LogCapture capture;
    CryptoPrefs::SetString("secretKey", "plaintext-value");
    // Five bytes are no whole block, so reading "bad" takes the failing path and its warning is
    // among the records searched below.
    Prefs::SetString(CryptoPrefs::GetHash("bad"), "AAECAwQ=");
    (void)CryptoPrefs::GetString("bad", "");
    (void)CryptoPrefs::GetString("secretKey", "");
    for (const auto& record : capture.Records()) {
        EXPECT_EQ(record.message.find("QzM5ZTFhN2I0YzZkOGUwZjJhNWIzYzdk"), std::string::npos)
            << record.message;
        EXPECT_EQ(record.message.find("Xq8LmT2vRz5NpW1cKd7HbA=="), std::string::npos) << record.message;
        EXPECT_EQ(record.message.find("plaintext-value"), std::string::npos) << record.message;
    }
}

TEST_F(PrefsStores, PlainEntriesAreStoredAsTheyAre) {
    PlayerData::SetInt("StrengthValue", 15);
    PlayerData::SetString(PlayerData::key_CurLevel, "4");
    EXPECT_EQ(Prefs::GetInt("StrengthValue"), 15);
    EXPECT_EQ(PlayerData::GetInt("StrengthValue", 20), 15);
    EXPECT_EQ(PlayerData::GetInt("absent", 20), 20);
    // Reading with the literal name pins the text behind key_CurLevel; changing that constant
    // would orphan values already saved.
    EXPECT_EQ(PlayerData::GetString("Key_CurLevel"), "4");
    EXPECT_EQ(PlayerData::GetString("absent"), "");
    EXPECT_EQ(PlayerData::GetString("absent", "x"), "x");
}

TEST_F(PrefsStores, UnparsableRealReadsAsTheDefault) {
    LogCapture capture;
    // A lenient parser would stop at the comma and give 1; the whole text has to parse, or the
    // default 4.0 is returned.
    PlayerData::SetString("r", "1,5");
    EXPECT_EQ(PlayerData::GetDouble("r", 4.0), 4.0);
    EXPECT_EQ(PlayerData::GetDouble("absent", 4.0), 4.0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"r\""));
}

// A decimal comma for C++ streams, whatever locales the machine has installed.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit, means groups of three: a stream in this locale
    // writes 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

// Switches the process to a comma-decimal locale (C and C++) for its lifetime.
class CommaLocale {
public:
    // std::locale::global returns the locale it replaces, so one initializer both switches and
    // saves. The locale owns the new facet and deletes it. A locale built from a custom facet has
    // no name and leaves the C locale alone, which is why setlocale is called separately.
    CommaLocale()
        : m_previousCpp(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {
        // A null name only queries. The result is copied into a string because later setlocale
        // calls may overwrite the returned buffer.
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_previousC = previous ? previous : "C";
        // Systems spell the name differently; the first one installed wins, and if none is, the C
        // locale stays as it was.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) {
                m_cSwitched = true;
                break;
            }
        }
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, m_previousC.c_str());
        std::locale::global(m_previousCpp);
    }
    [[nodiscard]] bool CSwitched() const { return m_cSwitched; }

private:
    std::locale m_previousCpp;
    std::string m_previousC;
    bool m_cSwitched = false;
};

TEST_F(PrefsStores, NumbersAreWrittenAndReadTheSameWhateverTheLocale) {
    CommaLocale locale;
    if (!locale.CSwitched())
        std::fprintf(stderr, "no German C locale installed; checking the C++ locale only\n");
    // The C library itself would write a comma now; the stores must not.
    if (locale.CSwitched()) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
        ASSERT_STREQ(buffer, "2,5");
    }

    CryptoPrefs::SetFloat("f", 2.5f);
    // 1234567 is below 2^24, so a float holds it exactly. All seven digits must be written: six
    // significant digits would give 1.23457e+06, and grouping would add separators.
    CryptoPrefs::SetFloat("big", 1234567.0f);
    PlayerData::SetDouble("d", 2.5);

    // Looks at the decrypted text itself, since a round trip would also succeed if a comma were
    // both written and read.
    EXPECT_EQ(*CryptoUtil::Decrypt(Prefs::GetString(CryptoPrefs::GetHash("f"))), "2.5");
    EXPECT_EQ(*CryptoUtil::Decrypt(Prefs::GetString(CryptoPrefs::GetHash("big"))), "1234567");
    EXPECT_EQ(Prefs::GetString("d"), "2.5");
    EXPECT_EQ(CryptoPrefs::GetFloat("f", 0.0f), 2.5f);
    EXPECT_EQ(CryptoPrefs::GetFloat("absent", 0.75f), 0.75f);
    EXPECT_EQ(PlayerData::GetDouble("d", 0.0), 2.5);
}

}  // namespace
