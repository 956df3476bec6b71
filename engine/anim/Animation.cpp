// Clip player stepping: time, end of a clip, events by method name and tracks.
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

// Runs before every lookup, so a change to the path list takes effect at the next call. Clips from
// earlier paths, or added in code, stay in the list.
void Animation::LoadClips() {
    if (clips == m_loadedPaths) return;
    // Recorded before loading, so a path that fails is not tried again until the list changes.
    m_loadedPaths = clips;
    for (const ResourcePath& path : clips) {
        if (path.IsEmpty()) continue;
        if (auto loaded = AnimationClip::Load(path.path)) AddClip(std::move(loaded));
    }
}

// Entries are replaced in place or appended, never removed, which keeps m_playing a valid index. A
// null clip is ignored.
void Animation::AddClip(std::shared_ptr<const AnimationClip> animationClip) {
    if (animationClip == nullptr) return;
    const int existing = IndexOf(animationClip->name);
    if (existing >= 0) {
        // The index would now name a different clip in the middle of its run, so playback stops.
        if (existing == m_playing) m_playing = -1;
        m_clips[static_cast<size_t>(existing)] = std::move(animationClip);
        return;
    }
    m_clips.push_back(std::move(animationClip));
}

int Animation::IndexOf(std::string_view clipName) const {
    for (size_t i = 0; i < m_clips.size(); ++i) {
        if (m_clips[i]->name == clipName) return static_cast<int>(i);
    }
    return -1;
}

const AnimationClip* Animation::FindClip(std::string_view clipName) {
    LoadClips();
    const int index = IndexOf(clipName);
    return index >= 0 ? m_clips[static_cast<size_t>(index)].get() : nullptr;
}

int Animation::GetClipCount() {
    LoadClips();
    return static_cast<int>(m_clips.size());
}

bool Animation::Play() {
    LoadClips();
    if (!clip.empty()) return Play(clip);
    if (m_clips.empty()) return false;
    return Play(m_clips.front()->name);
}

bool Animation::Play(std::string_view clipName) {
    LoadClips();
    const int index = IndexOf(clipName);
    if (index < 0) {
        Log::Warning("Animation on '{}' has no clip '{}'", GetName(), clipName);
        return false;
    }
    m_playing = index;
    m_time = 0.0;
    m_fresh = true;
    // Shows the first pose at once instead of at the next step. No events run here; m_fresh tells
    // the next step that the clip has just begun.
    m_clips[static_cast<size_t>(index)]->Sample(*GetGameObject(), 0.0f);
    return true;
}

void Animation::Stop() {
    m_playing = -1;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return m_playing >= 0 && m_clips[static_cast<size_t>(m_playing)]->name == clipName;
}

const AnimationClip* Animation::GetPlayingClip() const {
    return m_playing >= 0 ? m_clips[static_cast<size_t>(m_playing)].get() : nullptr;
}

void Animation::Awake() {
    LoadClips();
}

void Animation::OnEnable() {
    JoinAnimationSystem();
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    LeaveAnimationSystem();
    Stop();
}

void Animation::StepAnimation(float deltaSeconds) {
    if (m_playing < 0 || deltaSeconds <= 0.0f) return;
    // Holds the clip while its events run, should a handler replace it.
    const std::shared_ptr<const AnimationClip> playing = m_clips[static_cast<size_t>(m_playing)];
    const double length = playing->length;
    double time = m_time + deltaSeconds;
    bool ended = false;
    // A looping clip of zero length is treated as ending too, since it has no span to wrap around.
    if (!playing->loop || length <= 0.0) {
        if (time + detail::kClipTimeTolerance >= length) {
            // Clamps an overshoot so the clip holds its exact last pose: 0.49 plus a 0.02 frame in
            // a 0.5 second clip gives 0.5, not 0.51.
            time = length;
            ended = true;
        }
    }
    m_passed.clear();
    detail::CollectClipEvents(*playing, m_playing, m_time, time, m_fresh, m_passed);
    m_time = time;
    m_fresh = false;
    // Only the sampled time is wrapped; m_time keeps growing. At 5 seconds in a 2 second loop the
    // pose is taken at 1.
    const double sampleTime =
        playing->loop && length > 0.0 ? time - std::floor(time / length) * length : time;
    playing->Sample(*GetGameObject(), static_cast<float>(sampleTime));
    // Stopped before the events run, so an end event may start the next clip.
    if (ended) m_playing = -1;
    if (m_passed.empty()) return;
    std::vector<detail::PassedEvent> passed;
    // The events move to a local list, so a handler that steps or destroys this component cannot
    // disturb the loop.
    passed.swap(m_passed);
    // As in the animator: a handler may destroy this object at once.
    const Handle<Animation> self(this);
    for (const detail::PassedEvent& event : passed) {
        GetGameObject()->SendMessage(event.event->functionName);
        if (!self.IsValid()) return;
    }
    // Hands the buffer back to keep its capacity, unless m_passed was filled again meanwhile.
    if (m_passed.empty()) {
        passed.clear();
        m_passed.swap(passed);
    }
}

void Animation::OnCloned(const Component& original, const CloneContext& context) {
    (void)context;
    const auto& source = static_cast<const Animation&>(original);
    // Clip data is immutable and shared by pointer. Copying the loaded paths with it spares the
    // clone a reload, and its playback state is not taken over.
    m_clips = source.m_clips;
    m_loadedPaths = source.m_loadedPaths;
}

}  // namespace engine
