/*
 * Routes each logged event either straight to the installed sink or into a bounded queue. The log
 * calls only build the event; Keep chooses the route. The sink pointer is shared by the whole
 * process while the queue belongs to the current game context, so installing a sink drains only
 * the queue of the context current at that moment.
 */
#include "framework/Analytics.h"

#include <iterator>
#include <utility>

#include "engine/core/GameContext.h"

namespace {

struct KeptEvents {
    std::deque<AnalyticsEvent> events;
};

std::deque<AnalyticsEvent>& Events() {
    return engine::GameContext::Current().Get<KeptEvents>().events;
}

AnalyticsSink* s_sink = nullptr;

void Keep(AnalyticsEvent event) {
    if (s_sink != nullptr) {
        s_sink->Send(event);
        return;
    }
    std::deque<AnalyticsEvent>& events = Events();
    // Room is made before the push, so the queue never exceeds kMaxKept: the 257th event pushes
    // out the first.
    if (events.size() >= Analytics::kMaxKept) events.pop_front();
    events.push_back(std::move(event));
}

}  // namespace

void Analytics::LogClick(std::string_view clickName, std::string_view key, const std::any& value) {
    Keep({AnalyticsEvent::Kind::Click, std::string(clickName), std::string(key), value});
}

void Analytics::LogByFlurry(std::string_view eventName, std::string_view value) {
    Keep({AnalyticsEvent::Kind::Flurry, std::string(eventName), {}, std::any(std::string(value))});
}

void Analytics::LogQuest(AnalyticsEvent::QuestState state, int questIndex, std::string_view questName) {
    AnalyticsEvent event{AnalyticsEvent::Kind::Quest, std::string(questName), {}, std::any(questIndex)};
    event.questState = state;
    Keep(std::move(event));
}

void Analytics::LogClickYEVO(std::string_view clickName) {
    Keep({AnalyticsEvent::Kind::ScreenClick, std::string(clickName), {}, {}});
}

void Analytics::InstallSink(AnalyticsSink* sink) {
    s_sink = sink;
    if (s_sink == nullptr) return;
    // Take empties the queue before the first Send, so the loop walks a separate vector.
    for (const AnalyticsEvent& event : Take()) s_sink->Send(event);
}

bool Analytics::HasSink() {
    return s_sink != nullptr;
}

const std::deque<AnalyticsEvent>& Analytics::Kept() {
    return Events();
}

std::vector<AnalyticsEvent> Analytics::Take() {
    std::deque<AnalyticsEvent>& events = Events();
    std::vector<AnalyticsEvent> taken(std::make_move_iterator(events.begin()),
                                      std::make_move_iterator(events.end()));
    // Moving the elements out leaves hollow events behind, which must be removed.
    events.clear();
    return taken;
}
