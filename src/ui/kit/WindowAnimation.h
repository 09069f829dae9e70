// The wrapper that brings a window in and out. Its layout holds the window as "window" and a blocker over the whole
// screen; its timeline has the labels "in" and "out". Level::OpenWindow opens one.
#pragma once

#include "display/Clip.h"
#include "ui/kit/Controls.h"

namespace marrowick {

class WindowAnimation : public Clip {
public:
    using Clip::Clip;

    // Plays "out". From now on the window takes no input, while the blocker still shields what lies beneath.
    void Close();

    Clip& window = Child("window");
    Action closed;  // runs once, on the last frame, when the wrapper has removed itself

private:
    void FrameScript(int frame) override;
};

}  // namespace marrowick
