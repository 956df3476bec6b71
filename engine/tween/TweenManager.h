// Runs every tween once per frame, as an engine system in the Update phase (after every
// behaviour's Update, before routines): scaled tweens advance by the frame's game time
// (so they stand still at a time scale of 0), unscaled ones by real time. Made on the
// first tween and dropped with the engine's systems at Engine::Reset. Main thread only;
// stepping allocates nothing once the tables have grown to the number of live tweens.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

class Transform;

namespace detail {
class TweenCore;
class TransformTweener;
enum class TransformProperty;
}  // namespace detail

class TweenManager final : public EngineSystem {
public:
    TweenManager();
    ~TweenManager() override;

    // The manager of the running engine, added to it on first use.
    static TweenManager& Get();
    // The manager if one exists; null otherwise.
    [[nodiscard]] static TweenManager* Find() { return s_current; }

    [[nodiscard]] std::string_view Name() const override { return "Tweens"; }
    void OnUpdate() override;

    // One step: scaled tweens by `scaledDeltaSeconds`, unscaled ones by `unscaledDeltaSeconds`.
    // Tweens made during the step start at the next one.
    void Step(float scaledDeltaSeconds, float unscaledDeltaSeconds);

    // Takes a new tween and returns its handle; it is first advanced at the next step.
    Tween Add(std::unique_ptr<detail::TweenCore> tween);
    // A transform tweener made fresh with these values, reused from finished ones when
    // there are any, so that making tweens every frame does not allocate.
    std::unique_ptr<detail::TransformTweener> MakeTransformTweener(Transform& transform,
                                                                   detail::TransformProperty property,
                                                                   Vector3 end, float durationSeconds);
    Sequence AddSequence();
    // Kills every active tween linked to `target` or to a component of it when it is a
    // GameObject (a sequence when any of its children is); returns how many.
    int KillTarget(const Object* target, bool complete);
    int KillAll(bool complete);
    // Active tweens linked to `target`.
    [[nodiscard]] int CountTarget(const Object* target) const;
    [[nodiscard]] int ActiveCount() const;

    // The tween of a handle while it is active.
    [[nodiscard]] detail::TweenCore* Resolve(uint32_t slot, uint32_t generation) const;
    // Hands the tween of `handle` over to a sequence: only a tween that has not started.
    std::unique_ptr<detail::TweenCore> TakeForSequence(const Tween& handle);
    // Told when a tween was killed from outside a step, so its slot is freed at the next one.
    void NoteFinished() { m_hasFinished = true; }

private:
    struct Slot {
        std::unique_ptr<detail::TweenCore> tween;
        uint32_t generation = 1;
    };
    void Release(uint32_t slot);
    void RemoveFinished();
    // Over the active tweens linked to `target`, or over every active tween when it is null.
    int KillActive(const Object* target, bool complete);
    [[nodiscard]] int CountActive(const Object* target) const;

    static inline TweenManager* s_current = nullptr;

    std::vector<Slot> m_slots;  // slot 0 stays empty: handles of 0 are no tween
    std::vector<uint32_t> m_free;
    std::vector<uint32_t> m_active;  // top-level tweens in the order they were made
    std::vector<std::unique_ptr<detail::TransformTweener>> m_transformPool;  // finished, for reuse
    bool m_stepping = false;
    bool m_hasFinished = false;  // some listed tween finished, was killed or was handed over
};

}  // namespace engine
