/*
 * Serves static host calls from an answer held in memory, which a polling thread refreshes from a
 * JSON file. The call "init" reads the file once and starts the thread; until then the getters
 * give defaults. One mutex guards the answer, the last text, the listener and the two wake flags,
 * and it is not recursive, so nothing that takes it may be called while it is held. The destructor
 * stops the thread.
 */
#include "platform/recommend/DesktopRecommendService.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <limits>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "platform/host/HostBridge.h"

namespace platform {

namespace {

// A field of another type reads as absent: a wrong answer must not stop the service's thread.
int WholeNumber(const nlohmann::json& answer, const char* name, const std::filesystem::path& file) {
    const auto it = answer.find(name);
    if (it == answer.end()) return 0;
    if (it->is_number_integer()) {
        // JSON integers may be stored signed or unsigned, so each kind is compared in its own type
        // before narrowing to int. 3000000000 is above 2147483647 and therefore reads as 0 with a
        // warning instead of wrapping to a negative number.
        const bool fits = it->is_number_unsigned()
                              ? it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                              : it->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                    it->get<int64_t>() <= std::numeric_limits<int>::max();
        if (fits) return it->get<int>();
    }
    engine::Log::Warning("Recommendation service: \"{}\" of {} is not a whole number; it reads as 0", name,
                         file.string());
    return 0;
}

std::string Text(const nlohmann::json& answer, const char* name, const std::filesystem::path& file) {
    const auto it = answer.find(name);
    if (it == answer.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    engine::Log::Warning("Recommendation service: \"{}\" of {} is not a text; it reads as empty", name,
                         file.string());
    return {};
}

}  // namespace

DesktopRecommendService::DesktopRecommendService(std::filesystem::path answerFile)
    : m_file(std::move(answerFile)) {}

DesktopRecommendService::~DesktopRecommendService() {
    {
        std::lock_guard guard(m_lock);
        m_quit = true;
    }
    m_wake.notify_all();
    // The lock is released before joining, because the thread needs it to see m_quit. A callback
    // in progress is waited for.
    if (m_thread.joinable()) m_thread.join();
}

void DesktopRecommendService::Start() {
    if (m_thread.joinable() || m_file.empty()) return;
    // Reading here, before the thread exists, gives the getters real values as soon as "init"
    // returns. The thread then finds the same text, so this first answer causes no callback.
    ReadAnswer();
    m_thread = std::thread([this] { Run(); });
}

void DesktopRecommendService::Poke() {
    {
        std::lock_guard guard(m_lock);
        // The flag stays set if the thread is busy, so its next wait ends at once and the request
        // is not lost.
        m_poked = true;
    }
    m_wake.notify_all();
}

bool DesktopRecommendService::ReadAnswer() {
    std::ifstream in(m_file, std::ios::binary);
    std::string text;
    if (in) {
        std::ostringstream read;
        read << in.rdbuf();
        text = read.str();
    }
    // The file is read before locking, so getters do not wait for the disk.
    std::lock_guard guard(m_lock);
    // A missing file reads as empty text, which equals the initial m_lastText and changes nothing.
    // If the file disappears later, the empty text differs and the answer goes back to its
    // defaults without a warning.
    if (text == m_lastText) return false;
    // Remembered before parsing, so a broken file is reported once and not at every poll.
    m_lastText = text;
    Answer answer;
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!text.empty() && (parsed.is_discarded() || !parsed.is_object())) {
        engine::Log::Warning("Recommendation service: {} is not a JSON object; the service is off",
                             m_file.string());
    } else if (parsed.is_object()) {
        answer.enable = WholeNumber(parsed, "enable", m_file);
        answer.interval = WholeNumber(parsed, "interval", m_file);
        answer.label = Text(parsed, "label", m_file);
        answer.installed = Text(parsed, "installed", m_file);
        if (const auto info = parsed.find("info"); info != parsed.end()) {
            answer.info = info->is_string() ? info->get<std::string>() : info->dump();
        }
    }
    m_answer = std::move(answer);
    return true;
}

void DesktopRecommendService::Run() {
    for (;;) {
        {
            std::unique_lock lock(m_lock);
            m_wake.wait_for(lock, std::chrono::milliseconds(kPollMilliseconds),
                            [this] { return m_quit || m_poked; });
            if (m_quit) return;
            m_poked = false;
        }
        if (!ReadAnswer()) continue;
        HostObjectRef listener;
        bool hasData = false;
        {
            std::lock_guard guard(m_lock);
            // The listener is copied out and called without the lock, since it may call back into
            // CallStatic, which locks the same mutex.
            listener = m_listener;
            hasData = m_answer.info.has_value() && !m_answer.info->empty();
        }
        // A change seen while no listener is set is not repeated for one that registers later.
        if (listener == nullptr) continue;
        const HostValue args[] = {HostValue(hasData)};
        try {
            listener->Call("getTovixinfoState", args);
            // Counts only calls that returned; an exception skips this and is logged, so the
            // thread lives on.
            ++m_callbacks;
        } catch (const std::exception& error) {
            engine::Log::Warning("Recommendation service: the listener refused the callback: {}",
                                 error.what());
        }
    }
}

HostValue DesktopRecommendService::CallStatic(std::string_view method, std::span<const HostValue> args) {
    if (method == "init") {
        // Handled before the lock below, because Start reads the answer and locks for itself.
        Start();
        return {};
    }
    if (method == "setTovixCloudInterListener") {
        RequireArguments(method, args, {HostValue::Kind::Object});
        std::lock_guard guard(m_lock);
        m_listener = *args[0].AsObject();
        return {};
    }
    std::lock_guard guard(m_lock);
    if (method == "getPlayerIntervalTimes") return static_cast<int32_t>(m_answer.interval);
    if (method == "getTovixEnable") return static_cast<int32_t>(m_answer.enable);
    if (method == "getTovixInfo") {
        if (!m_answer.info) return {};
        return *m_answer.info;
    }
    if (method == "GetTovixLabel") return m_answer.label;
    if (method == "GetInstalledPackage") return m_answer.installed;
    return HostClass::CallStatic(method, args);
}

void InstallRecommendService(const std::string& persistentFolder) {
    // An empty folder must give an empty path, which Start takes as "off"; joining it with the
    // name would look in the working directory.
    const std::filesystem::path file = persistentFolder.empty() ? std::filesystem::path()
                                                                : std::filesystem::path(persistentFolder) /
                                                                      DesktopRecommendService::kAnswerFile;
    HostBridge::RegisterClass(std::string(kRecommendServiceClass),
                              std::make_shared<DesktopRecommendService>(file));
}

}  // namespace platform
