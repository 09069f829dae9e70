// Decodes the texture pages, each on a thread of its own, and hands them to a renderer on the calling thread.
#pragma once

#include <future>
#include <vector>

#include "hosts/desktop/common/AssetFolder.h"

namespace marrowick {

class Renderer;

class PageLoader {
public:
    // Starts at once, so that the work overlaps with opening the window.
    PageLoader(const AssetFolder& assets, const Library& library);

    // Uploads the pages that have been decoded meanwhile, having waited for the first `needed` of them.
    void Deliver(Renderer& renderer, size_t needed);
    void DeliverAll(Renderer& renderer) { Deliver(renderer, m_pages.size()); }

    // Of the pages' pixels: exactly 1 when the renderer has them all.
    double LoadedFraction() const { return m_deliveredPixels / m_totalPixels; }

private:
    struct Page {
        std::future<Image> image;  // not valid once delivered
        double pixels;
    };

    std::vector<Page> m_pages;
    double m_totalPixels = 0;
    double m_deliveredPixels = 0;
};

}  // namespace marrowick
