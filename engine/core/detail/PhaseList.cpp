// Keeping a frame phase's members sorted by creation without touching the list mid-run.
#include "engine/core/detail/PhaseList.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace engine::detail {

namespace {
bool CreatedBefore(const Behaviour* a, const Behaviour* b) {
    return a->GetInstanceId() < b->GetInstanceId();
}
}  // namespace

void PhaseList::Add(Behaviour& behaviour) {
    if (behaviour.m_phaseSlot[m_phase] != -1) return;
    behaviour.m_phaseSlot[m_phase] = -2;
    m_pending.push_back(&behaviour);
}

void PhaseList::Remove(Behaviour& behaviour) {
    const int32_t slot = behaviour.m_phaseSlot[m_phase];
    if (slot == -1) return;
    behaviour.m_phaseSlot[m_phase] = -1;
    if (slot == -2) {
        m_pending.erase(std::find(m_pending.begin(), m_pending.end(), &behaviour));
        return;
    }
    m_items[static_cast<size_t>(slot)] = nullptr;
    ++m_holes;
}

void PhaseList::Clear() {
    for (Behaviour* behaviour : m_items) {
        if (behaviour) behaviour->m_phaseSlot[m_phase] = -1;
    }
    for (Behaviour* behaviour : m_pending) behaviour->m_phaseSlot[m_phase] = -1;
    m_items.clear();
    m_pending.clear();
    m_holes = 0;
}

void PhaseList::Prepare() {
    // Holes cost a branch each while running; squeeze them out once they are a quarter.
    if (m_holes * 4 > m_items.size() || (m_holes > 0 && !m_pending.empty())) {
        std::erase(m_items, nullptr);
        m_holes = 0;
        Reindex(0);
    }
    if (m_pending.empty()) return;
    std::sort(m_pending.begin(), m_pending.end(), CreatedBefore);
    if (m_items.empty() || CreatedBefore(m_items.back(), m_pending.front())) {
        // The usual case: the newcomers were created after everything already here.
        const size_t from = m_items.size();
        m_items.insert(m_items.end(), m_pending.begin(), m_pending.end());
        Reindex(from);
    } else {
        // A pooled object woken again joins among older members; the two buffers take
        // turns, so merging allocates nothing once they have their size.
        m_merged.clear();
        // With half as much again to spare: sized exactly, each new peak of members would
        // allocate both buffers once more.
        const size_t needed = m_items.size() + m_pending.size();
        if (m_merged.capacity() < needed) m_merged.reserve(needed + needed / 2);
        std::merge(m_items.begin(), m_items.end(), m_pending.begin(), m_pending.end(),
                   std::back_inserter(m_merged), CreatedBefore);
        m_items.swap(m_merged);
        m_merged.clear();
        Reindex(0);
    }
    m_pending.clear();
}

void PhaseList::Reindex(size_t from) {
    for (size_t i = from; i < m_items.size(); ++i) m_items[i]->m_phaseSlot[m_phase] = static_cast<int32_t>(i);
}

}  // namespace engine::detail
