/*
 * Turns a sprite's SVG into pixels with straight alpha, drawn by librsvg on a cairo surface.
 * Rasterise first looks for finished pixels in the cache; failing that it draws, divides the alpha
 * out of the colours, spreads colour into transparent areas and stores the result. The icon takes
 * only the drawing step and goes straight to PNG.
 */
#include "Raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>

#include "Files.h"
#include "platform/Format.h"

namespace marrowick {

namespace fs = std::filesystem;

namespace {

constexpr int kIconSize = 256;
constexpr int kCacheVersion = 1;  // raise it when the same SVG is to give other pixels
constexpr std::uint32_t kColourBits = 0x00FFFFFF;

// Ties a C library's release function to the pointer's type. unique_ptr does not call it for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

Surface Draw(const AtlasSprite& sprite) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.width, sprite.height));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, sprite.viewBox[2], sprite.viewBox[3]};
    // Scales by the rounded size rather than the density, so the drawing fills the last pixel:
    // 10.3 units on 21 pixels give about 2.04 instead of 2.
    cairo_scale(canvas.get(), sprite.width / viewport.width, sprite.height / viewport.height);

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> picture(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite.svg.data()), sprite.svg.size(), &error));
    if (!picture || !rsvg_handle_render_document(picture.get(), canvas.get(), &viewport, &error)) {
        const Owned<GError, g_error_free> reason(error);
        // BakeError copies the message into its own text before `reason` frees it.
        throw BakeError(sprite.file, reason ? reason->message : "cannot be drawn");
    }
    // Finishes pending drawing before Rasterise reads the memory directly.
    cairo_surface_flush(surface.get());
    return surface;
}

// Cairo stores colours multiplied by alpha, and this divides it out again, rounding to nearest.
// With alpha 128 a channel of 64 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by
// zero, and 255 changes nothing.
std::uint32_t Straightened(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24;
    if (alpha == 0 || alpha == 255) return premultiplied;
    std::uint32_t straight = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        straight |= std::min(255U, (((premultiplied >> shift) & 255) * 255 + alpha / 2) / alpha) << shift;
    }
    return straight;
}

// Gives transparent pixels the colour of a nearby visible one, so that filtering at an edge does
// not mix in black. The search spreads from all visible pixels at once, one step at a time; a
// wholly transparent sprite stays as it is.
void BleedColour(Raster& pixels, size_t width) {
    std::vector<bool> coloured(pixels.size());
    std::vector<size_t> queue;
    for (size_t at = 0; at < pixels.size(); ++at) {
        // Alpha fills the top eight bits, so a larger value means that alpha is not 0.
        coloured[at] = pixels[at] > kColourBits;
        if (coloured[at]) queue.push_back(at);
    }
    for (size_t next = 0; next < queue.size(); ++next) {
        const size_t from = queue[next];
        const size_t column = from % width;
        // A step over the top edge wraps round to a huge index.
        for (const size_t to :
             {column > 0 ? from - 1 : from, column + 1 < width ? from + 1 : from, from - width, from + width}) {
            if (to >= pixels.size() || coloured[to]) continue;
            coloured[to] = true;
            // Only the colour is copied; alpha stays 0 and the outline does not change.
            pixels[to] = pixels[from] & kColourBits;
            queue.push_back(to);
        }
    }
}

}  // namespace

Raster Rasterise(const AtlasSprite& sprite, const fs::path& cache) {
    Raster pixels(static_cast<size_t>(sprite.width * sprite.height));
    const size_t bytes = pixels.size() * sizeof(pixels[0]);
    // The key holds what decides the pixels, but not the sprite's name, so a renamed sprite finds
    // its old entry.
    const fs::path cached = cache / Format("{:016x}-{}x{}-{}-{}", std::hash<std::string>()(sprite.svg), sprite.width,
                                           sprite.height, LIBRSVG_VERSION, kCacheVersion);
    if (fs::exists(cached) && fs::file_size(cached) == bytes) {
        std::memcpy(pixels.data(), ReadFile(cached).data(), bytes);
        return pixels;
    }

    // The surface lives until the end of this statement, long enough for the copy. Its rows have
    // no padding, as each pixel takes four bytes.
    std::memcpy(pixels.data(), cairo_image_surface_get_data(Draw(sprite).get()), bytes);
    for (std::uint32_t& pixel : pixels) pixel = Straightened(pixel);
    // Must follow the straightening, or the spread colours would still be darkened by alpha.
    BleedColour(pixels, static_cast<size_t>(sprite.width));
    WriteFile(cached, {reinterpret_cast<const char*>(pixels.data()), bytes});
    return pixels;
}

void WriteIcon(const fs::path& svgFile, const fs::path& pngFile) {
    // The viewBox here only sets the area to draw into; librsvg fits the SVG's own viewBox to it.
    const AtlasSprite icon{"icon", svgFile, ReadFile(svgFile), {0, 0, kIconSize, kIconSize}, kIconSize, kIconSize};
    if (cairo_surface_write_to_png(Draw(icon).get(), pngFile.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw BakeError(pngFile, "cannot be written");
    }
}

}  // namespace marrowick
