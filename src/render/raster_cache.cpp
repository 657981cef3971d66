#include "render/raster_cache.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

#include "engine/log.h"
#include "render/side_by_side.h"

namespace render {
namespace {

using engine::Matrix;
using engine::Rect;

constexpr double longestSide = 8192;
/// How many pixels one picture may wait for, and the size below which a raster is not worth a thread of its own.
constexpr double pixelsPerFrame = 600000;
constexpr double smallPixels = 40000;
/// At this scale the tiles of most patterns are whole pixels, which is many times faster than any other.
constexpr Matrix draftShape{.a = 0.5, .d = 0.5};
/// Of the budget, the share that rasters unused in this picture may take beyond what it uses itself.
constexpr std::size_t spareShare = 16;
constexpr std::size_t bytesReleasedAside = 1 << 20;

std::size_t bytesOf(const Raster& raster) {
    return static_cast<std::size_t>(raster.box.width * raster.box.height) * 4;
}

/// Only the very same shape: a raster of a shape a ten-thousandth away is off by a tenth of a pixel at the edges of
/// a large drawing, and even one a billionth away differs in a pixel now and then.
bool sameShape(const Matrix& one, const Matrix& other) {
    return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d;
}

Rect wholePixels(const Rect& rect) {
    constexpr double slack = 0.01;
    const double left = std::floor(rect.x + slack);
    const double top = std::floor(rect.y + slack);
    return {left, top, std::clamp(std::ceil(rect.right() - slack) - left, 1.0, longestSide),
            std::clamp(std::ceil(rect.bottom() - slack) - top, 1.0, longestSide)};
}

/// The opaque run of pixels through the raster's centre, across and down, when every pixel in the rectangle that
/// they span is opaque: a drawing that fills its box often leaves clear margins at some edges, for the width of a
/// stroke or the smoothing of an edge. Empty otherwise.
Rect solidPart(const Raster& raster) {
    cairo_surface_t* surface = raster.surface.get();
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const auto opaque = [&](int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride)[x] >> 24 == 255;
    };
    const int middleX = width / 2;
    const int middleY = height / 2;
    if (!opaque(middleX, middleY)) return {};
    int left = middleX;
    int right = middleX + 1;
    int top = middleY;
    int bottom = middleY + 1;
    while (left > 0 && opaque(left - 1, middleY)) --left;
    while (right < width && opaque(right, middleY)) ++right;
    while (top > 0 && opaque(middleX, top - 1)) --top;
    while (bottom < height && opaque(middleX, bottom)) ++bottom;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (!opaque(x, y)) return {};
        }
    }
    return {raster.box.x + left, raster.box.y + top, static_cast<double>(right - left),
            static_cast<double>(bottom - top)};
}

/// The pages of a block of memory that were never written, or given back since, as the kernel tells without their
/// being touched: they hold zeros. A fresh raster's pixels come from a mapping of their own, and reading a page that
/// its painter left clear would map it.
class UntouchedPages {
public:
    UntouchedPages(const unsigned char* start, std::size_t bytes) {
        static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        constexpr std::size_t fewest = 4;
        page_ = pageSize;
        first_ = reinterpret_cast<std::uintptr_t>(start) / page_;
        const std::size_t count = (reinterpret_cast<std::uintptr_t>(start) + bytes + page_ - 1) / page_ - first_;
        if (count < fewest) return;
        // Opened once: the painters of many rasters ask at once, and each read stands on its own.
        static const int file = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        std::vector<std::uint64_t> entries(count);
        const auto wanted = static_cast<ssize_t>(count * sizeof(std::uint64_t));
        if (pread(file, entries.data(), static_cast<std::size_t>(wanted),
                  static_cast<off_t>(first_ * sizeof(std::uint64_t))) != wanted)
            return;
        // Neither in memory nor swapped out, nor a file's.
        constexpr std::uint64_t held = std::uint64_t{7} << 61;
        untouched_.reserve(count);
        for (const std::uint64_t entry : entries) untouched_.push_back((entry & held) == 0);
    }

    /// Whether any of the pixels from `from` up to `to` is not clear, read only where it lies in a touched page.
    bool anyInk(const std::uint32_t* from, const std::uint32_t* to) const {
        const auto inked = [](const std::uint32_t* start, const std::uint32_t* end) {
            return std::any_of(start, end, [](std::uint32_t pixel) { return pixel != 0; });
        };
        if (untouched_.empty()) return inked(from, to);
        while (from < to) {
            const std::uintptr_t page = reinterpret_cast<std::uintptr_t>(from) / page_;
            const auto* end = std::min(to, reinterpret_cast<const std::uint32_t*>((page + 1) * page_));
            if (!untouched_[page - first_] && inked(from, end)) return true;
            from = end;
        }
        return false;
    }

private:
    std::uintptr_t page_ = 0;
    std::uintptr_t first_ = 0;
    std::vector<bool> untouched_;
};

/// Where the raster's ink lies: in small squares, and in rows of larger ones.
void findInk(Raster& raster) {
    constexpr int side = 16;
    constexpr int fine = Raster::fineInkSide;
    cairo_surface_t* surface = raster.surface.get();
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int columns = (width + fine - 1) / fine;
    const int rows = (height + fine - 1) / fine;
    std::vector<std::uint8_t> inked(static_cast<std::size_t>(columns * rows));
    const UntouchedPages untouched(data, static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride);
        std::uint8_t* squares = inked.data() + static_cast<std::ptrdiff_t>(y / fine * columns);
        for (int column = 0; column < columns; ++column) {
            if (squares[column]) continue;
            squares[column] = untouched.anyInk(row + column * fine, row + std::min((column + 1) * fine, width));
        }
    }
    const auto inkedAt = [&](int column, int row) {
        return column < columns && row < rows && inked[static_cast<std::size_t>(row * columns + column)];
    };
    // A pixel is smoothed with its neighbours to the right and below, which may lie in the next squares.
    raster.nearInk.resize(inked.size());
    raster.fineInkColumns = columns;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            raster.nearInk[static_cast<std::size_t>(row * columns + column)] =
                inkedAt(column, row) || inkedAt(column + 1, row) || inkedAt(column, row + 1) ||
                inkedAt(column + 1, row + 1);
        }
    }
    constexpr int perSide = side / fine;
    const Rect& box = raster.box;
    std::vector<Rect>& ink = raster.ink;
    for (int top = 0; top < height; top += side) {
        for (int left = 0; left < width; left += side) {
            bool any = false;
            for (int i = 0; i < perSide * perSide; ++i)
                any |= inkedAt(left / fine + i % perSide, top / fine + i / perSide);
            if (!any) continue;
            const double right = std::min(left + side, width);
            const double bottom = std::min(top + side, height);
            Rect* last = ink.empty() ? nullptr : &ink.back();
            if (last && last->y == box.y + top && last->right() == box.x + left) {
                last->width = box.x + right - last->x;
            } else {
                ink.push_back({box.x + left, box.y + top, right - left, bottom - top});
            }
        }
    }
    raster.inkBox = ink.empty() ? Rect{} : ink.front();
    for (const Rect& rect : ink) raster.inkBox = raster.inkBox.united(rect);
}

Raster blankRaster(const Rect& bounds, const Matrix& shape) {
    return {.shape = shape, .box = wholePixels(shape.apply(bounds))};
}

/// A raster whose painter fails shows nothing, and spoils no other.
void paint(Raster& raster, const Painter& painter, PainterFailures& failures) {
    const auto width = static_cast<int>(raster.box.width);
    const auto height = static_cast<int>(raster.box.height);
    raster.surface = makeSurface(width, height);
    try {
        const Canvas canvas(cairo_create(raster.surface.get()));
        cairo_translate(canvas.get(), -raster.box.x, -raster.box.y);
        transform(canvas.get(), raster.shape);
        painter(canvas.get());
    } catch (const std::exception& error) {
        failures.tell(error.what());
        raster.surface = makeSurface(width, height);
    }
    raster.solid = solidPart(raster);
    findInk(raster);
}

/// The raster's alpha within `box`, laid over itself all around: solid close by, and fading towards `radius`.
Surface spreadSilhouette(const Raster& raster, const Rect& box, double radius) {
    constexpr int copies = 12;
    const auto width = static_cast<int>(box.width);
    const auto height = static_cast<int>(box.height);
    const Surface silhouette = makeSurface(width, height, CAIRO_FORMAT_A8);
    const Canvas first(cairo_create(silhouette.get()));
    cairo_set_source_surface(first.get(), raster.surface.get(), raster.box.x - box.x, raster.box.y - box.y);
    cairo_paint(first.get());

    Surface spread = makeSurface(width, height, CAIRO_FORMAT_A8);
    const Canvas canvas(cairo_create(spread.get()));
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_ADD);
    for (const auto& [reach, alpha] : {std::pair{radius, 0.25}, {radius * 0.6, 1.0}}) {
        cairo_set_source_rgba(canvas.get(), 1, 1, 1, alpha);
        for (int i = 0; i < copies; ++i) {
            const double angle = 2 * std::numbers::pi * i / copies;
            cairo_mask_surface(canvas.get(), silhouette.get(), std::round(reach * std::cos(angle)),
                               std::round(reach * std::sin(angle)));
        }
    }
    return spread;
}

/// The next step up on a ladder of scales: halves below 1, and finer steps above, where pixels are dear.
double rung(double scale) {
    const double power = std::log2(scale) - 0.12;
    return std::exp2(power <= 0 ? std::max(-2.0, std::ceil(power)) : std::ceil(power * 2) / 2);
}

}  // namespace

bool Raster::hasShape(const Matrix& other) const {
    return sameShape(shape, other);
}

std::uint64_t mixed(std::uint64_t key, std::uint64_t value) {
    const std::uint64_t product = (key ^ value) * 0x9e3779b97f4a7c15 + key;
    return product ^ (product >> 29);
}

std::uint64_t mixed(std::uint64_t key, std::initializer_list<double> numbers) {
    for (const double number : numbers) key = mixed(key, std::bit_cast<std::uint64_t>(number));
    return key;
}

void PainterFailures::tell(std::string_view reason) {
    const std::lock_guard lock(mutex_);
    if (told_.emplace(reason).second) engine::debugLine(fmt::format("{}, and shows as nothing", reason));
}

RasterCache::RasterCache() {
    // Left to adapt, the allocator soon keeps the pixels of every dropped raster, in a heap for each thread.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 3);
}

template <class Fits>
RasterCache::Shared RasterCache::find(std::uint64_t key, Fits fits) {
    const auto entry = rasters_.find(key);
    if (entry == rasters_.end()) return nullptr;
    const auto found = std::ranges::find_if(entry->second, fits, [](const auto& raster) { return raster->shape; });
    if (found == entry->second.end()) return nullptr;
    markUsed(**found);
    return *found;
}

RasterCache::Shared RasterCache::findExact(const Subject& subject, const Matrix& shape) {
    return find(subject.key, [&](const Matrix& held) { return sameShape(held, shape); });
}

bool RasterCache::use(const Raster& raster) const {
    if (!raster.kept) return false;
    markUsed(raster);
    return true;
}

void RasterCache::markUsed(const Raster& raster) const {
    if (std::exchange(raster.lastUse, frame_) != frame_) bytesInUse_ += bytesOf(raster);
}

RasterCache::Shared RasterCache::exact(const Subject& subject, const Matrix& shape) {
    if (Shared known = findExact(subject, shape)) return known;
    const auto raster = keep(subject.key, blankRaster(subject.bounds, shape));
    blanks_.push_back({raster, subject.makePainter(), subject.painting});
    return raster;
}

RasterCache::Shared RasterCache::prompt(const Subject& subject, const Matrix& shape) {
    if (Shared known = findExact(subject, shape)) return known;
    const Rect box = shape.apply(subject.bounds);
    const double pixels = box.width * box.height;
    const bool ordered = inTheMaking_.contains(subject.key);
    const bool affordable = !ordered && pixelsThisFrame_ + pixels < pixelsPerFrame;
    if (affordable || subject.painting != Painting::OnAnyThread || shape.scaleX() <= draftShape.a) {
        pixelsThisFrame_ += pixels;
        return exact(subject, shape);
    }
    // A small one is not worth a thread of its own: it waits for the next picture, which has a budget of its own.
    if (!ordered && pixels >= smallPixels) {
        inTheMaking_[subject.key] = std::async(std::launch::async, [this, raster = blankRaster(subject.bounds, shape),
                                                                    painter = subject.makePainter()]() mutable {
            paint(raster, painter, failures_);
            return std::move(raster);
        });
    }
    const Shared other = find(subject.key, [](const Matrix& held) { return held.scaleX() > draftShape.a; });
    return other ? other : exact(subject, draftShape);
}

std::shared_ptr<Raster> RasterCache::keep(std::uint64_t key, Raster raster) {
    raster.serial = ++made_;
    raster.lastUse = frame_;
    bytes_ += bytesOf(raster);
    bytesInUse_ += bytesOf(raster);
    return rasters_[key].emplace_back(std::make_shared<Raster>(std::move(raster)));
}

void RasterCache::paintNew() {
    const std::vector<Blank> blanks = std::exchange(blanks_, {});
    const auto paintIf = [this](Painting when, const Blank& blank) {
        if (blank.painting == when) paint(*blank.raster, blank.painter, failures_);
    };
    const auto paintAll = [&](Painting when) {
        for (const Blank& blank : blanks) paintIf(when, blank);
    };
    sideBySide(
        blanks.size(), [&](std::size_t i) { paintIf(Painting::OnAnyThread, blanks[i]); },
        [&] { paintAll(Painting::OnThisThread); });
    paintAll(Painting::AfterAllOthers);
}

void RasterCache::collect(bool wait) {
    for (auto& [key, raster] : inTheMaking_) {
        if (wait || raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready) keep(key, raster.get());
    }
    std::erase_if(inTheMaking_, [](const auto& entry) { return !entry.second.valid(); });
}

RasterCache::Shared RasterCache::stretchable(const Subject& subject, const Matrix& shape, engine::Point resolution) {
    const double needed = std::max(shape.scaleX() / resolution.x, shape.scaleY() / resolution.y);
    const auto serves = [&](const Matrix& held) {
        const double across = held.a / resolution.x;
        const bool even = std::abs(across - held.d / resolution.y) < 0.01;
        return held.upright() && even && across >= needed * 0.85 && across <= needed * 2;
    };
    if (Shared known = find(subject.key, serves)) return known;
    return prompt(subject, {.a = rung(needed) * resolution.x, .d = rung(needed) * resolution.y});
}

RasterCache::Shared RasterCache::halo(const Raster& raster, double radius) {
    const Rect box = raster.box.grown(std::ceil(radius));
    const auto spread = [&raster, box, radius](cairo_t* canvas) {
        cairo_set_source_rgb(canvas, 1, 1, 1);
        cairo_mask_surface(canvas, spreadSilhouette(raster, box, radius).get(), box.x, box.y);
    };
    return exact({mixed(0x910f, raster.serial), box, [&] { return spread; }, Painting::AfterAllOthers}, {});
}

void RasterCache::trim(std::size_t budget) {
    // A screen whose own rasters exceed the budget still keeps those it used lately, such as the sizes of a thing
    // that grows and shrinks again and again.
    const std::size_t allowed = std::max(budget, bytesInUse_ + budget / spareShare);
    if (bytes_ > allowed) {
        std::vector<std::pair<std::uint64_t, std::size_t>> uses;
        for (const auto& [key, rasters] : rasters_) {
            for (const auto& raster : rasters) uses.emplace_back(raster->lastUse, bytesOf(*raster));
        }
        std::ranges::sort(uses);
        std::uint64_t lastStale = 0;
        for (const auto& [use, bytes] : uses) {
            if (use == frame_ || (bytes_ <= allowed && use != lastStale)) break;
            lastStale = use;
            bytes_ -= bytes;
        }
        std::vector<std::shared_ptr<Raster>> dropped;
        for (auto& [key, rasters] : rasters_) {
            const auto stale =
                std::ranges::partition(rasters, [&](const auto& raster) { return raster->lastUse > lastStale; });
            for (const auto& raster : stale) raster->kept = false;
            std::move(stale.begin(), stale.end(), std::back_inserter(dropped));
            rasters.erase(stale.begin(), stale.end());
        }
        std::erase_if(rasters_, [](const auto& entry) { return entry.second.empty(); });
        release(std::move(dropped));
    }
    ++frame_;
    bytesInUse_ = 0;
    pixelsThisFrame_ = 0;
}

void RasterCache::release(std::vector<std::shared_ptr<Raster>> dropped) {
    std::size_t bytes = 0;
    for (const auto& raster : dropped) bytes += bytesOf(*raster);
    if (bytes < bytesReleasedAside) return;
    // Giving back the pages of a whole room takes milliseconds that the next picture should not wait for. The heaps
    // keep the free pages of the smaller ones, which the next screen's rasters take again without a fault.
    if (releasing_.valid()) releasing_.wait();
    releasing_ = std::async(std::launch::async, [dropped = std::move(dropped)]() mutable { dropped.clear(); });
}

}  // namespace render
