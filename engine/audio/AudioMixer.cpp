// The table of mixer groups.
#include "engine/audio/AudioMixer.h"

#include <string>
#include <vector>

namespace engine {

namespace {

// Keeps the mixer groups in one list that is searched by name. The functions reach it through
// Table(), which makes the master whenever it is missing, so no setup call is needed and Reset
// only has to empty the table.
struct Groups {
    std::shared_ptr<AudioMixerGroup> master;
    std::vector<std::shared_ptr<AudioMixerGroup>> all;  // the master first
};

Groups& Table() {
    static Groups groups;
    if (groups.master == nullptr) {
        groups.master = std::make_shared<AudioMixerGroup>(std::string(AudioMixer::kMasterName), nullptr);
        groups.all.push_back(groups.master);
    }
    return groups;
}

}  // namespace

const std::shared_ptr<AudioMixerGroup>& AudioMixer::Master() {
    return Table().master;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::GetGroup(std::string_view name, std::string_view parentName) {
    if (name.empty()) return Master();
    if (auto found = FindGroup(name)) return found;
    // The parent matters only for a new group; one found above keeps the parent it has.
    std::shared_ptr<AudioMixerGroup> parent = parentName.empty() ? nullptr : FindGroup(parentName);
    if (parent == nullptr) parent = Master();
    auto group = std::make_shared<AudioMixerGroup>(std::string(name), std::move(parent));
    Table().all.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (const auto& group : Table().all) {
        if (group->GetName() == name) return group;
    }
    return nullptr;
}

void AudioMixer::Reset() {
    Groups& groups = Table();
    groups.all.clear();
    // The null master is what makes the next Table() call build a new one.
    groups.master = nullptr;
}

}  // namespace engine
