// The maker SDK's own database in the persistent data folder: one row per log call and
// the SDK's settings (client id, consent, territory). It is a file of its own, apart from
// the preference store, so deleting every preference (or the saved-data version check)
// never changes the client id or the consent. Write-ahead log with normal sync: a log row
// may be lost to a power cut, never to a crash of the game.
// Never throws: a storage error gives one log line and the store goes on in memory.
// Rows are written by a writer thread of the store, in one transaction per burst, so a
// log call costs the main thread only a queue append.
#pragma once

#include <cstdint>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class MakerStore {
public:
    static constexpr std::string_view kFileName = "maker_sdk.db";

    struct EventRow {
        int64_t id = 0;
        int64_t timeMs = 0;
        std::string source;  // the host class that logged it
        std::string name;    // its method
        std::string args;    // JSON array of the arguments
    };

    // Opens (or creates) kFileName in `folder`; an empty folder or a failure keeps it in memory.
    explicit MakerStore(const std::string& folder);
    ~MakerStore();
    MakerStore(const MakerStore&) = delete;
    MakerStore& operator=(const MakerStore&) = delete;

    [[nodiscard]] bool IsMemoryOnly();

    // Any thread; the row reaches the database shortly after.
    void AppendEvent(std::string_view source, std::string_view name, std::string_view argsJson);
    // Waits until every appended row is written.
    void Flush();
    // Every row so far, oldest first (after a Flush).
    [[nodiscard]] std::vector<EventRow> Events();

    [[nodiscard]] std::optional<std::string> Setting(std::string_view key) const;
    void SetSetting(std::string_view key, std::string_view value);

private:
    // False with `damage` set when the file is there but damaged.
    bool OpenFile(const std::string& path, std::string& damage);
    void OpenMemory();
    bool Prepare();
    void Close();
    // Logs once and moves to memory, keeping the settings. Under m_dbLock.
    void Fail(std::string_view what);
    void WriteRows();
    bool InsertRow(const EventRow& row);

    mutable std::mutex m_dbLock;  // the connection and the settings
    std::mutex m_queueLock;
    std::condition_variable m_wake;
    std::condition_variable m_drained;
    std::vector<EventRow> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_writer;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insertEvent = nullptr;
    sqlite3_stmt* m_upsertSetting = nullptr;
    bool m_memoryOnly = false;
    std::map<std::string, std::string, std::less<>> m_settings;
};

}  // namespace platform
