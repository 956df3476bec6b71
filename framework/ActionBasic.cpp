// The action queue and its action kinds. An action that ended in this very frame is not
// started again in the same frame, so a finished head cannot run twice in one step.
#include "framework/ActionBasic.h"

#include <utility>

#include "engine/core/Time.h"

using namespace engine;

// ---- ActionBase ------------------------------------------------------------------------

void ActionBasic::ActionBase::End() {
    // The end state is complete before the hooks run, so a hook that calls ForceEnd on this action
    // returns at once instead of recursing.
    mEndFrame = Time::FrameCount();
    mIsEnd = true;
    isInit = false;
    OnEnd();
    OnEnd1();
}

void ActionBasic::ActionBase::ForceEnd() {
    if (mIsEnd) return;
    OnForceEnd();
    End();
}

void ActionBasic::ActionBase::Reset() {
    mIsEnd = false;
    isInit = false;
}

void ActionBasic::ActionBase::Init() {
    // An action that ended in frame 7 ignores Init during frame 7, but Init in frame 8 starts it
    // afresh. Reset lifts the same-frame block, because the test needs mIsEnd as well.
    if ((mEndFrame == Time::FrameCount() && mIsEnd) || isInit) return;
    mIsEnd = false;
    OnInit();
    // OnInit may already have ended the action, as ActionDelegate does. Going on would mark an
    // ended action as started and could run its end hooks again.
    if (mIsEnd) return;
    isInit = true;
    // Start conditions are tested after OnInit, so its effects have already happened when an
    // action is refused.
    if (ConditionBase && !ConditionBase()) End();
    if (ConditionBase1 && !ConditionBase1(ConditionBase1Data)) End();
}

void ActionBasic::ActionBase::Update() {
    if (mIsEnd) return;
    // Tested before ConditionContinue, so an action held back by that condition can still be
    // ended.
    if (ConditionUpdate && ConditionUpdate()) {
        End();
        return;
    }
    if (ConditionContinue && !ConditionContinue()) return;
    OnUpdate();
}

// ---- action kinds ----------------------------------------------------------------------

void ActionBasic::ActionDelegate::OnInit() {
    if (action) action();
    if (actionbool) actionbool(resultbool);
    if (actionint) actionint(resultint);
    if (actionstring) actionstring(resultstring);
    End();
}

void ActionBasic::ActionParallel::Add(std::shared_ptr<ActionBase> action) {
    if (action) list.push_back(std::move(action));
}

void ActionBasic::ActionParallel::OnInit() {
    endCount = 0;
    // Only the counting starts over; the children keep their own ended and started marks.
    m_counted.assign(list.size(), false);
}

void ActionBasic::ActionParallel::OnUpdate() {
    // Actions added after the start join the count.
    m_counted.resize(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i) {
        ActionBase& action = *list[i];
        // Init is called every step but does nothing once the child has started. A child that is
        // already ended is not run, only counted below.
        if (!action.IsEnd()) {
            action.Init();
            action.Update();
        }
        // The flag lets each end count once, although an ended child is seen again on every later
        // step.
        if (action.IsEnd() && !m_counted[i]) {
            m_counted[i] = true;
            ++endCount;
        }
    }
    // An empty list ends on its first step, as 0 >= 0.
    if (endCount >= static_cast<int>(list.size())) End();
}

void ActionBasic::ActionParallel::OnForceEnd() {
    for (const auto& action : list) action->ForceEnd();
}

float ActionBasic::ActionWait::Clock() const {
    return ignoreTime ? Time::RealtimeSinceStartup() : Time::GetTime();
}

void ActionBasic::ActionWait::OnInit() {
    startTime = Clock();
}

void ActionBasic::ActionWait::OnUpdate() {
    // Must read the same clock as OnInit, so ignoreTime should not change during a wait. A wait of
    // 0 ends in the step that starts it.
    if (Clock() - startTime >= waitTime) End();
}

void ActionBasic::ActionWaitIgnoreTime::OnInit() {
    startTime = Time::RealtimeSinceStartup();
}

void ActionBasic::ActionWaitIgnoreTime::OnUpdate() {
    if (Time::RealtimeSinceStartup() - startTime >= waitTime) End();
}

void ActionBasic::ActionShowMaskUI::OnInit() {
    End();
}

// ---- ActionBasic -----------------------------------------------------------------------

void ActionBasic::Init(bool ignoreTimeScale) {
    mIgnoreTimeScale = ignoreTimeScale;
    OnInit1();
}

void ActionBasic::DeInit() {
    OnDeInit();
    ActionClear();
}

void ActionBasic::ActionClear() {
    // Queued actions are dropped without being ended, so their end hooks do not run.
    actionList.clear();
    actionCount = 0;
    actionIndex = 0;
    OnActionClear();
}

void ActionBasic::AddAction(std::shared_ptr<ActionBase> action) {
    if (!action) return;
    actionList.push_back(std::move(action));
    actionCount = static_cast<int>(actionList.size());
}

void ActionBasic::AddActionWait(float seconds) {
    auto wait = std::make_shared<ActionWait>();
    wait->waitTime = seconds;
    // Copied when the wait is queued; a later Init of the queue does not alter waits already in
    // it.
    wait->ignoreTime = mIgnoreTimeScale;
    AddAction(std::move(wait));
}

void ActionBasic::AddActionIgnoreWait(float seconds) {
    auto wait = std::make_shared<ActionWaitIgnoreTime>();
    wait->waitTime = seconds;
    AddAction(std::move(wait));
}

void ActionBasic::AddActionDelegate(std::function<void()> callback) {
    auto delegate = std::make_shared<ActionDelegate>();
    delegate->action = std::move(callback);
    AddAction(std::move(delegate));
}

void ActionBasic::AddActionWaitDelegate(float seconds, std::function<void()> callback) {
    // Two separate queue entries: the step that ends the wait removes it, and the callback runs on
    // the following step.
    AddActionWait(seconds);
    AddActionDelegate(std::move(callback));
}

void ActionBasic::AddActionIgnoreWaitDelegate(float seconds, std::function<void()> callback) {
    AddActionIgnoreWait(seconds);
    AddActionDelegate(std::move(callback));
}

void ActionBasic::OnUpdate(float delta) {
    (void)delta;
    if (actionList.empty()) return;
    // Held here: the action's callbacks may clear the queue.
    const std::shared_ptr<ActionBase> head = actionList.front();
    update_action = head;
    head->Init();
    head->Update();
    // A callback may have cleared or refilled the queue, so the front is removed only if it is
    // still the action just stepped; otherwise a newly queued action would be lost unrun.
    if (head->IsEnd() && !actionList.empty() && actionList.front() == head) {
        actionList.erase(actionList.begin());
        actionCount = static_cast<int>(actionList.size());
    }
}
