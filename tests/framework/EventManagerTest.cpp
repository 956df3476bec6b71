// The event bus: delivery order, boxed payloads, listener identity, changes made while a
// raise is under way, and a listener's failure reaching the raiser.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/EventConfig.h"
#include "framework/EventManager.h"

namespace {

using EVENT = EventManager::EVENT;

// A subscriber that writes its name into a shared journal each time it hears an event.
struct Listener {
    // Points to the journal shared by the test's listeners, which makes the order between them
    // visible. It must be set before an event arrives, as it is used without a check.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    // A copy of the latest payload; empty after a raise that carried none.
    std::any lastData;

    void OnEvent(const std::any& data) {
        journal->push_back(name);
        lastData = data;
    }
    // A second method with its own journal entry, so a test can tell which operation of the same
    // object was called.
    void OnOther(const std::any&) { journal->push_back(name + ".other"); }
};

class EventBus : public ::testing::Test {
protected:
    // Tests subscribe by address, so the result has to be stored in a local first, and that local
    // must outlive the raises.
    Listener Make(std::string name) { return Listener{&journal, std::move(name), {}}; }

    EventManager bus;
    std::vector<std::string> journal;
};

TEST_F(EventBus, DeliversToEveryListenerInSubscriptionOrder) {
    Listener a = Make("a"), b = Make("b"), c = Make("c");
    // Subscribed as b, a, c so that delivery sorted by name would not pass for subscription order.
    bus.AddListener("x", EVENT(&b, &Listener::OnEvent));
    bus.AddListener("x", EVENT(&a, &Listener::OnEvent));
    bus.AddListener("x", EVENT(&c, &Listener::OnEvent));
    bus.AddListener("y", EVENT(&a, &Listener::OnOther));

    bus.InvokeEvent("x");

    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(EventBus, ValuePayloadsAreReadBackByTheirType) {
    enum class State { Loading, Game };
    Listener a = Make("a");
    bus.AddListener("x", EVENT(&a, &Listener::OnEvent));

    bus.InvokeEvent("x", 42);
    EXPECT_EQ(std::any_cast<int>(a.lastData), 42);
    bus.InvokeEvent("x", 2.5f);
    EXPECT_EQ(std::any_cast<float>(a.lastData), 2.5f);
    bus.InvokeEvent("x", true);
    EXPECT_TRUE(std::any_cast<bool>(a.lastData));
    bus.InvokeEvent("x", State::Game);
    EXPECT_EQ(std::any_cast<State>(a.lastData), State::Game);
    bus.InvokeEvent("x", "equip");
    // A literal arrives as std::string. any_cast wants the exact type, so had the pointer been
    // stored, this would throw.
    EXPECT_EQ(std::any_cast<std::string>(a.lastData), "equip");
    // Without a payload the listener gets an empty value, which also replaces the "equip" from
    // before.
    bus.InvokeEvent("x");
    EXPECT_FALSE(a.lastData.has_value());
}

TEST_F(EventBus, ListenerAddedTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
    Listener a = Make("a");
    bus.AddListener("x", EVENT(&a, &Listener::OnEvent));
    bus.AddListener("x", EVENT(&a, &Listener::OnEvent));
    bus.InvokeEvent("x");
    EXPECT_EQ(journal.size(), 2u);

    // Each removal takes out a single entry, even though both entries are equal.
    bus.RemoveListener("x", EVENT(&a, &Listener::OnEvent));
    journal.clear();
    bus.InvokeEvent("x");
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(EventBus, RemovalMatchesTargetAndOperationNotTheListenerObject) {
    Listener a = Make("a"), b = Make("b");
    bus.AddListener("x", EVENT(&a, &Listener::OnEvent));
    bus.AddListener("x", EVENT(&a, &Listener::OnOther));
    bus.AddListener("x", EVENT(&b, &Listener::OnEvent));

    bus.RemoveListener("x", EVENT(&b, &Listener::OnOther));  // never added: no change
    bus.RemoveListener("x", EVENT(&a, &Listener::OnEvent));  // a fresh, equal listener
    bus.InvokeEvent("x");

    // Of a's two entries only OnEvent went, so a removal has to match both the object and the
    // method.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.other", "b"}));
}

TEST_F(EventBus, RemovalTakesTheLastOccurrence) {
    Listener a = Make("a"), b = Make("b");
    bus.AddListener("x", EVENT(&a, &Listener::OnEvent));
    bus.AddListener("x", EVENT(&b, &Listener::OnEvent));
    bus.AddListener("x", EVENT(&a, &Listener::OnEvent));

    bus.RemoveListener("x", EVENT(&a, &Listener::OnEvent));
    bus.InvokeEvent("x");

    // Removing from a, b, a leaves a, b; taking the first occurrence would have left b, a.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

// Both bodies are empty, so only the identity of the function can tell the two listeners apart.
void FreeListenerA(const std::any&) {}
void FreeListenerB(const std::any&) {}

TEST_F(EventBus, FreeFunctionListenersCompareByFunction) {
    bus.AddListener("x", EVENT(&FreeListenerA));
    bus.RemoveListener("x", EVENT(&FreeListenerB));
    EXPECT_EQ(bus.ListenerCount("x"), 1);
    bus.RemoveListener("x", EVENT(&FreeListenerA));
    EXPECT_EQ(bus.ListenerCount("x"), 0);
}

TEST_F(EventBus, RemovingTheOnlyListenerRemovesTheName) {
    Listener a = Make("a");
    bus.AddListener("x", EVENT(&a, &Listener::OnEvent));
    bus.RemoveListener("x", EVENT(&a, &Listener::OnEvent));

    EXPECT_FALSE(bus.HasEvent("x"));
    // Raising a name without listeners is allowed and does nothing.
    bus.InvokeEvent("x");
    bus.RemoveListener("x", EVENT(&a, &Listener::OnEvent));  // absent name: nothing happens
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventBus, NamesAreExactAndCaseSensitive) {
    Listener a = Make("a");
    bus.AddListener(EventConfig::E_EQUIP_ERROR, EVENT(&a, &Listener::OnEvent));

    bus.InvokeEvent("E_EQUIP_ERROR");
    bus.InvokeEvent("e_equip_error ");
    EXPECT_TRUE(journal.empty());
    // The constant's text ends in a space, and this is the one spelling of the three that matches
    // it. Trimming it would cut off anyone who raises the event by the literal name.
    bus.InvokeEvent("E_EQUIP_ERROR ");
    EXPECT_EQ(journal.size(), 1u);
}

// Subscribers that change the bus from inside a delivery.
struct SelfRemover {
    EventManager* bus;
    int calls = 0;
    void OnEvent(const std::any&) {
        ++calls;
        // Builds a new EVENT equal to the subscribed one, so the object needs no stored handle to
        // unsubscribe itself.
        bus->RemoveListener("x", EVENT(this, &SelfRemover::OnEvent));
    }
};

TEST_F(EventBus, ListenerRemovingItselfIsCalledOnceThenNoMore) {
    SelfRemover remover{&bus};
    Listener after = Make("after");
    bus.AddListener("x", EVENT(&remover, &SelfRemover::OnEvent));
    bus.AddListener("x", EVENT(&after, &Listener::OnEvent));

    bus.InvokeEvent("x");
    bus.InvokeEvent("x");

    EXPECT_EQ(remover.calls, 1);
    // "after" is heard in both raises: the removal in front of it during the first did not make
    // the delivery skip it.
    EXPECT_EQ(journal, (std::vector<std::string>{"after", "after"}));
}

struct OtherRemover {
    EventManager* bus;
    Listener* victim;
    void OnEvent(const std::any&) { bus->RemoveListener("x", EVENT(victim, &Listener::OnEvent)); }
};

TEST_F(EventBus, ListenerRemovedDuringARaiseStillHearsThatRaise) {
    Listener victim = Make("victim");
    OtherRemover remover{&bus, &victim};
    bus.AddListener("x", EVENT(&remover, &OtherRemover::OnEvent));
    bus.AddListener("x", EVENT(&victim, &Listener::OnEvent));

    bus.InvokeEvent("x");
    bus.InvokeEvent("x");

    // One entry from two raises: the victim still gets the raise in which it was removed, and
    // misses the second. A subscriber must therefore stay alive until the raise under way is over.
    EXPECT_EQ(journal, (std::vector<std::string>{"victim"}));
    EXPECT_EQ(bus.ListenerCount("x"), 1);
}

struct Adder {
    EventManager* bus;
    Listener* late;
    void OnEvent(const std::any&) { bus->AddListener("x", EVENT(late, &Listener::OnEvent)); }
};

TEST_F(EventBus, ListenerAddedDuringARaiseFirstHearsTheNextRaise) {
    Listener late = Make("late");
    Adder adder{&bus, &late};
    bus.AddListener("x", EVENT(&adder, &Adder::OnEvent));

    bus.InvokeEvent("x");
    EXPECT_TRUE(journal.empty());

    // Takes the adder out so that the second raise reaches late alone and adds no further copy.
    bus.RemoveListener("x", EVENT(&adder, &Adder::OnEvent));
    bus.InvokeEvent("x");
    EXPECT_EQ(journal, (std::vector<std::string>{"late"}));
}

struct NestedRaiser {
    EventManager* bus;
    std::vector<std::string>* journal;
    // Writes its entry before raising, so the journal shows where the inner delivery starts.
    void OnOuter(const std::any&) {
        journal->push_back("outer1");
        bus->InvokeEvent("inner");
    }
};

TEST_F(EventBus, NestedRaiseIsDeliveredCompletelyBeforeTheOuterGoesOn) {
    NestedRaiser raiser{&bus, &journal};
    Listener outer2 = Make("outer2"), inner1 = Make("inner1"), inner2 = Make("inner2");
    bus.AddListener("outer", EVENT(&raiser, &NestedRaiser::OnOuter));
    bus.AddListener("outer", EVENT(&outer2, &Listener::OnEvent));
    bus.AddListener("inner", EVENT(&inner1, &Listener::OnEvent));
    bus.AddListener("inner", EVENT(&inner2, &Listener::OnEvent));

    bus.InvokeEvent("outer");

    // The inner raise is a plain nested call, not queued: both inner listeners finish before
    // outer2 gets its turn.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer1", "inner1", "inner2", "outer2"}));
}

struct Thrower {
    // Lets the same subscription fail in one raise and pass in the next without touching the
    // listener list.
    bool armed = true;
    void OnEvent(const std::any&) {
        if (armed) throw std::runtime_error("listener failed");
    }
};

TEST_F(EventBus, FailingListenerStopsTheLaterOnesAndReachesTheRaiser) {
    Listener first = Make("first"), third = Make("third");
    Thrower second;
    bus.AddListener("x", EVENT(&first, &Listener::OnEvent));
    bus.AddListener("x", EVENT(&second, &Thrower::OnEvent));
    bus.AddListener("x", EVENT(&third, &Listener::OnEvent));

    EXPECT_THROW(bus.InvokeEvent("x"), std::runtime_error);
    // The first listener had already run and keeps its effect; the third is never reached.
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));

    // The bus itself is intact: the next raise reaches everyone again.
    second.armed = false;
    journal.clear();
    bus.InvokeEvent("x");
    // The second listener is called too but writes nothing, so two names stand for three
    // deliveries.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(bus.ListenerCount("x"), 3);
}

TEST_F(EventBus, ChangesMadeBeforeAFailureAreKept) {
    Listener victim = Make("victim");
    OtherRemover remover{&bus, &victim};
    Thrower thrower;
    bus.AddListener("x", EVENT(&remover, &OtherRemover::OnEvent));
    bus.AddListener("x", EVENT(&thrower, &Thrower::OnEvent));
    bus.AddListener("x", EVENT(&victim, &Listener::OnEvent));

    EXPECT_THROW(bus.InvokeEvent("x"), std::runtime_error);

    // Three were added and the remover took one out before the exception, leaving 3 - 1 = 2. A
    // failed raise does not roll back changes to the list.
    EXPECT_EQ(bus.ListenerCount("x"), 2);
}

TEST(EventBusInstance, IsOneObjectForTheProcess) {
    // Compares addresses, so two separate buses with equal content would not pass.
    EXPECT_EQ(&EventManager::Instance(), &EventManager::Instance());
}

}  // namespace
