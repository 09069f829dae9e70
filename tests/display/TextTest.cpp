/*
 * Writes strings into text fields and checks what they read back, how they fit their box and what
 * quads they draw. The card has a field of one line and a taller one that wraps, so the same
 * sentence can be compared in both.
 */
#include <gtest/gtest.h>

#include "display/Scene.h"
#include "display/TextField.h"

namespace marrowick {
namespace {

const std::string kFields = R"(<clip name="Card"><text name="line" w="100" h="20" size="20"/>
                                 <text name="block" w="100" h="60" size="20" wrap="true"/></clip>)";

TEST(Text, ReadsBackAsWrittenAndTakesMarkupOnlyWhenAskedTo) {
    Scene scene(kFields);
    auto& field = scene.Show("Card").Child<TextField>("line");
    const std::string markup = "<b>1 &lt; 2&</b> <font color='#0C9057'>\u00e9</font><i>";
    field.SetMarkup(markup);
    EXPECT_EQ(field.Text(), markup);
    // The paired tags vanish and the entity is decoded, but the lone ampersand and the unclosed
    // tag stay as text. Spaces count as glyphs, so the é is number 7.
    EXPECT_EQ(field.PlainText(), "1 < 2& \u00e9<i>");
    EXPECT_EQ(field.Layout().Glyphs()[7].color, Color::Rgb(0x0C9057));
    field.SetText(markup);
    EXPECT_EQ(field.PlainText(), markup);
    field.SetText("bad \xff\xe2\x82");
    // The stray byte and the cut-off sequence of two bytes become one question mark each.
    EXPECT_EQ(field.PlainText(), "bad ??");
}

TEST(Text, WrapsAndShrinksToFitItsBox) {
    Scene scene(kFields);
    Clip& card = scene.Show("Card");
    for (const char* name : {"line", "block"}) {
        auto& field = card.Child<TextField>(name);
        field.SetText("The bandits come by the north road");
        EXPECT_LE(field.TextWidth(), field.Width()) << name;
        EXPECT_LE(field.TextHeight(), field.Height()) << name;
    }
    // Wrapping lets the block use its 60 units of height, while the line must shrink until the
    // whole sentence fits 100 across.
    EXPECT_GT(card.Child<TextField>("block").Layout().Size(), 2 * card.Child<TextField>("line").Layout().Size());
}

TEST(Text, IsStillDrawnAfterTheGlyphAtlasHasFilledUp) {
    Scene scene(kFields);
    auto& field = scene.Show("Card").Child<TextField>("line");
    field.SetBox({0, 0, 1000, 20});
    field.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Forty scales from 6 to 7.95 ask for 26 letters each, 1040 glyph images if each size needs
    // its own. Every step must still give all the letters at full height.
    for (int step = 0; step < 40; ++step) {
        field.SetScale(6 + step * 0.05);
        const DrawList& list = scene.stage.Draw();
        ASSERT_EQ(list.quads.size(), 26U);
        for (const Quad& quad : list.quads) ASSERT_GT(quad[2].y - quad[0].y, 70) << step;
    }
}

}  // namespace
}  // namespace marrowick
