// A promotion download on a file's bytes, before and after its verification: the file
// already cached (kept only with the expected MD5) and the bytes a loopback server hands
// over (put in place only when they hold the expected MD5). The first three bytes choose
// the case: whether a file is cached, which MD5 is expected (none, the download's, the
// cached file's, a wrong one), the answer's HTTP status, and where the cached bytes end.
// Afterwards no temporary file is left, a file in place holds the expected MD5, and each
// callback tells the truth about what is on disk.
#include <chrono>
#include <fstream>
#include <mutex>

#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/crypto/Md5.h"
#include "platform/web/Reachability.h"
#include "platform/web/WebTransfer.h"
#include "promo/util/DownLoad.h"
#include "promo/util/Utils.h"
#include "promo/video/VerifiedFiles.h"
#include "tests/services_support/LoopbackServer.h"

namespace {

using fuzzing::Require;
namespace fs = std::filesystem;

// Every input becomes one real HTTP download into an emptied folder. The run fills the shared
// Served record, queues a task and ticks the engine until the queue is idle, while the route
// handler answers from that record under its lock. The callbacks, the folder and the file's hash
// are then checked against each other.
constexpr int kStatuses[] = {200, 200, 404, 500};

// Shared between the fuzzing thread, which sets the answer, and the server's handler, which reads
// it; hold the lock for either.
struct Served {
    std::mutex lock;
    std::string body;
    int status = 200;
    int fetches = 0;
};

Served& TheServed() {
    static Served served;
    return served;
}

// The engine world, the persistent folder and the server, made once.
const services_testing::LoopbackServer& Server() {
    static services_testing::LoopbackServer* server = [] {
        engine::Engine::Get().Reset();
        const fs::path persistent = fuzzing::ScratchFolder() / "persistent";
        fs::create_directories(persistent);
        engine::Application::SetPersistentDataPath(persistent.string());
        platform::Reachability::SetScripted(true);
        // Both limits are far below the 60 second deadline of the wait loop, so a stalled transfer
        // should time out before the loop gives up.
        platform::WebLimits::Current().connectTimeoutSeconds = 2;
        platform::WebLimits::Current().totalTimeoutSeconds = 5;
        auto* made = new services_testing::LoopbackServer();
        made->Routes().Get("/file", [](const httplib::Request&, httplib::Response& response) {
            Served& served = TheServed();
            std::lock_guard guard(served.lock);
            ++served.fetches;
            response.status = served.status;
            response.set_content(served.body, "application/octet-stream");
        });
        made->Start();
        return made;
    }();
    return *server;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool NoPartialLeft(const fs::path& folder) {
    // With an error code the iterator does not throw on a folder it cannot open; the loop is then
    // empty and the answer is true.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().string().ends_with(platform::kPartialSuffix)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    if (size < 3) return 0;
    const services_testing::LoopbackServer& server = Server();
    const bool cached = (data[0] & 1) != 0;
    // Bits 1 and 2 pick the expectation and bit 0 the cached file: a first byte of 5 means cached,
    // with case 2, the cached file's MD5.
    const int expectation = (data[0] >> 1) & 3;
    // 200 stands twice in the table, so two of the four remainders give a successful answer.
    const int status = kStatuses[data[1] % 4];
    const size_t rest = size - 3;
    // Scales the third byte to 0..rest, so the cut never passes the end: with 100 bytes left, 51
    // gives 20 cached and 80 served, and 255 leaves an empty body.
    const size_t cut = rest * data[2] / 255;
    const std::string before(reinterpret_cast<const char*>(data + 3), cut);
    const std::string body(reinterpret_cast<const char*>(data + 3 + cut), rest - cut);

    const fs::path persistent = engine::Application::PersistentDataPath();
    const fs::path folder = persistent / "Videos";
    std::error_code error;
    // Files from the previous input would otherwise pass for cached ones.
    fs::remove_all(folder, error);
    fs::create_directories(folder);
    const fs::path target = folder / "clip.mp4";
    // The stream is a temporary, so it is closed, and its bytes written out, before the download
    // looks at the file.
    if (cached)
        std::ofstream(target, std::ios::binary)
            .write(before.data(), static_cast<std::streamsize>(before.size()));

    std::string expected;
    switch (expectation) {
        case 1:
            expected = engine::Md5::Hex(body);
            break;
        case 2:
            expected = engine::Md5::Hex(before);
            break;
        case 3:
            // Well formed, so it tests a mismatch and not a malformed MD5.
            expected = std::string(32, 'f');
            break;
        default:
            break;
    }
    {
        // The block ends the lock before the wait loop; held any longer, it would block the
        // handler that has to answer.
        Served& served = TheServed();
        std::lock_guard guard(served.lock);
        served.body = body;
        served.status = status;
        served.fetches = 0;
    }
    // The callbacks capture these by reference, so the function must not return before the queue
    // is done with the task.
    bool completed = false;
    bool failed = false;
    Orbivo::DownLoad::DownloadTask task;
    task.FilePath = target.string();
    task.Url = server.Url("/file");
    task.Md5 = expected;
    task.OnDownloadComplete = [&](Orbivo::DownLoad::DownloadTask&) { completed = true; };
    task.OnDownloadFailed = [&](Orbivo::DownLoad::DownloadTask&) { failed = true; };
    Orbivo::DownLoad* queue = Orbivo::DownLoad::Instance();
    queue->AddDownLoadTask(std::move(task));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (queue->_isDownloding) {
        if (std::chrono::steady_clock::now() > deadline) fuzzing::Fail("the download never ends");
        engine::Engine::Get().Tick();
        std::this_thread::yield();
    }

    Require(!(completed && failed), "a download ends one way");
    Require(NoPartialLeft(folder), "no temporary file is left behind");
    const bool present = fs::is_regular_file(target, error);
    const std::string onDisk = present ? ReadFile(target) : std::string();
    if (present && !expected.empty()) {
        Require(engine::Md5::Hex(onDisk) == expected, "a file in place holds the expected MD5");
    }
    // Tests the hashes and not the case number, because the two parts can be equal: when both are
    // empty, case 1 also expects the cached file's MD5. Such a file must cause no callback at all.
    if (cached && !expected.empty() && engine::Md5::Hex(before) == expected) {
        Require(present && onDisk == before && !completed && !failed,
                "a verified cached file is kept as it is");
    } else if (completed) {
        Require(present && onDisk == body, "a completed download is the served bytes");
    } else {
        Require(failed, "an unfinished download is reported as failed");
        // This holds even when a file was cached: if it did not match, or no MD5 was expected, a
        // 404 must leave nothing in its place.
        Require(!present, "a failed download leaves no file");
    }
    Orbivo::VerifiedFiles verified;
    const std::string hashed = verified.Md5(target.string());
    // A missing file has to hash to an empty text, not to the MD5 of no bytes.
    Require(hashed == (present ? engine::Md5::Hex(onDisk) : std::string()),
            "the verified hash is the file's");
    Require(Orbivo::Util::Utils::FileExists(target.string(), hashed) == present, "a file in place verifies");
    return 0;
}
