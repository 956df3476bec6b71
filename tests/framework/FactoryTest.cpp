// Plain singletons and the pooled factory: creation on first request, last-in first-out
// reuse by type, and the cap of idle objects per type.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/BaseFactory.h"
#include "framework/SingletonSelf.h"

namespace {

// Checks two ways of getting objects: a singleton that counts its constructions, and a factory
// whose Create() counts how often it had to make something new. Get() hands ownership to the
// caller and Recovery() takes it back under the type the caller names. The tests keep raw
// addresses to tell a reused object from a new one.
struct CountedManager : SingletonSelf<CountedManager> {
    static inline int constructions = 0;
    CountedManager() { ++constructions; }
};

TEST(SingletonSelfInstance, IsMadeOnFirstRequestAndThenReused) {
    CountedManager& first = CountedManager::Instance();
    CountedManager& second = CountedManager::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(CountedManager::constructions, 1);
}

struct Skill : IDispose {
    explicit Skill(int type_) : type(type_) {}
    void Dispose() override { disposed = true; }
    int type;
    bool disposed = false;
};

class SkillFactory : public BaseFactory<SkillFactory, Skill> {
public:
    int created = 0;

protected:
    std::unique_ptr<Skill> Create(int type) override {
        ++created;
        return std::make_unique<Skill>(type);
    }
};

TEST(BaseFactoryReuse, GetRecoverGetGivesTheSameObjectThenANewOne) {
    SkillFactory factory;
    std::unique_ptr<Skill> first = factory.Get(3);
    Skill* firstAddress = first.get();
    EXPECT_EQ(factory.created, 1);

    EXPECT_TRUE(factory.Recovery(3, std::move(first)));
    EXPECT_EQ(factory.CachedCount(3), 1);

    std::unique_ptr<Skill> again = factory.Get(3);
    EXPECT_EQ(again.get(), firstAddress);
    EXPECT_EQ(factory.created, 1);

    std::unique_ptr<Skill> fresh = factory.Get(3);
    // `again` is still alive here, so a new object cannot happen to land on the same address.
    EXPECT_NE(fresh.get(), firstAddress);
    EXPECT_EQ(fresh->type, 3);
    EXPECT_EQ(factory.created, 2);
}

TEST(BaseFactoryReuse, ReusesLastInFirstOutAndKeepsTypesApart) {
    SkillFactory factory;
    auto a = factory.Get(1);
    auto b = factory.Get(1);
    auto other = factory.Get(2);
    Skill* aAddress = a.get();
    Skill* bAddress = b.get();
    factory.Recovery(1, std::move(a));
    factory.Recovery(1, std::move(b));
    EXPECT_TRUE(factory.Recovery(2, std::move(other)));

    // The returned pointer is a temporary that destroys its object at the end of the statement, so
    // b does not go back to the factory and the next Get(1) reaches a.
    EXPECT_EQ(factory.Get(1).get(), bAddress);
    EXPECT_EQ(factory.Get(1).get(), aAddress);
    EXPECT_EQ(factory.Get(2)->type, 2);
}

TEST(BaseFactoryReuse, KeepsAtMostTenIdleObjectsPerType) {
    SkillFactory factory;
    std::vector<bool> results;
    for (int i = 0; i < 12; ++i) results.push_back(factory.Recovery(5, std::make_unique<Skill>(5)));

    EXPECT_TRUE(results[0]);
    // The result does not say whether the object was kept: it is true just for the first hand-back
    // of the type, and false both for those kept after it and for the two beyond the cap of ten.
    for (int i = 1; i < 12; ++i) EXPECT_FALSE(results[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(factory.CachedCount(5), 10);
}

TEST(BaseFactoryReuse, NeitherDisposesNorResetsObjects) {
    SkillFactory factory;
    auto skill = factory.Get(1);
    // The object is filed under the type passed to Recovery(), not under its own field, so it
    // comes back for type 1 while still saying 99.
    skill->type = 99;
    Skill* address = skill.get();
    factory.Recovery(1, std::move(skill));

    auto back = factory.Get(1);
    EXPECT_EQ(back.get(), address);
    EXPECT_EQ(back->type, 99);
    EXPECT_FALSE(back->disposed);
}

}  // namespace
