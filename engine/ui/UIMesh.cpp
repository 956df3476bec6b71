// Mesh building for UI graphics.
#include "engine/ui/UIMesh.h"

#include <algorithm>

namespace engine {

// Collects vertices and indices in shared buffers, with each batch naming a run of indices drawn
// with one texture. Rectangles become quads, quads become two triangles, and each triangle extends
// the newest batch, so a batch's indices stay contiguous. MarkOriginal must run before
// AddShiftedCopy, which duplicates the marked geometry and places its batches underneath. Clearing
// empties the vectors but keeps their capacity.
void UIMesh::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_texture = nullptr;
    m_hasBatch = false;
    m_originalVertices = m_originalIndices = m_originalBatchBegin = m_originalBatchCount = 0;
}

void UIMesh::UseTexture(const Texture* texture) {
    // m_hasBatch tells "no batch open" apart from an open batch whose texture is null.
    if (m_hasBatch && m_texture == texture) return;
    m_batches.push_back({texture, static_cast<uint32_t>(m_indices.size()), 0});
    m_texture = texture;
    m_hasBatch = true;
}

uint32_t UIMesh::AddVertex(Vector2 position, Color color, Vector2 uv) {
    m_vertices.push_back({position, color, uv});
    return static_cast<uint32_t>(m_vertices.size() - 1);
}

void UIMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // Geometry added without a UseTexture call gets an untextured batch.
    if (!m_hasBatch) UseTexture(nullptr);
    m_indices.insert(m_indices.end(), {a, b, c});
    m_batches.back().indexCount += 3;
}

void UIMesh::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color) {
    const uint32_t first = AddVertex(corners[0], color, uvs[0]);
    for (int i = 1; i < 4; ++i) AddVertex(corners[i], color, uvs[i]);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void UIMesh::AddRect(const Rect& rect, const Rect& uv, Color color) {
    const Vector2 corners[4] = {{rect.XMin(), rect.YMin()},
                                {rect.XMax(), rect.YMin()},
                                {rect.XMax(), rect.YMax()},
                                {rect.XMin(), rect.YMax()}};
    const Vector2 uvs[4] = {
        {uv.XMin(), uv.YMin()}, {uv.XMax(), uv.YMin()}, {uv.XMax(), uv.YMax()}, {uv.XMin(), uv.YMax()}};
    AddQuad(corners, uvs, color);
}

void UIMesh::MarkOriginal() {
    m_originalVertices = static_cast<uint32_t>(m_vertices.size());
    m_originalIndices = static_cast<uint32_t>(m_indices.size());
    m_originalBatchBegin = 0;
    m_originalBatchCount = static_cast<uint32_t>(m_batches.size());
}

void UIMesh::AddShiftedCopy(Vector2 offset, Color color, bool useVertexAlpha) {
    const auto base = static_cast<uint32_t>(m_vertices.size());
    const auto indexBase = static_cast<uint32_t>(m_indices.size());
    for (uint32_t i = 0; i < m_originalVertices; ++i) {
        // Copied by value first, since push_back may reallocate the vector being read.
        UIVertex copy = m_vertices[i];
        copy.position += offset;
        copy.color = Color(color.r, color.g, color.b, useVertexAlpha ? color.a * copy.color.a : color.a);
        m_vertices.push_back(copy);
    }
    for (uint32_t i = 0; i < m_originalIndices; ++i) {
        // Copied vertices start at base, so with 4 vertices present index 2 becomes 6.
        const uint32_t index = m_indices[i] + base;
        m_indices.push_back(index);
    }
    const auto appendedAt = static_cast<std::ptrdiff_t>(m_batches.size());
    for (uint32_t i = 0; i < m_originalBatchCount; ++i) {
        UIMeshBatch copy = m_batches[m_originalBatchBegin + i];
        copy.firstIndex = copy.firstIndex + indexBase;
        m_batches.push_back(copy);
    }
    // The new batches move in front of the original's: drawn before it, so underneath.
    std::rotate(m_batches.begin() + m_originalBatchBegin, m_batches.begin() + appendedAt, m_batches.end());
    // One original batch O becomes [C1, O], then [C1, C2, O]; the start index moves on so the next
    // copy still reads O.
    m_originalBatchBegin += m_originalBatchCount;
    // The last batch is now the original's, whose indices no longer end the buffer. Later
    // triangles must open a new batch instead of extending it.
    m_hasBatch = false;
}

}  // namespace engine
