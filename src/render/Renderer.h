// Draws a draw list with OpenGL ES 2 or WebGL 1, into a framebuffer with 8 stencil bits.
//
// A renderer belongs to the context that is current when it is built, and expects nobody else to change that
// context's state. After a lost context, build a new one and give it the pages again: it uploads the rest itself.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "display/DrawList.h"

namespace marrowick {

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Why this context cannot draw the game; empty when it can.
    const std::string& Problem() const { return m_problem; }

    // Rows of premultiplied RGBA, from the top. Until a page has been set, its sprites draw as nothing.
    void SetPage(int index, std::span<const std::uint8_t> pixels, int width, int height);
    // Makes the page's texture the current TEXTURE_2D, for a host that makes the texImage2D call itself.
    void BindPage(int index);

    // Fills the whole screen, and marks the list's live textures as uploaded.
    void Draw(const DrawList& list);
    // Of the last frame.
    int DrawCalls() const { return m_drawCalls; }

private:
    struct Program {
        unsigned id = 0;
        int pixelSizeUniform = 0;
        int texturesUniform = 0;
    };

    Program BuildProgram(int samplers);
    static void Use(const Program& program, const DrawList& list);
    void Upload(int texture, LiveTexture* live);
    void DrawAroundBackdrop(const DrawList& list, const Batch& batch);
    void DrawQuads(size_t first, size_t count);

    std::string m_problem;
    Program m_anyTexture;
    Program m_oneTexture;                 // the same shader with a single sampler, for the backdrop
    std::array<unsigned, 2> m_buffers{};  // vertices and indices
    std::array<unsigned, kTextureCount> m_textures{};
    std::array<int, kFirstPageTexture> m_liveSizes{};  // 0 until the first upload
    size_t m_baseQuad = 0;                             // the quad that index 0 stands for
    int m_drawCalls = 0;
};

}  // namespace marrowick
