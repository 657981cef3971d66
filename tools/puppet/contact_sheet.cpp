/*
 * Lays the frames of a clip, or the drawings of a sheet, out on one captioned PNG. A clip is
 * stepped through twice: the first pass unites its bounds and counts its frames, the second
 * pictures the chosen ones, so that the cells share one view. The grid fixes its columns and scale
 * when it is made, so the number of cells must be known before the first is added, and the file is
 * written after the last.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/clip.h"
#include "engine/clip_library.h"
#include "engine/leaves.h"
#include "render/renderer.h"

namespace puppet {
namespace {

using engine::Node;
using engine::Rect;

constexpr double sheetWidth = 1800;
constexpr int captionHeight = 24;
constexpr engine::Color paper{0xe8dcc8};

/// A grid of captioned cells, each a picture of a tree that is not on the stage.
class Grid {
public:
    // The columns make the pictures together about 1.3 times as wide as high, captions left aside.
    // Ten square cells give sqrt(13), about 3.6, so 4 columns in 3 rows. There must be at least
    // one cell, or the limits of the clamp would cross.
    Grid(const render::Studio& studio, int cells, engine::Size shape) : studio_(studio) {
        const double fitting = std::sqrt(cells * 1.3 * shape.height / shape.width);
        columns_ = std::clamp(static_cast<int>(std::ceil(fitting)), 1, cells);
        // Small subjects grow by half at most; larger ones shrink to fit their share of the width.
        // A 400-wide shape in 4 columns gets 1800 / 4 / 400 = 1.125.
        const double scale = std::min(1.5, sheetWidth / columns_ / shape.width);
        width_ = std::max(1, static_cast<int>(shape.width * scale));
        height_ = std::max(1, static_cast<int>(shape.height * scale));
        const int rows = (cells + columns_ - 1) / columns_;
        sheet_ = render::makeSurface(columns_ * (width_ + 2), rows * (height_ + captionHeight), CAIRO_FORMAT_RGB24);
    }

    // Cells fill the rows in the order of the calls: with 4 columns, the sixth call lands in the
    // second column of the second row.
    void add(Node& subject, const Rect& view, const std::string& caption) {
        const int row = cells_ / columns_;
        // The 2.0 and 0.0 make these sums doubles, since braces do not let an int variable narrow
        // to one.
        const engine::Point corner{(cells_++ % columns_) * (width_ + 2.0), row * (height_ + 0.0 + captionHeight)};
        const auto cell = std::make_shared<Node>(subject.stage());
        cell->make<engine::Box>(view).setColor(paper);
        cell->add(subject);
        paste(*cell, view, height_, corner);

        const Rect strip{0, 0, static_cast<double>(width_), captionHeight};
        const auto label = std::make_shared<engine::TextField>(subject.stage(), strip, engine::TextStyle{.size = 16});
        label->setText(caption);
        paste(*label, strip, captionHeight, corner + engine::Point{0, static_cast<double>(height_)});
    }

    void write(const std::string& path) const {
        if (cairo_surface_write_to_png(sheet_.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + path);
    }

private:
    // Picture and caption differ in height, so each is drawn by a renderer of its own size and
    // then copied to its place on the sheet.
    void paste(const Node& root, const Rect& view, int height, engine::Point corner) {
        render::Renderer renderer(studio_, width_, height);
        renderer.draw(root, render::Renderer::Quality::Sharp, view);
        const render::Canvas canvas(cairo_create(sheet_.get()));
        cairo_set_source_surface(canvas.get(), renderer.image(), corner.x, corner.y);
        cairo_paint(canvas.get());
    }

    // Held by reference, so the studio must outlive the grid.
    const render::Studio& studio_;
    render::Surface sheet_;
    int columns_ = 1;
    int width_ = 1;
    int height_ = 1;
    int cells_ = 0;
};

// A subject that covers the stage in both directions is cropped to it; a smaller one gets a margin
// of 8 units.
Rect framed(const Rect& bounds) {
    const bool wholeScreen = bounds.width >= engine::stageArea.width && bounds.height >= engine::stageArea.height;
    return wholeScreen ? engine::stageArea : bounds.grown(8);
}

void writeDrawings(engine::Stage& stage, render::Studio& studio, const std::string& sheet, const std::string& path) {
    const std::vector<std::string> names = studio.sheets().drawingsOf(sheet);
    if (names.empty()) throw std::invalid_argument("no drawings in \"" + sheet + "\"");
    Grid grid(studio, static_cast<int>(names.size()), {400, 400});
    for (const std::string& name : names) {
        const auto drawing = std::make_shared<engine::Drawing>(stage, *studio.artwork(name));
        const Rect bounds = framed(drawing->localBounds());
        const engine::Point centre = bounds.centre();
        // A square around the centre keeps the drawing's proportions in a square cell: framed
        // bounds of 116 by 56 grow from the centre by 58 each way.
        grid.add(*drawing, Rect{centre.x, centre.y}.grown(std::max(bounds.width, bounds.height) / 2),
                 name.substr(sheet.size() + 1));
    }
    grid.write(path);
}

/// Steps a new instance through all its frames, whatever its cues say, with the clips inside it playing along.
void forEachFrame(engine::Stage& stage, const std::string& name, const std::function<void(Node&, int)>& visit) {
    // Each call starts from a new clip, so a second pass does not begin where the first one ended.
    const auto holder = std::make_shared<Node>(stage);
    engine::Clip& clip = holder->addClip(name);
    for (int frame = 1; frame <= clip.frameCount(); ++frame) {
        clip.gotoAndStop(frame);
        // The frame just entered may have set the clip playing, so it is stopped once more before
        // anyone looks at it.
        clip.stop();
        visit(*holder, frame);
        // The inner clips move on after the visit, so frame 1 shows them as they start.
        engine::Clip::advanceAll(clip);
    }
}

// A name with a '#' is taken as it is, without a look in the library. For a short one the first
// match wins, and the '#' in the comparison keeps "owl" from matching a longer name such as
// "snowowl".
std::string fullName(engine::ClipLibrary& library, const std::string& name) {
    if (name.find('#') != std::string::npos) return name;
    for (const std::string& known : library.names()) {
        if (known.ends_with('#' + name)) return known;
    }
    throw std::invalid_argument("no clip \"" + name + "\"");
}

}  // namespace

void writeContactSheet(engine::Stage& stage, render::Studio& studio, const std::string& subject,
                       const std::string& path, int step) {
    if (subject.ends_with(".svg")) return writeDrawings(stage, studio, subject.substr(0, subject.size() - 4), path);
    const std::string name = fullName(stage.library(), subject);
    Rect bounds;
    int frames = 0;
    forEachFrame(stage, name, [&](Node& clip, int frame) {
        bounds = bounds.united(clip.bounds());
        frames = frame;
    });
    const Rect view = framed(bounds);
    // Rounds up, to match the frames chosen below: 10 frames with a step of 4 need (10 + 3) / 4 =
    // 3 cells, for frames 1, 5 and 9. The step must be at least 1.
    Grid grid(studio, (frames + step - 1) / step, {view.width, view.height});
    forEachFrame(stage, name, [&](Node& clip, int frame) {
        if ((frame - 1) % step == 0) grid.add(clip, view, std::to_string(frame));
    });
    grid.write(path);
}

}  // namespace puppet
