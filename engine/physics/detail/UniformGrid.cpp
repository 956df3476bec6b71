// Buckets are singly threaded lists of cell nodes (with back links for removal) in one
// pool; the table doubles when nodes outnumber buckets, so lookups stay short. The few
// steps of a list change are inlined into every caller: ten thousand bullets crossing
// cell borders pay for calls as much as for the work.
#include "engine/physics/detail/UniformGrid.h"

#include <cassert>
#include <limits>

namespace engine::detail {

void UniformGrid::Add(int proxy, const Aabb& box, bool source, bool solid, int layer) {
    const auto index = static_cast<std::size_t>(proxy);
    if (m_proxies.size() <= index) {
        m_proxies.resize(index + 1);
        m_stamps.resize(index + 1, 0);
        m_roles.resize(index + 1, 0);
    }
    ++m_version;
    ProxyCells& cells = m_proxies[proxy];
    assert(cells.presentIndex == -1);
    cells = ProxyCells{};
    cells.box = box;
    SetRoleBits(proxy, solid, layer);
    cells.presentIndex = static_cast<int>(m_present.size());
    m_present.push_back(proxy);
    Occupy(box);
    if (source) {
        cells.sourceIndex = static_cast<int>(m_sources.size());
        m_sources.push_back(proxy);
        m_solidSources += solid ? 1 : 0;
        CountSource(proxy, 1);
    }
    LinkCells(proxy);
}

void UniformGrid::Recell(int proxy, Cell low, Cell high) {
    ProxyCells& cells = m_proxies[proxy];
    if (cells.largeIndex == -1 && high.u - low.u == cells.high.u - cells.low.u &&
        high.v - low.v == cells.high.v - cells.low.v) {
        ShiftCells(proxy, {low.u - cells.low.u, low.v - cells.low.v});
        cells.low = low;
        cells.high = high;
        return;
    }
    const std::int64_t count = static_cast<std::int64_t>(high.u - low.u + 1) * (high.v - low.v + 1);
    if (cells.largeIndex == -1 && !IsSolid(proxy) && count <= kMaxCellsPerProxy) {
        ResizeCells(proxy, low, high);
        return;
    }
    UnlinkCells(proxy);
    LinkCells(proxy);
}

// A small trigger crossing a cell border changes between one, two and four cells: only
// the cells it leaves and enters change. Solids are relinked whole instead, so that their
// order in the solid lists (which the character controllers' pushes follow) stays as it was.
void UniformGrid::ResizeCells(int proxy, Cell low, Cell high) {
    ProxyCells& cells = m_proxies[proxy];
    auto within = [](const Cell& c, const Cell& from, const Cell& to) {
        return c.u >= from.u && c.u <= to.u && c.v >= from.v && c.v <= to.v;
    };
    for (int* link = &cells.firstNode; *link != -1;) {
        const int n = *link;
        Node& node = m_nodes[n];
        if (within(node.cell, low, high)) {
            link = &node.nextOfProxy;
            continue;
        }
        Detach(HeadsOf(false), n, BucketOf(node.cell));
        *link = node.nextOfProxy;
        FreeNode(n);
    }
    // The table grows at the same node count as when every node is made afresh. The cells
    // added are the new range's less those it shares with the old one.
    auto span = [](std::int32_t from, std::int32_t to) {
        return std::max<std::int64_t>(0, std::int64_t{to} - from + 1);
    };
    const std::int64_t added = span(low.u, high.u) * span(low.v, high.v) -
                               span(std::max(low.u, cells.low.u), std::min(high.u, cells.high.u)) *
                                   span(std::max(low.v, cells.low.v), std::min(high.v, cells.high.v));
    if (static_cast<std::size_t>(m_nodeCount) + static_cast<std::size_t>(added) > m_solidBuckets.size()) {
        Rehash(std::max<std::size_t>(64, m_solidBuckets.size() * 2));
    }
    for (std::int32_t u = low.u; u <= high.u; ++u) {
        for (std::int32_t v = low.v; v <= high.v; ++v) {
            if (!within({u, v}, cells.low, cells.high)) AddNode(proxy, {u, v});
        }
    }
    cells.low = low;
    cells.high = high;
}

[[gnu::always_inline]] inline void UniformGrid::AddNode(int proxy, Cell cell) {
    ProxyCells& cells = m_proxies[proxy];
    int n = m_freeNode;
    if (n == -1) {
        n = static_cast<int>(m_nodes.size());
        m_nodes.emplace_back();
    } else {
        m_freeNode = m_nodes[n].next;
    }
    Node& node = m_nodes[n];
    node.cell = cell;
    node.proxy = proxy;
    node.nextOfProxy = cells.firstNode;
    cells.firstNode = n;
    const std::uint32_t bucket = BucketOf(cell);
    PushFront(HeadsOf(IsSolid(proxy)), n, bucket);
    ++m_nodeCount;
}

[[gnu::always_inline]] inline void UniformGrid::FreeNode(int n) {
    Node& node = m_nodes[n];
    node.proxy = -1;
    node.next = m_freeNode;
    m_freeNode = n;
    --m_nodeCount;
}

// A moving proxy usually keeps its shape of cells: its nodes move to their new buckets as
// they are, which spares the pool and the growth check.
void UniformGrid::ShiftCells(int proxy, Cell offset) {
    const bool solid = IsSolid(proxy);
    for (int n = m_proxies[proxy].firstNode; n != -1; n = m_nodes[n].nextOfProxy) {
        Node& node = m_nodes[n];
        const std::uint32_t from = BucketOf(node.cell);
        node.cell = {node.cell.u + offset.u, node.cell.v + offset.v};
        const std::uint32_t to = BucketOf(node.cell);
        Detach(HeadsOf(solid), n, from);
        PushFront(HeadsOf(solid), n, to);
    }
}

[[gnu::always_inline]] inline void UniformGrid::PushFront(std::vector<int>& heads, int n,
                                                          std::uint32_t bucket) {
    Node& node = m_nodes[n];
    node.previous = -1;
    node.next = heads[bucket];
    if (node.next != -1) m_nodes[node.next].previous = n;
    heads[bucket] = n;
}

[[gnu::always_inline]] inline void UniformGrid::Detach(std::vector<int>& heads, int n, std::uint32_t bucket) {
    const Node& node = m_nodes[n];
    if (node.previous != -1) {
        m_nodes[node.previous].next = node.next;
    } else {
        heads[bucket] = node.next;
    }
    if (node.next != -1) m_nodes[node.next].previous = node.previous;
}

void UniformGrid::SetRole(int proxy, bool source, bool solid, int layer) {
    ++m_version;
    ProxyCells& cells = m_proxies[proxy];
    const bool wasSolid = IsSolid(proxy);
    if (cells.sourceIndex != -1 && wasSolid) --m_solidSources;
    if (source && solid) ++m_solidSources;
    if (cells.sourceIndex != -1) CountSource(proxy, -1);
    SetRoleBits(proxy, solid, layer);
    if (source) CountSource(proxy, 1);
    if ((cells.sourceIndex != -1) != source) {
        if (source) {
            cells.sourceIndex = static_cast<int>(m_sources.size());
            m_sources.push_back(proxy);
        } else {
            RemoveFromList(m_sources, cells.sourceIndex, m_proxies, &ProxyCells::sourceIndex);
        }
    }
    if (wasSolid == solid) return;
    for (int n = cells.firstNode; n != -1; n = m_nodes[n].nextOfProxy) {
        const std::uint32_t bucket = BucketOf(m_nodes[n].cell);
        Detach(HeadsOf(!solid), n, bucket);
        PushFront(HeadsOf(solid), n, bucket);
    }
}

void UniformGrid::Remove(int proxy) {
    ProxyCells& cells = m_proxies[proxy];
    if (cells.presentIndex == -1) return;
    ++m_version;
    UnlinkCells(proxy);
    if (cells.sourceIndex != -1) {
        m_solidSources -= IsSolid(proxy) ? 1 : 0;
        CountSource(proxy, -1);
        RemoveFromList(m_sources, cells.sourceIndex, m_proxies, &ProxyCells::sourceIndex);
    }
    RemoveFromList(m_present, cells.presentIndex, m_proxies, &ProxyCells::presentIndex);
}

void UniformGrid::RemoveFromList(std::vector<int>& list, int& index, std::vector<ProxyCells>& proxies,
                                 int ProxyCells::*field) {
    const int moved = list.back();
    list[static_cast<std::size_t>(index)] = moved;
    proxies[moved].*field = index;
    list.pop_back();
    index = -1;
}

void UniformGrid::LinkCells(int proxy) {
    ProxyCells& cells = m_proxies[proxy];
    cells.low = CellOf(cells.box.min);
    cells.high = CellOf(cells.box.max);
    const std::int64_t count =
        static_cast<std::int64_t>(cells.high.u - cells.low.u + 1) * (cells.high.v - cells.low.v + 1);
    if (count > kMaxCellsPerProxy) {
        cells.largeIndex = static_cast<int>(m_large.size());
        m_large.push_back(proxy);
        return;
    }
    if (static_cast<std::size_t>(m_nodeCount + count) > m_solidBuckets.size()) {
        Rehash(std::max<std::size_t>(64, m_solidBuckets.size() * 2));
    }
    for (std::int32_t u = cells.low.u; u <= cells.high.u; ++u) {
        for (std::int32_t v = cells.low.v; v <= cells.high.v; ++v) AddNode(proxy, {u, v});
    }
}

void UniformGrid::UnlinkCells(int proxy) {
    ProxyCells& cells = m_proxies[proxy];
    if (cells.largeIndex != -1) {
        RemoveFromList(m_large, cells.largeIndex, m_proxies, &ProxyCells::largeIndex);
        return;
    }
    for (int n = cells.firstNode; n != -1;) {
        Node& node = m_nodes[n];
        const std::uint32_t bucket = BucketOf(node.cell);
        Detach(HeadsOf(IsSolid(proxy)), n, bucket);
        const int following = node.nextOfProxy;
        FreeNode(n);
        n = following;
    }
    cells.firstNode = -1;
}

void UniformGrid::Rehash(std::size_t bucketCount) {
    m_solidBuckets.assign(bucketCount, -1);
    m_triggerBuckets.assign(bucketCount, -1);
    m_bucketMask = static_cast<std::uint32_t>(bucketCount - 1);
    for (int n = 0; n < static_cast<int>(m_nodes.size()); ++n) {
        const Node& node = m_nodes[n];
        if (node.proxy == -1) continue;
        const std::uint32_t bucket = BucketOf(node.cell);
        PushFront(HeadsOf(IsSolid(node.proxy)), n, bucket);
    }
}

void UniformGrid::BuildSourceTable() {
    m_largeSources.clear();
    m_sourceLayerBits = 0;
    m_sourceLow = {1, 1};  // empty until a source widens it
    m_sourceHigh = {0, 0};
    // One walk over the sources stages what their entries need, side by side (the proxies
    // lie scattered); then a walk over the staged ones counts the entries of each slot and
    // another writes them in place: every byte of an entry is written once. A staged entry
    // holds the source's highest table cell in place of its own cell.
    m_stagedSources.clear();
    std::size_t entryCount = 0;
    for (const int source : m_sources) {
        const ProxyCells& cells = m_proxies[source];
        const auto shift = static_cast<std::uint32_t>(LayerShiftOf(source));
        m_sourceLayerBits |= 1ull << shift;
        if (cells.largeIndex != -1) {
            m_largeSources.push_back(source);
            continue;
        }
        const Cell low = PairCellOf(cells.box.min);
        const Cell high = PairCellOf(cells.box.max);
        if (m_stagedSources.empty()) {
            m_sourceLow = low;
            m_sourceHigh = high;
        }
        m_sourceLow = {std::min(m_sourceLow.u, low.u), std::min(m_sourceLow.v, low.v)};
        m_sourceHigh = {std::max(m_sourceHigh.u, high.u), std::max(m_sourceHigh.v, high.v)};
        entryCount +=
            static_cast<std::size_t>(high.u - low.u + 1) * static_cast<std::size_t>(high.v - low.v + 1);
        m_stagedSources.push_back({cells.box, high, low, source, 0, shift});
    }
    // Dense over the covered area when it is not much larger than the entries, else hashed.
    const std::int64_t area = entryCount == 0
                                  ? 0
                                  : static_cast<std::int64_t>(m_sourceHigh.u - m_sourceLow.u + 1) *
                                        (m_sourceHigh.v - m_sourceLow.v + 1);
    m_sourceDense =
        area <= std::max<std::int64_t>(kDenseSourceSlots, static_cast<std::int64_t>(entryCount) * 8);
    std::size_t slotCount = static_cast<std::size_t>(area);
    if (!m_sourceDense) {
        slotCount = 16;
        while (slotCount < entryCount * 2) slotCount *= 2;
        m_sourceMask = static_cast<std::uint32_t>(slotCount - 1);
    }
    // Counting sort by slot: count into each slot's end, then fill every slot from its end
    // down, which leaves m_sourceStarts[s] at the slot's first entry.
    assert(slotCount < (std::size_t{1} << 26));  // what an entry's slot field holds
    // The covered area wanders as bullets fly. Whenever the slots must grow they take the
    // most a dense table of these entries may cover (or twice what they had), so that
    // they grow again only once there are more entries than ever, not at each new widest
    // spread.
    if (m_sourceStarts.capacity() < slotCount + 1) {
        const std::size_t denseMost = std::max<std::size_t>(kDenseSourceSlots, entryCount * 8) + 1;
        m_sourceStarts.reserve(std::max({slotCount + 1, denseMost, m_sourceStarts.capacity() * 2}));
    }
    m_sourceStarts.assign(slotCount + 1, 0);
    int* starts = m_sourceStarts.data();
    for (const SourceEntry& staged : m_stagedSources) {
        for (std::int32_t u = staged.low.u; u <= staged.cell.u; ++u) {
            for (std::int32_t v = staged.low.v; v <= staged.cell.v; ++v) ++starts[SourceSlotOf(u, v)];
        }
    }
    for (std::size_t b = 1; b <= slotCount; ++b) starts[b] += starts[b - 1];
    if (m_sourceEntries.capacity() < entryCount)
        m_sourceEntries.reserve(std::max(entryCount, m_sourceEntries.capacity() * 2));
    m_sourceEntries.resize(entryCount);
    SourceEntry* entries = m_sourceEntries.data();
    for (const SourceEntry& staged : m_stagedSources) {
        for (std::int32_t u = staged.low.u; u <= staged.cell.u; ++u) {
            for (std::int32_t v = staged.low.v; v <= staged.cell.v; ++v) {
                const auto slot = static_cast<std::uint32_t>(SourceSlotOf(u, v));
                SourceEntry& entry = entries[--starts[slot]];
                entry = staged;
                entry.cell = {u, v};
                entry.bucket = slot;
            }
        }
    }
}

void UniformGrid::CollectSourceFacts() {
    m_largeSources.clear();
    m_sourceLayerBits = 0;
    for (std::size_t shift = 0; shift < m_sourcesByShift.size(); ++shift) {
        if (m_sourcesByShift[shift] > 0) m_sourceLayerBits |= 1ull << shift;
    }
    // Large sources (wide area triggers) are rare: only when there is one are the ten
    // thousand bullets walked for them, in their list's order.
    const bool anyLargeSource = std::any_of(m_large.begin(), m_large.end(),
                                            [this](int large) { return m_proxies[large].sourceIndex != -1; });
    if (!anyLargeSource) return;
    for (const int source : m_sources) {
        if (m_proxies[source].largeIndex != -1) m_largeSources.push_back(source);
    }
}

bool UniformGrid::NextPairSearchWalksCells() const {
    if (m_pairSearch != PairSearch::Adaptive) return m_pairSearch == PairSearch::CellLists;
    // While sources are the fewer, their table is small.
    if (m_sources.size() * 2 <= m_present.size()) return false;
    return m_cellListReads <= kTableFromReadsPerSource * static_cast<double>(m_sources.size());
}

void UniformGrid::NotePairScans(bool walkedCells, std::size_t scanned) {
    const double reads = static_cast<double>(scanned);
    m_cellListReads = walkedCells ? reads : reads * kCellListReadsPerTableRead;
}

void UniformGrid::CountSource(int proxy, int change) {
    m_sourcesByShift[static_cast<std::size_t>(LayerShiftOf(proxy))] += change;
}

Aabb UniformGrid::NearReachOf(const Aabb& box) const {
    constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    Aabb reach = box.Expanded(m_nearMargin);
    const int across = m_planar ? 2 : 1;
    reach.min[across] = -kUnbounded;
    reach.max[across] = kUnbounded;
    return reach;
}

const std::vector<UniformGrid::SolidInWalk>& UniformGrid::SolidsNear(Cell low, Cell high, const Aabb& box) {
    // A walk of the same cells whose reach falls short is taken again in its own slot, so
    // that the other slot (a move's sweeps, or its push-outs) stays.
    SolidWalk* slot = &m_walks[m_olderWalk];
    for (SolidWalk& walk : m_walks) {
        if (walk.version != m_version || !(walk.low == low) || !(walk.high == high)) continue;
        if (Contains(walk.reach, box)) return walk.solids;
        slot = &walk;
    }
    SolidWalk& walk = *slot;
    const int taken = static_cast<int>(slot - m_walks);
    m_olderWalk = 1 - taken;
    walk.low = low;
    walk.high = high;
    walk.version = m_version;
    walk.reach = NearReachOf(box);
    walk.solids.clear();
    // Read through locals: the lists written below could otherwise alias them.
    const Aabb reach = walk.reach;
    const Node* nodes = m_nodes.data();
    const ProxyCells* proxies = m_proxies.data();
    for (std::int32_t u = low.u; u <= high.u; ++u) {
        for (std::int32_t v = low.v; v <= high.v; ++v) {
            // A solid over several of these cells is listed at the first one the walk meets:
            // its own lowest cell, or the walk's first row or column.
            const bool firstU = u == low.u;
            const bool firstV = v == low.v;
            for (int n = m_solidBuckets[BucketOf({u, v})]; n != -1; n = nodes[n].next) {
                const Node& node = nodes[n];
                if (node.cell.u != u || node.cell.v != v) continue;
                const ProxyCells& solid = proxies[node.proxy];
                if ((solid.low.u == u || firstU) && (solid.low.v == v || firstV) && solid.box.Overlaps(reach))
                    walk.solids.push_back({solid.box, node.proxy});
            }
        }
    }
    return walk.solids;
}

std::size_t UniformGrid::ListSweptSolids(Cell low, Cell high, const Aabb& swept) {
    const std::vector<SolidInWalk>& solids = SolidsNear(low, high, swept);
    if (m_sweptSolids.size() < solids.size()) m_sweptSolids.resize(solids.size());
    std::size_t count = 0;
    for (const SolidInWalk& solid : solids) {
        m_sweptSolids[count] = solid;
        count += solid.box.Overlaps(swept) ? 1 : 0;
    }
    return count;
}

void UniformGrid::BeginStamp() {
    if (++m_stamp == 0) {
        std::fill(m_stamps.begin(), m_stamps.end(), 0u);
        m_stamp = 1;
    }
}

bool UniformGrid::Stamp(int proxy) {
    if (m_stamps[proxy] == m_stamp) return false;
    m_stamps[proxy] = m_stamp;
    return true;
}

bool UniformGrid::CellRange(const Aabb& box, Cell& low, Cell& high) {
    if (m_occupiedLoose) {
        // Into a local: stored through the member, the union would be written back for
        // every box, as the boxes could alias it.
        Aabb occupied = m_proxies[m_present.front()].box;
        for (const int proxy : m_present) occupied = Aabb::Union(occupied, m_proxies[proxy].box);
        m_occupied = occupied;
        m_occupiedLoose = false;
    }
    if (!box.Overlaps(m_occupied)) return false;
    low = CellOf(Vector3::Max(box.min, m_occupied.min));
    high = CellOf(Vector3::Min(box.max, m_occupied.max));
    return true;
}

}  // namespace engine::detail
