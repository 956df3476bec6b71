// The per-list pool of template copies: reuse before making, order of reuse, hand-back
// of everything handed out, clearing, and the refusals that keep a cache sound.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "framework/LocalUmbrixObjctPool.h"
#include "tests/framework/EngineFixture.h"

namespace {

// Exercises a pool that copies a template per named cache, hands copies out with DeQueue and takes
// them back with EnQueue or, all at once, with Collect. The fixture builds a list object, a pool
// under it and one cache, "cells", whose template carries an ItemCell; the tests then follow
// single copies by address. A copy is active while handed out, and inactive under the cache's
// parent while idle.
class ItemCell : public engine::Behaviour {};

ENGINE_COMPONENT(ItemCell, ::engine::Behaviour);

using engine::GameObject;
using engine::Handle;
using engine::LogCapture;
using engine::LogLevel;
using engine::Object;

class LocalPool : public FrameworkEngineTest {
protected:
    void SetUp() override {
        FrameworkEngineTest::SetUp();
        engine::RegisterType<ItemCell>();  // templates name it
        list = GameObject::Create("List");
        pool = LocalUmbrixObjctPool::Create(list->GetTransform());
        cellTemplate = GameObject::Create("Cell");
        cellTemplate->AddComponent<ItemCell>();
        // No parent is given for this cache, so its idle copies go under the pool's own holder.
        pool->CreateCache("cells", cellTemplate);
    }

    GameObject* list = nullptr;
    LocalUmbrixObjctPool* pool = nullptr;
    GameObject* cellTemplate = nullptr;
};

TEST_F(LocalPool, CreateMakesAnInactiveHolderUnderTheParent) {
    GameObject* holder = pool->GetGameObject();
    EXPECT_EQ(holder->GetName(), "LocalPool");
    EXPECT_EQ(holder->GetTransform()->GetParent(), list->GetTransform());
    EXPECT_FALSE(holder->IsActiveSelf());
}

TEST_F(LocalPool, HandedBackCopyIsReusedBeforeANewOneIsMade) {
    ItemCell* first = pool->DeQueue<ItemCell>("cells");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetGameObject(), cellTemplate);
    EXPECT_TRUE(first->GetGameObject()->IsActiveSelf());

    pool->EnQueue("cells", first->GetGameObject());
    EXPECT_FALSE(first->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(first->GetTransform()->GetParent(), pool->GetTransform());

    // The name is applied to a reused copy as well, so a cell never shows the name of its previous
    // use.
    EXPECT_EQ(pool->DeQueueWithName<ItemCell>("cells", "Cell_3"), first);
    EXPECT_EQ(first->GetName(), "Cell_3");
    EXPECT_EQ(Object::CountObjectsOfType<ItemCell>(true), 2);  // the template and one copy
}

TEST_F(LocalPool, CollectHandsBackEverythingTheLastFirst) {
    ItemCell* a = pool->DeQueue<ItemCell>("cells");
    ItemCell* b = pool->DeQueue<ItemCell>("cells");
    ItemCell* c = pool->DeQueue<ItemCell>("cells");

    pool->Collect("cells");

    EXPECT_FALSE(a->GetGameObject()->IsActiveSelf());
    // Copies went out as a, b, c and come back out as c, b, a, so a list that collects and refills
    // meets its cells in reverse order.
    EXPECT_EQ(pool->DeQueue<ItemCell>("cells"), c);
    EXPECT_EQ(pool->DeQueue<ItemCell>("cells"), b);
    EXPECT_EQ(pool->DeQueue<ItemCell>("cells"), a);
}

TEST_F(LocalPool, CopyHandedBackTwiceIsHandedOutOnce) {
    ItemCell* a = pool->DeQueue<ItemCell>("cells");
    pool->EnQueue("cells", a->GetGameObject());
    // A second entry for the same copy would give two users one object; the two DeQueue calls
    // below show there is a single one.
    pool->EnQueue("cells", a->GetGameObject());

    EXPECT_EQ(pool->DeQueue<ItemCell>("cells"), a);
    EXPECT_NE(pool->DeQueue<ItemCell>("cells"), a);
}

TEST_F(LocalPool, ClearCacheDestroysIdleCopiesAndKeepsTheCache) {
    ItemCell* a = pool->DeQueue<ItemCell>("cells");
    // The handle can be asked whether the object still exists after it is destroyed, which the raw
    // pointer cannot.
    Handle<GameObject> copy(a->GetGameObject());

    // The copy was never handed back, yet it is gone afterwards: clearing also destroys copies in
    // use, so pointers from DeQueue must not be used past this call.
    pool->ClearCache("cells");

    EXPECT_FALSE(copy.IsValid());
    EXPECT_NE(pool->DeQueue<ItemCell>("cells"), nullptr);
}

TEST_F(LocalPool, ClearAllCacheForgetsEveryCache) {
    pool->DeQueue<ItemCell>("cells");
    pool->ClearAllCache();
    LogCapture capture;

    EXPECT_EQ(pool->DeQueue<ItemCell>("cells"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no cache \"cells\""));
    // The copy handed out above was destroyed with its cache, while the template, which the pool
    // did not make, stays.
    EXPECT_EQ(Object::CountObjectsOfType<ItemCell>(true), 1);  // only the template
}

TEST_F(LocalPool, NamingACacheTwiceIsRefusedAndTheFirstStays) {
    GameObject* other = GameObject::Create("Other");
    LogCapture capture;
    pool->CreateCache("cells", other);

    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"cells\" exists already"));
    // "Other" has no ItemCell, so getting one shows that the cache still copies the first
    // template.
    EXPECT_NE(pool->DeQueue<ItemCell>("cells"), nullptr);
}

TEST_F(LocalPool, TypedFormsUseTheShortClassName) {
    GameObject* shelf = GameObject::Create("Shelf");
    pool->CreateCache<ItemCell>(shelf->GetTransform(), cellTemplate);

    ItemCell* cell = pool->DeQueue<ItemCell>();
    ASSERT_NE(cell, nullptr);
    pool->EnQueue(cell);
    EXPECT_EQ(cell->GetTransform()->GetParent(), shelf->GetTransform());
    // The typed calls use the class name without its namespace as the key, so the same cache can
    // be reached by the plain string.
    EXPECT_EQ(pool->DeQueue<ItemCell>("ItemCell"), cell);
}

TEST_F(LocalPool, UnknownCacheNamesAreIgnoredOnHandBack) {
    ItemCell* a = pool->DeQueue<ItemCell>("cells");
    pool->EnQueue("nope", a->GetGameObject());
    pool->Collect("nope");
    pool->ClearCache("nope");
    // With an unknown name the copy is left as it was, still active, rather than being switched
    // off and lost to its real cache.
    EXPECT_TRUE(a->GetGameObject()->IsActiveSelf());
}

}  // namespace
