// The time line of a sequence: children and callbacks at their start times. Moving
// forward, children are placed in the order they were added; moving backward (yoyo), in
// reverse, so that the earliest child's values win where several touch the same property.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0.0f) {}

    // Takes `child` at `atSeconds` into the time line.
    void AddTween(double atSeconds, std::unique_ptr<TweenCore> child);
    void AddCallback(double atSeconds, std::function<void()> callback);
    void AddInterval(double seconds);
    // End of everything added so far, and the start of the last appended or joined tween.
    [[nodiscard]] double ContentEnd() const { return m_contentEnd; }
    [[nodiscard]] double LastStart() const { return m_lastStart; }
    void SetLastStart(double seconds) { m_lastStart = seconds; }

    [[nodiscard]] bool HasTarget(const Object* object) const override;

protected:
    bool Capture() override { return true; }
    bool ApplyLoopTime(double loopTime) override;
    void OnLoopStarted() override;

private:
    struct Item {
        double start = 0.0;
        // Where the child ends on the time line: once the loop time reaches it, the child is
        // placed at its own end exactly rather than at a difference that may round short.
        double end = 0.0;
        std::unique_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    bool Place(Item& item, double loopTime, bool forward);
    void Extend(double end);

    std::vector<Item> m_items;
    double m_previous = -1.0;  // loop time of the last placement; -1 before the loop's first
    double m_contentEnd = 0.0;
    double m_lastStart = 0.0;
};

}  // namespace engine::detail
