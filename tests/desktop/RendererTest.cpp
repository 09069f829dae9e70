/*
 * Paints hand-built quads and batches through a Photographer and checks single pixels of the
 * picture that comes back. A test adds quads, and EndBatch closes the run added since the batch
 * before. PixelAt takes a fresh picture from the lists and texture as they stand, so a test can
 * sample, change something and sample again.
 */
#include <gtest/gtest.h>

#include "hosts/desktop/common/Photographer.h"

namespace marrowick {
namespace {

constexpr int kSize = 16;
constexpr Color kRed = Color::Rgb(0xFF0000);
constexpr Color kGreen = Color::Rgb(0x00FF00);
constexpr Color kBlue = Color::Rgb(0x0000FF);

// Draws hand-made lists, whose quads all show one texel of a live texture.
class Rendering : public testing::Test {
protected:
    // The four corners carry the same texture coordinates and the same ink, so only position
    // varies across the quad. They go round it from the top left.
    void Add(const Rect& rect, Ink ink) {
        const auto corner = [&](double x, double y) {
            return Vertex{static_cast<float>(x), static_cast<float>(y), 65535, 65535, ink};
        };
        m_quads.push_back({corner(rect.x, rect.y), corner(rect.Right(), rect.y), corner(rect.Right(), rect.Bottom()),
                           corner(rect.x, rect.Bottom())});
    }

    // Whole columns, from `left` up to `right`.
    void AddColumns(double left, double right, Color color) {
        // A factor of 256 stands for one. The zeros drop the texel's own red, green and blue, and
        // the added terms put `color` in their place, while alpha stays whole.
        Add({left, 0, right - left, kSize}, {{0, 0, 0, 256}, {color.r, color.g, color.b}, kGlyphTexture});
    }

    // With one quad added before each call, the batches start at 0, 1, 2 and so on, each with a
    // count of 1.
    void EndBatch(Batch::Kind kind = Batch::Kind::Draw) {
        const size_t first = m_batches.empty() ? 0 : m_batches.back().first + m_batches.back().count;
        m_batches.push_back({kind, first, m_quads.size() - first});
    }

    // Rows lie `pitch` bytes apart, which need not be three times the width. The picture has no
    // alpha, so 255 is filled in to let the result compare equal to an opaque Color.
    Color PixelAt(int x, int y) {
        const SdlSurface picture = m_photographer.Take({kSize, kSize, m_picture, m_quads, m_batches, &m_texture});
        const auto* pixel = static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch + x * 3;
        return {pixel[0], pixel[1], pixel[2], 255};
    }

    Photographer m_photographer{AssetFolder(), Library()};
    LiveTexture m_texture{2, 2, std::vector<std::uint8_t>(8, 255)};
    Rect m_picture{0, 0, kSize, kSize};
    std::vector<Quad> m_quads;
    std::vector<Batch> m_batches;
};

TEST_F(Rendering, MasksNestAndLeaveNoColour) {
    using Kind = Batch::Kind;
    // Masks 0 to 8 and 4 to 12 together leave 4 to 8, where the green lands. After the first pop
    // the mask is 0 to 8 again: red shows at 2 to 4 but is cut at 9 to 11, so column 10 stays
    // blue. Column 1 lies under the first mask's red quad and stays blue too, as masks do not
    // paint.
    const std::tuple<Kind, double, double, Color> steps[] = {
        {Kind::Draw, 0, kSize, kBlue},  {Kind::PushMask, 0, 8, kRed}, {Kind::PushMask, 4, 12, kRed},
        {Kind::Draw, 0, kSize, kGreen}, {Kind::PopMask, 4, 12, kRed}, {Kind::Draw, 2, 4, kRed},
        {Kind::Draw, 9, 11, kRed},      {Kind::PopMask, 0, 8, kRed},  {Kind::Draw, 14, kSize, kGreen},
    };
    for (const auto& [kind, left, right, color] : steps) {
        AddColumns(left, right, color);
        EndBatch(kind);
    }
    for (const auto& [x, color] : {std::pair{1, kBlue}, {3, kRed}, {6, kGreen}, {10, kBlue}, {15, kGreen}}) {
        EXPECT_EQ(PixelAt(x, 5), color) << "column " << x;
    }
}

TEST_F(Rendering, DrawsMoreQuadsThanItsIndicesReach) {
    AddColumns(0, 1, kBlue);
    // Together that makes 40,002 quads with 160,008 corners, more than a 16-bit index can number.
    // The green quad comes last, so it shows whether the far end of the list is drawn from its own
    // corners.
    for (int i = 0; i < 40'000; ++i) AddColumns(1, 2, kRed);
    AddColumns(2, 3, kGreen);
    EndBatch();
    EXPECT_EQ(PixelAt(2, 0), kGreen);
    EXPECT_EQ(PixelAt(0, 0), kBlue);
}

TEST_F(Rendering, KeepsToThePictureAndDrawsNothingForAPageThatIsNotThere) {
    // Taken while the lists are empty, so this is the colour of a pixel that nothing covers.
    const Color border = PixelAt(0, 0);
    m_picture = {0, 0, kSize, 4};
    // Its green must not show. The absent page sits between quads of the same batch, so the blue
    // before it and the red after it tell that its neighbours are still drawn.
    const Ink absent{{256, 256, 256, 256}, {0, 255, 0}, kTextureCount - 1};
    AddColumns(0, 1, kBlue);
    Add({0, 0, kSize, kSize}, absent);
    AddColumns(1, kSize, kRed);
    Add({0, 0, kSize, kSize}, absent);
    EndBatch();
    EXPECT_EQ(PixelAt(0, 3), kBlue);
    EXPECT_EQ(PixelAt(8, 3), kRed);
    EXPECT_EQ(PixelAt(8, 4), border);
}

TEST_F(Rendering, InksTheRowsOfALiveTextureThatHaveChanged) {
    Add({0, 0, kSize, kSize}, {{512, 256, 256, 256}, {0, 0, -60}, kGlyphTexture});
    EndBatch();
    // The white texel gives 255 × 2, held at 255, then 255, then 255 - 60 = 195, which is 0xC3.
    EXPECT_EQ(PixelAt(0, 0), Color::Rgb(0xFFFFC3));
    // A row is two texels of two bytes, so byte 6 belongs to the second texel of row 1, the one
    // that the quads show. With 100 there, the ink gives 200, 100 and 100 - 60 = 40.
    m_texture.pixels[6] = 100;
    m_texture.MarkDirty(1, 2);
    EXPECT_EQ(PixelAt(0, 0), (Color{200, 100, 40, 255}));
    // Drawing has taken up the changed rows and left the dirty range empty.
    EXPECT_EQ(m_texture.dirtyBottom, m_texture.dirtyTop);
}

}  // namespace
}  // namespace marrowick
