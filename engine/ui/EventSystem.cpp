// Pointer routing. The order within a pointer's frame: enter and exit, then the press
// (selection, down), then drag; a release sends up, click and end-drag and, for a touch,
// exits everything the finger was over. A drag that stays on the pressed object still
// ends in a click when the pointer lifts over it.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Turns pointer samples into UI events. Each sample finds or makes its pointer's record, is
// raycast against the canvases, and then passes through enter/exit, press, and release or drag,
// which share that record. The record remembers who got the press, who would take a drag and who
// has been entered, so later samples can finish what earlier ones began. Handlers run in the
// middle of these steps, so the order in which fields are written decides what a handler sees.
// Capacity for this many records is reserved up front, because growing the vector would invalidate
// references to records in use.
constexpr size_t kExpectedPointers = 10;

// Clips first: they are few and their transforms rarely move, while testing a row of a
// scrolled list first would compute that row's moved transform.
bool IsHit(Canvas& canvas, const Canvas::Element& element, Vector3 world, std::vector<int8_t>& clipInside) {
    const Graphic& graphic = *element.graphic;
    if (!graphic.raycastTarget) return false;
    const auto& clips = canvas.GetClips();
    // Climbs from the innermost clip outwards; the point must lie inside each one. Answers are
    // kept per clip index, so elements that share a mask ask it once per raycast.
    for (int clip = element.clip; clip >= 0; clip = clips[static_cast<size_t>(clip)].parent) {
        int8_t& inside = clipInside[static_cast<size_t>(clip)];
        if (inside < 0) inside = clips[static_cast<size_t>(clip)].mask->Contains(world) ? 1 : 0;
        if (inside == 0) return false;
    }
    const RectTransform& rect = graphic.GetRectTransform();
    Vector2 local;
    // The rectangle is tested in its own local space, so its bounds can be compared directly.
    // Points exactly on an edge count as hits.
    if (!rect.WorldToLocalOnPlane(world, local)) return false;
    const Rect r = rect.GetRect();
    if (local.x < r.XMin() || local.x > r.XMax() || local.y < r.YMin() || local.y > r.YMax()) return false;
    return graphic.IsRaycastLocationValid(local);
}

// Finds the nearest object, from a upwards, that b lies under. Moving from one row of a list to
// its neighbour gives the list, which then hears neither exit nor enter. Null means no shared
// ancestor, or that one side is missing.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (Transform* x = a->GetTransform(); x != nullptr; x = x->GetParent()) {
        if (b->GetTransform()->IsChildOf(x)) return x->GetGameObject();
    }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() {
    return UISystem::Get().GetEventSystem();
}

// Forgets the records and the selection silently: no up, exit or deselect is sent.
void EventSystem::Reset() {
    m_pointers.clear();
    m_selected.Reset();
}

PointerEventData& EventSystem::Slot(int pointerId, bool& isNew) {
    for (PointerEventData& data : m_pointers) {
        if (data.pointerId == pointerId) {
            isNew = false;
            return data;
        }
    }
    if (m_pointers.capacity() < kExpectedPointers) m_pointers.reserve(kExpectedPointers);
    isNew = true;
    PointerEventData& data = m_pointers.emplace_back();
    data.pointerId = pointerId;
    data.hovered.reserve(16);
    return data;
}

const PointerEventData* EventSystem::FindPointer(int pointerId) const {
    for (const PointerEventData& data : m_pointers) {
        if (data.pointerId == pointerId) return &data;
    }
    return nullptr;
}

// Answers from the raycast stored with the pointer's last sample and casts nothing new; an unknown
// id gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = FindPointer(pointerId);
    return data != nullptr && data->pointerCurrentRaycast.IsValid();
}

RaycastResult EventSystem::Raycast(Vector2 screenPosition) const {
    RaycastResult result;
    UISystem* system = UISystem::Find();
    if (system == nullptr) return result;
    const auto& canvases = system->GetCanvases();
    // Both loops run backwards because later means drawn on top, so the first hit is the topmost
    // and the search can stop there.
    for (auto canvasIt = canvases.rbegin(); canvasIt != canvases.rend(); ++canvasIt) {
        Canvas& canvas = **canvasIt;
        const Vector3 world = canvas.ScreenToWorldPoint(screenPosition);
        const auto& elements = canvas.GetElements();
        // Clip indices belong to one canvas, so the answers are wiped before each canvas is
        // searched.
        m_clipInside.assign(canvas.GetClips().size(), int8_t{-1});
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
            if (!IsHit(canvas, *it, world, m_clipInside)) continue;
            result.gameObject = it->graphic->GetGameObject();
            result.graphic = it->graphic;
            result.canvas = Handle<Canvas>(&canvas);
            result.screenPosition = screenPosition;
            result.worldPosition = world;
            return result;
        }
    }
    return result;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    GameObject* previous = m_selected.Get();
    if (previous == selected) return;
    // Stored before the handlers run, so OnDeselect already sees the new selection and may change
    // it again. The check below then withholds OnSelect from an object that is no longer selected.
    m_selected = selected;
    if (previous != nullptr)
        ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (selected != nullptr && m_selected.Get() == selected) {
        ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
    }
}

void EventSystem::ProcessPointers(std::span<const PointerSample> pointers) {
    for (const PointerSample& sample : pointers) {
        if (sample.phase == PointerPhase::Hover && !sendHoverEvents) continue;
        bool isNew = false;
        PointerEventData& data = Slot(sample.pointerId, isNew);
        // A new record has no earlier position, so its first delta is zero rather than a jump from
        // the origin.
        data.delta = isNew ? Vector2::Zero() : sample.position - data.position;
        data.position = sample.position;
        data.pointerCurrentRaycast = Raycast(sample.position);
        GameObject* current = data.pointerCurrentRaycast.gameObject.Get();

        const bool released =
            sample.phase == PointerPhase::Released || sample.phase == PointerPhase::Canceled;
        // Runs ahead of the press, so an object hears enter before it hears down.
        HandleEnterExit(data, current);
        if (sample.phase == PointerPhase::Pressed || (released && !data.pressed)) {
            // A press and release within one sample still count as a whole tap.
            data.delta = Vector2::Zero();
            ProcessPress(data, current);
        }
        if (released) {
            // Only pointer 0, the mouse, keeps its hover after a release.
            ProcessRelease(data, current, sample.phase == PointerPhase::Canceled, sample.pointerId == 0);
            continue;
        }
        if (data.pressed) ProcessDrag(data);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* current) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing elsewhere moves the selection (an input field loses focus).
    SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(current));

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    // An object that handles only clicks still has to be remembered as pressed, or the release
    // would find nothing to click.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

    const float now = Time::UnscaledTime();
    // Time is measured from press to press on the same object. With the default 0.3 seconds,
    // presses at 1.0, 1.2 and 1.6 count 1, 2 and then 1 again, as the last gap is 0.4.
    if (pressed != nullptr && pressed == data.lastPress.Get() && now - data.clickTime < clickRepeatSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    // Unlike pointerPress, this outlives the release, so the next press can be recognised as a
    // repeat.
    data.lastPress = pressed;
    data.rawPointerPress = current;

    // Looked up separately from the press: a button inside a scroll list takes the press while the
    // list is held ready for a drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(),
        [&](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* current, bool canceled, bool keepHover) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                              [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    GameObject* pressed = data.pointerPress.Get();
    // The click handler under the lifting pointer must be the very object that took the press, so
    // sliding off a button before letting go cancels its click.
    if (!canceled && pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    // Cleared only after up, click and end-drag, so those handlers still see the gesture's state.
    data.pressed = false;
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    // A lifted finger is nowhere any more; the mouse stays where it is.
    HandleEnterExit(data, keepHover ? current : nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* dragTarget = data.pointerDrag.Get();
    if (dragTarget == nullptr || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = data.useDragThreshold ? pixelDragThreshold : 0.0f;
        // Squared lengths spare a square root. With the default threshold of 10, a move of (6, 7)
        // gives 85 against 100 and waits, while (6, 8) gives 100 and begins the drag.
        if ((data.position - data.pressPosition).SqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(
            dragTarget, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        // Set after OnBeginDrag, so that handler still reads dragging as false. From here on the
        // threshold is not tested again, and moving back towards the press point does not end the
        // drag.
        data.dragging = true;
    }
    GameObject* pressed = data.pointerPress.Get();
    if (pressed != nullptr && pressed != dragTarget) {
        // The drag takes the gesture over: the pressed button lets go without a click.
        ExecuteEvents::Execute<IPointerUpHandler>(
            pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        data.eligibleForClick = false;
        // With pointerPress emptied, the release has no target for a second up.
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(),
                                         [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.Get();
    // With no old object there is no path to climb, so the recorded list tells who is still owed
    // an exit. With no new object, everything entered is left.
    if (newEnter == nullptr || oldEnter == nullptr) {
        for (const Handle<GameObject>& hovered : data.hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                hovered.Get(), [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
        }
        data.hovered.clear();
        if (newEnter == nullptr) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (oldEnter == newEnter && !data.hovered.empty()) return;
    // Splits the two paths: objects below the shared ancestor on the old side exit, those on the
    // new side enter, and the ancestor and everything above it stay entered. A null root lets both
    // climbs run to the top.
    GameObject* commonRoot = FindCommonRoot(oldEnter, newEnter);
    if (oldEnter != nullptr) {
        for (Transform* at = oldEnter->GetTransform(); at != nullptr; at = at->GetParent()) {
            GameObject* object = at->GetGameObject();
            if (object == commonRoot) break;
            ExecuteEvents::Execute<IPointerExitHandler>(
                object, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
            // Keeps the list down to objects entered and not yet exited.
            std::erase(data.hovered, Handle<GameObject>(object));
        }
    }
    data.pointerEnter = newEnter;
    for (Transform* at = newEnter->GetTransform(); at != nullptr; at = at->GetParent()) {
        GameObject* object = at->GetGameObject();
        if (object == commonRoot) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(
            object, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
        data.hovered.push_back(object);
    }
}

}  // namespace engine
