// A group of the HUD. On the mobile edition it keeps to the point of the screen that its layout's property "anchor"
// names, from "topleft" to "bottomright", so that the HUD hugs the edges of a wide screen.
#pragma once

#include "display/Clip.h"

namespace marrowick {

class AnchorNode : public Clip {
public:
    using Clip::Clip;

    const std::string_view anchor = Property("anchor");

private:
    void FirstAddedToStage() override;
    void Snap();
};

}  // namespace marrowick
