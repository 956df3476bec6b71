// The headless runner: the game's scenes on the stepped clock with no window, for tests,
// benchmarks and machines without a display. Prints one JSON summary at the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/HeadlessOptions.h"

namespace platform::ads {
class MediationSdk;
}

struct HeadlessSummary {
    int frames = 0;
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    size_t peakObjects = 0;
    int logErrors = 0;  // error and exception lines written during the run
    std::string activeScene;
    std::string gameState;  // the run controller's state at the end ("Loading", ...); empty without one
    std::vector<std::string> screenshots;  // files written, in order
    bool started = false;                  // false when the build list or the first scene could not load

    [[nodiscard]] nlohmann::json ToJson() const;
};

// Sets the engine up from the options, loads the first scene and runs the frames.
HeadlessSummary RunHeadless(const HeadlessOptions& options);

// A fresh world as the options set it up, on the preference folder named (none: the
// player's own), its draws seeded with `seed`, with the first scene loaded; false when
// the scene documents or the first scene could not be loaded. `ads`, when given, takes
// the place of the house ads the services install.
bool BootHeadlessWorld(const HeadlessOptions& options, const std::string& prefsFolder, uint64_t seed,
                       const std::shared_ptr<platform::ads::MediationSdk>& ads = nullptr);
