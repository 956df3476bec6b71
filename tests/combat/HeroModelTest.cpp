// The hero's model: parts shown by the worn items' model names (defaults, two-handed and
// one-handed weapons, the same name twice), the worn controller, the protection time, the
// page model's feedback and idle animations, and the facing and firing tables the hero's
// animation front uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/PlayerAvatar.h"
#include "combat/PlayerCtrl.h"
#include "engine/anim/AnimatorController.h"
#include "framework/DataManager.h"
#include "model/EquipManager.h"
#include "tests/combat/HeroFixture.h"

namespace herotest {
namespace {

using engine::Vector3;

// Adds to HeroRun a view of the dressed model. The tests compare names in a fixed order, body
// first, then left hand, then right hand, so an expected list has to follow that order as well.
class HeroModel : public HeroRun {
protected:
    // Dereferences the component without a null test, so a test that removes the Role must not
    // call this afterwards.
    [[nodiscard]] Role& Model() const { return *hero->GetComponent<Role>(); }
    // The parts shown under the three parents, by path from the hero.
    [[nodiscard]] std::vector<std::string> Shown() const {
        // A part counts by its own active flag and not by its parents'. The list can therefore be
        // read before StartRun, while the hero's object is still hidden. The three holders must
        // exist under the hero, since the result of Find is used unchecked.
        std::vector<std::string> shown;
        for (const char* parent : {"Body", "Gun_L/Hand", "Gun_R/Hand"}) {
            const engine::Transform* holder = hero->GetTransform()->Find(parent);
            for (int i = 0; i < holder->GetChildCount(); ++i) {
                const engine::GameObject* part = holder->GetChild(i)->GetGameObject();
                if (part->IsActiveSelf()) shown.push_back(part->GetName());
            }
        }
        return shown;
    }
    // In the order Shown() gives: three parts under Body, then one for the left hand and one for
    // the right.
    const std::vector<std::string> kDefaults{"jackhuang", "maozibai", "xuezihuang", "shouqiang_L",
                                             "shouqiang_R"};
};

TEST_F(HeroModel, WithNothingWornTheRunStartShowsTheFourDefaultPartsAndKeepsTheController) {
    engine::Animator* animator = Model().PlayerAnimator.Get();
    ASSERT_NE(animator, nullptr);
    // Taken before the run starts, so that the last check compares the controller across the
    // dressing and not with itself.
    const auto controller = animator->GetController();
    StartRun();
    EXPECT_EQ(Shown(), kDefaults);
    EXPECT_EQ(animator->GetController(), controller);
}

struct WeaponCase {
    std::string modelName;
    std::vector<std::string> shown;
};

TEST_F(HeroModel, TwoNamesGoToTheLeftAndRightHandsOneNameToTheRightAndTheDefaultsHide) {
    // The rows run in order on one model, and each starts from what the row before left shown. The
    // cannon has to hide both blasters, and the last row has to hide the cannon and bring both
    // default hand parts back. Reordering the rows changes which hiding is tested.
    const WeaponCase cases[] = {
        {"blaster_L;blaster_R", {"jackhuang", "maozibai", "xuezihuang", "blaster_L", "blaster_R"}},
        {"cannon", {"jackhuang", "maozibai", "xuezihuang", "cannon"}},
        {"", kDefaults},
    };
    for (const WeaponCase& c : cases) {
        Model().PutonEquip(EQUIP_TYPE::WEAPON, c.modelName, false);
        EXPECT_EQ(Shown(), c.shown) << c.modelName;
    }
}

TEST_F(HeroModel, PuttingOnTheNameShownAlreadyChangesNothingButThePageModelStillPlaysItsFeedback) {
    StartRun();  // the model animates while its object is shown
    Role& model = Model();
    // The first call really changes the hat; the second repeats the name, so the parts must stay
    // as they are and the feedback has to come from somewhere other than a change of parts.
    model.PutonEquip(EQUIP_TYPE::HAT, "crown_gold", false);
    const std::vector<std::string> before = Shown();
    model.SetIsUIRole();
    model.PutonEquip(EQUIP_TYPE::HAT, "crown_gold", true);
    EXPECT_EQ(Shown(), before);
    // The name is set within the call, while the animator reports the matching state after a frame
    // has run, hence the tick between the two checks.
    EXPECT_EQ(model._curAnimName, "fankui_maozi");
    Frames(1);
    EXPECT_EQ(model.PlayerAnimator->GetCurrentStateInfo().name, "fankui_maozi");
    // Once the feedback has played, the page model goes on to one of its idles.
    Seconds(1.2f);
    // Either idle is accepted, as the test does not fix which one follows the feedback.
    EXPECT_TRUE(model._curAnimName == Role::kFirstIdle || model._curAnimName == Role::kSecondIdle)
        << model._curAnimName;
}

TEST_F(HeroModel, TheWornItemsDressTheHeroAtTheRunStartAndTheWeaponsControllerIsUsed) {
    // Items must be worn before StartRun, because that is when the hero is dressed from them.
    // AddEquip takes a config number, but PutOnEquip takes the Id of the item it returned.
    EquipManager& equipment = *DataManager::Instance().EquipManager;
    for (const int32_t config : {121, 211}) {  // the spread cannon, the leather jacket
        const auto item = equipment.AddEquip(config);
        ASSERT_NE(item, nullptr) << config;
        equipment.PutOnEquip(item->Id);
    }
    StartRun();
    // The jacket takes the place of "jackhuang", the hat and the third body part keep their
    // defaults, and the single cannon name leaves neither default hand part shown.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"jacket_red", "maozibai", "xuezihuang", "cannon"}));
    EXPECT_EQ(Model().PlayerAnimator->GetController(),
              engine::AnimatorController::Load("Controller/HeroHeavy"));
    EXPECT_NE(hero->attack, nullptr);
}

TEST_F(HeroModel, AHeroWithoutAModelIsNeitherDressedNorStarted) {
    // Removed at once and not at the end of a frame, so the Role is already gone when StartRun
    // raises the Game state.
    engine::Object::DestroyImmediate(hero->GetComponent<Role>());
    StartRun();
    EXPECT_EQ(hero->attack, nullptr);
    EXPECT_EQ(hero->GetItemBlood(), nullptr);
    EXPECT_FALSE(hero->GetGameObject()->IsActiveSelf());
}

TEST_F(HeroModel, AProtectionTimeShowsItsEffectUntilItRunsOut) {
    StartRun();
    Role& model = Model();
    // The checks stand 0.1 s either side of the end: 54 frames make 0.9 s with the protection
    // still on, and 12 more make 1.1 s with flag and effect both off.
    model.Setmorelife(true, 1.0f);
    ASSERT_NE(model.ProtectObject.Get(), nullptr);
    EXPECT_TRUE(model.ProtectObject->IsActiveSelf());
    Seconds(0.9f);
    EXPECT_TRUE(model.morelife);
    Seconds(0.2f);
    EXPECT_FALSE(model.morelife);
    EXPECT_FALSE(model.ProtectObject->IsActiveSelf());
}

TEST(HeroFacing, SectorsAndFiringCodesFollowTheirTables) {
    struct Case {
        float angle;
        int32_t sector;
        int32_t code;
    };
    // Sectors are 45 degrees wide and include their upper edge: 22.5 is still sector 1, 22.6 is
    // sector 2. Firing codes are 90 degrees wide by the same rule, so 45 gives code 1 and 45.1
    // code 2, both within sector 2. The last row pins exactly -180 to 6 and 4, while 180 gives 5
    // and 3.
    const Case cases[] = {{0, 1, 1},       {22.5f, 1, 1},   {22.6f, 2, 1},   {45, 2, 1},     {45.1f, 2, 2},
                          {67.5f, 2, 2},   {90, 3, 2},      {135, 4, 2},     {135.1f, 4, 3}, {157.6f, 5, 3},
                          {180, 5, 3},     {-157.5f, 5, 3}, {-157.4f, 6, 3}, {-135, 6, 3},   {-134.9f, 6, 4},
                          {-112.5f, 6, 4}, {-112.4f, 7, 4}, {-67.5f, 7, 4},  {-67.4f, 8, 4}, {-45, 8, 4},
                          {-44.9f, 8, 1},  {-180, 6, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(Player::FacingSector(c.angle), c.sector) << c.angle;
        EXPECT_EQ(Player::FiringCode(c.angle), c.code) << c.angle;
    }
}

TEST(HeroFacing, TheGroundAngleIsSignedByTheTurnFromTheStepToTheModel) {
    EXPECT_NEAR(Player::VectorAngle({0, 0, 1}, {0, 0, 1}), 0.0f, 1e-4f);
    EXPECT_NEAR(Player::VectorAngle({1, 0, 0}, {0, 0, 1}), -90.0f, 1e-3f);
    EXPECT_NEAR(Player::VectorAngle({-1, 0, 0}, {0, 0, 1}), 90.0f, 1e-3f);
    // The height of 5 is ignored, leaving two opposite directions on the ground. Half a turn can
    // carry either sign, so the absolute value is compared.
    EXPECT_NEAR(std::abs(Player::VectorAngle({0, 5, -1}, {0, 0, 1})), 180.0f, 1e-3f);
}

TEST(HeroFacing, EachFiringCodeNamesItsClipAndTheSecondGunsForTheFrontAndBack) {
    // The names are compared letter by letter, so the capital R here matters. Codes 1 and 3 give
    // different clips for the two flag values; a code outside 1 to 4 gives an empty name.
    EXPECT_EQ(PlayerAvatar::AttackClip(1, false), "shuangqiang_run_fR_attack");
    EXPECT_EQ(PlayerAvatar::AttackClip(1, true), "shuangqiang_run_fl_attack");
    EXPECT_EQ(PlayerAvatar::AttackClip(2, true), "shuangqiang_run_l_attack");
    EXPECT_EQ(PlayerAvatar::AttackClip(3, false), "shuangqiang_run_br_attack");
    EXPECT_EQ(PlayerAvatar::AttackClip(3, true), "shuangqiang_run_bl_attack");
    EXPECT_EQ(PlayerAvatar::AttackClip(4, false), "shuangqiang_run_r_attack");
    EXPECT_EQ(PlayerAvatar::AttackClip(-1, false), "");
    EXPECT_EQ(PlayerAvatar::AttackClip(5, true), "");
}

}  // namespace
}  // namespace herotest
