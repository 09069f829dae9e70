/*
 * Turns colour transforms into fixed-point ink and gathers a frame's quads into batches. Begin
 * must come first, then any number of quads and BeginBatch calls, then Finish, which hands out
 * pointers into the painter's own vectors. The list is therefore good until the painter is used
 * again.
 */
#include "display/Painter.h"

namespace marrowick {
namespace {

std::uint16_t Fixed(float multiplier) { return ToInt<std::uint16_t>(multiplier * Ink::kOne + 0.5F); }

}  // namespace

Paint::Paint(const ColorTransform& transform, float opacity) : color(transform), alpha(std::min(opacity, 1.0F)) {
    for (size_t i = 0; i < 3; ++i) {
        ink.multiplier[i] = Fixed(color.multiplier[i]);
        ink.offset[i] = ToInt<std::int16_t>(color.offset[i]);
    }
    ink.multiplier[3] = Fixed(alpha);
}

Paint Paint::Faded(float factor) const {
    Paint faded = *this;
    faded.alpha = std::min(alpha * factor, 1.0F);
    faded.ink.multiplier[3] = Fixed(faded.alpha);
    return faded;
}

Ink Paint::InkFor(Color base) const {
    const std::array<unsigned, 4> channels{base.r, base.g, base.b, base.a};
    Ink mixed = ink;
    // A channel of 255 leaves the multiplier as it is and 0 makes it zero; the offsets are not
    // scaled.
    for (size_t i = 0; i < 4; ++i)
        mixed.multiplier[i] = static_cast<std::uint16_t>(ink.multiplier[i] * channels[i] / 255);
    return mixed;
}

void Painter::Begin(const Matrix& view) {
    m_view = view;
    m_count = 0;
    m_batches.assign(1, {Batch::Kind::Draw, 0, 0});
}

void Painter::CloseBatch() {
    Batch& last = m_batches.back();
    last.count = m_count - last.first;
    // An empty draw batch is dropped, but a batch of another kind stays even without quads.
    if (last.count == 0 && last.kind == Batch::Kind::Draw) m_batches.pop_back();
}

void Painter::BeginBatch(Batch::Kind kind) {
    CloseBatch();
    m_batches.push_back({kind, m_count, 0});
}

void Painter::Finish(DrawList& list) {
    CloseBatch();
    list.quads = {m_quads.data(), m_count};
    list.batches = {m_batches.data(), m_batches.size()};
    list.glyphs = &m_glyphs.Texture();
}

}  // namespace marrowick
