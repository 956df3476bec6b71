/*
 * Runs each HTTP transfer on its own worker thread through libcurl. A Start call fills a Request,
 * Launch adds the limits and starts the worker, and Run takes the GET or the POST path. Both hand
 * libcurl a Sink, which WriteBody fills, and let Perform turn the outcome into m_result; a GET
 * then checks its file and renames it. The worker owns m_result until it stores m_done, so the
 * owner must see IsDone before reading the result.
 */
#include "platform/web/WebTransfer.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "platform/web/Md5Stream.h"

namespace platform {

namespace {

void InitialiseLibraryOnce() {
    // Not thread-safe inside the library: done on the starting thread before any worker.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State of one transfer's write callback. It is declared before the handle that points to it, so
// it outlives that handle. The MD5 is fed only when `file` is set.
struct Sink {
    FILE* file = nullptr;  // a download's temporary file, or null to collect into `body`
    std::string* body = nullptr;
    Md5Stream md5;
    int64_t bytes = 0;
    int64_t maxBytes = 0;
    bool overCap = false;
};

// The cap is tested before anything is stored: with a cap of 100 and 90 bytes held, a piece of 10
// is kept and one of 11 is refused whole.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const size_t length = size * count;
    if (sink.bytes + static_cast<int64_t>(length) > sink.maxBytes) {
        sink.overCap = true;
        return 0;  // a short write makes the library stop the transfer
    }
    sink.bytes += static_cast<int64_t>(length);
    if (sink.file != nullptr) {
        sink.md5.Update(data, length);
        if (std::fwrite(data, 1, length, sink.file) != length) return 0;
    } else {
        sink.body->append(data, length);
    }
    return length;
}

// A nonzero return makes libcurl end the transfer, so an abort takes effect at the next progress
// call. Relaxed order is enough because the flag publishes no other data.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load(std::memory_order_relaxed) ? 1 : 0;
}

using Easy = std::unique_ptr<CURL, void (*)(CURL*)>;

// The handle keeps pointers to `abort` and `sink`, so both must outlive it. The result is empty
// when libcurl cannot make a handle.
Easy NewHandle(const std::string& url, const WebLimits& limits, std::atomic<bool>* abort, Sink* sink) {
    Easy curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return curl;
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
    // Works as a pair with the next option: by default, staying under 256 bytes a second for 30
    // seconds ends the transfer.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, limits.totalTimeoutSeconds);
    // Keeps libcurl from using signals, which do not suit time-outs on worker threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Progress calls are off by default; without this OnProgress would not run and Abort could not
    // stop the transfer.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, abort);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, sink);
    return curl;
}

// Runs the transfer and fills the common part of the result.
void Perform(CURL* handle, const Sink& sink, const std::atomic<bool>& abort, WebResult& result) {
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    result.bytes = sink.bytes;
    // The order matters: a refused piece and an abort also come back as libcurl error codes, so
    // these more exact causes are tested first.
    if (sink.overCap) {
        result.aborted = true;
        result.error = "the answer is larger than the byte cap";
    } else if (abort.load(std::memory_order_relaxed)) {
        result.aborted = true;
        result.error = "aborted";
    } else if (code != CURLE_OK) {
        // The connect, low-speed and total time-outs all share this code.
        result.aborted = code == CURLE_OPERATION_TIMEDOUT;
        result.error = curl_easy_strerror(code);
    } else if (result.httpStatus >= 400) {
        // libcurl reports a delivered 404 as a success here, so the status needs its own test.
        result.error = "HTTP status " + std::to_string(result.httpStatus);
    } else {
        result.ok = true;
    }
}

}  // namespace

WebLimits& WebLimits::Current() {
    static WebLimits limits;
    return limits;
}

// Filled by a Start call, completed by Launch, and only read once the worker runs. A GET uses
// filePath and expectedMd5, a POST uses fields.
struct WebTransfer::Request {
    bool isPost = false;
    std::string url;
    std::string filePath;
    std::string expectedMd5;
    std::vector<std::pair<std::string, std::string>> fields;
    WebLimits limits;
};

bool WebTransfer::IsWebAddress(std::string_view url) {
    auto startsWith = [url](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            // Only the address is folded, so the prefixes must be written in lower case. The cast
            // keeps tolower defined for bytes above 127.
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

WebTransfer::WebTransfer(std::unique_ptr<Request> request) : m_request(std::move(request)) {}

WebTransfer::~WebTransfer() {
    Abort();
    // The worker reaches this object through a plain pointer, so the members may go only after the
    // join.
    if (m_worker.joinable()) m_worker.join();
}

std::shared_ptr<WebTransfer> WebTransfer::Launch(std::unique_ptr<Request> request) {
    InitialiseLibraryOnce();
    // A copy taken on the starting thread: later changes to the shared limits do not reach a
    // running transfer.
    request->limits = WebLimits::Current();
    std::shared_ptr<WebTransfer> transfer(new WebTransfer(std::move(request)));
    // Captures a raw pointer on purpose: a shared one could make the worker the last owner, and
    // the destructor would then join its own thread.
    transfer->m_worker = std::thread([raw = transfer.get()] { raw->Run(); });
    return transfer;
}

std::shared_ptr<WebTransfer> WebTransfer::StartGetToFile(std::string url, std::string filePath,
                                                         std::string expectedMd5) {
    auto request = std::make_unique<Request>();
    request->url = std::move(url);
    request->filePath = std::move(filePath);
    request->expectedMd5 = std::move(expectedMd5);
    return Launch(std::move(request));
}

std::shared_ptr<WebTransfer> WebTransfer::StartPostForm(
    std::string url, std::vector<std::pair<std::string, std::string>> fields) {
    auto request = std::make_unique<Request>();
    request->isPost = true;
    request->url = std::move(url);
    request->fields = std::move(fields);
    return Launch(std::move(request));
}

void WebTransfer::Run() {
    if (!IsWebAddress(m_request->url)) {
        // A refused address still reaches the m_done store below, so a polling caller sees an
        // ordinary failure.
        m_result.error = "only http and https addresses are fetched";
    } else if (m_request->isPost) {
        RunPost();
    } else {
        RunGet();
    }
    // Pairs with the acquire load in IsDone, making the writes to m_result visible; nothing may
    // change m_result after this.
    m_done.store(true, std::memory_order_release);
}

void WebTransfer::RunGet() {
    namespace fs = std::filesystem;
    const fs::path target(m_request->filePath);
    // "a.bin" is written as "a.bin.partial" in the same directory, so the later rename need not
    // cross file systems.
    const fs::path partial = fs::path(m_request->filePath + std::string(kPartialSuffix));
    std::error_code ec;
    // A failure here is not tested, because fopen then fails and reports it.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);

    Sink sink;
    sink.maxBytes = m_request->limits.maxBytes;
    sink.file = std::fopen(partial.c_str(), "wb");
    if (sink.file == nullptr) {
        m_result.error = "cannot write " + partial.string();
        return;
    }
    Easy curl = NewHandle(m_request->url, m_request->limits, &m_abort, &sink);
    if (curl) {
        Perform(curl.get(), sink, m_abort, m_result);
    } else {
        m_result.error = "no transfer handle";
    }
    // Closing flushes buffered bytes, so a full disk may show only here. It has to come before the
    // rename.
    const bool written = std::fclose(sink.file) == 0;
    m_result.md5 = sink.md5.FinishHex();
    if (m_result.ok && !written) {
        m_result.ok = false;
        m_result.error = "cannot finish writing " + partial.string();
    }
    // An exact text comparison against lower-case digits, so the expected value must be in lower
    // case too.
    if (m_result.ok && !m_request->expectedMd5.empty() && m_result.md5 != m_request->expectedMd5) {
        m_result.ok = false;
        m_result.error = "MD5 " + m_result.md5 + " differs from the expected " + m_request->expectedMd5;
    }
    if (m_result.ok) {
        fs::rename(partial, target, ec);
        if (ec) {
            m_result.ok = false;
            m_result.error = "cannot move the download into place: " + ec.message();
        }
    }
    // Failures after the file is opened end here. A file already at the target stays as it was,
    // since only the rename replaces it.
    if (!m_result.ok) fs::remove(partial, ec);
}

void WebTransfer::RunPost() {
    Sink sink;
    sink.maxBytes = m_request->limits.maxBytes;
    // The answer collects straight in the result, so a transfer cut short leaves the part that
    // arrived.
    sink.body = &m_result.body;
    Easy curl = NewHandle(m_request->url, m_request->limits, &m_abort, &sink);
    if (!curl) {
        m_result.error = "no transfer handle";
        return;
    }
    std::string form;
    for (const auto& [name, value] : m_request->fields) {
        char* key = curl_easy_escape(curl.get(), name.c_str(), static_cast<int>(name.size()));
        char* text = curl_easy_escape(curl.get(), value.c_str(), static_cast<int>(value.size()));
        // Escaping keeps separators inside values apart from those of the form: "a b" with "x&y"
        // gives a%20b=x%26y. The first pair gets no "&".
        form += (form.empty() ? "" : "&") + std::string(key ? key : "") + "=" + (text ? text : "");
        curl_free(key);
        curl_free(text);
    }
    // Also switches the request to POST. libcurl copies the text up to its zero byte, which is the
    // whole form because escaping leaves none inside.
    curl_easy_setopt(curl.get(), CURLOPT_COPYPOSTFIELDS, form.c_str());
    Perform(curl.get(), sink, m_abort, m_result);
}

}  // namespace platform
