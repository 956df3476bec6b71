// Position, rotation and scale of a GameObject, relative to its parent, and the parent /
// children hierarchy in sibling order. World values are derived from the parent chain
// and cached until something above changes. Subclasses (the UI's RectTransform) hear
// about hierarchy and value changes through the protected hooks.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // --- hierarchy ---
    [[nodiscard]] Transform* GetParent() const { return m_parent; }
    // With worldPositionStays the world position, rotation and (approximately) scale are
    // kept; without, the local values are. Null makes the object a root of its scene.
    // Refused with a log line when `parent` is this transform or one of its children.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int GetChildCount() const { return static_cast<int>(m_children.size()); }
    // Null (after a log line) when out of range.
    [[nodiscard]] Transform* GetChild(int index) const;
    // A child by name or slash path ("a/b/c") below this transform, inactive ones included.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped into range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    [[nodiscard]] Transform* GetRoot() const;
    // True for this transform itself and for any transform below `parent`.
    [[nodiscard]] bool IsChildOf(const Transform* parent) const;

    // --- local values ---
    [[nodiscard]] Vector3 GetLocalPosition() const { return m_localPosition; }
    // Inline: what MarkWorldDirty does, except that the transform keeps its frame (a move
    // changes only its translation); bullets and walkers come through here every step.
    void SetLocalPosition(Vector3 position) {
        m_localPosition = position;
        ++m_changeStamp;
        m_worldDirty = true;
        if (!m_children.empty()) MarkChildrenDirty();
        OnTransformChanged();
    }
    [[nodiscard]] Quaternion GetLocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion rotation);
    [[nodiscard]] Vector3 GetLocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 eulerDegrees) { SetLocalRotation(Quaternion::Euler(eulerDegrees)); }
    [[nodiscard]] Vector3 GetLocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale);

    // --- world values ---
    [[nodiscard]] Vector3 GetPosition() const {
        UpdateWorld();
        return {m_localToWorld.m[12], m_localToWorld.m[13], m_localToWorld.m[14]};
    }
    void SetPosition(Vector3 position) {
        if (m_parent == nullptr) {
            SetLocalPosition(position);
        } else {
            SetPositionUnderParent(position);
        }
    }
    [[nodiscard]] Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    [[nodiscard]] Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 eulerDegrees) { SetRotation(Quaternion::Euler(eulerDegrees)); }
    // The world scale as far as a scale vector can express it (exact without skew).
    [[nodiscard]] Vector3 GetLossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    // World directions of the local axes (unit length).
    [[nodiscard]] Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
    [[nodiscard]] Vector3 Right() const { return GetRotation() * Vector3::Right(); }
    [[nodiscard]] Vector3 Up() const { return GetRotation() * Vector3::Up(); }
    void SetForward(Vector3 forward);
    void SetRight(Vector3 right);
    void SetUp(Vector3 up);

    // Turns so that Forward() points at the target; nothing when the target is here.
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::Up());
    // Moves by `translation` in world axes or in this transform's own axes (no scale).
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    // Turns by Euler degrees (z, then x, then y) about world or own axes.
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angleDegrees, Space relativeTo = Space::Self);

    // --- conversions ---
    [[nodiscard]] Vector3 TransformPoint(Vector3 localPoint) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Rotation only: unaffected by scale and position.
    [[nodiscard]] Vector3 TransformDirection(Vector3 localDirection) const;
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    // Rotation and scale, no position.
    [[nodiscard]] Vector3 TransformVector(Vector3 localVector) const;
    [[nodiscard]] Vector3 InverseTransformVector(Vector3 worldVector) const;
    // Inline: every moving collider and sprite reads it each step.
    [[nodiscard]] const Matrix4x4& GetLocalToWorldMatrix() const {
        UpdateWorld();
        return m_localToWorld;
    }
    [[nodiscard]] Matrix4x4 GetWorldToLocalMatrix() const { return WorldToLocal(); }
    // Changes whenever the world matrix may have changed (own values, a new parent, an
    // ancestor's move), so a reader that saw the same stamp before can keep what it
    // derived from the matrix then. Only equality means anything.
    [[nodiscard]] std::uint64_t GetChangeStamp() const { return m_changeStamp; }
    // Changes whenever the rotation and scale columns of the world matrix may have changed
    // (not on a mere move of a root). Read it after GetLocalToWorldMatrix: a reader that
    // saw the same stamp before can keep what it derived from those columns then.
    [[nodiscard]] std::uint64_t GetFrameStamp() const { return m_frameStamp; }

protected:
    // After this transform got a new parent (null for a root). The object's scene and
    // active state are already updated.
    virtual void OnParentChanged() {}
    // After a child was added, removed or moved in sibling order.
    virtual void OnChildrenChanged() {}
    // After this transform's own local position, rotation or scale was set.
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class detail::World;

    void MarkWorldDirty();
    void MarkChildrenDirty();
    // Inline, with the move of a root: the commonest change by far (every bullet, every step).
    void UpdateWorld() const {
        if (!m_worldDirty) return;
        if (m_frameDirty) {
            RebuildWorld();
            return;
        }
        if (m_parent != nullptr) {
            MoveUnderParent();
            return;
        }
        // The same values a full rebuild writes: a root's translation column is its position.
        m_localToWorld.m[12] = m_localPosition.x;
        m_localToWorld.m[13] = m_localPosition.y;
        m_localToWorld.m[14] = m_localPosition.z;
        m_inverseValid = false;
        m_worldDirty = false;
    }
    void RebuildWorld() const;
    // A child whose own rotation and scale stayed: while its parent's frame stamp is the
    // one of its last rebuild (the parent, or it, only moved), only the translation column
    // is new.
    void MoveUnderParent() const;
    void SetPositionUnderParent(Vector3 position);
    // The inverse of the world matrix, kept until the matrix changes: children placed in
    // world space under a still parent ask for it every time they move.
    [[nodiscard]] const Matrix4x4& WorldToLocal() const;
    void DetachFromParent();
    void AttachTo(Transform* parent, int siblingIndex);
    [[nodiscard]] Transform* FindPath(std::string_view path) const;

    // What a move and a placement read come first, close together; the kept inverse,
    // read far less often, last.
    Vector3 m_localPosition;
    mutable bool m_worldDirty = true;
    // Its own rotation, scale or parent changed since the last rebuild. A transform that
    // was merely moved, or whose parent's frame stamp stands, keeps the rotation and scale
    // columns of its world matrix: they need just a new translation.
    mutable bool m_frameDirty = true;
    mutable bool m_inverseValid = false;  // m_worldToLocal is the inverse of m_localToWorld
    // Every child was marked dirty and none has rebuilt since (a child's rebuild or a new
    // child clears it): a walker moved and turned several times a frame marks its sprite,
    // muzzle and bar anchors once.
    mutable bool m_childrenMarked = false;
    Transform* m_parent = nullptr;
    // Bumped wherever the dirty mark is set. Marking skips a transform that is dirty already,
    // but that one was bumped when it became dirty and nothing has read its world values
    // since, so a stamp seen while they were clean has moved on all the same.
    std::uint64_t m_changeStamp = 0;
    mutable std::uint64_t m_frameStamp = 0;
    mutable std::uint64_t m_parentFrameStamp = 0;  // the parent's, as of the last full rebuild
    mutable Matrix4x4 m_localToWorld = Matrix4x4::Identity();
    std::vector<Transform*> m_children;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
    mutable Quaternion m_worldRotation;
    mutable Matrix4x4 m_worldToLocal;
};

}  // namespace engine
