// A fresh engine world over a temporary content folder that a test fills with the
// templates, sprites and text assets it needs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "framework/FrameworkInstall.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "tests/support/TempContentFolder.h"

class FrameworkContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallFramework();
        engine::Engine::Get().Reset();
        engine::Resources::UnloadAll();
        engine::Sprite::ClearCache();
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Engine::Get().Reset();
        engine::Sprite::ClearCache();
    }

    void Write(const std::string& relative, const std::string& text) const {
        m_content.Write(relative, text);
    }
    [[nodiscard]] const std::filesystem::path& Root() const { return m_content.Root(); }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }

private:
    testsupport::TempContentFolder m_content{"fw-content"};
};
