// The one door to the host platform: host classes registered by their Java class name,
// static calls, object construction and method calls. Every call can be recorded (with
// the calling thread) and scripted by tests: a fixed answer, a thrown host exception, or
// a class that is missing. Registration happens once, from the runners' install call;
// a class that was never registered is missing, with a log line naming it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/host/HostClass.h"
#include "platform/host/HostException.h"
#include "platform/host/HostValue.h"

namespace platform {

class HostBridge {
public:
    static void RegisterClass(std::string javaName, HostClassRef hostClass);
    // Drops every class, script entry and record (tests).
    static void Reset();

    // The class handle, or null when the class is missing (also when a test hides it).
    [[nodiscard]] static HostClassRef FindClass(std::string_view javaName);
    // Whether the class is installed and not hidden, without a log line (a feature that
    // stays quiet in programs without the host).
    [[nodiscard]] static bool HasClass(std::string_view javaName);
    // Calling through a null handle throws java.lang.NullPointerException, as the host would.
    static HostValue CallStatic(const HostClassRef& hostClass, std::string_view method,
                                std::initializer_list<HostValue> args = {});
    static HostValue CallStatic(const HostClassRef& hostClass, std::string_view method,
                                const std::vector<HostValue>& args);
    static HostObjectRef NewObject(std::string_view javaName, std::initializer_list<HostValue> args = {});
    static HostValue Call(const HostObjectRef& object, std::string_view method,
                          std::initializer_list<HostValue> args = {});
    static HostValue GetStaticField(const HostClassRef& hostClass, std::string_view field);
};

struct HostCall {
    std::string className;
    std::string method;  // "<init>" for a construction, the field name for a field read
    std::vector<HostValue> args;
    bool isStatic = true;
    std::thread::id thread;

    // "Class.method(arg, arg)" with each argument's Describe().
    [[nodiscard]] std::string Describe() const;
};

// Off unless a test starts it, so a long session keeps no history.
class HostCallRecorder {
public:
    static void Start();
    static void Stop();
    [[nodiscard]] static std::vector<HostCall> Calls();
    // The calls whose class is `className`, each as Describe() gives it.
    [[nodiscard]] static std::vector<std::string> Described(std::string_view className = {});
    static void Clear();
};

// Test scripting; the first matching entry wins, entries stay until Reset.
class HostScript {
public:
    static void Answer(std::string className, std::string method, HostValue answer);
    static void Throw(std::string className, std::string method, std::string hostException,
                      std::string message);
    static void HideClass(std::string className);
    static void Reset();
};

}  // namespace platform
