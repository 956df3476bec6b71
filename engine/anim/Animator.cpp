// Controller loading, stepping and the dispatch of clip events by method name.
#include "engine/anim/Animator.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

namespace {

const std::vector<AnimationClip> kNoClips;

std::uint64_t Word(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether two texts are the same, eight bytes at a time in line: every use of an animator
// asks whether its controller path was changed, and a library compare costs more than the
// path is long.
bool SameText(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    if (size < sizeof(std::uint64_t)) return a == b;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
        if (Word(a.data() + at) != Word(b.data() + at)) return false;
    }
    const std::size_t last = size - sizeof(std::uint64_t);  // the tail, overlapping what was compared
    return at == size || Word(a.data() + last) == Word(b.data() + last);
}

}  // namespace

AnimatorPlayback& Animator::Playback() {
    if (!SameText(controller.path, m_loadedPath)) LoadFromPath();
    return m_playback;
}

void Animator::LoadFromPath() {
    m_loadedPath = controller.path;
    m_playback.SetOwnerName(GetName());
    m_playback.SetController(m_loadedPath.empty() ? nullptr : AnimatorController::Load(m_loadedPath));
}

const std::shared_ptr<const AnimatorController>& Animator::GetController() {
    return Playback().GetController();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> animatorController) {
    // The path follows the controller, so that a later read does not load the old one back.
    controller.path = animatorController != nullptr ? animatorController->name : std::string();
    m_loadedPath = controller.path;
    m_playback.SetOwnerName(GetName());
    m_playback.SetController(std::move(animatorController));
}

bool Animator::HasState(std::string_view stateName) {
    const auto& current = GetController();
    return current != nullptr && current->FindState(stateName) >= 0;
}

const std::vector<AnimationClip>& Animator::GetAnimationClips() {
    const auto& current = GetController();
    return current != nullptr ? current->clips : kNoClips;
}

void Animator::OnCloned(const Component& original, const CloneContext& context) {
    (void)context;
    const auto& source = static_cast<const Animator&>(original);
    m_loadedPath = source.m_loadedPath;
    m_playback.SetController(source.m_playback.GetController());
}

void Animator::Awake() {
    m_playback.SetOwnerName(GetName());
    Playback();
}

void Animator::OnEnable() {
    if (m_wasDisabled) {
        m_wasDisabled = false;
        m_playback.SetController(Playback().GetController());
    }
    JoinAnimationSystem();
}

void Animator::OnDisable() {
    m_wasDisabled = true;
    LeaveAnimationSystem();
}

void Animator::StepAnimation(float deltaSeconds) {
    AnimatorPlayback& playback = Playback();
    if (playback.GetController() == nullptr) return;
    m_fired.clear();
    playback.Step(deltaSeconds, m_fired);
    // Keeps the clips alive while their events run, should a handler (or a track) swap the
    // controller; a step that passed no event needs no hold on them.
    std::shared_ptr<const AnimatorController> running;
    if (!m_fired.empty()) running = playback.GetController();
    ApplyTracks();
    if (m_fired.empty()) return;
    std::vector<FiredAnimationEvent> fired;
    fired.swap(m_fired);
    // A handler may destroy this object at once (a death clip's end event): then nothing of
    // it may be touched again, and the events after that one go nowhere.
    const Handle<Animator> self(this);
    for (const FiredAnimationEvent& event : fired) {
        GetGameObject()->SendMessage(event.event->functionName);
        if (!self.IsValid()) return;
    }
    if (m_fired.empty()) {
        fired.clear();
        m_fired.swap(fired);  // keeps the capacity for the next step
    }
}

void Animator::ApplyTracks() {
    const auto& current = m_playback.GetController();
    if (current == nullptr) return;
    const int now = m_playback.GetCurrentState();
    if (now < 0) return;
    const AnimationClip& clip = current->ClipOf(now);
    if (!clip.tracks.empty()) clip.Sample(*GetGameObject(), m_playback.CurrentClipSeconds());
    if (!m_playback.IsInTransition()) return;
    const AnimationClip& nextClip = current->ClipOf(m_playback.GetNextState());
    if (!nextClip.tracks.empty()) {
        nextClip.Sample(*GetGameObject(), m_playback.NextClipSeconds(), m_playback.GetTransitionProgress());
    }
}

}  // namespace engine
