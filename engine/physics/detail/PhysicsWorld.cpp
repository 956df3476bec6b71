// A step runs the exact test on every pair of overlapping boxes that the grid reports and
// drops the contacts whose boxes no longer meet. Measured on the battle benchmark against
// a dynamic tree of fat boxes (about 700 microseconds a step) and a grid rebuilt every
// step, the grid updated in place was the cheapest: a bullet crosses a cell border every
// few steps, while in a tree every fat-box exit costs a removal, an insertion and a query.
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <tuple>

#include "engine/physics/detail/ShapeOverlap.h"

namespace engine::detail {

int PhysicsWorld::CreateProxy(const ProxyDef& def) {
    int index = m_freeProxy;
    if (index == -1) {
        index = static_cast<int>(m_proxies.size());
        m_proxies.emplace_back();
        m_shapes.emplace_back();
        m_flags.emplace_back();
    } else {
        m_freeProxy = m_proxies[index].nextFree;
    }
    Proxy& proxy = m_proxies[index];
    proxy = Proxy{};
    proxy.info = {def.owner, def.userData, def.order, def.layer, def.isTrigger};
    m_shapes[index] = def.shape;
    m_flags[index] = kLive;
    m_grid.Add(index, def.shape.ComputeAabb(), IsSource(def.isTrigger), !def.isTrigger, def.layer);
    return index;
}

void PhysicsWorld::DestroyProxy(int proxy) {
    if (!IsLive(proxy)) return;
    if (m_dispatching) {
        m_flags[proxy] |= kDying;
        m_dyingProxies.push_back(proxy);
        return;
    }
    RemoveProxy(proxy);
}

void PhysicsWorld::RemoveProxy(int proxy) {
    EndContactsOf(proxy, false);
    Proxy& p = m_proxies[proxy];
    m_flags[proxy] = 0;
    m_grid.Remove(proxy);
    p.nextFree = m_freeProxy;
    m_freeProxy = proxy;
}

void PhysicsWorld::SetFilter(int proxy, int layer, bool isTrigger) {
    if (!IsLive(proxy)) return;
    Proxy& p = m_proxies[proxy];
    if (p.info.layer == layer && p.info.isTrigger == isTrigger) return;
    p.info.layer = layer;
    p.info.isTrigger = isTrigger;
    m_grid.SetRole(proxy, IsSource(isTrigger), !isTrigger, layer);
    EndContactsOf(proxy, true);
}

// Refused pairs drop out and newly allowed ones come in at the next step on their own.
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    m_layers.Set(a, b, collide);
}

bool PhysicsWorld::ShouldPair(const Proxy& a, const Proxy& b) const {
    if (a.info.owner == b.info.owner) return false;
    if (!a.info.isTrigger && !b.info.isTrigger && !m_settings.planar) return false;
    return m_layers.Collide(a.info.layer, b.info.layer);
}

void PhysicsWorld::Step() {
    assert(!m_dispatching);
    m_events.clear();
    m_events.insert(m_events.end(), m_pendingEnds.begin(), m_pendingEnds.end());
    m_pendingEnds.clear();
    m_unmadeStays.clear();
    ++m_stepCount;

    m_candidates.clear();
    m_grid.ForEachOverlappingPair(m_layers, [this](int a, int b) { m_candidates.push_back({a, b}); });
    // With ten thousand bodies the proxies, shapes, pair slots and contacts of a pair are
    // rarely in the nearest cache; asking for them a few pairs early hides most of the wait.
    // Looking a pair's contact up early is safe: the grid reports every pair once and no
    // contact is destroyed before all pairs are done.
    constexpr std::size_t kFetchAhead = 8;
    constexpr std::size_t kFindAhead = 4;
    const std::size_t candidateCount = m_candidates.size();
    for (std::size_t i = 0; i < std::min(kFetchAhead, candidateCount); ++i)
        m_candidates[i].probe = PairMap::ProbeOf(m_candidates[i].a, m_candidates[i].b);
    for (std::size_t i = 0; i < std::min(kFindAhead, candidateCount); ++i)
        m_candidates[i].contact = m_pairs.Find(m_candidates[i].probe);
    for (std::size_t i = 0; i < candidateCount; ++i) {
        if (i + kFetchAhead < candidateCount) {
            Candidate& later = m_candidates[i + kFetchAhead];
            __builtin_prefetch(&m_proxies[later.a]);
            __builtin_prefetch(&m_proxies[later.b]);
            __builtin_prefetch(&m_shapes[later.a]);
            __builtin_prefetch(&m_shapes[later.a].radius);
            __builtin_prefetch(&m_shapes[later.b]);
            __builtin_prefetch(&m_shapes[later.b].radius);
            later.probe = PairMap::ProbeOf(later.a, later.b);
            m_pairs.Prefetch(later.probe);
        }
        if (i + kFindAhead < candidateCount) {
            Candidate& soon = m_candidates[i + kFindAhead];
            soon.contact = m_pairs.Find(soon.probe);
            if (soon.contact != PairMap::kMissing) __builtin_prefetch(&m_contacts[soon.contact]);
        }
        UpdatePair(m_candidates[i]);
    }

    for (std::size_t i = 0; i < m_liveContacts.size();) {
        const int id = m_liveContacts[i];
        const Contact& contact = m_contacts[id];
        if (contact.seen == m_stepCount) {
            ++i;
            continue;
        }
        if (contact.touching) m_events.push_back(MakeEvent(id, ContactPhase::End));
        DestroyContact(id);  // the last live contact moves into slot i
    }

    // Sorting small keys and gathering once beats moving whole events around; a radix sort
    // keeps the cost linear as the battle grows.
    m_sortKeys.clear();
    for (std::size_t i = 0; i < m_events.size(); ++i) {
        const auto [pair, phase] = PlaceOf(m_events[i]);
        m_sortKeys.push_back(
            {pair, (static_cast<std::uint32_t>(phase) << 28) | static_cast<std::uint32_t>(i)});
    }
    RadixSort(m_sortKeys, m_sortScratch);
    m_sorted.clear();
    for (const SortKey& key : m_sortKeys) m_sorted.push_back(m_events[key.phaseAndIndex & 0x0FFFFFFFu]);
}

void PhysicsWorld::RadixSort(std::vector<SortKey>& keys, std::vector<SortKey>& scratch) {
    const std::size_t count = keys.size();
    // A few events (most steps of a small battle, and a world with no contacts at all) sort
    // faster by comparison than the counting passes' tables can even be cleared. No two
    // keys are equal (each holds its event's index), so this order is the passes' order.
    constexpr std::size_t kComparisonSortLimit = 128;
    if (count <= kComparisonSortLimit) {
        std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
            return a.pair != b.pair ? a.pair < b.pair : a.phaseAndIndex < b.phaseAndIndex;
        });
        return;
    }
    scratch.resize(count);
    // One stable counting pass per digit, least significant first: the phase, then the bytes
    // of the pair. Every digit's counts come from one read of the keys, and a digit that is
    // the same in every key (the high bytes of small orders) needs no pass.
    constexpr int kDigits = 9;
    auto digitOf = [](const SortKey& key, int digit) {
        return digit == 0 ? key.phaseAndIndex >> 28
                          : static_cast<std::uint32_t>(key.pair >> ((digit - 1) * 8)) & 0xFFu;
    };
    std::array<std::array<std::uint32_t, 256>, kDigits> offsets{};
    for (const SortKey& key : keys) {
        ++offsets[0][key.phaseAndIndex >> 28];
        for (int byte = 0; byte < 8; ++byte) ++offsets[byte + 1][(key.pair >> (byte * 8)) & 0xFFu];
    }
    for (int digit = 0; digit < kDigits; ++digit) {
        std::array<std::uint32_t, 256>& table = offsets[digit];
        if (std::find(table.begin(), table.end(), count) != table.end()) continue;
        std::uint32_t total = 0;
        for (std::uint32_t& offset : table) {
            const std::uint32_t n = offset;
            offset = total;
            total += n;
        }
        for (const SortKey& key : keys) scratch[table[digitOf(key, digit)]++] = key;
        keys.swap(scratch);
    }
}

void PhysicsWorld::UpdatePair(const Candidate& pair) {
    const int a = pair.a;
    const int b = pair.b;
    // The grid reports only pairs whose layers collide and of which one side can start a
    // contact (a trigger, in space): of the pairing rules only the owners are left to test.
    if (m_proxies[a].info.owner == m_proxies[b].info.owner) return;
    assert(ShouldPair(m_proxies[a], m_proxies[b]));
    const int id = pair.contact == PairMap::kMissing ? AddContact(a, b, pair.probe) : pair.contact;
    Contact& contact = m_contacts[id];
    contact.seen = m_stepCount;
    const bool overlapping = ShapesOverlap(m_shapes[a], m_shapes[b]);
    if (overlapping) {
        if (!contact.touching) {
            contact.touching = true;
            contact.heard[0] = contact.heard[1] = false;
            m_events.push_back(MakeEvent(id, ContactPhase::Begin));
        } else if (m_stayEvents[contact.isTrigger]) {
            m_events.push_back(MakeEvent(id, ContactPhase::Stay));
        } else {
            m_unmadeStays.push_back(id);
        }
    } else if (contact.touching) {
        m_events.push_back(MakeEvent(id, ContactPhase::End));
        contact.touching = false;
        contact.heard[0] = contact.heard[1] = false;
    }
}

void PhysicsWorld::RevealStays(std::size_t next, bool triggerPairs, bool solidPairs) {
    if (!triggerPairs && !solidPairs) return;
    const bool wanted[2] = {solidPairs, triggerPairs};
    const bool anyPassed = next > 0;
    const auto passed = anyPassed ? PlaceOf(m_sorted[next - 1]) : std::pair<std::uint64_t, ContactPhase>{};
    m_revealed.clear();
    std::erase_if(m_unmadeStays, [&](int id) {
        if (!wanted[m_contacts[id].isTrigger]) return false;
        ContactEvent e = MakeEvent(id, ContactPhase::Stay);
        if (!anyPassed || PlaceOf(e) > passed) m_revealed.push_back(e);
        return true;
    });
    if (m_revealed.empty()) return;
    auto before = [](const ContactEvent& a, const ContactEvent& b) { return PlaceOf(a) < PlaceOf(b); };
    std::sort(m_revealed.begin(), m_revealed.end(), before);
    const auto from = m_sorted.size();
    m_sorted.insert(m_sorted.end(), m_revealed.begin(), m_revealed.end());
    std::inplace_merge(m_sorted.begin() + static_cast<std::ptrdiff_t>(next),
                       m_sorted.begin() + static_cast<std::ptrdiff_t>(from), m_sorted.end(), before);
}

void PhysicsWorld::EndDispatch() {
    m_dispatching = false;
    for (const int proxy : m_dyingProxies) RemoveProxy(proxy);
    m_dyingProxies.clear();
}

void PhysicsWorld::MarkHeard(int contact, int side) {
    if (contact < 0 || contact >= static_cast<int>(m_contacts.size())) return;
    Contact& c = m_contacts[contact];
    if (c.dense == -1 || !c.touching) return;
    c.heard[side] = true;
}

ContactEvent PhysicsWorld::MakeEvent(int contact, ContactPhase phase) const {
    const Contact& c = m_contacts[contact];
    const Proxy& a = m_proxies[c.proxy[0]];
    const Proxy& b = m_proxies[c.proxy[1]];
    ContactEvent e;
    e.phase = phase;
    e.isTrigger = c.isTrigger;
    e.contact = phase == ContactPhase::End ? -1 : contact;
    e.proxyA = c.proxy[0];
    e.proxyB = c.proxy[1];
    e.orderA = a.info.order;
    e.orderB = b.info.order;
    e.userA = a.info.userData;
    e.userB = b.info.userData;
    e.heardA = c.heard[0];
    e.heardB = c.heard[1];
    return e;
}

int PhysicsWorld::AddContact(int first, int second, const PairMap::Probe& probe) {
    const bool firstIsLower =
        std::tie(m_proxies[first].info.order, first) < std::tie(m_proxies[second].info.order, second);
    int id = m_freeContact;
    if (id == -1) {
        id = static_cast<int>(m_contacts.size());
        m_contacts.emplace_back();
    } else {
        m_freeContact = m_contacts[id].next[0];
    }
    Contact& c = m_contacts[id];
    c = Contact{};
    c.proxy[0] = firstIsLower ? first : second;
    c.proxy[1] = firstIsLower ? second : first;
    c.isTrigger = m_proxies[first].info.isTrigger || m_proxies[second].info.isTrigger;
    c.dense = static_cast<int>(m_liveContacts.size());
    m_liveContacts.push_back(id);
    Link(id, 0);
    Link(id, 1);
    m_pairs.Insert(probe, id);
    return id;
}

void PhysicsWorld::DestroyContact(int id) {
    Contact& c = m_contacts[id];
    Unlink(id, 0);
    Unlink(id, 1);
    m_pairs.Erase(c.proxy[0], c.proxy[1]);
    const int last = m_liveContacts.back();
    m_liveContacts[c.dense] = last;
    m_contacts[last].dense = c.dense;
    m_liveContacts.pop_back();
    c.dense = -1;
    c.touching = false;
    c.next[0] = m_freeContact;
    m_freeContact = id;
}

void PhysicsWorld::Link(int id, int side) {
    Contact& c = m_contacts[id];
    Proxy& p = m_proxies[c.proxy[side]];
    c.prev[side] = -1;
    c.next[side] = p.firstContact;
    if (p.firstContact != -1) {
        Contact& head = m_contacts[p.firstContact];
        head.prev[head.proxy[0] == c.proxy[side] ? 0 : 1] = id;
    }
    p.firstContact = id;
}

void PhysicsWorld::Unlink(int id, int side) {
    Contact& c = m_contacts[id];
    const int proxy = c.proxy[side];
    if (c.prev[side] != -1) {
        Contact& before = m_contacts[c.prev[side]];
        before.next[before.proxy[0] == proxy ? 0 : 1] = c.next[side];
    } else {
        m_proxies[proxy].firstContact = c.next[side];
    }
    if (c.next[side] != -1) {
        Contact& after = m_contacts[c.next[side]];
        after.prev[after.proxy[0] == proxy ? 0 : 1] = c.prev[side];
    }
    c.prev[side] = c.next[side] = -1;
}

void PhysicsWorld::EndContactsOf(int proxy, bool proxyHears) {
    int id = m_proxies[proxy].firstContact;
    while (id != -1) {
        const Contact& c = m_contacts[id];
        const int side = c.proxy[0] == proxy ? 0 : 1;
        const int next = c.next[side];
        if (c.touching) {
            ContactEvent e = MakeEvent(id, ContactPhase::End);
            if (!proxyHears) (side == 0 ? e.heardA : e.heardB) = false;
            m_pendingEnds.push_back(e);
        }
        DestroyContact(id);
        id = next;
    }
}

}  // namespace engine::detail
