// Every declared bus event against a payload of each type the game raises: the bus
// delivers exactly the declared one (or none, where the event carries nothing or allows
// it) and refuses the rest at the raise, with an error line and a failed debug check.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/EventPayloads.h"
#include "tests/support/AssertRecorder.h"

namespace {

// Walks the table from AllEventPayloads() and raises every entry on a bus of its own, once per
// value from Samples() and then once by name alone, comparing a Counter's running total with the
// deliveries expected so far. The recorder and the log capture are made anew around each sample
// raise, so a refusal is charged to that raise and to no other. The other tests cover a typed
// raise, whose argument is converted before listeners see it, and a name that has no table entry
// and is delivered unchecked.
struct Counter {
    int calls = 0;
    void OnEvent(const std::any&) { ++calls; }
};

// One payload of every type an event declares, and two that none does.
std::vector<std::any> Samples() {
    // std::any keeps the exact type it was built from, so 2.5f and 2.5 are two different samples.
    // The empty shared_ptr samples still count as payloads: the any holds a value even though the
    // pointer inside is null.
    return {std::any(1),
            std::any(2.5f),
            std::any(2.5),
            std::any(true),
            std::any(std::string("equip")),
            std::any(static_cast<GameState>(2)),
            std::any(static_cast<VideoCallBack>(3)),
            std::any(static_cast<EQUIP_TYPE>(1)),
            std::any(std::shared_ptr<EquipInfoVO>()),
            std::any(std::shared_ptr<RoleAttributes>()),
            std::any(static_cast<const char*>("equip"))};
}

TEST(EventPayloads, EveryDeclaredEventTakesExactlyItsPayload) {
    std::set<std::string_view> names;
    for (const EventPayload& event : AllEventPayloads()) {
        SCOPED_TRACE(std::string(event.name));
        EXPECT_TRUE(names.insert(event.name).second);  // declared once
        EventManager bus;
        Counter counter;
        bus.AddListener(event.name, EventManager::EVENT(&counter, &Counter::OnEvent));
        int expected = 0;
        // An event that carries nothing has a null type and can match no sample, so it starts out
        // as covered; for the others a matching sample has to turn this true.
        bool sampleOfItsType = event.type == nullptr;
        for (const std::any& sample : Samples()) {
            SCOPED_TRACE(sample.type().name());
            const bool declared = event.type != nullptr && sample.type() == *event.type;
            sampleOfItsType = sampleOfItsType || declared;
            testsupport::AssertRecorder checks;
            engine::LogCapture log;
            bus.InvokeEvent(event.name, sample);
            // The counter is not reset between samples, so the expectation accumulates too: it
            // rises by one at the matching sample and stays there for the rest.
            expected += declared ? 1 : 0;
            EXPECT_EQ(counter.calls, expected);
            EXPECT_EQ(checks.Failures(), declared ? 0 : 1);
            EXPECT_EQ(log.Contains(engine::LogLevel::Error, "but was raised with"), !declared);
        }
        // Fails when an event declares a payload type that Samples() lacks; without it such an
        // event would see refusals alone and its delivery would go untested.
        EXPECT_TRUE(sampleOfItsType) << "no sample of the declared payload " << event.TypeName();

        testsupport::AssertRecorder checks;
        bus.InvokeEvent(event.name);
        const bool emptyAllowed = event.type == nullptr || event.mayBeEmpty;
        EXPECT_EQ(counter.calls, expected + (emptyAllowed ? 1 : 0));
        EXPECT_EQ(checks.Failures(), emptyAllowed ? 0 : 1);
    }
}

TEST(EventPayloads, ATypedRaiseConvertsTheValueToTheDeclaredPayload) {
    EventManager bus;
    std::vector<std::any> heard;
    struct Tap {
        std::vector<std::any>* heard;
        void On(const std::any& data) { heard->push_back(data); }
    } tap{&heard};
    bus.AddListener(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE, EventManager::EVENT(&tap, &Tap::On));
    bus.AddListener(EventNames::OnChangeGold, EventManager::EVENT(&tap, &Tap::On));

    // 12.5 is exact in both double and float, so the equality check on the converted value needs
    // no tolerance.
    bus.InvokeEvent(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE, 12.5);  // a double literal
    bus.InvokeEvent(EventNames::OnChangeGold, 'a');

    ASSERT_EQ(heard.size(), 2u);
    ASSERT_NE(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE.From(heard[0]), nullptr);
    EXPECT_EQ(*EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE.From(heard[0]), 12.5f);
    ASSERT_NE(EventNames::OnChangeGold.From(heard[1]), nullptr);
    EXPECT_EQ(*EventNames::OnChangeGold.From(heard[1]), 'a');
}

TEST(EventPayloads, NamesThatAreNotGameEventsAreNotChecked) {
    EventManager bus;
    Counter counter;
    bus.AddListener("tool_event", EventManager::EVENT(&counter, &Counter::OnEvent));
    bus.InvokeEvent("tool_event", std::any(3.0));
    bus.InvokeEvent("tool_event");
    EXPECT_EQ(counter.calls, 2);
    EXPECT_EQ(FindEventPayload("tool_event"), nullptr);
}

}  // namespace
