// A fresh engine world over a temporary content folder that a test fills with the
// templates, sprites and text assets it needs.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

class FrameworkContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = std::filesystem::temp_directory_path() /
                 ("fw-content-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        engine::ContentPaths::SetRoots({m_root});
        engine::Engine::Get().Reset();
        engine::Resources::UnloadAll();
        engine::Sprite::ClearCache();
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Engine::Get().Reset();
        engine::Sprite::ClearCache();
        engine::ContentPaths::ResetRoots();
        std::filesystem::remove_all(m_root);
    }

    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((m_root / relative).parent_path());
        std::ofstream(m_root / relative, std::ios::binary) << text;
    }
    [[nodiscard]] const std::filesystem::path& Root() const { return m_root; }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }

private:
    std::filesystem::path m_root;
};
