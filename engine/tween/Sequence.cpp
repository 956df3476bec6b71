// Building a sequence: children move from the manager's table into the time line.
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/SequenceCore.h"

namespace engine {
namespace {

// Gives null for an inactive handle, a sequence that has already begun, or a core that is not a
// SequenceCore; the builder call then changes nothing and still chains. Every builder checks this
// before TakeForSequence, so when the sequence is refused, the tween passed in stays with the
// manager and plays on its own.
detail::SequenceCore* SequenceOf(detail::TweenCore* core) {
    if (core == nullptr) {
        return nullptr;
    }
    if (core->IsStarted() || core->GetTime() > 0.0) {
        Log::Warning("Sequence: it has already started; fill a sequence in the frame it is made");
        return nullptr;
    }
    return dynamic_cast<detail::SequenceCore*>(core);
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
    if (detail::SequenceCore* sequence = SequenceOf(Core())) {
        if (auto child = TweenManager::Get().TakeForSequence(tween)) {
            // Read before AddTween, which pushes the content end out to this child's end. With 0.5
            // s of content, a child of 1 s starts at 0.5, a following Join also starts at 0.5, and
            // the next Append starts at 1.5.
            const double start = sequence->ContentEnd();
            sequence->SetLastStart(start);
            sequence->AddTween(start, std::move(child));
        }
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (detail::SequenceCore* sequence = SequenceOf(Core())) {
        if (auto child = TweenManager::Get().TakeForSequence(tween)) {
            // The last start is left as it is, so several joins in a row share one start. Insert,
            // AppendInterval and AppendCallback do not move it either.
            sequence->AddTween(sequence->LastStart(), std::move(child));
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (detail::SequenceCore* sequence = SequenceOf(Core())) {
        if (auto child = TweenManager::Get().TakeForSequence(tween)) {
            sequence->AddTween(atSeconds, std::move(child));
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (detail::SequenceCore* sequence = SequenceOf(Core())) {
        sequence->AddInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (detail::SequenceCore* sequence = SequenceOf(Core())) {
        sequence->AddCallback(sequence->ContentEnd(), std::move(callback));
    }
    return *this;
}

}  // namespace engine
