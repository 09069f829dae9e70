// What passes over the battle without taking the pointer: the banner, and the fade with which the screen opens.
#pragma once

#include "display/Clip.h"

namespace marrowick {

// Tells the battle screen when it has gone.
class WaveCompleteAnimation : public Clip {
public:
    explicit WaveCompleteAnimation(const Blueprint& blueprint) : Clip(blueprint) { SetInteractive(false); }

    // With a label of the child "text". A banner that is still up starts again.
    void Announce(std::string_view label);

private:
    void FrameScript(int frame) override;
};

// Removes itself at its end.
class WhiteBackdropAnimation : public Clip {
public:
    using Clip::Clip;

private:
    void FrameScript(int frame) override;
};

}  // namespace marrowick
