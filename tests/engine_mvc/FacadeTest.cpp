// The messaging framework: building the facade, commands, mediators' interests,
// macro commands and proxies, as the login flow uses them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/mvc/MacroCommand.h"

namespace engine {
namespace {

// Mediators, commands and proxies in these tests append here, and the tests compare the whole list
// at once. A missing, extra or reordered call therefore fails the comparison, and a new entry in
// any of the recording classes changes the expected lists.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Both the journal and the facade outlive a single test, so the fixture resets them around each
// one. Without Destroy, a facade built by one test would be handed to the next, which may ask for
// a different type and be refused.
class MvcTest : public ::testing::Test {
protected:
    // Clearing at the start also discards anything journalled while the previous test's facade was
    // being destroyed.
    void SetUp() override { Journal().clear(); }
    void TearDown() override { Facade::Destroy(); }
};

// Entries begin with the mediator's name, which lets a test with several mediators tell who was
// called. The interests are passed in, so one class serves every subscription needed here.
class RecordingMediator : public Mediator {
public:
    RecordingMediator(std::string name, std::vector<std::string> interests)
        : Mediator(std::move(name)), m_interests(std::move(interests)) {}
    std::vector<std::string> ListNotificationInterests() const override { return m_interests; }
    void HandleNotification(const Notification& notification) override {
        Journal().push_back(GetMediatorName() + " heard " + notification.GetName());
    }
    void OnRegister() override { Journal().push_back(GetMediatorName() + " registered"); }
    void OnRemove() override { Journal().push_back(GetMediatorName() + " removed"); }

private:
    std::vector<std::string> m_interests;
};

class CountingCommand : public SimpleCommand {
public:
    // Counting in the constructor shows when the framework creates commands, which Execute alone
    // could not reveal.
    CountingCommand() { ++s_constructed; }
    void Execute(const Notification& notification) override {
        // BodyAs gives a null pointer when the notification carries no body, so it has to be
        // tested before it is dereferenced.
        const int* body = notification.BodyAs<int>();
        Journal().push_back("command " + notification.GetName() + " body " +
                            (body ? std::to_string(*body) : "none") + " type " + notification.GetType());
    }
    // The count is static and is not reset by the fixture, so a test that reads it must set it to
    // 0 first.
    static inline int s_constructed = 0;
};

TEST_F(MvcTest, GetInstanceBuildsOnceAndRunsHooksInModelControllerViewOrder) {
    class OrderedFacade : public Facade {
    public:
        OrderedFacade() = default;

    protected:
        void InitializeModel() override { Journal().push_back("model"); }
        void InitializeController() override { Journal().push_back("controller"); }
        void InitializeView() override { Journal().push_back("view"); }
    };
    OrderedFacade* first = Facade::GetInstance<OrderedFacade>();
    OrderedFacade* second = Facade::GetInstance<OrderedFacade>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Facade::Find(), first);
    // Three entries after two GetInstance calls show that the second call returned the existing
    // facade without running the hooks again.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"model", "controller", "view"}));
}

TEST_F(MvcTest, AskingForAnotherFacadeTypeIsRefusedWithAnError) {
    class OtherFacade : public Facade {
    public:
        OtherFacade() = default;
    };
    ASSERT_NE(Facade::GetInstance<Facade>(), nullptr);
    LogCapture capture;
    // A plain Facade already exists and is not an OtherFacade, so the request must yield null.
    // Returning the existing object cast to the wrong type would be undefined behaviour.
    EXPECT_EQ(Facade::GetInstance<OtherFacade>(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not the type asked for"));
}

TEST_F(MvcTest, RegisteredCommandRunsAsAFreshInstancePerNotification) {
    Facade& facade = *Facade::GetInstance();
    CountingCommand::s_constructed = 0;
    facade.RegisterCommand<CountingCommand>("startup");
    EXPECT_TRUE(facade.HasCommand("startup"));

    facade.SendNotification("startup", 7, "kind");
    facade.SendNotification("startup");
    facade.SendNotification("other");

    // Two matching notifications make two objects. Registering the command builds none, and
    // "other" has no command to run. Since a fresh object serves each notification, a command
    // cannot keep state in its members between runs.
    EXPECT_EQ(CountingCommand::s_constructed, 2);
    // The second send passes neither body nor type, so the body prints as "none" and the type as
    // an empty string, which leaves the trailing space.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"command startup body 7 type kind",
                                                   "command startup body none type "}));

    facade.RemoveCommand("startup");
    facade.SendNotification("startup");
    EXPECT_FALSE(facade.HasCommand("startup"));
    EXPECT_EQ(CountingCommand::s_constructed, 2);
}

TEST_F(MvcTest, MediatorHearsOnlyItsInterestsUntilRemoved) {
    Facade& facade = *Facade::GetInstance();
    ASSERT_TRUE(facade.RegisterMediator(
        std::make_shared<RecordingMediator>("login", std::vector<std::string>{"login_scene"})));
    ASSERT_TRUE(facade.RegisterMediator(
        std::make_shared<RecordingMediator>("hud", std::vector<std::string>{"score"})));

    facade.SendNotification("login_scene");
    facade.SendNotification("startup");
    EXPECT_TRUE(facade.HasMediator("login"));
    ASSERT_NE(facade.RetrieveMediator<RecordingMediator>("login"), nullptr);
    // The returned pointer keeps the mediator alive after the facade lets go of it. OnRemove has
    // already run by then, and the notification sent next reaches nobody.
    std::shared_ptr<Mediator> removed = facade.RemoveMediator("login");
    facade.SendNotification("login_scene");

    EXPECT_NE(removed, nullptr);
    EXPECT_FALSE(facade.HasMediator("login"));
    // The "startup" notification leaves no entry, and "hud" adds nothing beyond its registration
    // because nobody sends "score".
    EXPECT_EQ(Journal(), (std::vector<std::string>{"login registered", "hud registered",
                                                   "login heard login_scene", "login removed"}));
}

TEST_F(MvcTest, SecondMediatorOfTheSameNameIsRefusedUntilTheFirstIsRemoved) {
    Facade& facade = *Facade::GetInstance();
    auto first = std::make_shared<RecordingMediator>("login", std::vector<std::string>{"a"});
    auto second = std::make_shared<RecordingMediator>("login", std::vector<std::string>{"a"});
    ASSERT_TRUE(facade.RegisterMediator(first));
    {
        // The inner block limits the capture to the refused registration.
        LogCapture capture;
        EXPECT_FALSE(facade.RegisterMediator(second));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "already registered"));
    }
    // A refusal leaves the first mediator in place. Proxies behave differently: registering one
    // under a taken name replaces the old one.
    EXPECT_EQ(facade.RetrieveMediator("login"), first);
    facade.RemoveMediator("login");
    EXPECT_TRUE(facade.RegisterMediator(second));
    EXPECT_EQ(facade.RetrieveMediator("login"), second);
}

TEST_F(MvcTest, MediatorRemovedByAnEarlierObserverIsNotCalledForThatNotification) {
    class RemovingMediator : public Mediator {
    public:
        RemovingMediator() : Mediator("remover") {}
        std::vector<std::string> ListNotificationInterests() const override { return {"go"}; }
        void HandleNotification(const Notification&) override {
            Journal().push_back("remover ran");
            // The removal happens while the notification is still being delivered, so delivery has
            // to cope with the observer list changing under it.
            GetFacade()->RemoveMediator("victim");
        }
    };
    Facade& facade = *Facade::GetInstance();
    // The remover is registered first so that it is called first; in the opposite order the victim
    // would hear "go" before being removed.
    facade.RegisterMediator(std::make_shared<RemovingMediator>());
    facade.RegisterMediator(std::make_shared<RecordingMediator>("victim", std::vector<std::string>{"go"}));
    // This drops the victim's registration entry, leaving just what the notification causes.
    Journal().clear();

    facade.SendNotification("go");

    // The victim's OnRemove runs inside the remover's handler, and no "victim heard go" may
    // follow.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"remover ran", "victim removed"}));
}

class FirstStep : public SimpleCommand {
public:
    void Execute(const Notification& n) override { Journal().push_back("first " + n.GetName()); }
};
class SecondStep : public SimpleCommand {
public:
    void Execute(const Notification& n) override { Journal().push_back("second " + n.GetName()); }
};
class StartupMacro : public MacroCommand {
protected:
    void InitializeMacroCommand() override {
        Journal().push_back("macro initialised");
        // Sending from here shows that a macro can already reach the facade during initialisation.
        // Delivery is immediate, so the login mediator reacts before any sub command runs.
        SendNotification("login_scene");
        AddSubCommand<FirstStep>();
        AddSubCommand<SecondStep>();
        // Adding the same type twice is allowed and runs it twice, at the places where it was
        // added.
        AddSubCommand<FirstStep>();
    }
};

TEST_F(MvcTest, MacroCommandInitialisesThenRunsSubCommandsInOrderAdded) {
    Facade& facade = *Facade::GetInstance();
    facade.RegisterMediator(
        std::make_shared<RecordingMediator>("login", std::vector<std::string>{"login_scene"}));
    facade.RegisterCommand<StartupMacro>("startup");
    Journal().clear();

    facade.SendNotification("startup");

    // The sub commands receive the notification that triggered the macro, which is why their
    // entries end in "startup" and not "login_scene".
    EXPECT_EQ(Journal(), (std::vector<std::string>{"macro initialised", "login heard login_scene",
                                                   "first startup", "second startup", "first startup"}));
}

TEST_F(MvcTest, ProxiesAreFoundByNameAndToldWhenTheyJoinAndLeave) {
    class TableProxy : public Proxy {
    public:
        TableProxy() : Proxy("LocalModelProxy", std::string("table")) {}
        void OnRegister() override { Journal().push_back("proxy registered"); }
        void OnRemove() override { Journal().push_back("proxy removed"); }
    };
    Facade& facade = *Facade::GetInstance();
    facade.RegisterProxy(std::make_shared<TableProxy>());

    // The local pointer shares ownership, so this proxy stays alive after it is replaced below and
    // can still be compared with its successor.
    std::shared_ptr<TableProxy> proxy = facade.RetrieveProxy<TableProxy>("LocalModelProxy");
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(*proxy->DataAs<std::string>(), "table");
    // An unknown name gives null, so callers must check before using the result.
    EXPECT_EQ(facade.RetrieveProxy("missing"), nullptr);

    facade.RegisterProxy(std::make_shared<TableProxy>());  // replaces the first
    EXPECT_NE(facade.RetrieveProxy("LocalModelProxy"), proxy);
    // On replacement the old proxy is told it is leaving before the new one is told it has joined.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"proxy registered", "proxy removed", "proxy registered"}));
}

TEST_F(MvcTest, NotifierWithoutAFacadeWarnsInsteadOfCrashing) {
    // This test never builds a facade and the fixture destroys any earlier one, so the sender has
    // nowhere to deliver. The notification is dropped with a warning.
    class Sender : public Notifier {};
    LogCapture capture;
    Sender().SendNotification("startup");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "before the facade was built"));
}

}  // namespace
}  // namespace engine
