// Reads an Ogg Theora clip from a file one picture at a time, converting each to RGBA,
// and its Vorbis sound track (when it has one) to float samples as the pages arrive.
// The first stream must be Theora; the first Vorbis stream is the sound, any other stream
// is skipped. A file that breaks off, loses a page or holds a header or packet a codec
// refuses ends with an error text instead of pictures, never with a crash.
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
    // The sound decodable from the pages read so far into `samples` (interleaved,
    // AudioChannels() per frame; empty without a sound track). Called after each picture
    // and once more at the clip's end, it gives the whole track in order. False with
    // Error() set when the track is damaged.
    bool ReadAudio(std::vector<float>& samples);

    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    [[nodiscard]] double FramesPerSecond() const { return m_fps; }
    [[nodiscard]] const std::string& Error() const { return m_error; }
    // 0 when the clip has no sound track.
    [[nodiscard]] int AudioChannels() const { return m_audioChannels; }
    [[nodiscard]] int AudioFrequency() const { return m_audioFrequency; }

private:
    struct Codec;
    bool ReadPage();
    bool OpenAudio();
    bool Fail(std::string error);
    void Convert(std::vector<uint8_t>& rgba) const;

    std::unique_ptr<Codec> m_codec;
    std::FILE* m_file = nullptr;
    int m_width = 0;
    int m_height = 0;
    double m_fps = 0.0;
    int m_audioChannels = 0;
    int m_audioFrequency = 0;
    bool m_sawEndOfStream = false;
    std::string m_error;
};

}  // namespace platform::video
