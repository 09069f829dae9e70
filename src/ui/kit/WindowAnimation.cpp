/*
 * Close starts the "out" frames once, and the frame script on the last of them removes the clip
 * before it runs the closed action.
 */
#include "ui/kit/WindowAnimation.h"

namespace marrowick {
namespace {

const Behaviour<WindowAnimation> kWindowAnimation("WindowAnimation");

}  // namespace

void WindowAnimation::Close() {
    if (!Enabled()) return;
    SetEnabled(false);
    SetMouseChildren(false);
    GotoAndPlay("out");
}

void WindowAnimation::FrameScript(int frame) {
    if (frame != TotalFrames()) return;
    Stop();
    RemoveFromParent();
    Perform(std::exchange(closed, nullptr));
}

}  // namespace marrowick
