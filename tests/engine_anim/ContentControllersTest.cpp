// The game's own controllers under content/Controller/: each one loads, and the hero's and
// the monsters' parameters lead to the states their code expects.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorPlayback.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Loads the controllers the game ships and plays them step by step, so an edit to a document that
// breaks a state name or a transition shows up here. PlaybackOf loads a controller into a fresh
// playback, the tests set parameters or cross-fade, and Steps runs 60 steps a second before the
// current state is compared by name. The step counts are time limits on the content: a longer
// blend or clip in a document can make a test fail.
constexpr float kStep = 1.0f / 60.0f;

class ContentControllers : public ::testing::Test {
protected:
    void SetUp() override {
        // Content roots and the controller cache are shared by the whole process, so both are put
        // back before a test loads anything.
        ContentPaths::ResetRoots();
        AnimatorController::ClearCache();
    }
    void TearDown() override { AnimatorController::ClearCache(); }

    // Does not check the result of Load; the tests assert that GetController is not null before
    // they go on.
    AnimatorPlayback PlaybackOf(const char* path) {
        AnimatorPlayback playback;
        playback.SetController(AnimatorController::Load(path));
        return playback;
    }
    static void Steps(AnimatorPlayback& playback, int count) {
        // The events gathered here are dropped, because these tests look only at states and times.
        std::vector<FiredAnimationEvent> fired;
        for (int i = 0; i < count; ++i) playback.Step(kStep, fired);
    }
};

TEST_F(ContentControllers, EveryControllerLoads) {
    int count = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(GAME_SOURCE_CONTENT_DIR) / "Controller")) {
        if (entry.path().extension() != ".json") continue;
        // Load takes the path without its ending: Hero.json is asked for as Controller/Hero.
        const std::string path = "Controller/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        // A new capture for each document keeps the errors of one from being counted against the
        // next.
        LogCapture capture;
        EXPECT_NE(AnimatorController::Load(path), nullptr);
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
        ++count;
    }
    // Without this, a folder with no documents would pass.
    EXPECT_GT(count, 0);
}

TEST_F(ContentControllers, HeroFacingSectorsPickRunStatesAndFiringReturnsToThem) {
    AnimatorPlayback hero = PlaybackOf("Controller/Hero");
    ASSERT_NE(hero.GetController(), nullptr);
    EXPECT_TRUE(hero.GetCurrentStateInfo().IsName("shuangqiang_idle"));
    const struct {
        int sector;
        const char* state;
    } rows[] = {{3, "shuangqiang_run_r"},
                {8, "shuangqiang_run_fl"},
                {0, "shuangqiang_idle"},
                {5, "shuangqiang_run_b"}};
    // The rows run on one playback, each starting from the state the row before left. The last row
    // leaves "angle 0" at 5, which the attack loop below depends on.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sector);
        hero.SetInteger("angle 0", row.sector);
        Steps(hero, 2);
        EXPECT_TRUE(hero.GetCurrentStateInfo().IsName(row.state));
    }
    for (const char* clip :
         {"shuangqiang_run_fR_attack", "shuangqiang_run_fl_attack", "shuangqiang_run_l_attack",
          "shuangqiang_run_br_attack", "shuangqiang_run_bl_attack", "shuangqiang_run_r_attack"}) {
        SCOPED_TRACE(clip);
        ASSERT_TRUE(hero.CrossFade(clip, 0.2f));
        // Twelve steps are the 0.2 s of the cross-fade, after which the attack has become the
        // current state.
        Steps(hero, 12);
        EXPECT_TRUE(hero.GetCurrentStateInfo().IsName(clip));
        // Within one more second the attack must have ended and given way to the run state for
        // sector 5.
        Steps(hero, 60);
        EXPECT_TRUE(hero.GetCurrentStateInfo().IsName("shuangqiang_run_b"));
    }
    for (const char* state : {"shuangqiang_death", "idle_shuangshou1", "idle_shuangshou2", "fankui_maozi",
                              "fankui_kanqiang", "fankui_dayi", "fankui_xuezi"}) {
        // FindState gives an index, so 0 is a valid answer and only a negative one means missing.
        EXPECT_GE(hero.GetController()->FindState(state), 0) << state;
    }
}

TEST_F(ContentControllers, MonsterStatesFollowTheStateParameter) {
    AnimatorPlayback monster = PlaybackOf("Controller/Monster");
    ASSERT_NE(monster.GetController(), nullptr);
    // Switches at once, so the test does not depend on which state is the default.
    ASSERT_TRUE(monster.CrossFade("buqiang_walk", 0.0f));
    monster.SetInteger("state", 2);
    monster.SetInteger("attack", 1);
    Steps(monster, 5);
    EXPECT_TRUE(monster.GetCurrentStateInfo().IsName("buqiang_attack"));
    monster.SetInteger("state", 1);
    Steps(monster, 40);
    EXPECT_TRUE(monster.GetCurrentStateInfo().IsName("buqiang_walk"));
    monster.SetInteger("state", 3);
    // One step has to be enough for death to become current, which leaves no room for a longer
    // blend.
    Steps(monster, 1);
    EXPECT_TRUE(monster.GetCurrentStateInfo().IsName("buqiang_death"));
    // state stays 3 for two more seconds; the monster must remain in its death state throughout.
    Steps(monster, 120);
    EXPECT_TRUE(monster.GetCurrentStateInfo().IsName("buqiang_death"));
}

TEST_F(ContentControllers, TheShopDoorOpensAndClosesOnItsState) {
    AnimatorPlayback door = PlaybackOf("Controller/Door");
    ASSERT_NE(door.GetController(), nullptr);
    door.CrossFade("door", 0.0f);
    // Thirty-six steps are 0.6 s, so the door clip may last no longer than that.
    Steps(door, 36);
    EXPECT_FLOAT_EQ(door.GetCurrentStateInfo().normalizedTime, 1.0f);
    door.speed = -1.0f;
    // The door is already the current state and at its end, so the same number of steps must bring
    // it back to exactly 0.
    door.CrossFade("door", 0.0f);
    Steps(door, 36);
    EXPECT_EQ(door.GetCurrentStateInfo().normalizedTime, 0.0f);
}

}  // namespace
}  // namespace engine
