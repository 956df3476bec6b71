// A disk that fails on request, under SQLite: while one lives it is SQLite's default file
// layer, passing every call to the real one except the writes and syncs it is told to
// fail (as a full disk or an I/O error). One at a time, main thread only.
#pragma once

#include <sqlite3.h>

namespace engine {

class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // Every write fails with "disk full" until cleared; syncs still pass.
    void SetFull(bool full) { m_full = full; }
    // The `n`th write or sync from now (counting from 1) fails with an I/O error, and with
    // `persistent` every one after it too.
    void FailAt(int n, bool persistent);
    // Writes and syncs seen since the last FailAt or ResetCount.
    [[nodiscard]] int Operations() const { return m_operations; }
    void ResetCount() { m_operations = 0; }
    void Heal() {
        m_failAt = 0;
        m_persistent = false;
        m_full = false;
    }

    // For the file shims: true when this write or sync must fail.
    bool ShouldFail();
    [[nodiscard]] bool IsFull() const { return m_full; }

private:
    sqlite3_vfs m_vfs{};
    sqlite3_vfs* m_real = nullptr;
    bool m_full = false;
    int m_operations = 0;
    int m_failAt = 0;
    bool m_persistent = false;
};

}  // namespace engine
