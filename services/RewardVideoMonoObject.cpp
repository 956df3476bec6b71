/*
 * Ties a screen's reward callback to the video shown for it. PlayVideo retires earlier carriers,
 * arms a new one and asks SDKManager for the ad; the payout comes back as an OnVideoCallBack
 * event, which OnViewVideo turns into one call of the callback. The carriers share the obj list,
 * which ClearAll walks to disarm and destroy them.
 */
#include "services/RewardVideoMonoObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "services/SDKManager.h"
#include "services/VideoCallBack.h"

void RewardVideoMonoObject::PlayVideo(std::function<void()> callBack, YEVOPoints::ADTrigger trigger) {
    ClearAll();
    engine::GameObject* object = engine::GameObject::Create("RewardVideoMonoObject");
    auto* carrier = object->AddComponent<RewardVideoMonoObject>();
    carrier->ac = std::move(callBack);
    obj.Get().emplace_back(object);
    // False matters here: with true, ShowRewardAd would run ClearAll itself and disarm the carrier
    // made just above.
    SDKManager::Instance().ShowRewardAd(trigger, false);
}

void RewardVideoMonoObject::ClearAll() {
    for (const auto& handle : obj.Get()) {
        engine::GameObject* object = handle.Get();
        // A carrier that has paid destroys its own object but leaves its handle in the list.
        if (object == nullptr) continue;
        // Disarmed at once: the object goes only at the frame's end, and while an ad is in
        // front no frame ends before the next video's reward is raised.
        if (auto* carrier = object->GetComponent<RewardVideoMonoObject>()) {
            carrier->ac = nullptr;
            carrier->Unsubscribe();
        }
        Destroy(object);
    }
    obj.Get().clear();
}

void RewardVideoMonoObject::OnEnable() {
    engine::Log::Info("[tq] RewardVideoMonoObject OnEnable");
    EventManager::Instance().AddListener(EventNames::OnVideoCallBack,
                                         {this, &RewardVideoMonoObject::OnViewVideo});
    m_listening = true;
}

void RewardVideoMonoObject::OnDisable() {
    engine::Log::Info("[tq] RewardVideoMonoObject OnDisable");
    Unsubscribe();
}

void RewardVideoMonoObject::OnDestroy() {
    engine::Log::Info("[tq] RewardVideoMonoObject OnDestroy");
    Unsubscribe();
}

void RewardVideoMonoObject::Unsubscribe() {
    // Several paths end here for one carrier, such as ClearAll followed by OnDestroy; the flag
    // lets only the first one remove the listener.
    if (!m_listening) return;
    m_listening = false;
    EventManager::Instance().RemoveListener(EventNames::OnVideoCallBack,
                                            {this, &RewardVideoMonoObject::OnViewVideo});
}

void RewardVideoMonoObject::OnViewVideo(const std::any& value) {
    if (!value.has_value()) {
        engine::Log::Info("[tq] OnViewVideo play video callback value=");
        return;
    }
    // Anything but a VideoCallBack throws here, and the bus hands that to the raiser.
    const VideoCallBack callBack = std::any_cast<VideoCallBack>(value);
    engine::Log::Info("[tq] OnViewVideo play video callback value={}", static_cast<int>(callBack));
    // Other results leave the carrier armed, so a Reward that follows still pays.
    if (callBack != VideoCallBack::Reward) return;
    std::function<void()> reward = std::move(ac);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    ac = nullptr;
    Unsubscribe();
    // Runs from a local, so a callback that starts another video, whose ClearAll empties ac, does
    // not destroy the function while it is running.
    if (reward) reward();
    Destroy(GetGameObject());
}
