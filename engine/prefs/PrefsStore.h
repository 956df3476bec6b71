// The key-value preference store: integers, reals and texts by key, in one SQLite file.
// Every write is committed before it returns (write-ahead log, full sync), so nothing the
// game saved is lost when the process dies; a PrefsBatch groups writes into one commit.
// Main thread only: the store takes no lock.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    static constexpr std::string_view kFileName = "prefs.db";

    // Opens (creating the folder and the file when missing) `folder`/prefs.db. A file that
    // is not a sound store is renamed to prefs.db.corrupt-<date>-<time> beside it, with an
    // error log line, and a fresh store takes its place. When no file can be used at all
    // (no permission, disk full) the store lives in memory for this session, after an
    // error log line; IsPersistent() then says false. Never null.
    [[nodiscard]] static std::shared_ptr<PrefsStore> Open(const std::filesystem::path& folder);

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Each entry holds one integer, one real or one text; a Set replaces the entry, type
    // included. Keys and texts are bytes (UTF-8 by convention), any length, NUL allowed.
    // They return true once the write is committed (inside a PrefsBatch: once it is part of
    // the batch's transaction), false after an error log line.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);  // NaN is refused with a warning
    bool SetString(std::string_view key, std::string_view value);

    // The stored value, or `defaultValue` when the key is absent or holds another type:
    // GetInt of a text or real entry gives the default, and so on. No conversions.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f);
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {});

    [[nodiscard]] bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);  // true also when the key was absent
    bool DeleteAll();

    // Commits an open batch's writes so far (the batch goes on) and folds the write-ahead
    // log into the main file. Writes are durable without it; the platform calls it on
    // pause and quit so the file on disk is whole by itself.
    bool Save();

    [[nodiscard]] const std::filesystem::path& FilePath() const { return m_filePath; }
    [[nodiscard]] bool IsPersistent() const { return m_persistent; }

private:
    friend class PrefsBatch;
    enum class StatementId { Upsert, Select, Exists, Delete, DeleteAll, Count };
    enum class OpenResult { Ok, Corrupt, Failed };

    explicit PrefsStore(std::filesystem::path filePath);
    bool OpenFile();
    bool OpenInMemory();
    OpenResult Configure(std::string& reason);
    void CloseConnection();
    bool SetAside(std::string_view reason);

    sqlite3_stmt* Prepared(StatementId id);
    bool Write(std::string_view action, std::string_view key, sqlite3_stmt* statement);
    bool Execute(std::string_view sql, std::string_view action);
    bool BeginWriteIfBatched();
    bool CommitBatchTransaction();
    void BeginBatch() { ++m_batchDepth; }
    void EndBatch();

    std::filesystem::path m_filePath;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statements[static_cast<int>(StatementId::Count)] = {};
    bool m_persistent = false;
    int m_batchDepth = 0;
    bool m_transactionOpen = false;
};

}  // namespace engine
