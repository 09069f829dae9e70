// Where the gallery's clips and sprites are photographed: a stage with no game on it, on which a unit is a pixel.
#pragma once

#include <memory>
#include <string_view>

#include "display/Stage.h"
#include "hosts/desktop/common/Photographer.h"
#include "hosts/headless/devices/HeadlessHost.h"
#include "platform/GameRun.h"

namespace marrowick {

// Every studio starts from the same seed, so a clip plays the same way in each. There is one at a time.
class Studio {
public:
    static constexpr Color kGrey = Color::Rgb(0x7C8088);
    static constexpr int kCaptionHeight = 20;

    explicit Studio(const Library& library) : m_stage(library, false) {}

    // A layer of its own, over the ones before it.
    Container& AddLayer() { return m_floor.AddChild(std::make_shared<Container>()); }
    void AdvanceFrame();
    // What lies between (0, 0) and (width, height).
    SdlSurface Shoot(Photographer& photographer, int width, int height);

private:
    HeadlessHost m_host;
    GameRun m_run{m_host.AsHost()};
    Stage m_stage;
    Container& m_floor = m_stage.AddChild(std::make_shared<Container>());
};

void AddPanel(Container& layer, const Rect& box, Color color);
// A dark band with a line of text, below `box`.
void AddCaption(Container& layer, const Rect& box, std::string_view text);

}  // namespace marrowick
