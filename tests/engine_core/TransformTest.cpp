// Transform hierarchy: world and local values under parents, reparenting, directions,
// slash-path lookup and sibling order, pinned with known values.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine::testing {
namespace {

// Compares each component within 1e-4, since quarter turns through quaternions leave small
// rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformHierarchy : public EngineTest {
protected:
    // The expected numbers below rest on this setup. The parent's quarter turn takes local +z to
    // world +x and local +x to world -z, and its scale doubles lengths. The child starts
    // unparented, two units along world z from the parent.
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("parent")->GetTransform();
        parent->SetPosition({1, 2, 3});
        parent->SetRotation(Quaternion::AngleAxis(90, Vector3::Up()));  // forward turns to right
        parent->SetLocalScale({2, 2, 2});
        child = GameObject::Create("child")->GetTransform();
        child->SetPosition({1, 2, 5});
    }
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_F(TransformHierarchy, SetParentKeepingWorldPositionRecomputesLocalValues) {
    child->SetParent(parent);
    ExpectNear(child->GetPosition(), {1, 2, 5});
    // The world offset from the parent is (0, 0, 2). Undoing the turn gives (-2, 0, 0), and
    // dividing by the scale of 2 gives (-1, 0, 0).
    ExpectNear(child->GetLocalPosition(), {-1, 0, 0});
    ExpectNear(child->GetLossyScale(), {1, 1, 1});
    // A world scale of 1 under a parent scaled by 2 needs a local scale of one half.
    ExpectNear(child->GetLocalScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(child->Forward(), Vector3::Forward());
}

TEST_F(TransformHierarchy, SetParentKeepingLocalValuesMovesTheObject) {
    child->SetParent(parent, false);
    ExpectNear(child->GetLocalPosition(), {1, 2, 5});
    // The local (1, 2, 5) is scaled to (2, 4, 10), turned to (10, 4, -2), then shifted by the
    // parent's (1, 2, 3) to (11, 6, 1).
    ExpectNear(child->GetPosition(), {11, 6, 1});
    ExpectNear(child->Forward(), Vector3::Right());
    ExpectNear(child->GetLossyScale(), {2, 2, 2});
}

TEST_F(TransformHierarchy, WorldValuesFollowWhenTheParentMoves) {
    child->SetParent(parent, false);
    parent->SetPosition({0, 0, 0});
    // The same scaled and turned offset as above, now without the parent's shift.
    ExpectNear(child->GetPosition(), {10, 4, -2});
    parent->SetRotation(Quaternion::Identity());
    // With the turn gone too, just the doubling of (1, 2, 5) is left.
    ExpectNear(child->GetPosition(), {2, 4, 10});
    // One local unit along x is two world units, because the child inherits the parent's scale: 2
    // + 2 = 4.
    ExpectNear(child->TransformPoint({1, 0, 0}), {4, 4, 10});
    ExpectNear(child->InverseTransformPoint({4, 4, 10}), {1, 0, 0});
}

TEST_F(TransformHierarchy, LossyScaleMultipliesDownTheChain) {
    child->SetParent(parent, false);
    child->SetLocalScale({3, 1, 0.5f});
    ExpectNear(child->GetLossyScale(), {6, 2, 1});
    // A vector takes scale and rotation: x grows to 6 and is turned to -z. The direction on the
    // next line takes the rotation alone and keeps its length of 1.
    ExpectNear(child->TransformVector({1, 0, 0}), {0, 0, -6});
    ExpectNear(child->TransformDirection({1, 0, 0}), {0, 0, -1});
}

// Accepting the second call would close a loop, and walks up the parents, such as the one in
// Rebuilt, would never end. It is refused with an error and the parent stays a root.
TEST_F(TransformHierarchy, ParentCannotBecomeItsOwnDescendant) {
    child->SetParent(parent);
    LogCapture capture;
    parent->SetParent(child);
    EXPECT_EQ(parent->GetParent(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "its own parent"));
}

TEST_F(TransformHierarchy, UnparentingKeepsWorldPlacement) {
    child->SetParent(parent, false);
    // Keeping the world placement is the default. Without a parent, local and world values are the
    // same, so the local position becomes (11, 6, 1) and the local scale takes over the inherited
    // 2.
    child->SetParent(nullptr);
    EXPECT_EQ(child->GetParent(), nullptr);
    ExpectNear(child->GetPosition(), {11, 6, 1});
    ExpectNear(child->GetLocalPosition(), {11, 6, 1});
    ExpectNear(child->GetLocalScale(), {2, 2, 2});
}

class TransformMotion : public EngineTest {
protected:
    Transform* Make() { return GameObject::Create("mover")->GetTransform(); }
};

TEST_F(TransformMotion, LookAtPointsForwardAtTheTarget) {
    Transform* mover = Make();
    mover->LookAt(Vector3{5, 0, 0});
    ExpectNear(mover->Forward(), Vector3::Right());
    EXPECT_NEAR(mover->GetEulerAngles().y, 90.0f, 1e-3f);
    mover->SetPosition({0, 0, 0});
    // The direction to the target has zero length here, so the earlier rotation has to be kept.
    mover->LookAt(Vector3{0, 0, 0});  // target here: no turn
    ExpectNear(mover->Forward(), Vector3::Right());
}

TEST_F(TransformMotion, TranslateInOwnOrWorldAxes) {
    Transform* mover = Make();
    mover->SetEulerAngles({0, 90, 0});
    // Own axes are the default. After the quarter turn the object's z axis is world x, so the step
    // lands at (1, 0, 0); the world-space step then adds to z.
    mover->Translate({0, 0, 1});
    ExpectNear(mover->GetPosition(), {1, 0, 0});
    mover->Translate({0, 0, 1}, Space::World);
    ExpectNear(mover->GetPosition(), {1, 0, 1});
}

TEST_F(TransformMotion, RotateInOwnOrWorldAxes) {
    Transform* mover = Make();
    mover->SetEulerAngles({0, 90, 0});
    mover->Rotate({90, 0, 0});  // pitch about its own right axis (world back)
    ExpectNear(mover->Forward(), Vector3::Down());
    // Resets the rotation, so the world-axis turn starts from the same pose as the own-axis one.
    mover->SetEulerAngles({0, 90, 0});
    mover->Rotate({90, 0, 0}, Space::World);  // about world right: forward (right) stays
    ExpectNear(mover->Forward(), Vector3::Right());
    // Forward lies along the turn axis and cannot show the turn, so up is checked as well: it tips
    // from +y to +z.
    ExpectNear(mover->Up(), Vector3::Forward());
}

TEST_F(TransformMotion, DirectionSettersTurnTheObject) {
    Transform* mover = Make();
    // Exactly opposite to the starting forward, where the axis of the half turn is not determined
    // by the two directions alone.
    mover->SetForward({0, 0, -1});
    ExpectNear(mover->Forward(), Vector3::Back());
    mover->SetUp({1, 0, 0});
    ExpectNear(mover->Up(), Vector3::Right());
}

class TransformChildren : public EngineTest {
protected:
    // Parents with the default mode and relies on new children being added last, so creation order
    // is sibling order.
    Transform* Child(Transform* parent, const char* name) {
        Transform* child = GameObject::Create(name)->GetTransform();
        child->SetParent(parent);
        return child;
    }
};

// Both panels share a name, and the first has no "Buttons" child. The short path gives the first
// match, while the long one can succeed only if the search goes on to the second panel after the
// first leads nowhere.
TEST_F(TransformChildren, FindFollowsSlashPathsThroughDuplicateNames) {
    Transform* root = GameObject::Create("Canvas")->GetTransform();
    Transform* panelA = Child(root, "Panel");
    Child(panelA, "Title");
    Transform* panelB = Child(root, "Panel");
    Transform* button = Child(Child(panelB, "Buttons"), "Start");
    panelB->GetGameObject()->SetActive(false);

    EXPECT_EQ(root->Find("Panel"), panelA);
    EXPECT_EQ(root->Find("Panel/Buttons/Start"), button);  // inactive objects are found too
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
    EXPECT_EQ(button->GetRoot(), root);
    // The button is a grandchild of the panel, so IsChildOf looks further up than the direct
    // parent.
    EXPECT_TRUE(button->IsChildOf(panelB));
    EXPECT_FALSE(panelA->IsChildOf(panelB));
}

TEST_F(TransformChildren, SiblingOrderCanBeRearranged) {
    Transform* root = GameObject::Create("root")->GetTransform();
    Transform* a = Child(root, "a");
    Transform* b = Child(root, "b");
    Transform* c = Child(root, "c");
    // Joins the one-letter names in index order, so a whole arrangement can be compared as one
    // string.
    auto order = [&] {
        std::string names;
        for (int i = 0; i < root->GetChildCount(); ++i) names += root->GetChild(i)->GetName();
        return names;
    };
    EXPECT_EQ(order(), "abc");
    c->SetAsFirstSibling();
    EXPECT_EQ(order(), "cab");
    c->SetAsLastSibling();
    EXPECT_EQ(order(), "abc");
    // The index counts after the object is taken out: "abc" without a is "bc", and a put in at 1
    // gives "bac".
    a->SetSiblingIndex(1);
    EXPECT_EQ(order(), "bac");
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    // An index past the end is clamped to the last place.
    a->SetSiblingIndex(99);
    EXPECT_EQ(order(), "bca");
    b->SetParent(nullptr);
    EXPECT_EQ(order(), "ca");
}

// The cached world matrix must hold exactly what a rebuild from the local values gives,
// whatever mix of moves, turns, scaling and reparenting came before, reads in between.
class TransformCache : public EngineTest {
protected:
    // Recurses up to the root and uses nothing but local values and parent links, so it does not
    // depend on the cached matrix. The parent's matrix goes on the left, which applies the child's
    // own transform first.
    static Matrix4x4 Rebuilt(const Transform* t) {
        const Matrix4x4 local =
            Matrix4x4::TRS(t->GetLocalPosition(), t->GetLocalRotation(), t->GetLocalScale());
        return t->GetParent() ? Rebuilt(t->GetParent()) * local : local;
    }
    static void ExpectExact(const Transform* t) {
        // The cached matrix is read before the rebuild, so this read is what has to bring it up to
        // date.
        const Matrix4x4& cached = t->GetLocalToWorldMatrix();
        const Matrix4x4 rebuilt = Rebuilt(t);
        // Plain equality without a tolerance: the cache has to match the rebuilt floats exactly,
        // so it cannot drift through many small updates.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(cached.m[i], rebuilt.m[i]) << "element " << i;
    }
};

// One step of a shared sequence run by both the matrix test and the inverse test. The name goes
// into the trace, so a failure tells which step broke.
struct CacheChange {
    const char* name;
    std::function<void(Transform& root, Transform& child)> change;
};

// Each change applies on top of the ones before it.
std::vector<CacheChange> CacheChanges() {
    // The steps depend on their order: the child starts under the root, is later detached, and is
    // then attached again. A new step inserted in the middle changes the state that the later ones
    // start from.
    return {
        {"root moved",
         [](Transform& r, Transform&) {
             r.SetPosition({4, -1, 2});
         }},
        {"root turned",
         [](Transform& r, Transform&) { r.SetRotation(Quaternion::AngleAxis(30, Vector3::Up())); }},
        {"root moved after turning",
         [](Transform& r, Transform&) {
             // A plain move right after a turn: the position has to change while the turned axes
             // stay as they were.
             r.SetLocalPosition({-3, 0.5f, 7});
         }},
        {"root scaled",
         [](Transform& r, Transform&) {
             // Uneven scale with a mirrored y axis, so a mix-up between columns or a lost sign
             // would show.
             r.SetLocalScale({2, -1, 0.5f});
         }},
        {"root moved twice unread",
         [](Transform& r, Transform&) {
             // Three writes with no read between them. The last position has to win, and the scale
             // set in the middle must not be lost to the move that follows it.
             r.SetLocalPosition({1, 1, 1});
             r.SetLocalScale({3, 3, 3});
             r.SetLocalPosition({2, 2, 2});
         }},
        {"child moved",
         [](Transform&, Transform& c) {
             c.SetLocalPosition({0, 1, 0});
         }},
        {"child unparented then moved",
         [](Transform&, Transform& c) {
             c.SetParent(nullptr);
             // The child is a root by now, so its old parent must no longer play a part in its
             // matrix.
             c.SetLocalPosition({5, 5, 5});
         }},
        {"moved root parented",
         [](Transform& r, Transform& c) {
             // Moves the child while it is still a root, so the change is unread when it gets a
             // parent. The local values are kept, and its world matrix has to take in the new
             // parent.
             c.SetLocalPosition({-2, 0, 1});
             c.SetParent(&r, false);
         }},
        {"parent moved after child moved",
         [](Transform& r, Transform& c) {
             // Both have unread changes when the child is read, so updating the child alone,
             // against the parent's old matrix, would be wrong.
             c.SetLocalPosition({1, 0, 0});
             r.SetLocalPosition({0, 0, -4});
         }},
        {"parent turned while child moved unread",
         [](Transform& r, Transform& c) {
             // Here the parent's turn also changes the child's axes, so handling the child's
             // change as a plain move would leave old rotation columns behind.
             c.SetLocalPosition({0, 0, 3});
             r.Rotate(Vector3::Up(), 45);
         }},
        {"child moved twice under the turned parent, read in between",
         [](Transform&, Transform& c) {
             c.SetLocalPosition({2, 0, -1});
             (void)c.GetPosition();
             // The read above brings the child up to date under a turned parent; this second move
             // has to invalidate it again.
             c.SetLocalPosition({-1, 3, 0.25f});
         }},
        {"parent moved after the child's move was read",
         [](Transform& r, Transform& c) {
             c.SetLocalPosition({0, 2, 0});
             (void)c.GetPosition();
             // The child has no unread change of its own, so it has to notice that its parent
             // moved.
             r.SetLocalPosition({1, -2, 3});
         }},
    };
}

TEST_F(TransformCache, WorldMatrixMatchesARebuildAfterEveryChange) {
    Transform* root = GameObject::Create("root")->GetTransform();
    Transform* child = GameObject::Create("child")->GetTransform();
    // Local values are kept on parenting, so both start from the values they were created with.
    child->SetParent(root, false);
    for (const CacheChange& row : CacheChanges()) {
        SCOPED_TRACE(row.name);
        row.change(*root, *child);
        // The child is read before the root, so the root's pending change has to be picked up
        // through the child.
        ExpectExact(child);
        ExpectExact(root);
    }
}

// A leaf three levels down, read alone after each change so that its ancestors are brought
// up to date only through it: a turn or a new scale far above must still reach its
// rotation and scale columns, however its parent moved in between.
TEST_F(TransformCache, ALeafReadAloneMatchesARebuildWhateverChangedAboveIt) {
    Transform* root = GameObject::Create("root")->GetTransform();
    Transform* middle = GameObject::Create("middle")->GetTransform();
    Transform* leaf = GameObject::Create("leaf")->GetTransform();
    // Parented with local values kept, so the positions set below are offsets within each parent.
    middle->SetParent(root, false);
    leaf->SetParent(middle, false);
    middle->SetLocalPosition({1, 0, 0});
    leaf->SetLocalPosition({0, 0, 2});
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"leaf moved",
         [&] {
             leaf->SetLocalPosition({0, 1, 2});
         }},
        {"middle moved",
         [&] {
             middle->SetLocalPosition({2, 0, -1});
         }},
        {"root turned", [&] { root->SetLocalRotation(Quaternion::AngleAxis(40, Vector3::Up())); }},
        {"middle moved, then root scaled",
         [&] {
             // This pair and the next apply a move in the middle and a scale at the root in both
             // orders. The leaf needs new scale columns either way, even though its direct parent
             // was merely moved.
             middle->SetLocalPosition({-1, 1, 0});
             root->SetLocalScale({2, 0.5f, 1});
         }},
        {"root scaled, then middle moved",
         [&] {
             root->SetLocalScale({1, 3, 1});
             middle->SetLocalPosition({0, -2, 4});
         }},
        {"middle turned, then leaf moved",
         [&] {
             // The turn reaches the leaf from its parent while the leaf has an unread move of its
             // own.
             middle->SetLocalRotation(Quaternion::AngleAxis(-70, Vector3::Right()));
             leaf->SetLocalPosition({3, 0, 0});
         }},
        {"root moved",
         [&] {
             root->SetLocalPosition({5, 5, -5});
         }},
        {"leaf moved to another parent's place", [&] { leaf->SetParent(root, true); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // Just the leaf is read in the loop. Checking the others here would refresh them and hide
        // a leaf that fails to pull its ancestors up to date.
        ExpectExact(leaf);
    }
    // Read last, to show that the updates made through the leaf left the ancestors right as well.
    ExpectExact(middle);
    ExpectExact(root);
}

// The inverse is kept between reads; after any change it must be the inverse of the new
// matrix to the bit, as the conversions and a child placed in world space read it.
TEST_F(TransformCache, InverseMatchesTheInverseOfARebuildAfterEveryChange) {
    Transform* root = GameObject::Create("root")->GetTransform();
    Transform* child = GameObject::Create("child")->GetTransform();
    child->SetParent(root, false);
    // No component is zero and all differ, so each column of the inverse affects the result.
    const Vector3 probe{0.3f, -2.0f, 7.5f};
    // Checks the inverse in two ways, as a matrix and through InverseTransformPoint, and both have
    // to match the inverse of the rebuilt matrix without a tolerance.
    auto expectExactInverse = [&](const Transform* t) {
        const Matrix4x4 inverse = Rebuilt(t).Inverse();
        const Matrix4x4 read = t->GetWorldToLocalMatrix();
        for (int i = 0; i < 16; ++i) EXPECT_EQ(read.m[i], inverse.m[i]) << "element " << i;
        const Vector3 point = t->InverseTransformPoint(probe);
        const Vector3 expected = inverse.MultiplyPoint3x4(probe);
        EXPECT_EQ(point.x, expected.x);
        EXPECT_EQ(point.y, expected.y);
        EXPECT_EQ(point.z, expected.z);
    };
    for (const CacheChange& row : CacheChanges()) {
        SCOPED_TRACE(row.name);
        expectExactInverse(child);  // read before the change, so a stale copy would show
        expectExactInverse(root);
        row.change(*root, *child);
        expectExactInverse(child);
        expectExactInverse(root);
        // A child placed in world space under the changed parent lands where asked.
        Transform* placed = GameObject::Create("placed")->GetTransform();
        placed->SetParent(root, false);
        // Setting a world position under a parent needs the parent's inverse to work out the local
        // one, so an outdated inverse would put the object in the wrong place.
        placed->SetPosition(probe);
        const Vector3 world = placed->GetPosition();
        // A tolerance is needed here, unlike above: the point goes through the inverse and back
        // through the matrix, and both round.
        EXPECT_NEAR(world.x, probe.x, 1e-3f);
        EXPECT_NEAR(world.y, probe.y, 1e-3f);
        EXPECT_NEAR(world.z, probe.z, 1e-3f);
        // Detached so that the root does not gather one more child with each step.
        placed->SetParent(nullptr);
    }
}

// Readers keep what they derived from the rotation and scale columns while the frame
// stamp stays: it must move whenever those columns may have changed, and a root that only
// moves keeps it, as does a child that only moves under a still parent.
TEST_F(TransformCache, FrameStampMovesWithRotationAndScaleOnly) {
    Transform* root = GameObject::Create("root")->GetTransform();
    Transform* child = GameObject::Create("child")->GetTransform();
    child->SetParent(root, false);
    // Reads the matrix first, so pending changes are taken in before the stamp is looked at.
    auto stampOf = [](const Transform* t) {
        (void)t->GetLocalToWorldMatrix();
        return t->GetFrameStamp();
    };
    std::uint64_t rootStamp = stampOf(root);
    std::uint64_t childStamp = stampOf(child);
    // Stores the new stamp as it compares, so each check covers what happened since the previous
    // check of that transform. Only inequality counts; nothing relies on stamps growing.
    auto columnsChanged = [&](const Transform* t, std::uint64_t& stamp) {
        const std::uint64_t now = stampOf(t);
        const bool changed = now != stamp;
        stamp = now;
        return changed;
    };

    root->SetPosition({3, 0, 1});
    EXPECT_FALSE(columnsChanged(root, rootStamp)) << "a root's move keeps its frame";
    EXPECT_FALSE(columnsChanged(child, childStamp)) << "so does its children's";
    root->SetLocalRotation(Quaternion::AngleAxis(30, Vector3::Up()));
    EXPECT_TRUE(columnsChanged(root, rootStamp));
    // The child itself was not touched, but its world axes include the root's turn, so its stamp
    // has to move too.
    EXPECT_TRUE(columnsChanged(child, childStamp));
    root->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(columnsChanged(root, rootStamp));
    EXPECT_TRUE(columnsChanged(child, childStamp));
    child->SetLocalPosition({0, 1, 0});
    EXPECT_FALSE(columnsChanged(child, childStamp)) << "a child's move under a still parent keeps its frame";
    child->SetParent(nullptr, false);
    // Leaving the parent with local values kept drops the root's 30 degree turn and scale of 2
    // from the child's world axes.
    EXPECT_TRUE(columnsChanged(child, childStamp));
    child->SetLocalPosition({1, 1, 1});
    EXPECT_FALSE(columnsChanged(child, childStamp)) << "now a root, a move keeps its frame";
}

}  // namespace
}  // namespace engine::testing
