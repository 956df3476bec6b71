// One cell of the skill roll's reels: a skill icon that spins down its reel on real time,
// stops at its place and (in the centre) bounces; a tap on a centre cell chooses its skill
// and starts the next level. Cells are named "0", "1" and "2" after their place in the reel.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/config/Skill_SkillData.h"

class ChooseSkillItem : public engine::Behaviour {
public:
    static constexpr float kPitch = 180.0f;  // between two places of a reel
    static constexpr float kTurn = 540.0f;   // one whole turn of a reel
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kBounceDepth = 0.3f * kPitch;
    static constexpr int kCentre = 1;
    static constexpr int kSpinSteps = 10;
    static constexpr std::string_view kQuestName = "Level";

    int index = 0;  // place in the reel, from the object's name
    bool bStart = true;
    bool bLast = false;
    bool bRevert = false;
    int mRevertState = 0;
    engine::Handle<engine::RectTransform> rectt;
    engine::Handle<engine::UIImage> image;
    engine::Handle<engine::Button> skillItemButton;
    float allspeed = 0.0f;
    int mCount = 0;
    int endindex = 0;
    float endposy = 0.0f;
    std::function<void()> mRandomName;
    int mColumn = 0;
    engine::Handle<engine::Text> text;
    int skillid = 0;
    const LocalModels::Bean::Skill_SkillData* _skillCfgData = nullptr;

    // Shows the skill and starts the spin; the reel's label gets its name when it stops.
    void Init(int skillId, engine::Text* skillNameText);
    // Back to the height of its own place.
    void Modify();
    void AddAction(int column, int count, std::function<void()> randomname);
    void ModifyPositionY();
    // A tap: only a cell that comes to rest in the centre chooses.
    void OnClick();
    // The choice of a skill: the roll closes, the hero goes back to the start with the
    // skill applied, the game runs again and the next level begins.
    static void Choose(int skillId);
    // The spin callback the screen passes; the cells show no names while they spin.
    void RandomName() {}
    // One spin step of `deltaSeconds` of real time (the frame's, from Update).
    void Step(float deltaSeconds, int frameCount);

    [[nodiscard]] static float PlaceHeight(int place) { return kPitch - kPitch * static_cast<float>(place); }
    [[nodiscard]] float Height() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetHeight(float y);
};

ENGINE_COMPONENT(ChooseSkillItem, ::engine::Behaviour, index);
