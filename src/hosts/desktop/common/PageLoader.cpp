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

void PageLoader::Deliver(Renderer& renderer, size_t index) {
    const Image image = m_pages.at(index).image.get();
    renderer.SetPage(static_cast<int>(index), image.pixels, image.width, image.height);
    m_deliveredPixels += m_pages[index].pixels;
}

void PageLoader::DeliverReady(Renderer& renderer) {
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const std::future<Image>& image = m_pages[i].image;
        if (image.valid() && image.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Deliver(renderer, i);
    }
}

}  // namespace marrowick
