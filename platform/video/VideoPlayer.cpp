/*
 * Plays a clip against the clock its caller passes in. A worker thread decodes into a ring of
 * slots; Update pushes their sound ahead of time, shows each picture when it is due and frees its
 * slot, which wakes the worker. The lock guards the ring's head and count and the worker's flags,
 * not the slots: a free slot belongs to the worker, a published one to the player. Loop, end and
 * error travel through the ring as slots too, so they take effect in order after the pictures
 * before them.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "platform/video/TheoraDecoder.h"

namespace platform::video {

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() {
    // The worker uses this object's ring and lock, so it must be gone before they are destroyed.
    JoinWorker();
    StopSound();
}

// The device the sound's voice plays on, while it plays and its audio system is alive.
engine::AudioDevice* VideoPlayer::SoundDevice() const {
    engine::AudioSystem* audio = engine::AudioSystem::Find();
    // m_audio is only compared with the living system and not followed, so a system that is gone
    // or replaced gives null.
    return audio != nullptr && audio == m_audio && m_audioVoice != 0 ? &audio->GetDevice() : nullptr;
}

void VideoPlayer::StopSound() {
    if (engine::AudioDevice* device = SoundDevice()) device->Stop(m_audioVoice);
    m_audioVoice = 0;
    m_audio = nullptr;
    m_sound.reset();
}

// Hands on the sound of every decoded slot, so the device has the ring's worth (a few
// pictures' time) ahead of the clock, and moves the sound's clock to `now`.
void VideoPlayer::PushDecodedSound(double now) {
    size_t head = 0;
    size_t count = 0;
    {
        std::lock_guard guard(m_lock);
        // The lock covers just these two numbers; slots within the count are not written by the
        // worker.
        head = m_head;
        count = m_count;
    }
    for (size_t i = 0; i < count; ++i) {
        Slot& slot = m_ring[(head + i) % kSlots];
        // A slot can stay in the ring over several updates, and its sound must be pushed only
        // once.
        if (slot.pcmPushed) continue;
        slot.pcmPushed = true;
        if (slot.audioChannels == 0) continue;
        if (m_sound == nullptr && m_audioVoice == 0) {
            m_audio = engine::AudioSystem::Find();
            if (m_audio == nullptr) continue;
            m_sound = std::make_shared<engine::AudioStream>(m_clip.stem().string(), slot.audioChannels,
                                                            slot.audioFrequency);
            m_audioVoice = m_audio->ReserveVoice();
            m_audio->GetDevice().StartStream(m_audioVoice, m_sound, {});
        }
        if (m_sound != nullptr) m_sound->Push(slot.pcm);
    }
    // The sound counts from its own origin because looped passes follow each other in one stream.
    // With a start at 10 and a clip of 4 seconds, time 15 is second 1 of the picture but second 5
    // of the sound.
    if (m_sound != nullptr) m_sound->SetPosition(now - m_soundOrigin);
}

void VideoPlayer::Raise(VideoEvent event) {
    // Callers set m_state first, so a listener that asks or calls the player finds the new state.
    if (m_listener) m_listener(event);
}

void VideoPlayer::Play(const std::filesystem::path& clip, double now) {
    if (m_state == State::Paused && clip == m_clip) {
        // Moves the start by the length of the pause: started at 10, paused at 13 and resumed at
        // 20, the origin becomes 17 and the clip goes on at second 3.
        m_origin += now - m_pausedAt;
        m_soundOrigin += now - m_pausedAt;
        if (engine::AudioDevice* device = SoundDevice()) device->Resume(m_audioVoice);
        m_state = State::Playing;
        Raise(VideoEvent::Play);
        return;
    }
    // The old worker has to end before a new one may use the ring; this also empties it of the
    // previous clip.
    JoinWorker();
    StopSound();
    m_clip = clip;
    m_origin = now;
    m_soundOrigin = now;
    m_framesShown = 0;
    m_lastFrameSeconds = 0.0;
    m_state = State::Playing;
    // The path is captured by value, since the caller's may be gone while the worker still runs.
    m_worker = std::thread([this, clip] { Decode(clip); });
    Raise(VideoEvent::Play);
}

void VideoPlayer::Pause(double now) {
    if (m_state != State::Playing) return;
    // The worker is left alone: it fills the ring and then waits, as Update frees no slots while
    // paused.
    m_pausedAt = now;
    if (engine::AudioDevice* device = SoundDevice()) device->Pause(m_audioVoice);
    m_state = State::Paused;
    Raise(VideoEvent::Pause);
}

void VideoPlayer::Stop() {
    if (m_state == State::Stopped) return;
    JoinWorker();
    StopSound();
    m_state = State::Stopped;
    Raise(VideoEvent::Stop);
}

void VideoPlayer::JoinWorker() {
    if (!m_worker.joinable()) return;
    {
        std::lock_guard guard(m_lock);
        // Set under the lock so that a worker about to wait cannot miss it.
        m_quit = true;
    }
    m_wake.notify_all();
    m_worker.join();
    std::lock_guard guard(m_lock);
    // Reset only after the join; earlier, the worker could miss the request and wait on.
    m_quit = false;
    m_workerDone = false;
    m_head = 0;
    m_count = 0;
}

// Worker: null once the player asks it to quit.
VideoPlayer::Slot* VideoPlayer::WaitForFreeSlot() {
    std::unique_lock guard(m_lock);
    m_wake.wait(guard, [this] { return m_quit || m_count < kSlots; });
    if (m_quit) return nullptr;
    // Stays valid after unlocking: freeing a slot raises the head and lowers the count by one, so
    // their sum does not move. Head 1 with count 2 and head 2 with count 1 both mean slot 3 before
    // wrapping.
    return &m_ring[(m_head + m_count) % kSlots];
}

void VideoPlayer::Publish() {
    {
        std::lock_guard guard(m_lock);
        // Counted only once the slot is filled; from here on the worker must not touch it.
        ++m_count;
    }
    m_wake.notify_all();
}

bool VideoPlayer::WaitUntilDecodedAhead(std::chrono::milliseconds timeout) const {
    std::unique_lock guard(m_lock);
    if (!m_worker.joinable()) return true;
    // A short clip may never fill the ring, so a finished worker counts as well. False means the
    // time ran out.
    return m_wake.wait_for(guard, timeout, [this] { return m_count == kSlots || m_workerDone; });
}

void VideoPlayer::Decode(std::filesystem::path clip) {
    // Wrapped so that m_workerDone is set whichever way DecodeClip returns.
    DecodeClip(clip);
    {
        std::lock_guard guard(m_lock);
        m_workerDone = true;
    }
    m_wake.notify_all();
}

void VideoPlayer::DecodeClip(const std::filesystem::path& clip) {
    bool first = true;
    for (;;) {
        // The decoder only moves forward, so each loop pass opens the clip afresh.
        TheoraDecoder decoder;
        const bool opened = decoder.Open(clip);
        double length = 0.0;
        for (;;) {
            Slot* slot = WaitForFreeSlot();
            if (slot == nullptr) return;
            // A failed Open goes through a slot like a later error, so it is reported from Update
            // and not from this thread.
            DecodeResult result = opened ? decoder.Next(slot->rgba, slot->seconds) : DecodeResult::Error;
            // Each slot carries the sound that came in with its pages (the end slot the rest).
            if (result != DecodeResult::Error && !decoder.ReadAudio(slot->pcm)) result = DecodeResult::Error;
            slot->audioChannels = decoder.AudioChannels();
            slot->audioFrequency = decoder.AudioFrequency();
            slot->pcmPushed = false;
            // Samples decoded before the failure are dropped.
            if (result == DecodeResult::Error) slot->pcm.clear();
            if (result == DecodeResult::Frame) {
                slot->kind = SlotKind::Frame;
                slot->width = decoder.Width();
                slot->height = decoder.Height();
                // The last picture lasts one frame too: at 25 per second, one at 3.96 makes the
                // length 4.0.
                length = slot->seconds + 1.0 / decoder.FramesPerSecond();
                if (first) {
                    // The first picture is also prepared as an image here, so that ShowFrame can
                    // move it into a new texture instead of copying.
                    slot->firstImage = engine::Image(slot->width, slot->height);
                    auto bytes = slot->firstImage.GetMutableBytes();
                    std::memcpy(bytes.data(), slot->rgba.data(), std::min(bytes.size(), slot->rgba.size()));
                    first = false;
                }
                Publish();
                continue;
            }
            if (result == DecodeResult::Error) {
                slot->kind = SlotKind::Error;
                slot->error = decoder.Error();
                Publish();
                return;
            }
            // The length test keeps a clip without pictures from looping forever.
            const bool looping = m_looping.load() && length > 0.0;
            slot->kind = looping ? SlotKind::Loop : SlotKind::End;
            slot->seconds = length;
            Publish();
            if (!looping) return;
            break;
        }
    }
}

void VideoPlayer::ShowFrame(Slot& slot) {
    const bool fits =
        m_texture && m_texture->GetWidth() == slot.width && m_texture->GetHeight() == slot.height;
    if (!fits && slot.firstImage.GetWidth() == slot.width && slot.firstImage.GetHeight() == slot.height) {
        m_texture = engine::Texture::Create(std::move(slot.firstImage));
    } else {
        // A changed size needs a new texture; one that fits is overwritten, even across clips.
        if (!fits) m_texture = engine::Texture::Create(engine::Image(slot.width, slot.height));
        auto bytes = m_texture->GetMutableImage().GetMutableBytes();
        std::memcpy(bytes.data(), slot.rgba.data(), std::min(bytes.size(), slot.rgba.size()));
        m_texture->MarkChanged();
    }
    slot.firstImage = engine::Image();
    ++m_framesShown;
    m_lastFrameSeconds = slot.seconds;
}

void VideoPlayer::Update(double now) {
    if (m_state == State::Playing) PushDecodedSound(now);
    // Several pictures can be due after a slow update; all are passed through and the last one
    // stays.
    while (m_state == State::Playing) {
        Slot* front = nullptr;
        {
            std::lock_guard guard(m_lock);
            if (m_count > 0) front = &m_ring[m_head];
        }
        if (front == nullptr) return;
        // The worker writes only free slots, so the front one is read without the lock.
        const double clipTime = now - m_origin;
        if (front->kind == SlotKind::Frame || front->kind == SlotKind::End) {
            // The small tolerance absorbs rounding in the clock sums. Loop and error slots have no
            // waiting time.
            if (front->seconds > clipTime + 1e-9) return;
        }
        // Copied before the slot is freed, because the worker may overwrite it right after that.
        const SlotKind kind = front->kind;
        const double seconds = front->seconds;
        std::string error;
        if (kind == SlotKind::Frame) ShowFrame(*front);
        if (kind == SlotKind::Error) error = front->error;
        {
            std::lock_guard guard(m_lock);
            m_head = (m_head + 1) % kSlots;
            --m_count;
        }
        m_wake.notify_all();
        switch (kind) {
            case SlotKind::Frame:
                break;
            case SlotKind::Loop:
                // The loop slot is taken early, and moving the origin makes the next pass wait:
                // with origin 10 and length 4 it becomes 14, so at 13.97 the clip time is -0.03
                // and the picture at second 0 is not yet due.
                m_origin += seconds;
                Raise(VideoEvent::Loop);
                break;
            case SlotKind::End:
                JoinWorker();
                StopSound();
                m_state = State::Stopped;
                Raise(VideoEvent::End);
                break;
            case SlotKind::Error:
                engine::Log::Error("VideoPlayer: {} cannot be played: {}", m_clip.string(), error);
                // Joining also empties the ring, so nothing of this clip is left for the next
                // Play.
                JoinWorker();
                StopSound();
                m_state = State::Stopped;
                Raise(VideoEvent::Error);
                break;
        }
    }
}

}  // namespace platform::video
