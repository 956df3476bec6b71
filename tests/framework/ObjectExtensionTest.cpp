// Deep copy of object graphs: sharing and cycles reproduced, originals untouched,
// run-time types kept, outside objects referenced rather than copied.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/save/ObjectExtension.h"

namespace {

// Builds small graphs of roles and skills, clones them through ObjectExtension::DeepClone and
// compares pointers to see what was copied, shared or merely referenced. Each Clone() makes a
// memberwise copy, registers it with the DeepCloneContext, and then replaces its owned pointers
// with copies obtained through that same context. Because the context knows which originals
// already have a copy, an object reached twice yields one copy, and a cycle ends.
struct Scene {};  // stands in for an engine object a graph refers to

struct Skill {
    virtual ~Skill() = default;
    virtual std::shared_ptr<Skill> Clone(DeepCloneContext& context) const {
        return context.Remember(this, std::make_shared<Skill>(*this));
    }
    int id = 0;
};

struct BossSkill : Skill {
    // Each derived type needs its own override: the inherited one would build a plain Skill from
    // this object and lose rage.
    std::shared_ptr<Skill> Clone(DeepCloneContext& context) const override {
        return context.Remember(this, std::make_shared<BossSkill>(*this));
    }
    int rage = 0;
};

struct Role {
    std::shared_ptr<Role> Clone(DeepCloneContext& context) const {
        // Registration must come before any member is copied. With a and b as partners, copying a
        // reaches b, which reaches a again; the context then answers with this copy instead of
        // recursing without end.
        auto copy = context.Remember(this, std::make_shared<Role>(*this));
        copy->onSave = nullptr;  // copies never carry callbacks
        // Until these lines run, the copy still shares its partner, lists and skills with the
        // original, since the memberwise copy took the pointers. A new owning pointer added to
        // Role needs a line here too.
        copy->partner = context.Copy(partner);
        copy->hits = context.Copy(hits);
        copy->alsoHits = context.Copy(alsoHits);
        copy->skills = context.CopyAll(skills);
        return copy;
    }
    std::string name;
    int gold = 0;
    std::shared_ptr<Role> partner;
    std::shared_ptr<std::vector<int>> hits;
    std::shared_ptr<std::vector<int>> alsoHits;
    std::vector<std::shared_ptr<Skill>> skills;
    std::function<void()> onSave;
    // A plain pointer the role does not own; the memberwise copy carries it over and Clone()
    // leaves it alone.
    Scene* scene = nullptr;
};

TEST(DeepClone, SameListHeldTwiceGivesOneNewListHeldTwice) {
    auto role = std::make_shared<Role>();
    role->hits = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    role->alsoHits = role->hits;

    auto copy = ObjectExtension::DeepClone(role);

    ASSERT_NE(copy, role);
    EXPECT_NE(copy->hits, role->hits);
    // Compares addresses, not contents: two equal but separate lists would fail.
    EXPECT_EQ(copy->hits, copy->alsoHits);
    EXPECT_EQ(*copy->hits, (std::vector<int>{1, 2}));
}

TEST(DeepClone, CopyChangesLeaveTheOriginalAlone) {
    auto role = std::make_shared<Role>();
    role->name = "1";
    role->gold = 50;
    role->hits = std::make_shared<std::vector<int>>(std::vector<int>{3});
    role->skills.push_back(std::make_shared<Skill>());

    auto copy = ObjectExtension::DeepClone(role);
    copy->gold = 7;
    copy->hits->push_back(4);
    copy->skills[0]->id = 9;

    EXPECT_EQ(copy->name, "1");
    EXPECT_EQ(role->gold, 50);
    EXPECT_EQ(*role->hits, (std::vector<int>{3}));
    EXPECT_EQ(role->skills[0]->id, 0);
}

TEST(DeepClone, CyclesCloseOnTheCopy) {
    auto a = std::make_shared<Role>();
    auto b = std::make_shared<Role>();
    a->partner = b;
    b->partner = a;

    auto copy = ObjectExtension::DeepClone(a);

    EXPECT_NE(copy->partner, b);
    EXPECT_EQ(copy->partner->partner, copy);
    a->partner.reset();  // break the original cycle so the test does not leak
    // The copy forms a cycle of shared_ptrs of its own, which would leak in the same way.
    copy->partner->partner.reset();
}

TEST(DeepClone, SharedObjectsKeepTheirRunTimeTypeAndStayShared) {
    auto boss = std::make_shared<BossSkill>();
    boss->rage = 3;
    auto role = std::make_shared<Role>();
    // The same boss sits at positions 0 and 2, with a plain skill between, to check type and
    // sharing in one list.
    role->skills = {boss, std::make_shared<Skill>(), boss};

    auto copy = ObjectExtension::DeepClone(role);

    ASSERT_EQ(copy->skills.size(), 3u);
    auto* copiedBoss = dynamic_cast<BossSkill*>(copy->skills[0].get());
    ASSERT_NE(copiedBoss, nullptr);
    EXPECT_NE(copiedBoss, boss.get());
    EXPECT_EQ(copiedBoss->rage, 3);
    EXPECT_EQ(copy->skills[2], copy->skills[0]);
}

TEST(DeepClone, CallbacksAreDroppedAndOutsideObjectsReferenced) {
    Scene scene;
    auto role = std::make_shared<Role>();
    role->onSave = [] {};
    role->scene = &scene;

    auto copy = ObjectExtension::DeepClone(role);

    EXPECT_FALSE(copy->onSave);
    EXPECT_EQ(copy->scene, &scene);
}

TEST(DeepClone, NullGivesNull) {
    EXPECT_EQ(ObjectExtension::DeepClone(std::shared_ptr<Role>()), nullptr);
}

}  // namespace
