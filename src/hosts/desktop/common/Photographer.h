// Pictures of draw lists, made by the real renderer without a display.
#pragma once

#include <array>
#include <string>

#include "hosts/desktop/common/GlWindow.h"
#include "hosts/desktop/common/PageLoader.h"

namespace marrowick {

class Photographer {
public:
    Photographer(const AssetFolder& assets, const Library& library);

    // At the list's screen size, whatever that is.
    SdlSurface Take(const DrawList& list);

private:
    PageLoader m_pages;
    GlWindow m_window{GlWindow::Kind::Offscreen, 1, 1};
    std::array<unsigned, 2> m_renderbuffers{};  // colour and stencil; they go with the context
};

// An opaque black picture. Like SavePng, it throws a ProgramError when it fails.
SdlSurface BlankPicture(int width, int height);
void SavePng(SDL_Surface& picture, const std::string& file);

}  // namespace marrowick
