// The key-value preference store: integers, reals and texts by key, in one SQLite file.
// Every write is committed before it returns (write-ahead log, full sync), so nothing the
// game saved is lost when the process dies; a PrefsBatch groups writes into one commit.
// Each row carries a checksum of its key and value, so damage on disk reads as a missing
// entry rather than as another value. Main thread only: the store takes no lock.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/detail/BatchJournal.h"
#include "engine/prefs/detail/PendingWrites.h"
#include "engine/prefs/detail/PrefsValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    static constexpr std::string_view kFileName = "prefs.db";

    // Opens (creating the folder and the file when missing) `folder`/prefs.db, checking
    // the whole file first. A file that is not a sound store (damaged, empty, some other
    // program's) is renamed to prefs.db.corrupt-<date>-<time> beside it and a fresh store
    // takes its place, holding every row that could still be read from it; the error log
    // line says how many were recovered and lost. A store written before rows carried
    // checksums gets them. A file that can be read but not written (a read-only folder)
    // is copied into memory: its values stay readable, the session's writes are not kept,
    // as a warning says. When no file can be used at all the store lives in memory for
    // this session, after an error log line. IsPersistent() says false for both. Never null.
    [[nodiscard]] static std::shared_ptr<PrefsStore> Open(const std::filesystem::path& folder);

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Each entry holds one integer, one real or one text; a Set replaces the entry, type
    // included. Keys and texts are bytes (UTF-8 by convention), any length, NUL allowed.
    // They return true once the write is committed (inside a PrefsBatch: once it is part of
    // the batch's transaction). A write the disk refuses (full, locked past the busy
    // timeout) returns false but is not dropped: it is kept pending, reads see it, and it
    // is retried at the next write, at Save() and when the store closes; one error log line
    // says so while any are pending. A batch whose commit fails is kept pending whole.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);  // NaN is refused with a warning
    bool SetString(std::string_view key, std::string_view value);

    // The stored value, or `defaultValue` when the key is absent or holds another type:
    // GetInt of a text or real entry gives the default, and so on. No conversions. An
    // entry whose checksum fails reads as absent, after a warning.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f);
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {});

    [[nodiscard]] bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);  // true also when the key was absent
    bool DeleteAll();

    // Commits an open batch's writes so far (the batch goes on), retries pending writes and
    // folds the write-ahead log into the main file; false while any write is still pending. Writes are
    // durable without it; the platform calls it on pause and quit so the file on disk is whole by itself.
    bool Save();

    [[nodiscard]] const std::filesystem::path& FilePath() const { return m_filePath; }
    [[nodiscard]] bool IsPersistent() const { return m_persistent; }
    [[nodiscard]] bool HasPendingWrites() const { return !m_pending.IsEmpty(); }

private:
    friend class PrefsBatch;
    enum class StatementId { Upsert, Select, Delete, DeleteAll, Count };
    enum class OpenResult { Ok, Corrupt, Failed };
    using Rows = std::vector<std::pair<std::string, detail::PrefsValue>>;

    explicit PrefsStore(std::filesystem::path filePath);
    void OpenFile();
    OpenResult OpenReadWrite(std::string& reason);
    bool OpenReadOnlyCopy(std::string_view whyNotWritable);
    bool UseMemory(const Rows& rows);
    OpenResult Configure(std::string& reason);
    OpenResult EnsureSchema(std::string& reason);
    int AddChecksums();  // an SQLite result code
    bool Restore(const Rows& rows);
    void CloseConnection();
    std::optional<std::filesystem::path> SetAside(std::string_view reason);

    sqlite3_stmt* Prepared(StatementId id);
    template <typename Use>
    bool Read(std::string_view key, Use&& use);
    // `value` null deletes the key.
    bool Put(std::string_view action, std::string_view key, const detail::PrefsValueView* value);
    bool PutDeleteAll();
    bool Apply(std::string_view key, const detail::PrefsValueView* value);
    bool ApplyDeleteAll();
    void Keep(std::string_view action, std::string_view key);
    void AfterFailedStatement();
    bool FlushPending();
    void RequeueJournal();
    bool ExecuteQuietly(const char* sql);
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
    // Writes the disk has not taken yet, and those of the open batch (kept pending should
    // its commit fail).
    detail::PendingWrites m_pending;
    detail::BatchJournal m_journal;
    bool m_pendingReported = false;
    std::string m_lastError;
    int m_openErrorCode = 0;  // of the last failed step of opening
};

}  // namespace engine
