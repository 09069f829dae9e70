/*
 * Decodes pages on background threads and uploads them on the caller's. `m_started` counts the
 * pages whose decoding has begun, so none is started twice.
 */
#include "hosts/desktop/common/PageLoader.h"

#include "render/Renderer.h"

namespace marrowick {

PageLoader::PageLoader(const AssetFolder& assets, const Library& library) : m_assets(assets) {
    for (const Library::AtlasPage& page : library.Pages()) {
        const double pixels = static_cast<double>(page.width) * page.height;
        m_pages.push_back({page.file, pixels});
        m_totalPixels += pixels;
    }
    StartDecoding(1);
}

// `pages` is a total, not an increment: after one page, a call with 4 starts pages 1 to 3, and a
// repeat starts none.
void PageLoader::StartDecoding(size_t pages) {
    for (; m_started < std::min(pages, m_pages.size()); ++m_started) {
        Page& page = m_pages[m_started];
        page.image = std::async(std::launch::async, &AssetFolder::DecodePage, m_assets, page.file);
    }
}

void PageLoader::Deliver(Renderer& renderer, size_t index) {
    if (index > 0) StartDecoding(m_pages.size());
    // Rethrows what the decoding threw, and leaves the future invalid, so a page can be delivered
    // only once.
    const Image image = m_pages.at(index).image.get();
    renderer.SetPage(static_cast<int>(index), image.pixels, image.width, image.height);
    m_deliveredPixels += m_pages[index].pixels;
}

void PageLoader::DeliverReady(Renderer& renderer) {
    StartDecoding(m_pages.size());
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const std::future<Image>& image = m_pages[i].image;
        // A wait of zero only polls. Delivered pages have no valid future to ask.
        if (image.valid() && image.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Deliver(renderer, i);
    }
}

}  // namespace marrowick
