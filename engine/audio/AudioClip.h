// A sound the game can play: its name (the file name without folder and ending), where
// it came from and how long it lasts. The file itself is decoded only by the desktop
// back end; the silent back end needs no more than the length. Clips load by resource
// path ("Sounds/BGM_Start" finds Sounds/BGM_Start.wav or .ogg), once, and are shared.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioFileInfo.h"

namespace engine {

class AudioClip {
public:
    // Null after a warning naming the path when no such clip exists or the file is broken.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);
    // Null without a log line: for callers that try several places before giving up.
    [[nodiscard]] static std::shared_ptr<const AudioClip> TryLoad(std::string_view resourcePath);
    // A clip made in code (tests, generated tones): silent data of the given shape.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Create(std::string name, int64_t samples,
                                                                 int channels, int frequency);
    // Forgets the loaded clips (tests that rewrite content).
    static void ClearCache();

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] const std::string& GetResourcePath() const { return m_resourcePath; }
    // The file on disk; empty for a clip made in code.
    [[nodiscard]] const std::filesystem::path& GetFile() const { return m_file; }
    [[nodiscard]] const AudioFileInfo& GetInfo() const { return m_info; }
    [[nodiscard]] float GetLength() const { return m_info.LengthSeconds(); }  // seconds
    [[nodiscard]] double GetPreciseLength() const;                            // seconds
    [[nodiscard]] int64_t GetSamples() const { return m_info.samples; }
    [[nodiscard]] int GetFrequency() const { return m_info.frequency; }
    [[nodiscard]] int GetChannels() const { return m_info.channels; }

private:
    static std::shared_ptr<const AudioClip> Find(std::string_view resourcePath, bool logMissing);

    std::string m_name;
    std::string m_resourcePath;
    std::filesystem::path m_file;
    AudioFileInfo m_info;
};

}  // namespace engine
