// The carrier of a screen's rewarded-video callback: one object per requested video,
// listening to "OnVideoCallBack" while enabled. A Reward pays at most once per carrier:
// the callback is taken out and the listener removed before the callback runs, because
// the object itself only goes at the frame's end and a second Reward drained in the same
// frame would otherwise pay again.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/Handle.h"
#include "services/YEVOPoints.h"

namespace engine {
class GameObject;
}

class RewardVideoMonoObject : public engine::Behaviour {
public:
    std::function<void()> ac;
    // The carrier objects made so far and not yet cleared.
    static inline engine::ContextField<std::vector<engine::Handle<engine::GameObject>>> obj{};

    static void PlayVideo(std::function<void()> callBack, YEVOPoints::ADTrigger trigger);
    static void ClearAll();

    void OnViewVideo(const std::any& value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    bool m_listening = false;
};
