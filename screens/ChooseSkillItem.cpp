/*
 * Spins a skill cell through three places like a reel and starts the next level when the cell
 * bound for the centre is tapped. Awake must run before Init, because it reads the start place
 * from the object's name and finds the components that Init fills. Init arms the spin, and Step
 * then moves the cell each frame: bStart marks the spin, bLast the single settling step and
 * bRevert the bounce of the centre cell. The resting place is fixed when the spin is armed.
 */
#include "screens/ChooseSkillItem.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/DataManager.h"
#include "framework/Analytics.h"
#include "framework/UIManager.h"
#include "game/MapManager.h"
#include "game/SkillChoice.h"
#include "screens/ScreenSprites.h"

using namespace engine;

void ChooseSkillItem::Awake() {
    const std::string& name = GetGameObject()->GetName();
    int parsed = 0;
    auto [next, error] = std::from_chars(name.data(), name.data() + name.size(), parsed);
    // The number must take up the whole name: "1" gives 1, while "1a", "3" and an empty name are
    // refused and fall back to 0.
    if (error != std::errc{} || next != name.data() + name.size() || parsed < 0 || parsed > 2) {
        Log::Error("ChooseSkillItem: the cell \"{}\" is not named 0, 1 or 2; it stands at the top", name);
        parsed = 0;
    }
    index = parsed;
    rectt = dynamic_cast<RectTransform*>(GetTransform());
    image = GetGameObject()->GetComponent<UIImage>();
    skillItemButton = GetGameObject()->GetComponent<Button>();
    if (Button* button = skillItemButton.Get()) button->onClick.AddListener([this] { OnClick(); });
}

float ChooseSkillItem::Height() const {
    // Without a RectTransform the height reads 0 and SetHeight does nothing, yet the spin still
    // counts down and ends.
    const RectTransform* rect = rectt.Get();
    return rect != nullptr ? rect->GetAnchoredPosition().y : 0.0f;
}

void ChooseSkillItem::SetHeight(float y) {
    if (RectTransform* rect = rectt.Get()) rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, y});
}

void ChooseSkillItem::Init(int skillId, Text* skillNameText) {
    // Travel left over from an earlier spin would otherwise shorten the first step of this one.
    allspeed = 0.0f;
    skillid = skillId;
    _skillCfgData = DataManager::Instance().localDataManager.GetSkill_SkillDataModelInstance().GetElementById(
        std::to_string(skillId));
    if (_skillCfgData == nullptr)
        Log::Warning("ChooseSkillItem: the skill {} has no row; its cell shows the fallback", skillId);
    if (UIImage* icon = image.Get()) {
        const std::string path = _skillCfgData != nullptr ? ScreenSprites::SkillIcon(_skillCfgData->Icon)
                                                          : std::string(ScreenSprites::kFallback);
        icon->SetSprite(ScreenSprites::LoadOrFallback(path));
    }
    text = skillNameText;
    // After an earlier spin the cell may rest elsewhere, so it goes back to the place of its
    // index, from which AddAction counts the resting place.
    Modify();
    AddAction(0, kSpinSteps, [this] { RandomName(); });
}

void ChooseSkillItem::Modify() {
    SetHeight(PlaceHeight(index));
}

void ChooseSkillItem::AddAction(int column, int count, std::function<void()> randomname) {
    mRandomName = std::move(randomname);
    mColumn = column;
    mCount = count;
    bStart = true;
    bLast = false;
    bRevert = false;
    mRevertState = 0;
    // Each step moves the cell on by one of three places, so a cell at index 2 with a count of 10
    // ends at 12 % 3 = 0.
    endindex = (count + index) % 3;
    endposy = PlaceHeight(endindex);
}

void ChooseSkillItem::ModifyPositionY() {
    float y = Height();
    // A cell that has sunk a whole pitch below zero is lifted by kTurn; the loop repeats this
    // after a frame long enough to carry it further than one lift makes good.
    if (y > -kPitch) return;
    while (y <= -kPitch) y += kTurn;
    SetHeight(y);
}

void ChooseSkillItem::Update() {
    Step(Time::UnscaledDeltaTime(), Time::FrameCount());
}

void ChooseSkillItem::Step(float deltaSeconds, int frameCount) {
    // Travel follows the frame time: a frame lasting half of kStepSeconds moves the cell half a
    // pitch.
    const float s = deltaSeconds / kStepSeconds * kPitch;
    ModifyPositionY();
    if (bStart) {
        SetHeight(Height() - s);
        ModifyPositionY();
        allspeed += s;
        // The remainder stays in allspeed, so no travel is lost between frames: with 2.5 pitches
        // gathered, mCount drops by 2 and half a pitch is carried over.
        while (allspeed >= kPitch) {
            allspeed -= kPitch;
            --mCount;
        }
        if (frameCount % 3 == 0 && mRandomName) mRandomName();
        if (mCount <= 0) {
            bStart = false;
            bLast = true;
        }
    }
    // Runs in the same call that ends the spin. The centre cell starts its bounce from where it
    // stands and puts the chosen skill's name in the label, replacing what the spin left there;
    // the other cells are set exactly on their place, which removes any overshoot.
    if (bLast) {
        bLast = false;
        if (endindex == kCentre) {
            bRevert = true;
            if (Text* label = text.Get())
                label->SetText(_skillCfgData != nullptr ? std::string_view(_skillCfgData->Name)
                                                        : std::string_view{});
        } else {
            SetHeight(endposy);
        }
    }
    // The cell sinks until it is more than kBounceDepth below its place, then rises at half that
    // speed and is set on endposy once it reaches or passes it. A rise under 0.001, as in a frame
    // of zero length, also ends the bounce there.
    if (bRevert) {
        if (mRevertState == 0) {
            SetHeight(Height() - s);
            if (Height() < endposy - kBounceDepth) mRevertState = 1;
        } else {
            const float rise = s / 2.0f;
            const float y = Height() + rise;
            if (rise < 0.001f || y >= endposy) {
                SetHeight(endposy);
                bRevert = false;
                mRevertState = 0;
            } else {
                SetHeight(y);
            }
        }
    }
}

void ChooseSkillItem::OnClick() {
    if (endindex != kCentre) return;
    Choose(skillid);
}

void ChooseSkillItem::Choose(int skillId) {
    UIManager::Instance().CloseUI(UITYPE::ChooseSkillUIView);
    // The level just won is the quest completed: its row id before the next level is read.
    const int finishedLevel = MapManager::Instance()->MapLevelId;
    SkillChoice::StartNextLevel(skillId);
    Analytics::LogQuest(AnalyticsEvent::QuestState::Completed, finishedLevel, kQuestName);
}
