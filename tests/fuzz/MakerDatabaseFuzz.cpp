// The maker SDK's database file as found in the persistent data folder: any bytes open as
// a store (on the file when SQLite can use it, in memory otherwise), the settings and the
// log rows read, the SDK answers its queries over it, and a setting and a log row written
// afterwards read back, also after reopening when the file was usable.
#include <fstream>

#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "platform/maker/DesktopMakerSdk.h"
#include "platform/maker/MakerStore.h"

namespace {

using fuzzing::Require;

void WriteDatabase(const std::filesystem::path& folder, const uint8_t* data, size_t size) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / platform::MakerStore::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    const std::filesystem::path folder = fuzzing::ScratchFolder() / "maker";
    WriteDatabase(folder, data, size);
    bool usedFile = false;
    {
        auto store = std::make_shared<platform::MakerStore>(folder.string());
        for (const char* key : {"client_id", "consent", "territory", "feedback_pending", ""}) {
            (void)store->Setting(key);
        }
        (void)store->Events();
        platform::DesktopMakerSdk sdk(store, platform::CloudAttributes());
        const std::vector<platform::HostValue> none;
        const auto clientId = sdk.CallStatic("getCID", none).AsOptionalText();
        Require(clientId && clientId->size() == 32, "the SDK answers a client id of 32 characters");
        (void)sdk.CallStatic("isPersonalizedAdEnable", none);
        (void)sdk.CallStatic("isEurope", none);

        store->SetSetting("written", "value");
        Require(store->Setting("written") == "value", "a setting reads back");
        store->AppendEvent("fuzz", "logClick", "[\"fuzz\"]");
        const auto rows = store->Events();
        Require(!rows.empty() && rows.back().name == "logClick", "a log row reads back");
        // Still on the file after the writes: then the file holds them.
        usedFile = !store->IsMemoryOnly();
    }
    if (usedFile) {
        platform::MakerStore reopened(folder.string());
        if (!reopened.IsMemoryOnly()) {
            Require(reopened.Setting("written") == "value", "a setting survives reopening");
        }
    }
    return 0;
}
