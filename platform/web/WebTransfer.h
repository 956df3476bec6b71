// Web transfers for the promotion features: a GET into a file and a form POST. Each runs
// on its own worker thread; the caller polls IsDone from the main thread (a routine
// waiting on it), so every callback of the game runs on the main thread.
//
// Rules every transfer keeps:
// - only http and https, for the address and every redirect (at most 5);
// - connect, low-speed and total time-outs, and a byte cap counted in the write callback
//   (the library's own size limit does not stop a chunked body);
// - a download goes to a temporary file beside its target with the MD5 computed as the
//   bytes arrive, and is renamed into place only when the MD5 matches (or none was
//   given); an HTTP error, an abort or a mismatch leaves no file.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

struct WebLimits {
    long connectTimeoutSeconds = 15;
    long lowSpeedBytesPerSecond = 256;
    long lowSpeedSeconds = 30;
    long totalTimeoutSeconds = 600;
    int64_t maxBytes = 256ll * 1024 * 1024;
    long maxRedirects = 5;

    // The limits new transfers take (tests shorten the time-outs). Main thread.
    static WebLimits& Current();
};

// The suffix of a download's temporary file; stale ones are removed at start.
inline constexpr std::string_view kPartialSuffix = ".partial";

struct WebResult {
    bool ok = false;      // finished, HTTP status below 400, and (for a file) verified and in place
    long httpStatus = 0;  // 0 when no answer came
    std::string error;    // why it failed, for the log
    std::string body;     // a POST's answer (capped like a download)
    std::string md5;      // of the downloaded bytes
    int64_t bytes = 0;
    bool aborted = false;  // by Abort, the byte cap or a time-out
};

class WebTransfer {
public:
    // Downloads `url` into `filePath`; `expectedMd5` empty accepts any content.
    static std::shared_ptr<WebTransfer> StartGetToFile(std::string url, std::string filePath,
                                                       std::string expectedMd5);
    static std::shared_ptr<WebTransfer> StartPostForm(
        std::string url, std::vector<std::pair<std::string, std::string>> fields);
    // Aborts and waits for the worker.
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    [[nodiscard]] bool IsDone() const { return m_done.load(std::memory_order_acquire); }
    // Valid once IsDone.
    [[nodiscard]] const WebResult& Result() const { return m_result; }
    void Abort() { m_abort.store(true, std::memory_order_relaxed); }

    // True for an http:// or https:// address (any letter case).
    [[nodiscard]] static bool IsWebAddress(std::string_view url);

private:
    struct Request;
    explicit WebTransfer(std::unique_ptr<Request> request);
    // Takes the current limits and starts the worker.
    static std::shared_ptr<WebTransfer> Launch(std::unique_ptr<Request> request);
    void Run();
    void RunGet();
    void RunPost();

    std::unique_ptr<Request> m_request;
    WebResult m_result;
    std::atomic<bool> m_abort{false};
    std::atomic<bool> m_done{false};
    std::thread m_worker;
};

}  // namespace platform
