/*
 * Moves a node to its named place on the real screen's edge or centre line, at first showing and
 * after each resize, on the mobile edition only.
 */
#include "ui/hud/AnchorNode.h"

#include "display/Stage.h"
#include "model/Utils.h"

namespace marrowick {
namespace {

// By row and column of the screen.
constexpr std::string_view kAnchors[3][3] = {
    {"topleft", "top", "topright"},
    {"midleft", "mid", "midright"},
    {"bottomleft", "bottommid", "bottomright"},
};

const Behaviour<AnchorNode> kAnchorNode("AnchorNode");

}  // namespace

void AnchorNode::FirstAddedToStage() {
    if (!Utils::IsMobile()) return;
    Snap();
    Stage::Current().resized.Connect(*this, [this] { Snap(); });
}

void AnchorNode::Snap() {
    const Vector2 screen = Stage::Current().ScreenSize();
    // Stage units that the screen shows beyond each side. For a stage of 800 by 600, a screen of
    // 2000 by 1000 is 1200 units wide, so the band is 200 and the right column lies at 1000. A
    // narrower screen gives a negative band, which pulls the side columns inwards.
    const int band = ToInt((screen.x * Stage::kHeight / screen.y - Stage::kWidth) / 2);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A name that is not in the table leaves the node where it was.
            if (kAnchors[row][column] != anchor) continue;
            MoveTo({column * Stage::kWidth / 2.0 + (column - 1) * band, row * Stage::kHeight / 2.0});
        }
    }
}

}  // namespace marrowick
