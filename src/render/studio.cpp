/*
 * Makes artworks from the sheets on demand and keeps them, measures them ahead in batches, and
 * turns picture files into pixels and back. Decoding first checks or strips the file's bytes, then
 * hands them to the gdk-pixbuf loader, and copies its result into the premultiplied 32-bit pixels
 * that cairo works with. Encoding lets cairo write from such pixels directly.
 */
#include "render/studio.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

#include "render/side_by_side.h"

namespace render {
namespace {

constexpr int largestPictureSide = 2048;
constexpr int mostJpegScans = 100;
constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";

/// Keeps the chunks that make up the pixels. Others may hold packed texts that unpack to gigabytes.
std::string barePng(std::string_view bytes) {
    // What a chunk has besides its content: four bytes of length, four of kind and four of
    // checksum.
    constexpr std::size_t frameBytes = 12;
    std::string bare(pngSignature);
    for (bytes.remove_prefix(pngSignature.size()); bytes.size() >= frameBytes;) {
        std::size_t length = 0;
        // The length is stored highest byte first: 0, 0, 0, 13 gives 13, so that chunk takes 25
        // bytes in all.
        for (const unsigned char byte : bytes.substr(0, 4)) length = length << 8 | byte;
        // A length that runs past the end is cut to what is left. The chunk still has at least the
        // 12 frame bytes, so the loop moves on each time.
        const std::string_view chunk = bytes.substr(0, length + frameBytes);
        for (const char* kind : {"IHDR", "PLTE", "tRNS", "IDAT", "IEND"}) {
            if (chunk.substr(4, 4) == kind) bare += chunk;
        }
        bytes.remove_prefix(chunk.size());
    }
    return bare;
}

/// Each scan is a pass over the whole picture, and a small file can ask for thousands.
bool isSaneJpeg(std::string_view bytes) {
    constexpr std::string_view scanMarker = "\xff\xda";
    int scans = 0;
    for (auto at = bytes.find(scanMarker); at != std::string_view::npos; at = bytes.find(scanMarker, at + 1)) ++scans;
    return bytes.starts_with("\xff\xd8\xff") && scans <= mostJpegScans;
}

// The loader calls this once it knows the picture's size, before it decodes the pixels.
void chooseSize(GdkPixbufLoader* loader, int width, int height, const int* longestSide) {
    // A size of zero makes the loader give up before it allocates anything.
    const int most = std::max(width, height) > largestPictureSide ? 0 : *longestSide;
    gdk_pixbuf_loader_set_size(loader, std::min(width, most), std::min(height, most));
}

engine::Image imageOf(const GdkPixbuf* pixbuf) {
    engine::Image image{gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf), {}};
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    for (std::ptrdiff_t y = 0; y < image.height; ++y) {
        // Rows may be padded, so each one starts from the stride, not from where the last ended.
        const guint8* pixel = gdk_pixbuf_read_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf);
        for (int x = 0; x < image.width; ++x, pixel += channels) {
            const std::uint32_t alpha = channels == 4 ? pixel[3] : 255;
            // Colours are multiplied by alpha, as cairo expects: a red of 200 at alpha 128 is
            // stored as 100.
            image.pixels.push_back(alpha << 24 | pixel[0] * alpha / 255 << 16 | pixel[1] * alpha / 255 << 8 |
                                   pixel[2] * alpha / 255);
        }
    }
    return image;
}

}  // namespace

const engine::Artwork* Studio::artwork(std::string_view name) {
    if (const auto known = artworks_.find(name); known != artworks_.end()) return &known->second;
    if (!sheets_.has(name)) return nullptr;
    // The map never moves or drops an entry, so the pointer holds as long as the studio does.
    return &artworks_.try_emplace(std::string(name), sheets_, std::string(name)).first->second;
}

bool Studio::measureAhead(std::size_t count) {
    if (!sheetsAhead_) sheetsAhead_ = sheets_.names();
    // Whole sheets are taken in, so more than `count` may wait: with sheets of 3, 3 and 5 drawings
    // and a count of 8, 11 wait, and those beyond the batch stay for the next call.
    while (drawingsAhead_.size() < count && !sheetsAhead_->empty()) {
        std::ranges::copy(sheets_.drawingsOf(sheetsAhead_->back()), std::back_inserter(drawingsAhead_));
        sheetsAhead_->pop_back();
    }
    // Made here, since making one reads the sheets that it refers to; measuring only reads. Measuring one that a clip
    // path cuts costs about as much as measuring all the others, so it ends a batch.
    std::vector<const SvgArtwork*> batch;
    // A drawing is removed only after the loop's body, which still refers to its name. The one
    // that ends the batch is removed too.
    for (bool clipped = false; !clipped && !drawingsAhead_.empty() && batch.size() < count; drawingsAhead_.pop_back()) {
        const std::string& name = drawingsAhead_.back();
        batch.push_back(&artworks_.try_emplace(name, sheets_, name).first->second);
        clipped = batch.back()->clipped();
    }
    sideBySide(batch.size(), [&](std::size_t i) { batch[i]->bounds(); });
    return !drawingsAhead_.empty() || !sheetsAhead_->empty();
}

std::shared_ptr<const engine::Image> Studio::decodePicture(std::string_view bytes, int longestSide) {
    const bool png = bytes.starts_with(pngSignature);
    if (!png && !isSaneJpeg(bytes)) return nullptr;
    const std::string data = png ? barePng(bytes) : std::string(bytes);
    const engine::Owned<GdkPixbufLoader, g_object_unref> loader(
        gdk_pixbuf_loader_new_with_type(png ? "png" : "jpeg", nullptr));
    if (!loader) return nullptr;
    // The address of a local is handed over, which works because the loader is fed and closed
    // before this method returns.
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(chooseSize), &longestSide);
    const bool written =
        gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(data.data()), data.size(), nullptr);
    // Closed even when writing failed, since a loader must be closed before it is let go of.
    const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
    const GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    // The pixels belong to the loader, so they are copied before it goes.
    return pixbuf ? std::make_shared<const engine::Image>(imageOf(pixbuf)) : nullptr;
}

std::string Studio::encodePng(const engine::Image& image) {
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    // Cairo hands over the file in pieces, which `append` joins in `bytes`.
    cairo_surface_write_to_png_stream(surfaceOf(image).get(), append, &bytes);
    return bytes;
}

// Nothing is copied, so the image must outlive the surface. The cast is there only because cairo
// takes a pointer to writable pixels.
Surface surfaceOf(const engine::Image& image) {
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    return Surface(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
}

}  // namespace render
