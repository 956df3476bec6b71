// The host bridge: typed values, the Android containers, recording and scripting.
#include <gtest/gtest.h>

#include <thread>

#include "platform/host/AndroidObjects.h"
#include "platform/host/HostBridge.h"
#include "platform/host/IntegerText.h"

using namespace platform;

namespace {

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bridge is static and shared by the tests of this program, so classes, scripts and
        // records left by an earlier test are dropped first.
        HostBridge::Reset();
        // NewObject finds a class by its name, so both containers must be registered before a test
        // can create one.
        HostBridge::RegisterClass(std::string(kBundleClass), std::make_shared<HostBundleClass>());
        HostBridge::RegisterClass(std::string(kHashMapClass), std::make_shared<HostHashMapClass>());
        // Recording starts last, which leaves the registrations above out of the tests' view.
        HostCallRecorder::Start();
    }
    void TearDown() override { HostBridge::Reset(); }
};

// A class with one method whose answer is its argument, so a test can see that a value passes the
// bridge with its kind unchanged.
class EchoClass final : public HostClass {
public:
    HostValue CallStatic(std::string_view method, std::span<const HostValue> args) override {
        if (method == "echo" && args.size() == 1) return args[0];
        // Other calls go on to the base class, where an unknown method ends in a HostException.
        return HostClass::CallStatic(method, args);
    }
    [[nodiscard]] std::string_view Name() const override { return "test.Echo"; }
};

}  // namespace

TEST_F(HostBridgeTest, ValuesKeepTheirExactWidth) {
    struct Case {
        HostValue value;
        HostValue::Kind kind;
        std::string described;
    };
    const Case cases[] = {{HostValue(), HostValue::Kind::Null, "null"},
                          {HostValue(true), HostValue::Kind::Bool, "true"},
                          {HostValue(int32_t{7}), HostValue::Kind::Int32, "7"},
                          {HostValue(int64_t{7}), HostValue::Kind::Int64, "7L"},
                          {HostValue(1.5f), HostValue::Kind::Float, "1.5f"},
                          {HostValue(1.5), HostValue::Kind::Double, "1.5"},
                          {HostValue("t"), HostValue::Kind::String, "\"t\""},
                          {HostValue(HostObjectRef()), HostValue::Kind::Null, "null"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.described);
        EXPECT_EQ(c.value.GetKind(), c.kind);
        EXPECT_EQ(c.value.Describe(), c.described);
    }
    // Equality compares the kind as well as the number. An int passed where a long is expected
    // therefore fails a comparison even though both are 7.
    EXPECT_NE(HostValue(int32_t{7}), HostValue(int64_t{7}));
}

TEST_F(HostBridgeTest, ABundleTakesEachPutOnlyWithItsOwnType) {
    const HostObjectRef bundle = HostBridge::NewObject(kBundleClass);
    HostBridge::Call(bundle, "putInt", {"a", int32_t{1}});
    HostBridge::Call(bundle, "putLong", {"b", int64_t{2}});
    // A second put under the same key replaces the value, here even one of another type. The entry
    // keeps its place, which is why "a" is still first below.
    HostBridge::Call(bundle, "putString", {"a", "replaced"});
    // Values are not converted to fit the method: a 64-bit 3 is refused by putInt although it
    // would fit, and 1.0 is a double, not the float that putFloat takes.
    EXPECT_THROW(HostBridge::Call(bundle, "putInt", {"c", int64_t{3}}), HostException);
    EXPECT_THROW(HostBridge::Call(bundle, "putFloat", {"c", 1.0}), HostException);
    EXPECT_THROW(HostBridge::Call(bundle, "putChar", {"c", "x"}), HostException);

    const auto& entries = static_cast<const HostBundle&>(*bundle).Entries();
    // The refused puts left no trace, so there is no entry "c".
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "a");
    EXPECT_EQ(entries[0].second, HostValue("replaced"));
    EXPECT_EQ(entries[1].second, HostValue(int64_t{2}));
}

TEST_F(HostBridgeTest, AHashMapTakesTextsAndNulls) {
    const HostObjectRef map = HostBridge::NewObject(kHashMapClass);
    HostBridge::Call(map, "put", {"k", HostValue()});
    EXPECT_THROW(HostBridge::Call(map, "put", {"k", int32_t{1}}), HostException);
    // Find gives a pointer to the stored value. A key that holds null is thus an entry with a null
    // value, not a missing one.
    EXPECT_EQ(*static_cast<const HostHashMap&>(*map).Find("k"), HostValue());
}

TEST_F(HostBridgeTest, RecordsEveryCallWithItsThread) {
    HostBridge::RegisterClass("test.Echo", std::make_shared<EchoClass>());
    const HostClassRef echo = HostBridge::FindClass("test.Echo");
    EXPECT_EQ(HostBridge::CallStatic(echo, "echo", {"main"}), HostValue("main"));
    std::thread other([&] { HostBridge::CallStatic(echo, "echo", {int32_t{2}}); });
    // The join comes before the records are read. It makes sure that the second call has finished
    // and fixes the order: the main thread's call first, the other one second.
    other.join();

    const auto calls = HostCallRecorder::Calls();
    // Looking up the class leaves no record; the two entries are the two calls.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Describe(), "test.Echo.echo(\"main\")");
    EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
    EXPECT_NE(calls[1].thread, std::this_thread::get_id());
    // Stopping ends the recording but keeps what was recorded, so the count stays at 2 after the
    // third call.
    HostCallRecorder::Stop();
    HostBridge::CallStatic(echo, "echo", {"unseen"});
    EXPECT_EQ(HostCallRecorder::Calls().size(), 2u);
}

TEST_F(HostBridgeTest, ScriptedAnswersExceptionsAndMissingClasses) {
    HostBridge::RegisterClass("test.Echo", std::make_shared<EchoClass>());
    // A scripted answer goes before the class's own method: echo would have returned "given".
    HostScript::Answer("test.Echo", "echo", "scripted");
    // The class has no method "boom". The script throws in its place, with the exception class
    // name given here.
    HostScript::Throw("test.Echo", "boom", "java.lang.IllegalStateException", "down");
    const HostClassRef echo = HostBridge::FindClass("test.Echo");
    EXPECT_EQ(HostBridge::CallStatic(echo, "echo", {"given"}), HostValue("scripted"));
    try {
        HostBridge::CallStatic(echo, "boom");
        // Without this line a call that returns normally would skip the handler and let the test
        // pass.
        FAIL() << "no exception";
    } catch (const HostException& error) {
        EXPECT_EQ(error.HostClass(), "java.lang.IllegalStateException");
    }
    EXPECT_THROW(HostBridge::CallStatic(echo, "unknown"), HostException);

    // Hiding works on a class that is still registered: the lookup gives null, as on a device that
    // lacks the class.
    HostScript::HideClass("test.Echo");
    EXPECT_EQ(HostBridge::FindClass("test.Echo"), nullptr);
    // A null class reference gives a HostException, so a caller that skips the null check still
    // gets an error it can catch.
    EXPECT_THROW(HostBridge::CallStatic(nullptr, "echo", {"x"}), HostException);
}

// The parser takes one optional sign and decimal digits up to the end of the text. Spaces, a
// second sign, a fraction, trailing letters and a hexadecimal prefix reject the whole text, and no
// leading part is returned: "12abc" is not 12.
TEST(IntegerText, TheWholeTextMustBeAnInt32) {
    struct Case {
        const char* text;
        // An empty optional means the text was refused, which keeps a bad text apart from a valid
        // "0".
        std::optional<int32_t> value;
    };
    // The limits are tried on both sides: 2147483647 is taken and one more is refused, -2147483648
    // is taken and one less is refused. A number out of range is neither wrapped nor clamped.
    const Case cases[] = {{"12", 12},
                          {"-5", -5},
                          {"+7", 7},
                          {"0", 0},
                          {"12abc", {}},
                          {"abc", {}},
                          {"", {}},
                          {" 12", {}},
                          {"12 ", {}},
                          {"1.5", {}},
                          {"2147483647", 2147483647},
                          {"2147483648", {}},
                          {"-2147483648", INT32_MIN},
                          {"-2147483649", {}},
                          {"+-1", {}},
                          {"+", {}},
                          {"0x10", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseWholeInt32(c.text), c.value);
    }
}
