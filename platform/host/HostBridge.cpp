/*
 * Keeps one process-wide table of host classes and sends calls on a class or object through the
 * same steps. A null target throws at once; otherwise Enter records the call if recording is on
 * and looks for a script entry, and only when none matches does the real class or object run.
 * HostCallRecorder and HostScript change the same state that HostBridge reads, so one mutex guards
 * it all. That mutex is released before host code runs, which lets a host method call the bridge
 * again.
 */
#include "platform/host/HostBridge.h"

#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/core/Log.h"

namespace platform {

namespace {

// Holds either an answer or an exception name: Answer leaves the exception empty, and Throw leaves
// the answer unset.
struct ScriptEntry {
    std::string className;
    std::string method;
    std::optional<HostValue> answer;
    std::string exception;
    std::string message;
};

// Class names are looked up by view every frame (the menu polls whether the services are
// up): no key string is built for a lookup.
struct NameHash {
    using is_transparent = void;
    // Stored strings convert to views here, so a key and a view with the same characters hash
    // alike, as the heterogeneous find requires.
    size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

struct BridgeState {
    std::mutex lock;
    std::unordered_map<std::string, HostClassRef, NameHash, std::equal_to<>> classes;
    std::vector<ScriptEntry> script;
    std::vector<std::string> hidden;
    bool recording = false;
    std::vector<HostCall> calls;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

// Records the call and returns the script entry that answers it, if any.
std::optional<ScriptEntry> Enter(std::string_view className, std::string_view method,
                                 std::span<const HostValue> args, bool isStatic) {
    BridgeState& state = State();
    std::lock_guard guard(state.lock);
    // Recording comes before the script search, so a scripted call is recorded too.
    if (state.recording) {
        state.calls.push_back({std::string(className), std::string(method),
                               std::vector<HostValue>(args.begin(), args.end()), isStatic,
                               std::this_thread::get_id()});
    }
    for (const ScriptEntry& entry : state.script) {
        // Returned as a copy, because the script may be changed or cleared once the lock is
        // released.
        if (entry.className == className && entry.method == method) return entry;
    }
    return std::nullopt;
}

HostValue Scripted(const ScriptEntry& entry) {
    // The exception must be tested first: a Throw entry has no answer to dereference.
    if (!entry.exception.empty()) throw HostException(entry.exception, entry.message);
    return *entry.answer;
}

HostValue Dispatch(const HostClassRef& hostClass, std::string_view method, std::span<const HostValue> args) {
    if (!hostClass) {
        throw HostException("java.lang.NullPointerException",
                            fmt::format("static call {} on a missing class", method));
    }
    // Records and matches by the class's own Name(), not by the name it was registered under.
    if (auto entry = Enter(hostClass->Name(), method, args, true)) return Scripted(*entry);
    return hostClass->CallStatic(method, args);
}

}  // namespace

void HostBridge::RegisterClass(std::string javaName, HostClassRef hostClass) {
    BridgeState& state = State();
    std::lock_guard guard(state.lock);
    // A repeated name replaces the class; handles already given out by FindClass keep the earlier
    // one alive.
    state.classes[std::move(javaName)] = std::move(hostClass);
}

void HostBridge::Reset() {
    BridgeState& state = State();
    std::lock_guard guard(state.lock);
    state.classes.clear();
    state.script.clear();
    state.hidden.clear();
    state.calls.clear();
    state.recording = false;
}

bool HostBridge::HasClass(std::string_view javaName) {
    BridgeState& state = State();
    std::lock_guard guard(state.lock);
    for (const std::string& name : state.hidden) {
        if (name == javaName) return false;
    }
    return state.classes.find(javaName) != state.classes.end();
}

HostClassRef HostBridge::FindClass(std::string_view javaName) {
    BridgeState& state = State();
    {
        std::lock_guard guard(state.lock);
        bool hidden = false;
        for (const std::string& name : state.hidden) hidden = hidden || name == javaName;
        const auto it = state.classes.find(javaName);
        if (!hidden && it != state.classes.end()) return it->second;
    }
    engine::Log::Error("Host bridge: the class {} is not installed (InstallDesktopHost was not called?)",
                       javaName);
    return nullptr;
}

HostValue HostBridge::CallStatic(const HostClassRef& hostClass, std::string_view method,
                                 std::initializer_list<HostValue> args) {
    return Dispatch(hostClass, method, std::span<const HostValue>(args.begin(), args.size()));
}

HostValue HostBridge::CallStatic(const HostClassRef& hostClass, std::string_view method,
                                 const std::vector<HostValue>& args) {
    return Dispatch(hostClass, method, args);
}

HostObjectRef HostBridge::NewObject(std::string_view javaName, std::initializer_list<HostValue> args) {
    const std::span<const HostValue> given(args.begin(), args.size());
    const HostClassRef hostClass = FindClass(javaName);
    // A missing or hidden class throws before Enter, so the attempt leaves no record and a script
    // for "<init>" cannot stand in for the class.
    if (!hostClass) throw HostException("java.lang.ClassNotFoundException", std::string(javaName));
    if (auto entry = Enter(javaName, "<init>", given, true)) {
        HostValue made = Scripted(*entry);
        // A scripted answer that is not an object, such as a null or a text, gives a null
        // reference.
        if (const HostObjectRef* object = made.AsObject()) return *object;
        return nullptr;
    }
    return hostClass->Construct(given);
}

HostValue HostBridge::Call(const HostObjectRef& object, std::string_view method,
                           std::initializer_list<HostValue> args) {
    const std::span<const HostValue> given(args.begin(), args.size());
    if (!object) {
        throw HostException("java.lang.NullPointerException",
                            fmt::format("call {} on a null object", method));
    }
    // Objects match by ClassName(), so a script entry applies to every instance of that class.
    if (auto entry = Enter(object->ClassName(), method, given, false)) return Scripted(*entry);
    return object->Call(method, given);
}

HostValue HostBridge::GetStaticField(const HostClassRef& hostClass, std::string_view field) {
    if (!hostClass) {
        throw HostException("java.lang.NullPointerException",
                            fmt::format("field {} of a missing class", field));
    }
    // A field read is entered as a call with no arguments, so an entry added with Answer under the
    // field's name supplies its value.
    if (auto entry = Enter(hostClass->Name(), field, {}, true)) return Scripted(*entry);
    return hostClass->GetStaticField(field);
}

std::string HostCall::Describe() const {
    std::string text = fmt::format("{}.{}(", className, method);
    // With className "Box", method "put" and the arguments "a" and 7, the text is Box.put("a", 7).
    for (size_t i = 0; i < args.size(); ++i) text += (i == 0 ? "" : ", ") + args[i].Describe();
    return text + ")";
}

void HostCallRecorder::Start() {
    std::lock_guard guard(State().lock);
    State().recording = true;
}

void HostCallRecorder::Stop() {
    // Calls recorded so far stay until Clear or HostBridge::Reset.
    std::lock_guard guard(State().lock);
    State().recording = false;
}

std::vector<HostCall> HostCallRecorder::Calls() {
    std::lock_guard guard(State().lock);
    return State().calls;
}

std::vector<std::string> HostCallRecorder::Described(std::string_view className) {
    std::vector<std::string> described;
    // Calls() returns a copy made under the lock, so formatting runs unlocked and calls recorded
    // meanwhile are not seen. An empty className selects every call.
    for (const HostCall& call : Calls()) {
        if (className.empty() || call.className == className) described.push_back(call.Describe());
    }
    return described;
}

void HostCallRecorder::Clear() {
    std::lock_guard guard(State().lock);
    State().calls.clear();
}

void HostScript::Answer(std::string className, std::string method, HostValue answer) {
    std::lock_guard guard(State().lock);
    State().script.push_back({std::move(className), std::move(method), std::move(answer), {}, {}});
}

void HostScript::Throw(std::string className, std::string method, std::string hostException,
                       std::string message) {
    std::lock_guard guard(State().lock);
    State().script.push_back({std::move(className), std::move(method), std::nullopt, std::move(hostException),
                              std::move(message)});
}

void HostScript::HideClass(std::string className) {
    std::lock_guard guard(State().lock);
    State().hidden.push_back(std::move(className));
}

// Classes and recorded calls stay, unlike HostBridge::Reset, which clears them too and stops
// recording.
void HostScript::Reset() {
    std::lock_guard guard(State().lock);
    State().script.clear();
    State().hidden.clear();
}

}  // namespace platform
