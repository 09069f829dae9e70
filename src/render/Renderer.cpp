/*
 * Draws each frame from one vertex buffer, one fixed index buffer and a set of textures that stay
 * bound to their own units. The constructor sets up the bindings, attribute arrays and blending
 * that all later calls rely on. Draw uploads what has changed in the live textures and all the
 * quads, then takes the batches in order: mask batches alter the stencil, the others leave colour.
 * A texture's number is also its unit and travels in the vertices, so quads with different
 * textures can share a draw call.
 */
#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Format.h"

namespace marrowick {

namespace {

constexpr Color kBorder = Color::Rgb(0x1E130E);
constexpr GLint kPageSize = 4096;
constexpr size_t kIndexedQuads = 65536 / 4;  // as many as indices of 16 bits reach
constexpr std::array<GLushort, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

// Colour multipliers arrive with 256 as one and offsets with 255 as full colour. The texture
// number is interpolated like the rest, so the four corners of a quad must agree on it; the
// fragment shader compares it with halves, which leaves room for rounding.
constexpr const char* kVertexShader = R"(
uniform vec2 pixelSize;
attribute vec2 position;
attribute vec2 texel;
attribute vec4 multiplier;
attribute vec4 offsetAndTexture;
varying vec2 vTexel;
varying vec4 vMultiplier;
varying vec4 vOffsetAndTexture;

void main() {
    gl_Position = vec4(position * pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
    vTexel = texel;
    vMultiplier = multiplier / 256.0;
    vOffsetAndTexture = vec4(offsetAndTexture.rgb / 255.0, offsetAndTexture.a);
})";

// On a phone, medium precision has 11 bits: too few to tell the texels of a page apart.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D textures[SAMPLERS];
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 vTexel;
#else
varying vec2 vTexel;
#endif
varying vec4 vMultiplier;
varying vec4 vOffsetAndTexture;

vec4 fetch(float unit) {
#if SAMPLERS > 1
    if (unit < 0.5) return texture2D(textures[0], vTexel);
    if (unit < 1.5) return texture2D(textures[1], vTexel);
    if (unit < 2.5) return texture2D(textures[2], vTexel);
    if (unit < 3.5) return texture2D(textures[3], vTexel);
    if (unit < 4.5) return texture2D(textures[4], vTexel);
    if (unit < 5.5) return texture2D(textures[5], vTexel);
    if (unit < 6.5) return texture2D(textures[6], vTexel);
#endif
    return texture2D(textures[SAMPLERS - 1], vTexel);
}

void main() {
    vec4 t = fetch(vOffsetAndTexture.a);
    gl_FragColor = vec4(clamp(t.rgb * vMultiplier.rgb + vOffsetAndTexture.rgb * t.a, 0.0, t.a), t.a) * vMultiplier.a;
})";
static_assert(kTextureCount == 8 && Ink::kOne == 256, "the shaders spell these out");

// One vertex attribute as glVertexAttribPointer takes it. Its index in kAttributes is its location
// in both programs.
struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    GLboolean normalised;
    size_t offset;
};

// A texel coordinate is normalised, so 65535 is the far edge of the texture whatever its size. The
// last entry reads four shorts from the offset on, so the texture number must lie right behind the
// three offsets.
constexpr std::array<Attribute, 4> kAttributes{{
    {"position", 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, x)},
    {"texel", 2, GL_UNSIGNED_SHORT, GL_TRUE, offsetof(Vertex, u)},
    {"multiplier", 4, GL_UNSIGNED_SHORT, GL_FALSE, offsetof(Vertex, ink.multiplier)},
    {"offsetAndTexture", 4, GL_SHORT, GL_FALSE, offsetof(Vertex, ink.offset)},
}};

// OpenGL takes a place in a buffer as a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Makes index 0 stand for the first corner of this quad. OpenGL ES 2 cannot add a base to the
// indices of a draw call, so moving the pointers is how quads beyond the reach of 16 bits are
// drawn. The pointers refer to the buffer bound to GL_ARRAY_BUFFER at the time of the call.
void PointAttributesAt(size_t quad) {
    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        const Attribute& attribute = kAttributes[i];
        glVertexAttribPointer(i, attribute.size, attribute.type, attribute.normalised, sizeof(Vertex),
                              BufferOffset(quad * sizeof(Quad) + attribute.offset));
    }
}

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked here and lives on until its program is deleted. A failed
    // compilation shows up as a failed link in BuildProgram.
    glDeleteShader(shader);
}

void FillIndexBuffer() {
    std::vector<GLushort> indices(kIndexedQuads * kQuadCorners.size());
    for (size_t i = 0; i < indices.size(); ++i) {
        // Index 8 belongs to quad 1 and its corner 2, which gives 1 * 4 + 2 = 6. The last quad
        // ends at 16383 * 4 + 3 = 65535, the largest value that fits.
        indices[i] = static_cast<GLushort>(i / kQuadCorners.size() * 4 + kQuadCorners[i % kQuadCorners.size()]);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

void SelectTexture(int texture) { glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(texture)); }

void FillTexture(GLenum format, int width, int height, const std::uint8_t* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

// A pixel's stencil value counts the masks that cover it, and quads reach only the pixels that `depth` masks cover.
// A mask's own quads leave no colour and change the count.
void SetStencil(GLint depth, GLenum change) {
    // Only a mask batch passes something other than GL_KEEP, so this tells masks from visible
    // quads. Outside all masks the test can be off, but a first mask at depth 0 still needs it on
    // to count.
    const GLboolean colour = change == GL_KEEP;
    (depth == 0 && colour ? glDisable : glEnable)(GL_STENCIL_TEST);
    glColorMask(colour, colour, colour, colour);
    // Equality also keeps overlapping quads of one mask from counting twice: once a pixel has gone
    // from 1 to 2, it no longer passes the test for 1.
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, change);
}

int TextureOf(const Quad& quad) { return quad[0].ink.texture; }

double AreaOf(const Quad& q) {
    // Half the cross product of the diagonals, which also holds for turned and skewed quads. For
    // an upright one of 10 by 4 they are (10, 4) and (-10, 4), so the area is (40 + 40) / 2 = 40.
    return std::abs((q[2].x - q[0].x) * (q[3].y - q[1].y) - (q[2].y - q[0].y) * (q[3].x - q[1].x)) / 2;
}

// The first run of quads that share a texture and together have at least that area, if there is one.
std::span<const Quad> FindBackdrop(std::span<const Quad> quads, double leastArea) {
    while (!quads.empty()) {
        size_t count = 0;
        double area = 0;
        while (count < quads.size() && TextureOf(quads[count]) == TextureOf(quads[0])) area += AreaOf(quads[count++]);
        if (area >= leastArea) return quads.first(count);
        // A run that is too small is skipped whole, since any part of it would be smaller still.
        // It holds at least one quad, so the search always moves on.
        quads = quads.subspan(count);
    }
    return {};
}

}  // namespace

Renderer::Renderer() {
    m_oneTexture = BuildProgram(1);
    m_anyTexture = BuildProgram(kTextureCount);
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    if (largestTexture < kPageSize) m_problem = Format("textures of {} pixels are not supported", kPageSize);

    glGenBuffers(static_cast<GLsizei>(m_buffers.size()), m_buffers.data());
    // Both buffers stay bound from here on; Draw fills the first and the attribute pointers read
    // from it.
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    FillIndexBuffer();
    for (GLuint i = 0; i < kAttributes.size(); ++i) glEnableVertexAttribArray(i);
    PointAttributesAt(m_baseQuad);

    constexpr std::array<std::uint8_t, 4> kTransparent{};
    glGenTextures(kTextureCount, m_textures.data());
    for (int texture = 0; texture < kTextureCount; ++texture) {
        SelectTexture(texture);
        glBindTexture(GL_TEXTURE_2D, m_textures[static_cast<size_t>(texture)]);
        // The default filter wants mipmaps, and there are none. Clamping is what OpenGL ES 2
        // demands of textures whose sides are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // One transparent pixel makes the texture complete; sampling an incomplete one would give
        // opaque black.
        FillTexture(GL_RGBA, 1, 1, kTransparent.data());
    }

    glEnable(GL_BLEND);
    // The source counts in full because colours are premultiplied: the fragment shader scales the
    // offset by the texel's alpha and clamps the sum to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(kBorder.r / 255.0F, kBorder.g / 255.0F, kBorder.b / 255.0F, 1);
}

Renderer::~Renderer() {
    glDeleteTextures(kTextureCount, m_textures.data());
    glDeleteBuffers(static_cast<GLsizei>(m_buffers.size()), m_buffers.data());
    glDeleteProgram(m_anyTexture.id);
    glDeleteProgram(m_oneTexture.id);
}

Renderer::Program Renderer::BuildProgram(int samplers) {
    const GLuint id = glCreateProgram();
    AttachShader(id, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(id, GL_FRAGMENT_SHADER, Format("#define SAMPLERS {}{}", samplers, kFragmentShader).c_str());
    // Locations take effect at linking, so they are set before it. With the same ones in both
    // programs, switching programs leaves the attribute pointers valid.
    for (GLuint i = 0; i < kAttributes.size(); ++i) glBindAttribLocation(id, i, kAttributes[i].name);
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        m_problem = "the shaders do not compile";
        return {id};
    }
    const Program program{id, glGetUniformLocation(id, "pixelSize"), glGetUniformLocation(id, "textures")};
    constexpr std::array<GLint, kTextureCount> kUnits{0, 1, 2, 3, 4, 5, 6, 7};
    glUseProgram(id);
    // Sampler i reads unit i. The program with one sampler starts at unit 0 and is pointed at the
    // backdrop's texture when it is used.
    glUniform1iv(program.texturesUniform, samplers, kUnits.data());
    return program;
}

void Renderer::Use(const Program& program, const DrawList& list) {
    glUseProgram(program.id);
    // Maps pixels counted from the top left to clip space. On a screen of 800 by 600, pixel (0, 0)
    // becomes (-1, 1) and pixel (400, 300) becomes (0, 0).
    glUniform2f(program.pixelSizeUniform, 2 / static_cast<float>(list.screenWidth),
                -2 / static_cast<float>(list.screenHeight));
}

void Renderer::SetPage(int index, std::span<const std::uint8_t> pixels, int width, int height) {
    BindPage(index);
    FillTexture(GL_RGBA, width, height, pixels.data());
}

// The constructor has bound the page's texture to this unit, so making the unit active is enough.
void Renderer::BindPage(int index) { SelectTexture(kFirstPageTexture + index); }

void Renderer::Upload(int texture, LiveTexture* live) {
    if (!live || live->pixels.empty()) return;
    const GLenum format = live->channels == 4 ? GL_RGBA : GL_LUMINANCE_ALPHA;
    // A new size, which includes the first upload, needs new storage and all the pixels. Otherwise
    // only the rows from dirtyTop up to but not including dirtyBottom are sent; with 512 pixels of
    // 2 channels a row, row 10 starts at byte 10240.
    if (std::exchange(m_liveSizes[static_cast<size_t>(texture)], live->size) != live->size) {
        SelectTexture(texture);
        FillTexture(format, live->size, live->size, live->pixels.data());
    } else if (live->dirtyTop < live->dirtyBottom) {
        SelectTexture(texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, live->dirtyTop, live->size, live->dirtyBottom - live->dirtyTop, format,
                        GL_UNSIGNED_BYTE,
                        live->pixels.data() + std::ptrdiff_t{live->dirtyTop} * live->size * live->channels);
    }
    live->dirtyTop = live->dirtyBottom = 0;
}

void Renderer::Draw(const DrawList& list) {
    Upload(kGlyphTexture, list.glyphs);
    Upload(kPictureTexture, list.pictures);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.quads.size_bytes()), list.quads.data(), GL_STREAM_DRAW);

    glViewport(0, 0, list.screenWidth, list.screenHeight);
    Use(m_anyTexture, list);
    // Clearing obeys the scissor, which is still that of the last frame. With it off, the border
    // colour also reaches the parts of the screen outside the picture.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom: on a screen 600 high, a picture that ends at 580 starts
    // at 20.
    glScissor(ToInt(list.picture.x), list.screenHeight - ToInt(list.picture.Bottom()), ToInt(list.picture.width),
              ToInt(list.picture.height));

    m_drawCalls = 0;
    // A list must pop as many masks as it pushes, because the stencil state lasts into the next
    // frame, which counts from 0 again.
    GLint depth = 0;
    for (const Batch& batch : list.batches) {
        if (batch.kind == Batch::Kind::Draw) {
            // Only a batch that comes before any draw call is searched for a backdrop.
            m_drawCalls == 0 ? DrawAroundBackdrop(list, batch) : DrawQuads(batch.first, batch.count);
            continue;
        }
        const bool push = batch.kind == Batch::Kind::PushMask;
        // A push raises the pixels at the current depth, and its pop must cover the same pixels to
        // lower them again.
        SetStencil(depth, push ? GL_INCR : GL_DECR);
        DrawQuads(batch.first, batch.count);
        depth += push ? 1 : -1;
        SetStencil(depth, GL_KEEP);
    }
}

// Where there is no GPU, every pixel pays for all the samplers of its shader. Most pixels of a frame are the
// backdrop's, so it is worth two more draw calls.
void Renderer::DrawAroundBackdrop(const DrawList& list, const Batch& batch) {
    const std::span<const Quad> backdrop =
        FindBackdrop(list.quads.subspan(batch.first, batch.count), list.picture.width * list.picture.height / 2);
    if (backdrop.empty()) return DrawQuads(batch.first, batch.count);

    const auto first = static_cast<size_t>(backdrop.data() - list.quads.data());
    const size_t end = first + backdrop.size();
    // The three parts keep the order of the list, which blending depends on. An empty part makes
    // no draw call.
    DrawQuads(batch.first, first - batch.first);
    Use(m_oneTexture, list);
    glUniform1i(m_oneTexture.texturesUniform, TextureOf(backdrop.front()));
    DrawQuads(first, backdrop.size());
    Use(m_anyTexture, list);
    DrawQuads(end, batch.first + batch.count - end);
}

void Renderer::DrawQuads(size_t first, size_t count) {
    for (const size_t end = first + count; first < end;) {
        // Splits a range where the 16-bit indices run out: 10 quads from 16380 become 4 with base
        // 0 and 6 with base 16384. The pointers move only when the base changes, and m_baseQuad
        // keeps it from one frame to the next.
        const size_t base = first / kIndexedQuads * kIndexedQuads;
        if (std::exchange(m_baseQuad, base) != base) PointAttributesAt(base);
        const size_t quads = std::min(end, base + kIndexedQuads) - first;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * kQuadCorners.size()), GL_UNSIGNED_SHORT,
                       BufferOffset((first - base) * sizeof(kQuadCorners)));
        first += quads;
        ++m_drawCalls;
    }
}

}  // namespace marrowick
