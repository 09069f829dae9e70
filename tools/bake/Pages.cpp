/*
 * Draws the sprites of a plan into page buffers in memory and encodes each buffer as a WebP file.
 * All drawing ends before the first page is encoded, since a page may gather sprites from several
 * workers.
 */
#include "Pages.h"

#include <webp/encode.h>

#include <algorithm>

#include "Files.h"
#include "Raster.h"

namespace marrowick {

namespace fs = std::filesystem;

namespace {

constexpr float kQuality = 84;

// Copies the sprite onto its page and repeats its outermost pixels into the gutter, corners
// included. For a height of 10, y runs from -2 to 11: rows -2 and -1 repeat row 0, and rows 10 and
// 11 repeat row 9.
void Paste(const AtlasSprite& sprite, const Raster& pixels, Raster& page, int pageWidth) {
    for (int y = -kGutter; y < sprite.height + kGutter; ++y) {
        const auto from = pixels.begin() + std::ptrdiff_t{std::clamp(y, 0, sprite.height - 1)} * sprite.width;
        // sprite.x and sprite.y already lie past the gutter, so stepping back by kGutter stays
        // within the sprite's own cell.
        auto to = page.begin() + std::ptrdiff_t{sprite.y + y} * pageWidth + sprite.x - kGutter;
        to = std::fill_n(to, kGutter, from[0]);
        to = std::copy_n(from, sprite.width, to);
        std::fill_n(to, kGutter, from[sprite.width - 1]);
    }
}

WebPConfig Settings(Encoding encoding) {
    WebPConfig config{};
    WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kQuality);
    if (encoding == Encoding::Fast) {
        // Level 0 is the fastest; the preset also replaces the quality set above.
        WebPConfigLosslessPreset(&config, 0);
    } else {
        config.method = 5;
        config.use_sharp_yuv = 1;
        config.thread_level = 1;
    }
    return config;
}

void WritePage(const AtlasPage& page, Raster& pixels, const fs::path& file, Encoding encoding) {
    std::string bytes;
    WebPPicture picture{};
    // Resets the whole picture, so it must come before the fields are set.
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    // The picture borrows the page's pixels, and WebPPictureFree releases only what libwebp
    // allocated itself.
    picture.argb = pixels.data();
    picture.argb_stride = picture.width = page.width;
    picture.height = page.height;
    picture.custom_ptr = &bytes;
    // May be called several times with successive pieces. It captures nothing, as libwebp takes a
    // plain function pointer, and finds the string through custom_ptr; returning 0 would abort the
    // encoding.
    picture.writer = [](const std::uint8_t* data, size_t size, const WebPPicture* source) {
        static_cast<std::string*>(source->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const WebPConfig config = Settings(encoding);
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    if (!encoded) throw BakeError(file, "cannot be encoded");
    WriteFile(file, bytes);
}

}  // namespace

void WritePages(const Atlas& atlas, const fs::path& output, const fs::path& cache, Encoding encoding) {
    std::vector<Raster> pages;
    // Pixels start at zero, so whatever no sprite covers is transparent.
    for (const AtlasPage& page : atlas.pages) pages.emplace_back(static_cast<size_t>(page.width * page.height));

    // The largest first, so that no core is left alone with the terrain at the end.
    std::vector<const AtlasSprite*> queue;
    for (const AtlasSprite& sprite : atlas.sprites) queue.push_back(&sprite);
    std::sort(queue.begin(), queue.end(), [](auto* a, auto* b) { return a->width * a->height > b->width * b->height; });
    // Several workers may write to one page without a lock, because the cells, gutters included,
    // do not overlap.
    InParallel(queue.size(), [&](size_t i) {
        const AtlasSprite& sprite = *queue[i];
        Paste(sprite, Rasterise(sprite, cache), pages[sprite.page], atlas.pages[sprite.page].width);
    });

    // Removed only after all sprites are drawn, so a broken SVG leaves the old pages in place.
    // Otherwise a plan with fewer pages would leave old ones behind.
    for (const fs::path& old : FilesUnder(output, ".webp")) fs::remove(old);
    InParallel(pages.size(),
               [&](size_t i) { WritePage(atlas.pages[i], pages[i], output / atlas.pages[i].file, encoding); });
}

}  // namespace marrowick
