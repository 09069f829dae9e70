/*
 * Draws into an offscreen framebuffer and copies the pixels into SDL surfaces. The constructor
 * leaves the framebuffer bound and the texture pages uploaded, and Take relies on both.
 */
#include "hosts/desktop/common/Photographer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_image.h>

#include <vector>

#include "hosts/desktop/common/Program.h"
#include "platform/Format.h"

namespace marrowick {

// The page loader is declared before the window, so the first page is already being decoded while
// the window opens.
Photographer::Photographer(const AssetFolder& assets, const Library& library) : m_pages(assets, library) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(static_cast<GLsizei>(m_renderbuffers.size()), m_renderbuffers.data());
    // Each call waits for its page, so no picture is taken with a texture missing. Index 1 sets
    // off the decoding of all the rest.
    for (size_t page = 0; page < library.Pages().size(); ++page) m_pages.Deliver(m_window.Painter(), page);
}

SdlSurface Photographer::Take(const DrawList& list) {
    const int width = list.screenWidth;
    const int height = list.screenHeight;
    // The storage is allocated anew for each picture, so successive lists may differ in size.
    const auto attach = [&](GLuint renderbuffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    attach(m_renderbuffers[0], GL_RGBA8_OES, GL_COLOR_ATTACHMENT0);
    attach(m_renderbuffers[1], GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw ProgramError(Format("OpenGL cannot draw a picture of {}x{}", width, height));
    }
    m_window.Painter().Draw(list);

    // OpenGL counts rows from the bottom.
    SdlSurface picture = BlankPicture(width, height);
    // Widened before multiplying, so that the byte count of a large picture does not overflow an
    // int.
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{width} * 4;
    std::vector<std::uint8_t> rows(static_cast<size_t>(rowBytes * height));
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // Starts at the last row and steps backwards, which turns the picture upright. At 2x3 a row
    // has 8 bytes, so the rows are read from offsets 16, 8 and 0. The conversion also drops the
    // alpha channel.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rows.data() + rowBytes * (height - 1), -width * 4,
                      picture->format->format, picture->pixels, picture->pitch);
    return picture;
}

SdlSurface BlankPicture(int width, int height) {
    SdlSurface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!picture) throw ProgramError(Format("there is no room for a picture of {}x{}", width, height));
    return picture;
}

void SavePng(SDL_Surface& picture, const std::string& file) {
    if (IMG_SavePNG(&picture, file.c_str()) != 0) throw ProgramError(Format("cannot write {}", file));
}

}  // namespace marrowick
