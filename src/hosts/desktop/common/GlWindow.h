// A window with a current OpenGL ES 2 context and a renderer for it.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "render/Renderer.h"

namespace marrowick {

// Owns something of SDL's, given the function that frees it.
template <auto Free>
struct SdlDeleter {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};
template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;
using SdlSurface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

class GlWindow {
public:
    enum class Kind {
        OnDisplay,  // resizable, and hidden until the caller shows it
        Offscreen,  // needs no display
    };

    // Throws a ProgramError where there is no display or no OpenGL.
    GlWindow(Kind kind, int width, int height);

    SDL_Window* Handle() const { return m_window.get(); }
    Renderer& Painter() { return *m_renderer; }

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video m_video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> m_window;
    SdlPointer<void, SDL_GL_DeleteContext> m_context;
    std::optional<Renderer> m_renderer;
};

}  // namespace marrowick
