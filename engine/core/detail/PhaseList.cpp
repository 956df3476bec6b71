// Keeping a frame phase's members sorted by creation without touching the list mid-run.
#include "engine/core/detail/PhaseList.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"

namespace engine::detail {

void PhaseList::Add(Behaviour& behaviour) {
    if (behaviour.m_phaseState[m_phase] != kNotInPhase) return;
    behaviour.m_phaseState[m_phase] = kPendingInPhase;
    m_pending.push_back({&behaviour, behaviour.GetInstanceId()});
}

void PhaseList::Remove(Behaviour& behaviour) {
    const int8_t state = behaviour.m_phaseState[m_phase];
    if (state == kNotInPhase) return;
    behaviour.m_phaseState[m_phase] = kNotInPhase;
    if (state == kPendingInPhase) {
        std::erase_if(m_pending, [&behaviour](const Member& m) { return m.behaviour == &behaviour; });
        return;
    }
    const int id = behaviour.GetInstanceId();
    const auto member = std::lower_bound(m_items.begin(), m_items.end(), id,
                                         [](const Member& m, int wanted) { return m.id < wanted; });
    const bool listed = member != m_items.end() && member->behaviour == &behaviour;
    assert(listed);
    if (!listed) return;
    member->behaviour = nullptr;
    ++m_holes;
}

void PhaseList::Clear() {
    for (const Member& member : m_items) {
        if (member.behaviour) member.behaviour->m_phaseState[m_phase] = kNotInPhase;
    }
    for (const Member& member : m_pending) member.behaviour->m_phaseState[m_phase] = kNotInPhase;
    m_items.clear();
    m_pending.clear();
    m_holes = 0;
}

void PhaseList::Prepare() {
    auto isHole = [](const Member& m) { return m.behaviour == nullptr; };
    if (m_pending.empty()) {
        // Holes cost a branch each while running; squeeze them out once they are a quarter.
        if (m_holes * 4 > m_items.size()) {
            std::erase_if(m_items, isHole);
            m_holes = 0;
        }
        return;
    }
    auto byId = [](const Member& a, const Member& b) { return a.id < b.id; };
    std::sort(m_pending.begin(), m_pending.end(), byId);
    for (const Member& member : m_pending) member.behaviour->m_phaseState[m_phase] = kInPhase;
    if (m_items.empty() || m_items.back().id < m_pending.front().id) {
        // The usual case: the newcomers were created after everything already here (holes
        // included, so no id is listed twice).
        m_items.insert(m_items.end(), m_pending.begin(), m_pending.end());
    } else {
        // A pooled object woken again joins among older members, perhaps where its own hole
        // is: the merge leaves the holes out. The two buffers take turns, so merging
        // allocates nothing once they have their size.
        m_merged.clear();
        // With half as much again to spare: sized exactly, each new peak of members would
        // allocate both buffers once more.
        const size_t needed = m_items.size() - m_holes + m_pending.size();
        if (m_merged.capacity() < needed) m_merged.reserve(needed + needed / 2);
        auto next = m_pending.begin();
        for (const Member& member : m_items) {
            if (isHole(member)) continue;
            for (; next != m_pending.end() && next->id < member.id; ++next) m_merged.push_back(*next);
            m_merged.push_back(member);
        }
        m_merged.insert(m_merged.end(), next, m_pending.end());
        m_items.swap(m_merged);
        m_merged.clear();
        m_holes = 0;
    }
    m_pending.clear();
}

}  // namespace engine::detail
