// What the SDK manager asks of the ad manager (rewarded video and interstitial), which
// is installed beside it once it exists. Without one, nothing is ready: every question
// answers false and every request is refused, each with a log line naming the gap.
#pragma once

#include <string>

class AdManagerLink {
public:
    virtual ~AdManagerLink() = default;
    [[nodiscard]] virtual bool IsRewardVideoReady() = 0;
    virtual void LoadRewardVideo() = 0;
    // `trigger` is the trigger text the video is shown for.
    virtual void ShowRewardVideo(const std::string& trigger, bool isClearAll) = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& trigger) = 0;
};
