// Decodes the texture pages, each on a thread of its own, and hands them to a renderer on the calling thread.
#pragma once

#include <future>
#include <vector>

#include "hosts/desktop/common/AssetFolder.h"

namespace marrowick {

class Renderer;

class PageLoader {
public:
    // Starts on the first page at once, so that the work overlaps with opening the window. The others are many times
    // its size and would slow that down, so they wait until one of them is asked for.
    PageLoader(const AssetFolder& assets, const Library& library);

    // Waits for the page, and uploads it.
    void Deliver(Renderer& renderer, size_t index);
    // Uploads the pages that have been decoded meanwhile.
    void DeliverReady(Renderer& renderer);

    // Of the pages' pixels: exactly 1 when the renderer has them all.
    double LoadedFraction() const { return m_deliveredPixels / m_totalPixels; }

private:
    struct Page {
        std::string file;
        double pixels;
        std::future<Image> image;  // valid from the start of its decoding until it is delivered
    };

    void StartDecoding(size_t pages);

    const AssetFolder m_assets;
    std::vector<Page> m_pages;
    size_t m_started = 0;
    double m_totalPixels = 0;
    double m_deliveredPixels = 0;
};

}  // namespace marrowick
