// Makes its object follow another's world position and rotation, and take its scale
// (local, or as the whole hierarchy gives it), every frame.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

class ConstraintTransform : public engine::Behaviour {
public:
    enum class ScaleMode : int32_t { LocalScale = 0, HierarchyScale = 1 };

    float m_version = 1.101f;
    engine::Handle<engine::GameObject> m_target;
    ScaleMode scaleMode = ScaleMode::LocalScale;
    engine::Handle<engine::Transform> m_transform;

    // The follow step itself.
    void Follow();

protected:
    void Start() override { m_transform = GetTransform(); }
    void Update() override { Follow(); }
};

template <>
struct engine::EnumNames<ConstraintTransform::ScaleMode> {
    static constexpr std::pair<std::string_view, ConstraintTransform::ScaleMode> values[] = {
        {"LocalScale", ConstraintTransform::ScaleMode::LocalScale},
        {"HierarchyScale", ConstraintTransform::ScaleMode::HierarchyScale}};
};

ENGINE_COMPONENT(ConstraintTransform, engine::Behaviour, m_version, m_target, scaleMode);
