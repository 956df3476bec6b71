// The game's analytics events: the maker SDK's click logs, its screen-open clicks, its
// quest logs (a level begun, completed or failed, by the level's row id) and the outside
// analytics events (a won level, with its row id). Every layer logs here. The layer that
// talks to the outside services installs a sink once; each event then goes straight to it.
// Until a sink is installed (tests, tools) the events are kept in order, per world (at most
// kMaxKept, the oldest dropped first), and the sink receives them when it arrives.
#pragma once

#include <any>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

struct AnalyticsEvent {
    // ScreenClick: a click without parameter (name only).
    enum class Kind { Click, Flurry, Quest, ScreenClick };
    enum class QuestState { Begin = 0, Completed = 1, Failed = 2 };
    Kind kind = Kind::Click;
    std::string name;  // the click, the outside event or the quest's name
    std::string key;   // the click's parameter key; empty for the other kinds
    std::any value;    // boxed as logged; a std::string for Flurry, the quest index for Quest
    QuestState questState = QuestState::Begin;  // quests only
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

class Analytics {
public:
    static constexpr size_t kMaxKept = 256;

    // Fire and forget.
    static void LogClick(std::string_view clickName, std::string_view key, const std::any& value);
    static void LogByFlurry(std::string_view eventName, std::string_view value);
    // A main quest of that index (a level's row id) with no quest id, progress or times.
    static void LogQuest(AnalyticsEvent::QuestState state, int questIndex, std::string_view questName);
    static void LogClickYEVO(std::string_view clickName);

    // Installed once by the services layer; the sink outlives every world. nullptr keeps
    // the events again.
    static void InstallSink(AnalyticsSink* sink);
    [[nodiscard]] static bool HasSink();

    // The events kept, oldest first.
    [[nodiscard]] static const std::deque<AnalyticsEvent>& Kept();
    // Hands the kept events over and forgets them.
    [[nodiscard]] static std::vector<AnalyticsEvent> Take();
};
