/*
 * Plays one-shot overlays whose last frame ends them: the banner rewinds for reuse, while the fade
 * leaves its parent.
 */
#include "ui/hud/Overlays.h"

#include "battle/Level.h"

namespace marrowick {
namespace {

const Behaviour<WaveCompleteAnimation> kBanner("WaveCompleteAnimation");
const Behaviour<WhiteBackdropAnimation> kFade("WhiteBackdropAnimation");

}  // namespace

void WaveCompleteAnimation::Announce(std::string_view label) {
    Child("text").GotoAndStop(label);
    GotoAndPlay("start");
}

void WaveCompleteAnimation::FrameScript(int frame) {
    if (frame != TotalFrames()) return;
    // Rewinds before the callback, so that a banner announced from within it is not stopped again.
    GotoAndStop("init");
    if (Level* level = Ancestor<Level>()) level->WaveCompleteAnimationFinished();
}

void WhiteBackdropAnimation::FrameScript(int frame) {
    if (frame == TotalFrames()) RemoveFromParent();
}

}  // namespace marrowick
