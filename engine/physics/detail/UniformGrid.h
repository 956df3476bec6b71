// Hashed uniform grid of proxy boxes, updated as proxies move: a proxy's cell entries
// change only when its box crosses a cell border. It serves box and swept queries and
// finds each overlapping pair that involves a source (a proxy that can start a contact,
// such as a trigger) once. The cells tile the plane the game happens on (x-z for 3D,
// x-y for planar worlds); the third axis is left to the box tests. Proxies that would
// cover too many cells (floors, long walls) are kept in a short list instead.
// Each bucket keeps its solid and its trigger nodes in two lists, so that queries for
// solids only (character controllers) never walk past the bullets around them. Within a
// cell a full query meets the solids first, then the triggers.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/detail/Aabb.h"
#include "engine/physics/detail/LayerMatrix.h"

namespace engine::detail {

class UniformGrid {
public:
    // The cells tile x-y when planar, else x-z.
    UniformGrid(float cellSize, bool planar)
        : m_inverseCell(1.0f / cellSize),
          m_inversePairCell(kPairCellsPerCell / cellSize),
          m_planar(planar),
          m_nearMargin(cellSize * kNearMarginShare) {}

    // Proxy ids are small non-negative integers chosen by the caller. A layer outside
    // [0, 32) pairs with every layer.
    void Add(int proxy, const Aabb& box, bool source, bool solid = false, int layer = -1);
    void Update(int proxy, const Aabb& box) {
        ++m_version;
        ProxyCells& cells = m_proxies[proxy];
        cells.box = box;
        Occupy(box);
        const Cell low = CellOf(box.min);
        const Cell high = CellOf(box.max);
        // Most moves stay within their cells: that much is worth no call.
        if (!(low == cells.low) || !(high == cells.high)) Recell(proxy, low, high);
    }
    void SetRole(int proxy, bool source, bool solid, int layer);
    void Remove(int proxy);
    [[nodiscard]] const Aabb& GetBox(int proxy) const { return m_proxies[proxy].box; }

    // visit(source, other) once for every pair of overlapping boxes of which at least one
    // is a source and whose layers collide, in no promised order. While sources are the
    // fewer, the search buckets them afresh in a table of cells finer than the grid's, which
    // stays in cache, and every proxy looks itself up in it. Once they outnumber the rest (a
    // battle's bullets) the table costs about as much to build as a few reads of the cell
    // lists per source: while the lists stay that short (bullets spread out, the crowd
    // elsewhere) every other proxy walks the sources' own cell lists instead; once the
    // crowd stands among the bullets the table is built again, and its reads, one after the
    // other, beat the lists' scattered nodes by far. Either way a proxy whose layer meets
    // no source's layer looks for nothing.
    template <typename Visit>
    void ForEachOverlappingPair(const LayerMatrix& layers, Visit&& visit);
    template <typename Visit>
    void ForEachOverlappingPair(Visit&& visit) {
        ForEachOverlappingPair(LayerMatrix{}, visit);
    }
    // How the pair search finds the sources near a proxy. Both ways report the same pairs;
    // Adaptive (the default) takes whichever the last search suggests is cheaper.
    enum class PairSearch { Adaptive, SourceTable, CellLists };
    void SetPairSearch(PairSearch search) { m_pairSearch = search; }
    // Whether the next pair search walks the grid's own cell lists.
    [[nodiscard]] bool NextPairSearchWalksCells() const;
    // visit(proxy) once for every proxy (or solid proxy) whose box overlaps box; returns
    // false to stop.
    template <typename Visit>
    void Query(const Aabb& box, Visit&& visit, bool solidsOnly = false);
    // Walks a box of half-size extent, centred at origin, along motion in slices of about
    // one cell, nearest first. visit(proxy) is called once per proxy (or solid proxy) the
    // slices reach and returns the fraction of motion (in [0, 1]) found so far; slices
    // beyond it are skipped.
    template <typename Visit>
    void Sweep(Vector3 origin, Vector3 extent, Vector3 motion, Visit&& visit, bool solidsOnly = false);

private:
    struct Cell {
        std::int32_t u = 0;
        std::int32_t v = 0;
        bool operator==(const Cell&) const = default;
    };
    struct Node {
        Cell cell;
        int proxy = -1;
        int next = -1;         // in its bucket; the free list while free
        int previous = -1;     // in its bucket, -1 at the head
        int nextOfProxy = -1;  // the proxy's next node
    };
    // The list heads of the buckets for solid or for trigger nodes.
    std::vector<int>& HeadsOf(bool solid) { return solid ? m_solidBuckets : m_triggerBuckets; }
    // A source's cell in the table of sources, with what the search needs of the source
    // so that it reads nothing else.
    struct SourceEntry {
        Aabb box;
        Cell cell;  // of the table
        Cell low;   // the source's lowest cell of the table
        int proxy = -1;
        // Small enough to share a word with the slot: every byte of an entry is read by each
        // proxy that looks in its slot.
        std::uint32_t bucket : 26 = 0;
        std::uint32_t layerShift : 6 = 0;  // LayerMatrix::ShiftOf of the source's layer
    };
    struct ProxyCells {
        Aabb box;
        Cell low;
        Cell high;
        int firstNode = -1;
        int largeIndex = -1;    // position in m_large, or -1
        int sourceIndex = -1;   // position in m_sources, or -1
        int presentIndex = -1;  // position in m_present, or -1 when not in the grid
    };
    // A proxy over more cells than this goes to the large list.
    static constexpr int kMaxCellsPerProxy = 64;
    // How much wider than the box asked about a walk of solids is kept, in cells: enough
    // for a controller's skin, one step of its motion and its push-outs in a crowd.
    static constexpr float kNearMarginShare = 0.1f;
    // The source table's cells across one grid cell.
    static constexpr float kPairCellsPerCell = 2.0f;
    // The pair search reads the table rather than the cell lists once the lists would make
    // it read this many nodes per source: building the table costs about that much.
    static constexpr double kTableFromReadsPerSource = 4.0;
    // Nodes a walk of the cell lists reads for each entry of the finer table read (1.75 in
    // a battle, 3 to 3.5 in a crowd around the muzzle).
    static constexpr double kCellListReadsPerTableRead = 2.0;
    // The source table is dense (one slot per table cell of the sources' spread) while the
    // spread covers at most this many cells, or eight per entry.
    static constexpr std::int64_t kDenseSourceSlots = 4096;

    [[nodiscard]] Cell CellOf(Vector3 p) const {
        return {CellIndex(p.x, m_inverseCell), CellIndex(m_planar ? p.y : p.z, m_inverseCell)};
    }
    // The source table's cells, finer than the grid's: it is built afresh each step, so its
    // cells need not follow the lists the controllers walk.
    [[nodiscard]] Cell PairCellOf(Vector3 p) const {
        return {CellIndex(p.x, m_inversePairCell), CellIndex(m_planar ? p.y : p.z, m_inversePairCell)};
    }
    [[nodiscard]] static std::int32_t CellIndex(float value, float inverseCell);
    [[nodiscard]] std::uint32_t BucketOf(const Cell& c) const;
    // Moves a proxy's cell nodes to the cells low..high of its new box.
    void Recell(int proxy, Cell low, Cell high);
    void LinkCells(int proxy);
    void UnlinkCells(int proxy);
    void ResizeCells(int proxy, Cell low, Cell high);
    void AddNode(int proxy, Cell cell);
    void FreeNode(int node);
    void PushFront(std::vector<int>& heads, int node, std::uint32_t bucket);
    void Detach(std::vector<int>& heads, int node, std::uint32_t bucket);
    // Moves every cell node of a small proxy by offset cells.
    void ShiftCells(int proxy, Cell offset);
    void Rehash(std::size_t bucketCount);
    static void RemoveFromList(std::vector<int>& list, int& index, std::vector<ProxyCells>& proxies,
                               int ProxyCells::*field);
    void BuildSourceTable();
    // What both searches need of the sources: the large ones and every source's layer bit.
    void CollectSourceFacts();
    // The occupied area grows with every box. Once per step (after the pair pass) it is
    // marked loose, and the first query after that shrinks it back to the union of the
    // boxes; a world that is never queried never pays for it.
    void Occupy(const Aabb& box) {
        if (m_occupiedLoose) return;  // recomputed at the next query anyway
        m_occupied = m_present.size() == 1 ? box : Aabb::Union(m_occupied, box);
    }
    // The table slot of a cell, or -1 when no source can be there.
    [[nodiscard]] int SourceSlotOf(std::int32_t u, std::int32_t v) const;
    void BeginStamp();
    bool Stamp(int proxy);
    // Cells within box, clamped to the occupied area; false when nothing lies there.
    bool CellRange(const Aabb& box, Cell& low, Cell& high);
    template <typename Visit>
    // onlyWalk: the query walks no other cells (nothing it visits was stamped before).
    bool VisitCells(const Cell& low, const Cell& high, const Aabb& box, Visit& visit, bool solidsOnly,
                    bool onlyWalk);
    // A character controller asks about the same few cells several times in one move
    // (its push-outs, then each slide), while nothing else moves, with boxes that shift by
    // a few hundredths between the asks: the solids found there near the first box are
    // kept, with their boxes side by side, until the grid changes or a box reaches past
    // them. In a crowd that is a handful of neighbours rather than the cells' thirty.
    struct SolidInWalk {
        Aabb box;
        int proxy = -1;
    };
    struct SolidWalk {
        Cell low;
        Cell high;
        std::uint64_t version = 0;  // of the grid when taken; 0 never matches
        Aabb reach;                 // every solid of the cells that overlaps it is listed
        std::vector<SolidInWalk> solids;
    };
    // The distinct solids with a node in low..high whose boxes overlap box (and perhaps a
    // few more around it), in the order of a walk over the cells (u, then v, then each
    // bucket's list), each where first met. Any solid of the cells that overlaps box is
    // among them, so filtering them by box meets what the whole walk would, in its order.
    const std::vector<SolidInWalk>& SolidsNear(Cell low, Cell high, const Aabb& box);
    // The box a walk listed for box reaches: wider by m_nearMargin across the cells, and
    // unbounded along the axis they leave to the box tests (a fall stays in its column).
    [[nodiscard]] Aabb NearReachOf(const Aabb& box) const;
    static bool Contains(const Aabb& outer, const Aabb& inner) {
        return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.min.z <= inner.min.z &&
               inner.max.x <= outer.max.x && inner.max.y <= outer.max.y && inner.max.z <= outer.max.z;
    }
    // Visits the sources in the table that pair with proxy (its layer mask given).
    // Each returns how many entries or nodes it read.
    template <bool kCheckLayers, typename Visit>
    std::size_t ScanSourceTable(int proxy, const ProxyCells& cells, std::uint64_t mask, Visit& visit) const;
    // Visits the sources in proxy's cells that pair with it, from the grid's own lists.
    template <typename Visit>
    std::size_t WalkSourceCells(int proxy, const ProxyCells& cells, std::uint64_t mask, Visit& visit) const;
    template <typename Visit>
    std::size_t WalkSourceList(int first, Cell cell, int proxy, const ProxyCells& cells, std::uint64_t mask,
                               Visit& visit) const;
    // Keeps what the next search needs to choose its way.
    void NotePairScans(bool walkedCells, std::size_t scanned);

    float m_inverseCell;
    float m_inversePairCell;
    bool m_planar;
    float m_nearMargin;
    std::vector<ProxyCells> m_proxies;  // by proxy id
    std::vector<Node> m_nodes;
    int m_freeNode = -1;
    int m_nodeCount = 0;
    std::vector<int> m_solidBuckets;    // first solid node of each bucket, -1 when none
    std::vector<int> m_triggerBuckets;  // first trigger node of each bucket, -1 when none
    std::uint32_t m_bucketMask = 0;
    std::vector<int> m_large;
    std::vector<int> m_sources;
    int m_solidSources = 0;  // sources in the solid lists (planar worlds pair solids too)
    std::vector<int> m_present;
    std::vector<SourceEntry> m_sourceEntries;  // the source table, by slot
    std::vector<int> m_sourceStarts;
    std::vector<SourceEntry> m_stagedSources;  // the small sources, as BuildSourceTable stages them
    PairSearch m_pairSearch = PairSearch::Adaptive;
    // What the last search would have read walking the cell lists (measured, or estimated
    // from the table's reads); 0 before the first.
    double m_cellListReads = 0.0;
    std::vector<int> m_largeSources;
    std::uint64_t m_sourceLayerBits = 0;  // LayerMatrix::BitOf of every source
    // Sources by LayerMatrix::ShiftOf of their layer, kept as they come and go, so that the
    // pair pass among the bullets need not read every one of them to learn their layers.
    std::array<int, LayerMatrix::kLayerCount + 1> m_sourcesByShift{};
    void CountSource(int proxy, int change);
    // Cells the small sources cover. When that area is small the table is a dense array of
    // it; otherwise it is hashed with m_sourceMask.
    Cell m_sourceLow;
    Cell m_sourceHigh;
    bool m_sourceDense = false;
    std::uint32_t m_sourceMask = 0;
    std::vector<std::uint32_t> m_stamps;  // by proxy id: last query that visited it
    // By proxy id, apart from the cells so that those stay within a cache line: whether
    // solid (the top bit) and LayerMatrix::ShiftOf of the layer.
    std::vector<std::uint8_t> m_roles;
    static constexpr std::uint8_t kSolidRole = 0x80;
    [[nodiscard]] bool IsSolid(int proxy) const { return (m_roles[proxy] & kSolidRole) != 0; }
    [[nodiscard]] int LayerShiftOf(int proxy) const { return m_roles[proxy] & ~kSolidRole; }
    void SetRoleBits(int proxy, bool solid, int layer) {
        m_roles[proxy] = static_cast<std::uint8_t>(LayerMatrix::ShiftOf(layer) | (solid ? kSolidRole : 0));
    }
    std::uint32_t m_stamp = 0;
    std::uint64_t m_version = 1;             // bumped by every change of a box, a role or a cell list
    SolidWalk m_walks[2];                    // the two last asked for; a move's push-outs and its sweeps
    std::vector<SolidInWalk> m_sweptSolids;  // a sweep's solids that reach into its swept box
    // Fills m_sweptSolids with the solids of low..high whose boxes overlap swept, in the
    // walk's order; returns how many. Copied, not pointed into: a slice over other cells
    // may retake the walk.
    std::size_t ListSweptSolids(Cell low, Cell high, const Aabb& swept);
    int m_olderWalk = 0;
    Aabb m_occupied{};  // holds every present box unless m_occupiedLoose
    bool m_occupiedLoose = false;
};

inline std::int32_t UniformGrid::CellIndex(float value, float inverseCell) {
    // Shifted to positive before truncating, so truncation is the floor: a sign test
    // would mispredict on every other coordinate. Any monotonic mapping keeps the grid
    // exact, so the rounding of the shift does no harm; far coordinates share the outermost
    // cells and NaN lands in the lowest one.
    constexpr float kLimit = 4194000.0f;
    constexpr float kShift = 4194304.0f;  // 2^22: cell indices stay exact integers in a float
    const float clamped = std::max(-kLimit, std::min(value * inverseCell, kLimit));
    return static_cast<std::int32_t>(clamped + kShift) - static_cast<std::int32_t>(kShift);
}

inline int UniformGrid::SourceSlotOf(std::int32_t u, std::int32_t v) const {
    if (m_sourceDense)
        return (v - m_sourceLow.v) * (m_sourceHigh.u - m_sourceLow.u + 1) + (u - m_sourceLow.u);
    const std::uint32_t h =
        static_cast<std::uint32_t>(u) * 73856093u ^ static_cast<std::uint32_t>(v) * 19349663u;
    return static_cast<int>((h ^ (h >> 15)) & m_sourceMask);
}

inline std::uint32_t UniformGrid::BucketOf(const Cell& c) const {
    const std::uint32_t h =
        static_cast<std::uint32_t>(c.u) * 73856093u ^ static_cast<std::uint32_t>(c.v) * 19349663u;
    return (h ^ (h >> 15)) & m_bucketMask;
}

template <typename Visit>
void UniformGrid::ForEachOverlappingPair(const LayerMatrix& layers, Visit&& visit) {
    const bool walkCells = NextPairSearchWalksCells();
    std::size_t scanned = 0;
    if (walkCells) {
        CollectSourceFacts();
    } else {
        BuildSourceTable();
    }
    // Two sources meet when the one with the higher id looks itself up. Large proxies sit
    // in no cell: large sources are checked by everybody, large others check every source.
    const int count = static_cast<int>(m_proxies.size());
    for (int proxy = 0; proxy < count; ++proxy) {
        const ProxyCells& cells = m_proxies[proxy];
        if (cells.presentIndex == -1) continue;
        const std::uint64_t mask = layers.MaskOf(LayerShiftOf(proxy));
        // Bullets among bullets that ignore each other end here.
        if ((mask & m_sourceLayerBits) == 0) continue;
        const bool isSource = cells.sourceIndex != -1;
        for (const int source : m_largeSources) {
            if (source == proxy || (isSource && proxy < source)) continue;
            const ProxyCells& other = m_proxies[source];
            if ((mask & LayerMatrix::BitOf(LayerShiftOf(source))) != 0 && cells.box.Overlaps(other.box))
                visit(source, proxy);
        }
        if (cells.largeIndex != -1) {
            for (const int source : m_sources) {
                const ProxyCells& other = m_proxies[source];
                if (source == proxy || other.largeIndex != -1 || (isSource && proxy < source)) continue;
                if ((mask & LayerMatrix::BitOf(LayerShiftOf(source))) != 0 && cells.box.Overlaps(other.box))
                    visit(source, proxy);
            }
            continue;
        }
        if (walkCells) {
            scanned += WalkSourceCells(proxy, cells, mask, visit);
            continue;
        }
        // Only a proxy that some sources' layers refuse tests each entry's layer.
        if ((mask & m_sourceLayerBits) == m_sourceLayerBits) {
            scanned += ScanSourceTable<false>(proxy, cells, mask, visit);
        } else {
            scanned += ScanSourceTable<true>(proxy, cells, mask, visit);
        }
    }
    NotePairScans(walkCells, scanned);
    m_occupiedLoose = true;
}

template <bool kCheckLayers, typename Visit>
std::size_t UniformGrid::ScanSourceTable(int proxy, const ProxyCells& cells, std::uint64_t mask,
                                         Visit& visit) const {
    const bool isSource = cells.sourceIndex != -1;
    const Cell low = PairCellOf(cells.box.min);
    const Cell high = PairCellOf(cells.box.max);
    const std::int32_t uFrom = std::max(low.u, m_sourceLow.u);
    const std::int32_t uTo = std::min(high.u, m_sourceHigh.u);
    const std::int32_t vFrom = std::max(low.v, m_sourceLow.v);
    const std::int32_t vTo = std::min(high.v, m_sourceHigh.v);
    std::size_t scanned = 0;
    for (std::int32_t u = uFrom; u <= uTo; ++u) {
        for (std::int32_t v = vFrom; v <= vTo; ++v) {
            const int bucket = SourceSlotOf(u, v);
            scanned += static_cast<std::size_t>(m_sourceStarts[bucket + 1] - m_sourceStarts[bucket]);
            for (int i = m_sourceStarts[bucket], end = m_sourceStarts[bucket + 1]; i < end; ++i) {
                const SourceEntry& e = m_sourceEntries[i];
                // One branch for all the tests: the outcomes are too mixed to predict.
                // Report the pair only from the cell holding the low corner of the overlap.
                bool take = (e.cell.u == u) & (e.cell.v == v) & (e.proxy != proxy) &
                            !(isSource & (proxy < e.proxy)) & (u == std::max(low.u, e.low.u)) &
                            (v == std::max(low.v, e.low.v)) & (cells.box.min.x <= e.box.max.x) &
                            (e.box.min.x <= cells.box.max.x) & (cells.box.min.y <= e.box.max.y) &
                            (e.box.min.y <= cells.box.max.y) & (cells.box.min.z <= e.box.max.z) &
                            (e.box.min.z <= cells.box.max.z);
                if constexpr (kCheckLayers) take &= ((mask >> e.layerShift) & 1u) != 0;
                if (take) visit(e.proxy, proxy);
            }
        }
    }
    return scanned;
}

template <typename Visit>
std::size_t UniformGrid::WalkSourceCells(int proxy, const ProxyCells& cells, std::uint64_t mask,
                                         Visit& visit) const {
    if (m_solidBuckets.empty()) return 0;  // every proxy is large
    std::size_t scanned = 0;
    for (std::int32_t u = cells.low.u; u <= cells.high.u; ++u) {
        for (std::int32_t v = cells.low.v; v <= cells.high.v; ++v) {
            const Cell cell{u, v};
            const std::uint32_t bucket = BucketOf(cell);
            scanned += WalkSourceList(m_triggerBuckets[bucket], cell, proxy, cells, mask, visit);
            if (m_solidSources > 0)
                scanned += WalkSourceList(m_solidBuckets[bucket], cell, proxy, cells, mask, visit);
        }
    }
    return scanned;
}

template <typename Visit>
std::size_t UniformGrid::WalkSourceList(int first, Cell cell, int proxy, const ProxyCells& cells,
                                        std::uint64_t mask, Visit& visit) const {
    const bool isSource = cells.sourceIndex != -1;
    std::size_t scanned = 0;
    for (int n = first; n != -1; n = m_nodes[n].next) {
        ++scanned;
        const Node& node = m_nodes[n];
        const int other = node.proxy;
        if (!(node.cell == cell) || other == proxy) continue;
        const ProxyCells& e = m_proxies[other];
        // The same rules as the table's: one report per pair, from the cell holding the low
        // corner of the overlap.
        const bool take = (e.sourceIndex != -1) & !(isSource & (proxy < other)) &
                          (cell.u == std::max(cells.low.u, e.low.u)) &
                          (cell.v == std::max(cells.low.v, e.low.v)) &
                          (((mask >> LayerShiftOf(other)) & 1u) != 0) & cells.box.Overlaps(e.box);
        if (take) visit(other, proxy);
    }
    return scanned;
}

template <typename Visit>
bool UniformGrid::VisitCells(const Cell& low, const Cell& high, const Aabb& box, Visit& visit,
                             bool solidsOnly, bool onlyWalk) {
    if (m_solidBuckets.empty()) return true;  // every proxy is large
    if (solidsOnly) {
        // The solids of these cells in the order the lists give them, each at its first
        // node: what the walk below meets, ahead of its box and stamp tests.
        // Each solid is listed once and large ones sit in no cell, so a walk that is the
        // query's only one needs no stamps.
        for (const SolidInWalk& solid : SolidsNear(low, high, box)) {
            if (!onlyWalk && m_stamps[solid.proxy] == m_stamp) continue;
            if (!solid.box.Overlaps(box)) continue;
            if (!onlyWalk) Stamp(solid.proxy);
            if (!visit(solid.proxy)) return false;
        }
        return true;
    }
    for (std::int32_t u = low.u; u <= high.u; ++u) {
        for (std::int32_t v = low.v; v <= high.v; ++v) {
            const Cell cell{u, v};
            const std::uint32_t bucket = BucketOf(cell);
            for (const int first : {m_solidBuckets[bucket], m_triggerBuckets[bucket]}) {
                for (int n = first; n != -1; n = m_nodes[n].next) {
                    const Node& node = m_nodes[n];
                    // A proxy over several cells is met in each: its stamp, dense and in cache,
                    // is read before its box.
                    if (!(node.cell == cell) || m_stamps[node.proxy] == m_stamp ||
                        !m_proxies[node.proxy].box.Overlaps(box))
                        continue;
                    Stamp(node.proxy);
                    if (!visit(node.proxy)) return false;
                }
            }
        }
    }
    return true;
}

template <typename Visit>
void UniformGrid::Query(const Aabb& box, Visit&& visit, bool solidsOnly) {
    if (m_present.empty()) return;
    BeginStamp();
    for (const int large : m_large) {
        const ProxyCells& cells = m_proxies[large];
        if ((IsSolid(large) || !solidsOnly) && cells.box.Overlaps(box) && Stamp(large) && !visit(large))
            return;
    }
    Cell low;
    Cell high;
    if (!CellRange(box, low, high)) return;
    const std::int64_t cells = static_cast<std::int64_t>(high.u - low.u + 1) * (high.v - low.v + 1);
    if (cells > static_cast<std::int64_t>(m_present.size())) {
        // Wider than the population: checking every proxy is cheaper than every cell.
        for (const int proxy : m_present) {
            const ProxyCells& cells = m_proxies[proxy];
            if ((IsSolid(proxy) || !solidsOnly) && cells.box.Overlaps(box) && Stamp(proxy) && !visit(proxy))
                return;
        }
        return;
    }
    VisitCells(low, high, box, visit, solidsOnly, true);
}

template <typename Visit>
void UniformGrid::Sweep(Vector3 origin, Vector3 extent, Vector3 motion, Visit&& visit, bool solidsOnly) {
    if (m_present.empty()) return;
    BeginStamp();
    float best = 1.0f;
    auto offer = [&](int proxy) {
        best = visit(proxy);
        return true;
    };
    const Aabb swept =
        Aabb::Union(Aabb::FromCenter(origin, extent), Aabb::FromCenter(origin + motion, extent));
    for (const int large : m_large) {
        const ProxyCells& cells = m_proxies[large];
        if ((IsSolid(large) || !solidsOnly) && cells.box.Overlaps(swept) && Stamp(large)) offer(large);
    }
    Cell low;
    Cell high;
    if (!CellRange(swept, low, high)) return;
    // Only the part of the path inside the occupied area (one cell wider, against rounding)
    // needs slicing; double precision keeps long rays exact enough.
    const double margin = 1.0 / static_cast<double>(m_inverseCell);
    double from = 0.0;
    double to = 1.0;
    for (int axis = 0; axis < 3; ++axis) {
        const double d = motion[axis];
        if (d == 0.0) continue;
        const double lowEdge = m_occupied.min[axis] - extent[axis] - margin - origin[axis];
        const double highEdge = m_occupied.max[axis] + extent[axis] + margin - origin[axis];
        from = std::max(from, std::min(lowEdge / d, highEdge / d));
        to = std::min(to, std::max(lowEdge / d, highEdge / d));
    }
    if (from > to) return;
    const double length = static_cast<double>(motion.Magnitude()) * (to - from);
    const int slices = static_cast<int>(std::clamp(std::ceil(length * m_inverseCell), 1.0, 1.0e6));
    // Every slice lies within the swept box, float for float (the fractions stay within
    // [0, 1] and each bound is a rounded sum that grows with its terms), so its cells lie
    // within the swept box's cells, and a solid clear of the swept box is clear of every
    // slice. A tall fall (a monster pressed down every tick) slices one column of cells
    // several times: its slices share the swept box's cells and walk only the solids that
    // reach into the swept box, in the order the full list gives them.
    const Cell sweptLow = low;
    const Cell sweptHigh = high;
    const bool oneCell = sweptLow == sweptHigh;
    // A short move inside the occupied area is one slice, equal to the swept box (adding
    // motion times 0 and times 1 changes no value), whose cells are known.
    const bool whole = slices == 1 && from == 0.0 && to == 1.0;
    bool sweptListed = false;
    std::size_t sweptCount = 0;
    for (int s = 0; s < slices; ++s) {
        const double start = from + (to - from) * s / slices;
        if (start > best) return;
        const double end = from + (to - from) * (s + 1) / slices;
        const Aabb slice =
            whole ? swept
                  : Aabb::Union(Aabb::FromCenter(origin + motion * static_cast<float>(start), extent),
                                Aabb::FromCenter(origin + motion * static_cast<float>(end), extent));
        if (whole) {
            // CellRange(swept) above found the cells.
        } else if (oneCell) {
            if (!slice.Overlaps(m_occupied)) continue;
        } else if (!CellRange(slice, low, high)) {
            continue;
        }
        if (!solidsOnly || slices == 1 || !(low == sweptLow) || !(high == sweptHigh) ||
            m_solidBuckets.empty()) {
            VisitCells(low, high, slice, offer, solidsOnly, slices == 1);
            continue;
        }
        if (!sweptListed) {
            sweptCount = ListSweptSolids(sweptLow, sweptHigh, swept);
            sweptListed = true;
        }
        for (std::size_t i = 0; i < sweptCount; ++i) {
            const SolidInWalk& solid = m_sweptSolids[i];
            if (m_stamps[solid.proxy] == m_stamp || !solid.box.Overlaps(slice)) continue;
            Stamp(solid.proxy);
            offer(solid.proxy);
        }
    }
}

}  // namespace engine::detail
