/*
 * Moves and fades a text label frame by frame and restarts it for each new value. Awake keeps the
 * label's starting alpha, Update raises the object and scales that alpha down by age, and SetValue
 * resets age and alpha before it places the object over the target.
 */
#include "screens/UIItemDamage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "screens/CanvasPoint.h"

using namespace engine;

void UIItemDamage::Awake() {
    if (Transform* child = GetTransform()->Find(kTextChild))
        lbl_Damage = child->GetGameObject()->GetComponent<Text>();
    if (Text* label = lbl_Damage.Get()) m_alpha = label->color.a;
}

void UIItemDamage::Update() {
    const float delta = Time::DeltaTime();
    m_age += delta;
    Transform* self = GetTransform();
    const Vector3 local = self->GetLocalPosition();
    self->SetLocalPosition(Vector3{local.x, local.y + riseSpeed * delta, local.z});
    if (Text* label = lbl_Damage.Get(); label != nullptr && fadeTime > 0.0f && m_age > fadeAfter) {
        // With fadeAfter 0.5 and fadeTime 0.5, age 0.75 leaves half the kept alpha; the min holds
        // it at zero from age 1 on.
        const float left = 1.0f - std::min(1.0f, (m_age - fadeAfter) / fadeTime);
        label->color.a = m_alpha * left;
    }
}

std::string UIItemDamage::FormatValue(int32_t value) {
    // Zero gets no sign: 5 gives "+5", 0 gives "0".
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

void UIItemDamage::SetValue(Transform* target, int32_t value) {
    SetValue(target, FormatValue(value));
}

void UIItemDamage::SetValue(Transform* target, std::string_view text) {
    if (Text* label = lbl_Damage.Get()) {
        label->SetText(text);
        label->color.a = m_alpha;
    }
    m_age = 0.0f;
    Canvas* canvas = CanvasPoint::GameCanvas();
    Transform* self = GetTransform();
    if (canvas != nullptr) self->SetParent(canvas->GetTransform(), false);
    if (canvas != nullptr && target != nullptr)
        self->SetPosition(CanvasPoint::OnCanvas(*canvas, CanvasPoint::ScreenPoint(target->GetPosition())));
    self->SetLocalScale(Vector3::One());
}
