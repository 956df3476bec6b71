/*
 * Turns the child pictures of its object into a row of tappable stars. Awake loads both sprites
 * and collects the stars, Click moves the rating, and Paint does the drawing for both.
 */
#include "promo/rate/StarsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

void StarsController::Awake() {
    Instance = engine::Handle<StarsController>(this);
    _grayStar = engine::Sprite::Load(kGrayStar);
    _yellowStar = engine::Sprite::Load(kYellowStar);
    engine::Transform* transform = GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        engine::GameObject* child = transform->GetChild(i)->GetGameObject();
        auto* image = child->GetComponent<engine::UIImage>();
        if (image == nullptr) continue;
        // The index counts pictures, not children: with a picture, a plain object and a picture,
        // the stars get 0 and 1. The star is added before Paint, which rejects an index outside
        // the list.
        const int index = static_cast<int>(_stars.size());
        _stars.emplace_back(image);
        if (auto* button = child->GetComponent<engine::Button>()) {
            button->onClick.AddListener([this, index] { Click(index); });
        }
        Paint(index, false);
    }
}

void StarsController::Paint(int index, bool yellow) {
    if (index < 0 || index >= static_cast<int>(_stars.size())) return;
    if (engine::UIImage* star = _stars[static_cast<size_t>(index)].Get())
        star->SetSprite(yellow ? _yellowStar : _grayStar);
}

void StarsController::Click(int clickIndex) {
    if (clickIndex < 0 || clickIndex >= static_cast<int>(_stars.size())) return;
    // From _score 1, a tap on 3 paints 0 to 3 yellow. From 3, a tap on 1 greys 1 to 3, and the
    // last line lights 1 again. Tapping the current star therefore changes nothing.
    if (clickIndex > _score) {
        for (int i = 0; i <= clickIndex; ++i) Paint(i, true);
    } else {
        for (int i = clickIndex; i <= _score; ++i) Paint(i, false);
    }
    _score = clickIndex;
    Paint(clickIndex, true);
}

bool StarsController::IsLit(int index) const {
    if (index < 0 || index >= static_cast<int>(_stars.size())) return false;
    const engine::UIImage* star = _stars[static_cast<size_t>(index)].Get();
    return star != nullptr && _yellowStar != nullptr && star->GetSprite() == _yellowStar;
}
