// Triangle rasterisation in fixed point (1/256 pixel): edge functions are exact integers,
// so two triangles sharing an edge never both cover a pixel centre on it (a tie goes to
// one side only) and translucent fans blend each pixel once. Pixel centres sit at
// (x + 0.5, y + 0.5); colours and texture coordinates are interpolated barycentrically.
#include "engine/render/SoftwareRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/PngCodec.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int64_t kSubpixel = 256;
// Vertices beyond this many pixels from the origin are pulled in: far larger than any
// target, and small enough that edge products stay inside 64 bits.
constexpr float kCoordinateLimit = 4194304.0f;

struct FixedPoint {
    int64_t x = 0;
    int64_t y = 0;
};

FixedPoint ToFixed(Vector2 p) {
    const auto snap = [](float v) {
        if (!(v == v)) v = 0.0f;  // NaN
        v = std::clamp(v, -kCoordinateLimit, kCoordinateLimit);
        // Rounds half away from zero, as llround does, and gives its result for every value
        // within the limit: a float times 256 plus a half loses no bit that decides it, and
        // the casts truncate, which is the floor for the positive sums they get.
        const double scaled = static_cast<double>(v) * static_cast<double>(kSubpixel);
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): exact here, as the comment above shows
        return scaled >= 0.0 ? static_cast<int64_t>(scaled + 0.5) : -static_cast<int64_t>(-scaled + 0.5);
    };
    return FixedPoint{snap(p.x), snap(p.y)};
}

int64_t Edge(FixedPoint a, FixedPoint b, int64_t px, int64_t py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// A pixel centre exactly on an edge belongs to the triangle for which this holds; the
// neighbour runs the edge the other way round, so exactly one of the two takes it.
bool OwnsTies(FixedPoint a, FixedPoint b) {
    const int64_t dy = b.y - a.y;
    return dy < 0 || (dy == 0 && b.x - a.x > 0);
}

int64_t FloorDiv(int64_t value, int64_t divisor) {
    int64_t q = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --q;
    return q;
}

// floor(n / d) for n growing by a fixed amount per row, kept as quotient and remainder
// so that each row costs additions only (d > 0).
class SpanBound {
public:
    SpanBound() = default;
    SpanBound(int64_t numerator, int64_t perRow, int64_t divisor) : m_divisor(divisor) {
        Divide(numerator, m_quotient, m_remainder);
        Divide(perRow, m_quotientPerRow, m_remainderPerRow);
    }
    void NextRow() {
        m_quotient += m_quotientPerRow;
        m_remainder += m_remainderPerRow;
        if (m_remainder >= m_divisor) {
            m_remainder -= m_divisor;
            ++m_quotient;
        }
    }
    [[nodiscard]] int64_t Quotient() const { return m_quotient; }

private:
    // A double's quotient, put right in integers: exact, and far cheaper than a 64-bit
    // division (the estimate is off by a step at most for any edge within the limit).
    void Divide(int64_t value, int64_t& quotient, int64_t& remainder) const {
        quotient = static_cast<int64_t>(static_cast<double>(value) / static_cast<double>(m_divisor));
        remainder = value - quotient * m_divisor;
        while (remainder < 0) {
            --quotient;
            remainder += m_divisor;
        }
        while (remainder >= m_divisor) {
            ++quotient;
            remainder -= m_divisor;
        }
    }

    int64_t m_quotient = 0;
    int64_t m_remainder = 0;  // 0 <= remainder < divisor
    int64_t m_quotientPerRow = 0;
    int64_t m_remainderPerRow = 0;  // 0 <= this < divisor
    int64_t m_divisor = 1;
};

// Pixels whose centres fall inside a box of fixed-point corners, within the clip: first and
// last column and row, empty when first > last.
struct PixelBox {
    int x0, x1, y0, y1;
};

PixelBox CoveredPixels(int64_t minX, int64_t maxX, int64_t minY, int64_t maxY, const PixelBox& clip) {
    constexpr int64_t kHalf = kSubpixel / 2;
    return PixelBox{
        static_cast<int>(std::max<int64_t>(clip.x0, FloorDiv(minX - kHalf + kSubpixel - 1, kSubpixel))),
        static_cast<int>(std::min<int64_t>(clip.x1, FloorDiv(maxX - kHalf, kSubpixel))),
        static_cast<int>(std::max<int64_t>(clip.y0, FloorDiv(minY - kHalf + kSubpixel - 1, kSubpixel))),
        static_cast<int>(std::min<int64_t>(clip.y1, FloorDiv(maxY - kHalf, kSubpixel)))};
}

// The tie rule amounts to testing a point pushed an infinitesimal step right (and a far
// smaller one up) from the pixel centre, strictly inside. So the pixels of any
// triangulation of a convex outline, each taken once, are exactly those inside every edge
// of the outline by the same rule: a row is one span, found from the edges crossing it.

// Drops repeated corners and turns the outline so that its inside is on the positive side
// of every edge. The sign of its winding, or 0 when it is not convex and once round.
int MakeConvex(std::vector<FixedPoint>& outline) {
    auto same = [](FixedPoint a, FixedPoint b) { return a.x == b.x && a.y == b.y; };
    const auto repeated = std::unique(outline.begin(), outline.end(), same);
    outline.erase(repeated, outline.end());
    while (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
    const size_t n = outline.size();
    if (n < 3) return 0;
    int sign = 0;
    int ySwitches = 0;
    int64_t lastDy = 0;
    // The corners after i step round rather than by remainders: a division per corner
    // was most of the look.
    for (size_t i = 0, i1 = 1, i2 = 2; i < n; ++i, i1 = i2, i2 = i2 + 1 == n ? 0 : i2 + 1) {
        const FixedPoint a = outline[i];
        const FixedPoint b = outline[i1];
        const FixedPoint c = outline[i2];
        const int64_t turn = Edge(a, b, c.x, c.y);
        const int turnSign = turn > 0 ? 1 : (turn < 0 ? -1 : 0);
        if (turnSign == 0 && (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) <= 0)
            return 0;  // doubles back
        if (turnSign != 0) {
            if (sign != 0 && turnSign != sign) return 0;
            sign = turnSign;
        }
        const int64_t dy = b.y - a.y;
        if (dy != 0) {
            if (lastDy != 0 && (dy > 0) != (lastDy > 0)) ++ySwitches;
            lastDy = dy;
        }
    }
    // Going round once, the edges turn from rising to falling and back: two switches, one of
    // them possibly across the start, which the count above misses.
    int64_t firstDy = 0;
    for (size_t i = 0; i < n && firstDy == 0; ++i) firstDy = outline[(i + 1) % n].y - outline[i].y;
    if (firstDy != 0 && lastDy != 0 && (firstDy > 0) != (lastDy > 0)) ++ySwitches;
    if (sign == 0 || ySwitches > 2) return 0;
    if (sign < 0) std::reverse(outline.begin(), outline.end());
    return sign;
}

// One edge of a convex outline over the rows its height spans.
struct EdgeTrack {
    int first = 0;  // rows whose centres lie within the edge's height, clipped
    int last = -1;
    int64_t bias = 0;
    int64_t stepX = 0;
    int64_t w = 0;  // the edge value at the row's first column, on a level edge's one row
    SpanBound bound;
};

// The outline's edges, with their spans measured from column x0, over rows y0..y1.
void TrackEdges(const std::vector<FixedPoint>& outline, int x0, int y0, int y1,
                std::vector<EdgeTrack>& tracks) {
    tracks.clear();
    constexpr int64_t kHalf = kSubpixel / 2;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const FixedPoint a = outline[i];
        const FixedPoint b = outline[i + 1 == n ? 0 : i + 1];
        EdgeTrack track;
        track.first = static_cast<int>(
            std::max<int64_t>(y0, FloorDiv(std::min(a.y, b.y) - kHalf + kSubpixel - 1, kSubpixel)));
        track.last = static_cast<int>(std::min<int64_t>(y1, FloorDiv(std::max(a.y, b.y) - kHalf, kSubpixel)));
        if (track.first > track.last) continue;
        track.bias = OwnsTies(a, b) ? 0 : 1;
        track.stepX = -(b.y - a.y) * kSubpixel;
        track.w = Edge(a, b, static_cast<int64_t>(x0) * kSubpixel + kHalf,
                       static_cast<int64_t>(track.first) * kSubpixel + kHalf);
        if (track.stepX != 0)
            track.bound = SpanBound(track.w - track.bias, (b.x - a.x) * kSubpixel,
                                    track.stepX > 0 ? track.stepX : -track.stepX);
        tracks.push_back(track);
    }
}

// The edges of a convex outline fall into a falling chain (bounding rows on the left), a
// rising one (on the right) and level edges. Within a chain the edges follow each other
// down the rows, so each row looks at the one or two edges crossing it only.
struct EdgeChains {
    std::vector<EdgeTrack> tracks;  // as TrackEdges made them
    // Each chain's edges by their place in tracks. std::sort moves these as it would move
    // the tracks themselves (it looks at nothing but the comparisons), at a ninth of the
    // bytes.
    struct Place {
        int first = 0;
        uint32_t index = 0;
    };
    std::vector<Place> left;
    std::vector<Place> right;
    std::vector<Place> level;

    void Sort() {
        left.clear();
        right.clear();
        level.clear();
        for (uint32_t i = 0; i < tracks.size(); ++i) {
            const EdgeTrack& track = tracks[i];
            (track.stepX > 0 ? left : (track.stepX < 0 ? right : level)).push_back(Place{track.first, i});
        }
        const auto byRow = [](const Place& a, const Place& b) { return a.first < b.first; };
        std::sort(left.begin(), left.end(), byRow);
        std::sort(right.begin(), right.end(), byRow);
    }

    // Narrows lo[y - y0]..hi[y - y0] to the covered columns of each row y0..y1 (the rows the
    // tracks were made for), walking each edge down its own rows rather than looking for
    // the edges of each row. An edge bounds the rows from its first for as long as it or an
    // edge before it in the chain reaches them (past its own last row with that row's
    // bound, which the inside of a convex outline keeps to anyway).
    void NarrowRows(int y0, int y1, int64_t x0, int64_t x1, int64_t* lo, int64_t* hi) {
        for (const Place& place : level) {
            const EdgeTrack& track = tracks[place.index];
            if (track.w < track.bias) lo[track.first - y0] = std::max(lo[track.first - y0], x1 + 1);
        }
        int reach = y0 - 1;
        for (const Place& place : left) {
            EdgeTrack& track = tracks[place.index];
            reach = std::max(reach, track.last);
            const int end = std::min(reach, y1);
            for (int y = track.first; y <= end; ++y) {
                int64_t& bound = lo[y - y0];
                bound = std::max(bound, x0 - track.bound.Quotient());
                if (y < track.last) track.bound.NextRow();
            }
        }
        reach = y0 - 1;
        for (const Place& place : right) {
            EdgeTrack& track = tracks[place.index];
            reach = std::max(reach, track.last);
            const int end = std::min(reach, y1);
            for (int y = track.first; y <= end; ++y) {
                int64_t& bound = hi[y - y0];
                bound = std::min(bound, x0 + track.bound.Quotient());
                if (y < track.last) track.bound.NextRow();
            }
        }
    }
};

// The target's pixels that the clip leaves open.
PixelBox OpenPixels(const Image& image, const std::optional<Rect>& clip) {
    PixelBox box{0, image.GetWidth() - 1, 0, image.GetHeight() - 1};
    if (clip) {
        box.x0 = std::max(box.x0, static_cast<int>(clip->XMin()));
        box.y0 = std::max(box.y0, static_cast<int>(clip->YMin()));
        box.x1 = std::min(box.x1, static_cast<int>(clip->XMax()) - 1);
        box.y1 = std::min(box.y1, static_cast<int>(clip->YMax()) - 1);
    }
    return box;
}

void Snap(std::span<const Vector2> points, std::vector<FixedPoint>& snapped) {
    snapped.clear();
    for (Vector2 p : points) snapped.push_back(ToFixed(p));
}

PixelBox BoxOf(const std::vector<FixedPoint>& outline, const PixelBox& clip) {
    int64_t minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
    for (const FixedPoint& p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return CoveredPixels(minX, maxX, minY, maxY, clip);
}

uint8_t ToByte(float value) {
    // The stored pixels depend on this exact rounding (screenshot tests pin them).
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

struct Rgba {
    float r, g, b, a;
};

Rgba Unpack(const uint8_t* p) {
    constexpr float k = 1.0f / 255.0f;
    return Rgba{p[0] * k, p[1] * k, p[2] * k, p[3] * k};
}

Rgba Sample(const Texture& texture, float u, float v) {
    const Image& image = texture.GetImage();
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    const std::span<const uint8_t> bytes = image.GetBytes();
    if (w <= 0 || h <= 0) return Rgba{1, 1, 1, 1};
    if (texture.filterMode == FilterMode::Point) {
        const int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(w))), 0, w - 1);
        const int y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(h))), 0, h - 1);
        return Unpack(&bytes[image.OffsetOf(x, y)]);
    }
    const float fx = u * static_cast<float>(w) - 0.5f;
    const float fy = v * static_cast<float>(h) - 0.5f;
    const float floorX = std::floor(fx);
    const float floorY = std::floor(fy);
    const float tx = fx - floorX;
    const float ty = fy - floorY;
    const int x0 = std::clamp(static_cast<int>(floorX), 0, w - 1);
    const int y0 = std::clamp(static_cast<int>(floorY), 0, h - 1);
    const int x1 = std::clamp(static_cast<int>(floorX) + 1, 0, w - 1);
    const int y1 = std::clamp(static_cast<int>(floorY) + 1, 0, h - 1);
    const Rgba c00 = Unpack(&bytes[image.OffsetOf(x0, y0)]);
    const Rgba c10 = Unpack(&bytes[image.OffsetOf(x1, y0)]);
    const Rgba c01 = Unpack(&bytes[image.OffsetOf(x0, y1)]);
    const Rgba c11 = Unpack(&bytes[image.OffsetOf(x1, y1)]);
    const auto mix = [&](float a, float b, float c, float d) {
        const float bottom = a + (b - a) * tx;
        const float top = c + (d - c) * tx;
        return bottom + (top - bottom) * ty;
    };
    return Rgba{mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g),
                mix(c00.b, c10.b, c01.b, c11.b), mix(c00.a, c10.a, c01.a, c11.a)};
}

void Blend(uint8_t* dst, Rgba src, BlendMode blend) {
    const Rgba d = Unpack(dst);
    const float a = std::clamp(src.a, 0.0f, 1.0f);
    if (blend == BlendMode::Additive) {
        dst[0] = ToByte(d.r + src.r * a);
        dst[1] = ToByte(d.g + src.g * a);
        dst[2] = ToByte(d.b + src.b * a);
        return;
    }
    dst[0] = ToByte(src.r * a + d.r * (1.0f - a));
    dst[1] = ToByte(src.g * a + d.g * (1.0f - a));
    dst[2] = ToByte(src.b * a + d.b * (1.0f - a));
    dst[3] = ToByte(a + d.a * (1.0f - a));
}

}  // namespace

namespace {

// count pixels of one opaque colour from dst on, four to a store where the target has SSE2
// (a store per pixel was a good part of a crowded frame's fill). A span of four or more
// ends in a store of its last four pixels, which may write some of them twice with the same
// colour, rather than in a loop of single pixels.
inline void FillOpaque(uint8_t* dst, int64_t count, Color32 c) {
    const uint8_t packed[4] = {c.r, c.g, c.b, c.a};
    int64_t x = 0;
#if defined(__SSE2__)
    if (count >= 4) {
        std::int32_t pixel = 0;
        std::memcpy(&pixel, packed, 4);
        const __m128i four = _mm_set1_epi32(pixel);
        for (; x + 8 <= count; x += 8) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x * 4), four);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x * 4 + 16), four);
        }
        if (x + 4 <= count) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x * 4), four);
            x += 4;
        }
        if (x < count) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + (count - 4) * 4), four);
        return;
    }
#endif
    for (; x < count; ++x) std::memcpy(dst + x * 4, packed, 4);
}

// Blends columns lo..hi (lo <= hi) of a row with one translucent colour.
[[gnu::noinline]] void BlendSpan(uint8_t* row, int64_t lo, int64_t hi, Color32 c) {
    constexpr float kByte = 1.0f / 255.0f;
    const Rgba src{c.r * kByte, c.g * kByte, c.b * kByte, c.a * kByte};
    for (int64_t x = lo; x <= hi; ++x) Blend(row + x * 4, src, BlendMode::Alpha);
}

// Writes columns lo..hi of a row in one colour, as a flat triangle does. Inline, as a
// shape's rows come here a few times each; the blending stays out of line.
inline void FillSpan(uint8_t* row, int64_t lo, int64_t hi, Color32 c) {
    if (lo > hi) return;
    if (c.a == 255) {
        FillOpaque(row + lo * 4, hi - lo + 1, c);
        return;
    }
    if (c.a != 0) BlendSpan(row, lo, hi, c);
}

}  // namespace

struct SoftwareRenderDevice::SpanScratch {
    std::vector<FixedPoint> outer;
    std::vector<FixedPoint> inner;
    std::vector<FixedPoint> rawOuter;
    std::vector<FixedPoint> rawInner;
    EdgeChains outerEdges;
    EdgeChains innerEdges;

    // The outline's edges over the rows of `rows`, spans measured from the first column of
    // `box`.
    void Track(const std::vector<FixedPoint>& outline, const PixelBox& box, const PixelBox& rows,
               EdgeChains& chains) {
        TrackEdges(outline, box.x0, rows.y0, rows.y1, chains.tracks);
        chains.Sort();
    }

    // A shape's fill and the outline band drawn over it start from the same snapped outline:
    // the band takes the convex outline the fill made of it instead of making it again.
    std::vector<FixedPoint> convexRaw;  // as snapped
    std::vector<FixedPoint> convexOutline;
    int convexSign = 0;
    bool hasConvex = false;

    // rawOuter made convex into outer; the sign of its winding, 0 when it is not convex.
    int MakeOuterConvex() {
        const auto same = [](const FixedPoint& a, const FixedPoint& b) { return a.x == b.x && a.y == b.y; };
        if (hasConvex &&
            std::equal(rawOuter.begin(), rawOuter.end(), convexRaw.begin(), convexRaw.end(), same)) {
            outer = convexOutline;
            return convexSign;
        }
        outer = rawOuter;
        convexSign = MakeConvex(outer);
        convexRaw = rawOuter;
        convexOutline = outer;
        hasConvex = true;
        return convexSign;
    }

    // The covered columns of each row of the outer outline over a box, kept for the next
    // outline over the same box: the band after a fill reads the rows the fill worked out
    // instead of walking the same edges down the same rows again.
    std::vector<FixedPoint> spannedOutline;
    PixelBox spannedBox{0, -1, 0, -1};
    std::vector<int64_t> spanLo;  // by row from spannedBox.y0
    std::vector<int64_t> spanHi;
    bool hasSpans = false;
    std::vector<int64_t> holeLos;  // the inner outline's spans, by row from the hole's first
    std::vector<int64_t> holeHis;

    void SpanOuter(const PixelBox& box) {
        const auto same = [](const FixedPoint& a, const FixedPoint& b) { return a.x == b.x && a.y == b.y; };
        if (hasSpans && spannedBox.x0 == box.x0 && spannedBox.x1 == box.x1 && spannedBox.y0 == box.y0 &&
            spannedBox.y1 == box.y1 &&
            std::equal(outer.begin(), outer.end(), spannedOutline.begin(), spannedOutline.end(), same)) {
            return;
        }
        Track(outer, box, box, outerEdges);
        const auto rows = static_cast<size_t>(box.y1 - box.y0 + 1);
        spanLo.assign(rows, box.x0);
        spanHi.assign(rows, box.x1);
        outerEdges.NarrowRows(box.y0, box.y1, box.x0, box.x1, spanLo.data(), spanHi.data());
        spannedOutline = outer;
        spannedBox = box;
        hasSpans = true;
    }

    // Fills the rows of box inside the outer outline and, on the rows of hole (none when
    // it is empty), outside the inner one; inside the inner one too in `inside`, if given.
    void FillRows(Image& image, const PixelBox& box, const PixelBox& hole, Color32 color,
                  const Color32* inside = nullptr) {
        SpanOuter(box);
        if (hole.y0 <= hole.y1) {
            Track(inner, box, hole, innerEdges);
            const auto rows = static_cast<size_t>(hole.y1 - hole.y0 + 1);
            holeLos.assign(rows, box.x0);
            holeHis.assign(rows, box.x1);
            innerEdges.NarrowRows(hole.y0, hole.y1, box.x0, box.x1, holeLos.data(), holeHis.data());
        }
        // Everything the rows read is held in locals: the pixel writes may alias any byte,
        // so the compiler would load the spans' buffers and colours again for every row.
        uint8_t* const pixels = image.GetMutableBytes().data();
        const int64_t* const los = spanLo.data();
        const int64_t* const his = spanHi.data();
        const int64_t* const holeLoRows = holeLos.data();
        const int64_t* const holeHiRows = holeHis.data();
        const int first = box.y0;
        const int holeFirst = hole.y0;
        const int holeLast = hole.y1;
        const Color32 band = color;
        const bool hasInside = inside != nullptr;
        const Color32 fill = hasInside ? *inside : Color32{};
        for (int y = box.y0; y <= box.y1; ++y) {
            const int64_t lo = los[y - first];
            const int64_t hi = his[y - first];
            uint8_t* row = pixels + image.OffsetOf(0, y);
            if (y < holeFirst || y > holeLast) {
                FillSpan(row, lo, hi, band);
                continue;
            }
            const int64_t holeLo = holeLoRows[y - holeFirst];
            const int64_t holeHi = holeHiRows[y - holeFirst];
            if (holeLo > holeHi) {
                FillSpan(row, lo, hi, band);
                continue;
            }
            FillSpan(row, lo, std::min(hi, holeLo - 1), band);
            if (hasInside) FillSpan(row, std::max(lo, holeLo), std::min(hi, holeHi), fill);
            FillSpan(row, std::max(lo, holeHi + 1), hi, band);
        }
    }
};

SoftwareRenderDevice::SoftwareRenderDevice(int width, int height)
    : m_surface(width, height), m_spans(std::make_unique<SpanScratch>()) {}

SoftwareRenderDevice::~SoftwareRenderDevice() = default;

void SoftwareRenderDevice::FillConvexSolid(std::span<const Vector2> points, Color32 color) {
    if (points.size() < 3) return;
    SpanScratch& scratch = *m_spans;
    Snap(points, scratch.rawOuter);
    if (scratch.MakeOuterConvex() == 0) {
        RenderDevice::FillConvexSolid(points, color);
        return;
    }
    const PixelBox box = BoxOf(scratch.outer, OpenPixels(Target(), m_clip));
    if (box.x0 > box.x1 || box.y0 > box.y1) return;
    scratch.FillRows(Target(), box, PixelBox{0, -1, 0, -1}, color);
    if (RenderTexture* target = GetRenderTarget()) target->MarkChanged();
}

bool SoftwareRenderDevice::SnapBand(std::span<const Vector2> outer, std::span<const Vector2> inner) {
    const size_t n = outer.size();
    SpanScratch& scratch = *m_spans;
    Snap(outer, scratch.rawOuter);
    Snap(inner, scratch.rawInner);
    scratch.inner = scratch.rawInner;
    // The band's triangles cover what is inside the outer outline and not inside the inner
    // one, each pixel once, as long as both are convex, wind the same way and no triangle
    // of the band is turned over; anything else is left to the triangles.
    const int sign = scratch.MakeOuterConvex();
    bool spans = sign != 0 && MakeConvex(scratch.inner) == sign;
    for (size_t i = 0; spans && i < n; ++i) {
        const size_t j = i + 1 == n ? 0 : i + 1;
        const FixedPoint o0 = scratch.rawOuter[i], o1 = scratch.rawOuter[j];
        const FixedPoint i0 = scratch.rawInner[i], i1 = scratch.rawInner[j];
        spans = Edge(o0, o1, i1.x, i1.y) * sign >= 0 && Edge(o0, i1, i0.x, i0.y) * sign >= 0;
    }
    return spans;
}

void SoftwareRenderDevice::FillBandSolid(std::span<const Vector2> outer, std::span<const Vector2> inner,
                                         Color32 color) {
    const size_t n = outer.size();
    if (n < 3 || inner.size() != n) return;
    if (!SnapBand(outer, inner)) {
        RenderDevice::FillBandSolid(outer, inner, color);
        return;
    }
    SpanScratch& scratch = *m_spans;
    const PixelBox box = BoxOf(scratch.outer, OpenPixels(Target(), m_clip));
    if (box.x0 > box.x1 || box.y0 > box.y1) return;
    scratch.FillRows(Target(), box, BoxOf(scratch.inner, box), color);
    if (RenderTexture* target = GetRenderTarget()) target->MarkChanged();
}

void SoftwareRenderDevice::FillSolidWithBand(std::span<const Vector2> outer, Color32 fill,
                                             std::span<const Vector2> inner, Color32 band) {
    const size_t n = outer.size();
    // A band that spans its rows has a convex outer outline, which the fill spans as well.
    if (band.a != 255 || n < 3 || inner.size() != n || !SnapBand(outer, inner)) {
        RenderDevice::FillSolidWithBand(outer, fill, inner, band);
        return;
    }
    SpanScratch& scratch = *m_spans;
    const PixelBox box = BoxOf(scratch.outer, OpenPixels(Target(), m_clip));
    if (box.x0 > box.x1 || box.y0 > box.y1) return;
    scratch.FillRows(Target(), box, BoxOf(scratch.inner, box), band, &fill);
    if (RenderTexture* target = GetRenderTarget()) target->MarkChanged();
}

Image& SoftwareRenderDevice::Target() {
    RenderTexture* target = GetRenderTarget();
    return target != nullptr ? target->GetMutableImage() : m_surface;
}

const Image& SoftwareRenderDevice::Target() const {
    const RenderTexture* target = GetRenderTarget();
    return target != nullptr ? target->GetImage() : m_surface;
}

int SoftwareRenderDevice::GetWidth() const {
    return Target().GetWidth();
}

int SoftwareRenderDevice::GetHeight() const {
    return Target().GetHeight();
}

bool SoftwareRenderDevice::SavePng(const std::filesystem::path& file) const {
    return PngCodec::Save(m_surface, file);
}

void SoftwareRenderDevice::ApplyClipRect(const std::optional<Rect>& clip) {
    m_clip = clip;
}

void SoftwareRenderDevice::ApplyRenderTarget(RenderTexture* /*target*/) {}

void SoftwareRenderDevice::Clear(Color color) {
    Image& image = Target();
    int x0 = 0, y0 = 0, x1 = image.GetWidth(), y1 = image.GetHeight();
    if (m_clip) {
        x0 = std::max(x0, static_cast<int>(m_clip->XMin()));
        y0 = std::max(y0, static_cast<int>(m_clip->YMin()));
        x1 = std::min(x1, static_cast<int>(m_clip->XMax()));
        y1 = std::min(y1, static_cast<int>(m_clip->YMax()));
    }
    if (x0 >= x1 || y0 >= y1) return;
    const Color32 c = color.ToColor32();
    const uint8_t packed[4] = {c.r, c.g, c.b, c.a};
    std::span<uint8_t> bytes = image.GetMutableBytes();
    // One row is filled pixel by pixel, the others copied from it.
    uint8_t* first = &bytes[image.OffsetOf(x0, y0)];
    for (int x = x0; x < x1; ++x) std::memcpy(first + static_cast<ptrdiff_t>(x - x0) * 4, packed, 4);
    const size_t rowBytes = static_cast<size_t>(x1 - x0) * 4;
    for (int y = y0 + 1; y < y1; ++y) std::memcpy(&bytes[image.OffsetOf(x0, y)], first, rowBytes);
    if (RenderTexture* target = GetRenderTarget()) target->MarkChanged();
}

void SoftwareRenderDevice::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                        std::span<const uint32_t> indices, BlendMode blend) {
    // Shared corners are snapped once.
    m_snapped.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const FixedPoint p = ToFixed(vertices[i].position);
        m_snapped[i] = {p.x, p.y};
    }
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size()) {
            continue;
        }
        RasterTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]],
                       {m_snapped[indices[i]], m_snapped[indices[i + 1]], m_snapped[indices[i + 2]]}, texture,
                       blend);
    }
    if (RenderTexture* target = GetRenderTarget()) target->MarkChanged();
}

void SoftwareRenderDevice::RasterTriangle(const Vertex& va, const Vertex& vb, const Vertex& vc,
                                          const std::array<SnappedPoint, 3>& snapped, const Texture* texture,
                                          BlendMode blend) {
    Image& image = Target();
    const Vertex* v[3] = {&va, &vb, &vc};
    FixedPoint p[3] = {
        {snapped[0].x, snapped[0].y}, {snapped[1].x, snapped[1].y}, {snapped[2].x, snapped[2].y}};
    int64_t area = Edge(p[0], p[1], p[2].x, p[2].y);
    if (area == 0) return;
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(v[1], v[2]);
        area = -area;
    }

    const PixelBox box = CoveredPixels(std::min({p[0].x, p[1].x, p[2].x}), std::max({p[0].x, p[1].x, p[2].x}),
                                       std::min({p[0].y, p[1].y, p[2].y}), std::max({p[0].y, p[1].y, p[2].y}),
                                       OpenPixels(image, m_clip));
    const int x0 = box.x0, x1 = box.x1, y0 = box.y0, y1 = box.y1;
    if (x0 > x1 || y0 > y1) return;

    // Weight of vertex i is the edge opposite it.
    const int edgeFrom[3] = {1, 2, 0};
    const int edgeTo[3] = {2, 0, 1};
    const int64_t half = kSubpixel / 2;
    const int64_t px0 = static_cast<int64_t>(x0) * kSubpixel + half;
    const int64_t py0 = static_cast<int64_t>(y0) * kSubpixel + half;
    int64_t bias[3];
    int64_t stepX[3];
    int64_t stepY[3];
    int64_t w[3];  // edge values at the first pixel of the current row
    SpanBound bound[3];
    for (int i = 0; i < 3; ++i) {
        const FixedPoint a = p[edgeFrom[i]];
        const FixedPoint b = p[edgeTo[i]];
        bias[i] = OwnsTies(a, b) ? 0 : 1;
        stepX[i] = -(b.y - a.y) * kSubpixel;
        stepY[i] = (b.x - a.x) * kSubpixel;
        w[i] = Edge(a, b, px0, py0);
        if (stepX[i] != 0)
            bound[i] = SpanBound(w[i] - bias[i], stepY[i], stepX[i] > 0 ? stepX[i] : -stepX[i]);
    }

    const Color32 c0 = v[0]->color, c1 = v[1]->color, c2 = v[2]->color;
    const bool flat = texture == nullptr && c0 == c1 && c1 == c2;
    constexpr float kByte = 1.0f / 255.0f;
    const Rgba flatColor{c0.r * kByte, c0.g * kByte, c0.b * kByte, c0.a * kByte};
    const double invArea = 1.0 / static_cast<double>(area);
    std::span<uint8_t> bytes = image.GetMutableBytes();

    const bool opaqueFlat = flat && c0.a == 255 && blend == BlendMode::Alpha;
    for (int y = y0; y <= y1; ++y) {
        if (y > y0) {
            for (int i = 0; i < 3; ++i) {
                w[i] += stepY[i];
                if (stepX[i] != 0) bound[i].NextRow();
            }
        }
        // Each edge function is linear along the row: the covered span is solved for
        // exactly instead of testing every pixel of the bounding box, and the solution
        // is carried from row to row in integers rather than divided out again.
        int64_t lo = x0;
        int64_t hi = x1;
        for (int i = 0; i < 3; ++i) {
            if (stepX[i] == 0) {
                if (w[i] < bias[i]) lo = hi + 1;
            } else if (stepX[i] > 0) {
                lo = std::max(lo, x0 - bound[i].Quotient());  // first k with w + k step >= bias
            } else {
                hi = std::min(hi, x0 + bound[i].Quotient());
            }
        }
        if (lo > hi) continue;
        uint8_t* row = &bytes[image.OffsetOf(0, y)];
        if (opaqueFlat) {
            FillOpaque(row + lo * 4, hi - lo + 1, c0);
            continue;
        }
        int64_t wx[3];
        for (int i = 0; i < 3; ++i) wx[i] = w[i] + stepX[i] * (lo - x0);
        for (int64_t x = lo; x <= hi; ++x) {
            Rgba src = flatColor;
            if (!flat) {
                const float l0 = static_cast<float>(static_cast<double>(wx[0]) * invArea);
                const float l1 = static_cast<float>(static_cast<double>(wx[1]) * invArea);
                const float l2 = 1.0f - l0 - l1;
                src = Rgba{
                    (c0.r * l0 + c1.r * l1 + c2.r * l2) * kByte, (c0.g * l0 + c1.g * l1 + c2.g * l2) * kByte,
                    (c0.b * l0 + c1.b * l1 + c2.b * l2) * kByte, (c0.a * l0 + c1.a * l1 + c2.a * l2) * kByte};
                if (texture != nullptr) {
                    const float u = v[0]->uv.x * l0 + v[1]->uv.x * l1 + v[2]->uv.x * l2;
                    const float t = v[0]->uv.y * l0 + v[1]->uv.y * l1 + v[2]->uv.y * l2;
                    const Rgba texel = Sample(*texture, u, t);
                    src = Rgba{src.r * texel.r, src.g * texel.g, src.b * texel.b, src.a * texel.a};
                }
            }
            if (src.a > 0.0f) Blend(row + x * 4, src, blend);
            for (int i = 0; i < 3; ++i) wx[i] += stepX[i];
        }
    }
}

}  // namespace engine
