// Transform: local values, cached world values and the hierarchy. A dirty flag travels
// down the subtree when something changes; a clean transform always has clean parents,
// so marking can stop at the first transform that is already dirty.
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace {

// Keeps the value when the divisor is 0, so reparenting under a flattened parent gives a finite
// local scale: 2 by 0 stays 2.
float SafeDivide(float value, float by) {
    return by == 0.0f ? value : value / by;
}

}  // namespace

Transform::~Transform() = default;

// --- hierarchy ---------------------------------------------------------------

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    GameObject& object = *GetGameObject();
    // IsChildOf counts the transform itself, so making it its own parent is refused here as well.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error("Can't make '{}' a child of '{}': it would be its own parent", object.GetName(),
                   parent->GetGameObject()->GetName());
        return;
    }
    if (object.m_dying || (parent != nullptr && parent->GetGameObject()->m_dying)) {
        Log::Warning("Can't change the parent of '{}' while it or its new parent is being destroyed",
                     object.GetName());
        return;
    }
    // Read before the links change; afterwards the same calls would answer relative to the new
    // parent.
    const Vector3 worldPosition = GetPosition();
    const Quaternion worldRotation = GetRotation();
    const Vector3 worldScale = GetLossyScale();
    Transform* oldParent = m_parent;

    DetachFromParent();
    AttachTo(parent, -1);

    // Solves for local values that give the old world ones. An object at world x 5 with scale 1,
    // put under an unturned parent at x 2 with scale 2, gets local x 1.5 and local scale 0.5.
    // Otherwise the local values stay and the object moves with its new parent. Scale is matched
    // per axis, so a skew from a turned, unevenly scaled parent is not reproduced.
    if (worldPositionStays) {
        if (parent != nullptr) {
            m_localPosition = parent->InverseTransformPoint(worldPosition);
            m_localRotation = Quaternion::Inverse(parent->GetRotation()) * worldRotation;
            const Vector3 parentScale = parent->GetLossyScale();
            m_localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                            SafeDivide(worldScale.z, parentScale.z)};
        } else {
            m_localPosition = worldPosition;
            m_localRotation = worldRotation;
            m_localScale = worldScale;
        }
    }
    // Needed even when the local values were kept, because the world values depend on the parent.
    MarkWorldDirty();

    // The hooks run only once the links and local values are final, so they see the finished
    // hierarchy.
    OnParentChanged();
    if (oldParent != nullptr) oldParent->OnChildrenChanged();
    if (parent != nullptr) parent->OnChildrenChanged();
    detail::World::Current().UpdateActiveInHierarchy(object);
}

// Afterwards the transform is in no sibling list, so AttachTo has to follow.
void Transform::DetachFromParent() {
    if (m_parent != nullptr) {
        std::erase(m_parent->m_children, this);
        m_parent = nullptr;
    } else if (Scene* scene = GetGameObject()->GetScene()) {
        std::erase(scene->m_roots, this);
    }
}

// Expects a detached transform: it adds to the new list without removing from an old one.
void Transform::AttachTo(Transform* parent, int siblingIndex) {
    GameObject& object = *GetGameObject();
    std::vector<Transform*>* siblings = nullptr;
    if (parent != nullptr) {
        m_parent = parent;
        // The flag claims that all children are dirty already. Left set, it would make the
        // parent's next change skip the newcomer.
        parent->m_childrenMarked = false;
        siblings = &parent->m_children;
        Scene* scene = parent->GetGameObject()->GetScene();
        if (scene != object.m_scene) {
            // The subtree follows its new parent into that scene.
            std::vector<Transform*> stack{this};
            while (!stack.empty()) {
                Transform* next = stack.back();
                stack.pop_back();
                next->GetGameObject()->m_scene = scene;
                stack.insert(stack.end(), next->m_children.begin(), next->m_children.end());
            }
        }
    } else {
        // An object without a parent stays in its current scene and joins that scene's roots.
        siblings = &object.m_scene->m_roots;
    }
    // Out-of-range indices append: with 3 siblings, -1 and 3 both put it last, while 0 puts it
    // first.
    if (siblingIndex < 0 || siblingIndex >= static_cast<int>(siblings->size())) {
        siblings->push_back(this);
    } else {
        siblings->insert(siblings->begin() + siblingIndex, this);
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) {
        Log::Error("Child index {} is out of range for '{}' ({} children)", index, GetName(),
                   GetChildCount());
        return nullptr;
    }
    return m_children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    return FindPath(path);
}

Transform* Transform::FindPath(std::string_view path) const {
    // Without a slash, substr takes the whole path as the segment. For "Arm/Hand", the segment is
    // "Arm" and the matching child is searched for "Hand". Only direct children are compared at
    // each level.
    const size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    for (Transform* child : m_children) {
        if (child->GetGameObject()->GetName() != segment) continue;
        if (slash == std::string_view::npos) return child;
        // Several children may share a name; the path decides which one leads on.
        if (Transform* found = child->FindPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings =
        m_parent ? m_parent->m_children : GetGameObject()->GetScene()->m_roots;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings =
        m_parent ? m_parent->m_children : GetGameObject()->GetScene()->m_roots;
    const int current = GetSiblingIndex();
    // With 4 siblings, -5 becomes 0 and 9 becomes 3.
    const int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (current == target) return;
    siblings.erase(siblings.begin() + current);
    // The target is the final position, with no correction for the erased entry: moving A to 2 in
    // A B C D leaves B C D, then gives B C A D. World values do not depend on the order, so
    // nothing is marked dirty.
    siblings.insert(siblings.begin() + target, this);
    if (m_parent != nullptr) m_parent->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to turn this into the last position.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Transform* Transform::GetRoot() const {
    const Transform* root = this;
    while (root->m_parent != nullptr) root = root->m_parent;
    return const_cast<Transform*>(root);
}

// A transform counts as its own child here, and SetParent depends on that to refuse cycles.
bool Transform::IsChildOf(const Transform* parent) const {
    if (parent == nullptr) return false;
    for (const Transform* at = this; at != nullptr; at = at->m_parent) {
        if (at == parent) return true;
    }
    return false;
}

// --- local values ------------------------------------------------------------

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalising on each write keeps the length from drifting when Rotate multiplies turn upon
    // turn.
    m_localRotation = Quaternion::Normalize(rotation);
    MarkWorldDirty();
    OnTransformChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    m_localScale = scale;
    MarkWorldDirty();
    OnTransformChanged();
}

// Sets the frame flag on this transform alone; descendants get only the world flag and compare
// frame stamps when they are next brought up to date.
void Transform::MarkWorldDirty() {
    ++m_changeStamp;
    m_worldDirty = true;
    m_frameDirty = true;
    MarkChildrenDirty();
}

void Transform::MarkChildrenDirty() {
    // Lets repeated changes skip the child loop: ten moves of a parent with 100 children and no
    // reads in between visit the children once. A child that becomes clean clears the flag.
    if (m_childrenMarked) return;
    // A dirty transform's descendants are all dirty already. Whether a child's rotation and
    // scale columns are stale too is told by its parent's frame stamp when it rebuilds.
    for (Transform* child : m_children) {
        if (!child->m_worldDirty) {
            ++child->m_changeStamp;
            child->m_worldDirty = true;
            if (!child->m_children.empty()) child->MarkChildrenDirty();
        }
    }
    m_childrenMarked = true;
}

// Refreshes all the cached world values. The new frame stamp tells children that the rotation and
// scale columns may have changed, so they cannot just replace their translation.
void Transform::RebuildWorld() const {
    m_inverseValid = false;
    ++m_frameStamp;
    const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    if (m_parent != nullptr) {
        // This transform is about to be clean, so the parent can no longer claim that all its
        // children are dirty; otherwise its next move would leave this matrix stale.
        m_parent->m_childrenMarked = false;
        m_parent->UpdateWorld();
        // Read after UpdateWorld, which may rebuild the parent and raise its stamp.
        m_parentFrameStamp = m_parent->m_frameStamp;
        m_localToWorld = m_parent->m_localToWorld * local;
        m_worldRotation = m_parent->m_worldRotation * m_localRotation;
    } else {
        m_localToWorld = local;
        m_worldRotation = m_localRotation;
    }
    m_worldDirty = false;
    m_frameDirty = false;
}

// The cheap path for when only positions changed; it needs a parent. The rotation and scale
// columns are kept, and the frame stamp is not raised, so children can take the same path.
void Transform::MoveUnderParent() const {
    m_parent->UpdateWorld();
    // A different stamp means the parent was fully rebuilt since this matrix was made. With 7
    // remembered, a parent still at 7 needs only the new translation, while one at 8 forces a full
    // rebuild.
    if (m_parent->m_frameStamp != m_parentFrameStamp) {
        RebuildWorld();
        return;
    }
    m_parent->m_childrenMarked = false;
    // The translation column of the parent's matrix times the local one, whose translation
    // column is (position, 1): the very sum the full product makes.
    const Vector4 translation = m_parent->m_localToWorld * Vector4(m_localPosition, 1.0f);
    m_localToWorld.SetColumn(3, translation);
    // The inverse contains the translation too, so it is stale even though the other columns were
    // kept.
    m_inverseValid = false;
    m_worldDirty = false;
}

// --- world values ------------------------------------------------------------

void Transform::SetPositionUnderParent(Vector3 position) {
    SetLocalPosition(m_parent->InverseTransformPoint(position));
}

Quaternion Transform::GetRotation() const {
    UpdateWorld();
    return m_worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone from the left:
    // under a parent turned 30 degrees about z, a wanted 90 becomes a local 60.
    SetLocalRotation(m_parent ? Quaternion::Inverse(m_parent->GetRotation()) * rotation : rotation);
}

Vector3 Transform::GetLossyScale() const {
    UpdateWorld();
    // Each matrix column is a rotated, scaled axis; projecting it back on the rotated
    // axis leaves the scale along it, sign included.
    const Quaternion rotation = m_worldRotation;
    // The matrix is stored column by column, so column 1 is read from elements 4 to 6.
    auto column = [&](std::size_t c) {
        return Vector3(m_localToWorld.m[c * 4], m_localToWorld.m[c * 4 + 1], m_localToWorld.m[c * 4 + 2]);
    };
    if (rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f && rotation.w == 1.0f) {
        // Unturned (most sprites): the rotated axes are the unit axes to the bit, so the
        // products below come out the same without the three rotations.
        return {Vector3::Dot(column(0), Vector3::Right()), Vector3::Dot(column(1), Vector3::Up()),
                Vector3::Dot(column(2), Vector3::Forward())};
    }
    // A scale of -2 on x, turned 90 degrees about z, gives the column (0, -2, 0) and the rotated
    // axis (0, 1, 0); their product returns -2, where a plain length would lose the sign.
    return {Vector3::Dot(column(0), rotation * Vector3::Right()),
            Vector3::Dot(column(1), rotation * Vector3::Up()),
            Vector3::Dot(column(2), rotation * Vector3::Forward())};
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetForward(Vector3 forward) {
    SetRotation(Quaternion::LookRotation(forward));
}
// The turn starts from the unrotated axis, not from the current one, so the previous rotation is
// replaced entirely.
void Transform::SetRight(Vector3 right) {
    SetRotation(Quaternion::FromToRotation(Vector3::Right(), right));
}
void Transform::SetUp(Vector3 up) {
    SetRotation(Quaternion::FromToRotation(Vector3::Up(), up));
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - GetPosition();
    // The squared limit is a distance of 1e-6; closer than that there is no usable direction, and
    // the current rotation is kept.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target != nullptr) LookAt(target->GetPosition(), worldUp);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // TransformDirection turns without scaling, so a step of 1 along its own axis covers one world
    // unit even at scale 3.
    SetPosition(GetPosition() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; multiplying on the left, as
        // below, turns about the world's.
        SetLocalRotation(m_localRotation * turn);
    } else {
        SetRotation(turn * GetRotation());
    }
}

void Transform::Rotate(Vector3 axis, float angleDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_localRotation * turn);
    } else {
        SetRotation(turn * GetRotation());
    }
}

// --- conversions -------------------------------------------------------------

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // Points take scale, rotation and position, vectors leave out position, and directions take
    // rotation only. At (5, 0, 0) with scale 2 and no turn, (1, 0, 0) becomes (7, 0, 0) as a
    // point, (2, 0, 0) as a vector and stays (1, 0, 0) as a direction.
    return GetLocalToWorldMatrix().MultiplyPoint3x4(localPoint);
}
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return WorldToLocal().MultiplyPoint3x4(worldPoint);
}
Vector3 Transform::TransformDirection(Vector3 localDirection) const {
    return GetRotation() * localDirection;
}
Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(GetRotation()) * worldDirection;
}
Vector3 Transform::TransformVector(Vector3 localVector) const {
    return GetLocalToWorldMatrix().MultiplyVector(localVector);
}
Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    return WorldToLocal().MultiplyVector(worldVector);
}

// Inverts only on demand and keeps the result until the matrix changes. The reference is to that
// cache, so a later rebuild overwrites what it shows.
const Matrix4x4& Transform::WorldToLocal() const {
    // Has to come before the test: bringing the matrix up to date is what clears the flag, and
    // testing first could return an inverse of the old matrix.
    UpdateWorld();
    if (!m_inverseValid) {
        m_worldToLocal = m_localToWorld.Inverse();
        m_inverseValid = true;
    }
    return m_worldToLocal;
}

}  // namespace engine
