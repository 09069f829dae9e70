// One run of the game, as a host sees it: ticks and input go in, draw lists come out. Positions are screen pixels.
// Destroying it saves nothing, as when the process is killed; a host that closes calls Save first.
#pragma once

#include "display/Stage.h"
#include "platform/GameRun.h"

namespace marrowick {

class App {
public:
    App(const Host& host, const Library& library, int screenWidth, int screenHeight);

    // How many times a second Tick wants to be called.
    int FrameRate() const { return m_stage.frameRate; }
    void Tick();
    // Valid until the next call. A host that shows nothing need not call it.
    const DrawList& Draw() { return m_stage.Draw(); }
    void Resize(int width, int height);

    // A finger is a press, moves, a release, and then RemovePointer.
    void MovePointer(Vector2 pixel);
    void PressPointer(Vector2 pixel);
    void ReleasePointer(Vector2 pixel);
    void CancelPress();
    void RemovePointer();
    // `factor` is the change of scale since the last call.
    void Pinch(double factor, Vector2 pixel);
    // Codes are those of a browser's keyCode.
    void ChangeKey(int code, bool down);

    // The mobile edition leaves the front, and saves, or comes back. It is not ticked in between.
    void SetActive(bool active);
    // An ordinary save: during a script it writes nothing.
    void Save();

    Stage& GetStage() { return m_stage; }

private:
    GameRun m_run;
    Stage m_stage;
};

}  // namespace marrowick
