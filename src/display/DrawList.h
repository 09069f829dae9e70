// One frame as the renderer takes it: a stream of textured quads in screen pixels, from back to front. The list is
// filled again for every frame and keeps its memory.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "display/Geometry.h"

namespace marrowick {

// Textures hold premultiplied colour. All are bound at once, so a change of texture never ends a batch.
inline constexpr int kGlyphTexture = 0;
inline constexpr int kPictureTexture = 1;
inline constexpr int kFirstPageTexture = 2;  // then the baked pages, in the library's order
inline constexpr int kTextureCount = 8;

// With t the texel, a fragment's premultiplied colour is
//   vec4(clamp(t.rgb * multiplier.rgb + offset * t.a, 0, t.a), t.a) * multiplier.a
struct Ink {
    static constexpr float kOne = 256;

    std::array<std::uint16_t, 4> multiplier;  // red, green, blue and alpha, in 256ths
    std::array<std::int16_t, 3> offset;       // in 255ths
    std::int16_t texture;
};

struct Vertex {
    float x, y;          // pixels from the screen's top left
    std::uint16_t u, v;  // 65535ths of the texture, from its top left
    Ink ink;
};

// The corners go round the quad: the triangles are 0 1 2 and 0 2 3, wound either way.
using Quad = std::array<Vertex, 4>;

// A run of quads. Masks nest: quads show only where every mask pushed so far covers them.
struct Batch {
    enum class Kind {
        Draw,
        PushMask,  // these quads are the mask's shape, and leave no colour
        PopMask,   // the same quads again
    };

    Kind kind;
    size_t first;
    size_t count;
};

// A texture that the display fills while the game runs.
struct LiveTexture {
    int size;                          // it is square
    int channels;                      // 4, or 2 for luminance and alpha
    std::vector<std::uint8_t> pixels;  // empty until first used
    // The rows that have changed, for the renderer to upload and then reset to none.
    int dirtyTop = 0;
    int dirtyBottom = 0;

    void MarkDirty(int top, int bottom) {
        dirtyTop = dirtyTop == dirtyBottom ? top : std::min(dirtyTop, top);
        dirtyBottom = std::max(dirtyBottom, bottom);
    }
};

struct DrawList {
    int screenWidth = 0;
    int screenHeight = 0;
    Rect picture;  // whole pixels; nothing is drawn outside it, and the rest of the screen is a dark border
    std::span<const Quad> quads;
    std::span<const Batch> batches;
    LiveTexture* glyphs = nullptr;
    LiveTexture* pictures = nullptr;
};

}  // namespace marrowick
