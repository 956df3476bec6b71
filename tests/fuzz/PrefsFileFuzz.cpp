// The preference store file as found on disk: any bytes open as a store (the file set
// aside when damaged), every entry reads, and a write and read-back holds.
#include <fstream>

#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "engine/prefs/PrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    const std::filesystem::path folder = fuzzing::ScratchFolder() / "prefs";
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / engine::PrefsStore::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        const std::shared_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(folder);
        for (const char* key : {"key", "KEY_AUDIO", "coins", ""}) {
            (void)store->GetInt(key);
            (void)store->GetFloat(key);
            (void)store->GetString(key);
            (void)store->HasKey(key);
        }
        fuzzing::Require(store->SetString("written", "value"), "a write to the opened store succeeds");
        fuzzing::Require(store->GetString("written") == "value", "the write reads back");
    }
    const std::shared_ptr<engine::PrefsStore> reopened = engine::PrefsStore::Open(folder);
    fuzzing::Require(reopened->GetString("written") == "value", "the write survives reopening");
    return 0;
}
