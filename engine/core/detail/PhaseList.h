// The behaviours that run in one frame phase (FixedUpdate, Update or LateUpdate), in
// creation order. Removal leaves a hole; additions wait in a pending list until the
// next run, so callbacks may add, remove and destroy freely while the list runs.
// Each member is kept with its instance id, and a removal finds it by that id: the list
// is rebuilt whenever pooled objects wake among older ones (every frame of a battle),
// and it then never has to write each member's position back into the behaviour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Behaviour;
}

namespace engine::detail {

enum Phase : uint8_t { kPhaseFixedUpdate = 0, kPhaseUpdate = 1, kPhaseLateUpdate = 2, kPhaseCount = 3 };

class PhaseList {
public:
    explicit PhaseList(Phase phase) : m_phase(phase) {}

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    void Clear();
    [[nodiscard]] size_t Count() const { return m_items.size() - m_holes + m_pending.size(); }

    // Calls `call(behaviour, index)` for every member in creation order. A member that is
    // removed meanwhile is skipped; one added meanwhile waits for the next run.
    template <typename Call>
    void Run(Call&& call) {
        Prepare();
        const size_t count = m_items.size();
        for (size_t i = 0; i < count; ++i) {
            if (Behaviour* behaviour = m_items[i].behaviour) call(behaviour, i);
        }
    }
    // True while `behaviour` still sits at `index` (it was not removed by its own call).
    [[nodiscard]] bool StillAt(const Behaviour* behaviour, size_t index) const {
        return index < m_items.size() && m_items[index].behaviour == behaviour;
    }

private:
    struct Member {
        Behaviour* behaviour = nullptr;  // null once removed: a hole
        int id = 0;                      // its instance id, kept in a hole too so the order holds
    };
    void Prepare();

    Phase m_phase;
    std::vector<Member> m_items;    // sorted by id, each id at most once
    std::vector<Member> m_pending;  // no holes
    std::vector<Member> m_merged;   // the other buffer of a merge, kept for the next one
    size_t m_holes = 0;
};

}  // namespace engine::detail
