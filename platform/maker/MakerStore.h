// The maker SDK's own database in the persistent data folder: one row per log call and
// the SDK's settings (client id, consent, territory). It is a file of its own, apart from
// the preference store, so deleting every preference (or the saved-data version check)
// never changes the client id or the consent. Write-ahead log with normal sync: a log row
// may be lost to a power cut, never to a crash of the game.
// Never throws: a storage error gives one log line and the store goes on in memory.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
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

    [[nodiscard]] bool IsMemoryOnly() const { return m_memoryOnly; }

    void AppendEvent(std::string_view source, std::string_view name, std::string_view argsJson);
    [[nodiscard]] std::vector<EventRow> Events() const;

    [[nodiscard]] std::optional<std::string> Setting(std::string_view key) const;
    void SetSetting(std::string_view key, std::string_view value);

private:
    bool OpenFile(const std::string& path);
    void OpenMemory();
    bool Prepare();
    void Close();
    // Logs once and moves to memory, keeping the settings.
    void Fail(std::string_view what);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insertEvent = nullptr;
    sqlite3_stmt* m_upsertSetting = nullptr;
    bool m_memoryOnly = false;
    std::map<std::string, std::string, std::less<>> m_settings;
};

}  // namespace platform
