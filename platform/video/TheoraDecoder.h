// Reads an Ogg Theora clip from a file one picture at a time, converting each to RGBA.
// Only the first Theora stream is decoded; other streams (sound) are skipped here. A file
// that breaks off, loses a page or holds a packet the codec refuses ends with an error
// text instead of pictures, never with a crash.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::video {

enum class DecodeResult { Frame, EndOfClip, Error };

class TheoraDecoder {
public:
    TheoraDecoder();
    ~TheoraDecoder();
    TheoraDecoder(const TheoraDecoder&) = delete;
    TheoraDecoder& operator=(const TheoraDecoder&) = delete;

    // Reads the headers; false with Error() set when the file is no Theora clip.
    bool Open(const std::filesystem::path& file);
    // The next picture into `rgba` (Width() x Height() x 4 bytes, rows top first) and its
    // presentation time in seconds.
    DecodeResult Next(std::vector<uint8_t>& rgba, double& seconds);

    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    [[nodiscard]] double FramesPerSecond() const { return m_fps; }
    [[nodiscard]] const std::string& Error() const { return m_error; }

private:
    struct Codec;
    bool ReadPage();
    bool Fail(std::string error);
    void Convert(std::vector<uint8_t>& rgba) const;

    std::unique_ptr<Codec> m_codec;
    std::FILE* m_file = nullptr;
    int m_width = 0;
    int m_height = 0;
    double m_fps = 0.0;
    bool m_sawEndOfStream = false;
    std::string m_error;
};

}  // namespace platform::video
