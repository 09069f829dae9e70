/*
 * Steps a stage without a game, photographs its top left corner at one unit per pixel, and adds
 * panels and captions to its layers.
 */
#include "Studio.h"

#include "display/Shape.h"
#include "display/TextField.h"

namespace marrowick {

void Studio::AdvanceFrame() {
    m_stage.AdvanceFrame();
    m_run.Settle();
}

SdlSurface Studio::Shoot(Photographer& photographer, int width, int height) {
    // A screen of the stage's shape that holds the whole picture, of which the top left is taken.
    const int multiple = 1 + std::max((width - 1) / Stage::kWidth, (height - 1) / Stage::kHeight);
    // A width of exactly Stage::kWidth gives a multiple of 1, and one pixel more gives 2.
    m_stage.SetScreen(Stage::kWidth * multiple, Stage::kHeight * multiple);
    // Undoes the enlargement by the bigger screen, so a unit stays a pixel.
    m_floor.SetScale(1.0 / multiple);

    DrawList list = m_stage.Draw();
    list.screenWidth = width;
    list.screenHeight = height;
    list.picture = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    return photographer.Take(list);
}

void AddPanel(Container& layer, const Rect& box, Color color) {
    layer.AddChild(std::make_shared<Shape>()).FillRect(box, color);
}

void AddCaption(Container& layer, const Rect& box, std::string_view text) {
    // Under a box from y 0 to 100 the band spans 100 to 120, so a shot needs that extra height.
    const Rect band{box.x, box.Bottom(), box.width, Studio::kCaptionHeight};
    AddPanel(layer, band, Color::Rgb(0x3B2218));
    const TextStyle style{.size = 13, .color = Color::Rgb(0xFFF4D6)};
    layer.AddChild(std::make_shared<TextField>(band, style)).SetText(text);
}

}  // namespace marrowick
