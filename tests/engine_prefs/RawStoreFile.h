// Store files made or changed past the store, the way other programs and damage do.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include <sqlite3.h>

namespace engine {

// Runs `sql` on the file with SQLite alone (creating it when missing).
inline void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Overwrites bytes of the file at `offset`.
inline void OverwriteBytes(const std::filesystem::path& file, std::streamoff offset, std::string_view bytes) {
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(offset);
    io.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine
