// One ad kind's listener set. Every listener may be empty; each Func* calls its listener
// when one is set and does nothing otherwise.
#pragma once

#include <functional>
#include <string>

class ADAction {
public:
    using Listener = std::function<void()>;
    using FailListener = std::function<void(const std::string&)>;

    Listener onLoad;
    FailListener onLoadFail;
    Listener onShow;
    Listener onClick;
    Listener onReward;
    Listener onClose;

    void FuncOnLoad() const { Call(onLoad); }
    void FuncOnLoadFail(const std::string& reason) const {
        if (onLoadFail) onLoadFail(reason);
    }
    void FuncOnShow() const { Call(onShow); }
    void FuncOnClick() const { Call(onClick); }
    void FuncOnReward() const { Call(onReward); }
    void FuncOnClose() const { Call(onClose); }

private:
    // A copy runs, so a listener that replaces the set while it runs stays alive.
    static void Call(const Listener& listener) {
        if (Listener copy = listener) copy();
    }
};
