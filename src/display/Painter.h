// Collects the quads of one frame while the display tree draws itself.
#pragma once

#include <vector>

#include "display/Definitions.h"
#include "display/DrawList.h"
#include "display/GlyphAtlas.h"

namespace marrowick {

// The colour transform and opacity that have gathered on the way down the tree.
struct Paint {
    Paint(const ColorTransform& transform, float opacity);

    Paint Faded(float factor) const;
    // The ink that turns a white texel into this colour.
    Ink InkFor(Color base) const;

    ColorTransform color;
    float alpha;
    Ink ink{};
};

struct DrawState {
    Matrix matrix;  // to screen pixels
    // Pixels to a unit, leaving out what timelines do: text is rasterised for the size at which it will come to rest.
    float magnification;
    const Paint* paint;
};

class Painter {
public:
    void Begin(const Matrix& view);
    void BeginBatch(Batch::Kind kind);
    void Finish(DrawList& list);

    const Matrix& View() const { return m_view; }
    GlyphAtlas& Glyphs() { return m_glyphs; }

    Quad& AddQuad() {
        if (m_count == m_quads.size()) m_quads.resize(2 * m_count);
        return m_quads[m_count++];
    }

    void AddImage(const Matrix& m, const SpriteArt& art, Ink ink) {
        const auto left = static_cast<float>(art.bounds.x);
        const auto top = static_cast<float>(art.bounds.y);
        const auto width = static_cast<float>(art.bounds.width);
        const auto height = static_cast<float>(art.bounds.height);
        const float x = m.a * left + m.c * top + m.tx;
        const float y = m.b * left + m.d * top + m.ty;
        ink.texture = art.texture;
        Quad& quad = AddQuad();
        quad[0] = {x, y, art.u0, art.v0, ink};
        quad[1] = {x + m.a * width, y + m.b * width, art.u1, art.v0, ink};
        quad[2] = {x + m.a * width + m.c * height, y + m.b * width + m.d * height, art.u1, art.v1, ink};
        quad[3] = {x + m.c * height, y + m.d * height, art.u0, art.v1, ink};
    }

private:
    void CloseBatch();

    Matrix m_view;
    std::vector<Quad> m_quads{1024};
    size_t m_count = 0;
    std::vector<Batch> m_batches;
    GlyphAtlas m_glyphs;
};

}  // namespace marrowick
