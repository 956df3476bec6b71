// The mixer's groups by name: "Master" always exists, others are made on first request
// under the master (or under a named parent). Groups outlive engine resets; Reset gives
// a fresh master. Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer {
public:
    static constexpr std::string_view kMasterName = "Master";

    [[nodiscard]] static const std::shared_ptr<AudioMixerGroup>& Master();
    // The group of that name, made under `parentName` (the master when empty or unknown)
    // when it does not exist yet; the master for an empty name.
    static std::shared_ptr<AudioMixerGroup> GetGroup(std::string_view name, std::string_view parentName = {});
    // Null when no group has that name.
    [[nodiscard]] static std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);
    // Drops every group; the next call makes a fresh master (tests).
    static void Reset();
};

}  // namespace engine
