// The desktop stand-in for the maker's recommendation service, registered under its Java
// class name. It reads its answer from a JSON file ("recommend_answer.json" in the
// persistent data folder) on a thread of its own, as the phone's service works on its
// own threads, and tells the registered listener from that thread whenever the answer
// changes and holds videos. The file:
//   {"enable": 1, "interval": 2, "label": "...", "installed": "...", "info": [entries]}
// "info" may also be a text, handed over as it stands (a broken answer). Without the
// file the service is off. Static calls come from the main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/host/HostClass.h"

namespace platform {

inline constexpr std::string_view kRecommendServiceClass = "org.dunmarrow.recommend.cloudv5.TovixCloudV5";

class DesktopRecommendService final : public HostClass {
public:
    static constexpr std::string_view kAnswerFile = "recommend_answer.json";
    static constexpr int kPollMilliseconds = 50;

    explicit DesktopRecommendService(std::filesystem::path answerFile);
    ~DesktopRecommendService() override;  // stops and joins the thread

    HostValue CallStatic(std::string_view method, std::span<const HostValue> args) override;
    [[nodiscard]] std::string_view Name() const override { return kRecommendServiceClass; }

    // Reads the file again now instead of at the next poll (tests).
    void Poke();
    // Callbacks sent so far (tests wait on it).
    [[nodiscard]] int CallbacksSent() const { return m_callbacks.load(); }

private:
    struct Answer {
        int enable = 0;
        int interval = 0;
        std::string label;
        std::string installed;
        std::optional<std::string> info;
    };
    void Run();
    // True when the file's text changed since the last read.
    bool ReadAnswer();
    void Start();

    std::filesystem::path m_file;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    Answer m_answer;
    std::string m_lastText;
    HostObjectRef m_listener;
    bool m_quit = false;
    bool m_poked = false;
    std::atomic<int> m_callbacks{0};
    std::thread m_thread;
};

// Registers the service over `persistentFolder`'s answer file (empty: the service is off).
void InstallRecommendService(const std::string& persistentFolder);

}  // namespace platform
