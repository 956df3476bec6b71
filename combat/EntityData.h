// An entity's numbers: hit points, counters the skills of the earlier design raised,
// experience and the shield. Most operations are plain field work; the attribute,
// buff and experience hooks of that design do nothing and answer fixed values.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class EntityBase;

// State is public and is also written directly by callers, so the rules between fields hold only
// if the matching methods are called afterwards. The skill counters work as nested switches: each
// source adds its count and later takes the same count away, and the yes/no getters test for more
// than 0. No counter is clamped, so an unpaired drop leaves it negative and swallows the next
// raise.
class EntityData {
public:
    // A bonus that counts as added for any move value other than 1, so it is on at 0 and off at 1.
    struct StaticAddData {
        std::string goodType;
        int64_t value = 0;
        bool bAdded = false;
        void Update(EntityBase* entity, int move, int64_t newValue);
    };
    // The counterpart for movement: added for any move value other than 0, so at 0 and 1 exactly
    // one of the two kinds is on.
    struct MoveAddData {
        std::string goodType;
        int64_t value = 0;
        bool bAdded = false;
        void Update(EntityBase* entity, int move, int64_t newValue);
    };
    struct BuffAttrData {
        int32_t count = 0;
        float attack = 1.0f;
        float resistance = 0.0f;
    };

    EntityData();

    std::map<std::string, int> switchmap4;  // attribute names, read by nothing
    int32_t CharID = 0;
    engine::Handle<EntityBase> m_Entity;
    // Init sets it to 1 and UseDeadRecover lowers it with no floor, so check that it is above 0
    // before using one.
    int32_t mDeadRecover = 0;
    int64_t mHP2AttackSpeed = 0;
    int64_t mHP2Miss = 0;
    int32_t mHitCreate2 = 0;
    float mHitCreate2Percent = 0.0f;
    int32_t mFlyStoneCount = 0;
    int32_t mFlyWaterCount = 0;
    int32_t mBulletThroughCount = 0;
    int32_t DizzyCount = 0;
    float mDizzyTime = 0.0f;
    int32_t ExtraSkillCount = 0;
    // Filled from MaxHP by Init and Reborn; OnHPUpdate moves it along when the maximum changes.
    int64_t CurrentHP = 0;
    // Stays 0 until a caller writes it. After each change, pass the previous value to OnHPUpdate,
    // or CurrentHP may end up above the maximum.
    int64_t MaxHP = 0;
    int32_t InvincibleCount = 0;
    // Changes are added, not multiplied: 0.2 and 0.3 on top of the starting 1 give 1.5, and a
    // change is undone by adding its negative.
    float BulletSpeed = 1.0f;
    int32_t MissHP_Count = 0;
    float mHP2AttackRatio = 0.0f;
    int32_t mThroughEnemy = 0;
    // Belongs to mThroughEnemy and returns to 1 when that count drops to 0.
    float mThroughRatio = 1.0f;
    int32_t mBulletLine = 0;
    int32_t mBulletSputter = 0;
    int32_t mBulletSpeedHittedCount = 0;
    float mBulletSpeedHitted = 1.0f;
    float mBulletSpeedHittedTime = 0.0f;
    float mBulletSpeed1Ratio = 1.0f;
    float mBulletSpeed1Range = 0.0f;
    float mBulletSpeed = 1.0f;
    float HittedInterval = 0.0f;
    int32_t TurnTableCount = 0;
    int32_t mBulletScaleCount = 0;
    int32_t mOnlyDemonCount = 0;
    int32_t mBabyResistBulletCount = 0;
    int32_t mFrontShieldCount = 0;
    int32_t mLight45 = 0;
    // Empty until the first OnMoveEvent, which Init triggers.
    std::optional<StaticAddData> mStaticReduce;
    std::optional<MoveAddData> mMoveAdd;
    std::vector<std::string> mBabyAttributes;
    std::vector<std::string> mSelfAttributes;
    std::vector<int32_t> mBabySkillIds;
    std::vector<int32_t> mSelfSkillIds;
    // Init sets it to 11. Before that it is 0, so IsMaxLevel already answers true at level 1.
    int32_t MaxLevel = 0;
    int32_t Level = 1;
    float Exp = 0.0f;
    std::map<int32_t, float> explist;
    bool bInitHeadShot = false;
    bool bHeadShot = false;
    // The full number of charges, to which ResetShieldCount refills; Shield_CurrentCount is what
    // is left of them.
    int64_t Shield_Count = 0;
    int64_t Shield_CurrentCount = 0;
    // A pool of damage the shield can still absorb, independent of the charges: using a charge
    // does not lower it, and a hit paid from it uses no charge.
    int64_t Shield_CurrentHitValue = 0;
    // Let go by OnShieldObjUpdate once the pool stands at exactly 0.
    engine::Handle<engine::GameObject> mShieldObj;
    float hittedSoundTime = 0.0f;
    float mRebornStartTime = 0.0f;
    engine::AnimationCurve mRebornCurve;
    float mRebornAllTime = 0.0f;
    float mTrapHitTime = 0.0f;

    void Init(EntityBase* entity, int32_t charId);
    void OnMoveEvent(bool value);
    void UseDeadRecover() { --mDeadRecover; }
    [[nodiscard]] float GetHPPercent() const;
    void OnHPUpdate(int64_t beforemaxhp);
    // Restores hit points only; the recovery is spent separately through UseDeadRecover.
    void Reborn() { CurrentHP = MaxHP; }

    void Modify_BulletSpeed(float v) { BulletSpeed += v; }
    void Modify_HP2Attack(float v) { mHP2AttackRatio += v; }
    void Modify_HittedInterval(float v) { HittedInterval += v; }
    void Modify_FlyStone(int32_t count) { mFlyStoneCount += count; }
    void Modify_FlyWater(int32_t count) { mFlyWaterCount += count; }
    void Modify_BulletThroughCount(int32_t count) { mBulletThroughCount += count; }
    // Two sources of dizziness give 2; when one ends, 1 is left and IsDizzy still holds until the
    // other ends too.
    void UpdateDizzy(int32_t count) { DizzyCount += count; }
    void Modify_BulletLineCount(int32_t count) { mBulletLine += count; }
    void Modify_ButtetSputter(int32_t count) { mBulletSputter += count; }
    void Modify_TurnTableCount(int32_t count) { TurnTableCount += count; }
    void Modify_BulletScale(int32_t count) { mBulletScaleCount += count; }
    void Modify_OnlyDemon(int32_t count) { mOnlyDemonCount += count; }
    void Modify_BabyResistBullet(int32_t count) { mBabyResistBulletCount += count; }
    void Modify_FrontShield(int32_t count) { mFrontShieldCount += count; }
    void Modify_Light45(int32_t count) { mLight45 += count; }
    [[nodiscard]] bool IsFlyStone() const { return mFlyStoneCount > 0; }
    [[nodiscard]] bool IsFlyWater() const { return mFlyWaterCount > 0; }
    [[nodiscard]] bool IsDizzy() const { return DizzyCount > 0; }
    [[nodiscard]] bool GetBulletLine() const { return mBulletLine > 0; }
    [[nodiscard]] bool GetBulletScale() const { return mBulletScaleCount > 0; }
    [[nodiscard]] bool GetOnlyDemon() const { return mOnlyDemonCount > 0; }
    [[nodiscard]] bool GetBabyResistBullet() const { return mBabyResistBulletCount > 0; }
    [[nodiscard]] bool GetFrontShield() const { return mFrontShieldCount > 0; }
    [[nodiscard]] bool GetLight45() const { return mLight45 > 0; }
    // Each true needs one false later. Sources may overlap, and the entity stays invincible until
    // the last one has switched off.
    void Modify_Invincible(bool on) { InvincibleCount += on ? 1 : -1; }
    void Modify_MissHP(bool on) { MissHP_Count += on ? 1 : -1; }
    [[nodiscard]] bool GetInvincible() const { return InvincibleCount > 0; }
    [[nodiscard]] bool GetMissHP() const { return MissHP_Count > 0; }
    void Modify_HitCreate2(int32_t count, float percent) {
        // The count adds up but the percent is replaced, so the latest caller's percent applies to
        // all of them, even when that call lowers the count.
        mHitCreate2 += count;
        mHitCreate2Percent = percent;
    }
    void Modify_ThroughEnemy(int32_t count, float ratio);
    // All three arguments are added, so ending an effect means passing the same three values
    // negated: 1, 0.2, 3 is undone by -1, -0.2, -3.
    void Modify_BulletSpeedHitted(int32_t value, float ratio, float time) {
        mBulletSpeedHittedCount += value;
        mBulletSpeedHitted += ratio;
        mBulletSpeedHittedTime += time;
    }
    // Replaces both values, so nothing stacks here and the last call wins.
    void Modify_BulletSpeedRatio(float value, float range) {
        mBulletSpeed1Ratio = value;
        mBulletSpeed1Range = range;
    }
    // Duplicates are kept, one entry per source; RemoveBabyAttribute takes out just the first
    // match, so adds and removes pair up.
    void AddBabyAttribute(const std::string& attribute) { mBabyAttributes.push_back(attribute); }
    void RemoveBabyAttribute(const std::string& attribute);
    void AddBabyLearnSkillId(int32_t id) { mBabySkillIds.push_back(id); }

    // Leaves MaxLevel alone, so the cap set by Init survives a restart of the experience.
    void InitExp() {
        Level = 1;
        Exp = 0.0f;
    }
    // Stores both as given, with no check against MaxLevel; IsMaxLevel therefore compares with >=
    // and also holds for a level above the cap.
    void SetCurrentExpLevel(float exp, int32_t level) {
        Exp = exp;
        Level = level;
    }
    [[nodiscard]] float GetCurrentExp() const { return Exp; }
    [[nodiscard]] int32_t GetLevel() const { return Level; }
    [[nodiscard]] bool IsMaxLevel() const { return Level >= MaxLevel; }

    // Raises the full and the remaining number together, so new charges are usable at once: 1 left
    // of 3 plus 2 gives 3 left of 5.
    void AddShieldCount(int64_t n) {
        Shield_Count += n;
        Shield_CurrentCount += n;
    }
    void ResetShieldCount() { Shield_CurrentCount = Shield_Count; }
    // Uses one shield charge; false when none is left.
    bool GetCanShieldCount();
    // Adds a signed change to the pool, then lets the handle go if the pool lands on 0.
    void UpdateShieldValueChange(int64_t change);
    // The part of a hit the shield takes, out of its remaining hit value.
    int64_t GetShieldHitValue(int64_t value);
    void OnShieldObjUpdate();
    void UpdateShieldValue() { OnShieldObjUpdate(); }
    // Leaves the pool's amount as it is and just repeats the check for an empty pool.
    void ResetShieldHitValue() { OnShieldObjUpdate(); }

    [[nodiscard]] float GetAttack(float attack) const;
    [[nodiscard]] static bool GetMiss(const EntityBase* source) { return source != nullptr; }
    // Passes the value through unchanged, whatever the entity and attribute name.
    [[nodiscard]] static float GetBuffValueInternal(const EntityBase*, const std::string&, float value) {
        return value;
    }
    [[nodiscard]] int32_t HitCreate2() const { return mHitCreate2; }
    [[nodiscard]] int32_t BulletThroughCount() const { return mBulletThroughCount; }
    [[nodiscard]] float HP2AttackRatio() const { return mHP2AttackRatio; }
    [[nodiscard]] int32_t ThroughEnemy() const { return mThroughEnemy; }
    [[nodiscard]] float ThroughRatio() const { return mThroughRatio; }
    [[nodiscard]] int32_t BulletLineCount() const { return mBulletLine; }
    [[nodiscard]] int32_t BulletSputter() const { return mBulletSputter; }

    // Hooks of the earlier design that this layer keeps without effect.
    void InitAttribute() {}
    void InitAfter() {}
    void DeInit() {}
    [[nodiscard]] static int64_t ChangeHP() { return 0; }
    [[nodiscard]] static float GetSpeed() { return 0.0f; }
    [[nodiscard]] static bool GetCanDizzy() { return false; }
    void UpdateBodyScale() {}
    void ExcuteBuffs() {}
    [[nodiscard]] static float GetAttackBase() { return 0.0f; }
    [[nodiscard]] static int64_t GetBodyHit() { return 0; }
    [[nodiscard]] static float GetHP2HPAddPercent() { return 0.0f; }
    [[nodiscard]] static int32_t GetElementCount() { return 0; }
    [[nodiscard]] static bool GetHeadShot() { return false; }
    [[nodiscard]] static bool GetPlayHittedSound() { return false; }
    [[nodiscard]] static bool GetCanTrapHit() { return false; }
};
