// Every chunk the level table names, as the floor instances it: a floor of its theme's
// day or night look 40 units long, side walls and obstacles that bullets and the hero
// meet by tag and collider, the end chunk's finish line and the night chunks' particles.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameInstall.h"
#include "game/MapCtrl.h"

using namespace engine;

namespace {

class ChunkTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        InstallGameLayer();
    }
    void TearDown() override { Engine::Get().Reset(); }
};

TEST_F(ChunkTemplates, EveryThemeHasFourOrdinaryAndOneEndChunkByDayAndByNight) {
    for (int theme = 1; theme <= 3; ++theme) {
        for (const bool night : {false, true}) {
            for (int n = 1; n <= 5; ++n) {
                const int id = theme * 100 + (night ? 10 : 0) + n;
                const std::string path = MapCtrl::ChunkTemplatePath(theme, id);
                SCOPED_TRACE(path);
                const GameObject* chunk = Resources::LoadTemplate(path);
                ASSERT_NE(chunk, nullptr);
                const Transform* root = chunk->GetTransform();

                ASSERT_NE(root->Find("Floor"), nullptr);
                // The floor is laid in tiles that together cover the chunk's 40 units.
                float floorLength = 0.0f;
                for (int i = 0; i < root->GetChildCount(); ++i) {
                    const GameObject* tile = root->GetChild(i)->GetGameObject();
                    if (tile->GetName().rfind("Floor", 0) != 0) continue;
                    const auto* picture = tile->GetComponent<SpriteRenderer>();
                    ASSERT_NE(picture, nullptr) << tile->GetName();
                    EXPECT_EQ(picture->sprite.path,
                              "Textures/map/floor_" + std::to_string(theme) + (night ? "_night" : "_day"));
                    floorLength += picture->size.y;
                }
                EXPECT_FLOAT_EQ(floorLength, 40.0f);

                int walls = 0;
                int trees = 0;
                for (int i = 0; i < root->GetChildCount(); ++i) {
                    const GameObject* child = root->GetChild(i)->GetGameObject();
                    if (child->GetTag() == "Wall") {
                        const auto* box = child->GetComponent<BoxCollider>();
                        ASSERT_NE(box, nullptr) << child->GetName();
                        EXPECT_FALSE(box->isTrigger) << child->GetName();
                        ++walls;
                    } else if (child->GetTag() == "Tree") {
                        const auto* trunk = child->GetComponent<CapsuleCollider>();
                        ASSERT_NE(trunk, nullptr) << child->GetName();
                        EXPECT_FALSE(trunk->isTrigger) << child->GetName();
                        ++trees;
                    }
                    // Everything stays within the chunk's 40 units along z.
                    EXPECT_LE(std::abs(root->GetChild(i)->GetLocalPosition().z), 20.0f) << child->GetName();
                }
                EXPECT_GE(walls, 2);  // the two sides at least
                EXPECT_GE(trees, 1);
                EXPECT_EQ(root->Find("Finish") != nullptr, n == 5);
                EXPECT_EQ(root->Find("Particle (1)") != nullptr, night);
                EXPECT_EQ(root->Find("Particle (2)") != nullptr, night);
            }
        }
    }
}

}  // namespace
