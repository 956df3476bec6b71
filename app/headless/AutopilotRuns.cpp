/*
 * Plays whole games without a window, with a pilot acting on a booted world one 1/60 s frame at a
 * time. RunAutopilotBatch builds an AutopilotRun per seed; its constructor boots the world, Play
 * repeats Frame until IsDone, and its destructor takes the world down. The engine is shared by the
 * whole process, so one run has to be gone before the next is built.
 */
#include "app/headless/AutopilotRuns.h"

#include <unistd.h>

#include <string>

#include "app/headless/HeadlessRunner.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "platform/ads/AdFront.h"
#include "platform/ads/HouseAdSdk.h"
#include "platform/ads/MediationSdk.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kRewardClip = "Video/reward_ad.ogv";

autopilot::PilotOptions PilotOptionsOf(const HeadlessOptions& options, uint64_t seed) {
    autopilot::PilotOptions pilot;
    pilot.seed = seed;
    pilot.chapter = options.chapter;
    pilot.revive = options.reviveByVideo ? autopilot::ReviveChoice::Video : autopilot::ReviveChoice::Decline;
    return pilot;
}

// Process id and seed keep parallel processes and successive runs apart: process 4242 with seed 7
// gets vk-autopilot-4242-7.
std::filesystem::path OwnPrefsFolder(uint64_t seed) {
    return std::filesystem::temp_directory_path() /
           ("vk-autopilot-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
}

}  // namespace

AutopilotRun::AutopilotRun(const HeadlessOptions& options, uint64_t seed)
    : m_options(options), m_pilot(PilotOptionsOf(options, seed)) {
    m_frameLimit = options.framesGiven ? options.frames : kAutopilotFrameLimit;
    std::string prefs = options.prefsFolder;
    if (prefs.empty()) {
        m_ownPrefs = OwnPrefsFolder(seed);
        // A folder left by an earlier process with the same id would bring back an old player.
        std::filesystem::remove_all(m_ownPrefs);
        prefs = m_ownPrefs.string();
    }
    // House ads that answer at once, with every frame waiting for their thread: the frame
    // that hears an ad event is then the same in every run.
    platform::ads::HouseAdSettings ads;
    ads.rewardReadySeconds = 0.0;
    ads.interstitialReadySeconds = 0.0;
    ads.bannerLoadSeconds = 0.0;
    ads.rewardClip = engine::ContentPaths::Resolve(kRewardClip).value_or(std::filesystem::path(kRewardClip));
    m_ads = std::make_shared<platform::ads::HouseAdSdk>(std::move(ads));
    // A failed boot is kept in m_started; IsDone is then true and Play makes no frame.
    m_started = BootHeadlessWorld(options, prefs, seed, m_ads);
}

// The ads stop before the engine they report to. Preferences are closed before their own folder is
// removed, and the error code keeps that removal from throwing out of a destructor.
AutopilotRun::~AutopilotRun() {
    platform::ads::ShutdownMediationSdk();
    engine::Engine::Get().Reset();
    if (!m_ownPrefs.empty()) {
        engine::Prefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(m_ownPrefs, ignored);
    } else {
        engine::Prefs::Save();
    }
}

void AutopilotRun::StartAnotherRun(uint64_t seed) {
    m_pilot = autopilot::Autopilot(PilotOptionsOf(m_options, seed));
    m_frames = 0;
}

bool AutopilotRun::IsDone() const {
    return !m_started || m_pilot.IsDone() || m_frames >= m_frameLimit;
}

// A frame spent on an ad counts towards the limit too, and the pilot steps after either kind.
void AutopilotRun::Frame() {
    m_ads->WaitUntilIdle();
    if (!platform::ads::StepAdInFront(kFrameSeconds)) engine::Engine::Get().Tick();
    ++m_frames;
    m_pilot.Step();
}

autopilot::RunRecord AutopilotRun::Play() {
    while (!IsDone()) Frame();
    return Record();
}

autopilot::RunRecord AutopilotRun::Record() const {
    autopilot::RunRecord record = m_pilot.Record();
    // An end the pilot reached on the very last frame is kept.
    if (record.end == autopilot::RunEnd::None && m_frames >= m_frameLimit)
        record.end = autopilot::RunEnd::FrameLimit;
    record.frames = m_frames;
    record.simulatedSeconds = m_frames * kFrameSeconds;
    return record;
}

// Seed 5 with 3 runs plays seeds 5, 6 and 7. A failed boot ends the batch with the records so far.
std::vector<autopilot::RunRecord> RunAutopilotBatch(
    const HeadlessOptions& options, const std::function<void(const autopilot::RunRecord&)>& onRun) {
    std::vector<autopilot::RunRecord> records;
    for (int i = 0; i < options.runs; ++i) {
        AutopilotRun run(options, options.seed + static_cast<uint64_t>(i));
        if (!run.Started()) break;
        records.push_back(run.Play());
        if (onRun) onRun(records.back());
    }
    return records;
}
