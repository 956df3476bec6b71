// A volume bus: sources routed to a group are scaled by its volume and by every group
// above it up to the master, and silenced while any of them is muted.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
        : m_name(std::move(name)), m_parent(std::move(parent)) {}

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    // Null for the master group.
    [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& GetParent() const { return m_parent; }
    // The product of the volumes from here to the master, 0 when one of them is muted.
    [[nodiscard]] float GetEffectiveVolume() const;

    float volume = 1.0f;  // 0 to 1
    bool mute = false;

private:
    std::string m_name;
    std::shared_ptr<AudioMixerGroup> m_parent;
};

}  // namespace engine
