// ActionBasic, a queue of actions run one at a time: each step starts the head action
// and steps it; an action ends by itself, by its update condition or by a forced end,
// and the next one starts at the next step. Optional conditions can refuse an action at
// its start (it ends at once) or skip its step for a frame. Every entity owns one.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ActionBasic {
public:
    class ActionBase {
    public:
        virtual ~ActionBase() = default;

        [[nodiscard]] bool IsEnd() const { return mIsEnd; }
        void SetIsEnd(bool isEnd) { mIsEnd = isEnd; }
        // Marks it ended (in this frame), then OnEnd and OnEnd1.
        void End();
        // When not ended: OnForceEnd, then End.
        void ForceEnd();
        // Clears the ended and started marks, so that it can run again.
        void Reset();
        // Starts it unless it ended in this very frame or already started. A start
        // condition that fails ends it at once.
        void Init();
        // One step: none once ended; the update condition may end it, the continue
        // condition may skip the step.
        void Update();

        std::string name;
        engine::Handle<engine::Component> m_Entity;           // the owning entity, when any
        std::function<bool()> ConditionBase;                  // start condition
        std::function<bool(const std::any&)> ConditionBase1;  // start condition on ConditionBase1Data
        std::any ConditionBase1Data;
        std::function<bool()> ConditionUpdate;    // true ends the action
        std::function<bool()> ConditionContinue;  // false skips this frame's step
        int mEndFrame = -1;                       // frame of the last end
        bool mIsEnd = false;
        bool isInit = false;

    protected:
        virtual void OnInit() {}
        virtual void OnUpdate() {}
        virtual void OnForceEnd() {}
        virtual void OnEnd() {}
        virtual void OnEnd1() {}
    };

    // Calls each of its callbacks that is set, with its stored value, at its start, and ends.
    class ActionDelegate : public ActionBase {
    public:
        std::function<void()> action;
        std::function<void(bool)> actionbool;
        bool resultbool = false;
        std::function<void(int)> actionint;
        int resultint = 0;
        std::function<void(const std::string&)> actionstring;
        std::string resultstring;

    protected:
        void OnInit() override;
    };

    // Runs all its actions side by side; ends when every one has ended. A forced end
    // forces each of them to end.
    class ActionParallel : public ActionBase {
    public:
        void Add(std::shared_ptr<ActionBase> action);

        std::vector<std::shared_ptr<ActionBase>> list;
        int endCount = 0;

    protected:
        void OnInit() override;
        void OnUpdate() override;
        void OnForceEnd() override;

    private:
        std::vector<bool> m_counted;  // per action: its end was counted
    };

    // Ends once waitTime seconds have passed since its start, on game time, or on real
    // time with ignoreTime.
    class ActionWait : public ActionBase {
    public:
        float startTime = 0.0f;
        float waitTime = 0.0f;  // seconds
        bool ignoreTime = false;

    protected:
        void OnInit() override;
        void OnUpdate() override;

    private:
        [[nodiscard]] float Clock() const;
    };

    // Ends once waitTime real seconds have passed since its start.
    class ActionWaitIgnoreTime : public ActionBase {
    public:
        float startTime = 0.0f;
        float waitTime = 0.0f;  // seconds

    protected:
        void OnInit() override;
        void OnUpdate() override;
    };

    // Ends at once at its start.
    class ActionShowMaskUI : public ActionBase {
    public:
        bool show = false;

    protected:
        void OnInit() override;
    };

    // Ends only through a condition or a forced end.
    class ActionUIBase : public ActionBase {};

    virtual ~ActionBasic() = default;

    // Stores whether waits run on real time, then OnInit1.
    void Init(bool ignoreTimeScale);
    // OnDeInit, then ActionClear.
    void DeInit();
    // Empties the queue, then OnActionClear.
    void ActionClear();
    void AddAction(std::shared_ptr<ActionBase> action);
    // A wait of `seconds` on the queue's time (game time unless Init asked for real time).
    void AddActionWait(float seconds);
    // A wait of `seconds` on real time.
    void AddActionIgnoreWait(float seconds);
    void AddActionDelegate(std::function<void()> callback);
    void AddActionWaitDelegate(float seconds, std::function<void()> callback);
    void AddActionIgnoreWaitDelegate(float seconds, std::function<void()> callback);
    [[nodiscard]] int GetActionCount() const { return actionCount; }

    // One step: starts and steps the head action, and drops it once ended. At most one
    // action starts per step. `delta` is not used.
    virtual void OnUpdate(float delta);

    std::vector<std::shared_ptr<ActionBase>> actionList;
    int actionCount = 0;
    int actionIndex = 0;
    bool mIgnoreTimeScale = false;
    std::shared_ptr<ActionBase> update_action;  // the action stepped last

protected:
    virtual void OnInit1() {}
    virtual void OnDeInit() {}
    virtual void OnActionClear() {}
};
