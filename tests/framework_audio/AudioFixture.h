// A fresh engine world over a scratch content folder with short silent clips, and a
// scratch preference store, for the sound players.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/prefs/Prefs.h"
#include "framework/FrameworkInstall.h"
#include "tests/engine_audio/AudioTestFiles.h"

// Gives each test a content folder and a preference store of its own and puts the process-wide
// engine state back to a clean start before and after it. Tests write their clips and texts first,
// then load them by resource path and move time on with Frames or Seconds.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        InstallFramework();
        m_root = std::filesystem::temp_directory_path() /
                 ("fw-audio-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "content");
        // Makes the scratch folder the only content root, so lookups cannot reach the real
        // content.
        engine::ContentPaths::SetRoots({m_root / "content"});
        engine::Prefs::Open(m_root / "prefs");
        engine::Engine::Get().Reset();
        engine::Resources::UnloadAll();
        // Tests may write clips of different lengths to the same path, so clips cached by an
        // earlier test must go.
        engine::AudioClip::ClearCache();
    }
    void TearDown() override {
        // Loaded objects and the engine world are released before the store is closed and the
        // files are deleted.
        engine::Resources::UnloadAll();
        engine::Engine::Get().Reset();
        engine::AudioClip::ClearCache();
        engine::Prefs::Close();
        engine::ContentPaths::ResetRoots();
        std::filesystem::remove_all(m_root);
    }

    // A silent mono clip of `seconds` at 22050 Hz at the resource path (without ending).
    void WriteClip(const std::string& path, float seconds) const {
        engine::testing::WavShape shape;
        // Only the frame count is set, so the shape's own rate has to be 22050 for the length to
        // hold: 0.5 s gives 11025 frames.
        shape.frames = static_cast<uint32_t>(seconds * 22050.0f);
        Write(path + ".wav", engine::testing::MakeWav(shape));
    }
    void WriteText(const std::string& relative, const std::string& text) const {
        Write(relative, engine::testing::Bytes(text.begin(), text.end()));
    }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }
    // Frames of the default 1/60 s clock.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

private:
    void Write(const std::string& relative, const engine::testing::Bytes& bytes) const {
        const auto file = m_root / "content" / relative;
        // An output stream does not create missing folders, so they are made first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path m_root;
};
