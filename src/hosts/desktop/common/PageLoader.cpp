#include "hosts/desktop/common/PageLoader.h"

#include "render/Renderer.h"

namespace marrowick {

PageLoader::PageLoader(const AssetFolder& assets, const Library& library) {
    for (const Library::AtlasPage& page : library.Pages()) {
        const double pixels = static_cast<double>(page.width) * page.height;
        m_pages.push_back({std::async(std::launch::async, &AssetFolder::DecodePage, assets, page.file), pixels});
        m_totalPixels += pixels;
    }
}

void PageLoader::Deliver(Renderer& renderer, size_t needed) {
    for (size_t i = 0; i < m_pages.size(); ++i) {
        Page& page = m_pages[i];
        if (!page.image.valid()) continue;
        if (i >= needed && page.image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        const Image image = page.image.get();
        renderer.SetPage(static_cast<int>(i), image.pixels, image.width, image.height);
        m_deliveredPixels += page.pixels;
    }
}

}  // namespace marrowick
