// Plays an Ogg Theora clip into a texture: a worker thread decodes a few pictures ahead
// while the main thread's Update shows each one when the clock passes its time. The
// clock is whatever `now` the owner passes (the engine's unscaled time, or an ad's own
// elapsed time while the game stands still), so a stepped clock gives the same pictures
// on every machine. Events reach the listener on the main thread, inside Update or the
// call that caused them. A Vorbis track is decoded on the worker beside the pictures and
// played as a streamed voice of the running AudioSystem (when there is one), its clock
// kept on the player's, paused, stopped and looped with the pictures. Main thread only,
// apart from the worker it owns.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {
class AudioDevice;
class AudioStream;
class AudioSystem;
}  // namespace engine

namespace platform::video {

enum class VideoEvent { Play, Pause, Stop, Loop, End, Error };

class VideoPlayer {
public:
    using Listener = std::function<void(VideoEvent)>;

    VideoPlayer();
    ~VideoPlayer();  // stops and joins the worker
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    void SetListener(Listener listener) { m_listener = std::move(listener); }
    // Read by the worker when it reaches the clip's end.
    void SetLooping(bool looping) { m_looping.store(looping); }

    // Plays `clip` from its start at `now`, or resumes a paused clip.
    void Play(const std::filesystem::path& clip, double now);
    void Pause(double now);
    void Stop();
    // Shows the picture due at `now`; raises Loop, End and Error when they come due.
    void Update(double now);

    // Blocks until the worker is a full ring of pictures ahead or has finished, at most
    // `timeout`: for tests and benchmarks that step a clock faster than real time.
    bool WaitUntilDecodedAhead(std::chrono::milliseconds timeout) const;

    [[nodiscard]] bool IsPlaying() const { return m_state == State::Playing; }
    // Null until the first picture is shown; then the clip's size, reused for every picture.
    [[nodiscard]] const std::shared_ptr<engine::Texture>& GetTexture() const { return m_texture; }
    // Pictures shown since Play (loops included) and the clip time of the last one.
    [[nodiscard]] int FramesShown() const { return m_framesShown; }
    [[nodiscard]] double LastFrameSeconds() const { return m_lastFrameSeconds; }
    // The voice the clip's sound plays on; 0 while none does (no track, no audio system).
    [[nodiscard]] int AudioVoice() const { return m_audioVoice; }

private:
    enum class State { Stopped, Playing, Paused };
    enum class SlotKind { Frame, Loop, End, Error };
    struct Slot {
        SlotKind kind = SlotKind::Frame;
        double seconds = 0.0;  // a picture's time; for Loop and End the clip's length
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
        // The first picture also comes as an image made on the worker, so the main thread
        // only wraps it in the texture instead of clearing two megabytes itself.
        engine::Image firstImage;
        std::string error;
        // The sound decoded with this slot, and whether Update has handed it on yet.
        std::vector<float> pcm;
        int audioChannels = 0;  // 0: the clip has no sound track
        int audioFrequency = 0;
        bool pcmPushed = false;
    };
    static constexpr size_t kSlots = 4;

    void Decode(std::filesystem::path clip);
    void DecodeClip(const std::filesystem::path& clip);
    Slot* WaitForFreeSlot();
    void Publish();
    void ShowFrame(Slot& slot);
    void JoinWorker();
    void Raise(VideoEvent event);
    void PushDecodedSound(double now);
    [[nodiscard]] engine::AudioDevice* SoundDevice() const;
    void StopSound();

    Listener m_listener;
    std::atomic<bool> m_looping{false};
    State m_state = State::Stopped;
    std::filesystem::path m_clip;
    double m_origin = 0.0;  // `now` at which clip time 0 is shown
    double m_pausedAt = 0.0;
    int m_framesShown = 0;
    double m_lastFrameSeconds = 0.0;
    std::shared_ptr<engine::Texture> m_texture;

    // The sound's clock runs from Play, held while paused, and goes on across loops
    // (the track is pushed loop after loop).
    std::shared_ptr<engine::AudioStream> m_sound;
    engine::AudioSystem* m_audio = nullptr;  // the system the voice was reserved on
    int m_audioVoice = 0;
    double m_soundOrigin = 0.0;

    // The ring between the worker (writes free slots) and Update (reads the front slot).
    mutable std::mutex m_lock;
    mutable std::condition_variable m_wake;
    std::array<Slot, kSlots> m_ring;
    size_t m_head = 0;
    size_t m_count = 0;
    bool m_quit = false;
    bool m_workerDone = false;
    std::thread m_worker;
};

}  // namespace platform::video
