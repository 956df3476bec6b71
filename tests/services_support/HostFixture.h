// A fresh desktop host per test: the bridge emptied and set up again over a temporary
// persistent folder, with every host call recorded and the log captured.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/ProductInfo.h"
#include "platform/host/HostBridge.h"
#include "platform/maker/DesktopHost.h"
#include "services/sdk/VostrandSDK.h"
#include "tests/services_support/TempFolder.h"

namespace services_testing {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        // The product facts the game's installation hands the engine.
        engine::Application::SetProduct(
            {ProductInfo::Name, ProductInfo::Identifier, ProductInfo::Version, ProductInfo::VersionCode});
        engine::Application::SetPersistentDataPath(m_folder.String());
        platform::HostBridge::Reset();
        m_host = platform::InstallDesktopHost(m_folder.String());
        VostrandSDK::Reset();
        platform::HostCallRecorder::Start();
    }
    void TearDown() override {
        platform::HostBridge::Reset();
        VostrandSDK::Reset();
        engine::Application::SetDebugBuild(m_wasDebug);
        engine::Engine::Get().Reset();
    }

    // The recorded calls of one class, as "Class.method(args)" without the class name.
    static std::vector<std::string> CallsOf(std::string_view className) {
        std::vector<std::string> calls;
        for (std::string call : platform::HostCallRecorder::Described(className)) {
            calls.push_back(call.substr(className.size() + 1));
        }
        return calls;
    }
    static std::vector<std::string> SdkCalls() { return CallsOf(VostrandUmbrixSDKCore::SdkClassName); }
    static std::vector<std::string> BundleCalls() { return CallsOf("android.os.Bundle"); }
    static std::vector<std::string> MapCalls() { return CallsOf("java.util.HashMap"); }

    TempFolder m_folder;
    platform::DesktopHost m_host;
    engine::LogCapture m_log;
    bool m_wasDebug = engine::Application::IsDebugBuild();
};

}  // namespace services_testing
