/*
 * Passes the host's ticks, input and comings and goings to the stage and the run. Each entry point
 * ends by letting the run settle, even if it had nothing else to do, and a new one should keep to
 * that.
 */
#include "shell/App.h"

#include <cmath>

#include "display/Clip.h"
#include "model/Model.h"
#include "model/Utils.h"

namespace marrowick {

App::App(const Host& host, const Library& library, int screenWidth, int screenHeight)
    : m_run(host), m_stage(library, Utils::IsMobile()) {
    // The screen size is set before the root clip is made, so the clip's set-up can already rely
    // on it.
    m_stage.SetScreen(screenWidth, screenHeight);
    m_stage.AddChild(Create("Root"));
    m_run.Settle();
}

void App::Tick() {
    // Delivered before the frame advances, so this frame already sees what the callbacks changed.
    m_run.DeliverCallbacks();
    m_stage.AdvanceFrame();
    m_run.Settle();
}

void App::Resize(int width, int height) {
    m_stage.SetScreen(width, height);
    m_run.Settle();
}

void App::MovePointer(Vector2 pixel) {
    m_stage.MovePointer(m_stage.FromScreen(pixel));
    m_run.Settle();
}

void App::PressPointer(Vector2 pixel) {
    m_stage.PressPointer(m_stage.FromScreen(pixel));
    m_run.Settle();
}

void App::ReleasePointer(Vector2 pixel) {
    m_stage.ReleasePointer(m_stage.FromScreen(pixel));
    m_run.Settle();
}

void App::CancelPress() {
    m_stage.CancelPress();
    m_run.Settle();
}

void App::RemovePointer() {
    m_stage.RemovePointer();
    m_run.Settle();
}

void App::Pinch(double factor, Vector2 pixel) {
    // Two fingers on one spot give a factor of 0 or none at all.
    if (std::isfinite(factor) && factor > 0) m_stage.zoomed.Emit(factor, m_stage.FromScreen(pixel));
    m_run.Settle();
}

void App::ChangeKey(int code, bool down) {
    m_stage.ChangeKey(code, down);
    m_run.Settle();
}

void App::SetActive(bool active) {
    m_run.activeChanged.Emit(active);
    // Listeners hear of the change first, so what they alter in the model can still be saved.
    if (!active) Model::Instance().Save();
    m_run.Settle();
}

void App::Save() {
    Model::Instance().Save();
    m_run.Settle();
}

}  // namespace marrowick
