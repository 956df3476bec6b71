/*
 * Imitates a mediation SDK by turning requests into timed calls on one worker thread. Schedule
 * keeps the calls in a list sorted by due time, Run takes out those that are due, and Deliver
 * hands each event to the game's handler. m_lock guards the list, the handlers, the call record
 * and the quit flag; the ready flags are atomic because they are set on the worker thread and read
 * outside it. Callbacks must be switched on and handlers set before an event is delivered, or it
 * is dropped. Shutdown is final, as Schedule ignores later calls.
 */
#include "platform/ads/HouseAdSdk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "platform/ads/AdFront.h"

namespace platform::ads {

namespace {

constexpr int kNoFillCode = 509;
constexpr int kBannerOverlayOrder = 1 << 19;  // over the game, under a full-window ad

}  // namespace

HouseAdSdk::HouseAdSdk(HouseAdSettings settings) : m_settings(std::move(settings)) {
    // The installed SDK is joined by a static's destructor at exit: what Shutdown touches
    // must be made before it, so that it is destroyed after it.
    engine::RenderPipeline::RemoveOverlay(-1);
    (void)AdFront::Active();
}

HouseAdSdk::~HouseAdSdk() {
    Shutdown();
}

void HouseAdSdk::Record(std::string call) {
    std::lock_guard guard(m_lock);
    m_calls.push_back(std::move(call));
}

std::vector<std::string> HouseAdSdk::Calls() const {
    std::lock_guard guard(m_lock);
    return m_calls;
}

std::thread::id HouseAdSdk::ThreadId() const {
    std::lock_guard guard(m_lock);
    return m_thread.get_id();
}

void HouseAdSdk::Schedule(double delaySeconds, std::function<void()> run) {
    const auto due =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(delaySeconds));
    {
        std::lock_guard guard(m_lock);
        if (m_quit) return;
        // The thread starts with the first scheduled call. It needs m_lock before anything else,
        // so it cannot look at the list until the entry is in it.
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
        const auto at =
            std::upper_bound(m_pending.begin(), m_pending.end(), due,
                             [](SteadyTime time, const Pending& pending) { return time < pending.due; });
        m_pending.insert(at, Pending{due, std::move(run)});
    }
    m_wake.notify_all();
}

// The SDK's thread: runs what is due, one at a time, outside the lock.
void HouseAdSdk::Run() {
    std::unique_lock guard(m_lock);
    while (!m_quit) {
        // Both waits go back to the top of the loop, since a wake may mean a new earlier entry, a
        // shutdown or nothing at all.
        if (m_pending.empty()) {
            m_wake.wait(guard);
            continue;
        }
        // A copy: the list may grow (and move) while this thread waits.
        const SteadyTime due = m_pending.front().due;
        if (std::chrono::steady_clock::now() < due) {
            m_wake.wait_until(guard, due);
            continue;
        }
        // The entry leaves the list before the lock is released, as Schedule or Shutdown may
        // change the list during the call. The call runs unlocked because Deliver takes m_lock,
        // which is not recursive.
        std::function<void()> run = std::move(m_pending.front().run);
        m_pending.erase(m_pending.begin());
        m_running = true;
        guard.unlock();
        run();
        guard.lock();
        m_running = false;
        m_idle.notify_all();
    }
    m_idle.notify_all();
}

void HouseAdSdk::WaitUntilIdle() {
    std::unique_lock guard(m_lock);
    // The list is sorted, so checking its front is enough; m_running covers a call already taken
    // off the list. Waiting here from inside a handler would block until Shutdown, as m_running
    // stays true for that long.
    m_idle.wait(guard, [this] {
        return m_quit || !m_thread.joinable() ||
               (!m_running &&
                (m_pending.empty() || m_pending.front().due > std::chrono::steady_clock::now()));
    });
}

template <typename Handler, typename... Args>
void HouseAdSdk::Deliver(Handler MediationEvents::*event, const Args&... args) {
    // The handler is copied under the lock and called after it, so it may call back into the SDK.
    // Whether callbacks are on is checked at delivery, not when the event was scheduled.
    Handler handler;
    {
        std::lock_guard guard(m_lock);
        if (!m_clientCallbacks) return;
        handler = m_events.*event;
    }
    if (handler) handler(args...);
}

void HouseAdSdk::Shutdown() {
    // The hooks of a front opened here capture this object, so the front goes first, without
    // running them.
    if (AdFront::Active() != nullptr) AdFront::DiscardActive();
    std::thread thread;
    {
        std::lock_guard guard(m_lock);
        m_quit = true;
        m_pending.clear();
        // Taking the thread out lets a second Shutdown find nothing to join. The join waits until
        // the lock is released, since Run needs the lock to see m_quit. A call in progress
        // finishes first, so Shutdown must not come from the SDK's own thread.
        thread = std::move(m_thread);
    }
    m_wake.notify_all();
    m_idle.notify_all();
    if (thread.joinable()) thread.join();
    if (m_bannerOverlay >= 0) engine::RenderPipeline::RemoveOverlay(m_bannerOverlay);
    m_bannerOverlay = -1;
}

void HouseAdSdk::SetClientSideCallbacks(bool enabled) {
    // Recorded before locking, because Record takes the same non-recursive mutex.
    Record(enabled ? "SetClientSideCallbacks(true)" : "SetClientSideCallbacks(false)");
    std::lock_guard guard(m_lock);
    m_clientCallbacks = enabled;
}

void HouseAdSdk::SetEvents(MediationEvents events) {
    Record("SetEvents()");
    std::lock_guard guard(m_lock);
    m_events = std::move(events);
}

std::string HouseAdSdk::GetAdvertiserId() {
    Record("GetAdvertiserId()");
    return m_settings.advertiserId;
}

void HouseAdSdk::ValidateIntegration() {
    Record("ValidateIntegration()");
    engine::Log::Info("HouseAds: integration is complete (desktop house ads, no network)");
}

void HouseAdSdk::ScheduleRewardAvailable() {
    if (m_settings.noFill) return;
    Schedule(m_settings.rewardReadySeconds, [this] {
        // The flag goes up before the event, so a handler that asks at once finds the ad
        // available.
        m_rewardAvailable.store(true);
        Deliver(&MediationEvents::rewardedAvailabilityChanged, true);
    });
}

void HouseAdSdk::Init(const std::string& appKey) {
    Record("Init(" + appKey + ")");
    ScheduleRewardAvailable();
}

bool HouseAdSdk::IsRewardedVideoAvailable() {
    return m_rewardAvailable.load();
}

void HouseAdSdk::ShowRewardedVideo() {
    Record("ShowRewardedVideo()");
    // The exchange tests and spends the ad in one step, so one availability cannot give two shows.
    if (!m_rewardAvailable.exchange(false)) {
        Schedule(0.0, [this] {
            Deliver(&MediationEvents::rewardedShowFailed, AdError{kNoFillCode, "no fill"});
        });
        return;
    }
    AdFront::Hooks hooks;
    // The hooks run on the thread that steps or closes the front, so they only schedule, and the
    // events still arrive on the SDK's thread. Closing before the count-down ends brings
    // rewardedClosed without rewardedRewarded.
    hooks.rewardEarned = [this] {
        Schedule(0.0, [this] {
            Deliver(&MediationEvents::rewardedRewarded);
            Deliver(&MediationEvents::rewardedEnded);
        });
    };
    hooks.closed = [this] {
        Schedule(0.0, [this] { Deliver(&MediationEvents::rewardedClosed); });
        ScheduleRewardAvailable();
    };
    auto front =
        std::make_unique<AdFront>(m_settings.rewardClip, m_settings.rewardCountdownSeconds, std::move(hooks));
    if (!AdFront::Open(std::move(front))) {
        // Another front is open, so this ad was not used and its availability is given back.
        m_rewardAvailable.store(true);
        Schedule(0.0, [this] {
            Deliver(&MediationEvents::rewardedShowFailed, AdError{1, "an ad is showing"});
        });
        return;
    }
    Schedule(0.0, [this] {
        Deliver(&MediationEvents::rewardedAvailabilityChanged, false);
        Deliver(&MediationEvents::rewardedOpened);
        Deliver(&MediationEvents::rewardedStarted);
    });
}

void HouseAdSdk::LoadInterstitial() {
    Record("LoadInterstitial()");
    if (m_settings.noFill) {
        Schedule(m_settings.interstitialReadySeconds, [this] {
            Deliver(&MediationEvents::interstitialLoadFailed, AdError{kNoFillCode, "no fill"});
        });
        return;
    }
    Schedule(m_settings.interstitialReadySeconds, [this] {
        m_interstitialReady.store(true);
        Deliver(&MediationEvents::interstitialReady);
    });
}

bool HouseAdSdk::IsInterstitialReady() {
    return m_interstitialReady.load();
}

void HouseAdSdk::ShowInterstitial() {
    Record("ShowInterstitial()");
    // Each show spends the ready flag; the next one needs another LoadInterstitial.
    if (!m_interstitialReady.exchange(false)) {
        Schedule(0.0, [this] {
            Deliver(&MediationEvents::interstitialShowFailed,
                    AdError{kNoFillCode, "no interstitial is ready"});
        });
        return;
    }
    // The house interstitial is a moment's card: opened, shown and closed at once.
    Schedule(0.0, [this] {
        Deliver(&MediationEvents::interstitialOpened);
        Deliver(&MediationEvents::interstitialShowSucceeded);
        Deliver(&MediationEvents::interstitialClosed);
    });
}

void HouseAdSdk::LoadBanner(BannerSize size, BannerPosition position) {
    (void)size;
    Record(position == BannerPosition::Bottom ? "LoadBanner(Standard, Bottom)" : "LoadBanner(Standard, Top)");
    if (m_settings.noFill) {
        Schedule(m_settings.bannerLoadSeconds, [this] {
            Deliver(&MediationEvents::bannerLoadFailed, AdError{kNoFillCode, "no fill"});
        });
        return;
    }
    Schedule(m_settings.bannerLoadSeconds, [this] {
        m_bannerLoaded.store(true);
        Deliver(&MediationEvents::bannerLoaded);
    });
    // The overlay is added now, on the calling thread, and draws nothing until the SDK's thread
    // sets m_bannerLoaded.
    DisplayBanner();
}

bool HouseAdSdk::IsBannerDrawn() const {
    return m_bannerOverlay >= 0 && m_bannerLoaded.load();
}

// A loaded banner shows itself, as a phone's does, but only when the settings ask.
void HouseAdSdk::DisplayBanner() {
    if (!m_settings.drawBanner || m_bannerOverlay >= 0) return;
    m_bannerOverlay = engine::RenderPipeline::AddScreenOverlay(
        [this](engine::RenderDevice& device) {
            if (!m_bannerLoaded.load()) return;
            // The strip keeps a 320 to 50 shape: a surface 640 wide gets a height of 100, with
            // text of size 40 at (30, 70).
            const float height = std::round(static_cast<float>(device.GetWidth()) * 50.0f / 320.0f);
            device.FillRect({0.0f, 0.0f, static_cast<float>(device.GetWidth()), height},
                            {0.95f, 0.72f, 0.19f});
            if (const auto font = engine::Font::Default())
                device.DrawText(*font, height * 0.4f, {height * 0.3f, height * 0.7f}, "Volley Knight",
                                {0.07f, 0.12f, 0.28f});
        },
        kBannerOverlayOrder);
}

void HouseAdSdk::DestroyBanner() {
    Record("DestroyBanner()");
    if (m_bannerOverlay >= 0) engine::RenderPipeline::RemoveOverlay(m_bannerOverlay);
    m_bannerOverlay = -1;
    m_bannerLoaded.store(false);
}

void HouseAdSdk::OnApplicationPause(bool paused) {
    Record(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
}

}  // namespace platform::ads
