// The triangles a graphic draws, in the graphic's local space (canvas units), grouped
// into batches by texture. Graphics fill it on demand; the renderer maps it to screen
// pixels. Buffers are kept between uses, so filling it every frame does not allocate.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

struct UIVertex {
    Vector2 position;  // local space of the graphic
    Color color = Color::White();
    Vector2 uv;  // 0..1, v up
};

struct UIMeshBatch {
    const Texture* texture = nullptr;  // null: untextured
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class UIMesh {
public:
    void Clear();
    // Starts a batch for the texture unless the current one already uses it.
    void UseTexture(const Texture* texture);
    uint32_t AddVertex(Vector2 position, Color color, Vector2 uv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Corners in order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color);
    // An axis-aligned quad with the matching part of `uv`.
    void AddRect(const Rect& rect, const Rect& uv, Color color);
    // Takes what was added so far as the graphic itself, which later copies are made of.
    void MarkOriginal();
    // Adds a copy of the original, moved by `offset` and recoloured, drawn before the
    // original and after earlier copies (shadows and outlines under the graphic). The
    // copy's alpha is `color`'s times each vertex's when useVertexAlpha.
    void AddShiftedCopy(Vector2 offset, Color color, bool useVertexAlpha);

    [[nodiscard]] const std::vector<UIVertex>& Vertices() const { return m_vertices; }
    [[nodiscard]] std::vector<UIVertex>& MutableVertices() { return m_vertices; }
    [[nodiscard]] const std::vector<uint32_t>& Indices() const { return m_indices; }
    [[nodiscard]] const std::vector<UIMeshBatch>& Batches() const { return m_batches; }
    [[nodiscard]] bool IsEmpty() const { return m_indices.empty(); }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<UIMeshBatch> m_batches;
    const Texture* m_texture = nullptr;
    bool m_hasBatch = false;
    uint32_t m_originalVertices = 0;
    uint32_t m_originalIndices = 0;
    uint32_t m_originalBatchBegin = 0;  // the original's batches follow the copies'
    uint32_t m_originalBatchCount = 0;
};

}  // namespace engine
