/*
 * Brings up SDL's video, a hidden window, an OpenGL ES 2 context and a renderer, in that order,
 * because each step needs the one before. A failure at any step leaves as a ProgramError, and the
 * members already built are released in reverse order.
 */
#include "hosts/desktop/common/GlWindow.h"

#include <string_view>

#include "hosts/desktop/common/Program.h"
#include "platform/Format.h"

namespace marrowick {

namespace {

constexpr std::pair<SDL_GLattr, int> kContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 0},
    {SDL_GL_STENCIL_SIZE, 8},
};

// SDL falls back on these by itself, and the game would run where nobody can see it.
bool DriverShowsNothing() {
    // SDL answers null before video is initialised, and a string_view must not be built from null.
    // The `||` in Video calls this only after SDL_InitSubSystem has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

[[noreturn]] void RefuseGraphics(std::string_view reason) {
    throw ProgramError(Format(
        "OpenGL ES 2 is not available ({}); install your graphics driver, or libgles2, libegl1 and libgl1-mesa-dri",
        reason));
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    // The override priority beats an SDL_VIDEODRIVER in the environment. It also makes the hint
    // non-null, which lets this driver pass the check below.
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const HushedDrivers hushed;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (DriverShowsNothing() && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw ProgramError("no display was found; start the game from a desktop, or set DISPLAY");
    }
}

GlWindow::GlWindow(Kind kind, int width, int height) : m_video(kind) {
    const HushedDrivers hushed;
    // SDL reads these while it creates the window and the context, so they come first.
    for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);
    m_window.reset(
        SDL_CreateWindow("Marrowick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the context stays empty, so one check covers both failures.
    if (m_window) m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context) RefuseGraphics(SDL_GetError());
    if (!m_renderer.emplace().Problem().empty()) RefuseGraphics(m_renderer->Problem());
}

}  // namespace marrowick
