#include "screens/UIItemDamage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "screens/CanvasPoint.h"

using namespace engine;

void UIItemDamage::Awake() {
    if (Transform* child = GetTransform()->Find(kTextChild)) lbl_Damage = child->GetGameObject()->GetComponent<Text>();
}

std::string UIItemDamage::FormatValue(int32_t value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

void UIItemDamage::SetValue(Transform* target, int32_t value) {
    SetValue(target, FormatValue(value));
}

void UIItemDamage::SetValue(Transform* target, std::string_view text) {
    if (Text* label = lbl_Damage.Get()) label->SetText(text);
    Canvas* canvas = CanvasPoint::GameCanvas();
    Transform* self = GetTransform();
    if (canvas != nullptr) self->SetParent(canvas->GetTransform(), false);
    if (canvas != nullptr && target != nullptr)
        self->SetPosition(CanvasPoint::OnCanvas(*canvas, CanvasPoint::ScreenPoint(target->GetPosition())));
    self->SetLocalScale(Vector3::One());
}
