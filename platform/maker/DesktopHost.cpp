/*
 * Creates one store and gives it to both the SDK class and the log utility, so their rows land in
 * the same event table. Those two, the container classes and the player class are then registered
 * with the bridge. A function-local static keeps a copy of the result, through which later callers
 * reach the same store and SDK object.
 */
#include "platform/maker/DesktopHost.h"

#include "platform/host/AndroidObjects.h"
#include "platform/host/HostBridge.h"
#include "platform/maker/DesktopLogUtil.h"

namespace platform {

namespace {

// The activity the game runs in; on the desktop it only accepts being sent to the back.
class DesktopActivity final : public HostObject {
public:
    DesktopActivity() : HostObject(std::string(kActivityClass)) {}
    HostValue Call(std::string_view method, std::span<const HostValue> args) override {
        if (method == "moveTaskToBack") {
            RequireArguments(method, args, {HostValue::Kind::Bool});
            return true;
        }
        return HostObject::Call(method, args);
    }
};

class DesktopPlayerClass final : public HostClass {
public:
    HostValue GetStaticField(std::string_view field) override {
        if (field == "currentActivity") return HostValue(m_activity);
        return HostClass::GetStaticField(field);
    }
    [[nodiscard]] std::string_view Name() const override { return kPlayerClass; }

private:
    // Made once with the class, so repeated reads of currentActivity hand out the same object.
    HostObjectRef m_activity = std::make_shared<DesktopActivity>();
};

DesktopHost& Current() {
    static DesktopHost host;
    return host;
}

}  // namespace

DesktopHost InstallDesktopHost(const std::string& persistentFolder) {
    DesktopHost host;
    host.store = std::make_shared<MakerStore>(persistentFolder);
    // The store has to exist first: the SDK's constructor reads the client id from it at once.
    host.makerSdk = std::make_shared<DesktopMakerSdk>(host.store, CloudAttributes::Load(persistentFolder));
    HostBridge::RegisterClass(std::string(kBundleClass), std::make_shared<HostBundleClass>());
    HostBridge::RegisterClass(std::string(kHashMapClass), std::make_shared<HostHashMapClass>());
    HostBridge::RegisterClass(std::string(kMakerSdkClass), host.makerSdk);
    HostBridge::RegisterClass(std::string(kLogUtilClass), std::make_shared<DesktopLogUtil>(host.store));
    HostBridge::RegisterClass(std::string(kPlayerClass), std::make_shared<DesktopPlayerClass>());
    // Copies only the shared pointers; a second install replaces the pair kept here.
    Current() = host;
    return host;
}

const DesktopHost& CurrentDesktopHost() {
    return Current();
}

}  // namespace platform
